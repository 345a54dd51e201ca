'use strict';
// The marshalling rules through the probe add-on.
const test = require('node:test');
const assert = require('node:assert');
const { Counter, Probe } = require('./probe');

function convert(kind, value) {
  return Probe.convert(kind, value);
}

test('numbers to each integer kind: ranges, fractions, -0, NaN, BigInt', () => {
  const rows = [
    ['int32', 1.5, false], ['double', 1.5, true, 1.5], ['float', 1.5, true, 1.5],
    ['int32', 2147483647, true, 2147483647], ['int32', 2147483648, false],
    ['uint32', 2147483648, true, 2147483648], ['int64', 2147483648, true, 2147483648],
    ['uint32', -1, false], ['uint16', -1, false], ['uint8', -1, false], ['uint64', -1, false],
    ['int32', -0, true, 0], ['uint8', 255, true, 255], ['uint8', 256, false],
    ['int8', -128, true, -128], ['int8', 128, false], ['int16', -32768, true, -32768], ['int16', 32768, false],
    ['uint16', 65535, true, 65535], ['uint16', 65536, false],
    ['int64', 2 ** 63, false], ['int64', -(2 ** 63), true, -(2 ** 63)], ['uint64', 2 ** 64, false],
    ['uint64', 2 ** 63, true, 2 ** 63],
    ['double', NaN, true, NaN], ['int32', NaN, false], ['float', NaN, false], ['int32', Infinity, false],
    ['float', 3.4028234663852886e38, true, 3.4028234663852886e38], ['float', 3.5e38, false],
    ['int32', 10n, false], ['int64', 10n, false], ['double', 10n, false],
    ['int32', '5', false], ['int32', true, false], ['bool', 1, false], ['bool', true, true, true],
    ['string', 5, false], ['char', 'a', true, 'a'], ['char', '', false], ['char', 'ab', false],
  ];
  for (const [kind, input, ok, expected] of rows) {
    const r = convert(kind, input);
    assert.strictEqual(r.ok, ok, `${kind} from ${String(input)}`);
    if (ok) assert.ok(Object.is(r.value, expected) || r.value === expected, `${kind} from ${String(input)}: ${r.value}`);
  }
  assert.strictEqual(convert('float', 0.1).value, Math.fround(0.1));
});

test('null per kind', () => {
  const rows = [
    ['string', true, null], ['counter', true, null], ['object', true, null], ['bool', true, false],
    ['int32', false], ['double', false], ['enum', false], ['delegate', false], ['date', false], ['guid', false],
  ];
  for (const [kind, ok, expected] of rows) {
    const r = convert(kind, null);
    assert.strictEqual(r.ok, ok, kind);
    if (ok) assert.strictEqual(r.value, expected, kind);
  }
  assert.strictEqual(convert('string', undefined).ok, false);
});

test('strings to enumerations: names in any case, comma lists, integers; numbers by membership', () => {
  const rows = [
    ['two', true, 2], ['TWO', true, 2], ['One, Four', true, 5], [' one ,two ', true, 3], ['5', true, 5],
    ['Eight', false], ['', false], ['One,', false], [3, true, 3], [0, true, 0], [8, false], [1.7, true, 1],
    [true, false], [{}, false],
  ];
  for (const [input, ok, expected] of rows) {
    const r = convert('enum', input);
    assert.strictEqual(r.ok, ok, `enum from ${JSON.stringify(input)}`);
    if (ok) assert.strictEqual(r.value, expected);
  }
});

test('wrapped objects convert by run-time type; AsValue makes a new wrapper each time', () => {
  const c = new Counter(3);
  assert.strictEqual(convert('counter', c).ok, true);
  assert.notStrictEqual(convert('counter', c).value, c);
  assert.ok(Probe.sameObject(c, convert('counter', c).value));
  assert.strictEqual(convert('counter', {}).ok, false);
  assert.strictEqual(convert('special', c).ok, false);
  const special = Probe.makeSpecial(); // declared as Counter, a SpecialCounter inside
  assert.ok(special instanceof Counter);
  assert.strictEqual(convert('special', special).ok, true);
  const a = Counter.create(1);
  const b = Counter.create(1);
  assert.notStrictEqual(a, b);
});

test('the universal object type', () => {
  assert.deepStrictEqual(convert('object', 0.5), { ok: true, value: 0.5 });
  assert.deepStrictEqual(convert('object', 7), { ok: true, value: 7 });
  assert.deepStrictEqual(convert('object', 16777217), { ok: true, value: 16777216 });
  assert.deepStrictEqual(convert('object', 'text'), { ok: true, value: 'text' });
  assert.deepStrictEqual(convert('object', true), { ok: true, value: true });
  assert.strictEqual(convert('object', undefined).ok, false);
  assert.strictEqual(convert('object', 1n).ok, false);
  const date = convert('object', new Date(2021, 4, 6, 7, 8, 9, 10)).value;
  assert.ok(date instanceof Date);
  assert.strictEqual(date.getHours(), 7);
});

test('dates: Date objects by local fields, numbers as milliseconds since 1970', () => {
  assert.deepStrictEqual(Probe.dateParts(new Date(2020, 0, 31, 13, 5, 9, 7)), [2020, 1, 31, 13, 5, 9, 7, 0]);
  const back = convert('date', new Date(2020, 0, 31, 13, 5, 9, 7)).value;
  assert.strictEqual(back.getHours(), 13);
  assert.strictEqual(back.getDate(), 31);
  const epoch = new Date(0);
  assert.deepStrictEqual(Probe.dateParts(0),
    [epoch.getFullYear(), epoch.getMonth() + 1, epoch.getDate(), epoch.getHours(), 0, 0, 0, 2]);
  assert.ok(Probe.dateParts(253402300799999));
  assert.strictEqual(Probe.dateParts(253402300800000), null);
  assert.strictEqual(Probe.dateParts(new Date(NaN)), null);
  assert.strictEqual(Probe.dateParts({}), null);
  const fake = { getFullYear: () => 2001, getMonth: () => 1, getDate: () => 3, getHours: () => 4,
    getMinutes: () => 5, getSeconds: () => 6, getMilliseconds: () => 7 };
  assert.deepStrictEqual(Probe.dateParts(fake), [2001, 2, 3, 4, 5, 6, 7, 0]);
  const early = convert('date', fake).value;
  assert.ok(early instanceof Date);
  const year50 = { ...fake, getFullYear: () => 50 };
  assert.strictEqual(convert('date', year50).value.getFullYear(), 50);
  assert.strictEqual(Probe.dateParts({ ...fake, getMonth: () => { throw new Error('boom'); } }), null);
});

test('time spans: ticks or components, out as twelve numbers', () => {
  const rows = [
    [10000000, 10000000], [1000, 1000], [{ hours: 1, minutes: 30 }, 54000000000], [{ minutes: 90 }, 54000000000],
    [{ milliseconds: 500 }, 0], [{ days: 0, milliseconds: 500 }, 5000000], [{ days: 1, microseconds: 5 }, 864000000000],
    [{ hours: '1' }, 0], [{}, 0], ['1', null],
  ];
  for (const [input, ticks] of rows) assert.strictEqual(Probe.timeSpanTicks(input), ticks, JSON.stringify(input));
  const out = convert('timespan', { minutes: -90 }).value;
  assert.strictEqual(out.days, 0);
  assert.strictEqual(out.hours, -1);
  assert.strictEqual(out.minutes, -30);
  assert.strictEqual(out.totalMinutes, -90);
  assert.deepStrictEqual(Object.keys(out), ['days', 'hours', 'minutes', 'seconds', 'milliseconds', 'microseconds',
    'totalDays', 'totalHours', 'totalMinutes', 'totalSeconds', 'totalMilliseconds', 'totalMicroseconds']);
  assert.throws(() => Probe.timeSpanTicks({ days: 2147483647, hours: 2147483647 }), /TimeSpan overflowed/);
});

test('GUIDs: any usual form in, upper-case hyphenated out', () => {
  const upper = '0F8FAD5B-D9CB-469F-A165-70867728950E';
  for (const input of [upper.toLowerCase(), `{${upper}}`, upper.replace(/-/g, '')]) {
    assert.deepStrictEqual(convert('guid', input), { ok: true, value: upper }, input);
  }
  assert.strictEqual(convert('guid', '0f8fad5b').ok, false);
  assert.strictEqual(convert('guid', 5).ok, false);
});

test('encodings: Node names, registered names and code pages in, web names out', () => {
  const rows = [
    ['utf8', 'utf-8'], ['UTF8', 'utf-8'], ['uTf-8', 'utf-8'], ['binary', 'iso-8859-1'], ['latin1', 'iso-8859-1'],
    ['ascii', 'us-ascii'], ['ucs2', 'utf-16'], ['utf16le', 'utf-16'], ['windows-1252', 'windows-1252'],
    [1252, 'windows-1252'], [65001, 'utf-8'], ['Shift_JIS', 'shift_jis'],
  ];
  for (const [input, webName] of rows) assert.deepStrictEqual(convert('encoding', input), { ok: true, value: webName }, String(input));
  for (const bad of ['base64', 'hex', 'no-such-encoding', 99999, -1, {}, true]) {
    assert.strictEqual(convert('encoding', bad).ok, false, String(bad));
  }
});

test('URLs: absolute strings and objects with a string href in, URL objects out', () => {
  const rows = [
    ['http://example.com/a b?q=1#top', 'http://example.com/a%20b?q=1#top'],
    ['HTTPS://Example.COM:443/x', 'https://example.com/x'],
    [new URL('http://example.com/p?x=1#f'), 'http://example.com/p?x=1#f'],
    [{ href: 'mailto:someone@example.com' }, 'mailto:someone@example.com'],
    ['http://example.com/caf\u00e9', 'http://example.com/caf%C3%A9'],
    ['C:\\docs\\a.doc', 'file:///C:/docs/a.doc'],
  ];
  for (const [input, href] of rows) {
    const r = convert('uri', input);
    assert.strictEqual(r.ok, true, String(input));
    assert.ok(r.value instanceof URL, String(input));
    assert.strictEqual(r.value.href, href, String(input));
  }
  for (const bad of ['docs/a.html', '#top', '', 'http://', { href: 5 }, {}, 5, true]) {
    assert.strictEqual(convert('uri', bad).ok, false, JSON.stringify(bad));
  }
  assert.deepStrictEqual(convert('uri', null), { ok: true, value: null });
  // The fragment is kept as it came, quotes included.
  assert.deepStrictEqual(Probe.uriParts("http://example.com/p#it's'"), ['http://example.com/p', "it's'"]);
  assert.strictEqual(Probe.uriFromHref('\\\\server\\share\\a b.doc').href, 'file://server/share/a%20b.doc');
  assert.throws(() => Probe.uriFromHref('docs/a.html'), { name: 'TypeError' });
});

test('arrays and generators to sequences', () => {
  assert.deepStrictEqual(Probe.sequence('seq', [1, 'a', 2.5, 3]), [1, 3]);
  assert.strictEqual(Probe.sequence('array', [1, 'a', 2.5, 3]), null);
  assert.deepStrictEqual(Probe.sequence('array', [1, 2, 3]), [1, 2, 3]);
  assert.deepStrictEqual(Probe.sequence('seq', []), []);
  assert.deepStrictEqual(Probe.sequence('array', []), []);
  assert.deepStrictEqual(Probe.sequence('seq', (function* g() { yield 1; yield 2; })()), [1, 2]);
  assert.deepStrictEqual(Probe.sequence('seq', (function* g() { yield 1; yield undefined; yield 2; })()), [1]);
  assert.deepStrictEqual(Probe.sequence('seq', (function* g() { yield 1; return 5; })()), [1, 5]);
  assert.deepStrictEqual(Probe.sequence('seq', new Set([4, 5]).values()), [4, 5]);
  for (const notSequence of [new Set([1]), new Map(), new Int32Array(2), { length: 1, 0: 1 }, 'ab', null]) {
    assert.strictEqual(Probe.sequence('seq', notSequence), null);
  }
  assert.strictEqual(Probe.sequence('array', null), null);
  // eslint-disable-next-line no-sparse-arrays
  assert.deepStrictEqual(Probe.sequence('seq', [1, , 3]), [1, 3]);
  // eslint-disable-next-line no-sparse-arrays
  assert.strictEqual(Probe.sequence('array', [1, , 3]), null);
  assert.deepStrictEqual(Probe.sequence('restart', [7, 8]), [7, 7, 8]);
  assert.throws(() => Probe.sequence('seq', { next: 1, [Symbol.iterator]() { return this; } }), { message: 'Invalid argument' });
  const failing = { [Symbol.iterator]() { return this; }, next() { throw new SyntaxError('stop'); } };
  assert.throws(() => Probe.sequence('seq', failing), SyntaxError);
});

test('library lists come back as JavaScript Arrays', () => {
  assert.deepStrictEqual(Probe.list(3), [1, 2, 3]);
  assert.deepStrictEqual(Probe.list(0), []);
});

test('colours: CSS strings in, "#RRGGBB" or rgba() out', () => {
  for (const text of ['red', 'Red', '#f00', 'f00', '#FF0000', 'rgb( 255 , 0 , 0 )', 'RGB(255,0,0)',
    'fill: rgb(255,0,0);', 'rgba(255,0,0,1)', 'dkRed'.replace('dkRed', 'red')]) {
    assert.deepStrictEqual(convert('color', text), { ok: true, value: '#FF0000' }, text);
  }
  assert.strictEqual(convert('color', 'dkBlue').value, convert('color', 'darkBlue').value);
  assert.strictEqual(convert('color', 'darkgrey').value, convert('color', 'darkgray').value);
  assert.strictEqual(convert('color', '#ABC').value, '#AABBCC');
  assert.strictEqual(convert('color', 'rgba(255, 0, 0, 0.5)').value, 'rgba(255, 0, 0, 0.5)');
  assert.strictEqual(convert('color', 'rgba(255,0,0,.25)').value, 'rgba(255, 0, 0, 0.3)');
  assert.strictEqual(Probe.colorFromArgb(128, 255, 0, 0), 'rgba(255, 0, 0, 0.5)');
  assert.strictEqual(Probe.colorFromArgb(0, 255, 0, 0), 'rgba(255, 0, 0, 0.0)');
  assert.strictEqual(Probe.colorFromArgb(250, 255, 0, 0), 'rgba(255, 0, 0, 1.0)');
  assert.strictEqual(Probe.colorFromArgb(255, 255, 128, 0), '#FF8000');
  assert.strictEqual(convert('color', 'buttontext').value, convert('color', 'ButtonFace').value);
  for (const bad of ['transparent', ' red', '#abcd', '#abcdef12', '#', '#ggg', 'rgb(256,0,0)', 'rgb(1,2)',
    'rgba(255,0,0,1.0)', 'rgba(255,0,0,0.5', 5, {}]) {
    assert.strictEqual(convert('color', bad).ok, false, String(bad));
  }
});

test('a probe writing 20,000 bytes to {write, end} gives chunks of 8192, 8192, 3616 and one end()', () => {
  const calls = [];
  const sink = { write(b) { calls.push(['write', b.length, b[0], b[b.length - 1]]); }, end() { calls.push(['end']); } };
  Probe.writeBytes(sink, 20000);
  assert.deepStrictEqual(calls, [['write', 8192, 0, 255], ['write', 8192, 0, 255], ['write', 3616, 0, 0x1f], ['end']]);
  const empty = [];
  Probe.writeBytes({ write: (b) => empty.push(b.length), end: () => empty.push('end') }, 0);
  assert.deepStrictEqual(empty, ['end']);
});

test('writable streams: closed streams refuse, wrong objects fail at the close, stale handles are refused', () => {
  assert.throws(() => Probe.writeAfterClose({ write() {}, end() {} }), { message: 'Unable saving to closed stream.' });
  assert.throws(() => Probe.writeBytes({}, 10), { name: 'Error', message: 'Invalid argument' });
  const thrown = new Error('disk full');
  assert.throws(() => Probe.writeBytes({ write() { throw thrown; }, end() {} }, 10), (e) => e === thrown);
  assert.throws(() => Probe.writeBytes(5, 10), /Impossible to call/);
  assert.throws(() => Probe.writeBytes('sink', 10), /Impossible to call/);
  Probe.keepStream({ write() {}, end() {} });
  assert.throws(() => Probe.closeKeptStream(), /can no longer be used/);
});

test('Buffers as byte streams, library streams as Buffers', () => {
  assert.deepStrictEqual(Probe.readStream(Buffer.alloc(10)), [10, 4, 4, 2, 7]);
  assert.strictEqual(Probe.readStream([1, 2, 3]), null);
  assert.deepStrictEqual([...Probe.streamToBuffer([1, 2, 3, 4, 5, 6, 7, 8, 9, 10], 3)], [4, 5, 6, 7, 8, 9, 10]);
  assert.throws(() => Probe.streamToBuffer([1, 2], 2), { message: 'NewBuffer: buffer cannot be empty.' });
});

test('a NodeJsBuffer goes out as a Buffer holding a copy', () => {
  const first = Probe.nodeBuffer();
  assert.ok(Buffer.isBuffer(first.buffer));
  assert.deepStrictEqual([...first.buffer], [1, 2, 3]);
  first.buffer[0] = 99;
  assert.deepStrictEqual(Probe.nodeBuffer().data, [1, 2, 3]);
});

'use strict';
// The static classes (build version, control characters, unit conversion, file formats,
// hyphenation) and the value classes made by static factories (preferred widths, document
// properties' text form).
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const T = lib.Quiren.Tarnel;
const { PreferredWidth } = T.Tables;

const isError = (message) => (e) => e.constructor === Error && e.message === message;

test('BuildVersionInfo is read-only; ConvertUtil converts with integer rounding to even', () => {
  const { BuildVersionInfo, ConvertUtil } = T;
  assert.deepStrictEqual(Object.keys(BuildVersionInfo), ['product', 'version']);
  assert.throws(() => { BuildVersionInfo.version = '1.0'; }, isError("Unable to set read-only property 'Version'."));
  assert.strictEqual(BuildVersionInfo.version, '26.6.0');

  assert.throws(() => new ConvertUtil(), TypeError);
  assert.deepStrictEqual(Object.keys(ConvertUtil), []);
  assert.ok(Object.isFrozen(ConvertUtil));
  assert.strictEqual(ConvertUtil.pointToPixel(72), 96);
  assert.strictEqual(ConvertUtil.pointToPixel(72, 300), 300);
  for (const [args, expected] of [[[100, 96, 192], 200], [[1, 2, 1], 0], [[3, 2, 1], 2], [[1, 0, 1], -2147483648]]) {
    assert.strictEqual(ConvertUtil.pixelToNewDpi(...args), expected, args.join());
  }
  assert.strictEqual(ConvertUtil.millimeterToPoint(25.4), 72);
  assert.throws(() => ConvertUtil.pointToPixel(), {
    name: 'TypeError',
    message: "Impossible to call static method 'Quiren.Tarnel.ConvertUtil.pointToPixel' using supplied arguments!",
  });
});

test('ControlChar: sixteen characters, then twelve strings', () => {
  const { ControlChar } = T;
  assert.deepStrictEqual(Object.keys(ControlChar), [
    'cellChar', 'tabChar', 'lineFeedChar', 'lineBreakChar', 'pageBreakChar', 'sectionBreakChar',
    'paragraphBreakChar', 'columnBreakChar', 'fieldStartChar', 'fieldSeparatorChar', 'fieldEndChar',
    'nonBreakingHyphenChar', 'optionalHyphenChar', 'spaceChar', 'nonBreakingSpaceChar', 'defaultTextInputChar',
    'cell', 'tab', 'lf', 'lineFeed', 'lineBreak', 'pageBreak', 'sectionBreak', 'cr', 'paragraphBreak',
    'columnBreak', 'crLf', 'nonBreakingSpace',
  ]);
  assert.strictEqual(ControlChar.cellChar, ControlChar.cell);
  assert.strictEqual(ControlChar.cell, '\u0007');
  assert.strictEqual(ControlChar.crLf, '\r\n');
  assert.strictEqual(ControlChar.sectionBreakChar, ControlChar.pageBreakChar);
  assert.strictEqual(ControlChar.nonBreakingSpace, '\u00a0');
});

test('Hyphenation and FileFormatUtil follow the static class form; a document property prints its value', () => {
  const { Hyphenation, FileFormatUtil, Document } = T;
  assert.deepStrictEqual(Object.keys(Hyphenation), ['callback']);
  assert.throws(() => { Hyphenation.callback = {}; },
    { name: 'TypeError', message: "Impossible to set 'Hyphenation.callback' property using supplied value" });
  const methods = Object.getOwnPropertyNames(FileFormatUtil);
  assert.strictEqual(methods.length, 9);
  for (const name of methods) {
    const d = Object.getOwnPropertyDescriptor(FileFormatUtil, name);
    assert.strictEqual(typeof d.value, 'function', name);
    assert.strictEqual(d.enumerable, false, name);
  }
  assert.deepStrictEqual(Object.keys(FileFormatUtil), []);
  const property = new Document().customDocumentProperties.add('k', 'v');
  assert.strictEqual(String(property), 'v');
  assert.strictEqual(property.toString(1, 2), 'v');
});

test('PreferredWidth: factories in fiftieths and twentieths, text forms, range, equality, shared auto', () => {
  assert.throws(() => new PreferredWidth(), { name: 'TypeError', message: 'Private constructor is not constructable!' });
  assert.strictEqual(PreferredWidth.fromPercent(33.333).value, 33.34);
  assert.strictEqual(PreferredWidth.fromPoints(10.03).value, 10.05);
  const half = PreferredWidth.fromPercent(50);
  assert.deepStrictEqual([half.type, half.value, String(half)], [2, 50, '50%']);
  const inch = PreferredWidth.fromPoints(72);
  assert.deepStrictEqual([inch.type, inch.value, String(inch)], [3, 72, '1440']);
  assert.strictEqual(String(PreferredWidth.auto), 'Auto');

  assert.strictEqual(PreferredWidth.fromPercent(600).value, 600);
  assert.strictEqual(PreferredWidth.fromPoints(0).value, 0);
  const outOfRange = isError('Specified argument was out of the range of valid values.');
  assert.throws(() => PreferredWidth.fromPercent(600.5), outOfRange);
  assert.throws(() => PreferredWidth.fromPoints(-1), outOfRange);
  for (const args of [[], [1, 2]]) {
    assert.throws(() => PreferredWidth.fromPercent(...args), {
      name: 'TypeError',
      message: "Impossible to call static method 'Quiren.Tarnel.Tables.PreferredWidth.fromPercent' using supplied arguments!",
    });
  }

  assert.strictEqual(PreferredWidth.fromPercent(10).equals(PreferredWidth.fromPercent(10.001)), true);
  assert.strictEqual(PreferredWidth.fromPercent(10).equals(PreferredWidth.fromPoints(10)), false);
  assert.strictEqual(half.equals(null), false);
  assert.throws(() => half.equals({}), {
    name: 'TypeError',
    message: "Impossible to call instance method 'Quiren.Tarnel.Tables.PreferredWidth.equals' using supplied arguments!",
  });

  const a = PreferredWidth.auto;
  const b = PreferredWidth.auto;
  assert.notStrictEqual(a, b);
  assert.ok(a.equals(b));
  assert.deepStrictEqual([a.type, a.value], [1, 0]);
  assert.throws(() => { inch.type = 2; }, isError("Unable to set read-only property 'Type'."));
  assert.strictEqual(inch.type, 3);
  assert.deepStrictEqual(Object.keys(PreferredWidth), ['auto']);
  assert.deepStrictEqual(Object.getOwnPropertyNames(PreferredWidth.prototype), ['constructor', 'type', 'value', 'equals', 'toString']);
});

test('the binding value types: exact constructors, read-only fields, rectangle containment, images from files', () => {
  const { JSPoint, JSPointF, JSRectangle, JSRectangleF, JSSize, JSSizeF, JSImage } = T;
  assert.throws(() => new JSPoint(1),
    { name: 'TypeError', message: "Impossible to construct 'Quiren.Tarnel.JSPoint' using supplied arguments!" });
  assert.throws(() => new JSSizeF('a', 1),
    { name: 'TypeError', message: "Impossible to construct 'Quiren.Tarnel.JSSizeF' using supplied arguments!" });
  const p = new JSPoint(1, 2);
  assert.throws(() => { p.X = 3; }, isError("Unable to set read-only property 'X'."));
  assert.strictEqual(p.X, 1);
  assert.throws(() => { new JSSize(4, 5).width = 1; }, isError("Unable to set read-only property 'Width'."));
  assert.deepStrictEqual(Object.keys(JSRectangleF.prototype), ['X', 'Y', 'width', 'height']);
  // Single precision: the value comes back as its nearest float.
  assert.strictEqual(new JSPointF(0.1, 2).X, Math.fround(0.1));
  assert.deepStrictEqual([new JSSizeF(-1, 2.5).width, new JSSize(-3, 4).width], [-1, -3]);

  const r = new JSRectangle(0, 0, 10, 5);
  for (const [x, y, inside] of [[0, 0, true], [9, 4, true], [10, 0, false], [0, 5, false]]) {
    assert.strictEqual(r.contains(new JSPoint(x, y)), inside, `${x},${y}`);
  }
  assert.strictEqual(new JSRectangle(0, 0, 0, 5).contains(new JSPoint(0, 0)), false);
  assert.throws(() => r.contains({}), {
    name: 'TypeError',
    message: "Impossible to call instance method 'Quiren.Tarnel.JSRectangle.contains' using supplied arguments!",
  });

  assert.throws(() => new JSImage('nope.png'), isError('File not found: nope.png'));
  assert.ok(new JSImage(__filename) instanceof JSImage);
  assert.deepStrictEqual(Object.keys(JSImage.prototype), []);
});

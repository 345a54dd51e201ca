'use strict';
// The generator refuses declarations it cannot turn into a sound surface, at build time.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');

const generator = path.join(__dirname, '..', '..', 'tools', 'bindgen', 'bindgen.py');

function generate(text) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'bindgen-'));
  try {
    const file = path.join(dir, 'x.api');
    fs.writeFileSync(file, text);
    const run = spawnSync('python3', [generator, '--set', 's', '--out', path.join(dir, 'out'), file], { encoding: 'utf8' });
    const manifest = run.status === 0 ? JSON.parse(fs.readFileSync(path.join(dir, 'out', 'surface.json'), 'utf8')) : null;
    return { status: run.status, stderr: run.stderr, manifest };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

test('name collisions, unknown types and ambiguous overloads are refused', () => {
  const cases = [
    ['class A.B = ::X\n get int32 HRef\n get int32 Href\nend\n', /collides/],
    ['class A.Base = ::X\n method void HRef ()\nend\nclass A.D : A.Base = ::Y\n get int32 Href\nend\n', /collides/],
    ['class A.B = ::X\n method void F (widget w)\nend\n', /unknown type widget/],
    ['class A.B = ::X\n method void F (int32 a)\n method int32 F (int32 b)\nend\n', /ambiguous/],
    ['class A.B : A.C = ::X\nend\n', /unknown base class/],
    ['class A.B = ::X\n get int32 F\n method void F ()\nend\n', /already a property/],
    ['class A.B = ::X\n frobnicate\nend\n', /cannot read/],
    ['class A.B = ::X\nclass A.B = ::Y\n', /declared twice/],
    ['static class A.S = ::X\n ctor ()\nend\n', /no constructor/],
    ['static class A.S = ::X\n get int32 F\nend\n', /only static members/],
    ['class A.B = ::X\n const char C = 0x110000\nend\n', /one UTF-16 code unit/],
    ['class A.B = ::X\n const string Tab = u""\n static get int32 tab\nend\n', /collides/],
    ['class A.B = ::X\n shared A.B Empty\nend\n', /shared instance is static/],
    ['class A.B = ::X\n static get int32 F = @::f\nend\n', /instance members only/],
    ['class A.B = ::X\n tostring\n tostring\nend\n', /tostring declared twice/],
    ['class A.B = ::X\n method string ToString ()\n tostring\nend\n', /collides/],
    ['class A.B = ::X\n ctor (writable w)\nend\n', /constructor takes no writable stream/],
    ['class A.B = ::X\n method void F (writable a, writable b)\nend\n', /one writable stream per overload/],
    ['class A.B = ::X\n indexer int32 (int32 i) get = Get/Set\nend\n', /read-only indexer has no setter/],
    ['class A.B = ::X\n indexer int32 (int32 i) getset = Get\nend\n', /names its getter and its setter/],
  ];
  for (const [text, message] of cases) {
    const run = generate(text);
    assert.strictEqual(run.status, 1, text);
    assert.match(run.stderr, message);
    assert.match(run.stderr, /x\.api:\d+/);
  }
});

test('runs sort by full name ignoring case; overloads by count, then type rank', () => {
  const { manifest } = generate([
    'enum B.Kind = ::K',
    'class B.fieldEQ = ::E',
    'class B.FieldEnd = ::F',
    '    method void Pick (double d)',
    '    method void Pick (any a)',
    '    method void Pick (int32 i)',
    '    method void Pick (string s, int32 i)',
    '    method void Pick (Kind k)',
    '    method void Pick (FieldEnd f)',
    '    method void Pick (bool b)',
    '    method void Pick (string s)',
    '    method void Pick (datetime t)',
    'end',
    'class B.AI.AiModel = ::M',
    'class B.AbsolutePositionTab = ::T',
    'interface B.IThing = ::I',
  ].join('\n'));
  assert.deepStrictEqual(manifest.order,
    ['B.AbsolutePositionTab', 'B.AI.AiModel', 'B.FieldEnd', 'B.fieldEQ', 'B.IThing', 'B.Kind']);
  const m = manifest.classes.find((c) => c.name === 'FieldEnd').methods[0];
  assert.deepStrictEqual(m.overloads,
    [['string', 'int32'], ['Kind'], ['FieldEnd'], ['bool'], ['int32'], ['string'], ['double'], ['datetime'], ['any']]);
  assert.strictEqual(m.text, "Impossible to call instance method 'B.FieldEnd.pick' using supplied arguments!");
});

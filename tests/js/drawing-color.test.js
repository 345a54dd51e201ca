'use strict';
// The public colour type as JavaScript sees it on a colour property: CSS text in, CSS text out, the
// empty colour as "" and refusals with the setter's fixed text.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');
const { probe } = require('./probe');

test('colour members are declared on the formatting values', () => {
  const { Border, BorderCollection, Shading } = lib.Quiren.Tarnel;
  assert.ok('color' in Border.prototype);
  assert.ok('color' in BorderCollection.prototype);
  assert.ok('foregroundPatternColor' in Shading.prototype);
  assert.ok('backgroundPatternColor' in Shading.prototype);
});

test('a border colour converts from and to CSS text', () => {
  const border = new probe.Quiren.Tarnel.Border();
  assert.strictEqual(border.color, '');
  const cases = [
    ['red', '#FF0000'],
    ['rgba(255, 0, 0, 0.5)', 'rgba(255, 0, 0, 0.5)'],
    // Transparent black is the empty drawing colour.
    ['rgba(0, 0, 0, 0)', ''],
    ['dkGrey', '#A9A9A9'],
    ['window', '#FFFFFF'],
  ];
  for (const [text, expected] of cases) {
    border.color = text;
    assert.strictEqual(border.color, expected, text);
  }
  border.color = 'blue';
  for (const bad of ['transparent', 42, null, 'nocolour']) {
    assert.throws(() => { border.color = bad; },
      { message: "Impossible to set 'Border.color' property using supplied value" }, String(bad));
    assert.strictEqual(border.color, '#0000FF');
  }
});

test('a run\'s font colour converts from and to CSS text', () => {
  const { Document, Run } = lib.Quiren.Tarnel;
  const doc = new Document();
  const run = new Run(doc, 'x');
  doc.firstSection.body.firstParagraph.appendChild(run);
  const font = run.font;
  assert.strictEqual(font.color, '');
  for (const [text, expected] of [['red', '#FF0000'], ['rgba(255, 0, 0, 0.5)', 'rgba(255, 0, 0, 0.5)'],
    ['rgba(0, 0, 0, 0)', '']]) {
    font.color = text;
    assert.strictEqual(font.color, expected, text);
  }
  assert.throws(() => { font.color = 'transparent'; },
    { message: "Impossible to set 'Font.color' property using supplied value" });
  font.highlightColor = 'yellow';
  assert.strictEqual(font.highlightColor, '#FFFF00');
  assert.strictEqual(font.underlineColor, '');
});

test('a theme colour keeps the red, green and blue of what it is given, made opaque', () => {
  const { Document } = lib.Quiren.Tarnel;
  const theme = new Document().theme;
  theme.colors.accent1 = 'rgba(255, 128, 0, 0.5)';
  assert.strictEqual(theme.colors.accent1, '#FF8000');
});

'use strict';
// The document theme as JavaScript reaches it.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const { Document } = lib.Quiren.Tarnel;
const { Theme, ThemeColor, ThemeFont } = lib.Quiren.Tarnel.Themes;

test('theme enumerations keep their values', () => {
  assert.strictEqual(ThemeColor.Background2, 15);
  assert.strictEqual(ThemeColor.None, -1);
  assert.deepStrictEqual({ ...ThemeFont }, { None: 0, Major: 1, Minor: 2 });
});

test('a new document has the built-in theme', () => {
  const doc = new Document();
  const theme = doc.theme;
  assert.ok(theme instanceof Theme);
  assert.strictEqual(theme.minorFonts.latin, 'Calibri');
  assert.strictEqual(theme.majorFonts.latin, 'Cambria');
  assert.strictEqual(theme.minorFonts.eastAsian, '');
  assert.strictEqual(theme.colors.accent1, '#4F81BD');
  // The same theme on every request.
  assert.strictEqual(doc.theme.colors.accent1, theme.colors.accent1);
});

test('colours and fonts set through the theme stay with that document', () => {
  const doc = new Document();
  doc.theme.colors.accent1 = 'rgba(255, 128, 0, 0.5)';
  assert.strictEqual(doc.theme.colors.accent1, '#FF8000');
  doc.theme.minorFonts.latin = 'Arial';
  assert.strictEqual(doc.theme.minorFonts.latin, 'Arial');
  const other = new Document();
  assert.strictEqual(other.theme.colors.accent1, '#4F81BD');
  assert.strictEqual(other.theme.minorFonts.latin, 'Calibri');
});

test('a theme made by its constructor is empty', () => {
  const theme = new Theme();
  assert.strictEqual(theme.colors, null);
  assert.strictEqual(theme.minorFonts, null);
});

test('a theme outlives its document in JavaScript', () => {
  let colors = new Document().theme.colors;
  global.gc?.();
  colors.accent2 = '#010203';
  assert.strictEqual(colors.accent2, '#010203');
});

test('a style copied into a document holding its name gets a unique one', () => {
  const { StyleType } = lib.Quiren.Tarnel;
  const source = new Document();
  const target = new Document();
  const body = source.styles.add(StyleType.Paragraph, 'Body');
  target.styles.add(StyleType.Paragraph, 'Body');
  const copy = target.styles.addCopy(body);
  assert.strictEqual(copy.name, 'Body_0');
  assert.strictEqual(target.styles.addCopy(body).name, 'Body_1');
  assert.strictEqual(target.styles.at('Body_0').name, 'Body_0');
});

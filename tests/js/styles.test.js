'use strict';
// The enumerations of the style sheet.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const { StyleIdentifier, StyleType } = lib.Quiren.Tarnel;

test('style identifiers keep their values, the two marks past the built-in range included', () => {
  assert.strictEqual(StyleIdentifier.TableNormal, 105);
  assert.strictEqual(StyleIdentifier.Normal, 0);
  assert.strictEqual(StyleIdentifier.NormalWeb, 94);
  assert.strictEqual(StyleIdentifier.TableGridLight, 272);
  assert.strictEqual(StyleIdentifier.UnresolvedMention, 375);
  assert.strictEqual(StyleIdentifier.User, 4094);
  assert.strictEqual(StyleIdentifier.Nil, 12287);
  assert.strictEqual(Object.keys(StyleIdentifier).length, 378);
});

test('style types', () => {
  assert.deepStrictEqual({ ...StyleType }, { Paragraph: 1, Character: 2, Table: 3, List: 4 });
});

test('a new document reaches its style sheet by name, position and type', () => {
  const { Document } = lib.Quiren.Tarnel;
  const doc = new Document();
  const normal = doc.styles.at('Normal');
  assert.strictEqual(normal.styleIdentifier, 0);
  assert.strictEqual(normal.type, StyleType.Paragraph);
  assert.strictEqual(doc.styles.at(0).name, 'Normal');
  assert.strictEqual(doc.styles.at('Missing'), null);

  const body = doc.styles.add(StyleType.Paragraph, 'Body');
  assert.strictEqual(body.styleIdentifier, 4094);
  assert.strictEqual(body.builtIn, false);
  body.baseStyleName = 'Normal';
  assert.strictEqual(body.baseStyleName, 'Normal');
  assert.strictEqual(doc.styles.count, 3);
  assert.throws(() => doc.styles.add(StyleType.Paragraph, 'Body'),
    /Cannot add a style because a style with the same name already exists\./);
  assert.throws(() => { normal.baseStyleName = 'Body'; },
    /The built-in styles Normal and Default Paragraph Font cannot be based on any style\./);
});

test('renaming converts to and from built-in styles; removing drops the style', () => {
  const { Document } = lib.Quiren.Tarnel;
  const doc = new Document();
  const mine = doc.styles.add(StyleType.Paragraph, 'Mine');
  mine.name = 'Heading 1';
  assert.strictEqual(mine.styleIdentifier, StyleIdentifier.Heading1);
  assert.strictEqual(mine.builtIn, true);
  mine.name = 'Body';
  assert.strictEqual(mine.styleIdentifier, StyleIdentifier.User);
  assert.throws(() => { mine.name = ''; }, /Style name can not be empty\./);
  mine.remove();
  assert.strictEqual(doc.styles.at('Body'), null);
  assert.throws(() => doc.styles.remove('Body'), /Style not found\./);
});

test('enumeration lists each style once in ordinal name order', () => {
  const { Document } = lib.Quiren.Tarnel;
  const doc = new Document();
  doc.styles.add(StyleType.Paragraph, 'normal');
  doc.styles.add(StyleType.Paragraph, 'heading 1');
  doc.styles.add(StyleType.Character, 'Heading 1');
  assert.deepStrictEqual([...doc.styles].map((s) => s.name),
    ['Default Paragraph Font', 'Heading 1', 'Normal', 'heading 1', 'normal']);
});

test('the indexer creates a missing built-in style once, from the document\'s built-in set', () => {
  const { Document } = lib.Quiren.Tarnel;
  const doc = new Document();
  const count = doc.styles.count;
  const heading = doc.styles.at('Heading 1');
  assert.strictEqual(heading.styleIdentifier, StyleIdentifier.Heading1);
  assert.strictEqual(heading.baseStyleName, 'Normal');
  assert.strictEqual(doc.styles.count, count + 1);
  assert.strictEqual(doc.styles.at('Heading 1').name, 'Heading 1');
  assert.strictEqual(doc.styles.count, count + 1);
  assert.strictEqual(doc.styles.at('Heading 1 Char'), null);
});

test('the Style class: members in order, read-only and conversion errors, casts and equality', () => {
  const { Document, Style, TableStyle, DocumentBase } = lib.Quiren.Tarnel;
  const { List, ListFormat } = lib.Quiren.Tarnel.Lists;
  assert.deepStrictEqual(Object.keys(Style.prototype), [
    'styleIdentifier', 'aliases', 'isHeading', 'type', 'document', 'builtIn', 'font', 'paragraphFormat',
    'list', 'listFormat', 'styles', 'name', 'linkedStyleName', 'baseStyleName', 'nextParagraphStyleName',
    'semiHidden', 'unhideWhenUsed', 'priority', 'isQuickStyle', 'automaticallyUpdate', 'locked',
  ]);
  assert.throws(() => new Style(), { name: 'TypeError', message: 'Private constructor is not constructable!' });
  const doc = new Document();
  const style = doc.styles.at('Normal');
  assert.ok(style.document instanceof DocumentBase);
  assert.ok(style.document.referenceEquals(doc));
  assert.deepStrictEqual(style.aliases, []);
  assert.ok(style.listFormat instanceof ListFormat);
  assert.strictEqual(style.list, null);
  const listStyle = doc.styles.add(lib.Quiren.Tarnel.StyleType.List, 'Bullets');
  assert.ok(listStyle.list instanceof List);

  assert.throws(() => { style.builtIn = false; },
    (e) => e.constructor === Error && e.message === "Unable to set read-only property 'BuiltIn'.");
  assert.strictEqual(style.builtIn, true);
  const priority = style.priority;
  assert.throws(() => { style.priority = {}; },
    { name: 'TypeError', message: "Impossible to set 'Style.priority' property using supplied value" });
  assert.strictEqual(style.priority, priority);
  const locked = style.locked;
  assert.throws(() => { style.locked = {}; }, TypeError);
  assert.strictEqual(style.locked, locked);
  assert.throws(() => { style.name = null; }, (e) => e.constructor === Error && e.message === 'Style name can not be empty.');
  assert.strictEqual(style.name, 'Normal');

  assert.strictEqual(style.equals(style), true);
  assert.strictEqual(style.equals(null), false);
  assert.throws(() => style.equals({}),
    { name: 'TypeError', message: "Impossible to call instance method 'Quiren.Tarnel.Style.equals' using supplied arguments!" });
  const getName = Object.getOwnPropertyDescriptor(Style.prototype, 'name').get;
  assert.strictEqual(getName.call(doc), undefined);

  const grid = doc.styles.add(lib.Quiren.Tarnel.StyleType.Table, 'Grid');
  assert.ok(grid.asTableStyle() instanceof TableStyle);
  assert.ok(style.equals(style) && grid.equals(grid.asTableStyle()));
  assert.throws(() => grid.asTableStyle(1),
    { name: 'TypeError', message: "Impossible to call instance method 'Quiren.Tarnel.Style.asTableStyle' using supplied arguments!" });
  assert.throws(() => style.asTableStyle(),
    (e) => e.constructor === Error && e.message === 'Specified cast is not valid.');
});

'use strict';
// Lists from JavaScript: the enumerations, list levels, paragraph list formatting and labels.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const { Document, NumberStyle } = lib.Quiren.Tarnel;
const { ListTemplate, ListLevel, ListLevelAlignment, ListTrailingCharacter } = lib.Quiren.Tarnel.Lists;

test('list enumerations keep their values, aliases included', () => {
  assert.strictEqual(ListTemplate.NumberDefault, 6);
  assert.strictEqual(ListTemplate.NumberArabicDot, 6);
  assert.strictEqual(ListTemplate.BulletDisk, 0);
  assert.strictEqual(ListTemplate.OutlineHeadingsChapter, 19);
  assert.deepStrictEqual({ ...ListLevelAlignment }, { Left: 0, Center: 1, Right: 2 });
  assert.deepStrictEqual({ ...ListTrailingCharacter }, { Tab: 0, Space: 1, Nothing: 2 });
});

test('effective values of list numbers and their errors', () => {
  assert.strictEqual(ListLevel.getEffectiveValue(4, NumberStyle.UppercaseRoman, ''), 'IV');
  assert.throws(() => ListLevel.getEffectiveValue(0, NumberStyle.Arabic, ''),
    /Specified argument must be in the range from 1 to 32767\./);
});

test('a paragraph numbered by the default list is labelled 1.', () => {
  const doc = new Document();
  const paragraph = doc.firstSection.body.firstParagraph;
  paragraph.listFormat.applyNumberDefault();
  doc.updateListLabels();
  assert.strictEqual(doc.lists.count, 1);
  assert.strictEqual(paragraph.listLabel.labelString, '1.');
  assert.strictEqual(paragraph.listLabel.labelValue, 1);
  assert.strictEqual(paragraph.listFormat.isListItem, true);
  assert.strictEqual(paragraph.listFormat.listLevelNumber, 0);
  const level = paragraph.listFormat.listLevel;
  assert.strictEqual(level.numberStyle, NumberStyle.Arabic);
  level.startAt = 4;
  doc.updateListLabels();
  assert.strictEqual(paragraph.listLabel.labelString, '4.');
  assert.strictEqual(doc.lists.at(0).listLevels.at(0).startAt, 4);
});

test('lists from templates, enumeration and removal of numbers', () => {
  const doc = new Document();
  const lists = doc.lists;
  const roman = lists.add(ListTemplate.NumberUppercaseRomanDot);
  const bullets = lists.addSingleLevelList(ListTemplate.BulletCircle);
  assert.strictEqual(roman.listLevels.count, 9);
  assert.strictEqual(bullets.listLevels.count, 1);
  assert.strictEqual(roman.listLevels.at(0).alignment, ListLevelAlignment.Right);
  assert.deepStrictEqual([...lists].map((l) => l.listId), [roman.listId, bullets.listId]);
  assert.strictEqual(lists.getListByListId(bullets.listId).listId, bullets.listId);
  assert.throws(() => lists.addSingleLevelList(ListTemplate.OutlineLegal),
    /Unable to apply the outline template to a single level list\./);

  const paragraph = doc.firstSection.body.firstParagraph;
  paragraph.listFormat.list = roman;
  doc.updateListLabels();
  assert.strictEqual(paragraph.listLabel.labelString, 'I.');
  paragraph.listFormat.removeNumbers();
  doc.updateListLabels();
  assert.strictEqual(paragraph.listFormat.isListItem, false);
  assert.strictEqual(paragraph.listLabel.labelString, '');
});

'use strict';
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const { WarningSource, WarningType, WarningInfo, WarningInfoCollection } = lib.Quiren.Tarnel;

test('warning enumerations carry their fixed values', () => {
  assert.strictEqual(WarningType.UnexpectedContent, 16777216);
  assert.strictEqual(WarningType.Hint, 268435456);
  assert.strictEqual(WarningSource.Unknown, 0);
  assert.strictEqual(WarningSource.Docx, 9);
  assert.strictEqual(lib.Quiren.Tarnel.Loading.ResourceLoadingAction.Skip, 1);
});

test('a warning collection keeps what it is given and guards its index and enumeration', () => {
  const warnings = new WarningInfoCollection();
  warnings.warning(null);
  assert.strictEqual(warnings.count, 1);
  assert.strictEqual(warnings.at(0), null);
  assert.throws(() => warnings.at(3),
    { message: 'Index was out of range. Must be non-negative and less than the size of the collection.' });
  const iterator = warnings[Symbol.iterator]();
  warnings.clear();
  assert.throws(() => iterator.next(), { message: 'Collection was modified; enumeration operation may not execute.' });
  assert.throws(() => new WarningInfo(), { message: 'Private constructor is not constructable!' });
});

'use strict';
// Enumerations that the WordprocessingML vocabulary brings to JavaScript.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

test('text form field types and font families are reachable with their numbers', () => {
  const { TextFormFieldType } = lib.Quiren.Tarnel.Fields;
  const { FontFamily } = lib.Quiren.Tarnel.Fonts;
  assert.strictEqual(TextFormFieldType.Calculated, 5);
  assert.strictEqual(TextFormFieldType.Regular, 0);
  assert.deepStrictEqual(Object.keys(TextFormFieldType),
    ['Regular', 'Number', 'Date', 'CurrentDate', 'CurrentTime', 'Calculated']);
  assert.strictEqual(FontFamily.Decorative, 5);
  assert.strictEqual(FontFamily.Auto, 0);
  assert.ok(Object.isFrozen(FontFamily));
});

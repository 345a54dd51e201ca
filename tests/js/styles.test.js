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

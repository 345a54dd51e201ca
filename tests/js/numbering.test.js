'use strict';
// The enumerations of number styles and calendars.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const { NumberStyle, CalendarType } = lib.Quiren.Tarnel;

test('number styles keep their values, gaps and the two special members', () => {
  assert.strictEqual(NumberStyle.Custom, 65280);
  assert.strictEqual(NumberStyle.None, 255);
  assert.strictEqual(NumberStyle.Arabic, 0);
  assert.strictEqual(NumberStyle.LeadingZero, 22);
  assert.strictEqual(NumberStyle.Bullet, 23);
  assert.strictEqual(NumberStyle.UppercaseRussian, 59);
  assert.strictEqual(Object.keys(NumberStyle).length, 62);
  assert.ok(Object.isFrozen(NumberStyle));
});

test('calendar types', () => {
  assert.deepStrictEqual({ ...CalendarType },
    { Gregorian: 0, Hijri: 1, Hebrew: 2, SakaEra: 3, UmAlQura: 4 });
  assert.strictEqual(CalendarType.UmAlQura, 4);
});

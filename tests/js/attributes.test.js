'use strict';
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const { ConvertUtil, Underline, ParagraphAlignment, OutlineLevel, PaperSize } = lib.Quiren.Tarnel;

test('unit conversions reach JavaScript', () => {
  assert.strictEqual(ConvertUtil.pointToPixel(72), 96);
  assert.strictEqual(ConvertUtil.pointToPixel(72, 300), 300);
  assert.strictEqual(ConvertUtil.pixelToPoint(96), 72);
  assert.strictEqual(ConvertUtil.pixelToNewDpi(5, 96, 48), 2);
  assert.strictEqual(ConvertUtil.inchToPoint(1.5), 108);
  assert.strictEqual(ConvertUtil.pointToInch(36), 0.5);
  assert.ok(Math.abs(ConvertUtil.millimeterToPoint(25.4) - 72) < 1e-12);
  assert.throws(() => new ConvertUtil());
});

test('formatting enumerations carry their fixed values', () => {
  assert.strictEqual(Underline.DashLongHeavy, 55);
  assert.strictEqual(ParagraphAlignment.ThaiDistributed, 9);
  assert.strictEqual(OutlineLevel.BodyText, 9);
  assert.strictEqual(PaperSize.Custom, 19);
  assert.strictEqual(lib.Quiren.Tarnel.Drawing.VerticalAlignment.Inline, -1);
  assert.strictEqual(lib.Quiren.Tarnel.Drawing.WrapType.Through, 5);
});

'use strict';
// Formatting values as JavaScript reaches them: tab stops built by callers, and the borders,
// shading and tab stop collections that formatting facades hand out.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const {
  Border, BorderCollection, Shading, TabStop, TabStopCollection, InternableComplexAttr,
  BorderType, LineStyle, TabAlignment, TabLeader, TextureIndex, HeightRule, LineSpacingRule,
} = lib.Quiren.Tarnel;
const { ThemeColor, ThemeFont } = lib.Quiren.Tarnel.Themes;

test('tab stops keep their position in twips and show points', () => {
  const tab = new TabStop(36.02);
  assert.strictEqual(tab.position, 36);
  assert.strictEqual(tab.alignment, TabAlignment.Left);
  assert.strictEqual(tab.leader, TabLeader.None);
  assert.strictEqual(new TabStop(36.03).position, 36.05);
  const clear = new TabStop(72, TabAlignment.Clear, TabLeader.Dots);
  assert.strictEqual(clear.isClear, true);
  clear.alignment = TabAlignment.Right;
  assert.strictEqual(clear.isClear, false);
  assert.strictEqual(clear.equals(new TabStop(72, TabAlignment.Right, TabLeader.Dots)), true);
  assert.strictEqual(clear.equals(tab), false);
  assert.strictEqual(clear.equals(null), false);
});

test('enumerations carry their listed values', () => {
  assert.strictEqual(LineStyle.ThinThickSmallGap, 11);
  assert.strictEqual(LineStyle.Inset, 27);
  assert.strictEqual(BorderType.None, -1);
  assert.strictEqual(BorderType.DiagonalUp, 7);
  assert.strictEqual(TabAlignment.Clear, 7);
  assert.strictEqual(TabLeader.MiddleDot, 5);
  assert.strictEqual(TextureIndex.TextureNil, 65535);
  assert.strictEqual(HeightRule.Auto, 2);
  assert.strictEqual(LineSpacingRule.Multiple, 2);
  assert.strictEqual(ThemeColor.None, -1);
  assert.strictEqual(ThemeColor.Background2, 15);
  assert.strictEqual(ThemeFont.Minor, 2);
});

test('borders, shading and tab stop collections come from formatting, not from callers', () => {
  for (const cls of [Border, BorderCollection, Shading, TabStopCollection, InternableComplexAttr]) {
    assert.throws(() => new cls(), /not constructable/);
  }
  for (const name of ['lineStyle', 'lineWidth', 'distanceFromText', 'shadow', 'themeColor', 'tintAndShade',
    'isVisible', 'clearFormatting', 'equals']) {
    assert.ok(name in Border.prototype, name);
  }
  for (const name of ['left', 'right', 'top', 'bottom', 'horizontal', 'vertical', 'count', 'at']) {
    assert.ok(name in BorderCollection.prototype, name);
  }
  for (const name of ['texture', 'foregroundPatternThemeColor', 'backgroundTintAndShade', 'clearFormatting']) {
    assert.ok(name in Shading.prototype, name);
  }
  for (const name of ['add', 'after', 'before', 'getIndexByPosition', 'removeByIndex', 'at']) {
    assert.ok(name in TabStopCollection.prototype, name);
  }
});

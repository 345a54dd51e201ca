'use strict';
// Wrapping and anchoring of shapes and groups from JavaScript.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const T = lib.Quiren.Tarnel;
const { Document } = T;
const { Shape, GroupShape, ShapeType, WrapSide } = T.Drawing;

test('a shape floats with the default distances and keeps what is set', () => {
  const doc = new Document();
  const shape = new Shape(doc, ShapeType.Rectangle);
  assert.strictEqual(shape.wrapSide, WrapSide.Both);
  assert.deepStrictEqual([shape.distanceTop, shape.distanceBottom, shape.distanceLeft, shape.distanceRight],
    [0, 0, 9, 9]);
  assert.strictEqual(shape.allowOverlap, true);
  assert.strictEqual(shape.isLayoutInCell, true);
  assert.strictEqual(shape.anchorLocked, false);
  shape.distanceLeft = 1;
  shape.wrapSide = WrapSide.Largest;
  shape.zorder = 7;
  shape.allowOverlap = false;
  assert.strictEqual(shape.distanceLeft, 1);
  assert.strictEqual(shape.wrapSide, WrapSide.Largest);
  assert.strictEqual(shape.zorder, 7);
  assert.strictEqual(shape.allowOverlap, false);
});

test('a group takes shapes and refuses paragraphs', () => {
  const doc = new Document();
  const group = new GroupShape(doc);
  assert.strictEqual(group.shapeType, ShapeType.Group);
  group.appendChild(new Shape(doc, ShapeType.Rectangle));
  assert.strictEqual(group.count, 1);
  assert.throws(() => group.appendChild(new T.Paragraph(doc)));
});

'use strict';
// Shapes and their picture view from JavaScript: construction checks, ids and the image data.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const T = lib.Quiren.Tarnel;
const { Shape, ShapeType, ShapeMarkupLanguage, ImageSize } = T.Drawing;

test('a shape of a type with a VML preset is made; the others are refused', () => {
  const doc = new T.Document();
  const picture = new Shape(doc, ShapeType.Image);
  assert.strictEqual(picture.shapeType, ShapeType.Image);
  assert.strictEqual(picture.markupLanguage, ShapeMarkupLanguage.Vml);
  assert.ok(picture.isImage);
  assert.ok(picture.isTopLevel);
  for (const type of [ShapeType.ChartX, ShapeType.OleObject, ShapeType.NonPrimitive]) {
    assert.throws(() => new Shape(doc, type), { message: 'Cannot create shapes of this type.' });
  }
  assert.throws(() => { picture.name = null; });
  picture.name = 'Picture 1';
  assert.strictEqual(picture.name, 'Picture 1');
});

test('the image data of a new picture, its adjustments and its placeholder bytes', () => {
  const doc = new T.Document();
  const picture = new Shape(doc, ShapeType.Image);
  const data = picture.imageData;
  assert.strictEqual(data.hasImage, false);
  assert.strictEqual(data.imageType, T.Drawing.ImageType.Unknown);
  assert.strictEqual(data.imageSize.widthPixels, 0);
  assert.strictEqual(data.imageSize.horizontalResolution, 96);
  assert.strictEqual(data.brightness, 0.5);
  data.contrast = 0.75;
  assert.strictEqual(data.contrast, 0.75);
  assert.throws(() => { data.brightness = 1.5; });
  const placeholder = data.toByteArray();
  assert.deepStrictEqual(Array.from(placeholder.slice(1, 4)), [0x50, 0x4e, 0x47]);
  data.imageBytes = placeholder;
  assert.strictEqual(data.imageType, T.Drawing.ImageType.Png);
  assert.strictEqual(data.imageSize.widthPixels, 32);
  assert.ok(picture.hasImage);
  assert.strictEqual(data.borders.count, 4);
  const size = new ImageSize(10, 20, 72, 144);
  assert.strictEqual(size.widthPoints, 10);
  assert.strictEqual(size.heightPoints, 10);
});

test('a shape carries the character formatting of its anchor through its own font', () => {
  const doc = new T.Document();
  const shape = new Shape(doc, ShapeType.Rectangle);
  const font = shape.font;
  assert.strictEqual(font.bold, false);
  font.bold = true;
  font.size = 14;
  assert.strictEqual(shape.font.bold, true);
  assert.strictEqual(shape.font.size, 14);
  assert.strictEqual(new Shape(doc, ShapeType.Rectangle).font.bold, false);
  assert.strictEqual(shape.isInsertRevision, false);
  assert.strictEqual(shape.isDeleteRevision, false);
  assert.strictEqual(shape.isMoveFromRevision, false);
  assert.strictEqual(shape.isMoveToRevision, false);
});

test('a shape in a paragraph: checked sizes, a locked ratio, a group space and relative sizes', () => {
  const doc = new T.Document();
  const paragraph = doc.firstSection.body.firstParagraph;
  const shape = new Shape(doc, ShapeType.Rectangle);
  paragraph.appendChild(shape);
  assert.throws(() => { shape.width = -1; }, { message: /Shape width cannot be less than 0\./ });
  assert.throws(() => { shape.height = 2000; }, { message: /Shape height cannot be greater than 1584 points\./ });
  shape.bounds = new T.JSRectangleF(10, 20, 100, 50);
  shape.aspectRatioLocked = true;
  shape.width = 200;
  assert.strictEqual(shape.height, 100);
  assert.strictEqual(shape.right, 210);

  // The mapping of a group's space, shown on a shape: its children would be placed the same way.
  const frame = new Shape(doc, ShapeType.Rectangle);
  paragraph.appendChild(frame);
  frame.bounds = new T.JSRectangleF(100, 50, 200, 100);
  frame.coordSize = new T.JSSize(1000, 1000);
  const p = frame.localToParent(new T.JSPointF(500, 500));
  assert.deepStrictEqual([p.X, p.Y], [200, 100]);
  assert.throws(() => { frame.coordSize = new T.JSSize(-1, 10); },
    { message: /Local coordinate space size cannot be less than zero\./ });
  assert.strictEqual(frame.coordSize.width, 1000);
  const b = frame.boundsInPoints;
  assert.deepStrictEqual([b.X, b.Y, b.width, b.height], [100, 50, 200, 100]);

  shape.widthRelative = 50;
  assert.strictEqual(shape.widthRelative, 50);
  assert.strictEqual(shape.relativeHorizontalSize, T.Drawing.RelativeHorizontalSize.Margin);
  assert.throws(() => { shape.heightRelative = -1; }, { message: 'HeightRelative cannot be set to a negative value.' });
});

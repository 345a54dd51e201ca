'use strict';
// Custom XML parts and the enumerations of content controls, building blocks and web extensions as
// JavaScript reaches them.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const { CustomXmlPart } = lib.Quiren.Tarnel.Markup;

test('a custom XML part refuses a null id and keeps its schemas in order', () => {
  const part = new CustomXmlPart();
  assert.strictEqual(part.id, '');
  assert.throws(() => { part.id = null; }, { message: 'Value cannot be null.' });
  assert.strictEqual(part.id, '');
  part.id = '{A}';
  part.schemas.add('urn:b');
  part.schemas.add('urn:a');
  part.schemas.add('urn:b');
  assert.throws(() => part.schemas.add(null), { message: 'Value cannot be null.' });
  assert.deepStrictEqual([...part.schemas], ['urn:b', 'urn:a', 'urn:b']);
  const copy = part.clone();
  copy.schemas.add('urn:c');
  assert.strictEqual(copy.id, '{A}');
  assert.strictEqual(part.schemas.count, 3);
  assert.strictEqual(copy.schemas.count, 4);
});

test('the content-control, building-block and web-extension enumerations carry their numbers', () => {
  const { Markup, BuildingBlocks, WebExtensions } = lib.Quiren.Tarnel;
  assert.strictEqual(Markup.SdtCalendarType.None, 10);
  assert.strictEqual(Markup.SdtCalendarType.Thai, 13);
  assert.strictEqual(Markup.SdtDateStorageFormat.DateTime, 1);
  assert.strictEqual(Markup.SdtAppearance.Hidden, 2);
  assert.strictEqual(BuildingBlocks.BuildingBlockGallery.Watermarks, 37);
  assert.strictEqual(Object.keys(BuildingBlocks.BuildingBlockGallery).length, 38);
  assert.strictEqual(BuildingBlocks.BuildingBlockBehavior.Page, 2);
  assert.strictEqual(BuildingBlocks.BuildingBlockType.All, 7);
  assert.strictEqual(WebExtensions.WebExtensionStoreType.ExCatalog, 6);
  assert.strictEqual(WebExtensions.WebExtensionStoreType.OMEX, 1);
  assert.strictEqual(WebExtensions.WebExtensionBindingType.Text, 2);
  assert.strictEqual(WebExtensions.TaskPaneDockState.Left, 1);
});

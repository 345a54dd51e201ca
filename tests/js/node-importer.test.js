'use strict';
// NodeImporter and ImportFormatOptions as JavaScript reaches them.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const T = lib.Quiren.Tarnel;

test('a NodeImporter copies nodes into its destination', () => {
  const source = new T.Document();
  const target = new T.Document();
  const paragraph = source.firstSection.body.firstParagraph;
  paragraph.appendChild(new T.Run(source, 'text'));
  const importer = new T.NodeImporter(source, target, T.ImportFormatMode.KeepSourceFormatting);
  const copy = importer.importNode(paragraph, true);
  assert.ok(copy.document.referenceEquals(target));
  assert.strictEqual(copy.parentNode, null);
  assert.strictEqual(copy.getText(), 'text\r');
  assert.throws(() => new T.NodeImporter(null, target, 0), /Value cannot be null/);

  const options = new T.ImportFormatOptions();
  assert.strictEqual(options.forceCopyStyles, false);
  assert.strictEqual(options.keepSourceNumbering, false);
  options.forceCopyStyles = true;
  options.keepSourceNumbering = true;
  assert.strictEqual(options.forceCopyStyles, true);
  const withOptions = new T.NodeImporter(source, target, T.ImportFormatMode.UseDestinationStyles, options);
  assert.strictEqual(withOptions.importNode(paragraph, false).getText(), '\r');
});

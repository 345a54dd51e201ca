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

test('appendDocument adds the source sections, and python-docx reads them back', async (t) => {
  const fs = require('node:fs');
  const os = require('node:os');
  const path = require('node:path');
  const { tool } = require('./helpers');
  const target = new T.Document();
  new T.DocumentBuilder(target).write('First');
  const source = new T.Document();
  new T.DocumentBuilder(source).write('Appended');
  const options = new T.ImportFormatOptions();
  assert.strictEqual(options.appendDocumentWithNewPage, true);
  assert.strictEqual(options.ignoreTextBoxes, true);
  assert.strictEqual(options.smartStyleBehavior, false);
  target.appendDocument(source, T.ImportFormatMode.KeepSourceFormatting, options);
  assert.strictEqual(options.smartStyleBehavior, false);
  assert.strictEqual(target.sections.count, 2);
  assert.throws(() => target.appendDocument(null, T.ImportFormatMode.UseDestinationStyles), /Value cannot be null/);

  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-append-'));
  try {
    const file = path.join(dir, 'appended.docx');
    target.save(file, T.SaveFormat.Docx);
    const out = tool(t, '/usr/bin/python3', ['-c',
      'import sys, json\nfrom docx import Document\nd = Document(sys.argv[1])\n' +
      'print(json.dumps({"sections": len(d.sections), "text": [p.text for p in d.paragraphs]}))', file]);
    if (!out) return;
    const judged = JSON.parse(out.toString());
    assert.strictEqual(judged.sections, 2);
    assert.deepStrictEqual(judged.text, ['First', 'Appended']);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

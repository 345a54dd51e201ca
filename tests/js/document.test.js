'use strict';
// The document as JavaScript makes, loads, copies and saves it. Loads of real bytes, and saves to
// formats without a writer, end in the pipeline's fixed errors.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const lib = require('../..');

const { Document, Run, LoadFormat, SaveFormat, FileFormatUtil } = lib.Quiren.Tarnel;
const { LoadOptions } = lib.Quiren.Tarnel.Loading;
const { OoxmlCompliance, PdfSaveOptions } = lib.Quiren.Tarnel.Saving;

function scratch() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-js-'));
}

test('new and empty documents are blank', () => {
  for (const doc of [new Document(), new Document(Buffer.alloc(0)), new Document(Buffer.alloc(0), new LoadOptions())]) {
    assert.strictEqual(doc.originalLoadFormat, 0);
    assert.strictEqual(doc.originalFileName, null);
    assert.strictEqual(doc.compliance, OoxmlCompliance.Ecma376_2006);
    assert.strictEqual(doc.sections.count, 1);
    assert.strictEqual(doc.getText(), '\f');
  }
  const doc = new Document();
  doc.removeAllChildren();
  assert.strictEqual(doc.firstSection, null);
  doc.ensureMinimum();
  assert.notStrictEqual(doc.firstSection.body.firstParagraph, null);
});

test('bad sources fail with the pipeline errors', () => {
  assert.throws(() => new Document(''), (e) => e instanceof Error && e.message === 'The argument cannot be null or empty string.');
  assert.throws(() => new Document(null), (e) => e instanceof Error && !(e instanceof TypeError));
  assert.throws(() => new Document(Buffer.from('%PDF-1.7\n')), { message: 'Unsupported file format: Pdf' });
  assert.throws(() => new Document(Buffer.from('just words')), { message: 'Unsupported file format: Text' });
  const dir = scratch();
  try {
    fs.writeFileSync(path.join(dir, 'x.docx'), 'just words');
    assert.throws(() => new Document(path.join(dir, 'x.docx')), { message: 'Unsupported file format: Unknown' });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
  assert.throws(() => new Document(42), { message: "Impossible to construct 'Quiren.Tarnel.Document' using supplied arguments!" });
});

test('clone copies the tree and hides the node form', () => {
  const doc = new Document();
  doc.firstSection.body.firstParagraph.appendChild(new Run(doc, 'hello'));
  doc.builtInDocumentProperties.title = 'Report';
  const copy = doc.clone();
  assert.ok(copy instanceof Document);
  assert.strictEqual(copy.builtInDocumentProperties.title, 'Report');
  assert.strictEqual(copy.getText(), doc.getText());
  copy.firstSection.body.firstParagraph.runs.at(0).text = 'changed';
  assert.strictEqual(doc.getText(), 'hello\f');
  assert.throws(() => doc.clone(true),
    { message: "Impossible to call instance method 'Quiren.Tarnel.Document.clone' using supplied arguments!" });
});

test('saving refuses unknown targets before touching the disk', () => {
  const dir = scratch();
  try {
    const doc = new Document();
    assert.throws(() => doc.save(path.join(dir, 'a', 'b.unknownext')), { message: 'Invalid save format requested.' });
    assert.strictEqual(fs.existsSync(path.join(dir, 'a')), false);
    // No writer is registered for these formats yet.
    assert.throws(() => doc.save(path.join(dir, 'c', 'd.odt')), { message: 'Invalid file format requested.' });
    assert.throws(() => doc.save(path.join(dir, 'e.bin'), SaveFormat.Rtf), { message: 'Invalid file format requested.' });
    assert.throws(() => doc.save(path.join(dir, 'f.pdf'), new PdfSaveOptions()), { message: 'Invalid file format requested.' });
    assert.strictEqual(fs.existsSync(path.join(dir, 'c')), false);
    assert.throws(() => doc.save(''), { message: 'The arguments Stream and fileName cannot be null or empty string.' });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('format detection from a buffer', () => {
  assert.strictEqual(FileFormatUtil.detectFileFormat(Buffer.from('%PDF-1.5')).loadFormat, LoadFormat.Pdf);
  const info = FileFormatUtil.detectFileFormat(Buffer.from('words'));
  assert.strictEqual(info.loadFormat, LoadFormat.Unknown);
  assert.strictEqual(info.isEncrypted, false);
  assert.throws(() => FileFormatUtil.detectFileFormat(null), { message: 'Value cannot be null.' });
});

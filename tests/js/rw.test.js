'use strict';
// The library's version and the shared reader and writer services as JavaScript reaches them.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const lib = require('../..');

const { BuildVersionInfo, ComHelper, PlainTextDocument, Document, FontSubstitutionReason } = lib.Quiren.Tarnel;
const { FontEmbeddingUsagePermissions } = lib.Quiren.Tarnel.Fonts;

test('the build version names the library and cannot be changed', () => {
  assert.strictEqual(typeof lib.Quiren.Tarnel.BuildVersionInfo, 'object');
  assert.strictEqual(BuildVersionInfo.version, '26.6.0');
  assert.strictEqual(BuildVersionInfo.product, 'Quiren.Tarnel');
  assert.deepStrictEqual(Object.keys(BuildVersionInfo), ['product', 'version']);
  assert.throws(() => { BuildVersionInfo.version = '1'; }, { message: "Unable to set read-only property 'Version'." });
  assert.strictEqual(BuildVersionInfo.version, '26.6.0');
});

test('font enumerations carry their values', () => {
  assert.strictEqual(FontEmbeddingUsagePermissions.Editable, 3);
  assert.strictEqual(FontEmbeddingUsagePermissions.Installable, 0);
  assert.strictEqual(FontSubstitutionReason.TableSubstitutionRule, 3);
  assert.strictEqual(FontSubstitutionReason.FirstAvailableFont, 6);
});

test('ComHelper and PlainTextDocument load as a Document does, errors included', (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-rw-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  // No reader of plain text is registered yet, so every road fails the same way.
  const file = path.join(dir, 'words.txt');
  fs.writeFileSync(file, 'plain words\n');
  const expected = { message: 'Unsupported file format: Text' };
  assert.throws(() => new Document(file), expected);
  assert.throws(() => new ComHelper().open(file), expected);
  assert.throws(() => new PlainTextDocument(file), expected);
  assert.throws(() => new PlainTextDocument(fs.readFileSync(file)), expected);
  assert.throws(() => new ComHelper().open(path.join(dir, 'missing.docx')), /missing/);
});

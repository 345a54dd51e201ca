'use strict';
// The document properties of a DOCX package made by an independent word processor, as JavaScript
// reads them after a load, and after a save and a second load.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const lib = require('../..');

const { Document } = lib.Quiren.Tarnel;

const FODT = `<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0" xmlns:dc="http://purl.org/dc/elements/1.1/"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3"
 office:mimetype="application/vnd.oasis.opendocument.text">
 <office:meta>
  <dc:title>Judged title</dc:title><meta:initial-creator>Ann Author</meta:initial-creator>
  <meta:keyword>alpha</meta:keyword>
  <meta:user-defined meta:name="Text" meta:value-type="string">hello</meta:user-defined>
  <meta:user-defined meta:name="Number" meta:value-type="float">2.5</meta:user-defined>
  <meta:user-defined meta:name="Flag" meta:value-type="boolean">true</meta:user-defined>
  <meta:user-defined meta:name="When" meta:value-type="date">2024-03-05T00:00:00</meta:user-defined>
 </office:meta>
 <office:body><office:text><text:p>Body</text:p></office:text></office:body>
</office:document>
`;

function makeDocx(t) {
  if (!fs.existsSync('/usr/bin/soffice')) {
    t.skip('no soffice');
    return null;
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-props-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const source = path.join(dir, 'props.fodt');
  fs.writeFileSync(source, FODT);
  execFileSync('/usr/bin/soffice', ['--headless', `-env:UserInstallation=file://${dir}/profile`,
    '--convert-to', 'docx', '--outdir', dir, source], { stdio: 'pipe', timeout: 120000 });
  return path.join(dir, 'props.docx');
}

function customs(doc) {
  const found = {};
  for (const property of doc.customDocumentProperties) found[property.name] = String(property);
  return found;
}

test('a word processor\'s title and custom properties read as written, also after a save', (t) => {
  const file = makeDocx(t);
  if (!file) return;
  const doc = new Document(fs.readFileSync(file));
  assert.strictEqual(doc.builtInDocumentProperties.title, 'Judged title');
  assert.strictEqual(doc.builtInDocumentProperties.author, 'Ann Author');
  assert.strictEqual(doc.customDocumentProperties.count, 4);
  const read = customs(doc);
  assert.strictEqual(read.Text, 'hello');
  assert.strictEqual(read.Flag, 'Y');

  const saved = path.join(path.dirname(file), 'ours.docx');
  doc.save(saved);
  const again = new Document(fs.readFileSync(saved));
  assert.strictEqual(again.builtInDocumentProperties.title, 'Judged title');
  assert.strictEqual(again.customDocumentProperties.count, 4);
  assert.deepStrictEqual(customs(again), read);
});

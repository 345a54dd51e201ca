'use strict';
// A legacy form field of a DOCX package reaches JavaScript as a FormField with its settings.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const lib = require('../..');

const { Document, NodeType } = lib.Quiren.Tarnel;
const { FormField, TextFormFieldType } = lib.Quiren.Tarnel.Fields;

const W = 'http://schemas.openxmlformats.org/wordprocessingml/2006/main';
const DOCUMENT = `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="${W}"><w:body><w:p>
<w:r><w:t xml:space="preserve">Name: </w:t></w:r>
<w:r><w:fldChar w:fldCharType="begin"><w:ffData><w:name w:val="Name1"/><w:enabled/><w:calcOnExit w:val="0"/>
<w:helpText w:type="text" w:val="Your name"/><w:textInput><w:type w:val="regular"/><w:maxLength w:val="30"/>
<w:format w:val="Title case"/></w:textInput></w:ffData></w:fldChar></w:r>
<w:r><w:instrText xml:space="preserve"> FORMTEXT </w:instrText></w:r>
<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>Ann</w:t></w:r>
<w:r><w:fldChar w:fldCharType="end"/></w:r></w:p></w:body></w:document>`;
const CONTENT_TYPES = `<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/word/document.xml"
 ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>`;
const RELS = `<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Target="word/document.xml"
 Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"/></Relationships>`;

// Zips the three parts with the system's Python, as an archiver of its own would.
const ZIP = `
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for name, source in zip(sys.argv[2::2], sys.argv[3::2]):
        z.write(source, name)
`;

function makeDocx(t) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-formfield-'));
  const parts = { '[Content_Types].xml': CONTENT_TYPES, '_rels/.rels': RELS, 'word/document.xml': DOCUMENT };
  const args = [];
  Object.entries(parts).forEach(([name, text], i) => {
    const source = path.join(dir, `part${i}.xml`);
    fs.writeFileSync(source, text);
    args.push(name, source);
  });
  const file = path.join(dir, 'form.docx');
  try {
    execFileSync('/usr/bin/python3', ['-c', ZIP, file, ...args], { stdio: 'pipe' });
  } catch (error) {
    t.skip(`python3 could not zip the fixture: ${error.message}`);
    return null;
  }
  return file;
}

test('a text form field of a zipped package reads as a FormField', (t) => {
  const file = makeDocx(t);
  if (!file) return;
  const doc = new Document(fs.readFileSync(file));
  const node = doc.getChild(NodeType.FormField, 0, true);
  assert.ok(node !== null);
  assert.strictEqual(node.nodeType, NodeType.FormField);
  const formField = node.asFormField();
  assert.ok(formField instanceof FormField);
  assert.strictEqual(formField.name, 'Name1');
  assert.strictEqual(formField.enabled, true);
  assert.strictEqual(formField.calculateOnExit, false);
  assert.strictEqual(formField.ownHelp, true);
  assert.strictEqual(formField.helpText, 'Your name');
  assert.strictEqual(formField.statusText, '');
  assert.strictEqual(formField.textInputType, TextFormFieldType.Regular);
  assert.strictEqual(formField.maxLength, 30);
  assert.strictEqual(formField.textInputFormat, 'Title case');
  assert.strictEqual(doc.getChild(NodeType.FormField, 1, true), null);
});

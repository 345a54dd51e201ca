'use strict';
// The fields and form fields of a range reach JavaScript: a test-written DOCX with a HYPERLINK
// field and a text form field.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const lib = require('../..');

const { Document } = lib.Quiren.Tarnel;
const { Field, FieldType, FormField } = lib.Quiren.Tarnel.Fields;

const W = 'http://schemas.openxmlformats.org/wordprocessingml/2006/main';
const DOCUMENT = `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="${W}"><w:body><w:p>
<w:r><w:fldChar w:fldCharType="begin"/></w:r>
<w:r><w:instrText xml:space="preserve"> HYPERLINK "http://example.com/" \\o "Tip" </w:instrText></w:r>
<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>link</w:t></w:r>
<w:r><w:fldChar w:fldCharType="end"/></w:r>
<w:r><w:t xml:space="preserve"> Name: </w:t></w:r>
<w:r><w:fldChar w:fldCharType="begin"><w:ffData><w:name w:val="Name1"/><w:enabled/>
<w:textInput/></w:ffData></w:fldChar></w:r>
<w:r><w:instrText xml:space="preserve"> FORMTEXT </w:instrText></w:r>
<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>abc</w:t></w:r>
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

const ZIP = `
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for name, source in zip(sys.argv[2::2], sys.argv[3::2]):
        z.write(source, name)
`;

function makeDocx(t) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-range-fields-'));
  const parts = { '[Content_Types].xml': CONTENT_TYPES, '_rels/.rels': RELS, 'word/document.xml': DOCUMENT };
  const args = [];
  Object.entries(parts).forEach(([name, text], i) => {
    const source = path.join(dir, `part${i}.xml`);
    fs.writeFileSync(source, text);
    args.push(name, source);
  });
  const file = path.join(dir, 'fields.docx');
  try {
    execFileSync('/usr/bin/python3', ['-c', ZIP, file, ...args], { stdio: 'pipe' });
  } catch (error) {
    t.skip(`python3 could not zip the fixture: ${error.message}`);
    return null;
  }
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  return file;
}

test('the range lists the fields of a loaded document and casts them to their classes', (t) => {
  const file = makeDocx(t);
  if (!file) return;
  const doc = new Document(file);
  const fields = doc.range.fields;
  assert.strictEqual(fields.count, 2);
  const link = fields.at(0);
  assert.ok(link instanceof Field);
  assert.strictEqual(link.type, 88);
  assert.strictEqual(link.type, FieldType.FieldHyperlink);
  assert.strictEqual(link.asField().type, 88);
  assert.strictEqual(link.asFieldHyperlink().screenTip, 'Tip');
  assert.strictEqual(link.asFieldHyperlink().address, 'http://example.com/');
  assert.throws(() => link.asFieldRef(), /Specified cast is not valid\./);
  assert.strictEqual(link.result, 'link');
  assert.match(link.getFieldCode(), /HYPERLINK/);
  const text = fields.at(1);
  assert.strictEqual(text.type, FieldType.FieldFormTextInput);
  assert.strictEqual(text.asFieldFormText().type, 70);
  assert.strictEqual([...fields].length, 2);
});

test('the form field of a loaded document is found by its name in any case', (t) => {
  const file = makeDocx(t);
  if (!file) return;
  const doc = new Document(file);
  const formFields = doc.range.formFields;
  assert.strictEqual(formFields.count, 1);
  const formField = formFields.at('NAME1');
  assert.ok(formField instanceof FormField);
  assert.strictEqual(formField.name, 'Name1');
  assert.strictEqual(formField.result, 'abc');
  formField.result = 'xyz';
  assert.strictEqual(doc.range.fields.at(1).result, 'xyz');
  assert.throws(() => formFields.at(''), /The argument cannot be null or empty string\./);
});

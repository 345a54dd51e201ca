'use strict';
// The fields and form fields of a range reach JavaScript: a test-written DOCX with a HYPERLINK
// field and a text form field.
const test = require('node:test');
const assert = require('node:assert');
const { writeDocx } = require('./docx-fixture');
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
test('the range lists the fields of a loaded document and casts them to their classes', (t) => {
  const file = writeDocx(t, DOCUMENT);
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
  const formats = link.format.generalFormats;
  assert.strictEqual(formats.count, 0);
  formats.add(lib.Quiren.Tarnel.Fields.GeneralFormat.MergeFormat);
  assert.strictEqual(formats.at(0), lib.Quiren.Tarnel.Fields.GeneralFormat.MergeFormat);
  assert.match(link.getFieldCode(), /\\\* MERGEFORMAT/);
});

test('the form field of a loaded document is found by its name in any case', (t) => {
  const file = writeDocx(t, DOCUMENT);
  if (!file) return;
  const doc = new Document(file);
  const formFields = doc.range.formFields;
  assert.strictEqual(formFields.count, 1);
  assert.strictEqual(doc.fieldOptions.isBidiTextSupportedOnUpdate, false);
  doc.fieldOptions.isBidiTextSupportedOnUpdate = true;
  assert.strictEqual(doc.fieldOptions.isBidiTextSupportedOnUpdate, true);
  const formField = formFields.at('NAME1');
  assert.ok(formField instanceof FormField);
  assert.strictEqual(formField.name, 'Name1');
  assert.strictEqual(formField.result, 'abc');
  formField.result = 'xyz';
  assert.strictEqual(doc.range.fields.at(1).result, 'xyz');
  assert.throws(() => formFields.at(''), /The argument cannot be null or empty string\./);
});

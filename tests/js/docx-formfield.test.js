'use strict';
// A legacy form field of a DOCX package reaches JavaScript as a FormField with its settings.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const { writeDocx } = require('./docx-fixture');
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
test('a text form field of a zipped package reads as a FormField', (t) => {
  const file = writeDocx(t, DOCUMENT);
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

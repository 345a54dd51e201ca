'use strict';
// A program writes bookmarks, a hyperlink, a note, a form field and a footer page number with the
// builder; LibreOffice reads them back from the saved DOCX.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const lib = require('../..');
const { tool } = require('./helpers');

const { DocumentBuilder, HeaderFooterType, SaveFormat } = lib.Quiren.Tarnel;
const { FieldType, TextFormFieldType } = lib.Quiren.Tarnel.Fields;
const { FootnoteType } = lib.Quiren.Tarnel.Notes;

function buildDocument() {
  const builder = new DocumentBuilder();
  builder.startBookmark('b1');
  builder.write('Marked');
  builder.endBookmark('b1');
  builder.writeln();
  builder.insertHyperlink('Example', 'https://example.com/page', false);
  builder.writeln();
  builder.write('Noted');
  builder.insertFootnote(FootnoteType.Footnote, 'Note text');
  builder.writeln();
  builder.insertTextInput('Name1', TextFormFieldType.Regular, '', 'typed', 0);
  builder.moveToHeaderFooter(HeaderFooterType.FooterPrimary);
  builder.insertField(FieldType.FieldPage, false);
  return builder;
}

test('builder fields, links and marks refuse what they cannot do', () => {
  const builder = new DocumentBuilder();
  assert.throws(() => builder.endEditableRange(),
    { message: 'EndEditableRange can not be called before StartEditableRange.' });
  assert.throws(() => builder.insertTableOfContents(''), { message: 'switches is required.' });
  assert.throws(() => builder.startColumnBookmark('c'),
    { message: 'A column bookmark can only be started in a table cell.' });
  const start = builder.startEditableRange();
  assert.strictEqual(builder.endEditableRange().id, start.id);
  const link = builder.insertHyperlink('E', 'https://e.com/p#part', false);
  assert.strictEqual(link.getFieldCode(), ' HYPERLINK "https://e.com/p" \\l "part" ');
  assert.strictEqual(link.result, 'E');
  const box = builder.insertComboBox('D', ['a', 'b'], 1);
  assert.strictEqual(box.result, 'b');
});

test('builder fields and marks save as DOCX that LibreOffice reads', (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-builder-fields-'));
  try {
    const file = path.join(dir, 'fields.docx');
    buildDocument().document.save(file, SaveFormat.Docx);
    const profile = `-env:UserInstallation=file://${path.join(dir, 'profile')}`;
    if (!tool(t, 'soffice', [profile, '--headless', '--convert-to', 'fodt', '--outdir', dir, file])) return;
    const xml = fs.readFileSync(path.join(dir, 'fields.fodt'), 'utf8');
    assert.match(xml, /<text:bookmark-start text:name="b1"\/>/);
    assert.match(xml, /<text:a [^>]*xlink:href="https:\/\/example.com\/page"/);
    assert.match(xml, /<text:note [^>]*text:note-class="footnote"[\s\S]*?Note text[\s\S]*?<\/text:note>/);
    assert.match(xml, /<field:fieldmark-start text:name="Name1" field:type="vnd.oasis.opendocument.field.FORMTEXT"/);
    assert.match(xml, /<style:footer>[\s\S]*<text:page-number[\s\S]*<\/style:footer>/);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

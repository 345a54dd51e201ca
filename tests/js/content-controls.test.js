'use strict';
// Content controls and smart tags read from a DOCX package or made new, as JavaScript reaches them.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const lib = require('../..');
const { tool } = require('./helpers');

const { Document, NodeType, LoadFormat } = lib.Quiren.Tarnel;
const { LoadOptions } = lib.Quiren.Tarnel.Loading;
const { Markup } = lib.Quiren.Tarnel;

// A single-file package whose body holds `body`.
function flatPackage(body) {
  return '<?xml version="1.0"?><pkg:package xmlns:pkg="http://schemas.microsoft.com/office/2006/xmlPackage">' +
    '<pkg:part pkg:name="/_rels/.rels" pkg:contentType="application/vnd.openxmlformats-package.relationships+xml">' +
    '<pkg:xmlData><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" ' +
    'Target="word/document.xml"/></Relationships></pkg:xmlData></pkg:part>' +
    '<pkg:part pkg:name="/word/document.xml" ' +
    'pkg:contentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"><pkg:xmlData>' +
    '<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>' + body +
    '</w:body></w:document></pkg:xmlData></pkg:part></pkg:package>';
}

function load(body) {
  const options = new LoadOptions();
  options.loadFormat = LoadFormat.FlatOpc;
  return new Document(Buffer.from(flatPackage(body)), options);
}

test('the first content control reads its tag, type and list items as the file has them', () => {
  const doc = load(
    '<w:sdt><w:sdtPr><w:alias w:val="Pick"/><w:tag w:val="first-tag"/><w:id w:val="12"/>' +
    '<w:dropDownList w:lastValue="B"><w:listItem w:displayText="a" w:value="A"/>' +
    '<w:listItem w:displayText="b" w:value="B"/></w:dropDownList></w:sdtPr>' +
    '<w:sdtContent><w:p><w:r><w:t>b</w:t></w:r></w:p></w:sdtContent></w:sdt>' +
    '<w:sdt><w:sdtPr><w:tag w:val="second"/></w:sdtPr><w:sdtContent><w:p/></w:sdtContent></w:sdt><w:p/>');
  const sdt = doc.getChild(NodeType.StructuredDocumentTag, 0, true).asStructuredDocumentTag();
  assert.strictEqual(sdt.tag, 'first-tag');
  assert.strictEqual(sdt.title, 'Pick');
  assert.strictEqual(sdt.id, 12);
  assert.strictEqual(sdt.sdtType, Markup.SdtType.DropDownList);
  assert.strictEqual(sdt.level, Markup.MarkupLevel.Block);
  assert.strictEqual(sdt.listItems.count, 2);
  assert.strictEqual(sdt.listItems.selectedValue.value, 'B');
  assert.strictEqual(sdt.listItems.at(0).displayText, 'a');
  assert.strictEqual(doc.getSdt(1, true).tag, 'second');
  assert.strictEqual(doc.getSdt(1, true).sdtType, Markup.SdtType.RichText);
  assert.throws(() => doc.getSdt(1, true).listItems,
    { message: 'ListItems is only accessible for ComboBox or DropDownList SDT types.' });
});

test('a smart tag reads its element and properties in name order', () => {
  const doc = load(
    '<w:p><w:smartTag w:element="place"><w:smartTagPr><w:attr w:name="b" w:val="2"/>' +
    '<w:attr w:name="a" w:val="1"/></w:smartTagPr><w:r><w:t>x</w:t></w:r></w:smartTag></w:p>');
  const tag = doc.getSmartTag(0, true);
  assert.strictEqual(tag.element, 'place');
  assert.deepStrictEqual([0, 1].map((i) => tag.properties.at(i).name), ['a', 'b']);
  assert.strictEqual(tag.properties.at('b').value, '2');
  tag.properties.add(new Markup.CustomXmlProperty('c', '', '3'));
  assert.throws(() => tag.properties.add(new Markup.CustomXmlProperty('c', '', '4')),
    { message: 'A property with the same name already exists.' });
});

test('a content control gives its content as a Flat OPC package', () => {
  const doc = load(
    '<w:p><w:r><w:t xml:space="preserve">before </w:t></w:r><w:sdt><w:sdtPr><w:id w:val="5"/></w:sdtPr>' +
    '<w:sdtContent><w:r><w:t>abc</w:t></w:r></w:sdtContent></w:sdt></w:p>');
  const sdt = doc.getSdt(0, true);
  for (const text of [sdt.wordOpenXML, sdt.wordOpenXMLMinimal]) {
    assert.match(text, /^<\?xml[^>]*\?>\r?\n<\?mso-application progid="Word.Document"\?>/);
    const options = new LoadOptions();
    options.loadFormat = LoadFormat.FlatOpc;
    const fragment = new Document(Buffer.from(text), options);
    assert.strictEqual(fragment.firstSection.body.getText(), 'abc\f');
    assert.strictEqual(fragment.getChildNodes(NodeType.StructuredDocumentTag, true).count, 0);
  }
  assert.doesNotMatch(sdt.wordOpenXMLMinimal, /w:latentStyles/);
});

test('a new content control is built complete with its type, placeholder and content', () => {
  const doc = new Document();
  const { StructuredDocumentTag, SdtType, MarkupLevel, SdtListItem } = Markup;
  const box = new StructuredDocumentTag(doc, SdtType.Checkbox, MarkupLevel.Inline);
  assert.strictEqual(box.checked, false);
  assert.strictEqual(box.getText(), '\u2610');
  box.checked = true;
  assert.strictEqual(box.getText(), '\u2612');
  assert.ok(box.id >= 0);

  const rich = new StructuredDocumentTag(doc, SdtType.RichText, MarkupLevel.Block);
  assert.strictEqual(rich.placeholderName, 'DefaultPlaceholder_22675703');
  assert.strictEqual(rich.isShowingPlaceholderText, true);
  assert.strictEqual(rich.getText(), 'Click here to enter text.\r');
  assert.throws(() => rich.checked, { message: 'Checked is only accessible for Checkbox SDT type.' });
  assert.strictEqual(rich.styleName, 'Default Paragraph Font');
  box.contentsFont.bold = true;
  assert.strictEqual(box.contentsFont.bold, true);
  assert.throws(() => new StructuredDocumentTag(doc, SdtType.PlainText, MarkupLevel.Row),
    { message: 'Can not create such SdtType at this level.' });
  assert.throws(() => new StructuredDocumentTag(doc, SdtType.Bibliography, MarkupLevel.Block),
    { message: 'Creation of such SdtType is not allowed.' });

  const list = new StructuredDocumentTag(doc, SdtType.DropDownList, MarkupLevel.Inline);
  for (const value of ['A', 'B', 'C']) list.listItems.add(new SdtListItem(value));
  list.listItems.selectedValue = list.listItems.at(1);
  assert.strictEqual(list.getText(), 'B');
  list.listItems.removeAt(1);
  assert.strictEqual(list.listItems.selectedValue, null);
  assert.deepStrictEqual([...list.listItems].map((item) => item.value), ['A', 'C']);
});

test('new content controls save as DOCX that loads back and LibreOffice shows as made', (t) => {
  const { StructuredDocumentTag, SdtType, MarkupLevel } = Markup;
  const doc = new Document();
  doc.firstSection.body.appendChild(new StructuredDocumentTag(doc, SdtType.RichText, MarkupLevel.Block));
  const box = new StructuredDocumentTag(doc, SdtType.Checkbox, MarkupLevel.Inline);
  doc.firstSection.body.firstParagraph.appendChild(box);
  box.checked = true;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-sdt-'));
  try {
    const file = path.join(dir, 'controls.docx');
    doc.save(file, lib.Quiren.Tarnel.SaveFormat.Docx);
    const back = new Document(file);
    assert.strictEqual(back.getSdt(0, true).checked, true);
    assert.strictEqual(back.getSdt(1, true).placeholderName, 'DefaultPlaceholder_22675703');
    assert.strictEqual(back.glossaryDocument.getText(), 'Click here to enter text.\f');
    const profile = `-env:UserInstallation=file://${path.join(dir, 'profile')}`;
    if (!tool(t, 'soffice', [profile, '--headless', '--convert-to', 'txt', '--outdir', dir, file])) return;
    const lines = fs.readFileSync(path.join(dir, 'controls.txt'), 'utf8').replace(/^\uFEFF/, '').split(/\r?\n/);
    assert.deepStrictEqual(lines.slice(0, 2), ['\u2612', 'Click here to enter text.']);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

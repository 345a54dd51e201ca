'use strict';
// The glossary of building blocks, as JavaScript reaches it: read from a package, made and saved.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const lib = require('../..');

const { Document, NodeType, LoadFormat, SaveFormat } = lib.Quiren.Tarnel;
const { LoadOptions } = lib.Quiren.Tarnel.Loading;
const { BuildingBlock, GlossaryDocument, BuildingBlockGallery, BuildingBlockType, BuildingBlockBehavior } =
  lib.Quiren.Tarnel.BuildingBlocks;

const W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"';
const REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships/';

function part(name, contentType, xml) {
  return `<pkg:part pkg:name="${name}" pkg:contentType="${contentType}"><pkg:xmlData>${xml}</pkg:xmlData></pkg:part>`;
}

function rels(target, type) {
  return '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
    `<Relationship Id="rId1" Type="${REL}${type}" Target="${target}"/></Relationships>`;
}

// A single-file package whose body holds `body` and whose glossary part holds `docParts`.
function flatPackage(body, docParts) {
  const relsType = 'application/vnd.openxmlformats-package.relationships+xml';
  return '<?xml version="1.0"?><pkg:package xmlns:pkg="http://schemas.microsoft.com/office/2006/xmlPackage">' +
    part('/_rels/.rels', relsType, rels('word/document.xml', 'officeDocument')) +
    part('/word/_rels/document.xml.rels', relsType, rels('glossary/document.xml', 'glossaryDocument')) +
    part('/word/document.xml', 'application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml',
      `<w:document ${W}><w:body>${body}</w:body></w:document>`) +
    part('/word/glossary/document.xml',
      'application/vnd.openxmlformats-officedocument.wordprocessingml.document.glossary+xml',
      `<w:glossaryDocument ${W}><w:docParts>${docParts}</w:docParts></w:glossaryDocument>`) +
    '</pkg:package>';
}

test('a read glossary shows its building blocks, and a control its placeholder block', () => {
  const options = new LoadOptions();
  options.loadFormat = LoadFormat.FlatOpc;
  const doc = new Document(Buffer.from(flatPackage(
    '<w:sdt><w:sdtPr><w:placeholder><w:docPart w:val="Hint"/></w:placeholder></w:sdtPr>' +
    '<w:sdtContent><w:p/></w:sdtContent></w:sdt>',
    '<w:docPart><w:docPartPr><w:name w:val="Hint"/><w:category><w:name w:val="General"/>' +
    '<w:gallery w:val="placeholder"/></w:category><w:types><w:type w:val="bbPlcHdr"/></w:types>' +
    '</w:docPartPr><w:docPartBody><w:p><w:r><w:t>Click here</w:t></w:r></w:p></w:docPartBody></w:docPart>' +
    '<w:docPart><w:docPartBody><w:p/></w:docPartBody></w:docPart>')), options);
  const glossary = doc.glossaryDocument;
  assert.ok(glossary instanceof GlossaryDocument);
  assert.strictEqual(glossary.nodeType, NodeType.GlossaryDocument);
  assert.ok(glossary.mainDocument.referenceEquals(doc));
  assert.strictEqual(glossary.count, 2);
  const block = glossary.getBuildingBlock(0, false);
  assert.strictEqual(block.name, 'Hint');
  assert.strictEqual(block.category, 'General');
  assert.strictEqual(block.gallery, BuildingBlockGallery.StructuredDocumentTagPlaceholderText);
  assert.strictEqual(block.type, BuildingBlockType.StructuredDocumentTagPlaceholderText);
  assert.strictEqual(block.behavior, BuildingBlockBehavior.Content);
  assert.strictEqual(block.getText(), 'Click here\f');
  const empty = glossary.getBuildingBlock(1, false);
  assert.strictEqual(empty.name, '(Empty Name)');
  assert.strictEqual(empty.category, '(Empty Category)');
  assert.ok(doc.getSdt(0, true).placeholder.referenceEquals(block));
});

test('a glossary made in JavaScript is saved and read back', () => {
  const doc = new Document();
  assert.strictEqual(doc.glossaryDocument, null);
  const glossary = new GlossaryDocument();
  const block = new BuildingBlock(glossary);
  block.name = 'Greeting';
  block.category = 'Letters';
  block.description = 'opening line';
  block.gallery = BuildingBlockGallery.AutoText;
  block.behavior = BuildingBlockBehavior.Paragraph;
  glossary.appendChild(block);
  doc.glossaryDocument = glossary;
  assert.ok(glossary.mainDocument.referenceEquals(doc));
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-glossary-'));
  try {
    const file = path.join(dir, 'glossary.docx');
    doc.save(file, SaveFormat.Docx);
    const back = new Document(file).glossaryDocument.getBuildingBlock(0, false);
    assert.strictEqual(back.name, 'Greeting');
    assert.strictEqual(back.category, 'Letters');
    assert.strictEqual(back.description, 'opening line');
    assert.strictEqual(back.gallery, BuildingBlockGallery.AutoText);
    assert.strictEqual(back.behavior, BuildingBlockBehavior.Paragraph);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

'use strict';
// Custom XML parts and the enumerations of content controls, building blocks and web extensions as
// JavaScript reaches them.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const lib = require('../..');

const { CustomXmlPart } = lib.Quiren.Tarnel.Markup;

test('a custom XML part refuses a null id and keeps its schemas in order', () => {
  const part = new CustomXmlPart();
  assert.strictEqual(part.id, '');
  assert.throws(() => { part.id = null; }, { message: 'Value cannot be null.' });
  assert.strictEqual(part.id, '');
  part.id = '{A}';
  part.schemas.add('urn:b');
  part.schemas.add('urn:a');
  part.schemas.add('urn:b');
  assert.throws(() => part.schemas.add(null), { message: 'Value cannot be null.' });
  assert.deepStrictEqual([...part.schemas], ['urn:b', 'urn:a', 'urn:b']);
  const copy = part.clone();
  copy.schemas.add('urn:c');
  assert.strictEqual(copy.id, '{A}');
  assert.strictEqual(part.schemas.count, 3);
  assert.strictEqual(copy.schemas.count, 4);
});

test('the content-control, building-block and web-extension enumerations carry their numbers', () => {
  const { Markup, BuildingBlocks, WebExtensions } = lib.Quiren.Tarnel;
  assert.strictEqual(Markup.SdtCalendarType.None, 10);
  assert.strictEqual(Markup.SdtCalendarType.Thai, 13);
  assert.strictEqual(Markup.SdtDateStorageFormat.DateTime, 1);
  assert.strictEqual(Markup.SdtAppearance.Hidden, 2);
  assert.strictEqual(BuildingBlocks.BuildingBlockGallery.Watermarks, 37);
  assert.strictEqual(Object.keys(BuildingBlocks.BuildingBlockGallery).length, 38);
  assert.strictEqual(BuildingBlocks.BuildingBlockBehavior.Page, 2);
  assert.strictEqual(BuildingBlocks.BuildingBlockType.All, 7);
  assert.strictEqual(WebExtensions.WebExtensionStoreType.ExCatalog, 6);
  assert.strictEqual(WebExtensions.WebExtensionStoreType.OMEX, 1);
  assert.strictEqual(WebExtensions.WebExtensionBindingType.Text, 2);
  assert.strictEqual(WebExtensions.TaskPaneDockState.Left, 1);
});

// A package with one custom XML item (id and schema in its properties part) and a package-level
// part of a relationship type no reader knows, zipped by Python's standard library.
const PACKAGE_SCRIPT = String.raw`
import sys, zipfile
W = 'http://schemas.openxmlformats.org/wordprocessingml/2006/main'
R = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
P = 'http://schemas.openxmlformats.org/package/2006/relationships'
def rels(items):
    return '<Relationships xmlns="%s">%s</Relationships>' % (P, ''.join(
        '<Relationship Id="%s" Type="%s" Target="%s"/>' % item for item in items))
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    z.writestr('[Content_Types].xml',
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Default Extension="bin" ContentType="application/octet-stream"/>'
        '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
        '<Override PartName="/customXml/itemProps1.xml" ContentType="application/vnd.openxmlformats-officedocument.customXmlProperties+xml"/>'
        '</Types>')
    z.writestr('_rels/.rels', rels([('rId1', R + '/officeDocument', 'word/document.xml'),
                                    ('rId2', 'urn:example:data', 'extra/data.bin')]))
    z.writestr('word/document.xml', '<w:document xmlns:w="%s"><w:body><w:p/></w:body></w:document>' % W)
    z.writestr('word/_rels/document.xml.rels', rels([('rId1', R + '/customXml', '../customXml/item1.xml')]))
    z.writestr('customXml/item1.xml', '<root><item>x</item></root>')
    z.writestr('customXml/_rels/item1.xml.rels', rels([('rId1', R + '/customXmlProps', 'itemProps1.xml')]))
    z.writestr('customXml/itemProps1.xml',
        '<ds:datastoreItem ds:itemID="{6C3C8BC8-F283-45AE-878A-BAB7291924A1}" '
        'xmlns:ds="http://schemas.openxmlformats.org/officeDocument/2006/customXml">'
        '<ds:schemaRefs><ds:schemaRef ds:uri="urn:example:schema"/></ds:schemaRefs></ds:datastoreItem>')
    z.writestr('extra/data.bin', bytes([1, 2, 3]))
`;

test('custom XML parts and kept package parts read as in the file and survive a save', (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-markup-'));
  const file = path.join(dir, 'custom.docx');
  try {
    execFileSync('/usr/bin/python3', ['-c', PACKAGE_SCRIPT, file], { stdio: 'pipe' });
  } catch (error) {
    t.skip(`python3 could not make the fixture: ${error.message}`);
    return;
  }
  const { Document } = lib.Quiren.Tarnel;
  const check = (doc) => {
    assert.strictEqual(doc.customXmlParts.count, 1);
    const part = doc.customXmlParts.at(0);
    assert.strictEqual(part.id, '{6C3C8BC8-F283-45AE-878A-BAB7291924A1}');
    assert.deepStrictEqual([...part.schemas], ['urn:example:schema']);
    assert.strictEqual(Buffer.from(part.data).toString(), '<root><item>x</item></root>');
    assert.strictEqual(doc.customXmlParts.getById(part.id).id, part.id);
    assert.strictEqual(doc.packageCustomParts.count, 1);
    const kept = doc.packageCustomParts.at(0);
    assert.strictEqual(kept.name, '/extra/data.bin');
    assert.strictEqual(kept.relationshipType, 'urn:example:data');
    assert.deepStrictEqual([...Buffer.from(kept.data)], [1, 2, 3]);
  };
  const doc = new Document(file);
  check(doc);
  const saved = path.join(dir, 'saved.docx');
  doc.save(saved);
  check(new Document(saved));
  fs.rmSync(dir, { recursive: true, force: true });
});

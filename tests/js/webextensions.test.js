'use strict';
// Task panes and their web add-ins, read from a package and made from JavaScript.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const lib = require('../..');

const { Document } = lib.Quiren.Tarnel;
const { TaskPane, TaskPaneDockState, WebExtensionStoreType } = lib.Quiren.Tarnel.WebExtensions;

const python = '/usr/bin/python3';

// A DOCX holding one task pane docked left whose add-in comes from the office store.
const FIXTURE = String.raw`
import sys, zipfile
rel = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
w = 'http://schemas.openxmlformats.org/wordprocessingml/2006/main'
entries = {
  '[Content_Types].xml': '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/>'
    '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
    '<Override PartName="/word/webextensions/taskpanes.xml" ContentType="application/vnd.ms-office.webextensiontaskpanes+xml"/>'
    '<Override PartName="/word/webextensions/webextension1.xml" ContentType="application/vnd.ms-office.webextension+xml"/>'
    '</Types>',
  '_rels/.rels': '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="' + rel + '/officeDocument" Target="word/document.xml"/>'
    '<Relationship Id="rId2" Type="http://schemas.microsoft.com/office/2011/relationships/webextensiontaskpanes" Target="word/webextensions/taskpanes.xml"/>'
    '</Relationships>',
  'word/document.xml': '<w:document xmlns:w="' + w + '"><w:body><w:p><w:r><w:t>x</w:t></w:r></w:p></w:body></w:document>',
  'word/webextensions/taskpanes.xml': '<wetp:taskpanes xmlns:wetp="http://schemas.microsoft.com/office/webextensions/taskpanes/2010/11">'
    '<wetp:taskpane dockstate="Left" visibility="1" width="350" row="1">'
    '<wetp:webextensionref xmlns:r="' + rel + '" r:id="rId1"/></wetp:taskpane></wetp:taskpanes>',
  'word/webextensions/_rels/taskpanes.xml.rels': '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="http://schemas.microsoft.com/office/2011/relationships/webextension" Target="webextension1.xml"/>'
    '</Relationships>',
  'word/webextensions/webextension1.xml': '<we:webextension xmlns:we="http://schemas.microsoft.com/office/webextensions/webextension/2010/11" id="{1}">'
    '<we:reference id="wa104" version="1.0.0.0" store="en-US" storeType="OMEX"/></we:webextension>',
}
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    for name, text in entries.items():
        z.writestr(name, text)
`;

test('a task pane fixture reads its dock state and its add-in store', { skip: !fs.existsSync(python) }, () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-js-'));
  try {
    const file = path.join(dir, 'panes.docx');
    execFileSync(python, ['-c', FIXTURE, file]);
    const doc = new Document(file);
    assert.strictEqual(doc.webExtensionTaskPanes.count, 1);
    const pane = doc.webExtensionTaskPanes.at(0);
    assert.strictEqual(pane.dockState, TaskPaneDockState.Left);
    assert.strictEqual(pane.isVisible, true);
    assert.strictEqual(pane.webExtension.reference.storeType, WebExtensionStoreType.OMEX);
    assert.strictEqual(pane.webExtension.reference.id, 'wa104');
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('a task pane made from JavaScript survives a save', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-js-'));
  try {
    const doc = new Document();
    const pane = new TaskPane();
    pane.dockState = TaskPaneDockState.Left;
    pane.width = 350.125;
    pane.webExtension.reference.storeType = WebExtensionStoreType.OMEX;
    doc.webExtensionTaskPanes.add(pane);
    const file = path.join(dir, 'out.docx');
    doc.save(file);
    const back = new Document(file).webExtensionTaskPanes.at(0);
    assert.strictEqual(back.dockState, TaskPaneDockState.Left);
    assert.strictEqual(back.width, 350.12);
    assert.strictEqual(back.webExtension.reference.storeType, WebExtensionStoreType.OMEX);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

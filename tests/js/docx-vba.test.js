// A macro-enabled package as JavaScript loads and saves it.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const lib = require('../..');
const { probe } = require('./probe');

const { CompoundFiles } = probe.Quiren.Shapes;

const { Document, SaveFormat } = lib.Quiren.Tarnel;

const W = 'http://schemas.openxmlformats.org/wordprocessingml/2006/main';
const OFFICE = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships/';
const MS = 'http://schemas.microsoft.com/office/2006/relationships/';

// Writes the package's entries into a folder and zips them with the system's zip.
function makeDocm(dir, projectBytes) {
  const entries = {
    '[Content_Types].xml':
      '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">' +
      '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>' +
      '<Default Extension="xml" ContentType="application/xml"/>' +
      '<Default Extension="bin" ContentType="application/vnd.ms-office.vbaProject"/>' +
      '<Override PartName="/word/document.xml" ContentType="application/vnd.ms-word.document.macroEnabled.main+xml"/>' +
      '</Types>',
    '_rels/.rels':
      '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
      `<Relationship Id="rId1" Type="${OFFICE}officeDocument" Target="word/document.xml"/></Relationships>`,
    'word/document.xml': `<w:document xmlns:w="${W}"><w:body><w:p><w:r><w:t>Macros</w:t></w:r></w:p></w:body></w:document>`,
    'word/_rels/document.xml.rels':
      '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
      `<Relationship Id="rId1" Type="${MS}vbaProject" Target="vbaProject.bin"/></Relationships>`,
    'word/vbaProject.bin': projectBytes,
  };
  const root = path.join(dir, 'package');
  for (const [name, content] of Object.entries(entries)) {
    fs.mkdirSync(path.dirname(path.join(root, name)), { recursive: true });
    fs.writeFileSync(path.join(root, name), content);
  }
  const docm = path.join(dir, 'macros.docm');
  execFileSync('/usr/bin/zip', ['-q', '-r', '-D', docm, '.'], { cwd: root });
  return docm;
}

test('a macro-enabled package keeps its project and refuses a macro-free save', (t) => {
  if (!fs.existsSync('/usr/bin/zip') || !fs.existsSync('/usr/bin/unzip')) {
    t.skip('zip or unzip is not installed');
    return;
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-vba-'));
  try {
    const project = Buffer.from(CompoundFiles.vbaProject('ID="{1}"\r\nDocument=ThisDocument/&H00000000\r\n'));
    const doc = new Document(makeDocm(dir, project));
    assert.strictEqual(doc.hasMacros, true);

    assert.throws(() => doc.save(path.join(dir, 'out.docx'), SaveFormat.Docx), {
      message:
        'This document contains macros (VBA project) and you are attempting to save it in a Macro-Free format. ' +
        'Such document will be invalid if created. You need to either save it in a Macro-Enabled format ' +
        '(.DOCM or .DOTM) or remove macros before saving using the Document.RemoveMacros method.',
    });

    const saved = path.join(dir, 'out.docm');
    doc.save(saved, SaveFormat.Docm);
    const listing = execFileSync('/usr/bin/unzip', ['-Z1', saved]).toString().split('\n');
    assert.ok(listing.includes('word/vbaProject.bin'), listing.join(' '));
    assert.deepStrictEqual(execFileSync('/usr/bin/unzip', ['-p', saved, 'word/vbaProject.bin']), project);
    // Our own reader opens the saved package again, macros and all.
    const reopened = new Document(saved);
    assert.strictEqual(reopened.hasMacros, true);
    // Without its macros the document saves in a macro-free format.
    reopened.removeMacros();
    assert.strictEqual(reopened.hasMacros, false);
    const macroFree = path.join(dir, 'removed.docx');
    reopened.save(macroFree, SaveFormat.Docx);
    assert.ok(!execFileSync('/usr/bin/unzip', ['-Z1', macroFree]).toString().includes('vbaProject'));
    assert.strictEqual(new Document().hasMacros, false);
    // The project passes to another document, which then saves it; clearing it removes the macros.
    const other = new Document();
    other.vbaProject = doc.vbaProject;
    assert.strictEqual(other.hasMacros, true);
    const handed = path.join(dir, 'handed.docm');
    other.save(handed, SaveFormat.Docm);
    assert.deepStrictEqual(execFileSync('/usr/bin/unzip', ['-p', handed, 'word/vbaProject.bin']), project);
    doc.vbaProject = null;
    assert.strictEqual(doc.hasMacros, false);
    assert.strictEqual(doc.vbaProject, null);
    doc.save(path.join(dir, 'out.docx'), SaveFormat.Docx);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

'use strict';
// Documents made and edited from JavaScript save as DOCX that an independent reader opens.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const lib = require('../..');

const { Document, Run, SaveFormat } = lib.Quiren.Tarnel;

const python = '/usr/bin/python3';

test('a document edited from JavaScript saves as DOCX with its text and run formatting', { skip: !fs.existsSync(python) }, () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-js-'));
  try {
    const doc = new Document();
    const paragraph = doc.firstSection.body.firstParagraph;
    paragraph.appendChild(new Run(doc, 'Original'));
    const bold = new Run(doc, ' bold');
    bold.font.bold = true;
    paragraph.appendChild(bold);
    paragraph.runs.at(0).text = 'Changed';
    const file = path.join(dir, 'out.docx');
    doc.save(file);
    const flat = path.join(dir, 'out.xml');
    doc.save(flat, SaveFormat.FlatOpc);
    assert.match(fs.readFileSync(flat, 'utf8'), /<w:t>Changed<\/w:t>/);
    const read = execFileSync(python, ['-c',
      'import docx, sys\n' +
      'p = docx.Document(sys.argv[1]).paragraphs[0]\n' +
      'print("|".join("%s:%s" % (r.text, r.bold) for r in p.runs))\n', file], { encoding: 'utf8' });
    assert.strictEqual(read.trim(), 'Changed:None| bold:True');
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

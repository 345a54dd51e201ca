'use strict';
// DOCX packages made by an independent writer load into the node tree that JavaScript reads.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const lib = require('../..');

const { Document, LoadFormat, NodeType, Underline } = lib.Quiren.Tarnel;

// Headings, formatted runs, a page break and a landscape second section.
const SAMPLE = path.join(__dirname, '..', 'data', 'docx', 'python_docx_sample.py');
const python = '/usr/bin/python3';

function makeDocx(t) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-docx-'));
  const file = path.join(dir, 'made.docx');
  try {
    execFileSync(python, [SAMPLE, file], { stdio: 'pipe' });
  } catch (error) {
    t.skip(`python3-docx could not make the fixture: ${error.message}`);
    return null;
  }
  return file;
}

test('a package made by python-docx loads with its paragraphs, runs and sections', (t) => {
  const file = makeDocx(t);
  if (!file) return;
  const doc = new Document(fs.readFileSync(file));
  assert.strictEqual(doc.originalLoadFormat, LoadFormat.Docx);
  assert.strictEqual(doc.sections.count, 2);
  const texts = [];
  for (let i = 0; ; ++i) {
    const para = doc.getChild(NodeType.Paragraph, i, true);
    if (para === null) break;
    texts.push(para.asParagraph().getText());
  }
  // python-docx ends a section with an empty paragraph of its own that holds the break.
  assert.deepStrictEqual(texts,
    ['Title here\r', 'Bold italic under\r', '\f\r', 'After the break\r', '\f', 'Landscape text\f']);
  const bold = doc.getRun(0, true);
  assert.strictEqual(bold.text, 'Title here');
  const runs = doc.getParagraph(1, true);
  const [b, i, u] = [0, 1, 2].map((n) => runs.getRun(n, false));
  assert.deepStrictEqual([b.text, b.font.bold, b.font.italic], ['Bold', true, false]);
  assert.deepStrictEqual([i.text, i.font.bold, i.font.italic], [' italic', false, true]);
  assert.deepStrictEqual([u.text, u.font.underline, u.font.name, u.font.size], [' under', Underline.Single, 'Arial', 14]);
  // The same bytes open from a file.
  assert.strictEqual(new Document(file).getText(), doc.getText());
});

test('a package made by python-docx saves an edit from JavaScript that python-docx reads', (t) => {
  const file = makeDocx(t);
  if (!file) return;
  const doc = new Document(fs.readFileSync(file));
  assert.strictEqual(doc.originalLoadFormat, LoadFormat.Docx);
  doc.getRun(0, true).text = 'Changed';
  const saved = path.join(path.dirname(file), 'saved.docx');
  doc.save(saved);
  assert.strictEqual(new Document(saved).originalLoadFormat, LoadFormat.Docx);
  const read = execFileSync(python, ['-c',
    'import docx, sys\n' +
    'print("|".join(p.text for p in docx.Document(sys.argv[1]).paragraphs))\n', saved], { encoding: 'utf8' });
  assert.strictEqual(read.trim(),
    'Changed|Bold italic under|\n|After the break||Landscape text');
});

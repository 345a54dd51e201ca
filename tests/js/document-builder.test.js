'use strict';
// A program writes a document with the builder and saves it; other readers see what it wrote.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const lib = require('../..');
const { tool } = require('./helpers');

const {
  BreakType, DocumentBuilder, DocumentBuilderOptions, HeaderFooterType, Orientation, SaveFormat, Underline,
} = lib.Quiren.Tarnel;

// What python-docx reads: the runs with their formatting, page-break runs, tables, sections, headers.
const PY_JUDGE = `
import sys, json
from docx import Document
from docx.enum.section import WD_ORIENT
d = Document(sys.argv[1])
runs = []
breaks = 0
for p in d.paragraphs:
    for r in p.runs:
        if r.text:
            runs.append({"text": r.text, "bold": r.bold, "italic": r.italic, "underline": bool(r.underline),
                         "size": r.font.size.pt if r.font.size else None, "name": r.font.name})
        breaks += len(r._r.xpath('./w:br[@w:type="page"]'))
out = {"runs": runs, "pageBreaks": breaks,
       "cells": [[[c.text for c in row.cells] for row in t.rows] for t in d.tables],
       "sections": [s.orientation == WD_ORIENT.LANDSCAPE for s in d.sections],
       "header": "\\n".join(p.text for p in d.sections[0].header.paragraphs)}
print(json.dumps(out))
`;

function buildDocument() {
  const builder = new DocumentBuilder();
  builder.font.name = 'Liberation Serif';
  builder.font.size = 14;
  builder.bold = true;
  builder.writeln('Title');
  builder.font.size = 11;
  builder.bold = false;
  builder.italic = true;
  builder.write('Italic text');
  builder.italic = false;
  builder.underline = Underline.Single;
  builder.writeln(' underlined');
  builder.underline = Underline.None;

  for (const row of [['A1', 'B1'], ['A2', 'B2']]) {
    for (const text of row) {
      builder.insertCell();
      builder.write(text);
    }
    builder.endRow();
  }
  builder.endTable();

  builder.write('Before break');
  builder.insertBreak(BreakType.PageBreak);
  builder.writeln('After break');

  builder.moveToHeaderFooter(HeaderFooterType.HeaderPrimary);
  builder.write('Head');
  builder.moveToDocumentEnd();
  builder.insertBreak(BreakType.SectionBreakNewPage);
  builder.pageSetup.orientation = Orientation.Landscape;
  builder.write('Landscape text');
  return builder;
}

test('the builder surface reports where it stands and refuses what it cannot do', () => {
  const builder = new DocumentBuilder(new DocumentBuilderOptions());
  assert.strictEqual(builder.isAtStartOfParagraph, true);
  assert.strictEqual(builder.isAtEndOfParagraph, true);
  assert.strictEqual(builder.currentNode, null);
  assert.strictEqual(builder.currentParagraph.getText(), '\f');
  assert.throws(() => builder.endRow(), { message: 'Cannot end a row while not building a table.' });
  assert.throws(() => builder.endTable(), { message: 'Cannot end a table while not building a table.' });
  builder.insertCell();
  assert.throws(() => builder.insertBreak(BreakType.PageBreak),
    { message: 'Cannot insert the requested break inside a table.' });
  builder.endTable();
  builder.write('Hello');
  builder.moveToParagraph(-1, 2);
  assert.strictEqual(builder.currentNode.getText(), 'Hello');
  assert.throws(() => builder.moveToParagraph(-1, 6), { message: 'The character index is too large.' });
  assert.strictEqual(builder.moveToBookmark('none'), false);
  assert.strictEqual(builder.moveToMergeField('none'), false);
  const sdt = builder.insertStructuredDocumentTag(lib.Quiren.Tarnel.Markup.SdtType.PlainText);
  assert.strictEqual(sdt.parentNode.nodeType, lib.Quiren.Tarnel.NodeType.Paragraph);
});

test('a built document saves as DOCX that other readers see as written', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-builder-'));
  try {
    const file = path.join(dir, 'built.docx');
    buildDocument().document.save(file, SaveFormat.Docx);
    if (!tool(t, 'unzip', ['-tq', file])) return;

    await t.test('python-docx reads runs, cells, breaks, sections and the header', (s) => {
      const out = tool(s, '/usr/bin/python3', ['-c', PY_JUDGE, file]);
      if (!out) return;
      const judged = JSON.parse(out.toString());
      const byText = Object.fromEntries(judged.runs.map((r) => [r.text, r]));
      assert.deepStrictEqual(byText.Title, {
        text: 'Title', bold: true, italic: null, underline: false, size: 14, name: 'Liberation Serif',
      });
      assert.strictEqual(byText['Italic text'].italic, true);
      assert.strictEqual(byText[' underlined'].underline, true);
      assert.deepStrictEqual(judged.cells, [[['A1', 'B1'], ['A2', 'B2']]]);
      assert.strictEqual(judged.pageBreaks, 1);
      assert.deepStrictEqual(judged.sections, [false, true]);
      assert.strictEqual(judged.header, 'Head');
    });

    await t.test('LibreOffice gives the body text in order', (s) => {
      const profile = `-env:UserInstallation=file://${path.join(dir, 'profile')}`;
      if (!tool(s, 'soffice', [profile, '--headless', '--convert-to', 'txt', '--outdir', dir, file])) return;
      const text = fs.readFileSync(path.join(dir, 'built.txt'), 'utf8');
      const order = ['Title', 'Italic text underlined', 'A1', 'B1', 'A2', 'B2', 'Before break', 'After break',
        'Landscape text'];
      let at = 0;
      for (const piece of order) {
        const found = text.indexOf(piece, at);
        assert.ok(found >= 0, `${piece} after position ${at} in ${JSON.stringify(text)}`);
        at = found + piece.length;
      }
      assert.ok(!text.includes('Head'), 'the header is not body text');
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

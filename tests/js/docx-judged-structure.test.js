'use strict';
// Tables, lists, notes, headers and footers written by other programs survive our load and save,
// as those programs and a third reader see them.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const lib = require('../..');
const { tool } = require('./helpers');

const { Document, SaveFormat } = lib.Quiren.Tarnel;

// A header, a first-page footer, a merged cell, an endnote and two fonts.
const FODT = `<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:font-face-decls>
  <style:font-face style:name="Liberation Serif" svg:font-family="'Liberation Serif'" style:font-family-generic="roman"/>
  <style:font-face style:name="DejaVu Sans" svg:font-family="'DejaVu Sans'" style:font-family-generic="swiss"/>
 </office:font-face-decls>
 <office:styles>
  <style:style style:name="Standard" style:family="paragraph"><style:text-properties style:font-name="Liberation Serif"/></style:style>
 </office:styles>
 <office:automatic-styles>
  <style:style style:name="T1" style:family="text"><style:text-properties style:font-name="DejaVu Sans"/></style:style>
  <style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm"/><style:header-style/><style:footer-style/></style:page-layout>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="pm1">
   <style:header><text:p>Header text</text:p></style:header>
   <style:footer><text:p>Footer text</text:p></style:footer>
   <style:footer-first><text:p>First footer</text:p></style:footer-first>
  </style:master-page>
 </office:master-styles>
 <office:body><office:text>
  <text:p text:style-name="Standard">Serif text and <text:span text:style-name="T1">sans text</text:span> with a note<text:note text:id="e1" text:note-class="endnote"><text:note-citation>i</text:note-citation><text:note-body><text:p>Endnote text</text:p></text:note-body></text:note>.</text:p>
  <table:table table:name="T">
   <table:table-column table:number-columns-repeated="3"/>
   <table:table-row>
    <table:table-cell table:number-columns-spanned="2" office:value-type="string"><text:p>Merged</text:p></table:table-cell><table:covered-table-cell/>
    <table:table-cell office:value-type="string"><text:p>C</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:table-cell office:value-type="string"><text:p>D</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>E</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>F</text:p></table:table-cell>
   </table:table-row>
  </table:table>
  <text:p text:style-name="Standard">After the table</text:p>
 </office:text></office:body>
</office:document>
`;

// Two heading levels, a bullet list in a numbered list, a 3x2 table with a header row, two footnotes.
const MARKDOWN = `# Top heading

## Second heading

1. First numbered
    - Inner bullet
    - Another bullet
2. Second numbered

| Head A | Head B |
|--------|--------|
| a1     | b1     |
| a2     | b2     |

Text with a note[^1] and another[^2].

[^1]: First footnote.
[^2]: Second footnote.
`;

// What python-docx sees: paragraph style names, cell texts, header and footer texts.
const PY_JUDGE = `
import sys, json
from docx import Document
d = Document(sys.argv[1])
out = {"styles": [p.style.name for p in d.paragraphs],
       "cells": [[[c.text for c in r.cells] for r in t.rows] for t in d.tables],
       "headers": [], "footers": []}
for s in d.sections:
    for hf, key in ((s.header, "headers"), (s.first_page_header, "headers"), (s.even_page_header, "headers"),
                    (s.footer, "footers"), (s.first_page_footer, "footers"), (s.even_page_footer, "footers")):
        if not hf.is_linked_to_previous:
            out[key].append("\\n".join(p.text for p in hf.paragraphs))
print(json.dumps(out))
`;

function saveThrough(input, output) {
  new Document(input).save(output, SaveFormat.Docx);
}

// One soffice call converts every file given; a private profile keeps runs apart.
function soffice(t, dir, format, files) {
  const profile = `-env:UserInstallation=file://${path.join(path.dirname(files[0]), 'profile')}`;
  return tool(t, 'soffice', [profile, '--headless', '--convert-to', format, '--outdir', dir, ...files]);
}

function pythonJudge(t, file) {
  const out = tool(t, '/usr/bin/python3', ['-c', PY_JUDGE, file]);
  return out && JSON.parse(out.toString());
}

// Pandoc's view: list kinds by depth, table cell texts, note texts.
function pandocJudge(t, file) {
  const out = tool(t, 'pandoc', ['-f', 'docx', '-t', 'json', file], { maxBuffer: 1 << 26 });
  if (!out) return null;
  const summary = { lists: [], cells: [], notes: [] };
  const text = (inlines) => inlines.map((i) => (i.t === 'Str' ? i.c : i.t === 'Space' ? ' ' : '')).join('');
  const walk = (node, depth) => {
    if (Array.isArray(node)) { node.forEach((n) => walk(n, depth)); return; }
    if (!node || typeof node !== 'object') return;
    if (node.t === 'OrderedList' || node.t === 'BulletList') {
      summary.lists.push(`${node.t}@${depth}`);
      walk(node.c, depth + 1);
      return;
    }
    if (node.t === 'Note') {
      const parts = [];
      const collect = (n) => {
        if (Array.isArray(n)) n.forEach(collect);
        else if (n && (n.t === 'Para' || n.t === 'Plain')) parts.push(text(n.c));
        else if (n && typeof n === 'object') collect(n.c);
      };
      collect(node.c);
      summary.notes.push(parts.join('\n'));
      return;
    }
    if (node.t === 'Table') {
      const cells = [];
      const collect = (n) => {
        if (Array.isArray(n)) n.forEach(collect);
        else if (n && n.t === 'Plain') cells.push(text(n.c));
        else if (n && typeof n === 'object') collect(n.c);
      };
      collect(node.c);
      summary.cells.push(cells);
      return;
    }
    walk(node.c, depth);
  };
  walk(JSON.parse(out.toString()).blocks, 0);
  return summary;
}

function assertZipSound(t, file) {
  tool(t, 'unzip', ['-tq', file]);
}

test('pandoc and LibreOffice files keep their lists, tables, notes, headers and footers', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-judged-'));
  try {
    fs.writeFileSync(path.join(dir, 'lo.fodt'), FODT);
    fs.writeFileSync(path.join(dir, 'pd.md'), MARKDOWN);
    const pd = path.join(dir, 'pd.docx');
    if (!tool(t, 'pandoc', [path.join(dir, 'pd.md'), '-o', pd])) return;
    if (!soffice(t, dir, 'docx', [path.join(dir, 'lo.fodt')])) return;
    const lo = path.join(dir, 'lo.docx');
    const outputs = [];
    for (const input of [pd, lo]) {
      const output = input.replace(/\.docx$/, '-ours.docx');
      saveThrough(input, output);
      assertZipSound(t, output);
      outputs.push([input, output]);
    }

    // One text for input and output in a third reader's conversion (one soffice call for all).
    const txtDir = path.join(dir, 'txt');
    fs.mkdirSync(txtDir);
    if (!soffice(t, txtDir, 'txt', outputs.flat())) return;
    const read = (f) => fs.readFileSync(path.join(txtDir, path.basename(f).replace(/\.docx$/, '.txt')), 'utf8');
    const [[pdIn, pdOut], [loIn, loOut]] = outputs;

    await t.test('text, styles, cells, headers, footers and notes', (s) => {
      assert.strictEqual(read(loOut), read(loIn), 'lo.docx');
      for (const [input, output] of outputs) {
        const before = pythonJudge(s, input);
        if (!before) return;
        assert.deepStrictEqual(pythonJudge(s, output), before, path.basename(input));
      }
      assert.deepStrictEqual(pandocJudge(s, loOut), pandocJudge(s, loIn), 'lo.docx');
      const pdBefore = pandocJudge(s, pdIn);
      const pdAfter = pandocJudge(s, pdOut);
      assert.deepStrictEqual(pdAfter.cells, pdBefore.cells, 'pd.docx cells');
      assert.deepStrictEqual(pdAfter.notes, pdBefore.notes, 'pd.docx notes');
      assert.deepStrictEqual(pdBefore.notes, ['First footnote.', 'Second footnote.']);
    });

    await t.test('list kinds and levels', (s) => {
      assert.deepStrictEqual(pandocJudge(s, pdIn).lists, ['OrderedList@0', 'BulletList@1']);
      assert.deepStrictEqual(pandocJudge(s, pdOut).lists, pandocJudge(s, pdIn).lists, 'pd.docx lists');
      assert.strictEqual(read(pdOut), read(pdIn), 'pd.docx');
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

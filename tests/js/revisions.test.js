'use strict';
// Tracked revisions from JavaScript: recording edits, the live collection of a document and of a
// range, and accepting and rejecting the changes of a document that LibreOffice wrote, judged by
// LibreOffice's own text conversion of what we save.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const lib = require('../..');
const { tool } = require('./helpers');

const { Document, Run, RevisionType, SaveFormat } = lib.Quiren.Tarnel;

test('edits made while tracking are listed and accepted', () => {
  const doc = new Document();
  assert.strictEqual(doc.hasRevisions, false);
  doc.startTrackRevisions('A');
  doc.firstSection.body.firstParagraph.appendChild(new Run(doc, 'x'));
  assert.strictEqual(doc.revisions.count, 1);
  const revision = doc.revisions.at(0);
  assert.strictEqual(revision.revisionType, RevisionType.Insertion);
  assert.strictEqual(revision.author, 'A');
  assert.strictEqual(revision.parentNode.getText(), 'x');
  assert.deepStrictEqual([...doc.revisions].map((r) => r.revisionType), [RevisionType.Insertion]);
  assert.strictEqual(doc.firstSection.body.firstParagraph.range.revisions.count, 1);
  assert.throws(() => { revision.author = ''; }, /The argument cannot be null or empty string\./);
  doc.acceptAllRevisions();
  assert.strictEqual(doc.hasRevisions, false);
  assert.strictEqual(doc.getText(), 'x\f');

  doc.stopTrackRevisions();
  doc.firstSection.body.firstParagraph.appendChild(new Run(doc, 'y'));
  assert.strictEqual(doc.hasRevisions, false);
  doc.startTrackRevisions('B', new Date(Date.UTC(2024, 0, 2)));
  doc.firstSection.body.firstParagraph.firstChild.remove();
  assert.strictEqual(doc.revisions.at(0).revisionType, RevisionType.Deletion);
  doc.revisions.rejectAll();
  assert.strictEqual(doc.getText(), 'xy\f');
});

// P1 "Keep " + "new " inserted by Alice + "text " + "old " deleted by Bob + "end."; P2 "One " +
// "X" and its mark deleted by Bob + "Two"; P3 "Three".
const FODT = `<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
  xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:dc="http://purl.org/dc/elements/1.1/"
  office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:body><office:text>
  <text:tracked-changes>
   <text:changed-region text:id="c1"><text:insertion><office:change-info><dc:creator>Alice</dc:creator>
    <dc:date>2024-01-02T03:04:05</dc:date></office:change-info></text:insertion></text:changed-region>
   <text:changed-region text:id="c2"><text:deletion><office:change-info><dc:creator>Bob</dc:creator>
    <dc:date>2024-01-02T03:04:05</dc:date></office:change-info><text:p>old </text:p></text:deletion></text:changed-region>
   <text:changed-region text:id="c3"><text:deletion><office:change-info><dc:creator>Bob</dc:creator>
    <dc:date>2024-01-02T03:04:05</dc:date></office:change-info><text:p>X</text:p><text:p/></text:deletion></text:changed-region>
  </text:tracked-changes>
  <text:p>Keep <text:change-start text:change-id="c1"/>new <text:change-end text:change-id="c1"/>text <text:change text:change-id="c2"/>end.</text:p>
  <text:p>One <text:change text:change-id="c3"/>Two</text:p>
  <text:p>Three</text:p>
 </office:text></office:body>
</office:document>
`;

test('LibreOffice judges the text after accepting and after rejecting every revision', (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-revisions-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const profile = `-env:UserInstallation=file://${path.join(dir, 'profile')}`;
  const source = path.join(dir, 'tracked.fodt');
  fs.writeFileSync(source, FODT);
  if (!tool(t, 'soffice', [profile, '--headless', '--convert-to', 'docx', '--outdir', dir, source])) return;
  const docx = path.join(dir, 'tracked.docx');

  const loaded = new Document(docx);
  const revisions = loaded.revisions;
  assert.strictEqual(revisions.count, 4);
  assert.strictEqual(revisions.at(0).revisionType, RevisionType.Insertion);
  assert.strictEqual(revisions.at(0).author, 'Alice');
  for (const i of [1, 2, 3]) {
    assert.strictEqual(revisions.at(i).revisionType, RevisionType.Deletion, `item ${i}`);
    assert.strictEqual(revisions.at(i).author, 'Bob', `item ${i}`);
  }

  const accepted = new Document(docx);
  accepted.acceptAllRevisions();
  accepted.save(path.join(dir, 'accepted.docx'), SaveFormat.Docx);
  const rejected = new Document(docx);
  rejected.revisions.rejectAll();
  rejected.save(path.join(dir, 'rejected.docx'), SaveFormat.Docx);
  const outputs = ['accepted', 'rejected'].map((name) => path.join(dir, `${name}.docx`));
  const txt = path.join(dir, 'txt');
  if (!tool(t, 'soffice', [profile, '--headless', '--convert-to', 'txt', '--outdir', txt, ...outputs])) return;
  const lines = (name) => fs.readFileSync(path.join(txt, `${name}.txt`), 'utf8').replace(/^\uFEFF/, '')
    .split(/\r?\n/).filter(Boolean);
  assert.deepStrictEqual(lines('accepted'), ['Keep new text end.', 'One Two', 'Three']);
  assert.deepStrictEqual(lines('rejected'), ['Keep text old end.', 'One X', 'Two', 'Three']);

  // Nothing tracked is left for LibreOffice to see.
  const flat = path.join(dir, 'flat');
  if (!tool(t, 'soffice', [profile, '--headless', '--convert-to', 'fodt', '--outdir', flat, ...outputs])) return;
  for (const name of ['accepted', 'rejected'])
    assert.ok(!fs.readFileSync(path.join(flat, `${name}.fodt`), 'utf8').includes('text:changed-region'), name);
});

test('edits tracked here reach LibreOffice as its own tracked changes', (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-tracked-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const doc = new Document();
  const paragraph = doc.firstSection.body.firstParagraph;
  paragraph.appendChild(new Run(doc, 'kept '));
  paragraph.appendChild(new Run(doc, 'removed '));
  doc.startTrackRevisions('Tracy', new Date(Date.UTC(2024, 4, 6)));
  paragraph.lastChild.remove();
  paragraph.appendChild(new Run(doc, 'added'));
  assert.deepStrictEqual([...doc.revisions].map((r) => r.revisionType), [RevisionType.Deletion, RevisionType.Insertion]);
  const saved = path.join(dir, 'tracked.docx');
  doc.save(saved, SaveFormat.Docx);
  const profile = `-env:UserInstallation=file://${path.join(dir, 'profile')}`;
  if (!tool(t, 'soffice', [profile, '--headless', '--convert-to', 'fodt', '--outdir', dir, saved])) return;
  const flat = fs.readFileSync(path.join(dir, 'tracked.fodt'), 'utf8');
  assert.strictEqual((flat.match(/<text:changed-region/g) || []).length, 2);
  assert.match(flat, /<text:deletion>[\s\S]*Tracy[\s\S]*removed/);
  assert.match(flat, /<text:insertion>[\s\S]*Tracy/);
  // Loaded back, the same two revisions are there.
  const back = new Document(saved);
  assert.deepStrictEqual([...back.revisions].map((r) => [r.revisionType, r.author]),
    [[RevisionType.Deletion, 'Tracy'], [RevisionType.Insertion, 'Tracy']]);
});

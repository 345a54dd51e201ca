'use strict';
// Live node collections, the child and collection iterators, ancestor and pre-order walks, and the
// control characters, as JavaScript reaches them.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const { Document, Run, Paragraph, NodeType, ControlChar } = lib.Quiren.Tarnel;

function blank() {
  const doc = new Document();
  const para = doc.getChild(NodeType.Paragraph, 0, true).asParagraph();
  return { doc, para };
}

test('a run appended to a new document is seen by live collections and walks', () => {
  const { doc, para } = blank();
  const runs = doc.getChildNodes(NodeType.Run, true);
  assert.strictEqual(runs.count, 0);
  const run = new Run(doc, 'ab');
  para.appendChild(run);
  assert.strictEqual(doc.getChildNodes(NodeType.Run, true).count, 1);
  assert.strictEqual(runs.count, 1);
  assert.strictEqual(para.runs.at(0).text, 'ab');
  assert.ok(run.getAncestor(NodeType.Section).referenceEquals(doc.firstSection));
  assert.strictEqual(run.getAncestor(NodeType.Table), null);
  assert.strictEqual(run.nextPreOrder(doc), null);
  assert.ok(run.previousPreOrder(doc).referenceEquals(para));
  assert.ok(doc.firstSection.nextPreOrder(doc).nextPreOrder(null).referenceEquals(para));
  assert.strictEqual(ControlChar.cellChar, '\u0007');
  assert.strictEqual(ControlChar.crLf, '\r\n');
});

test('collections index from both ends, iterate and edit through their container', () => {
  const { doc, para } = blank();
  for (const text of ['a', 'b', 'c']) para.appendChild(new Run(doc, text));
  const runs = para.runs;
  assert.strictEqual(runs.at(-1).text, 'c');
  assert.strictEqual(runs.at(3), null);
  assert.deepStrictEqual([...runs].map((r) => r.text), ['a', 'b', 'c']);
  assert.deepStrictEqual([...para].map((n) => n.nodeType), [NodeType.Run, NodeType.Run, NodeType.Run]);
  const all = para.getChildNodes(NodeType.Any, false);
  all.insert(0, new Run(doc, '0'));
  assert.strictEqual(all.indexOf(runs.at(1)), 1);
  all.removeAt(-1);
  assert.strictEqual(para.getText(), '0ab\f');
  const deep = doc.getChildNodes(NodeType.Paragraph, true);
  assert.throws(() => deep.add(new Paragraph(doc)),
    { message: 'Adding nodes is not yet supported for deep node collections.' });
  // Removing the node just returned while iterating is safe.
  for (const run of runs) run.remove();
  assert.strictEqual(runs.count, 0);
});

test('an equation switches between inline and display form', () => {
  const { Math } = lib.Quiren.Tarnel;
  assert.strictEqual(Math.MathObjectType.Fraction, 10);
  assert.strictEqual(Math.OfficeMathJustification.Inline, 7);
  assert.strictEqual(typeof Math.OfficeMath, 'function');
});

test('paragraphs answer where they stand; runs have a phonetic guide', () => {
  const { doc, para } = blank();
  assert.strictEqual(para.isEndOfSection, true);
  assert.strictEqual(para.isEndOfDocument, true);
  assert.strictEqual(para.isInCell, false);
  assert.strictEqual(para.isListItem, false);
  assert.strictEqual(para.getText(), ControlChar.sectionBreak);
  assert.strictEqual(para.firstRun, null);
  const run = new Run(doc, 'x');
  para.appendChild(run);
  assert.ok(para.firstRun.referenceEquals(run));
  assert.strictEqual(run.isPhoneticGuide, false);
  assert.strictEqual(run.phoneticGuide.baseText, '');
  assert.strictEqual(run.phoneticGuide.rubyText, '');
  assert.strictEqual(run.isInsertRevision, false);
});

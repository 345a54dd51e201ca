'use strict';
// Ranges over the node tree as JavaScript reaches them: a node's Range, its bookmarks, editable
// ranges and XPath selection.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const { Document, Run, BookmarkStart, BookmarkEnd, EditableRangeStart, EditorType, NodeType } = lib.Quiren.Tarnel;

function withBookmark() {
  const doc = new Document();
  const para = doc.getChild(NodeType.Paragraph, 0, true).asParagraph();
  para.appendChild(new BookmarkStart(doc, 'b'));
  para.appendChild(new Run(doc, 'marked'));
  para.appendChild(new BookmarkEnd(doc, 'b'));
  para.appendChild(new Run(doc, ' tail'));
  return { doc, para };
}

test('a bookmark around one run is seen through the document range', () => {
  const { doc } = withBookmark();
  const bookmarks = doc.range.bookmarks;
  assert.strictEqual(bookmarks.count, 1);
  assert.strictEqual(bookmarks.at(0).name, 'b');
  assert.strictEqual(bookmarks.at('B').bookmarkEnd.name, 'b');
  assert.strictEqual(bookmarks.at('none'), null);
  assert.deepStrictEqual([...bookmarks].map((b) => b.name), ['b']);
  assert.throws(() => bookmarks.at(5), /Specified argument was out of the range of valid values./);
  const range = doc.range;
  assert.strictEqual(range.bookmarks.count, 1);
  bookmarks.at(0).remove();
  assert.strictEqual(doc.range.bookmarks.count, 0);
});

test('selectNodes finds every run; the range text is the node text', () => {
  const { doc, para } = withBookmark();
  const runs = doc.selectNodes('//Run');
  assert.strictEqual(runs.count, doc.getChildNodes(NodeType.Run, true).count);
  assert.strictEqual(runs.count, 2);
  assert.deepStrictEqual([...runs].map((r) => r.getText()), ['marked', ' tail']);
  assert.strictEqual(doc.selectSingleNode('//Table'), null);
  assert.strictEqual(doc.selectNodes('/Section').count, 1);
  assert.strictEqual(para.range.text, para.getText());
  assert.deepStrictEqual([...para.range].map((n) => n.nodeType),
                         [NodeType.BookmarkStart, NodeType.Run, NodeType.BookmarkEnd, NodeType.Run]);
  assert.throws(() => doc.selectNodes('//Run['), /'\/\/Run\[' is not a valid XPath expression\./);
});

test('deleting a paragraph range removes the paragraph; later members are not supported yet', () => {
  const { doc, para } = withBookmark();
  const body = doc.firstSection.body;
  const before = body.count;
  para.range.delete();
  assert.strictEqual(body.count, before - 1);
  assert.throws(() => doc.range.updateFields(), /Range\.UpdateFields is not supported yet\./);
  assert.throws(() => doc.range.toDocument(), /Range\.ToDocument is not supported yet\./);
});

test('an editable range takes the next id and keeps one permission', () => {
  const doc = new Document();
  const first = new EditableRangeStart(doc);
  const second = new EditableRangeStart(doc);
  assert.strictEqual(second.id, first.id + 1);
  const range = first.editableRange;
  range.singleUser = 'ann';
  range.editorGroup = EditorType.Everyone;
  assert.strictEqual(range.singleUser, '');
  assert.strictEqual(range.editorGroup, EditorType.Everyone);
  assert.strictEqual(range.editableRangeEnd, null);
});

'use strict';
// Comments, replies and bookmark text as JavaScript reaches them.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const { Document, Run, BookmarkStart, BookmarkEnd, Comment, CommentRangeStart, CommentRangeEnd, NodeType } =
  lib.Quiren.Tarnel;

function firstParagraph(doc) {
  return doc.getChild(NodeType.Paragraph, 0, true).asParagraph();
}

test('setting the text of a bookmark around a run replaces it', () => {
  const doc = new Document();
  const para = firstParagraph(doc);
  para.appendChild(new BookmarkStart(doc, 'b'));
  para.appendChild(new Run(doc, 'old'));
  para.appendChild(new BookmarkEnd(doc, 'b'));
  const bookmark = doc.range.bookmarks.at('b');
  assert.strictEqual(bookmark.text, 'old');
  bookmark.text = 'new';
  assert.strictEqual(bookmark.text, 'new');
  assert.strictEqual(doc.range.bookmarks.at('b').text, 'new');
  assert.throws(() => { bookmark.text = null; }, /Value cannot be null/);
});

test('a reply to a comment in the paragraph names the comment as its parent', () => {
  const doc = new Document();
  const para = firstParagraph(doc);
  const comment = new Comment(doc, 'Ann', 'A', new Date(Date.UTC(2024, 0, 2)));
  para.appendChild(new CommentRangeStart(doc, comment.id));
  para.appendChild(new Run(doc, 'commented'));
  para.appendChild(new CommentRangeEnd(doc, comment.id));
  para.appendChild(comment);
  assert.strictEqual(comment.parentId, -1);
  assert.strictEqual(comment.author, 'Ann');

  const reply = comment.addReply('A', 'a', new Date(), 'hi');
  assert.ok(reply instanceof Comment);
  assert.strictEqual(reply.parentId, comment.id);
  assert.strictEqual(reply.ancestor.id, comment.id);
  assert.strictEqual(comment.replies.count, 1);
  assert.strictEqual(comment.replies.at(0).id, reply.id);
  assert.deepStrictEqual([...comment.replies].map((c) => c.author), ['A']);
  assert.throws(() => reply.addReply('B', 'b', new Date(), 'no'), /Cannot add a reply to another reply\./);
  assert.strictEqual(para.getChildNodes(NodeType.CommentRangeStart, false).count, 2);

  comment.removeAllReplies();
  assert.strictEqual(comment.replies.count, 0);
  assert.strictEqual(para.getChildNodes(NodeType.CommentRangeEnd, false).count, 1);
});

test('a new comment has no UTC date and a null author is refused', () => {
  const doc = new Document();
  const comment = new Comment(doc);
  assert.strictEqual(comment.isDateTimeUtcDefined, false);
  assert.strictEqual(comment.author, '');
  assert.strictEqual(comment.nodeType, NodeType.Comment);
  assert.throws(() => { comment.author = null; }, /Value cannot be null/);
});

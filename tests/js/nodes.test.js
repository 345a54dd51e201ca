'use strict';
// The document node tree as JavaScript reaches it: building, walking, editing, the library's
// errors, the declared-type wrappers and their casts, and a detached node outliving its document.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const path = require('node:path');
const lib = require('../..');

const {
  Node, CompositeNode, DocumentBase, Document, Section, Story, Body, Paragraph, Inline, Run, NodeType, StoryType,
} = lib.Quiren.Tarnel;

// A blank document's paragraph, reached through the declared types and their casts.
function blank() {
  const doc = new Document();
  const para = doc.firstSection.asCompositeNode().firstChild.asBody().firstChild.asParagraph();
  return { doc, para };
}

test('a new document has one section, body and paragraph', () => {
  const doc = new Document();
  assert.strictEqual(doc.nodeType, NodeType.Document);
  assert.strictEqual(doc.count, 1);
  const section = doc.firstChild;
  assert.strictEqual(section.nodeType, NodeType.Section);
  const body = section.asSection().firstChild;
  assert.strictEqual(body.nodeType, NodeType.Body);
  assert.strictEqual(body.asBody().storyType, StoryType.MainText);
  const para = body.asCompositeNode().firstChild;
  assert.strictEqual(para.nodeType, NodeType.Paragraph);
  assert.strictEqual(para.asCompositeNode().hasChildNodes, false);
  assert.ok(para.parentNode.referenceEquals(body));
  assert.ok(body.parentNode.parentNode.referenceEquals(doc));
  assert.ok(para.document.referenceEquals(doc));
  assert.ok(doc.getChild(NodeType.Paragraph, -1, true).referenceEquals(para));
  assert.ok(doc.firstSection.referenceEquals(section));
});

test('runs: construct, append, walk siblings and parents, read and set text', () => {
  const { doc, para } = blank();
  const a = new Run(doc, 'Hello');
  const b = new Run(doc);
  assert.strictEqual(b.text, '');
  b.text = ' world';
  assert.strictEqual(a.parentNode, null);
  assert.ok(para.appendChild(a).referenceEquals(a));
  para.appendChild(b);
  para.insertBefore(new Run(doc, '<'), a);
  para.insertAfter(new Run(doc, '>'), b);
  para.prependChild(new Run(doc, '['));
  assert.strictEqual(para.count, 5);
  const texts = [];
  for (let n = para.firstChild; n !== null; n = n.nextSibling) texts.push(n.asRun().text);
  assert.deepStrictEqual(texts, ['[', '<', 'Hello', ' world', '>']);
  const back = [];
  for (let n = para.lastChild; n !== null; n = n.previousSibling) back.push(n.getText());
  assert.deepStrictEqual(back, texts.slice().reverse());
  // The last paragraph of the body ends with the section break.
  assert.strictEqual(para.getText(), '[<Hello world>\f');
  assert.strictEqual(doc.getText(), '[<Hello world>\f');
  assert.strictEqual(para.indexOf(a), 2);
  assert.ok(para.getRun(2, false).referenceEquals(a));
  assert.strictEqual(para.getRun(99, true), null);
  assert.ok(a.parentNode.referenceEquals(para));
  assert.strictEqual(a.isComposite, false);
  assert.strictEqual(para.isComposite, true);
  assert.strictEqual(a.nodeType, NodeType.Run);
  assert.strictEqual(Node.nodeTypeToString(NodeType.Paragraph), 'Paragraph');
  assert.strictEqual(Run.nodeTypeToString(8), 'Paragraph');
});

test('remove and re-insert; clone; removeChild and removeAllChildren', () => {
  const { doc, para } = blank();
  const a = para.appendChild(new Run(doc, 'a')).asRun();
  const b = para.appendChild(new Run(doc, 'b')).asRun();
  a.remove();
  assert.strictEqual(a.parentNode, null);
  assert.ok(a.document.referenceEquals(doc));
  assert.strictEqual(para.count, 1);
  para.appendChild(a);
  assert.ok(para.lastChild.referenceEquals(a));
  assert.ok(b.nextSibling.referenceEquals(a));
  const removed = para.removeChild(b);
  assert.ok(removed.referenceEquals(b));
  assert.strictEqual(b.parentNode, null);
  const copy = para.clone(true);
  assert.strictEqual(copy.parentNode, null);
  assert.strictEqual(copy.asParagraph().count, 1);
  assert.strictEqual(copy.asCompositeNode().firstChild.asRun().text, 'a');
  assert.ok(!copy.asCompositeNode().firstChild.referenceEquals(a));
  para.removeAllChildren();
  assert.strictEqual(para.hasChildNodes, false);
  assert.strictEqual(a.parentNode, null);
  assert.strictEqual(a.text, 'a');
});

test('the library errors arrive with their texts', () => {
  const { doc, para } = blank();
  const run = para.appendChild(new Run(doc, 'x')).asRun();
  const body = para.parentNode;
  const cases = [
    [() => body.appendChild(new Run(doc, 'y')), 'Cannot insert a node of this type at this location.'],
    [() => para.appendChild(run), 'Cannot add a node before/after itself.'],
    [() => para.insertBefore(run, run), 'Cannot add a node before/after itself.'],
    [() => new Run(new Document(), 'z').remove(), 'Cannot remove because there is no parent.'],
    [() => para.appendChild(new Run(new Document(), 'z')),
      'The newChild was created from a different document than the one that created this node.'],
    [() => run.asParagraph(), 'Specified cast is not valid.'],
    [() => doc.firstChild.asBody(), 'Specified cast is not valid.'],
  ];
  for (const [call, message] of cases) {
    assert.throws(call, (e) => e instanceof Error && e.message === message, message);
  }
  run.remove();
  assert.throws(() => run.remove(), { message: 'Cannot remove because there is no parent.' });
  assert.throws(() => para.removeChild(null), { message: 'Value cannot be null.' });
  assert.throws(() => { run.nodeType = 5; }, { message: "Unable to set read-only property 'NodeType'." });
  assert.throws(() => { run.text = {}; }, { name: 'TypeError', message: "Impossible to set 'Run.text' property using supplied value" });
  assert.throws(() => new Run(1, 2), { name: 'TypeError', message: "Impossible to construct 'Quiren.Tarnel.Run' using supplied arguments!" });
  assert.throws(() => para.appendChild('x'), {
    name: 'TypeError', message: "Impossible to call instance method 'Quiren.Tarnel.CompositeNode.appendChild' using supplied arguments!",
  });
  assert.throws(() => new Node(), { name: 'TypeError', message: 'Private constructor is not constructable!' });
  assert.throws(() => new Document(1, 2, 3), {
    name: 'TypeError', message: "Impossible to construct 'Quiren.Tarnel.Document' using supplied arguments!",
  });
  assert.throws(() => run.clone(), {
    name: 'TypeError', message: "Impossible to call instance method 'Quiren.Tarnel.Node.clone' using supplied arguments!",
  });
});

test('results are wrapped by their declared type; the casts re-wrap in the node\'s own class', () => {
  const { doc, para } = blank();
  const run = new Run(doc, 'r');
  para.appendChild(run);
  // Each class is flat: no JavaScript inheritance between the node classes.
  assert.ok(run instanceof Run);
  assert.ok(!(run instanceof Inline) && !(run instanceof Node));
  assert.ok(!(doc instanceof Node) && !(doc instanceof DocumentBase));
  const first = doc.firstChild;
  assert.ok(first instanceof Node && !(first instanceof Section));
  assert.ok(first.asSection() instanceof Section);
  assert.ok(first.parentNode instanceof CompositeNode);
  assert.ok(run.document instanceof DocumentBase);
  assert.ok(run.document.asDocument() instanceof Document);
  assert.ok(para.firstChild instanceof Node && para.firstChild.asRun() instanceof Run);
  assert.ok(para instanceof Paragraph);
  assert.ok(first.asSection().firstChild.asBody() instanceof Body);
  assert.strictEqual(typeof Story, 'function');
  // Two reads, two wrappers, one library node.
  assert.notStrictEqual(doc.firstChild, doc.firstChild);
  assert.ok(doc.firstChild.referenceEquals(doc.firstChild));
  // Inherited members are those of the declaring class, on every class.
  assert.strictEqual(typeof Run.prototype.clone, 'function');
  assert.strictEqual(typeof Run.prototype.appendChild, 'undefined');
  assert.strictEqual(typeof Document.prototype.appendChild, 'function');
  // A wrapper of another class as `this` gives undefined, not a wrong call.
  assert.strictEqual(Paragraph.prototype.appendChild.call(run, new Run(doc, 'q')), undefined);
  // A document-typed argument takes a document wrapper only.
  assert.ok(new Run(run.document, 'ok') instanceof Run);
  assert.throws(() => new Run(para, 'no'), TypeError);
});

test('a document\'s tables and its node-changing callback', () => {
  const { StyleCollection } = lib.Quiren.Tarnel;
  const { ListCollection } = lib.Quiren.Tarnel.Lists;
  const { FontInfoCollection } = lib.Quiren.Tarnel.Fonts;
  const { FootnoteSeparatorCollection } = lib.Quiren.Tarnel.Notes;
  const doc = new Document();
  assert.ok(doc.styles instanceof StyleCollection);
  assert.ok(doc.lists instanceof ListCollection);
  assert.ok(doc.fontInfos instanceof FontInfoCollection);
  assert.ok(doc.footnoteSeparators instanceof FootnoteSeparatorCollection);
  assert.strictEqual(doc.nodeChangingCallback, null);
  doc.nodeChangingCallback = null;
  assert.strictEqual(doc.nodeChangingCallback, null);
  assert.throws(() => { doc.nodeChangingCallback = { nodeInserted() {} }; }, {
    name: 'TypeError', message: "Impossible to set 'DocumentBase.nodeChangingCallback' property using supplied value",
  });
  assert.throws(() => { doc.styles = null; }, { message: "Unable to set read-only property 'Styles'." });
});

test('customNodeId and trackRevisions read back what was set', () => {
  const { doc, para } = blank();
  para.customNodeId = 7;
  assert.strictEqual(doc.getChild(NodeType.Paragraph, 0, true).customNodeId, 7);
  assert.strictEqual(doc.trackRevisions, false);
  doc.trackRevisions = true;
  assert.strictEqual(doc.trackRevisions, true);
});

const child = `
const { Document, Run } = require(${JSON.stringify(path.join(__dirname, '..', '..'))}).Quiren.Tarnel;
const settle = async () => {
  for (let i = 0; i < 4; i++) { global.gc(); await new Promise((r) => setImmediate(r)); }
};
(async () => {
  // A detached run keeps its document alive after the document's own handle is gone.
  let kept = (() => {
    const doc = new Document();
    const para = doc.firstSection.firstChild.asBody().firstChild.asParagraph();
    const run = para.appendChild(new Run(doc, 'kept')).asRun();
    run.remove();
    return run;
  })();
  await settle();
  let styles = new Document().styles;
  await settle();
  const alive = {
    text: kept.text,
    isDocument: kept.document.asDocument().firstSection !== null,
    styles: styles.constructor.name,
  };
  kept = null;
  styles = null;
  // Documents built and dropped leave memory flat.
  const churn = (n) => {
    for (let i = 0; i < n; i++) {
      const doc = new Document();
      const para = doc.firstSection.firstChild.asBody().firstChild.asParagraph();
      for (let j = 0; j < 10; j++) para.appendChild(new Run(doc, 'text ' + j));
    }
  };
  churn(5000);
  await settle();
  const before = process.memoryUsage().rss;
  for (let round = 0; round < 5; round++) { churn(5000); await settle(); }
  const after = process.memoryUsage().rss;
  console.log(JSON.stringify({ alive, before, after }));
})();
`;

test('a detached node outlives its dropped document; dropped documents are freed', () => {
  const out = execFileSync(process.execPath, ['--expose-gc', '-e', child], { encoding: 'utf8', timeout: 300000 });
  const { alive, before, after } = JSON.parse(out.trim().split('\n').pop());
  assert.deepStrictEqual(alive, { text: 'kept', isDocument: true, styles: 'StyleCollection' });
  assert.ok(after - before < 32 * 1024 * 1024, `resident set grew by ${after - before} bytes`);
});

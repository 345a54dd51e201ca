'use strict';
// The JavaScript surfaces of the node tree: the declared-type wrappers and the named casts, the
// fixed texts, the members of Node, CompositeNode and DocumentBase, node collections with their
// typed forms, the child iterators and Run, with the registration order of the members.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const T = lib.Quiren.Tarnel;
const { Node, CompositeNode, DocumentBase, NodeCollection, Document, Section, Paragraph, Run, NodeType } = T;

const { CASTS } = require('./helpers');

// A document whose body holds the paragraphs "a", "b" and "c".
function threeParagraphs() {
  const doc = new Document();
  const body = doc.firstSection.body;
  body.firstParagraph.appendChild(new Run(doc, 'a'));
  body.appendParagraph('b');
  body.appendParagraph('c');
  return { doc, body, paras: doc.getChildNodes(NodeType.Paragraph, true) };
}

test('results come in their declared class; the casts re-wrap the same node in its own', () => {
  const doc = new Document();
  const section = doc.firstChild;
  assert.ok(section instanceof Node);
  assert.ok(!(section instanceof Section));
  assert.strictEqual(section.nodeType, 2);
  assert.ok(section.asSection() instanceof Section);
  assert.ok(section.asSection().referenceEquals(section));
  assert.throws(() => section.asParagraph(),
    (e) => e.constructor === Error && e.message === 'Specified cast is not valid.');
  const parent = section.parentNode;
  assert.ok(parent instanceof CompositeNode);
  assert.ok(parent.referenceEquals(doc));
  assert.notStrictEqual(parent, doc);
  const para = doc.firstSection.body.firstParagraph;
  for (const node of [section, para, doc.firstSection.body]) {
    assert.ok(node.document instanceof DocumentBase);
    assert.ok(node.document.asDocument() instanceof Document);
    assert.ok(node.document.asDocument().referenceEquals(doc));
  }
  // The cast is by class: every composite is a CompositeNode, a paragraph no Run.
  assert.ok(para.asCompositeNode() instanceof CompositeNode);
  assert.ok(section.asCompositeNode().referenceEquals(section));
  for (const name of CASTS) assert.strictEqual(typeof Node.prototype[name], 'function', name);
  // Each cast class is reachable in its namespace.
  for (const [ns, name] of [[T, 'Comment'], [T.Drawing, 'Shape'], [T.Drawing, 'GroupShape'], [T.Fields, 'FieldStart'],
    [T.Fields, 'FormField'], [T.Markup, 'SmartTag'], [T.Markup, 'StructuredDocumentTagRangeEnd'],
    [T.BuildingBlocks, 'GlossaryDocument'], [T.Tables, 'Cell'], [T.Math, 'OfficeMath'], [T.Notes, 'Footnote']])
    assert.strictEqual(typeof ns[name], 'function', name);
});

test('the fixed texts of construction, node type names and string conversion', () => {
  for (const C of [Node, CompositeNode, NodeCollection, DocumentBase])
    assert.throws(() => new C(), { name: 'TypeError', message: 'Private constructor is not constructable!' });
  assert.throws(() => Node(), { name: 'TypeError', message: "Class constructor cannot be invoked without 'new'" });
  for (const C of [Node, CompositeNode, DocumentBase, Run]) {
    assert.strictEqual(C.nodeTypeToString(8), 'Paragraph');
    assert.strictEqual(C.nodeTypeToString('99'), 'Unknown node type.');
    assert.throws(() => C.nodeTypeToString(), {
      name: 'TypeError',
      message: "Impossible to call static method 'Quiren.Tarnel.Node.nodeTypeToString' using supplied arguments!",
    });
  }
  assert.strictEqual(Node.nodeTypeToString(38), 'Null');
  const node = new Document().firstChild;
  const toStringText = "Impossible to call instance method 'Quiren.Tarnel.Node.toString' using supplied arguments!";
  assert.throws(() => String(node), { name: 'TypeError', message: toStringText });
  assert.throws(() => `${node}`, { name: 'TypeError', message: toStringText });
  assert.throws(() => node.toString(), { name: 'TypeError', message: toStringText });
  const unsupported = (e) => e.constructor === Error &&
    e.message === 'Exporting fragments of a document in this format is not supported.';
  assert.throws(() => node.toString(20), unsupported);
  // Options choose by their own format; no fragment writer is registered for any yet.
  assert.throws(() => node.toString(new T.Saving.OoxmlSaveOptions()), unsupported);
  assert.throws(() => node.toString(70), unsupported);
});

test('Node members: clone, custom id, ancestors, pre-order walks, child lookups, import', () => {
  const { doc, body, paras } = threeParagraphs();
  const first = body.firstParagraph;
  const copy = first.clone(true);
  assert.strictEqual(copy.parentNode, null);
  assert.strictEqual(copy.getText(), 'a\r');
  assert.throws(() => copy.remove(), (e) => e.constructor === Error && e.message === 'Cannot remove because there is no parent.');
  first.customNodeId = 7;
  assert.throws(() => { first.customNodeId = 'x'; },
    { name: 'TypeError', message: "Impossible to set 'Node.customNodeId' property using supplied value" });
  assert.strictEqual(first.customNodeId, 7);
  assert.ok(first.getAncestor(NodeType.Body).referenceEquals(body));
  assert.ok(first.getAncestor(NodeType.Body) instanceof CompositeNode);
  assert.strictEqual(first.getAncestor(NodeType.Table), null);
  const walk = [];
  for (let n = doc.nextPreOrder(null); n !== null && walk.length < 3; n = n.nextPreOrder(null)) walk.push(n.nodeType);
  assert.deepStrictEqual(walk, [NodeType.Section, NodeType.Body, NodeType.Paragraph]);
  assert.ok(doc.getChild(8, -1, true).referenceEquals(paras.at(2)));
  assert.strictEqual(doc.getParagraph(99, true), null);
  assert.ok(doc.getParagraph(1, true) instanceof Paragraph);

  const other = new Document();
  const before = other.getChildNodes(NodeType.Paragraph, true).count;
  const imported = other.importNode(first, true);
  assert.ok(imported instanceof Node);
  assert.ok(imported.document.referenceEquals(other));
  assert.strictEqual(imported.parentNode, null);
  assert.strictEqual(imported.getText(), 'a\r');
  assert.ok(first.parentNode.referenceEquals(body));
  assert.ok(first.document.referenceEquals(doc));
  assert.strictEqual(first.getText(), 'a\r');
  // The copy belongs to the other document: it goes into its tree and not into the source's.
  other.firstSection.body.appendChild(imported);
  assert.strictEqual(other.getChildNodes(NodeType.Paragraph, true).count, before + 1);
  assert.throws(() => body.appendChild(imported.clone(true)),
    { message: 'The newChild was created from a different document than the one that created this node.' });
  // The three forms, tried by argument count.
  assert.ok(other.importNode(first, false, T.ImportFormatMode.KeepSourceFormatting).document.referenceEquals(other));
  assert.ok(other.importNode(first, true, 0, new T.ImportFormatOptions()).document.referenceEquals(other));
  assert.ok(other.importNode(first, true, 0, null).document.referenceEquals(other));
  assert.throws(() => other.importNode(first), {
    name: 'TypeError',
    message: "Impossible to call instance method 'Quiren.Tarnel.DocumentBase.importNode' using supplied arguments!",
  });
  // Importing from the same document is a plain copy.
  assert.ok(doc.importNode(first, true).document.referenceEquals(doc));
});

test('a deep collection indexes from both ends, copies to an Array and refuses edits it cannot make', () => {
  const { doc, body, paras } = threeParagraphs();
  const list = [...paras];
  assert.ok(paras.at(0).referenceEquals(list[0]));
  assert.ok(paras.at(-1).referenceEquals(list[2]));
  assert.ok(paras.at(2).referenceEquals(list[2]));
  assert.strictEqual(paras.at(3), null);
  assert.strictEqual(paras.at(-4), null);
  assert.ok(paras.at([1]).referenceEquals(paras.at(1)));
  const atText = "Impossible to call 'Quiren.Tarnel.NodeCollection.at' using supplied arguments!";
  assert.throws(() => paras.at([1, 2]), { name: 'TypeError', message: atText });
  assert.throws(() => paras.at(), { name: 'TypeError', message: atText });
  assert.throws(() => paras.add(new Paragraph(doc)),
    (e) => e.constructor === Error && e.message === 'Adding nodes is not yet supported for deep node collections.');
  assert.throws(() => paras.insert(0, new Paragraph(doc)),
    (e) => e.constructor === Error && e.message === 'Inserting nodes is not yet supported for deep node collections.');
  const array = paras.toArray();
  assert.ok(Array.isArray(array));
  assert.strictEqual(array.length, 3);
  assert.ok(array.every((n, i) => n instanceof Node && n.referenceEquals(list[i])));
  paras.at(1).remove();
  assert.strictEqual(array.length, 3);
  assert.strictEqual(paras.count, 2);
  assert.throws(() => { paras.count = 0; }, (e) => e.constructor === Error && e.message === "Unable to set read-only property 'Count'.");
  const nullRef = (e) => e.constructor === Error && e.message === 'Object reference not set to an instance of an object.';
  assert.throws(() => paras.remove(null), nullRef);
  assert.throws(() => paras.removeAt(5), nullRef);
  assert.strictEqual(paras.count, 2);
  // count follows the tree through the same wrapper; contains finds a new wrapper of a member.
  body.appendParagraph('d');
  assert.strictEqual(paras.count, 3);
  assert.ok(paras.contains(body.lastParagraph));
});

test('iteration: one live walk per call, plain step objects, Node has none', () => {
  const doc = new Document();
  doc.appendChild(new Section(doc));
  const sections = [...doc];
  assert.strictEqual(sections.length, 2);
  assert.ok(sections.every((s) => s instanceof Node && !(s instanceof Section)));
  const iterator = doc[Symbol.iterator]();
  assert.deepStrictEqual(Object.keys(iterator), ['next']);
  assert.throws(() => { for (const x of iterator) void x; }, TypeError);
  const empty = doc.firstSection.body.firstParagraph;
  const step = empty[Symbol.iterator]().next();
  assert.deepStrictEqual(Object.keys(step), ['done']);
  assert.strictEqual(step.done, true);
  const emptyCollection = empty.getChildNodes(NodeType.Run, false)[Symbol.iterator]();
  assert.deepStrictEqual(emptyCollection.next(), { done: true });
  assert.deepStrictEqual(emptyCollection.next(), { done: true });

  for (const text of ['a', 'b', 'c']) empty.appendChild(new Run(doc, text));
  const seen = [];
  for (const node of empty) {
    seen.push(node.asRun().text);
    node.remove();
  }
  assert.deepStrictEqual(seen, ['a', 'b', 'c']);
  assert.strictEqual(empty.count, 0);
  assert.throws(() => [...doc.firstChild], TypeError);
  assert.deepStrictEqual(Object.getOwnPropertySymbols(Node.prototype), []);
  assert.deepStrictEqual(Object.getOwnPropertySymbols(DocumentBase.prototype), [Symbol.iterator]);
});

test('Run: construction, text, inherited members and their texts, shared formatting', () => {
  const doc = new Document();
  const run = new Run(doc, 'abc');
  assert.strictEqual(run.text, 'abc');
  assert.strictEqual(run.getText(), 'abc');
  assert.strictEqual(run.nodeType, 21);
  assert.strictEqual(run.isComposite, false);
  assert.strictEqual(run.parentNode, null);
  assert.strictEqual(run.parentParagraph, null);
  assert.strictEqual(new Run(doc).text, '');
  assert.strictEqual(new Run(null).document, null);
  const ctorText = "Impossible to construct 'Quiren.Tarnel.Run' using supplied arguments!";
  for (const args of [['x'], [doc.firstSection.body.firstParagraph], [doc, 'a', 'b'], []])
    assert.throws(() => new Run(...args), { name: 'TypeError', message: ctorText });
  assert.throws(() => { run.text = 5; }, { name: 'TypeError', message: "Impossible to set 'Run.text' property using supplied value" });
  assert.strictEqual(run.text, 'abc');
  assert.throws(() => run.getText(1),
    { name: 'TypeError', message: "Impossible to call instance method 'Quiren.Tarnel.Run.getText' using supplied arguments!" });
  assert.throws(() => run.clone('x'),
    { name: 'TypeError', message: "Impossible to call instance method 'Quiren.Tarnel.Node.clone' using supplied arguments!" });
  assert.throws(() => { run.font = null; }, { message: "Unable to set read-only property 'Font'." });
  const a = run.font;
  const b = run.font;
  assert.notStrictEqual(a, b);
  a.bold = true;
  assert.strictEqual(b.bold, true);
  // A clone is a Node until cast; the text getter refuses a paragraph quietly.
  assert.strictEqual(run.clone(false).text, undefined);
  assert.strictEqual(run.clone(false).asRun().text, 'abc');
  const getText = Object.getOwnPropertyDescriptor(Run.prototype, 'text').get;
  assert.strictEqual(getText.call(doc.firstSection.body.firstParagraph), undefined);
  // In a paragraph, the run finds it.
  const para = doc.firstSection.body.firstParagraph;
  para.appendChild(run);
  assert.ok(run.parentParagraph.referenceEquals(para));
});

// The registration order of the full surfaces; members that later issues add are left out of the
// comparison while they are absent, so adding them keeps this test true.
const NODE_READ_ONLY = ['nodeType', 'parentNode', 'document', 'previousSibling', 'nextSibling', 'isComposite', 'range'];
const NODE_METHODS = ['referenceEquals', 'clone', 'getAncestor', 'remove', 'nextPreOrder', 'previousPreOrder', 'toString', ...CASTS];
const COMPOSITE_METHODS = ['getShape', 'getGroupShape', 'getComment', 'getSdt', 'getSdtRangeStart', 'getSdtRangeEnd',
  'getFootnote', 'getEditableRangeStart', 'getTable', 'getParagraph', 'getOfficeMath', 'getSmartTag', 'getBuildingBlock',
  'getRun', 'getText', 'getChildNodes', 'getChild', 'selectNodes', 'selectSingleNode', 'appendChild', 'prependChild',
  'insertAfter', 'insertBefore', 'removeChild', 'removeAllChildren', 'removeSmartTags', 'indexOf'];
const FULL_ORDER = {
  Node: [...NODE_READ_ONLY, 'customNodeId', 'referenceEquals', 'clone', 'getText', ...NODE_METHODS.slice(2)],
  DocumentBase: ['document', 'fontInfos', 'styles', 'lists', 'footnoteSeparators',
    'isComposite', 'hasChildNodes', 'firstChild', 'lastChild', 'count',
    'nodeType', 'parentNode', 'previousSibling', 'nextSibling', 'range',
    'nodeChangingCallback', 'resourceLoadingCallback', 'backgroundShape', 'pageColor', 'customNodeId',
    'importNode', ...COMPOSITE_METHODS, ...NODE_METHODS],
  Run: ['nodeType', 'isPhoneticGuide', 'phoneticGuide', 'parentParagraph', 'font', 'isInsertRevision',
    'isDeleteRevision', 'isMoveFromRevision', 'isMoveToRevision', 'isFormatRevision',
    'parentNode', 'document', 'previousSibling', 'nextSibling', 'isComposite', 'range',
    'text', 'customNodeId', 'getText', ...NODE_METHODS],
};

test('prototype keys follow the registration order of the full surfaces', () => {
  assert.strictEqual(FULL_ORDER.DocumentBase.length, 88);
  assert.strictEqual(FULL_ORDER.Node.length, 49);
  for (const [name, order] of Object.entries(FULL_ORDER)) {
    const keys = Object.getOwnPropertyNames(T[name].prototype);
    assert.strictEqual(keys[0], 'constructor');
    const present = keys.slice(1);
    assert.deepStrictEqual(present.filter((k) => !order.includes(k)), [], name);
    assert.deepStrictEqual(present, order.filter((k) => present.includes(k)), name);
  }
  assert.strictEqual(Object.getOwnPropertyNames(Node.prototype).length, 50);
  assert.deepStrictEqual(Object.getOwnPropertyNames(NodeCollection.prototype).slice(1),
    ['count', 'add', 'insert', 'remove', 'removeAt', 'clear', 'contains', 'indexOf', 'toArray', 'at']);
});

test('typed collections reuse the collection members and give their own element class', () => {
  const { doc, body } = threeParagraphs();
  const paragraphs = doc.firstSection.body.paragraphs;
  assert.ok(paragraphs.at(0) instanceof Paragraph);
  assert.throws(() => paragraphs.add(),
    { name: 'TypeError', message: "Impossible to call instance method 'Quiren.Tarnel.NodeCollection.add' using supplied arguments!" });
  const array = paragraphs.toArray();
  assert.ok(Array.isArray(array) && array.length === 3 && array.every((p) => p instanceof Paragraph));
  assert.ok([...paragraphs].every((p) => p instanceof Paragraph));
  assert.ok(doc.sections.toArray()[0] instanceof Section);
  assert.ok(body.firstParagraph.runs.toArray()[0] instanceof Run);
  // The reused members edit through the container.
  paragraphs.add(new Paragraph(doc));
  assert.strictEqual(paragraphs.count, 4);
  paragraphs.removeAt(-1);
  assert.strictEqual(paragraphs.count, 3);
  assert.strictEqual(paragraphs.indexOf(body.lastParagraph), 2);
});

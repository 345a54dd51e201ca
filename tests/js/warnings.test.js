'use strict';
// Warnings and the callback interfaces, which JavaScript can hold and clear but never implement.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const fs = require('node:fs');
const path = require('node:path');

const { Document, WarningSource, WarningType, WarningInfo, WarningInfoCollection, INodeChangingCallback, NodeChangingAction } =
  lib.Quiren.Tarnel;

test('warning enumerations carry their fixed values', () => {
  assert.strictEqual(WarningType.UnexpectedContent, 16777216);
  assert.strictEqual(WarningType.Hint, 268435456);
  assert.strictEqual(WarningSource.Unknown, 0);
  assert.strictEqual(WarningSource.Docx, 9);
  assert.strictEqual(lib.Quiren.Tarnel.Loading.ResourceLoadingAction.Skip, 1);
});

test('a warning collection keeps what it is given and guards its index and enumeration', () => {
  const warnings = new WarningInfoCollection();
  warnings.warning(null);
  assert.strictEqual(warnings.count, 1);
  assert.strictEqual(warnings.at(0), null);
  assert.throws(() => warnings.at(3),
    { message: 'Index was out of range. Must be non-negative and less than the size of the collection.' });
  const iterator = warnings[Symbol.iterator]();
  warnings.clear();
  assert.throws(() => iterator.next(), { message: 'Collection was modified; enumeration operation may not execute.' });
  assert.throws(() => new WarningInfo(), { message: 'Private constructor is not constructable!' });
});

test('a warning collection constructs only without arguments and reads by one index', () => {
  assert.throws(() => new WarningInfoCollection(1),
    { name: 'TypeError', message: "Impossible to construct 'Quiren.Tarnel.WarningInfoCollection' using supplied arguments!" });
  const warnings = new WarningInfoCollection();
  assert.strictEqual(warnings.count, 0);
  assert.deepStrictEqual([...warnings], []);
  assert.deepStrictEqual(Object.keys(warnings[Symbol.iterator]().next()), ['done']);
  warnings.warning(null);
  warnings.warning(null);
  assert.strictEqual(warnings.at([1]), null);
  for (const args of [[0, 1], [[]], ['x'], [[0, 1]]]) {
    assert.throws(() => warnings.at(...args),
      { name: 'TypeError', message: "Impossible to call 'Quiren.Tarnel.WarningInfoCollection.at' using supplied arguments!" });
  }
  assert.throws(() => warnings.warning(),
    { message: "Impossible to call instance method 'Quiren.Tarnel.WarningInfoCollection.warning' using supplied arguments!" });
  assert.throws(() => warnings.clear(1),
    { message: "Impossible to call instance method 'Quiren.Tarnel.WarningInfoCollection.clear' using supplied arguments!" });
  assert.throws(() => { warnings.count = 0; }, (e) => e.constructor === Error && e.message === "Unable to set read-only property 'Count'.");
  // Two iterators over one collection keep their own places.
  const first = warnings[Symbol.iterator]();
  const second = warnings[Symbol.iterator]();
  assert.deepStrictEqual(first.next(), { done: false, value: null });
  assert.deepStrictEqual(first.next(), { done: false, value: null });
  assert.deepStrictEqual(second.next(), { done: false, value: null });
  assert.deepStrictEqual(first.next(), { done: true });
  assert.deepStrictEqual(second.next(), { done: false, value: null });
  assert.deepStrictEqual(second.next(), { done: true });
  assert.strictEqual(WarningInfoCollection.prototype.at.call(new Document(), 0), undefined);
});

test('the node-changing callback interface: four operations JavaScript can reach but not implement', () => {
  assert.throws(() => new INodeChangingCallback(), { name: 'TypeError', message: 'Private constructor is not constructable!' });
  const names = ['nodeInserting', 'nodeInserted', 'nodeRemoving', 'nodeRemoved'];
  assert.deepStrictEqual(Object.getOwnPropertyNames(INodeChangingCallback.prototype).filter((k) => k !== 'constructor'), names);
  const doc = new Document();
  for (const name of names) {
    // A document is no callback: the call answers undefined before looking at its arguments.
    assert.strictEqual(INodeChangingCallback.prototype[name].call(doc, null), undefined, name);
    assert.strictEqual(INodeChangingCallback.prototype[name].call(doc), undefined, name);
  }
  // Only null converts to the interface: a document's callback can be cleared, never installed.
  assert.throws(() => { doc.nodeChangingCallback = { nodeInserted() {} }; },
    { name: 'TypeError', message: "Impossible to set 'DocumentBase.nodeChangingCallback' property using supplied value" });
  doc.nodeChangingCallback = null;
  assert.strictEqual(doc.nodeChangingCallback, null);
  assert.deepStrictEqual({ ...NodeChangingAction }, { Insert: 0, Remove: 1 });
  assert.deepStrictEqual(Object.keys(lib.Quiren.Tarnel.NodeChangingArgs.prototype), ['node', 'oldParent', 'newParent', 'action']);
  // Whoever does implement it is refused a call of the wrong shape with the operation's own text.
  const surface = JSON.parse(fs.readFileSync(
    path.join(__dirname, '..', '..', 'build', 'release', 'generated', 'module', 'surface.json'), 'utf8'));
  const entry = surface.interfaces.find((c) => c.fullName === 'Quiren.Tarnel.INodeChangingCallback');
  assert.deepStrictEqual(entry.methods.map((m) => [m.js, m.overloads, m.text]), names.map((n) => [n, [['NodeChangingArgs']],
    `Impossible to call instance method 'Quiren.Tarnel.INodeChangingCallback.${n}' using supplied arguments!`]));
});

'use strict';
// Enumerations and the exposed surface of the module.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const { LoadFormat, NodeType, SaveFormat } = lib.Quiren.Tarnel;

test('enumerations are frozen plain objects of names and numbers, without reverse entries', () => {
  assert.ok(Object.isFrozen(LoadFormat));
  // Sloppy code ignores the write; strict code gets the engine's TypeError.
  new Function('o', 'o.Docx = 1')(LoadFormat);
  assert.strictEqual(LoadFormat.Docx, 20);
  assert.throws(() => { LoadFormat.Docx = 1; }, TypeError);
  assert.strictEqual(LoadFormat.Docx, 20);
  assert.strictEqual(LoadFormat.Unknown, 255);
  assert.strictEqual(SaveFormat.Unknown, 0);
  assert.strictEqual(SaveFormat.Xps, 41);
  assert.strictEqual(SaveFormat.Jpeg, 104);
  assert.strictEqual(LoadFormat[20], undefined);
  assert.strictEqual(NodeType[0], undefined);
  assert.strictEqual(typeof SaveFormat, 'object');
  assert.strictEqual(Object.getPrototypeOf(SaveFormat), Object.prototype);
  assert.throws(() => new SaveFormat(), TypeError);
});

test('members keep their library names and declaration order', () => {
  const keys = Object.keys(NodeType);
  assert.strictEqual(keys.length, 39);
  assert.strictEqual(keys[0], 'Any');
  assert.strictEqual(keys[38], 'Null');
  assert.deepStrictEqual(keys.map((k) => NodeType[k]), [...Array(39).keys()]);
  assert.strictEqual(NodeType.System, 37);
  assert.strictEqual(Object.keys(LoadFormat).length, 28);
  assert.strictEqual(Object.keys(SaveFormat).length, 42);
  assert.deepStrictEqual(
    [LoadFormat.Epub, SaveFormat.Epub, LoadFormat.Text, SaveFormat.Text, LoadFormat.Pdf, SaveFormat.Pdf],
    [55, 52, 62, 70, 64, 40]);
  assert.strictEqual(LoadFormat.FlatOpcMacroEnabled, 25);
  assert.strictEqual(SaveFormat.WebP, 107);
});

test('namespaces are shared plain objects; delegate types add nothing', () => {
  assert.ok(!Object.isFrozen(lib.Quiren.Tarnel));
  assert.deepStrictEqual(Object.keys(lib.System), ['Collections']);
  assert.deepStrictEqual(Object.keys(lib.System.Collections.Generic), ['List_int']);
});

test('a worker that loads the module after the main thread fails at its first class', async () => {
  const { Worker } = require('node:worker_threads');
  const modulePath = require.resolve('../..');
  const worker = new Worker(
    `const { parentPort } = require('node:worker_threads');
     try { require(${JSON.stringify(modulePath)}); parentPort.postMessage('loaded'); }
     catch (e) { parentPort.postMessage(e.message); }`,
    { eval: true });
  const message = await new Promise((resolve, reject) => {
    worker.once('message', resolve);
    worker.once('error', reject);
  });
  await worker.terminate();
  assert.strictEqual(message, 'An item with the same key has already been added.');
});

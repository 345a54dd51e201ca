'use strict';
// The generic integer list and the three delegate types it takes.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const { List_int } = lib.System.Collections.Generic;
const list = (...items) => new List_int(items);

test('constructors by argument: capacity, sequence, nothing', () => {
  const sized = new List_int(5);
  assert.strictEqual(sized.count, 0);
  assert.strictEqual(sized.capacity, 5);
  assert.deepStrictEqual(new List_int([5]).toArray(), [5]);
  assert.deepStrictEqual(new List_int([1, 'a', 2.5, 3]).toArray(), [1, 3]);
  assert.deepStrictEqual(new List_int((function* g() { yield 7; yield 8; })()).toArray(), [7, 8]);
  assert.strictEqual(new List_int().count, 0);
  const text = "Impossible to construct 'System.Collections.Generic.List<int>' using supplied arguments!";
  for (const args of [['x'], [undefined], [1, 2]])
    assert.throws(() => new List_int(...args), { name: 'TypeError', message: text });
  assert.ok(Object.isFrozen(List_int));
});

test('properties: read-only count, converted capacity', () => {
  const l = list(1, 2);
  assert.throws(() => { l.count = 5; }, (e) => e.constructor === Error && e.message === "Unable to set read-only property 'Count'.");
  assert.throws(() => { l.capacity = 'big'; },
    { name: 'TypeError', message: "Impossible to set 'List_int.capacity' property using supplied value" });
  const before = l.capacity;
  assert.strictEqual(l.capacity, before);
  assert.throws(() => { l.capacity = 1; }, /capacity was less than the current size/);
  l.capacity = 10;
  assert.strictEqual(l.capacity, 10);
});

test('methods, their refusals and the list\'s own errors', () => {
  const l = list(3, 1, 2);
  const addText = "Impossible to call instance method 'System.Collections.Generic.List<int>.add' using supplied arguments!";
  for (const args of [[1.5], ['12'], [2147483648], [], [1, 2]])
    assert.throws(() => l.add(...args), { name: 'TypeError', message: addText });
  l.addRange([1, null, 3]);
  assert.deepStrictEqual(l.toArray(), [3, 1, 2, 1, 3]);
  assert.strictEqual(l.indexOf(1), 1);
  assert.strictEqual(l.lastIndexOf(1), 3);
  assert.strictEqual(l.indexOf(1, 2), 3);
  assert.strictEqual(l.remove(3), true);
  assert.strictEqual(l.contains(9), false);
  assert.strictEqual(l.at([0]), l.at(0));
  assert.throws(() => l.at([1, 2]),
    { name: 'TypeError', message: "Impossible to call 'System.Collections.Generic.List<int>.at' using supplied arguments!" });
  l.setAt([0], 7);
  assert.strictEqual(l.at(0), 7);
  assert.throws(() => l.at(-1), (e) => e.constructor === Error && /Index was out of range/.test(e.message));
  const target = [0, 0, 0, 0];
  l.copyTo(target);
  assert.deepStrictEqual(target, [0, 0, 0, 0]);
  const snapshot = l.asReadOnly();
  snapshot.push(99);
  assert.strictEqual(l.count, 4);
  const range = l.getRange(1, 2);
  assert.ok(range instanceof List_int);
  assert.deepStrictEqual(range.toArray(), [2, 1]);
  assert.deepStrictEqual(l.slice(0, 1).toArray(), [7]);
  l.reverse();
  assert.deepStrictEqual(l.toArray(), [3, 1, 2, 7]);
  assert.strictEqual(l.ensureCapacity(40) >= 40, true);
});

test('sorting: default, comparison functions, failing comparisons', () => {
  const l = list(3, 1, 2);
  l.sort();
  assert.deepStrictEqual(l.toArray(), [1, 2, 3]);
  l.sort((a, b) => b - a);
  assert.deepStrictEqual(l.toArray(), [3, 2, 1]);
  l.sort(null);
  assert.deepStrictEqual(l.toArray(), [1, 2, 3]);
  const failed = { message: 'Failed to compare two elements in the array.' };
  assert.throws(() => l.sort(() => { throw new Error('boom'); }), failed);
  assert.throws(() => l.sort(() => 0.5), failed);
  assert.throws(() => list(2147483647, -2147483648).sort((a, b) => a - b), failed);
  assert.deepStrictEqual(l.toArray(), [1, 2, 3]);
  // An inconsistent comparison never corrupts the list.
  const big = new List_int([...Array(200).keys()]);
  big.sort(() => (Math.random() < 0.5 ? -1 : 1));
  assert.deepStrictEqual(big.toArray().sort((a, b) => a - b), [...Array(200).keys()]);
});

test('predicates and actions: global this, result checks, exceptions pass through', () => {
  const l = list(1, 2, 3, 4);
  assert.strictEqual(l.find((x) => x > 2), 3);
  assert.strictEqual(l.find(() => false), 0);
  assert.strictEqual(l.findIndex(() => false), -1);
  assert.strictEqual(l.findLast((x) => x < 3), 2);
  assert.strictEqual(l.findIndex(1, (x) => x % 2 === 1), 2);
  assert.strictEqual(l.find(() => null), 0);
  assert.throws(() => l.find((x) => 1),
    (e) => e.constructor === Error && e.message === "Invalid function return type for the 'System.Predicate<int>' delegate");
  assert.deepStrictEqual(l.findAll((x) => x % 2 === 0).toArray(), [2, 4]);
  assert.strictEqual(l.exists((x) => x === 4), true);
  assert.strictEqual(l.trueForAll((x) => x > 0), true);
  const seen = [];
  l.forEach(function each(x) { seen.push([x, this === globalThis, arguments.length]); return 'ignored'; });
  assert.deepStrictEqual(seen, [[1, true, 1], [2, true, 1], [3, true, 1], [4, true, 1]]);
  const thrown = new RangeError('mine');
  assert.throws(() => l.forEach(() => { throw thrown; }), (e) => e === thrown);
  assert.strictEqual(l.removeAll((x) => x > 2), 2);
  assert.deepStrictEqual(l.toArray(), [1, 2]);
  assert.throws(() => l.find(5),
    { name: 'TypeError', message: "Impossible to call instance method 'System.Collections.Generic.List<int>.find' using supplied arguments!" });
});

test('iteration follows the list and fails after a change', () => {
  const l = list(1, 2, 3);
  assert.deepStrictEqual([...l], [1, 2, 3]);
  const it = l[Symbol.iterator]();
  assert.deepStrictEqual(Object.keys(it), ['next']);
  assert.throws(() => {
    for (const x of l) l.add(x);
  }, (e) => e.constructor === Error && e.message === 'Collection was modified; enumeration operation may not execute.');
  const done = new List_int()[Symbol.iterator]().next();
  assert.deepStrictEqual(Object.keys(done), ['done']);
  assert.strictEqual(done.done, true);
});

test('a foreign this gives undefined and changes nothing', () => {
  const l = list(1);
  const getCount = Object.getOwnPropertyDescriptor(List_int.prototype, 'count').get;
  assert.strictEqual(getCount.call({}), undefined);
  assert.strictEqual(List_int.prototype.add.call({}, 1), undefined);
  assert.strictEqual(l.count, 1);
  assert.deepStrictEqual(Object.getOwnPropertyNames(List_int.prototype).slice(0, 4),
    ['constructor', 'count', 'capacity', 'add']);
  assert.deepStrictEqual(Object.getOwnPropertyNames(List_int.prototype).slice(-3), ['trueForAll', 'at', 'setAt']);
});

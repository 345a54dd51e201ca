'use strict';
// The binding host through the probe add-on: start-up, classes, callbacks, errors both ways.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const { Worker } = require('node:worker_threads');
const { probe, probePath, Counter, Hidden, Probe } = require('./probe');

test('require returns the exports object Node passed in', () => {
  assert.strictEqual(probe.exportsPassedIn, probe);
  assert.strictEqual(require(probePath), probe);
});

test('the probe exports only napi_register_module_v1 and leaves no napi_* symbol undefined', () => {
  const defined = execFileSync('nm', ['-D', '--defined-only', probePath], { encoding: 'utf8' });
  const names = defined.split('\n').map((l) => l.trim().split(/\s+/).pop()).filter(Boolean);
  assert.deepStrictEqual(names, ['napi_register_module_v1']);
  const undefinedSymbols = execFileSync('nm', ['-D', '--undefined-only', probePath], { encoding: 'utf8' });
  assert.doesNotMatch(undefinedSymbols, /napi_/);
});

test('classes hang under nested namespace objects', () => {
  assert.strictEqual(typeof probe.Quiren, 'object');
  assert.strictEqual(typeof Counter, 'function');
  const result = Probe.namespaceTwice();
  assert.strictEqual(result.same, true);
  assert.deepStrictEqual(Object.keys(result.root), ['A']);
  assert.deepStrictEqual(Object.keys(result.root.A), ['B']);
});

test('a class called without new, and a class without constructor, throw TypeErrors', () => {
  assert.throws(() => Counter(1), { name: 'TypeError', message: "Class constructor cannot be invoked without 'new'" });
  assert.throws(() => new Hidden(), { name: 'TypeError', message: 'Private constructor is not constructable!' });
  assert.ok(Hidden.make() instanceof Hidden);
  assert.throws(() => new Counter('x'), {
    name: 'TypeError',
    message: "Impossible to construct 'Quiren.Probe.Counter' using supplied arguments!",
  });
});

test('instances and constructors are sealed; prototypes are not', () => {
  'use strict';
  const c = new Counter(1);
  assert.ok(Object.isSealed(c));
  assert.throws(() => { c.extra = 1; }, TypeError);
  c.value = 9; // an accessor on the prototype runs its setter
  assert.strictEqual(c.value, 9);
  assert.ok(Object.isSealed(Counter));
  assert.throws(() => { Counter.extra = 1; }, TypeError);
  Counter.prototype.added = function added() { return 'ok'; };
  assert.strictEqual(c.added(), 'ok');
  delete Counter.prototype.added;
});

test('members: methods on the prototype, accessors enumerable, constants read-only', () => {
  'use strict';
  const c = new Counter(5);
  assert.strictEqual(c.increment(), 6);
  assert.strictEqual(c.reset(), undefined);
  assert.strictEqual(c.value, 0);
  assert.deepStrictEqual(Object.keys(Counter.prototype), ['value']);
  const d = Object.getOwnPropertyDescriptor(Counter.prototype, 'value');
  assert.strictEqual(typeof d.get, 'function');
  assert.strictEqual(typeof d.set, 'function');
  assert.ok(!Object.getOwnPropertyDescriptor(Counter.prototype, 'increment').enumerable);
  assert.throws(() => { delete Counter.prototype.increment; }, TypeError);
  assert.strictEqual(Counter.TAB, '\t');
  assert.throws(() => { Counter.TAB = 'x'; }, TypeError);
  assert.strictEqual(Counter.TAB, '\t');
  assert.strictEqual(Counter.NAME, 'counter');
  const first = Counter.READS;
  assert.strictEqual(Counter.READS, first + 1); // a value factory runs on every read
  assert.deepStrictEqual([...new Counter(3)], [0, 1, 2]);
});

test('a foreign this: instance members return undefined and do nothing; statics still run', () => {
  assert.strictEqual(Counter.prototype.increment.call({}), undefined);
  assert.strictEqual(Counter.prototype.increment.call(undefined), undefined);
  const getter = Object.getOwnPropertyDescriptor(Counter.prototype, 'value').get;
  assert.strictEqual(getter.call({}), undefined);
  const setter = Object.getOwnPropertyDescriptor(Counter.prototype, 'value').set;
  const c = new Counter(4);
  assert.strictEqual(setter.call(c), undefined); // no argument: nothing happens
  assert.strictEqual(setter.call(c, 1, 2), undefined); // two arguments: nothing happens
  assert.strictEqual(c.value, 4);
  assert.ok(Counter.create.call({}, 2) instanceof Counter);
});

test('a library error arrives as a plain Error with the exact message and an empty code', () => {
  const message = 'Cannot insert a node of this type at this location.';
  assert.throws(() => new Counter(1).fail(message), (e) => {
    assert.strictEqual(Object.getPrototypeOf(e), Error.prototype);
    assert.strictEqual(e.message, message);
    assert.strictEqual(e.code, '');
    return true;
  });
  assert.throws(() => Probe.throwLibraryError('é ü'), { message: 'é ü' });
  assert.throws(() => Counter.live = 3, { message: "Unable to set read-only property 'live'." });
});

test('a JavaScript exception thrown by a callback passes through library code unchanged', () => {
  const error = new RangeError('from the callback');
  assert.throws(() => Probe.callBack(() => { throw error; }), (e) => e === error);
  const thrownValue = { not: 'an Error' };
  assert.throws(() => Probe.callBack(() => { throw thrownValue; }), (e) => e === thrownValue);
  assert.throws(() => Probe.callBackAndReplace(() => { throw error; }), (e) => {
    assert.notStrictEqual(e, error);
    assert.strictEqual(e.message, 'replaced');
    return true;
  });
  assert.strictEqual(Probe.callBack(() => 42), 42);
});

test('host failures become JavaScript errors', () => {
  // Reading a string as a number: a TypeError with the host's own message and no code.
  assert.throws(() => Probe.readInt32('x'), (e) => {
    assert.ok(e instanceof TypeError);
    assert.ok(e.message.length > 0);
    assert.ok(!('code' in e));
    return true;
  });
  // A TypeError left pending, then a refused host call: the pending TypeError still arrives.
  assert.throws(() => Probe.typeErrorThenCall(() => 1), { name: 'TypeError', message: 'first' });
});

test('delegates: a function made from a library delegate goes back as that delegate', () => {
  const doubler = Probe.makeDoubler();
  assert.strictEqual(doubler(21), 42);
  assert.strictEqual(typeof doubler.__zel_delegate_id__, 'number');
  assert.strictEqual(Probe.isKeptDoubler(doubler), true);
  assert.strictEqual(Probe.applyTransform((x) => x + 1, 4), 5);
  assert.strictEqual(Probe.applyTransform(null, 4), undefined);
  // A forged handle number is never taken for an object.
  const forged = () => 0;
  forged.__zel_delegate_id__ = doubler.__zel_delegate_id__;
  forged.__zel_delegate_ptr__ = doubler.__zel_delegate_ptr__ + 1;
  assert.strictEqual(Probe.isKeptDoubler(forged), false);
  forged.__zel_delegate_ptr__ = 12345;
  assert.strictEqual(Probe.applyTransform(forged, 1), undefined);
});

test('a delegate made from a JavaScript function is usable only during the call that made it', () => {
  Probe.keepTransform((x) => x * 3);
  assert.throws(() => Probe.invokeKeptTransform(2), /can no longer be used/);
});

test('a second environment (worker) fails at its first class with the duplicate-key error', async () => {
  const worker = new Worker(`require(${JSON.stringify(probePath)})`, { eval: true });
  const error = await new Promise((resolve) => {
    worker.on('error', resolve);
    worker.on('exit', () => resolve(null));
  });
  assert.ok(error, 'the worker load should fail');
  assert.match(error.message, /same key/);
});

test('JsArray operations go to the JavaScript array itself', () => {
  const array = ['a', 'b', 'c'];
  const report = Probe.arrayOps(array);
  assert.strictEqual(report.count, 3);
  assert.strictEqual(report.indexOfText, 1); // another handle of the same text is found
  assert.strictEqual(report.indexOfObject, -1);
  assert.strictEqual(report.removeMissing, false);
  assert.strictEqual(report.removeB, true);
  assert.strictEqual(report.pushed, 6);
  assert.strictEqual(report.copyTo, 'Destination array is not long enough');
  assert.strictEqual(report.freshCurrent, 'Invalid JsArray.Enumerator state');
  assert.deepStrictEqual(report.removed, ['first', 'a']);
  assert.strictEqual(report.afterSplice, 4);
  assert.strictEqual(report.afterClear, undefined); // an enumerator made before Clear reads undefined
  assert.deepStrictEqual(array, []);
  const noPush = ['x'];
  noPush.push = 5;
  assert.throws(() => Probe.arrayOps(noPush), { message: "No 'push' function on JsArray" });
});

test('QUIREN_NODE_HOST_DEBUG, even empty, makes start-up wait for a debugger', () => {
  const { spawnSync } = require('node:child_process');
  const load = `require(${JSON.stringify(probePath)}); console.log('loaded')`;
  const env = { ...process.env };
  delete env.QUIREN_NODE_HOST_DEBUG;
  const plain = spawnSync(process.execPath, ['-e', load], { env, encoding: 'utf8', timeout: 30000 });
  assert.strictEqual(plain.stdout.trim(), 'loaded');
  const waiting = spawnSync(process.execPath, ['-e', load], {
    env: { ...env, QUIREN_NODE_HOST_DEBUG: '' }, encoding: 'utf8', timeout: 1500, killSignal: 'SIGKILL',
  });
  assert.strictEqual(waiting.signal, 'SIGKILL');
  assert.strictEqual(waiting.stdout, '');
});

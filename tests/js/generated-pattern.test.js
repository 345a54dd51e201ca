'use strict';
// The generated registration pattern, through the probe classes of tests/js/decl/probe.api.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { probe } = require('./probe');

const { Shape, Square, Names, Chooser, ProbeKind } = probe.Quiren.Shapes;
const generated = path.join(__dirname, '..', '..', 'build', 'release', 'generated');
const surface = JSON.parse(fs.readFileSync(path.join(generated, 'probe', 'surface.json'), 'utf8'));
const statics = (C) => Object.getOwnPropertyNames(C).filter((k) => !['length', 'name', 'prototype', 'arguments', 'caller'].includes(k));
const own = (C) => Object.getOwnPropertyNames(C.prototype).filter((k) => k !== 'constructor');

test('member names: the whole leading run of capitals lowered, one letter kept', () => {
  assert.deepStrictEqual(own(Names), ['nodeType', 'xpath', 'href', 'mwsmallCaps', 'X', 'uicompat97To2003']);
  const names = new Names();
  assert.deepStrictEqual([names.nodeType, names.xpath, names.href, names.mwsmallCaps, names.X, names.uicompat97To2003()],
    [1, 2, 3, 5, 6, 4]);
  const entry = surface.classes.find((c) => c.name === 'Names');
  assert.deepStrictEqual(entry.properties.map((p) => [p.name, p.js]),
    [['NodeType', 'nodeType'], ['XPath', 'xpath'], ['HRef', 'href'], ['MWSmallCaps', 'mwsmallCaps'], ['X', 'X']]);
});

test('flattened classes: read-only then read-write properties, own members first, hiding by name', () => {
  assert.deepStrictEqual(own(Square), ['area', 'kind', 'sides', 'name', 'clone', 'describe', 'self']);
  assert.deepStrictEqual(statics(Square), ['version']);
  assert.deepStrictEqual(statics(Shape), ['made', 'version']);
  assert.ok(!(new Square() instanceof Shape));
  const sq = new Square();
  assert.strictEqual(sq.clone(), 'Square.Clone');
  assert.strictEqual(sq.sides, 4);
  assert.strictEqual(sq.describe(2), '4 sides, detail 2');
  assert.strictEqual(Square.version(), '1.0');
  assert.strictEqual(Shape.made, 3);
  assert.strictEqual(new Shape().clone(true), 'Shape.Clone deep');
  assert.ok(Object.isFrozen(Square));
  assert.ok(Object.isSealed(sq));
  assert.ok(!Object.isSealed(Square.prototype));
  const describe = surface.classes.find((c) => c.name === 'Square').methods.find((m) => m.js === 'describe');
  assert.strictEqual(describe.declaringClass, 'Quiren.Shapes.Shape');
});

test('the six fixed texts', () => {
  const sq = new Square();
  const typeError = (message) => ({ name: 'TypeError', message });
  assert.throws(() => new Shape(1, 2, 3),
    typeError("Impossible to construct 'Quiren.Shapes.Shape' using supplied arguments!"));
  assert.throws(() => sq.clone(true),
    typeError("Impossible to call instance method 'Quiren.Shapes.Square.clone' using supplied arguments!"));
  // An inherited method names the class that declares it.
  assert.throws(() => sq.describe('x'),
    typeError("Impossible to call instance method 'Quiren.Shapes.Shape.describe' using supplied arguments!"));
  assert.throws(() => Square.version(1),
    typeError("Impossible to call static method 'Quiren.Shapes.Shape.version' using supplied arguments!"));
  assert.throws(() => { sq.sides = 'many'; },
    typeError("Impossible to set 'Shape.sides' property using supplied value"));
  assert.strictEqual(sq.sides, 4);
  const readOnly = (e) => e.constructor === Error && e.message === "Unable to set read-only property 'Kind'.";
  assert.throws(() => { sq.kind = 2; }, readOnly);
  assert.throws(() => new Function('o', 'o.kind = 2')(sq), readOnly);
  assert.throws(() => new Function('o', '"use strict"; o.kind = 2')(sq), readOnly);
  assert.strictEqual(sq.kind, ProbeKind.Alpha);
  assert.throws(() => { Shape.made = 1; },
    (e) => e.constructor === Error && e.message === "Unable to set read-only property 'Made'.");
  // Indexer text (the shorter form) comes from the list in generated-list.test.js.
});

test('results are wrapped by their declared type, a new wrapper each time; null stays null', () => {
  const sq = new Square();
  const a = sq.self();
  const b = sq.self();
  assert.ok(a instanceof Shape && !(a instanceof Square));
  assert.notStrictEqual(a, b);
  assert.strictEqual(a.sides, 4);
  a.sides = 5;
  assert.strictEqual(sq.sides, 5);
  assert.strictEqual(sq.name, null);
});

test('a wrong this gives undefined without converting or calling', () => {
  const getSides = Object.getOwnPropertyDescriptor(Shape.prototype, 'sides').get;
  const setSides = Object.getOwnPropertyDescriptor(Shape.prototype, 'sides').set;
  const chooser = new Chooser();
  assert.strictEqual(getSides.call(chooser), undefined);
  assert.strictEqual(Shape.prototype.describe.call(chooser, 1), undefined);
  assert.strictEqual(setSides.call(chooser, 9), undefined);
  // The value is still converted first.
  assert.throws(() => setSides.call(chooser, 'x'), TypeError);
  // A library subclass counts: Shape's getter on a Square wrapper.
  assert.strictEqual(getSides.call(new Square()), 4);
  // A library error from a setter arrives as an Error.
  assert.throws(() => { new Shape().sides = -1; }, /A shape has no negative sides/);
});

test('overload choice: exact count, then the first whose arguments all convert, in rank order', () => {
  const c = new Chooser();
  // A number meets an enumeration first, read as the host's 32-bit getter reads it (2.5 is 2).
  const cases = [
    [[ProbeKind.Beta], 'enum'], [['alpha'], 'enum'], [[null], 'object'], [[new Square()], 'object'],
    [[true], 'bool'], [[5], 'int32'], [[7.5], 'double'], [[2.5], 'enum'], [['text'], 'string'], [['red'], 'color'],
    [['#00FF00'], 'color'], [[2147483648], 'double'],
    [[1, 2], 'int32,int32'], [[1, 'b'], 'int32,string'], [['a', 1], 'string,int32'],
  ];
  for (const [args, expected] of cases)
    assert.strictEqual(c.pick(...args), expected, JSON.stringify(args));
  assert.throws(() => c.pick(), TypeError);
  assert.throws(() => c.pick(1, 2, 3), TypeError);
  assert.throws(() => c.pick({}), TypeError);
  assert.throws(() => c.pick(1.5, 2), TypeError);
  const pick = surface.classes.find((c) => c.name === 'Chooser').methods[0];
  assert.deepStrictEqual(pick.overloads, [['int32', 'int32'], ['int32', 'string'], ['string', 'int32'],
    ['ProbeKind'], ['Shape'], ['Shape[]'], ['string[]'], ['bool'], ['int32'], ['color'], ['string'], ['double']]);
});

test('arrays of library objects and of strings cross element by element, after single objects', () => {
  const c = new Chooser();
  // An Array meets the array overloads only; an empty one the first of them.
  assert.strictEqual(c.pick([new Shape(), null, new Square()]), 'shapes 3');
  assert.strictEqual(c.pick(['a', null, 'b']), 'strings a null b');
  assert.strictEqual(c.pick([]), 'shapes 0');
  // One element that converts to neither makes the whole Array refuse.
  assert.throws(() => c.pick([new Shape(), 'a']), TypeError);
  assert.throws(() => c.pick([1]), TypeError);
  // Results: a new Array of wrappers (null slots stay null) and of strings.
  const shapes = Chooser.shapes(2);
  assert.ok(Array.isArray(shapes));
  assert.deepStrictEqual(shapes.map((s) => s && s.sides), [3, 4, null]);
  assert.ok(shapes[0] instanceof Shape);
  assert.deepStrictEqual(Chooser.words(), ['a', null, 'c']);
});

test('runs: classes, enumerations, delegates, each in case-insensitive order', () => {
  assert.deepStrictEqual(surface.order, ['Quiren.Shapes.Chooser', 'Quiren.Shapes.CompoundFiles', 'Quiren.Shapes.Gauge', 'Quiren.Shapes.Loader', 'Quiren.Shapes.Names', 'Quiren.Shapes.Shape',
    'Quiren.Shapes.Sorter', 'Quiren.Shapes.Square', 'Quiren.Shapes.Units', 'Quiren.Tarnel.Border', 'Quiren.Tarnel.JSImage', 'Quiren.Tarnel.JSSize', 'Quiren.Shapes.ProbeKind',
    'Comparison_int']);
  assert.ok(Object.isFrozen(ProbeKind));
});

test('a registration that fails stops the runs there and the load throws', () => {
  const file = path.join(__dirname, '..', '..', 'build', 'release', 'quiren_failing.node');
  const m = { exports: {} };
  assert.throws(() => process.dlopen(m, file), { message: 'An item with the same key has already been added.' });
  const ns = m.exports.Quiren.Failing;
  assert.deepStrictEqual(Object.keys(ns), ['Alpha', 'Beta']);
  assert.strictEqual(typeof ns.Alpha, 'function');
});

test('delegates both ways: library comparisons as functions, functions as comparisons', () => {
  const { Sorter } = probe.Quiren.Shapes;
  const descending = Sorter.descending();
  assert.strictEqual(typeof descending, 'function');
  assert.strictEqual(descending(1, 2), 1);
  const text = "Impossible to invoke 'System.Comparison<int>' delegate using supplied arguments!";
  assert.throws(() => descending(1, 2, 3), { name: 'TypeError', message: text });
  assert.throws(() => descending('a', 1), { name: 'TypeError', message: text });
  // Handed back, it is the same library comparison; any other function goes through the maker.
  assert.strictEqual(Sorter.isDescending(descending), true);
  assert.strictEqual(Sorter.isDescending((a, b) => b - a), false);
  assert.strictEqual(Sorter.apply((a, b) => a - b, 1, 3), -2);
  assert.throws(() => Sorter.apply(() => 'x', 1, 3),
    (e) => e.constructor === Error && e.message === "Invalid function return type for the 'System.Comparison<int>' delegate");
  assert.throws(() => Sorter.apply(5, 1, 3), TypeError);
  assert.throws(() => new Sorter(), TypeError);
});

test('a static class is a frozen plain object of static members and constants', () => {
  const { Units } = probe.Quiren.Shapes;
  assert.strictEqual(typeof Units, 'object');
  assert.ok(Object.isFrozen(Units));
  assert.deepStrictEqual(Object.keys(Units), ['product', 'tabChar', 'nonBreakingSpaceChar', 'crLf']);
  assert.deepStrictEqual(Object.getOwnPropertyNames(Units), ['product', 'toPoints', 'tabChar', 'nonBreakingSpaceChar', 'crLf']);
  assert.deepStrictEqual([Units.tabChar, Units.nonBreakingSpaceChar, Units.crLf], ['\t', '\u00a0', '\r\n']);
  assert.strictEqual(Units.product, 'Probe Units');
  assert.throws(() => { Units.product = 'x'; },
    (e) => e.constructor === Error && e.message === "Unable to set read-only property 'Product'.");
  const toPoints = Units.toPoints;
  assert.strictEqual(toPoints(2), 144);
  assert.strictEqual(Units.toPoints(96, 96), 72);
  assert.throws(() => Units.toPoints('a'),
    { name: 'TypeError', message: "Impossible to call static method 'Quiren.Shapes.Units.toPoints' using supplied arguments!" });
});

test('a shared instance is wrapped anew on each read; toString is registered last and checks no class', () => {
  const { Gauge, Shape } = probe.Quiren.Shapes;
  const entry = surface.classes.find((c) => c.name === 'Gauge');
  assert.deepStrictEqual(entry.constants, [{ js: 'empty', name: 'Empty', kind: 'shared', type: 'Gauge' }]);
  assert.strictEqual(entry.toString, true);
  assert.deepStrictEqual(Object.getOwnPropertyNames(Gauge.prototype), ['constructor', 'level', 'same', 'toString']);
  assert.deepStrictEqual(Object.getOwnPropertyNames(Gauge).slice(-2), ['of', 'empty']);

  const first = Gauge.empty;
  const second = Gauge.empty;
  assert.notStrictEqual(first, second);
  assert.ok(first instanceof Gauge);
  assert.ok(first.same(second));
  assert.strictEqual(first.level, 0);
  const shared = Object.getOwnPropertyDescriptor(Gauge, 'empty');
  assert.strictEqual(shared.set, undefined);
  assert.strictEqual(typeof shared.get, 'function');
  assert.throws(() => { Gauge.empty = Gauge.of(1); }, TypeError);

  assert.strictEqual(String(Gauge.of(3)), 'level 3');
  assert.strictEqual(`${Gauge.of(4)}`, 'level 4');
  assert.strictEqual(Gauge.of(5).toString('ignored', 2), 'level 5');
  // Any library object as `this` gives its own text form; anything else gives undefined.
  const toString = Gauge.prototype.toString;
  assert.strictEqual(typeof toString.call(new Shape(4)), 'string');
  assert.strictEqual(toString.call({}), undefined);
  assert.strictEqual(Object.prototype.propertyIsEnumerable.call(Gauge.prototype, 'toString'), false);
});

test('an image parameter ranks after streams and byte arrays', () => {
  const { Loader } = probe.Quiren.Shapes;
  const { JSImage } = probe.Quiren.Tarnel;
  const take = surface.classes.find((c) => c.name === 'Loader').methods.find((m) => m.js === 'take');
  assert.deepStrictEqual(take.overloads, [['stream'], ['bytes'], ['JSImage']]);
  const loader = new Loader();
  assert.strictEqual(loader.take(new JSImage(__filename)), `image ${fs.statSync(__filename).size}`);
  assert.strictEqual(loader.take(null), 'null stream');
  assert.throws(() => loader.take(1), TypeError);
});

test('members bound to a binding-side function get the object first and convert both ways', () => {
  const { Loader } = probe.Quiren.Shapes;
  const { JSSize } = probe.Quiren.Tarnel;
  const loader = new Loader();
  assert.deepStrictEqual([loader.frame2.width, loader.frame2.height], [0, 0]);
  loader.frame2 = new JSSize(3, 4);
  assert.deepStrictEqual([loader.frame2.width, loader.frame2.height], [3, 4]);
  assert.notStrictEqual(loader.frame2, loader.frame2);
  assert.strictEqual(loader.scaled2(2).height, 8);
  assert.throws(() => { loader.frame2 = 5; },
    { name: 'TypeError', message: "Impossible to set 'Loader.frame2' property using supplied value" });
  assert.strictEqual(loader.frame2.width, 3);
  assert.throws(() => loader.scaled2(),
    { name: 'TypeError', message: "Impossible to call instance method 'Quiren.Shapes.Loader.scaled2' using supplied arguments!" });
  assert.strictEqual(Object.getOwnPropertyDescriptor(Loader.prototype, 'frame2').get.call({}), undefined);
});

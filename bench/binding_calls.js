'use strict';
// Per-call cost of the binding core, measured through the test-only probe add-on (release build):
// node bench/binding_calls.js
const path = require('node:path');
const { Counter, Probe } = require(path.join(__dirname, '..', 'build', 'release', 'quiren_probe.node')).Quiren.Probe;

function measure(name, iterations, body) {
  body(Math.min(iterations, 10000)); // warm-up
  const start = process.hrtime.bigint();
  body(iterations);
  const ns = Number(process.hrtime.bigint() - start);
  console.log(`${name.padEnd(36)} ${(ns / iterations).toFixed(1).padStart(9)} ns/op`);
}

const counter = new Counter(0);
measure('method call (increment)', 2e6, (n) => { for (let i = 0; i < n; i++) counter.increment(); });
measure('property get (value)', 2e6, (n) => { let s = 0; for (let i = 0; i < n; i++) s += counter.value; return s; });
measure('property set (value)', 2e6, (n) => { for (let i = 0; i < n; i++) counter.value = i; });
measure('construct and drop (new Counter)', 1e6, (n) => { for (let i = 0; i < n; i++) new Counter(i); });
measure('static call with conversion (int32)', 1e6, (n) => { for (let i = 0; i < n; i++) Probe.convert('int32', i); });
const big = Array.from({ length: 100000 }, (_, i) => i);
measure('array of 10^5 int32 in and out', 20, (n) => { for (let i = 0; i < n; i++) Probe.sequence('array', big); });
measure('colour parse and write', 1e6, (n) => { for (let i = 0; i < n; i++) Probe.convert('color', 'rgb(1,2,3)'); });

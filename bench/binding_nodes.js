'use strict';
// Cost of walking and editing the node tree from JavaScript, on one paragraph of 100,000 runs
// (release build): node --expose-gc bench/binding_nodes.js
// Each figure is the best of three rounds, after a full collection when --expose-gc is given; the
// collection of the wrappers a round makes counts in the round.
const path = require('node:path');
const { Document, Run } = require(path.join(__dirname, '..')).Quiren.Tarnel;

const RUNS = 100000;

function measure(name, steps, body, rounds = 3) {
  let best = Infinity;
  for (let r = 0; r < rounds; r++) {
    if (global.gc) global.gc();
    const start = process.hrtime.bigint();
    body();
    best = Math.min(best, Number(process.hrtime.bigint() - start));
  }
  console.log(`${name.padEnd(40)} ${(best / steps).toFixed(1).padStart(10)} ns/step  (${steps} steps)`);
}

const doc = new Document();
const para = doc.firstSection.body.firstParagraph;
measure('new Run + appendChild', RUNS, () => {
  for (let i = 0; i < RUNS; i++) para.appendChild(new Run(doc, 'x'));
}, 1);
measure('new Run alone', RUNS, () => {
  for (let i = 0; i < RUNS; i++) new Run(doc, 'x');
});
measure('walk firstChild/nextSibling', RUNS, () => {
  let n = 0;
  for (let node = para.firstChild; node !== null; node = node.nextSibling) n++;
  return n;
});
measure('count (paragraph, after an edit each)', 1000, () => {
  let s = 0;
  for (let i = 0; i < 1000; i++) {
    para.customNodeId = i;
    s += para.count;
  }
  return s;
});
const runs = para.getChildNodes(21, false);
measure('count (collection, unchanged tree)', 100000, () => {
  let s = 0;
  for (let i = 0; i < 100000; i++) s += runs.count;
  return s;
});
measure('at(i) loop over i < count', RUNS, () => {
  let n = 0;
  for (let i = 0; i < runs.count; i++) if (runs.at(i) !== null) n++;
  return n;
});
measure('iterator (for...of)', RUNS, () => {
  let n = 0;
  for (const node of runs) if (node) n++;
  return n;
});
measure('getChild(Any, i, false) loop, i < count', 2000, () => {
  let n = 0;
  for (let i = 0; i < 2000 && i < para.count; i++) if (para.getChild(0, i, false) !== null) n++;
  return n;
});

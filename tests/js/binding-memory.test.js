'use strict';
// Wrappers created and dropped in a loop leave memory flat: finalizers free the library objects.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const { probePath } = require('./probe');

const child = `
const { Counter, Probe } = require(${JSON.stringify(probePath)}).Quiren.Probe;
const settle = async () => {
  for (let i = 0; i < 4; i++) { global.gc(); await new Promise((r) => setImmediate(r)); }
};
(async () => {
  const churn = (n) => { for (let i = 0; i < n; i++) new Counter(i).increment(); };
  churn(100000);
  await settle();
  const before = process.memoryUsage().rss;
  for (let round = 0; round < 10; round++) { churn(100000); await settle(); }
  await settle();
  const after = process.memoryUsage().rss;
  console.log(JSON.stringify({ before, after, live: Counter.live, handles: Probe.liveHandles() }));
})();
`;

test('10^6 wrappers created and dropped leave memory flat', () => {
  const out = execFileSync(process.execPath, ['--expose-gc', '-e', child], { encoding: 'utf8', timeout: 300000 });
  const { before, after, live } = JSON.parse(out.trim().split('\n').pop());
  assert.ok(live < 10000, `library objects still alive: ${live}`);
  assert.ok(after - before < 64 * 1024 * 1024, `resident set grew by ${after - before} bytes`);
});

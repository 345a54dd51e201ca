'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const path = require('node:path');

const modulePath = path.join(__dirname, '..', '..', 'build', 'release', 'quiren_tarnel.node');

test('the package entry loads the native module and returns its exports object', () => {
  const lib = require('../..');
  assert.strictEqual(typeof lib, 'object');
  assert.notStrictEqual(lib, null);
  assert.strictEqual(require(modulePath), lib);
});

test('the module exports only napi_register_module_v1', () => {
  const out = execFileSync('nm', ['-D', '--defined-only', modulePath], { encoding: 'utf8' });
  const symbols = out.split('\n').map((l) => l.trim().split(/\s+/).pop()).filter(Boolean);
  assert.deepStrictEqual(symbols, ['napi_register_module_v1']);
});

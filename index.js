'use strict';
// The whole entry: load the native module built by `npm install` and hand back its exports.
const path = require('path');

const candidates = [
  process.env.QUIREN_TARNEL_MODULE,
  path.join(__dirname, 'build', 'release', 'quiren_tarnel.node'),
].filter(Boolean);

let lastError;
for (const file of candidates) {
  try {
    module.exports = require(file);
    lastError = undefined;
    break;
  } catch (e) {
    lastError = e;
  }
}
if (lastError) throw lastError;

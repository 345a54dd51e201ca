'use strict';
// Loads the test-only probe add-on (built by the release configuration).
const path = require('node:path');

const probePath = path.join(__dirname, '..', '..', 'build', 'release', 'quiren_probe.node');
const probe = require(probePath);

module.exports = { probe, probePath, ...probe.Quiren.Probe };

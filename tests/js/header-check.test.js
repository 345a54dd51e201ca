'use strict';
// The header check compiles each header alone: a header that leans on what its includer included
// first, or that cannot be included twice, fails the build under its own name.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');

const root = path.join(__dirname, '..', '..');

test('a header lacking an include or its guard fails the check; the intact copy passes', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'header-check-'));
  try {
    const intact = fs.readFileSync(path.join(root, 'base', 'drawing', 'Point.h'), 'utf8');
    const copies = {
      'Point.h': intact,
      'PointWithoutInclude.h': intact.replace('#include <cstdint>\n', ''),
      'PointWithoutGuard.h': intact.replace('#pragma once\n', ''),
    };
    const folder = path.join(dir, 'src', 'base', 'drawing');
    fs.mkdirSync(folder, { recursive: true });
    for (const [name, text] of Object.entries(copies)) {
      if (name !== 'Point.h') assert.notStrictEqual(text, intact, `${name} must differ from the intact copy`);
      fs.writeFileSync(path.join(folder, name), text);
    }
    const module = path.join(root, 'cmake', 'HeaderCheck.cmake').replaceAll('\\', '/');
    fs.writeFileSync(path.join(dir, 'CMakeLists.txt'), [
      'cmake_minimum_required(VERSION 3.25)',
      'project(HeaderCheckProbe LANGUAGES CXX)',
      'set(CMAKE_CXX_STANDARD 20)',
      `include(${module})`,
      'file(GLOB headers ${CMAKE_SOURCE_DIR}/src/base/drawing/*.h)',
      'quiren_check_headers(probe ${CMAKE_SOURCE_DIR}/src ${headers})',
      'target_include_directories(probe PRIVATE ${CMAKE_SOURCE_DIR}/src)',
      '',
    ].join('\n'));
    const build = path.join(dir, 'build');
    const configure = spawnSync('cmake', ['-S', dir, '-B', build, '-G', 'Ninja'], { encoding: 'utf8' });
    assert.strictEqual(configure.status, 0, configure.stdout + configure.stderr);
    // -k 0: every check runs, so one failure does not hide another.
    const run = spawnSync('cmake', ['--build', build, '--', '-k', '0'], { encoding: 'utf8' });
    const output = run.stdout + run.stderr;
    assert.notStrictEqual(run.status, 0, output);
    const failed = [...output.matchAll(/^FAILED: .*\/([A-Za-z]+\.h)\.cpp\.o/gm)].map((m) => m[1]).sort();
    assert.deepStrictEqual(failed, ['PointWithoutGuard.h', 'PointWithoutInclude.h'], output);
    assert.match(output, /PointWithoutInclude\.h:\d+:\d+: error: .*int32_t/);
    assert.match(output, /PointWithoutGuard\.h:\d+:\d+: error: redefinition/);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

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

test('a header lacking an include or its guard fails the check; intact headers pass', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'header-check-'));
  try {
    const intact = fs.readFileSync(path.join(root, 'base', 'drawing', 'Point.h'), 'utf8');
    // Headers that reach the kernel header compile with its standard headers precompiled; that
    // must not hide a standard header the kernel does not include.
    const files = {
      'base/core/Kernel.h': '#pragma once\n#include <string>\ninline std::string KernelName() { return "k"; }\n',
      'base/text/Label.h': '#pragma once\n#include "base/core/Kernel.h"\nstruct Label { std::string text = KernelName(); };\n',
      'base/text/LabelList.h': '#pragma once\n#include "base/core/Kernel.h"\nstruct LabelList { std::vector<std::string> labels; };\n',
      'base/drawing/Point.h': intact,
      'base/drawing/PointWithoutInclude.h': intact.replace('#include <cstdint>\n', ''),
      'base/drawing/PointWithoutGuard.h': intact.replace('#pragma once\n', ''),
    };
    for (const [name, text] of Object.entries(files)) {
      if (name.startsWith('base/drawing/PointWithout')) assert.notStrictEqual(text, intact, name);
      fs.mkdirSync(path.dirname(path.join(dir, 'src', name)), { recursive: true });
      fs.writeFileSync(path.join(dir, 'src', name), text);
    }
    const module = path.join(root, 'cmake', 'HeaderCheck.cmake').replaceAll('\\', '/');
    fs.writeFileSync(path.join(dir, 'CMakeLists.txt'), [
      'cmake_minimum_required(VERSION 3.25)',
      'project(HeaderCheckProbe LANGUAGES CXX)',
      'set(CMAKE_CXX_STANDARD 20)',
      `include(${module})`,
      'file(GLOB_RECURSE headers ${CMAKE_SOURCE_DIR}/src/*.h)',
      'add_library(paths INTERFACE)',
      'target_include_directories(paths INTERFACE ${CMAKE_SOURCE_DIR}/src)',
      'quiren_check_headers(probe ${CMAKE_SOURCE_DIR}/src ${headers} KERNELS base/core/Kernel.h LINK paths)',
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
    assert.deepStrictEqual(failed, ['LabelList.h', 'PointWithoutGuard.h', 'PointWithoutInclude.h'], output);
    assert.match(output, /PointWithoutInclude\.h:\d+:\d+: error: .*int32_t/);
    assert.match(output, /PointWithoutGuard\.h:\d+:\d+: error: redefinition/);
    assert.match(output, /LabelList\.h:\d+:\d+: error: .*vector/);
    // The intact headers passed, the kernel's followers in the precompiled group.
    const objects = path.join(build, 'CMakeFiles');
    assert.ok(fs.existsSync(path.join(objects, 'probe_0.dir', 'headercheck', 'probe_0', 'base', 'text', 'Label.h.cpp.o')));
    assert.ok(fs.existsSync(path.join(objects, 'probe.dir', 'headercheck', 'probe', 'base', 'drawing', 'Point.h.cpp.o')));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

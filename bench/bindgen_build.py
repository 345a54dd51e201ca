#!/usr/bin/env python3
"""Build cost of generated registrations: declares 100 test classes of 25 members each, runs
tools/bindgen on them and compiles the generated units at -O2 with the release flags. Reports
the generator's time and the CPU time (user + system) of the compilers. Run after
`scripts/build release` (it needs build/release/generated for nothing but the include layout).

    python3 bench/bindgen_build.py [--classes 100] [--members 25] [--units 8] [--jobs 4]
"""
import argparse
import os
import resource
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def write_inputs(directory, classes, members):
    """A C++ header of the test classes and their declaration file: per class a constructor pair,
    read-only and read-write properties and overloaded methods, each class deriving from the
    previous one of its group of ten (so inherited members are flattened)."""
    header, api = ['#pragma once', '#include "base/core/Object.h"', '#include "base/core/String.h"',
                   'namespace Bench {'], ['include "%s"' % os.path.join(directory, 'BenchClasses.h')]
    kinds = ['get int32 Value{n}', 'getset string Text{n}', 'method int32 Sum{n} (int32 a, int32 b)',
             'method string Join{n} (string a, double b)', 'method void Touch{n} ()']
    for c in range(classes):
        base = ' : Bench.C%d' % (c - 1) if c % 10 else ''
        cpp_base = 'C%d' % (c - 1) if c % 10 else '::Quiren::Object'
        header.append('class C%d : public %s {' % (c, cpp_base))
        header.append('public:')
        header.append('    C%d() = default;' % c)
        header.append('    explicit C%d(int32_t) {}' % c)
        api.append('class Bench.C%d%s = ::Bench::C%d' % (c, base, c))
        api.append('    ctor ()')
        api.append('    ctor (int32 seed)')
        for m in range(members - 2):
            n = '%d_%d' % (c, m)
            kind = kinds[m % len(kinds)]
            api.append('    ' + kind.format(n=n))
            if kind.startswith('get int32'):
                header.append('    int32_t Value%s() const { return %d; }' % (n, m))
            elif kind.startswith('getset'):
                header.append('    ::Quiren::String Text%s() const { return text_; }' % n)
                header.append('    void SetText%s(const ::Quiren::String& v) { text_ = v; }' % n)
            elif 'Sum' in kind:
                header.append('    int32_t Sum%s(int32_t a, int32_t b) const { return a + b; }' % n)
            elif 'Join' in kind:
                header.append('    ::Quiren::String Join%s(const ::Quiren::String& a, double) const { return a; }' % n)
                api.append('    method string Join%s (string a)' % n)
                header.append('    ::Quiren::String Join%s(const ::Quiren::String& a) const { return a; }' % n)
            else:
                header.append('    void Touch%s() {}' % n)
        header.append('    ::Quiren::String text_;' if c % 10 == 0 else '')
        header.append('};')
    header.append('}')
    with open(os.path.join(directory, 'BenchClasses.h'), 'w') as f:
        f.write('\n'.join(header) + '\n')
    with open(os.path.join(directory, 'bench.api'), 'w') as f:
        f.write('\n'.join(api) + '\n')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--classes', type=int, default=100)
    parser.add_argument('--members', type=int, default=25)
    parser.add_argument('--units', type=int, default=4)
    parser.add_argument('--jobs', type=int, default=4)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as directory:
        write_inputs(directory, args.classes, args.members)
        out = os.path.join(directory, 'gen', 'bench')
        start = time.perf_counter()
        subprocess.run([sys.executable, os.path.join(ROOT, 'tools', 'bindgen', 'bindgen.py'), '--set', 'bench',
                        '--units', str(args.units), '--out', out, os.path.join(directory, 'bench.api')], check=True)
        generated = time.perf_counter() - start
        sources = [os.path.join(out, 'Registrations_%d.cpp' % i) for i in range(args.units)]
        lines = sum(sum(1 for _ in open(s)) for s in sources)
        flags = ['-std=c++20', '-O2', '-fPIC', '-fvisibility=hidden', '-fvisibility-inlines-hidden', '-DNAPI_VERSION=8', '-Wall', '-Wextra', '-I' + ROOT,
                 '-I' + os.path.join(directory, 'gen'), '-I/usr/include/node']

        def compile_unit(source):
            subprocess.run(['c++'] + flags + ['-c', source, '-o', source + '.o'], check=True)

        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        with ThreadPoolExecutor(args.jobs) as pool:
            list(pool.map(compile_unit, sources))
        wall = time.perf_counter() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
        print('%d classes x %d members: generator %.2f s, %d lines in %d units' % (
            args.classes, args.members, generated, lines, args.units))
        print('compile -O2: CPU %.1f s (user+sys over all units), wall %.1f s with %d jobs' % (cpu, wall, args.jobs))


if __name__ == '__main__':
    main()

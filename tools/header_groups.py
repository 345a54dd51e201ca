#!/usr/bin/env python3
"""Groups headers for the header check by the first kernel header they reach through their own
includes, so that the check can precompile, for each group, the standard headers that its kernel
header's includes name: the group's headers would parse them anyway, so the check hides nothing.

usage: header_groups.py ROOT KERNEL[;KERNEL...] HEADER...
Prints two lines per kernel header, in the order given: the standard headers its include closure
names, then the headers (as given) whose closure reaches it and no earlier kernel header; both
';'-separated. Paths of the project's headers are relative to ROOT, as the sources include them.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+([<"])([^">]+)[">]', re.M)


def main(argv):
    root, kernels, headers = argv[0], argv[1], argv[2:]
    parsed = {}

    def includes(rel):
        if rel not in parsed:
            path = os.path.join(root, rel)
            text = ""
            if os.path.isfile(path):
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
            parsed[rel] = INCLUDE.findall(text)
        return parsed[rel]

    def closure(rel):
        seen, system, stack = set(), set(), [rel]
        while stack:
            cur = stack.pop()
            if cur in seen:
                continue
            seen.add(cur)
            for kind, name in includes(cur):
                if kind == '"':
                    stack.append(name)
                else:
                    system.add(name)
        return seen, system

    kernels = kernels.split(";")
    groups = {kernel: [] for kernel in kernels}
    for header in headers:
        rel = os.path.relpath(header, root).replace(os.sep, "/")
        reached = closure(rel)[0]
        for kernel in kernels:
            if rel != kernel and kernel in reached:
                groups[kernel].append(header)
                break
    for kernel in kernels:
        print(";".join(sorted(closure(kernel)[1])))
        print(";".join(groups[kernel]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

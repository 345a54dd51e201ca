#!/usr/bin/env python3
"""Checks that includes between the source folders form a graph without cycles, and that nothing
outside binding/ includes binding/, and that only formats/ itself (its registrations in
formats/BuiltInFormats.cpp) and binding/ include formats/. Prints the folder graph with --graph. Exit 1 on a violation."""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
AREAS = ["base", "text", "model", "drawing", "layout", "render", "fields", "charts", "formats", "services", "binding"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    return os.path.dirname(path).replace(os.sep, "/")


def collect():
    graph = {}
    for area in AREAS:
        for dirpath, _, files in os.walk(os.path.join(ROOT, area)):
            for name in files:
                if not name.endswith((".h", ".cpp", ".c", ".inc")):
                    continue
                full = os.path.join(dirpath, name)
                src = folder_of(os.path.relpath(full, ROOT))
                with open(full, encoding="utf-8", errors="replace") as f:
                    for inc in INCLUDE.findall(f.read()):
                        if inc.split("/")[0] not in AREAS:
                            continue
                        dst = folder_of(inc)
                        if dst != src:
                            graph.setdefault(src, {}).setdefault(dst, full)
                graph.setdefault(src, {})
    return graph


def find_cycle(graph):
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, {})):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main():
    sys.setrecursionlimit(10000)
    graph = collect()
    if "--graph" in sys.argv:
        for src in sorted(graph):
            print(src + " -> " + ", ".join(sorted(graph[src])))
    errors = []
    for src, dsts in graph.items():
        for dst, where in dsts.items():
            if dst.startswith("binding") and not src.startswith("binding"):
                errors.append(f"{os.path.relpath(where, ROOT)}: {src} must not include {dst}")
            elif dst.startswith("formats") and not src.startswith(("formats", "binding")):
                errors.append(f"{os.path.relpath(where, ROOT)}: {src} must not include {dst}")
    cycle = find_cycle(graph)
    if cycle:
        errors.append("include cycle between folders: " + " -> ".join(cycle))
    for e in errors:
        print(e)
    print(f"layering: {len(graph)} folders, {'FAILED' if errors else 'no cycles'}")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())

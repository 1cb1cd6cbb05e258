#!/usr/bin/env python3
"""Checks that no behaviour of the client depends on how it was compiled: NDEBUG may switch
assertions and diagnostics only, so the Debug and the optimised build behave alike.

Usage: check_ndebug.py [--root DIR]

Every source and build file (C and C++ sources and headers, CMake files) that mentions NDEBUG is
a fault, unless the line says it is a diagnostic: it carries the marker "ndebug: diagnostics only"
in a comment. Exits 0 when the tree is clean, 1 with one line per fault otherwise.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_layers import tree_files  # noqa: E402

SOURCE = re.compile(r"(\.(c|cc|cpp|cxx|h|hh|hpp|inl|cmake)|CMakeLists\.txt)$")
MARKER = "ndebug: diagnostics only"
# This checker and its own documentation name the macro.
SKIP = {"tools/layers/check_ndebug.py"}


def faults(root):
    found = []
    for rel in sorted(tree_files(root)):
        if rel in SKIP or not SOURCE.search(rel) or rel.startswith("build/"):
            continue
        try:
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                lines = f.readlines()
        except OSError:
            continue
        for number, line in enumerate(lines, 1):
            if "NDEBUG" in line and MARKER not in line:
                found.append(f"{rel}:{number}: NDEBUG decides behaviour; take the package's developer mode instead "
                             f"(or mark a diagnostic with '// {MARKER}')")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    args = parser.parse_args()
    found = faults(args.root)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks that no two sources of one target define a file-local function of the same name.

Usage: check_unity_locals.py --build DIR
       check_unity_locals.py --selftest

A unity build compiles a target's sources a few at a time as one unit, so functions that two
sources keep to themselves (in an anonymous namespace, or static) meet there. With the same
signature the batch fails to compile; with different ones they overload each other, and a call
written for one file's function may quietly take the other's. Which sources share a batch moves
as sources are added and with the batch size, so the rule holds for the whole target: a
file-local function's name is unique among the target's sources.

The targets and their sources are read from the unity batches of the build folder. Exits 0 when
no name is defined twice, 1 with one line per name otherwise.
"""

import argparse
import collections
import glob
import os
import re
import sys
import tempfile

# A definition or declaration that starts a line: optional specifiers, a return type, the name and
# its opening parenthesis (the project's format keeps a function's head on one line).
FUNCTION = re.compile(
    r"^(?:(?:static|inline|constexpr|\[\[nodiscard\]\])\s+|template\s*<[^>]*>\s*)*"
    r"[A-Za-z_][\w:<>,\s\*&]*?[\s\*&]([A-Za-z_]\w*)\s*\(")
NOT_A_HEAD = ("return", "if", "for", "while", "switch", "using", "typedef", "#", "//", "case", "else", "delete")
STRINGS_AND_COMMENTS = re.compile(r'"(\\.|[^"\\])*"|\'(\\.|[^\'\\])*\'|//.*')


def local_functions(text):
    """Names of the functions a source defines in an anonymous namespace or as static."""
    names = set()
    anonymous = []  # brace depths at which the open anonymous namespaces began
    depth = 0
    for line in text.split("\n"):
        stripped = line.strip()
        opens_anonymous = re.match(r"^namespace\s*\{", stripped) is not None
        at_namespace_scope = anonymous and depth == anonymous[-1] + 1
        if not line[:1].isspace() and not stripped.startswith(NOT_A_HEAD):
            m = FUNCTION.match(line)
            head = line.split("(")[0]
            if m and ";" not in head and "=" not in head and " operator" not in head:
                if at_namespace_scope or (depth == 0 or anonymous == []) and line.startswith("static "):
                    names.add(m.group(1))
        if opens_anonymous:
            anonymous.append(depth)
        for ch in STRINGS_AND_COMMENTS.sub("", line):
            if ch == "{":
                depth += 1
            elif ch == "}":
                depth -= 1
                if anonymous and depth == anonymous[-1]:
                    anonymous.pop()
    return names


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return ""


def targets_of(build):
    """Each target's unity folder with the sources its batches include."""
    found = collections.defaultdict(list)
    for batch in sorted(glob.glob(os.path.join(build, "**", "Unity", "unity_*.cxx"), recursive=True)):
        found[os.path.dirname(batch)] += re.findall(r'#include "([^"]+)"', read(batch))
    return found


def faults(build):
    out = []
    for unity_dir, sources in sorted(targets_of(build).items()):
        owners = collections.defaultdict(list)
        for source in sources:
            for name in local_functions(read(source)):
                owners[name].append(source)
        target = os.path.basename(os.path.dirname(unity_dir)).removesuffix(".dir")
        for name, where in sorted(owners.items()):
            if len(where) > 1:
                out.append(f"{target}: the file-local function {name} is defined in {len(where)} sources: "
                           + ", ".join(where))
    return out


def selftest():
    with tempfile.TemporaryDirectory() as tmp:
        unity = os.path.join(tmp, "lib", "CMakeFiles", "kt_demo.dir", "Unity")
        os.makedirs(unity)
        a = os.path.join(tmp, "a.cpp")
        b = os.path.join(tmp, "b.cpp")
        with open(a, "w") as f:
            f.write("namespace kt {\nnamespace {\n\nint row(int i, const char* name) {\n    return i;\n}\n"
                    "void onlyHere() {}\n\n} // namespace\n\nvoid Public::row(int) {}\n} // namespace kt\n")
        with open(b, "w") as f:
            f.write("namespace kt {\nnamespace {\nint row(int i, std::string name = \"x\") {\n"
                    "    if (i) {\n        return 1;\n    }\n    return 0;\n}\n} // namespace\n"
                    "int onlyHere(int x) {\n    return x;\n}\n}\nstatic void helper() {}\n")
        with open(os.path.join(unity, "unity_0_cxx.cxx"), "w") as f:
            f.write(f'#include "{a}"\n#include "{b}"\n')
        found = faults(tmp)
        expected = [f"kt_demo: the file-local function row is defined in 2 sources: {a}, {b}"]
        if found != expected:
            print("selftest failed:", found)
            return 1
        print("selftest passed")
        return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build")
    ap.add_argument("--selftest", action="store_true")
    args = ap.parse_args()
    if args.selftest:
        return selftest()
    if not args.build:
        ap.error("--build DIR is needed")
    found = faults(args.build)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

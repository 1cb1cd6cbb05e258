#!/usr/bin/env python3
"""Checks compile-time rules by compiling small sources: each must compile, or fail with the error
text it names, when compiled as a module of the build compiles its own sources.

Usage: check_compile_fails.py --build DIR --like MODULE_DIR SOURCE...

  --build  the build tree (its compile_commands.json gives the compiler and the flags)
  --like   the module whose flags the sources take (a source folder, e.g. features/hero_window)

Each source says on a line of its own what it expects:
    // expect: compiles
    // expect: error <text the compiler's errors hold>
It is compiled with -fsyntax-only. Exits 0 when every source meets its expectation, 1 with one
line per source that does not (and the compiler's first lines) otherwise.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys

EXPECT = re.compile(r"^//\s*expect:\s*(compiles|error\s+(.+?))\s*$")
# Arguments that name what a compile writes or a precompiled header it reads: (flag, values).
DROPPED = {"-o": 1, "-c": 1, "-MF": 1, "-MT": 1, "-MQ": 1, "-MD": 0, "-MMD": 0, "-Winvalid-pch": 0}


def module_command(build, module):
    """The compiler and the flags of one of the module's own compiles."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    target_dir = "%s/CMakeFiles/kt_" % module.strip("/")
    for e in entries:
        args = e.get("arguments") or shlex.split(e["command"])
        output = e.get("output", "")
        if target_dir in (e["file"] + " " + output + " " + " ".join(args)) and "/tests/" not in e["file"]:
            return args, e["directory"]
    return None, None


def flags_of(args):
    # Skip launchers (env VAR=..., ccache) up to the compiler itself.
    start = next((i for i, a in enumerate(args) if re.search(r"(clang\+\+|g\+\+|c\+\+)(-\d+)?$", a)), None)
    if start is None:
        return None
    out, i = [args[start]], start + 1
    while i < len(args):
        a = args[i]
        if a in DROPPED:
            i += 1 + DROPPED[a]
            continue
        if a == "-Xclang" and i + 3 < len(args) and args[i + 1] in ("-include-pch", "-include") and args[i + 2] == "-Xclang":
            i += 4
            continue
        if a.startswith("-include") and i + 1 < len(args):
            i += 2
            continue
        out.append(a)
        i += 1
    # The source the command compiled is its last argument without a dash; it goes.
    return [a for a in out if not (a.endswith((".cpp", ".cxx", ".cc")) and not a.startswith("-"))]


def expectation(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = EXPECT.match(line.strip())
            if m:
                return (None if m.group(1) == "compiles" else m.group(2).strip().strip('"'))
    raise ValueError("%s says nothing of what it expects (// expect: ...)" % path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--like", required=True)
    parser.add_argument("sources", nargs="+")
    args = parser.parse_args()
    command, directory = module_command(args.build, args.like)
    flags = flags_of(command) if command else None
    if not flags:
        print("no compile of %s in %s/compile_commands.json" % (args.like, args.build))
        return 1
    faults = []
    for source in args.sources:
        try:
            wanted = expectation(source)
        except (OSError, ValueError) as e:
            faults.append(str(e))
            continue
        r = subprocess.run(flags + ["-fsyntax-only", os.path.abspath(source)], cwd=directory, capture_output=True,
                           text=True)
        said = r.stdout + r.stderr
        if wanted is None and r.returncode != 0:
            faults.append("%s: does not compile:\n%s" % (source, "\n".join(said.splitlines()[:12])))
        elif wanted is not None and r.returncode == 0:
            faults.append("%s: compiles, but should fail with: %s" % (source, wanted))
        elif wanted is not None and wanted not in said:
            faults.append("%s: fails, but not with: %s\n%s" % (source, wanted, "\n".join(said.splitlines()[:12])))
    for f in faults:
        print(f)
    if not faults:
        print("%d sources met their expectations" % len(args.sources))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

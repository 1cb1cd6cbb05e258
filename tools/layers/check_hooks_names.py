#!/usr/bin/env python3
"""Checks that every hook struct goes by one name in the tree.

Usage: check_hooks_names.py [--root DIR]
       check_hooks_names.py --selftest

A hook struct S is reached as Services<S>. A header may name it once, beside the struct, with a
namespace-level `using SHooks = Services<S>;`; from then on that alias is its only name. Faults:
  - a second header alias for one struct;
  - a name of a file's own (`using N = Services<S>;` in a source, or inside a scope of a header);
  - `Services<S>::` spelled out where S has a header alias.
Exits 0 when the tree is clean, 1 with one line per fault otherwise.
"""

import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_checks  # noqa: E402

SOURCE = re.compile(r"\.(cpp|h)$")
ALIAS = re.compile(r"^([ \t]*)using (\w+) = (?:kt::)?Services<([\w:]+)>;")
SPELLED = re.compile(r"(?<![\w:])(?:kt::)?Services<([\w:]+)>::")


def struct_name(spelled):
    return spelled[4:] if spelled.startswith("kt::") else spelled


def read_sources(root):
    def keep(rel):
        return bool(SOURCE.search(rel)) and not rel.startswith("build/")

    return {rel: text.split("\n") for rel, text in source_checks.read_tree(root, keep).items()}


def faults(sources):
    found = []
    header_alias = {}
    for rel, lines in sources.items():
        if not rel.endswith(".h"):
            continue
        for number, line in enumerate(lines, 1):
            m = ALIAS.match(line)
            if not m or m.group(1):
                continue
            struct = struct_name(m.group(3))
            if struct in header_alias:
                first = header_alias[struct]
                found.append(f"{rel}:{number}: {struct} already goes by {first[0]} ({first[1]}); "
                             f"a struct has one alias")
            else:
                header_alias[struct] = (m.group(2), f"{rel}:{number}")
    for rel, lines in sources.items():
        for number, line in enumerate(lines, 1):
            m = ALIAS.match(line)
            if m:
                if rel.endswith(".h") and not m.group(1):
                    continue
                struct = struct_name(m.group(3))
                wanted = header_alias[struct][0] if struct in header_alias else f"Services<{struct}>"
                found.append(f"{rel}:{number}: a name of the file's own for {struct}; write {wanted}")
                continue
            for s in SPELLED.finditer(line):
                struct = struct_name(s.group(1))
                if struct in header_alias:
                    found.append(f"{rel}:{number}: Services<{struct}> goes by {header_alias[struct][0]}")
    return found


def selftest():
    cases = {
        "a/Chat.h": "struct ChatServices {};\nusing ChatHooks = Services<ChatServices>;\n",
        "a/Other.h": "using ChatAgain = Services<ChatServices>;\nnamespace x {\n    using Inner = Services<Net>;\n}\n",
        "a/Use.cpp": ("using N = Services<NetHooks>;\nvoid f() { Services<ChatServices>::get(); ChatHooks::get();\n"
                      "  kt::Services<ChatServices>::call(); Services<NetHooks>::get(); MyServices<ChatServices>::x; }\n"),
    }
    got = faults({rel: text.split("\n") for rel, text in cases.items()})
    want = [
        "a/Other.h:1: ChatServices already goes by ChatHooks",
        "a/Other.h:3: a name of the file's own for Net; write Services<Net>",
        "a/Use.cpp:1: a name of the file's own for NetHooks; write Services<NetHooks>",
        "a/Use.cpp:2: Services<ChatServices> goes by ChatHooks",
        "a/Use.cpp:3: Services<ChatServices> goes by ChatHooks",
    ]
    ok = source_checks.same_faults(got, want)
    # A clean tree reads clean through the file walk as well.
    with tempfile.TemporaryDirectory() as tmp:
        source_checks.write_tree(tmp, {"a/Chat.h": cases["a/Chat.h"],
                                       "a/Use.cpp": "void f() { ChatHooks::get(); Services<NetHooks>::get(); }\n"})
        ok = ok and faults(read_sources(tmp)) == []
    return source_checks.verdict("check_hooks_names", ok, sorted(got))


if __name__ == "__main__":
    sys.exit(source_checks.run(__doc__, selftest, lambda root: faults(read_sources(root))))

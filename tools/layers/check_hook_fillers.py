#!/usr/bin/env python3
"""Checks that every hook struct says in its header who fills each of its hooks.

Usage: check_hook_fillers.py [--root DIR]
       check_hook_fillers.py --selftest

A hook struct is a struct of a product header (outside tests/ and testing/ folders, tools/, bench/
and fuzz/) with Hook<...> members. Who fills them is said by lines of their own:

    // Filled by login.                      <- in the comment right above the struct: every hook
    struct NetHooks {
        Hook<void(LoadingType)> showLoading;
        // Filled by the core wiring.        <- inside: this hook and the ones after it, up to
        Hook<std::string(...)> getLanStr;    <- the next such line
    };

The owner is named as the composition names it (a feature's name, "the core wiring", "the
platform wiring", or the file that installs it outside any set-up); a note in brackets may
follow. The launcher's tests hold each line to the owner that installs the hooks as the client
runs. Faults: a hook no line covers, and a line that covers no hook. Exits 0 when the tree is
clean, 1 with one line per fault otherwise.
"""

import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_checks  # noqa: E402

FILLED = re.compile(r"^\s*//\s*Filled by (.+?)\.\s*$")
STRUCT = re.compile(r"^(\s*)struct\s+(\w+)\s*(?:final\s*)?\{\s*$")
NOT_PRODUCT = ("tools/", "bench/", "fuzz/", "build/")


def owner_of(said):
    """The owner a line names, its note in brackets dropped."""
    return re.sub(r"\s*\(.*\)$", "", said).strip()


def hook_structs(lines):
    """(struct name, line of the struct, the owner said above it or None, [(hook, line, owner or
    None)], [(line of an inner Filled-by line that covers no hook)]) for each hook struct."""
    found = []
    i = 0
    while i < len(lines):
        m = STRUCT.match(lines[i])
        if not m:
            i += 1
            continue
        name, start = m.group(2), i
        above = None
        j = i - 1
        while j >= 0 and lines[j].strip().startswith("//"):
            f = FILLED.match(lines[j])
            if f and above is None:
                above = owner_of(f.group(1))
            j -= 1
        depth, current, current_line, current_used = 1, None, None, True
        hooks, idle = [], []
        statement, statement_line = None, None
        i += 1
        while i < len(lines) and depth > 0:
            line = lines[i]
            code = re.sub(r"//.*", "", line)
            if depth == 1:
                f = FILLED.match(line)
                if f:
                    if not current_used:
                        idle.append(current_line)
                    current, current_line, current_used = owner_of(f.group(1)), i + 1, False
                elif statement is None and code.strip().startswith(("Hook<", "kt::Hook<")):
                    statement, statement_line = code, i + 1
                elif statement is not None:
                    statement += " " + code
                if statement is not None and ";" in statement:
                    words = re.findall(r"(\w+)\s*;", statement)
                    if words:
                        hooks.append((words[-1], statement_line, current or above))
                        current_used = True
                    statement = None
            depth += code.count("{") - code.count("}")
            i += 1
        if current is not None and not current_used:
            idle.append(current_line)
        if hooks:
            found.append((name, start + 1, above, hooks, idle))
    return found


def is_product(rel):
    if not rel.endswith(".h") or rel.startswith(NOT_PRODUCT):
        return False
    folders = rel.split("/")[:-1]
    return "tests" not in folders and "testing" not in folders


def read_headers(root):
    return {rel: text.split("\n") for rel, text in source_checks.read_tree(root, is_product).items() if "Hook<" in text}


def faults(headers):
    found = []
    for rel, lines in headers.items():
        for name, line, _above, hooks, idle in hook_structs(lines):
            for hook, at, owner in hooks:
                if owner is None:
                    found.append(f"{rel}:{at}: {name}::{hook} says nothing of who fills it "
                                 f"(a '// Filled by <owner>.' line above the struct or above the hook)")
            for at in idle:
                found.append(f"{rel}:{at}: a 'Filled by' line of {name} that no hook follows")
    return sorted(found)


def selftest():
    cases = {
        "net/NetHooks.h": (
            "// What the transport asks of the layers above it.\n"
            "// Filled by login.\n"
            "struct NetHooks {\n"
            "    // The overlay.\n"
            "    Hook<void(int)> showLoading;\n"
            "    // Filled by the core wiring (ui/windows/LowerLayerHooks.cpp).\n"
            "    Hook<bool(TopDialogRequest)> showTopDialog;\n"
            "    Hook<void(int64_t roleId, const std::string& roleName, int32_t level, int32_t icon,\n"
            "              int32_t frame)>\n"
            "        inspect;\n"
            "    int32_t notAHook = 0;\n"
            "};\n"
        ),
        "features/a/AServices.h": (
            "struct Plain {\n"
            "    int x;\n"
            "};\n"
            "// A struct whose first hooks nobody claims.\n"
            "struct AServices {\n"
            "    Hook<void()> first;\n"
            "    // Filled by a.\n"
            "    Hook<void()> second;\n"
            "    // Filled by b.\n"
            "    // Filled by c.\n"
            "    Hook<void()> third;\n"
            "    // Filled by d.\n"
            "};\n"
        ),
    }
    parsed = hook_structs(cases["net/NetHooks.h"].split("\n"))
    ok = parsed == [("NetHooks", 3, "login",
                     [("showLoading", 5, "login"), ("showTopDialog", 7, "the core wiring"),
                      ("inspect", 8, "the core wiring")], [])]
    got = faults({rel: text.split("\n") for rel, text in cases.items()})
    want = [
        "features/a/AServices.h:9: a 'Filled by' line of AServices that no hook follows",
        "features/a/AServices.h:12: a 'Filled by' line of AServices that no hook follows",
        "features/a/AServices.h:6: AServices::first says nothing of who fills it",
    ]
    ok = ok and source_checks.same_faults(got, want)
    # Test code is no product: the walk leaves it out.
    with tempfile.TemporaryDirectory() as tmp:
        source_checks.write_tree(tmp, {"features/a/tests/Stub.h": cases["features/a/AServices.h"]})
        ok = ok and faults(read_headers(tmp)) == []
    return source_checks.verdict("check_hook_fillers", ok, got, f"parsed: {parsed}")


if __name__ == "__main__":
    sys.exit(source_checks.run(__doc__, selftest, lambda root: faults(read_headers(root))))

#!/usr/bin/env python3
"""The tests read the shipped content from the folder KT_TEST_CONTENT_DIR names.

Usage: content_dir_test.py TABLES_TESTS ENGINE_UI_TESTS CMAKE SOURCE_DIR SCRATCH_DIR

1. Each test program below, pointed at a whole copy of the content, passes; pointed at the copy
   with one planted difference, it fails naming the difference: it read the copy, not the source
   tree's content/. With the variable set but empty, it reads the source tree's content/ and passes.
2. A variable that names no folder stops each kind of reader with a message that names it: a test
   program, the scripts that start the client, and the ctest scripts run by cmake -P.
"""

import json
import os
import shutil
import subprocess
import sys

VARIABLE = "KT_TEST_CONTENT_DIR"


def drop_row(table, row):
    def plant(content):
        path = os.path.join(content, "GameData", table + ".bytes")
        with open(path, encoding="utf-8") as f:
            rows = json.load(f)
        del rows[row]
        with open(path, "w", encoding="utf-8") as f:
            json.dump(rows, f, ensure_ascii=False, indent=1)
    return plant


def move_to_root(layout, parent, node):
    """The layout with `node` taken from below `parent` and hung from the layout's root."""
    def plant(content):
        path = os.path.join(content, "Prefabs", "UI", layout)
        with open(path, encoding="utf-8") as f:
            root = json.load(f)
        holder = next(c for c in root["children"] if c["name"] == parent)
        moved = next(c for c in holder["children"] if c["name"] == node)
        holder["children"].remove(moved)
        root["children"].append(moved)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(root, f, ensure_ascii=False, indent=2)
    return plant


def run(argv, content, timeout=300):
    env = dict(os.environ)
    if content is None:
        env.pop(VARIABLE, None)
    else:
        env[VARIABLE] = content
    p = subprocess.run(argv, capture_output=True, text=True, timeout=timeout, env=env)
    return p.returncode, p.stdout + p.stderr


def main():
    if len(sys.argv) != 6:
        print(__doc__)
        return 2
    tables_tests, engine_ui_tests, cmake, source, scratch = sys.argv[1:]
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    failures = []

    # Each program, the test of it that reads the planted file, the plant, and what the test says
    # of the plant when it reads it.
    cases = [
        (tables_tests, "SampleContentTest.RowsTheReadersCountOnArePresent",
         drop_row("lord_graduate_proto", "1"), "lord_graduate_proto lacks row 1"),
        (engine_ui_tests, "PrefabsTest.TemplatesCarryTheNodesTheirCodeLooksUp",
         move_to_root("Base/BaseWndTitleNode.prefab", "closebgsp", "btnClose"),
         "Base/BaseWndTitleNode.prefab: closebgsp/btnClose"),
    ]
    copy = os.path.join(scratch, "content")
    shutil.copytree(os.environ.get(VARIABLE) or os.path.join(source, "content"), copy)
    for program, test, _, says in cases:
        name = f"{os.path.basename(program)} {test}"
        status, out = run([program, f"--gtest_filter={test}"], copy)
        if status != 0:
            failures.append(f"{name} on a whole copy of the content: status {status}\n{out}")
        if says in out:
            failures.append(f"{name} on a whole copy of the content said '{says}'\n{out}")
    for _, _, plant, _ in cases:
        plant(copy)
    for program, test, _, says in cases:
        name = f"{os.path.basename(program)} {test}"
        status, out = run([program, f"--gtest_filter={test}"], copy)
        if status == 0 or says not in out:
            failures.append(f"{name} on the planted copy: status {status}, and '{says}' not said\n{out}")
    status, out = run([tables_tests, f"--gtest_filter={cases[0][1]}"], "")
    if status != 0:
        failures.append(f"{VARIABLE} set but empty: status {status}, not the source tree's content read\n{out}")

    missing = os.path.join(scratch, "no-such-content")
    says = f'{VARIABLE} names no folder: "{missing}"'
    readers = [
        ("a test program", [tables_tests]),
        ("the client's scripts", [sys.executable, "-B", "-c",
                                  "import sys; sys.path.insert(0, sys.argv[1]); import client_processes; "
                                  "client_processes.shipped_content(sys.argv[2])",
                                  os.path.join(source, "app", "tests"), os.path.join(source, "content")]),
        ("a ctest script", [cmake, f"-DCONTENT={os.path.join(source, 'content')}", "-P",
                            os.path.join(source, "cmake", "TestContentDir.cmake")]),
    ]
    for who, argv in readers:
        status, out = run(argv, missing)
        # CMake wraps its messages: the words are compared, not the lines.
        if status == 0 or " ".join(says.split()) not in " ".join(out.split()):
            failures.append(f"{who} with {VARIABLE} naming no folder: status {status}, and not '{says}' in\n{out}")

    for f in failures:
        print("FAIL:", f)
    if not failures:
        print(f"the test programs read the copy {VARIABLE} names; a missing folder stops every reader")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

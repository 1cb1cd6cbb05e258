"""What the tree's source checks share: their command line, the small trees their self-tests write,
and the self-test's verdict on the fault lines a check printed against the ones it should print.

A check gives `run` its module docstring, its self-test and a function from the tree's root to its
fault lines; ctest runs it once on the tree and once with --selftest.
"""

import argparse
import os

from check_layers import tree_files

TREE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def read_tree(root, keep):
    """{relative path: text} of the tree's files below root that keep(path) takes; one unreadable is passed over."""
    out = {}
    for rel in sorted(tree_files(root)):
        if not keep(rel):
            continue
        try:
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                out[rel] = f.read()
        except OSError:
            continue
    return out


def statements(code):
    """(first line number, statement text) for each piece between ; { and }."""
    line = 1
    start_line = 1
    current = []
    for c in code:
        if not current and c.isspace():
            if c == "\n":
                line += 1
            continue
        if not current:
            start_line = line
        current.append(c)
        if c in ";{}":
            yield start_line, "".join(current)
            current = []
        if c == "\n":
            line += 1
    if current:
        yield start_line, "".join(current)


def write_tree(root, files):
    """Writes {relative path: text} below root, making the folders."""
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)


def same_faults(got, want):
    """Each fault line printed starts with the one expected of it, and there are no more nor fewer."""
    return len(got) == len(want) and all(g.startswith(w) for g, w in zip(sorted(got), sorted(want)))


def verdict(name, ok, got, *notes):
    """The self-test's exit status; on a failure, what the check printed (and any notes) is shown."""
    if ok:
        return 0
    print(f"{name} selftest failed:")
    for note in notes:
        print(" ", note)
    for line in got:
        print("  got:", line)
    return 1


def run(doc, selftest, faults_in):
    """The check's command line: --root DIR (the tree by default) or --selftest."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--root", default=TREE_ROOT)
    parser.add_argument("--selftest", action="store_true")
    args = parser.parse_args()
    if args.selftest:
        return selftest()
    found = faults_in(args.root)
    for line in found:
        print(line)
    return 1 if found else 0

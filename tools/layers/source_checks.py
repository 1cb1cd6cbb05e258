"""What the tree's source checks share: their command line, the small trees their self-tests write,
and the self-test's verdict on the fault lines a check printed against the ones it should print.

A check gives `run` its module docstring, its self-test and a function from the tree's root to its
fault lines; ctest runs it once on the tree and once with --selftest.
"""

import argparse
import os
import re
from dataclasses import dataclass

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


def code_of(text):
    """The text with comments blanked (line breaks kept) and its string literals kept, and the
    literals as (line number, value). Raw strings are kept as they are and not read as names."""
    out = []
    literals = []
    i, n = 0, len(text)
    line = 1
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            breaks = text.count("\n", i, j)
            out.append("\n" * breaks)
            line += breaks
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            k = text.find("(", i + 2)
            delim = text[i + 2:k] if k >= 0 else ""
            end = text.find(")" + delim + '"', k + 1) if k >= 0 else -1
            j = n if end < 0 else end + len(delim) + 2
            out.append(text[i:j])
            line += text.count("\n", i, j)
            i = j
        elif c == '"':
            j = i + 1
            while j < n and text[j] != '"' and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            literals.append((line, text[i + 1:j]))
            out.append(text[i:j + 1])
            i = j + 1
        elif c == "'" and not (i > 0 and text[i - 1].isalnum()):
            j = i + 1
            while j < n and text[j] != "'" and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append("''")
            i = j + 1
        else:
            if c == "\n":
                line += 1
            out.append(c)
            i += 1
    return "".join(out), literals


def blank_strings(code):
    return re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', code)


CONTROL = re.compile(r"\b(if|for|while|switch|catch|return)\s*$")
HEAD_TAIL = re.compile(r"\)(?:\s*(?:const|override|final|noexcept|mutable|->\s*[\w:<>,*&\s]+?))*\s*$")


@dataclass
class Block:
    """A function's or a lambda's body: code[start:end] from its opening brace to its closing one."""

    start: int
    end: int
    head: int  # where its parameter list opens
    name: str  # a lambda's is the variable it is stored in, if any
    params: str
    lambda_: bool
    enclosed: bool  # inside another function's or lambda's body


def _open_of(code, close, opening, closing):
    depth = 0
    j = close
    while j >= 0:
        if code[j] == closing:
            depth += 1
        elif code[j] == opening:
            depth -= 1
            if depth == 0:
                return j
        j -= 1
    return -1


def blocks(code):
    """The body of each function and each lambda with a parameter list, in the order they close.
    A brace block opened right after a parameter list (and its qualifiers) that is not a control
    statement's; `code` has its comments and literals blanked."""
    found = []
    stack = []
    for i, c in enumerate(code):
        if c == "{":
            info = None
            lo = max(0, i - 400)
            m = HEAD_TAIL.search(code[lo:i])
            if m:
                close = lo + m.start()
                j = _open_of(code, close, "(", ")")
                if j >= 0:
                    base = max(0, j - 400)
                    before = code[base:j].rstrip()
                    if before.endswith("]"):
                        k = _open_of(code, base + len(before) - 1, "[", "]")
                        held = re.search(r"\b(\w+)\s*=\s*$", code[max(0, k - 200):max(k, 0)])
                        info = (j, held.group(1) if held else "", code[j + 1:close], True)
                    else:
                        nm = re.search(r"([\w:~]+)\s*$", before)
                        if nm and not CONTROL.search(before):
                            info = (j, nm.group(1), code[j + 1:close], False)
            stack.append((i, info))
        elif c == "}" and stack:
            start, info = stack.pop()
            if info:
                found.append(Block(start, i + 1, info[0], info[1], info[2], info[3],
                                   any(inf for _, inf in stack)))
    return found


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

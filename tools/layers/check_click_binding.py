#!/usr/bin/env python3
"""Checks that input is bound one way: widget::onClick / onRelease / onPress with an owner.

Usage: check_click_binding.py [--root DIR]
       check_click_binding.py --selftest

The guarded binding lives in ui/utils/ (WidgetEvents.h): the handler runs only while its owner
lives, so a late input on a destroyed window is dropped. Faults:
  - product code outside ui/utils/ (the engine that defines the listener, and the window frame the
    widget helpers stand on, aside) writing a listener's
    onClick or onPress itself (`UIEventListener::get(go)->onClick = ...`, or through a variable
    holding the listener);
  - `widget::onTap`, the unguarded tap, anywhere;
  - a binding in ui/utils/ that takes a plain std::function in place of an owner;
  - a forwarder: `using widget::onClick;` (or onRelease, onPress, onTap) that hands the binding on
    under a namespace of its own;
  - a binding helper of its own: a function outside ui/utils/ named as the binding is (onClick...,
    onRelease..., onPress..., onTap..., wire..., bind) that is handed the handler and binds it (through
    widget::on... or the listener) for its caller. A step with an action of its own (a close
    button that plays the sound and hides its window) is no helper.
Test code (tests/ and testing/ folders) may read a listener; it is checked for widget::onTap and
forwarders only. Exits 0 when the tree is clean, 1 with one line per fault otherwise.
"""

import argparse
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_layers import tree_files  # noqa: E402

SOURCE = re.compile(r"\.(cpp|h)$")
EVENTS = r"on(?:Click|Press)"
DIRECT = re.compile(r"UIEventListener(?:::get\s*\(|>\s*\().*?->\s*" + EVENTS + r"\b")
HOLDER = re.compile(r"\b(\w+)\s*=\s*[\w:]*UIEventListener(?:::get\s*\(|>\s*\()")
ON_TAP = re.compile(r"\bwidget::onTap\b")
FORWARDER = re.compile(r"^\s*using\s+(?:::)?(?:kt::)?widget::(on(?:Click|Release|Press|Tap))\s*;")
UNGUARDED = re.compile(r"\bon(?:Tap|Click|Release|Press)\s*\(\s*engine::GameObject\s*\*\s*\w*\s*,\s*std::function")
BINDS = re.compile(r"\bwidget::on(?:Click|Release|Press)\s*\(\s*(\w+)|UIEventListener::get\s*\(\s*(\w+)")
# A function's head: its name and parameter list, ending in the body's opening brace.
HEAD = re.compile(r"^[\w:<>,*&\s]*?\b(\w+)\s*\(((?:[^()]|\([^()]*\))*)\)\s*(?:const\s*)?(?:->\s*[\w:]+\s*)?\{\s*$")
# A parameter that hands in the handler: a std::function, a member pointer or a callable's type.
# Named as the binding is (onClick, onReleaseOf, wire...): a second name for the one binding.
HELPER_NAME = re.compile(r"^(?:on(?:Click|Release|Press|Tap)\w*|wire\w*|bind)$")
HANDLER_PARAM = re.compile(r"std::function<|::\*|\b(?:F|Fn|Func)\s*(?:&&|&)?\s+\w+")


def is_test(rel):
    parts = rel.split("/")
    return "tests" in parts or "testing" in parts


def exempt(rel):
    # The window frame (ui/windows/) lies below the widget helpers, which include it: it binds its
    # own outside tap and close button on the listener, each guarded by a weak handle of its own.
    return rel.startswith(("ui/utils/", "engine/", "ui/windows/"))


def read_sources(root):
    out = {}
    for rel in sorted(tree_files(root)):
        if not SOURCE.search(rel) or rel.startswith("build/"):
            continue
        try:
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                out[rel] = f.read().split("\n")
        except OSError:
            continue
    return out


def helpers(rel, lines):
    """Functions handed a node that they bind for their caller: (line, name)."""
    found = []
    number = 0
    while number < len(lines):
        m = HEAD.match(lines[number])
        if not m or m.group(1) in ("if", "for", "while", "switch", "catch"):
            number += 1
            continue
        params = set(re.findall(r"(\w+)\s*(?:=[^,]*)?(?:,|$)", m.group(2)))
        helper = HELPER_NAME.match(m.group(1)) and HANDLER_PARAM.search(m.group(2))
        depth = 0
        end = number
        for end in range(number, len(lines)):
            depth += lines[end].count("{") - lines[end].count("}")
            if depth <= 0:
                break
        if helper:
            for body in lines[number + 1:end + 1]:
                if BINDS.search(body) and any(re.search(r"\b" + p + r"\b", body) for p in params):
                    found.append((number + 1, m.group(1)))
                    break
        number += 1
    return found


def faults(sources):
    found = []
    for rel, lines in sources.items():
        test = is_test(rel)
        holders = set()
        for number, line in enumerate(lines, 1):
            code = line.split("//", 1)[0]
            if ON_TAP.search(code):
                found.append(f"{rel}:{number}: widget::onTap binds without an owner; write widget::onClick(go, owner, fn)")
            f = FORWARDER.match(code)
            if f:
                found.append(f"{rel}:{number}: a forwarder of widget::{f.group(1)}; call widget::{f.group(1)} by its name")
            if rel.startswith("ui/utils/") and UNGUARDED.search(code):
                found.append(f"{rel}:{number}: a binding without an owner; the binding takes the owner of its handler")
            if test or exempt(rel):
                continue
            if DIRECT.search(code):
                found.append(f"{rel}:{number}: writes a listener's click or press; bind with widget::onClick/onRelease/onPress")
                continue
            h = HOLDER.search(code)
            if h:
                holders.add(h.group(1))
            for name in holders:
                if re.search(r"\b" + re.escape(name) + r"\s*->\s*" + EVENTS + r"\b\s*=", code):
                    found.append(f"{rel}:{number}: writes a listener's click or press; bind with widget::onClick/onRelease/onPress")
                    break
        if not test and not exempt(rel):
            for number, name in helpers(rel, lines):
                found.append(f"{rel}:{number}: {name} is a binding helper of its own; call widget::onClick/onRelease/onPress at the call site")
    return found


def selftest():
    cases = {
        "features/a/Wnd.cpp": (
            "void Wnd::init() {\n"                                                      # 1
            "    widget::onTap(btn, [this] { close(); });\n"                            # 2 fault
            "    engine::ui::UIEventListener::get(btn)->onClick = [](GameObject*) {};\n"  # 3 fault
            "    auto* l = engine::ui::UIEventListener::get(bg);\n"                     # 4
            "    l->onPress = [](GameObject*, bool) {};\n"                              # 5 fault
            "    l->onDrag = [](GameObject*, Vector2) {};\n"                            # 6 drag is no click
            "    widget::onClick(btn, this, [](Wnd& w) { w.close(); });\n"              # 7
            "}\n"                                                                       # 8
            "template <class W> void wire(GameObject* go, W* w, void (W::*fn)()) {\n"   # 9 fault
            "    widget::onClick(go, w, fn);\n"                                         # 10
            "}\n"                                                                       # 11
            "void bindRow(GameObject* row, std::function<void()> fn) {\n"                                    # 12
            "    widget::onClick(widget::childAt(row, \"btn\"), row, [fn](auto&) { fn(); });\n"  # 13 not so named
            "}\n"                                                                       # 14
            "void closeOnRelease(GameObject* go, std::function<void()> after) {\n"  # 15 an action of its own
            "    widget::onRelease(go, go, [after](GameObject&) { close(); after(); });\n"  # 16
            "}\n"                                                                       # 17
            "    // widget::onTap(go, fn) was the old way\n"                            # 18 a comment
        ),
        "features/a/Support.h": ("namespace a_ui {\nusing widget::onClick;\nusing kt::widget::onRelease;\n}\n"
                                 "template <class T, class F> void onReleaseOf(T* owner, std::string_view path, F fn) {\n"
                                 "    widget::onRelease(widget::childAt(owner->gameObject(), path), owner, std::move(fn));\n}\n"),
        "ui/utils/Widgets.h": (
            "void onTap(engine::GameObject* go, std::function<void()> action);\n"
            "template <class O, class F> void onClick(engine::GameObject* go, O* owner, F fn) {\n"
            "    engine::ui::UIEventListener::get(go)->onClick = [](engine::GameObject*) {};\n}\n"
        ),
        "ui/windows/Frame.cpp": "void Frame::bind() {\n    engine::ui::UIEventListener::get(box)->onClick = f;\n"
                                "    widget::onTap(box, [] {});\n}\n",
        "features/a/tests/Wnd_test.cpp": (
            "TEST(A, B) {\n    engine::ui::UIEventListener::get(go)->onClick(go);\n    widget::onTap(go, [] {});\n}\n"
        ),
    }
    got = faults({rel: text.split("\n") for rel, text in cases.items()})
    want = [
        "features/a/Support.h:2: a forwarder of widget::onClick",
        "features/a/Support.h:3: a forwarder of widget::onRelease",
        "features/a/Support.h:5: onReleaseOf is a binding helper",
        "features/a/Wnd.cpp:2: widget::onTap",
        "features/a/Wnd.cpp:3: writes a listener's click",
        "features/a/Wnd.cpp:5: writes a listener's click",
        "features/a/Wnd.cpp:9: wire is a binding helper",
        "features/a/tests/Wnd_test.cpp:3: widget::onTap",
        "ui/windows/Frame.cpp:3: widget::onTap",
        "ui/utils/Widgets.h:1: a binding without an owner",
    ]
    ok = len(got) == len(want) and all(g.startswith(w) for g, w in zip(sorted(got), sorted(want)))
    # A clean tree reads clean through the file walk as well.
    with tempfile.TemporaryDirectory() as tmp:
        os.makedirs(os.path.join(tmp, "features", "a"))
        with open(os.path.join(tmp, "features", "a", "Wnd.cpp"), "w") as f:
            f.write("void Wnd::init() {\n    widget::onClick(btn, this, &Wnd::close);\n}\n")
        ok = ok and faults(read_sources(tmp)) == []
    if not ok:
        print("check_click_binding selftest failed:")
        for line in sorted(got):
            print("  got:", line)
        return 1
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    parser.add_argument("--selftest", action="store_true")
    args = parser.parse_args()
    if args.selftest:
        return selftest()
    found = faults(read_sources(args.root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

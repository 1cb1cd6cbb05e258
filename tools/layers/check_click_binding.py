#!/usr/bin/env python3
"""Checks that input is bound one way: widget::onClick / onRelease / onPress with an owner.

Usage: check_click_binding.py [--root DIR]
       check_click_binding.py --selftest

The guarded binding lives in ui/utils/ (WidgetEvents.h): the handler runs only while its owner
lives, so a late input on a destroyed window is dropped. Faults:
  - product code outside ui/utils/ (and the engine that defines the listener) writing a listener's
    onClick or onPress itself (`UIEventListener::get(go)->onClick = ...`, or through a variable
    holding the listener);
  - in the window frame (ui/windows/), any binding but its two own: the outside tap that
    BaseWnd::completedOpen binds and the close button's release that closeOnRelease binds;
  - `widget::onTap`, the unguarded tap, anywhere;
  - a binding in ui/utils/ that takes a plain std::function in place of an owner;
  - a forwarder: `using widget::onClick;` (or onRelease, onPress, onTap) that hands the binding on
    under a namespace of its own;
  - a forwarder of its own, known by what it does whatever its name: a function or a lambda outside
    ui/utils/ that is handed a handler (a std::function, a member or function pointer, an `auto` or
    a template type, or any of these under a name of the tree's own: an alias or an alias
    template, or a struct that only holds one) and does nothing but find the node and hand the
    handler on to widget::on... or the listener, itself or wrapped in a lambda that only calls it,
    under its own name or one it moves or copies it to (a capture, a local). A step with an action of its
    own (a close button that plays the sound and hides its window, a row that also passes its drag
    to the list) is no forwarder.
Test code (tests/ and testing/ folders) may read a listener; it is checked for widget::onTap and `using`
forwarders only. Exits 0 when the tree is clean, 1 with one line per fault otherwise.
"""

import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_checks  # noqa: E402

SOURCE = re.compile(r"\.(cpp|h)$")
EVENTS = r"on(?:Click|Press)"
DIRECT = re.compile(r"UIEventListener(?:::get\s*\(|>\s*\().*?->\s*" + EVENTS + r"\b")
HOLDER = re.compile(r"\b(\w+)\s*=\s*[\w:]*UIEventListener(?:::get\s*\(|>\s*\()")
ON_TAP = re.compile(r"\bwidget::onTap\b")
FORWARDER = re.compile(r"^\s*using\s+(?:::)?(?:kt::)?widget::(on(?:Click|Release|Press(?:AndTap)?|Tap))\s*;")
UNGUARDED = re.compile(r"\bon(?:Tap|Click|Release|Press)\s*\(\s*engine::GameObject\s*\*\s*\w*\s*,\s*std::function")
# A binding: widget::onClick/onRelease/onPress (bare inside the widget namespace), or a write of a
# listener's click or press.
BINDING = re.compile(r"(?<![\w.>])(?:(?:kt::)?widget::)?on(?:Click|Release|Press(?:AndTap)?)\s*(?:<[^<>;{}]*>)?\s*\("
                     r"|UIEventListener(?:::get\s*\(|>\s*\()[^;{}]*?->\s*" + EVENTS + r"\s*=")
# What a forwarder may do besides binding: find the node, look a component up, guard, move.
PLUMBING = {"childAt", "findChild", "gameObject", "get", "GetComponent", "move", "forward", "invoke", "string",
            "string_view", "static_cast", "dynamic_cast", "Ref", "labelAt", "buttonAt", "spriteAt", "whileOwnerLives",
            "if", "return", "sizeof", "decltype", "function"}
CALL = re.compile(r"(?<![\w])([A-Za-z_]\w*)\s*(?:<[^<>;{}()]*>)?\s*\(")
TEMPLATE = re.compile(r"template\s*<([^{};]*)>\s*(?:inline\s+|static\s+|constexpr\s+)*[^{};()]*$")
# Where ui/windows/ may bind: the window's outside tap and the close button.
WINDOW_BINDINGS = {("ui/windows/BaseWnd.cpp", "BaseWnd::completedOpen"), ("ui/windows/CloseButton.cpp", "closeOnRelease")}


def is_test(rel):
    parts = rel.split("/")
    return "tests" in parts or "testing" in parts


def exempt(rel):
    return rel.startswith(("ui/utils/", "engine/"))


def read_sources(root):
    def keep(rel):
        return bool(SOURCE.search(rel)) and not rel.startswith("build/")

    return {rel: text.split("\n") for rel, text in source_checks.read_tree(root, keep).items()}


def split_top(text, sep=","):
    """`text` split at the separators that no bracket encloses."""
    parts, depth, cur = [], 0, []
    for c in text:
        if c in "(<[{":
            depth += 1
        elif c in ")>]}":
            depth -= 1
        if c == sep and depth == 0:
            parts.append("".join(cur))
            cur = []
        else:
            cur.append(c)
    parts.append("".join(cur))
    return [p.strip() for p in parts if p.strip()]


ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*([^;]+);|\btypedef\s+([^;]+?)\s*\b(\w+)\s*;")
FUNCTION_MEMBER = re.compile(r"\w\s*\(")
RECORD = re.compile(r"\b(?:struct|class)\s+(\w+)\s*(?:final\s*)?(?::[^{;]*)?\{")


def handler_kinds(sources):
    """The type names that carry a handler under a name of their own: an alias of a std::function
    or of a function pointer (or of another such alias), and a struct or class that holds one."""
    aliases, records = [], []
    for lines in sources.values():
        text = "\n".join(lines) if isinstance(lines, list) else lines
        if "using" not in text and "typedef" not in text and "std::function" not in text:
            continue
        code = source_checks.blank_strings(source_checks.code_of(text)[0])
        for m in ALIAS.finditer(code):
            aliases.append((m.group(1), m.group(2)) if m.group(1) else (m.group(4), m.group(3)))
        for m in RECORD.finditer(code):
            body = code[m.end():call_end_brace(code, m.end() - 1)]
            # Its own members only: what its member functions' bodies hold is left out.
            depth, own = 0, []
            for c in body:
                depth += (c == "{") - (c == "}")
                own.append(c if depth == 0 and c != "}" else " ")
            records.append((m.group(1), [ln.strip() for ln in re.split(r"[;{}]", "".join(own)) if ln.strip()]))
    carries = re.compile(r"std::function\s*<|\(\s*(?:[\w:]*::)?\*\s*\w*\s*\)\s*\(")
    kinds = set()
    grew = True
    while grew:
        grew = False
        known = re.compile(r"^(?:std::function\s*<" + "".join(rf"|(?:[\w]+::)*{re.escape(k)}\b" for k in kinds) + ")")
        for name, target in aliases:
            if name not in kinds and (carries.search(target) or known.search(target.strip())):
                kinds.add(name)
                grew = True
        for name, members in records:
            if name in kinds or any(FUNCTION_MEMBER.search(re.sub(r"<[^<>]*(?:<[^<>]*>[^<>]*)*>", "", m)) for m in members):
                continue  # a class with steps of its own is no wrapper of a handler
            if any(known.search(re.sub(r"^(?:const|mutable|static)\s+", "", m)) for m in members):
                kinds.add(name)
                grew = True
    return kinds


def call_end_brace(code, open_brace):
    depth = 0
    for j in range(open_brace, len(code)):
        depth += (code[j] == "{") - (code[j] == "}")
        if depth == 0:
            return j
    return len(code)


def handler_params(params, template_types, kinds=frozenset()):
    """The names of the parameters that hand in a handler: a std::function, a member or function
    pointer, an `auto` or a template type taken by value or reference, or a type of the tree that
    carries one under a name of its own (an alias, a struct that holds it)."""
    names = []
    for p in split_top(params):
        p = p.split("=", 1)[0].strip()
        pointer = re.search(r"\(\s*(?:[\w:]*::)?\*\s*(\w+)\s*\)", p)
        if pointer:
            names.append(pointer.group(1))
            continue
        m = re.match(r"(.*?)(\w+)\s*(?:\[\s*\])?$", p, re.S)
        if not m:
            continue
        kind = re.sub(r"\b(?:const|volatile)\b|&&|&", " ", m.group(1)).strip()
        # An alias template or a struct template is known by its name, whatever its arguments.
        bare = re.sub(r"\s*<.*>$", "", re.sub(r"^(?:[\w]+::)*", "", kind), flags=re.S)
        if "std::function<" in kind or (("*" not in kind) and (kind in ("auto", *template_types) or bare in kinds)):
            names.append(m.group(2))
    return names


def call_end(code, open_paren):
    """The offset just past the parenthesis that closes the one at `open_paren`."""
    depth = 0
    for j in range(open_paren, len(code)):
        if code[j] == "(":
            depth += 1
        elif code[j] == ")":
            depth -= 1
            if depth == 0:
                return j + 1
    return len(code)


def binding_spans(body):
    """(start, end) of each binding in the body: a call with its arguments, or a listener's write to
    the end of its statement."""
    spans = []
    for m in BINDING.finditer(body):
        if m.group(0).endswith("("):
            spans.append((m.start(), call_end(body, m.end() - 1)))
        else:
            end = m.end()
            depth = 0
            while end < len(body) and not (body[end] == ";" and depth == 0):
                depth += body[end] in "({[" and 1 or (body[end] in ")}]" and -1 or 0)
                end += 1
            spans.append((m.start(), end))
    return spans


def renamed(body, handlers):
    """The handlers with the names they are moved or copied to in the body: a lambda's capture
    (`[t = std::move(tap)]`, `[t{tap}]`, `[t(tap)]`) or a local (`auto t = tap;`), and so on, name by
    name."""
    names = list(handlers)
    grew = True
    while grew:
        grew = False
        known = "|".join(map(re.escape, names))
        handed = rf"(?:std::move\s*\(\s*)?(?:{known})\s*\)?"
        for m in re.finditer(rf"(?:[\[,]\s*|\bauto\s*&{{0,2}}\s*)(\w+)\s*(?:=\s*{handed}\s*(?=[,\];])|\{{\s*{handed}\s*\}}|\(\s*{handed}\s*\)(?=\s*[,\];]))",
                             body):
            if m.group(1) not in names:
                names.append(m.group(1))
                grew = True
    return names


def acts(text, handlers):
    """Calls in `text` that do something of their own: neither the handler nor the plumbing."""
    return [c for c in CALL.findall(text) if c not in PLUMBING and c not in handlers]


def forwarders(rel, code, kinds=frozenset()):
    """Functions and lambdas handed a handler that only hand it on to a binding: (line, name). A
    member of the handler (the function a struct holds) is the handler."""
    found = []
    for b in source_checks.blocks(code):
        template = TEMPLATE.search(code[max(0, b.head - 400):b.head])
        types = re.findall(r"\b(?:class|typename)\s*(?:\.\.\.)?\s*(\w+)", template.group(1)) if template else []
        handlers = handler_params(b.params, types, kinds)
        if not handlers:
            continue
        body = code[b.start + 1:b.end - 1]
        handlers = renamed(body, handlers)
        held = re.compile(r"\b(" + "|".join(map(re.escape, handlers)) + r")\s*(?:\.|->)\s*\w+")
        body = held.sub(lambda m: m.group(1), body)
        spans = binding_spans(body)
        word = re.compile(r"\b(?:" + "|".join(map(re.escape, handlers)) + r")\b")
        if not any(word.search(body[s:e]) for s, e in spans):
            continue
        rest = "".join(body[last:s] for last, s in zip([0] + [e for _, e in spans], [s for s, _ in spans] + [len(body)]))
        # The binding's own wrapper (a lambda that calls the handler) may do nothing of its own either.
        inner = "".join(re.sub(r"^[^(]*\(", "", body[s:e], count=1) for s, e in spans)
        if acts(rest, handlers) or acts(inner, handlers):
            continue
        name = b.name or "a lambda"
        found.append((code.count("\n", 0, b.head) + 1, name))
    return found


def enclosing(blocks, offset):
    """The name of the outermost named function around `offset`."""
    for b in blocks:
        if not b.enclosed and not b.lambda_ and b.start <= offset < b.end:
            return b.name
    return ""


def faults(sources):
    found = []
    kinds = handler_kinds({rel: lines for rel, lines in sources.items() if not exempt(rel)})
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
            if test or exempt(rel) or rel.startswith("ui/windows/"):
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
        if test or exempt(rel):
            continue
        code = source_checks.blank_strings(source_checks.code_of("\n".join(lines))[0])
        for number, name in forwarders(rel, code, kinds):
            found.append(f"{rel}:{number}: {name} only hands its handler on to a binding; "
                         "call widget::onClick/onRelease/onPress at the call site")
        if rel.startswith("ui/windows/"):
            blocks = source_checks.blocks(code)
            for m in BINDING.finditer(code):
                if (rel, enclosing(blocks, m.start())) not in WINDOW_BINDINGS:
                    found.append(f"{rel}:{code.count(chr(10), 0, m.start()) + 1}: the window frame binds only its "
                                 "outside tap and its close button (closeOnRelease)")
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
            "template <class W> void wire(GameObject* go, W* w, void (W::*fn)()) {\n"   # 9 fault: a member pointer
            "    widget::onClick(go, w, fn);\n"                                         # 10
            "}\n"                                                                       # 11
            "void bindRow(GameObject* row, std::function<void()> fn) {\n"              # 12 fault: wraps it, nothing more
            "    widget::onClick(widget::childAt(row, \"btn\"), row, [fn](auto&) { fn(); });\n"  # 13
            "}\n"                                                                       # 14
            "void shut(GameObject* go, std::function<void()> after) {\n"               # 15 an action of its own
            "    widget::onRelease(go, go, [after](GameObject&) { playSound(BACK); hideWnd(); after(); });\n"  # 16
            "}\n"                                                                       # 17
            "    // widget::onTap(go, fn) was the old way\n"                            # 18 a comment
            "template <class F> void tapOn(GameObject* go, F fn) {\n"                   # 19 fault: any name
            "    if (!go) {\n"                                                          # 20
            "        return;\n"                                                         # 21
            "    }\n"                                                                   # 22
            "    widget::onClick(go, this, std::move(fn));\n"                           # 23
            "}\n"                                                                       # 24
            "void Wnd::hook(GameObject* go, std::function<void(Wnd&)> f) { widget::onPress(go, this, f); }\n"  # 25 fault
            "void Wnd::build() {\n"                                                     # 26
            "    auto click = [this](std::string_view path, void (Wnd::*fn)()) {\n"     # 27 fault: a lambda
            "        widget::onClick(widget::childAt(root, path), this, [fn](Wnd& w) { (w.*fn)(); });\n"  # 28
            "    };\n"                                                                  # 29
            "    auto row = [this](GameObject* go, auto fn) { dragsList(go); widget::onClick(go, this, fn); };\n"  # 30
            "    click(\"a\", &Wnd::onA);\n"                                            # 31
            "    row(cell, [](Wnd& w) { w.onB(); });\n"                                 # 32
            "}\n"                                                                       # 33
            "void Wnd::show(GameObject* go, int n) { widget::onClick(go, this, [n](Wnd& w) { w.pick(n); }); }\n"  # 34
        ),
        "features/a/Support.h": ("namespace a_ui {\nusing widget::onClick;\nusing kt::widget::onRelease;\n}\n"
                                 "template <class T, class F> void onReleaseOf(T* owner, std::string_view path, F fn) {\n"
                                 "    widget::onRelease(widget::childAt(owner->gameObject(), path), owner, std::move(fn));\n}\n"),
        # A forwarder whose handler goes by an alias (or an alias of one), or is wrapped in a struct
        # that only holds it; a struct with steps of its own, or a step that acts, is no wrapper.
        "features/b/Tap.h": (
            "using Tap = std::function<void()>;\n"                                                  # 1
            "using Taps = Tap;\n"                                                                   # 2
            "struct Wrapped { Tap fn; };\n"                                                         # 3
            "struct Named { std::function<void(Wnd&)> run; int id = 0; };\n"                        # 4
            "void tapOn(engine::GameObject* go, Tap tap) { widget::onClick(go, go, [tap](auto&) { tap(); }); }\n"  # 5 fault
            "void tapAll(engine::GameObject* go, const Taps& t) { widget::onClick(go, go, [t](auto&) { t(); }); }\n"  # 6 fault
            "void wrapped(engine::GameObject* go, Wrapped w) { widget::onClick(go, go, [w](auto&) { w.fn(); }); }\n"  # 7 fault
            "void named(engine::GameObject* go, Wnd* o, const Named& n) { widget::onClick(go, o, n.run); }\n"  # 8 fault
            "struct Row { void draw(); std::function<void()> fn; };\n"                             # 9
            "void row(engine::GameObject* go, const Row& r) { widget::onClick(go, go, [r](auto&) { r.draw(); }); }\n"  # 10
            "void acts(engine::GameObject* go, Tap tap) { widget::onClick(go, go, [tap](auto&) { playSound(CLICK); tap(); }); }\n"  # 11
            "void held(engine::GameObject* go, Wnd* o, std::function<void(Wnd&, bool)> f) { widget::onPressAndTap(go, o, f); }\n"  # 12 fault
            # The handler under a name the step gives it (a capture or a local), or under an alias
            # template; a renamed handler beside an action of its own is no forwarder.
            "template <class T> using Cb = std::function<void(T&)>;\n"                             # 13
            "void moved(engine::GameObject* go, Tap tap) { widget::onClick(go, go, [t = std::move(tap)](auto&) { t(); }); }\n"  # 14 fault
            "void plain(engine::GameObject* go, std::function<void()> tap) { widget::onClick(go, go, [t = std::move(tap)](auto&) { t(); }); }\n"  # 15 fault
            "void local(engine::GameObject* go, Tap tap) { auto t{std::move(tap)}; widget::onClick(go, go, [u = t](auto&) { u(); }); }\n"  # 16 fault
            "template <class W> void ofAny(engine::GameObject* go, W* w, Cb<W> cb) { widget::onClick(go, w, std::move(cb)); }\n"  # 17 fault
            "void ofWnd(engine::GameObject* go, Wnd* w, const Cb<Wnd>& cb) { widget::onRelease(go, w, cb); }\n"  # 18 fault
            "void sounds(engine::GameObject* go, Tap tap) { widget::onClick(go, go, [t = std::move(tap)](auto&) { playSound(CLICK); t(); }); }\n"  # 19
        ),
        "ui/utils/Widgets.h": (
            "void onTap(engine::GameObject* go, std::function<void()> action);\n"
            "template <class O, class F> void onClick(engine::GameObject* go, O* owner, F fn) {\n"
            "    engine::ui::UIEventListener::get(go)->onClick = [](engine::GameObject*) {};\n}\n"
        ),
        "ui/windows/Frame.cpp": "void Frame::bind() {\n    engine::ui::UIEventListener::get(box)->onClick = f;\n"
                                "    widget::onTap(box, [] {});\n}\n",
        "ui/windows/BaseWnd.cpp": ("void BaseWnd::completedOpen() {\n"
                                   "    engine::ui::UIEventListener::get(box)->onClick = [self](GameObject* go) {};\n"
                                   "}\n"
                                   "void NewBaseWnd::registEvent() {\n"
                                   "    widget::onRelease(m_closeBtn->gameObject(), this, [](NewBaseWnd& w) { w.CloseWnd(\"\"); });\n"
                                   "}\n"),
        "ui/windows/CloseButton.cpp": ("void closeOnRelease(GameObject* button, std::string_view wndName) {\n"
                                       "    engine::ui::UIEventListener::get(button)->onPress = [](GameObject*, bool) {};\n"
                                       "}\n"),
        "features/a/tests/Wnd_test.cpp": (
            "TEST(A, B) {\n    engine::ui::UIEventListener::get(go)->onClick(go);\n    widget::onTap(go, [] {});\n}\n"
        ),
    }
    got = faults({rel: text.split("\n") for rel, text in cases.items()})
    want = [
        "features/a/Support.h:2: a forwarder of widget::onClick",
        "features/a/Support.h:3: a forwarder of widget::onRelease",
        "features/a/Support.h:5: onReleaseOf only hands its handler on",
        "features/a/Wnd.cpp:2: widget::onTap",
        "features/a/Wnd.cpp:3: writes a listener's click",
        "features/a/Wnd.cpp:5: writes a listener's click",
        "features/a/Wnd.cpp:9: wire only hands its handler on",
        "features/a/Wnd.cpp:12: bindRow only hands its handler on",
        "features/a/Wnd.cpp:19: tapOn only hands its handler on",
        "features/a/Wnd.cpp:25: Wnd::hook only hands its handler on",
        "features/a/Wnd.cpp:27: click only hands its handler on",
        "features/a/tests/Wnd_test.cpp:3: widget::onTap",
        "features/b/Tap.h:5: tapOn only hands its handler on",
        "features/b/Tap.h:6: tapAll only hands its handler on",
        "features/b/Tap.h:7: wrapped only hands its handler on",
        "features/b/Tap.h:8: named only hands its handler on",
        "features/b/Tap.h:12: held only hands its handler on",
        "features/b/Tap.h:14: moved only hands its handler on",
        "features/b/Tap.h:15: plain only hands its handler on",
        "features/b/Tap.h:16: local only hands its handler on",
        "features/b/Tap.h:17: ofAny only hands its handler on",
        "features/b/Tap.h:18: ofWnd only hands its handler on",
        "ui/windows/BaseWnd.cpp:5: the window frame binds only",
        "ui/windows/Frame.cpp:2: the window frame binds only",
        "ui/windows/Frame.cpp:3: widget::onTap",
        "ui/utils/Widgets.h:1: a binding without an owner",
    ]
    ok = source_checks.same_faults(got, want)
    # A clean tree reads clean through the file walk as well.
    with tempfile.TemporaryDirectory() as tmp:
        source_checks.write_tree(
            tmp, {"features/a/Wnd.cpp": "void Wnd::init() {\n    widget::onClick(btn, this, &Wnd::close);\n}\n"})
        ok = ok and faults(read_sources(tmp)) == []
    return source_checks.verdict("check_click_binding", ok, sorted(got))


if __name__ == "__main__":
    sys.exit(source_checks.run(__doc__, selftest, lambda root: faults(read_sources(root))))

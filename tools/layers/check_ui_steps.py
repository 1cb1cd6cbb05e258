#!/usr/bin/env python3
"""Checks that the interface's shared steps are the only way to do what they do.

Usage: check_ui_steps.py [--root DIR]
       check_ui_steps.py --selftest

In product code (tests, testing helpers, tools and benchmarks left out), faults:
  - sounds: an interface sound is played through widget::playSound only, so nothing else calls
    playUIEffectSound or reads IBaseSoundManager::p_soundmgr (the sound manager, the framework's
    sound hook and the step itself excepted), and no text literal spells the file of one of
    SoundDefine's interface sounds (write the constant);
  - window names: no text literal spells a window name of WndNameDefine (write the constant). A
    class's type name (a typeName() line) and a text listed right after the window's own constant
    (the class that window goes by) are not window names; core lies below the constants;
  - the reward window: only ui/windows/RewardWnd opens "BoxSuccessWnd" (call openRewardWnd);
  - close buttons: the one close-on-release helper is closeOnRelease of ui/windows/CloseButton: no
    other function is named so, and no other function that takes a button binds its release and
    plays the back sound;
  - the data-ready step: no function writes a window's data flag (m_...havedata = true) and its
    one-time set-up behind its set-up flag (if (!m_...init...)) by hand, in either order: the
    window reports to WndDrawsWhenReady. List cells keep the cell base's own pair (is_havedata).
Exits 0 when the tree is clean, 1 with one line per fault otherwise.
"""

import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_checks  # noqa: E402

SOURCE = re.compile(r"\.(cpp|h)$")
PRODUCT = ("app/", "battle/", "core/", "defs/", "engine/", "features/", "launcher/", "net/", "platform/",
           "protocol/", "tables/", "ui/", "world/")
NOT_PRODUCT = re.compile(r"(^|/)(tests|testing)/")

WND_DEFINE = "defs/WndNameDefine.h"
SOUND_DEFINE = "defs/SoundDefine.h"
CONSTANT = re.compile(r'static\s+constexpr\s+std::string_view\s+(\w+)\s*=\s*"([^"]*)"\s*;')
INTERFACE_SOUNDS = re.compile(r"INTERFACE_SOUNDS\s*=\s*\{([^}]*)\}")

# The files that play interface sounds below the step: the sound manager, and the framework's
# sound hook with its installer, which the step calls.
SOUND_PLAYERS = ("core/sound/", "ui/windows/UIServices.")
SOUND_STEP = "ui/windows/InterfaceSound.cpp"
SOUND_BYPASS = re.compile(r"\bplayUIEffectSound\b|\bp_soundmgr\b")

# Texts equal to a window name that name something else.
NOT_WINDOW_NAMES = {
    ("launcher/GameStart.cpp", "Login"): "the login scene",
    ("platform/PlatformAdapters.cpp", "Login"): "an analytics event",
}

REWARD_FILES = ("ui/windows/RewardWnd.",)
REWARD_NAME = re.compile(r'\bBOX_REWARD_SUCCESS_WND\b|"BoxSuccessWnd"')
OPENS = re.compile(r"\b\w*open\w*\s*\(", re.I)

CLOSE_FILES = ("ui/windows/CloseButton.",)
CLOSE_HELPER = "closeOnRelease"
BUTTON_PARAM = re.compile(r"\bGameObject\s*\*\s*(\w+)")
PLAYS_BACK = re.compile(r"\bBACKSOUND\b|\"back\.mp3\"")

DATA_FLAG_SET = re.compile(r"\bm_\w*ha(?:ve|s)_?data\w*\s*=\s*true\b", re.I)
# The set-up flag guarding one call: the set-up.
SET_UP_GUARD = re.compile(r"\bif\s*\(\s*!\s*(?:this->)?m_\w*init\w*\s*\)\s*\{?\s*(?:this->)?\w+\s*\([^;{}]*\)\s*;", re.I)

CONTROL = re.compile(r"\b(if|for|while|switch|catch)\s*$")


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


def functions(code):
    """(line number, name, parameters, body) of each function body that no other encloses: a brace
    block opened right after a parameter list (and its qualifiers) that is not a control statement."""
    found = []
    stack = []  # (offset, is a function)
    for i, c in enumerate(code):
        if c == "{":
            head = code[max(0, i - 400):i]
            m = re.search(r"\)(?:\s*(?:const|override|final|noexcept|mutable|->\s*[\w:<>,*&\s]+?))*\s*$", head)
            is_function = False
            name = params = ""
            if m:
                close = max(0, i - 400) + m.start()
                depth = 0
                j = close
                while j >= 0:
                    if code[j] == ")":
                        depth += 1
                    elif code[j] == "(":
                        depth -= 1
                        if depth == 0:
                            break
                    j -= 1
                if j >= 0:
                    before = code[:j].rstrip()
                    nm = re.search(r"([\w:~]+)\s*$", before)
                    name = nm.group(1) if nm else ""
                    params = code[j + 1:close]
                    is_function = not CONTROL.search(before)
            stack.append((i, is_function, name, params))
        elif c == "}" and stack:
            start, is_function, name, params = stack.pop()
            if is_function and not any(f for _, f, _, _ in stack):
                found.append((code.count("\n", 0, start) + 1, name, params, code[start:i + 1]))
    return found


def binds_release(body, button):
    """The body binds the release of a press on the parameter `button`."""
    b = re.escape(button)
    return bool(re.search(rf"\bonRelease\s*(?:<[^>]*>)?\s*\(\s*{b}\b|\bget\(\s*{b}\s*\)->onPress\s*=", body))


def window_names(sources):
    names = {}
    for m in CONSTANT.finditer(sources.get(WND_DEFINE, "")):
        names.setdefault(m.group(2), []).append(m.group(1))
    return names


def interface_sounds(sources):
    text = sources.get(SOUND_DEFINE, "")
    values = {m.group(1): m.group(2) for m in CONSTANT.finditer(text)}
    listed = INTERFACE_SOUNDS.search(text)
    members = re.findall(r"\w+", listed.group(1)) if listed else []
    return {values[m] for m in members if m in values}


def file_faults(rel, text, wnd_names, sounds):
    found = []
    code, literals = code_of(text)
    lines = code.split("\n")
    plain = blank_strings(code)

    # Sounds.
    if not rel.startswith(SOUND_PLAYERS) and rel != SOUND_STEP:
        for number, line in enumerate(blank_strings(code).split("\n"), 1):
            if SOUND_BYPASS.search(line):
                found.append(f"{rel}:{number}: an interface sound played past widget::playSound")
    if rel != SOUND_DEFINE:
        for number, value in literals:
            if value in sounds:
                found.append(f'{rel}:{number}: "{value}" spelled out; write its SoundDefine constant')

    # Window names.
    if rel != WND_DEFINE and not rel.startswith("core/"):
        for number, value in literals:
            consts = wnd_names.get(value)
            if not consts or (rel, value) in NOT_WINDOW_NAMES:
                continue
            line = lines[number - 1] if number <= len(lines) else ""
            if "typeName()" in line or any(re.search(rf'\b{c}\s*,\s*"{re.escape(value)}"', line) for c in consts):
                continue
            found.append(f'{rel}:{number}: "{value}" spelled out; write WndNameDefine::{consts[0]}')

    # The reward window.
    if not rel.startswith(REWARD_FILES):
        for number, s in source_checks.statements(code):
            if REWARD_NAME.search(s) and OPENS.search(blank_strings(s)):
                found.append(f"{rel}:{number}: the reward window opened by hand; call openRewardWnd")

    # Close buttons and the data-ready step.
    for number, name, params, body in functions(plain):
        if not rel.startswith(CLOSE_FILES):
            if name.split("::")[-1] == CLOSE_HELPER:
                found.append(f"{rel}:{number}: a close-on-release helper of its own; use closeOnRelease")
            elif PLAYS_BACK.search(body) and any(binds_release(body, b) for b in BUTTON_PARAM.findall(params)):
                found.append(f"{rel}:{number}: a close-on-release helper of its own; use closeOnRelease")
        if DATA_FLAG_SET.search(body) and SET_UP_GUARD.search(body):
            found.append(f"{rel}:{number}: the data flag and the set-up written by hand; report to WndDrawsWhenReady")
    return found


def product_sources(root):
    def keep(rel):
        return bool(SOURCE.search(rel)) and rel.startswith(PRODUCT) and not NOT_PRODUCT.search(rel)

    return source_checks.read_tree(root, keep)


def faults(sources):
    wnd_names = window_names(sources)
    sounds = interface_sounds(sources)
    found = []
    for rel, text in sources.items():
        found += file_faults(rel, text, wnd_names, sounds)
    return found


SELFTEST_CASES = {
    WND_DEFINE: ('    static constexpr std::string_view BOX_REWARD_SUCCESS_WND = "BoxSuccessWnd";\n'
                 '    static constexpr std::string_view LOGIN = "Login";\n'
                 '    static constexpr std::string_view BAG = "ItemWnd";\n'),
    SOUND_DEFINE: ('    static constexpr std::string_view CLICKSOUND = "click.mp3";\n'
                   '    static constexpr std::string_view BACKSOUND = "back.mp3";\n'
                   '    static constexpr std::string_view LOGIN_SOUND = "yewai.mp3";\n'
                   "    static constexpr std::array INTERFACE_SOUNDS = {CLICKSOUND,\n"
                   "                                                    BACKSOUND};\n"),
    "features/a/Sounds.cpp": ("void a() { widget::playSound(\"click.mp3\"); }\n"
                              "void b() { Global::get<SoundManager>()->playUIEffectSound(n, false, nullptr); }\n"
                              "void c() {\n"
                              "    if (auto* s = IBaseSoundManager::p_soundmgr) {\n"
                              "        s->play(n);\n"
                              "    }\n"
                              "}\n"
                              "void d() { playSceneSound(\"yewai.mp3\"); widget::playSound(SoundDefine::BACKSOUND); }\n"
                              "// widget::playSound(\"back.mp3\") in a comment\n"),
    "core/sound/SoundManager.cpp": "void SoundManager::playUIEffectSound(const std::string& s) { p_soundmgr = this; }\n",
    "ui/windows/UIServices.cpp": "void i() { s.playUIEffectSound = [](f) { IBaseSoundManager::p_soundmgr->x(f); }; }\n",
    "features/b/Names.cpp": ("void a() { if (inList(n, {\"ItemWnd\", \"Other\"})) {} }\n"
                             "std::string_view typeName() const override { return \"ItemWnd\"; }\n"
                             "Row rows[] = {{W::BAG, \"ItemWnd\", 3}};\n"
                             "void b() { log(\"ItemWnd: no list\"); open(WndNameDefine::BAG, {}); }\n"
                             "void c() { Global::use<PopWindowManager>().open(\n"
                             "    WndNameDefine::BOX_REWARD_SUCCESS_WND, Args{8, rewards, Args{}}); }\n"
                             "void d() { hide(WndNameDefine::BOX_REWARD_SUCCESS_WND, {}); openIfManaged(\"BoxSuccessWnd\", a); }\n"
                             "auto e = R\"(\"ItemWnd\")\";\n"),
    "launcher/GameStart.cpp": "void a() { replaceScenes(\"Login\", 1); }\n",
    "core/assets/Paths.cpp": "const Line L[] = {{\"UI/Bag/\", 1, \"ItemWnd\"}};\n",
    "ui/windows/RewardWnd.cpp": "void openRewardWnd() { use().open(WndNameDefine::BOX_REWARD_SUCCESS_WND, Args{}); }\n",
    "features/c/Closes.cpp": ("namespace {\n"
                              "void closeOnRelease(GameObject* go, std::function<void()> fn) {\n"
                              "    widget::onRelease(go, [fn] { fn(); });\n"
                              "}\n"
                              "void shut(engine::GameObject* go, std::string_view wnd) {\n"
                              "    widget::onRelease(go, [] { widget::playSound(SoundDefine::BACKSOUND); });\n"
                              "}\n"
                              "}\n"
                              "void Wnd::bind() {\n"
                              "    widget::onRelease(m_close.get(), [] { widget::playSound(SoundDefine::BACKSOUND); });\n"
                              "    closeOnRelease(m_other.get(), NAME);\n"
                              "}\n"),
    "ui/windows/CloseButton.cpp": ("void closeOnRelease(engine::GameObject* b, std::string_view n) {\n"
                                   "    get(b)->onPress = [](GameObject*, bool p) { playSound(SoundDefine::BACKSOUND); };\n"
                                   "}\n"),
    "features/d/Ready.cpp": ("void AWnd::setData(const Data& d) {\n"
                             "    if (!m_isinit) {\n"
                             "        build();\n"
                             "    }\n"
                             "    m_data = d;\n"
                             "    m_ishavedata = true;\n"
                             "    initWnd();\n"
                             "}\n"
                             "void BWnd::setData(const Data& d) {\n"
                             "    m_data = d;\n"
                             "    m_hasData = true;\n"
                             "    if (!m_isInit) init();\n"
                             "}\n"
                             "void CWnd::setData(const Data& d) { m_data = d; dataCame([this] { bind(); }); }\n"
                             "void ACell::SetData(const GridData& d) {\n"
                             "    is_havedata = true;\n"
                             "    if (!is_init) {\n"
                             "        init();\n"
                             "    }\n"
                             "}\n"
                             "void DWnd::refresh() {\n"
                             "    if (!m_isinit) {\n"
                             "        return;\n"
                             "    }\n"
                             "}\n"),
    "features/heroes/HeroAdvanceWnd.cpp": ("void W::setData() {\n"
                                           "    m_ishavedata = true;\n"
                                           "    if (!m_isinit) {\n"
                                           "        init();\n"
                                           "    }\n"
                                           "}\n"),
    "features/e/tests/Names_test.cpp": "void a() { open(\"ItemWnd\"); widget::playSound(\"click.mp3\"); }\n",
}

SELFTEST_WANT = [
    'features/a/Sounds.cpp:1: "click.mp3" spelled out',
    "features/a/Sounds.cpp:2: an interface sound played past widget::playSound",
    "features/a/Sounds.cpp:4: an interface sound played past widget::playSound",
    'features/b/Names.cpp:1: "ItemWnd" spelled out; write WndNameDefine::BAG',
    "features/b/Names.cpp:5: the reward window opened by hand",
    'features/b/Names.cpp:7: "BoxSuccessWnd" spelled out; write WndNameDefine::BOX_REWARD_SUCCESS_WND',
    "features/b/Names.cpp:7: the reward window opened by hand",
    "features/c/Closes.cpp:2: a close-on-release helper of its own",
    "features/c/Closes.cpp:5: a close-on-release helper of its own",
    "features/d/Ready.cpp:1: the data flag and the set-up written by hand",
    "features/d/Ready.cpp:9: the data flag and the set-up written by hand",
    "features/heroes/HeroAdvanceWnd.cpp:1: the data flag and the set-up written by hand",
]


def selftest():
    with tempfile.TemporaryDirectory() as tmp:
        source_checks.write_tree(tmp, SELFTEST_CASES)
        got = sorted(faults(product_sources(tmp)))
    return source_checks.verdict("check_ui_steps", source_checks.same_faults(got, SELFTEST_WANT), got)


if __name__ == "__main__":
    sys.exit(source_checks.run(__doc__, selftest, lambda root: faults(product_sources(root))))

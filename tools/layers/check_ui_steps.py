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
  - close buttons: the one close step is ui/windows/CloseButton's, known by what it does whatever
    its name: a tap, release or press binding whose handler plays the back sound by hand (its
    constant, its file, or a helper that plays it) and hides or closes a window (or hides its own
    node), through the functions it calls or the member functions it hands on (`act(&Wnd::onClose)`),
    is a fault; so is one whose handler does nothing but close its window, with or without the
    sound (bind closeOnRelease; a handler that does more calls closeWindow); so is a press binding
    (widget::onPress, onRowPress, onPressAndTap) whose handler closes a window, on the release (after
    `if (pressed) return;`, under `if (!pressed)`, in an else) or at the touch, through the functions
    it calls (closeOnRelease, with what follows as its after step); so is a function other than
    closeOnRelease that is handed a button and binds its release to play the back sound or to call
    closeWindow;
  - the data-ready step, known by what it does whatever its flags are called: no window, panel or
    cell keeps by hand the pair of arrivals that WndDrawsWhenReady keeps. The pair is two functions
    of a class that each raise one flag of the class (a bool it declares, or a member its functions
    set to true or false, whatever its name) and go on (set up or draw) only as the other's stands:
    under a test of it in any form (alone or with others, calls or comparisons, through a one-line
    getter), braced or not, either order, or after leaving while it is down. Both raise their flags
    to true, or both go on to the same call (a mode set to a value and drawn again is no pair); a
    flag raised only on the way out or in the branch taken while the other is down is a call put off,
    and a test with an else that goes on either way waits on nothing. The window reports to
    WndDrawsWhenReady (a cell that draws from a template its list hands it, to DrawsWhenReady).
The forms that pass on purpose, and why, are listed in LET_THROUGH: a tip's own silent hide, and the
inherited is_init / is_havedata pair.
Exits 0 when the tree is clean, 1 with one line per fault otherwise.
"""

import os
import re
import sys
import tempfile
from dataclasses import dataclass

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

# A close step: the back sound played by hand and a window hidden or closed.
HIDES = re.compile(r"\b(?:hide|hidden|close|Close|Hide)\w*\s*\(|\b[sS]et_?[aA]ctive\s*\(\s*false\s*\)")
# A window closed: through the close step's own call, or by the window manager.
CLOSES_WINDOW = re.compile(r"\bcloseWindow\s*\(|PopWindowManager\s*>\s*\(\s*\)\s*\.\s*(?:hide|close)\w*\s*\(")
# What a handler that only closes its window may call besides: look-ups, the window's name, a guard.
CLOSE_PLUMBING = {"use", "get", "hide", "close", "closeWindow", "move", "string", "string_view", "if", "return"}
MEMBER_POINTER = re.compile(r"&\s*(?:[\w:]*::)?(\w+)\b(?!\s*\()")
RELEASE_BINDING = re.compile(r"(?<![\w.>])(?:(?:kt::)?widget::)?on(?:Click|Release|Press(?:AndTap)?|Row(?:Click|Release|Press))\s*(?:<[^<>;{}]*>)?\s*\("
                             r"|UIEventListener(?:::get\s*\(|>\s*\()[^;{}]*?->\s*onPress\s*=")
CALL = re.compile(r"(?<![\w])([A-Za-z_]\w*)\s*(?:<[^<>;{}()]*>)?\s*\(")
BOOL_PARAM = re.compile(r"\bbool\s*&?\s*(\w+)")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


@dataclass(frozen=True)
class LetThrough:
    form: str  # what passes
    known: object  # how the check knows it: the flag names, or a test of a press handler's sides
    why: str


# The forms that look like a shared step written by hand and pass on purpose, and why. The check
# reads them here and nowhere else.
LET_THROUGH = {
    "tip": LetThrough(
        "a tip's own silent hide: a press handler that acts on the press (shows its tip, or closes it "
        "at the touch) and closes or hides the tip with no sound",
        lambda press, release, full: bool(work(press)) and silent(full),
        "a tip is no close button: it goes the moment the finger lifts or touches beside it, the end "
        "of a drag included, so that none is left over the next touch, and it plays nothing; "
        "closeOnRelease waits for a tap's release and sounds the close"),
    "cell pair": LetThrough(
        "the inherited is_init / is_havedata pair",
        ("is_init", "is_havedata"),
        "the cell base's own pair (NewQVBaseCell raises both in SetCellData), kept under the same "
        "names by the cells, bars, tips and panels written on its pattern, most as a set-up run in "
        "the data's own call the first time it comes (`is_havedata = true; if (!is_init) init();`), "
        "which waits for nothing else; their move to DrawsWhenReady is a change of its own. Flags "
        "of any other name, `is_` ones among them, are read"),
}

# Where windows, panels and cells live; the engine's and the tables' own flags are no data-ready step.
READY_FILES = ("ui/windows/DrawsWhenReady.h", "ui/windows/WndDrawsWhenReady.h")
WINDOW_AREAS = ("app/", "battle/", "features/", "ui/", "world/")
INHERITED_PAIR = set(LET_THROUGH["cell pair"].known)
# The bool members the class declares itself (one or more to a declaration), whatever their names.
BOOL_DECLARATION = re.compile(r"\bbool\s+([^;(){}]*(?:\{[^{}]*\}[^;(){}]*)*);")
BOOL_NAME = re.compile(r"(?:^|,)\s*([A-Za-z_]\w*)\s*(?=$|,|=|\{)")
# A word read as the class's own (not another object's, nor a scope's).
OWN_WORD = re.compile(r"(?<![\w.>:])(?:this->)?([A-Za-z_]\w*)\b(?!\s*(?:\(|::))")
# A word set to anything but false, and a word set to true or false (a flag whatever its name).
RAISE = re.compile(r"(?<![\w.>:])(?:this->)?([A-Za-z_]\w*)\s*=(?!=)(?!\s*false\b)\s*")
SET_TO_BOOL = re.compile(r"(?<![\w.>:])(?:this->)?([A-Za-z_]\w*)\s*=(?!=)\s*(?:true|false)\b")
# The names a body gives its own: its locals and parameters.
LOCAL = re.compile(r"\b(?:bool|auto|int|const\s+bool)\s*&?\s*([A-Za-z_]\w*)\s*(?=[=;{,)])")
IF = re.compile(r"\bif\s*\(")
GETTER = re.compile(r"^\{\s*return\b([^;{}]*);\s*\}$")
NO_WORK = ("return", "if")


code_of = source_checks.code_of
blank_strings = source_checks.blank_strings
_BLOCKS = {}


def blocks_of(code):
    """source_checks.blocks, read once for each text (the steps read a file's bodies several times)."""
    if code not in _BLOCKS:
        _BLOCKS[code] = source_checks.blocks(code)
    return _BLOCKS[code]


def functions(code):
    """(line number, name, parameters, body) of each function body that no other encloses."""
    return [(code.count("\n", 0, b.start) + 1, b.name, b.params, code[b.start:b.end])
            for b in blocks_of(code) if not b.lambda_ and not b.enclosed]


def binds_release(body, button):
    """The body binds the release (or the press) of the parameter `button`."""
    b = re.escape(button)
    return bool(re.search(rf"\bon(?:Row)?(?:Release|Press(?:AndTap)?)\s*(?:<[^>]*>)?\s*\(\s*{b}\b|\bget\(\s*{b}\s*\)->onPress\s*=", body))


def plain_code(text):
    """The code with comments and literals blanked, the back sound's file kept as its constant."""
    code, _ = code_of(text)
    return blank_strings(code.replace('"back.mp3"', "BACKSOUND"))


def call_args(code, open_paren):
    """The top-level arguments of the call whose parenthesis opens at `open_paren`, and its end."""
    args, depth, cur = [], 0, []
    for j in range(open_paren, len(code)):
        c = code[j]
        if c in "([{":
            depth += 1
            if depth == 1:
                continue
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append("".join(cur).strip())
                return args, j + 1
        if c == "," and depth == 1:
            args.append("".join(cur).strip())
            cur = []
        else:
            cur.append(c)
    return args, len(code)


class Scope:
    """The functions a file can call by name: its own and those of the files it includes (with
    their sources beside them), the close step's own left out. Each as its short name: its bodies."""

    def __init__(self, rel, sources, plains):
        self.bodies = {}
        self.bools = set()  # the names its functions give their bool parameters (a press's state)
        seen = set()
        todo = [rel]
        for inc in INCLUDE.findall(sources.get(rel, "")):
            todo.append(inc)
            stem = inc.rsplit(".", 1)[0]
            todo.append(stem + ".cpp")
        stem = rel.rsplit(".", 1)[0]
        todo += [stem + ".h", stem + ".cpp"]
        for r in todo:
            if r in seen or r not in sources or r.startswith(CLOSE_FILES):
                continue
            seen.add(r)
            if r not in plains:
                code = plain_code(sources[r])
                named = [(b.name.split("::")[-1], code[b.start:b.end]) for b in blocks_of(code) if b.name]
                bools = {n for b in blocks_of(code) for n in BOOL_PARAM.findall(b.params)}
                plains[r] = (code, named, bools)
            for name, body in plains[r][1]:
                self.bodies.setdefault(name, []).append(body)
            self.bools |= plains[r][2]

    def expand(self, text, depth=2):
        """`text` with the bodies of the functions it calls; a level deeper, only a small helper's
        of one definition (a "play the back sound" step)."""
        out = [text]
        for c in set(CALL.findall(text)):
            bodies = self.bodies.get(c, [])
            if depth == 1 and (len(bodies) != 1 or len(bodies[0]) > 300):
                continue
            for body in bodies:
                if body not in text:
                    out.append(self.expand(body, depth - 1) if depth > 1 else body)
        return "\n".join(out)

    def handler(self, arg):
        """What a handler argument runs: a lambda's text, or the body of the function it names; a
        handler that hands on member functions (`act(&Wnd::onClickClose)`, a lambda calling what
        such a step made) runs their bodies."""
        named = re.fullmatch(r"&?\s*(?:[\w:]*::)?(\w+)", arg.strip())
        if named and named.group(1) in self.bodies:
            return "\n".join(self.bodies[named.group(1)])
        handed = [b for m in MEMBER_POINTER.findall(arg) for b in self.bodies.get(m, [])]
        return "\n".join(handed) if handed else arg

    def held(self, arg):
        """What a press handler runs on the press and on the release, with the bodies it calls, and
        all it runs: split at its tests of the press's state (`if (pressed) return;`, `if (!p)
        {...}`, an else); a handler that tests none runs the same on both."""
        full = self.expand(self.handler(arg))
        states = self.bools | set(BOOL_PARAM.findall(arg))
        press, release = [], []
        for m in IF.finditer(full):
            close = paren_end(full, m.end() - 1)
            state = re.fullmatch(r"\s*(!?)\s*(\w+)\s*", full[m.end():close - 1])
            if not state or state.group(2) not in states:
                continue
            taken, end = guarded_part(full, close)
            if re.fullmatch(r"\s*return\s*;?\s*", taken):
                other = full[end:]
            else:
                e = re.match(r"\s*else\b", full[end:])
                other = guarded_part(full, end + e.end())[0] if e else ""
            on, off = (other, taken) if state.group(1) else (taken, other)
            press.append(on)
            release.append(off)
        if not press:
            return full, full, full
        return self.expand("\n".join(press)), self.expand("\n".join(release)), full

    def only_closes(self, text):
        """The text closes its window and does nothing else."""
        if not CLOSES_WINDOW.search(text):
            return False
        return all(c in CLOSE_PLUMBING or re.search(r"[Nn]ame$", c) for c in CALL.findall(text))

    def closes(self, text):
        """The text plays the back sound by hand and hides or closes a window."""
        full = self.expand(text)
        return bool(PLAYS_BACK.search(full)) and bool(HIDES.search(full))


def silent(text):
    """The text plays no back sound: not by hand, and every closeWindow in it is a quiet one."""
    if PLAYS_BACK.search(text):
        return False
    for m in re.finditer(r"\bcloseWindow\s*\(", text):
        args, _ = call_args(text, m.end() - 1)
        if not (len(args) > 1 and re.search(r"\bCloseSound::None\b", args[1])):
            return False
    return True


def close_step_faults(rel, plain, scope):
    found = []
    helpers = set()
    for b in blocks_of(plain):
        if b.enclosed and not b.lambda_:
            continue
        body = plain[b.start:b.end]
        name = b.name.split("::")[-1]
        if name == CLOSE_HELPER and not b.lambda_:
            helpers.add(b.start)
        elif any(binds_release(body, p) for p in BUTTON_PARAM.findall(b.params)):
            full = scope.expand(body)
            if PLAYS_BACK.search(full) or re.search(r"\bcloseWindow\s*\(", full):
                helpers.add(b.start)
    lines = set()
    spans = [(b.start, b.end) for b in blocks_of(plain) if b.start in helpers]
    for start in helpers:
        number = plain.count("\n", 0, start) + 1
        lines.add(number)
        found.append(f"{rel}:{number}: a close-on-release helper of its own; use closeOnRelease")
    for m in RELEASE_BINDING.finditer(plain):
        if m.group(0).endswith("("):
            args, _ = call_args(plain, m.end() - 1)
            handler = args[-1] if args else ""
        else:
            end = plain.find(";", m.end())
            handler = plain[m.end():end if end >= 0 else len(plain)]
        number = plain.count("\n", 0, m.start()) + 1
        if number in lines or any(a <= m.start() < e for a, e in spans):
            continue
        runs = scope.handler(handler)
        if scope.closes(runs):
            found.append(f"{rel}:{number}: a close step written by hand (the back sound and a hide); "
                         "use closeOnRelease, or closeWindow in a handler that does more")
        elif scope.only_closes(runs):
            found.append(f"{rel}:{number}: a close button bound by hand (its handler only closes the window); "
                         "use closeOnRelease")
        elif "Press" in m.group(0):
            press, release, full = scope.held(handler)
            if (CLOSES_WINDOW.search(press) or CLOSES_WINDOW.search(release)) and not LET_THROUGH["tip"].known(
                    press, release, full):
                when = "on any release, a drag's end among them" if CLOSES_WINDOW.search(release) else "at the touch"
                found.append(f"{rel}:{number}: a close bound through a press (it closes {when}); use closeOnRelease, "
                             "with what follows as its after step")
    return found


def paren_end(code, open_paren):
    """The offset just past the parenthesis that closes the one at `open_paren`."""
    depth = 0
    for j in range(open_paren, len(code)):
        depth += (code[j] == "(") - (code[j] == ")")
        if depth == 0:
            return j + 1
    return len(code)


def guarded_part(body, after_condition):
    """What an if guards (a braced block's inside, or its one statement) and where it ends."""
    rest = body[after_condition:]
    at = after_condition + len(rest) - len(rest.lstrip())
    if body.startswith("{", at):
        depth = 0
        for j in range(at, len(body)):
            depth += (body[j] == "{") - (body[j] == "}")
            if depth == 0:
                return body[at + 1:j], j + 1
        return body[at + 1:], len(body)
    end = body.find(";", at)
    end = len(body) if end < 0 else end
    return body[at:end], end + 1


def work(text):
    """The calls of a text that do something: neither a return nor a test."""
    return [c for c in CALL.findall(text) if c not in NO_WORK]


@dataclass
class Guard:
    # The flags that must be up (or down) for what it lets run, and the calls it lets run: those it
    # reads and guards, or when it only leaves, those it leaves on while they are down and the calls
    # after it that no other test guards.
    waits: set
    draws: set


NOT_UP = re.compile(r"!\s*(?:this->)?([A-Za-z_]\w*)\b(?!\s*[(.\[]|\s*->|\s*::)|(?<![\w.>:])([A-Za-z_]\w*)\s*==\s*false\b")


def unguarded(text):
    """The text with what its own ifs guard (and their else branches) blanked: what it runs whatever
    those tests say."""
    out = list(text)
    at = 0
    while True:
        m = IF.search(text, at)
        if not m:
            return "".join(out)
        close = paren_end(text, m.end() - 1)
        _, end = guarded_part(text, close)
        while True:
            e = re.match(r"\s*else\b", text[end:])
            if not e:
                break
            after = end + e.end()
            nested = IF.match(text, after + len(text[after:]) - len(text[after:].lstrip()))
            if nested:
                after = paren_end(text, nested.end() - 1)
            _, end = guarded_part(text, after)
        out[m.start():end] = " " * (end - m.start())
        at = end


def going_on(body):
    """The body with the blocks it leaves from and the else branches blanked."""
    out = list(body)
    for m in IF.finditer(body):
        guarded, end = guarded_part(body, paren_end(body, m.end() - 1))
        if re.search(r"\breturn\s*;?\s*$", guarded):
            at = body.rfind(guarded, 0, end)
            out[at:at + len(guarded)] = " " * len(guarded)
        e = re.match(r"\s*else\b", body[end:])
        if e:
            other, stop = guarded_part(body, end + e.end())
            out[end:stop] = " " * (stop - end)
    return "".join(out)


def guards(body, getters, flags):
    """Each test of the body that reads the class's flags (directly or through its one-line getters)."""
    out = []
    for m in IF.finditer(body):
        close = paren_end(body, m.end() - 1)
        own = body[m.end():close - 1]
        called = set(CALL.findall(own))
        condition = own + " ".join(" " + getters[c] for c in called if c in getters)
        guarded, end = guarded_part(body, close)
        if re.search(r"\breturn\s*;?\s*$", guarded):
            # It leaves (with or without a word first): what follows waits on the flags it leaves on
            # while they are down.
            down = {a or b for a, b in NOT_UP.findall(own)}
            for c in called:
                if c in getters and re.search(rf"!\s*{c}\s*\(", own):
                    down |= set(OWN_WORD.findall(getters[c]))
            waits, draws = down & flags, set(work(unguarded(body[end:])))
        else:
            e = re.match(r"\s*else\b", body[end:])
            if e and work(guarded_part(body, end + e.end())[0]):
                continue  # a branch that goes on either way waits on nothing
            waits, draws = set(OWN_WORD.findall(condition)) & flags, set(work(guarded))
        if waits:
            out.append(Guard(waits, draws))
    return out


class ClassFlags:
    """What the file's class keeps by hand: its flags, whatever their names (the bools it declares
    in its header and its source outside function bodies, and the members its functions set to true
    or false, their own locals and parameters left out, the inherited pair too), its one-line
    getters, and each function's tests and raises."""

    def __init__(self, rel, sources, plains):
        stem = rel.rsplit(".", 1)[0]
        self.flags = set()
        self.getters = {}
        fns = []
        for r in (stem + ".h", stem + ".cpp"):
            if r not in sources:
                continue
            code = plains[r][0] if r in plains else plain_code(sources[r])
            top = [b for b in blocks_of(code) if not b.enclosed and not b.lambda_]
            outside = list(code)
            for b in top:
                outside[b.start:b.end] = " " * (b.end - b.start)
                body = code[b.start:b.end]
                g = GETTER.match(body)
                if g and b.name:
                    self.getters[b.name.split("::")[-1]] = g.group(1)
                fns.append((r, code.count("\n", 0, b.start) + 1, body))
                own = set(LOCAL.findall(body)) | set(BOOL_PARAM.findall(b.params))
                self.flags |= set(SET_TO_BOOL.findall(body)) - own
            for declared in BOOL_DECLARATION.findall("".join(outside)):
                self.flags |= set(BOOL_NAME.findall(declared.strip()))
        self.flags -= INHERITED_PAIR
        self.functions = [(r, n, guards(body, self.getters, self.flags), self.raises(body)) for r, n, body in fns]

    def raises(self, body):
        """Flag: latched (set to true, not to a value) for each of the class's flags the body sets
        where it goes on: a flag set only on the way out, or in the branch taken while the other has
        not come, is a note for later (a call put off), not an arrival."""
        out = {}
        body = going_on(body)
        for m in RAISE.finditer(body):
            f = m.group(1)
            if f in self.flags:
                out[f] = out.get(f, False) or bool(re.match(r"true\b", body[m.end():]))
        return out


def data_ready_by_hand(rel, number, body, cls):
    """The function is one half of a data-ready pair kept by hand, known by what it does whatever
    its flags are called: it raises a flag of its class and goes on (sets up or draws) only as
    another flag stands, while another function of the class raises that one and goes on only as
    this one's stands. Both raise to true, or both go on to the same call: a mode set to a value
    and drawn again after the set-up is no pair."""
    raised = cls.raises(body)
    for a, latched in raised.items():
        for g in guards(body, cls.getters, cls.flags):
            for b in g.waits - {a}:
                if not g.draws:
                    continue
                for r, n, other, other_raised in cls.functions:
                    if (r, n) == (rel, number) or b not in other_raised or a in other_raised:
                        continue
                    if any(a in h.waits and h.draws and ((latched and other_raised[b]) or g.draws & h.draws)
                           for h in other):
                        return True
    return False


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


def file_faults(rel, text, wnd_names, sounds, sources, plains):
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

    # Close buttons.
    scope = Scope(rel, sources, plains)
    plain = plains[rel][0] if rel in plains else plain_code(text)
    if not rel.startswith(CLOSE_FILES):
        found += close_step_faults(rel, plain, scope)

    # The data-ready step.
    if rel not in READY_FILES and rel.startswith(WINDOW_AREAS):
        stem = ("class", rel.rsplit(".", 1)[0])
        if stem not in plains:
            plains[stem] = ClassFlags(rel, sources, plains)
        for number, _, _, body in functions(plain):
            if data_ready_by_hand(rel, number, body, plains[stem]):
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
    plains = {}
    for rel, text in sources.items():
        found += file_faults(rel, text, wnd_names, sounds, sources, plains)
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
                             "}\n"
                             "void AWnd::build() { m_isinit = true; if (m_ishavedata) initWnd(); }\n"
                             "void BWnd::init() { m_isInit = true; if (!m_hasData) return; draw(); }\n"),
    "features/heroes/HeroAdvanceWnd.cpp": ("void W::setData() {\n"
                                           "    m_ishavedata = true;\n"
                                           "    if (!m_isinit) {\n"
                                           "        init();\n"
                                           "    }\n"
                                           "}\n"
                                           "void W::init() { m_isinit = true; if (m_ishavedata) draw(); }\n"),
    # Close steps known by what they do.
    "features/f/Support.h": ("namespace fw {\n"
                             "void playBackSound();\n"
                             "template <class O> void onCloseRelease(engine::GameObject* go, O* o, std::function<void(O&)> fn) {\n"
                             "    widget::onRelease(go, o, [fn](O& w) { playBackSound(); fn(w); });\n"
                             "}\n"
                             "}\n"),
    "features/f/Support.cpp": "void fw::playBackSound() { widget::playSound(SoundDefine::BACKSOUND); }\n",
    "features/f/Wnds.cpp": ('#include "features/f/Support.h"\n'
                            "namespace {\n"
                            "void playBack() { widget::playSound(\"back.mp3\"); }\n"
                            "void closeOnPressEnd(GameObject* btn, std::string_view wnd) {\n"
                            "    widget::onRelease(btn, btn, [name = std::string(wnd)](GameObject&) { closeWindow(name); });\n"
                            "}\n"
                            "}\n"
                            "void AWnd::bind() {\n"
                            "    widget::onRelease(m_close.get(), this, [](auto&) {\n"
                            "        widget::playSound(SoundDefine::BACKSOUND);\n"
                            "        Global::use<PopWindowManager>().hide(NAME, {});\n"
                            "    });\n"
                            "    widget::onRelease(m_other.get(), this, &AWnd::onCloseWnd);\n"
                            "    widget::onRelease(m_third.get(), this, [](AWnd& w) { w.onPressClose(); });\n"
                            "    widget::onPress(m_fourth.get(), this, &AWnd::onPressEnd);\n"
                            "    widget::onRelease(m_more.get(), this, [](AWnd& w) { closeWindow(NAME); w.after(); });\n"
                            "    widget::onPress(m_icon.get(), this, [](auto&, bool p) { if (!p) closeTip(); });\n"
                            "    widget::onClick(m_ok.get(), this, &AWnd::onCloseWnd);\n"
                            "    widget::onRelease(m_quiet.get(), this, [](auto&) { playBack(); closeWindow(NAME, CloseSound::None); });\n"
                            "}\n"
                            "void AWnd::onCloseWnd() {\n"
                            "    widget::playSound(SoundDefine::BACKSOUND);\n"
                            "    hideWnd();\n"
                            "}\n"
                            "void AWnd::onPressClose() { playBack(); hidden(); }\n"
                            "void AWnd::onPressEnd(GameObject*, bool pressed) {\n"
                            "    if (!pressed) {\n"
                            "        playBack();\n"
                            "        Global::use<PopWindowManager>().close(NAME);\n"
                            "    }\n"
                            "}\n"),
    # The data-ready pair in each of its forms.
    "features/g/Ready.cpp": ("void AWnd::setData(const D& d) {\n"
                             "    m_data = d;\n"
                             "    m_ishavedata = true;\n"
                             "    if (m_isinit) initWnd();\n"
                             "}\n"
                             "void BWnd::setData(const D& d) {\n"
                             "    if (!this->m_init) {\n"
                             "        init();\n"
                             "        this->m_init = true;\n"
                             "    }\n"
                             "    this->m_hasData = true;\n"
                             "}\n"
                             "void CWnd::setData(const D& d) {\n"
                             "    m_isInitData = true;\n"
                             "    if (m_iscellready && m_isInit) {\n"
                             "        refresh();\n"
                             "    }\n"
                             "}\n"
                             "void DWnd::setData(const D& d) { m_isHavedata = true; if (!m_bInit) { m_bInit = true; build(); } }\n"
                             "void EWnd::setData(const D& d) {\n"
                             "    m_data = d;\n"
                             "    m_ishavedata = true;\n"
                             "    init();\n"
                             "    initWnd();\n"
                             "}\n"
                             "void EWnd::init() {\n"
                             "    if (m_inited) {\n"
                             "        return;\n"
                             "    }\n"
                             "    m_inited = true;\n"
                             "}\n"
                             "void FWnd::setData(const D& d) {\n"
                             "    m_ishavedata = true;\n"
                             "    if (!m_hasInit) {\n"
                             "        return;\n"
                             "    }\n"
                             "}\n"
                             "void GWnd::setData(const D& d) { m_data = d; if (m_isinit) { initWnd(); } }\n"
                             "void AWnd::build() { m_isinit = true; if (m_ishavedata) initWnd(); }\n"
                             "void BWnd::_Awake() { m_init = true; if (m_hasData) draw(); }\n"
                             "void CWnd::cellReady() { m_iscellready = true; if (m_isInitData) refresh(); }\n"
                             "void DWnd::_Awake() { m_bInit = true; if (m_isHavedata) build(); }\n"),
    # The data-ready step in the forms it took past the names: a guard that leaves, a guard with a
    # call or a comparison in it, a data flag of its own name the set-up waits on, a pair of any
    # names that each draw when the other's flag is up (one through a getter); an end of life that
    # releases what the set-up made, and a mode set before a set-up, are no data-ready step.
    "features/h/Forms.h": ("class HWnd {\n"
                           "    bool m_gotData = false;\n"
                           "    bool m_isinit = false;\n"
                           "};\n"
                           "class PWnd {\n"
                           "    bool ready() const { return m_isopen && m_gotrow; }\n"
                           "    bool m_isopen = false;\n"
                           "    bool m_gotrow = false;\n"
                           "};\n"
                           "class QWnd {\n"
                           "    bool m_isDestroy = false;\n"
                           "    bool m_isTitle = false;\n"
                           "};\n"),
    "features/h/Forms.cpp": ("void AWnd::setData(const D& d) {\n"
                             "    m_hasData = true;\n"
                             "    if (!m_isinit) {\n"
                             "        return;\n"
                             "    }\n"
                             "    initList();\n"
                             "}\n"
                             "void BWnd::setData(const D& d) { m_hasData = true; if (m_isinit && gameObject()) initList(); }\n"
                             "void CWnd::setData(const D& d) { m_hasData = true; if (m_isinit && m_data.size() > 0) initList(); }\n"
                             "void HWnd::setData(const D& d) { m_data = d; m_gotData = true; if (m_isinit) initList(); }\n"
                             "void HWnd::init() { m_isinit = true; if (m_gotData) { initList(); } }\n"
                             "void PWnd::opened() { m_isopen = true; if (m_gotrow) show(); }\n"
                             "void PWnd::setRow(const R* r) { m_gotrow = r != nullptr; if (ready()) show(); }\n"
                             "void QWnd::_OnDestroy() { m_isDestroy = true; if (m_isInit) release(); }\n"
                             "void QWnd::setTitle(bool t) { m_isTitle = t; if (!m_isInit) init(); }\n"
                             "void QWnd::refresh() { if (!m_isinit) { return; } m_isTitle = true; draw(); }\n"
                             "void AWnd::init() { m_isinit = true; if (m_hasData) initList(); }\n"
                             "void BWnd::init() { m_isinit = true; if (!m_hasData) return; initList(); }\n"
                             "void CWnd::init() { m_isinit = true; if (m_hasData && gameObject()) initList(); }\n"),
    # Close steps in the forms they took past the release binding: a tap binding, a hide of the
    # window's own node, a handler handed on through a member pointer (bare, or in a lambda that
    # calls what the step made), and buttons whose handler only closes the window (the close step
    # with or without its sound); a handler that does more calls closeWindow, and a tip that hides
    # its own node without closing a window is no close button.
    "features/k/Closes.cpp": ("void KWnd::bind() {\n"
                              "    widget::onClick(m_close.get(), this, [](KWnd&) { widget::playSound(SoundDefine::BACKSOUND); hideWnd(); });\n"
                              "    widget::onRelease(m_back.get(), this, [](KWnd& w) {\n"
                              "        widget::playSound(SoundDefine::BACKSOUND);\n"
                              "        w.gameObject()->setActive(false);\n"
                              "    });\n"
                              "    widget::onRelease(m_x.get(), this, act(&KWnd::onClickClose));\n"
                              "    widget::onRelease(m_y.get(), this, [fn = act(&KWnd::onClickShut)](auto&) { fn(); });\n"
                              "    widget::onRelease(m_z.get(), this, [](KWnd& w) { closeWindow(w.wndName()); });\n"
                              "    widget::onClick(m_q.get(), this, [](KWnd&) { Global::use<PopWindowManager>().hide(NAME, {}); });\n"
                              "    widget::onClick(m_ok.get(), this, [](KWnd& w) { w.send(); closeWindow(NAME); });\n"
                              "    widget::onRelease(m_tip.get(), this, [](KWnd& w) { w.gameObject()->SetActive(false); });\n"
                              "    widget::onPressAndTap(m_p.get(), this, [](KWnd&, bool p) { if (!p) { widget::playSound(SoundDefine::BACKSOUND); hideWnd(); } });\n"
                              "}\n"
                              "void KWnd::onClickClose() {\n"
                              "    widget::playSound(SoundDefine::BACKSOUND);\n"
                              "    Global::use<PopWindowManager>().hide(NAME, {});\n"
                              "}\n"
                              "void KWnd::onClickShut() { Global::use<PopWindowManager>().hide(NAME, {}); }\n"),
    # The pair when both halves wait by leaving (`if (!m_isinit) return; initList();`), or one
    # guards with a call beside it, of flags of any name, `is_` ones and several to a declaration
    # among them; a leave while a flag is up is no wait for it, and a mode drawn again after the
    # set-up is no pair. The inherited is_init / is_havedata pair passes.
    "features/n/Waits.h": ("class AWnd {\n"
                           "    bool m_isinit = false;\n"
                           "    bool m_gotData = false;\n"
                           "};\n"
                           "class BWnd {\n"
                           "    bool m_setUp = false, m_gotRows = false;\n"
                           "};\n"
                           "class CCell {\n"
                           "    bool is_cellready = false;\n"
                           "    bool is_gotrows{false};\n"
                           "};\n"
                           "class DWnd {\n"
                           "    bool m_isDestroy = false;\n"
                           "    bool m_built = false;\n"
                           "    bool m_isBoss = false;\n"
                           "};\n"
                           "class ECell {\n"
                           "    bool is_init = false;\n"
                           "    bool is_havedata = false;\n"
                           "};\n"),
    "features/n/Waits.cpp": ("void AWnd::setData(const D& d) { m_data = d; m_gotData = true; if (!m_isinit) return; initList(); }\n"
                             "void AWnd::init() { m_isinit = true; if (!m_gotData) return; initList(); }\n"
                             "void BWnd::setRows(const R& r) { m_gotRows = true; if (m_setUp && gameObject()) initList(); }\n"
                             "void BWnd::build() { m_setUp = true; if (!m_gotRows || !gameObject()) { return; } initList(); }\n"
                             "void CCell::SetItemCellGo(GameObject* go) { m_item = go; is_cellready = true; if (is_gotrows) draw(); }\n"
                             "void CCell::SetData(const R& r) { m_rows = r; is_gotrows = true; if (is_cellready) draw(); }\n"
                             "void DWnd::later() { if (m_isDestroy) return; draw(); }\n"
                             "void DWnd::_OnDestroy() { m_isDestroy = true; if (m_isInit) release(); }\n"
                             "void DWnd::setBoss(bool b) { m_isBoss = b; if (!m_built) return; if (m_isBoss) listen(); redraw(); }\n"
                             "void DWnd::build() { if (m_built) return; m_built = true; if (m_isBoss) listen(); redraw(); }\n"
                             "void ECell::SetData(const R& r) { is_havedata = true; if (!is_init) init(); }\n"
                             "void ECell::init() { is_init = true; if (is_havedata) draw(); }\n"),
    # The pair known by what it does, whatever its flags are called and whatever each half draws:
    # flags no name hints at (a build and its rows), flags of no m_ or is_ spelling, each half
    # drawing through a call of its own. A call put off until the set-up (a note raised only on the
    # way out, replayed by the set-up), a branch that goes on either way, and a flag lowered (set to
    # false) are no pair.
    "features/q/Names.h": ("class AWnd {\n"
                           "    bool m_built = false;\n"
                           "    bool m_gotRows = false;\n"
                           "};\n"
                           "class BPanel {\n"
                           "    bool isInit = false;\n"
                           "    bool isDataInit = false;\n"
                           "};\n"),
    "features/q/Names.cpp": ("void AWnd::setRows(const R& r) { m_rows = r; m_gotRows = true; if (!m_built) return; refresh(); }\n"
                             "void AWnd::build() { m_built = true; if (m_gotRows) { draw(); } }\n"
                             "void BPanel::_Awake() { m_lb = find(); isInit = true; if (isDataInit) initUI(); }\n"
                             "void BPanel::setName(const N& n) { m_name = n; isDataInit = true; if (isInit) initUI(); }\n"
                             "void CList::SetData(const D& d) { m_data = d; if (!m_ready) { m_pending = true; return; } draw(); }\n"
                             "void CList::init() { m_ready = true; if (m_pending) { m_pending = false; SetData(m_data); } }\n"
                             "void DMgr::loaded() { m_inScene = true; if (m_dayChanged) { tip(); } else { enter(); } }\n"
                             "void DMgr::changeDay() { m_dayChanged = true; if (!m_inScene) return; tip(); }\n"
                             "void EWnd::open() { m_shown = false; if (m_loaded) show(); }\n"
                             "void EWnd::loaded() { m_loaded = true; if (m_shown) show(); }\n"),
    # A close through a press that closes on its release, with what follows or quietly, and one that
    # shows something while held and sounds the close; a tip shown while held and hidden on the
    # release, and one closed at the touch, pass.
    "features/m/Presses.cpp": ("void MWnd::bind() {\n"
                               "    widget::onPress(m_close.get(), this, [](MWnd& w, bool pressed) { w.onCloseWnd(w.m_close.get(), pressed); });\n"
                               "    widget::onRowPress(m_row.get(), this, [](MWnd& w, bool p) { if (!p) { w.send(); closeWindow(NAME, CloseSound::None); } });\n"
                               "    widget::onPress(m_hold.get(), this, [](MWnd& w, bool p) { if (p) { w.showPreview(); } else { closeWindow(NAME); } });\n"
                               "    widget::onPress(m_tip.get(), this, [](MWnd& w, bool p) { w.onTipPress(p); });\n"
                               "    widget::onPress(m_cover.get(), this, [](MWnd& w, bool pressed) { if (pressed) { w.hideTip(); } });\n"
                               "}\n"
                               "void MWnd::onCloseWnd(GameObject*, bool pressed) {\n"
                               "    if (pressed) {\n"
                               "        return;\n"
                               "    }\n"
                               "    nextGuide();\n"
                               "    closeWindow(NAME);\n"
                               "}\n"
                               "void MWnd::onTipPress(bool pressed) {\n"
                               "    if (pressed) {\n"
                               "        Global::use<PopWindowManager>().open(TIP, {});\n"
                               "    } else {\n"
                               "        Global::use<PopWindowManager>().hide(TIP, {});\n"
                               "    }\n"
                               "}\n"
                               "void MWnd::hideTip() { Global::use<PopWindowManager>().hide(TIPS, {}); }\n"),
    "ui/windows/DrawsWhenReady.h": ("void dataCame(F f) {\n"
                                    "    m_dataCame = true;\n"
                                    "    if (m_templateInit) { draw(); }\n"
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
    "features/d/Ready.cpp:26: the data flag and the set-up written by hand",
    "features/d/Ready.cpp:27: the data flag and the set-up written by hand",
    "features/heroes/HeroAdvanceWnd.cpp:1: the data flag and the set-up written by hand",
    "features/heroes/HeroAdvanceWnd.cpp:7: the data flag and the set-up written by hand",
    "features/f/Support.h:3: a close-on-release helper of its own",
    'features/f/Wnds.cpp:3: "back.mp3" spelled out',
    "features/f/Wnds.cpp:4: a close-on-release helper of its own",
    "features/f/Wnds.cpp:9: a close step written by hand",
    "features/f/Wnds.cpp:13: a close step written by hand",
    "features/f/Wnds.cpp:14: a close step written by hand",
    "features/f/Wnds.cpp:15: a close step written by hand",
    "features/f/Wnds.cpp:18: a close step written by hand",
    "features/f/Wnds.cpp:19: a close step written by hand",
    "features/g/Ready.cpp:1: the data flag and the set-up written by hand",
    "features/g/Ready.cpp:6: the data flag and the set-up written by hand",
    "features/g/Ready.cpp:13: the data flag and the set-up written by hand",
    "features/g/Ready.cpp:19: the data flag and the set-up written by hand",
    "features/g/Ready.cpp:39: the data flag and the set-up written by hand",
    "features/g/Ready.cpp:41: the data flag and the set-up written by hand",
    "features/h/Forms.cpp:1: the data flag and the set-up written by hand",
    "features/h/Forms.cpp:8: the data flag and the set-up written by hand",
    "features/h/Forms.cpp:9: the data flag and the set-up written by hand",
    "features/h/Forms.cpp:10: the data flag and the set-up written by hand",
    "features/h/Forms.cpp:11: the data flag and the set-up written by hand",
    "features/h/Forms.cpp:12: the data flag and the set-up written by hand",
    "features/h/Forms.cpp:13: the data flag and the set-up written by hand",
    "features/h/Forms.cpp:17: the data flag and the set-up written by hand",
    "features/h/Forms.cpp:18: the data flag and the set-up written by hand",
    "features/h/Forms.cpp:19: the data flag and the set-up written by hand",
    "features/k/Closes.cpp:2: a close step written by hand",
    "features/k/Closes.cpp:3: a close step written by hand",
    "features/k/Closes.cpp:7: a close step written by hand",
    "features/k/Closes.cpp:8: a close button bound by hand",
    "features/k/Closes.cpp:9: a close button bound by hand",
    "features/k/Closes.cpp:10: a close button bound by hand",
    "features/k/Closes.cpp:13: a close step written by hand",
    "features/m/Presses.cpp:2: a close bound through a press (it closes on any release",
    "features/m/Presses.cpp:3: a close bound through a press (it closes on any release",
    "features/m/Presses.cpp:4: a close bound through a press (it closes on any release",
    "features/n/Waits.cpp:1: the data flag and the set-up written by hand",
    "features/n/Waits.cpp:2: the data flag and the set-up written by hand",
    "features/n/Waits.cpp:3: the data flag and the set-up written by hand",
    "features/n/Waits.cpp:4: the data flag and the set-up written by hand",
    "features/n/Waits.cpp:5: the data flag and the set-up written by hand",
    "features/n/Waits.cpp:6: the data flag and the set-up written by hand",
    "features/q/Names.cpp:1: the data flag and the set-up written by hand",
    "features/q/Names.cpp:2: the data flag and the set-up written by hand",
    "features/q/Names.cpp:3: the data flag and the set-up written by hand",
    "features/q/Names.cpp:4: the data flag and the set-up written by hand",
]


def selftest():
    with tempfile.TemporaryDirectory() as tmp:
        source_checks.write_tree(tmp, SELFTEST_CASES)
        got = sorted(faults(product_sources(tmp)))
    return source_checks.verdict("check_ui_steps", source_checks.same_faults(got, SELFTEST_WANT), got)


if __name__ == "__main__":
    sys.exit(source_checks.run(__doc__, selftest, lambda root: faults(product_sources(root))))

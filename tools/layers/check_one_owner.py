#!/usr/bin/env python3
"""Checks that each shared constant, row key and look-up of the client has one owner and one way.

Usage: check_one_owner.py [--root DIR]
       check_one_owner.py --selftest

Only the product's sources are read (.h and .cpp outside tests/ and testing/ folders, tools/, bench/
and fuzz/). Faults:
  - a line that goes round a shared step (WAYS): typed text stripped by hand instead of through
    TypedText::of, a table row found without the look-up that logs a missing one, a battle number's
    kind spelled as a number;
  - a constant declared again with the value a defining header owns (VALUE_OWNERS): a tip key of
    the main screen, a server code;
  - a constant declared again under a name one header owns (NAME_OWNERS);
  - for a constant table read through its reader (ROW_KEYS): a row named by a literal or by a
    constant of another class than the table's key owner, or one row under two names in the
    owner.
Exits 0 when the tree is clean, 1 with one line per fault otherwise.
"""

import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_checks  # noqa: E402

SOURCE = re.compile(r"\.(cpp|h)$")
NOT_PRODUCT = ("tools/", "bench/", "fuzz/", "build/")

# (what a line must not do, files where it is the way itself, the way to take)
WAYS = [
    (
        re.compile(r"stripMarkup\([^;]*\bvalue\(\)"),
        ("ui/text/TypedText.cpp",),
        "typed text is read through TypedText::of (ui/text/TypedText.h)",
    ),
    (
        re.compile(r"^\s*(?:static\s+)?(?:std::optional<std::string>|std::string)\s+(?:\w+::)?\w*[tT]yped(?:Text|Value)\("),
        ("ui/text/",),
        "typed text has one helper, TypedText::of (ui/text/TypedText.h)",
    ),
    (
        re.compile(r"\b\w+::Instance\(\)\.Find\("),
        ("tables/",),
        "a row is looked up through Proto::findRow (tables/RowLookup.h), which logs the row it misses",
    ),
    (
        re.compile(r"\bconstexpr\s+u?int\w*\s+FLY_(?:DAMAGE|BUFF|CUSTOM|EFFECT|KIND)\w*\s*="),
        (),
        "a battle number's kind is BattleFly::BattleFlyType or BattleFlyCustomType (ui/battle/BattleFly.h)",
    ),
    (
        re.compile(r"static_cast<\s*(?:kt::)?BattleFly::BattleFly\w*Type\s*>"),
        (),
        "a battle number's kind travels as its enum (ui/battle/BattleFly.h), never as a number cast back",
    ),
]

# Headers whose constants' values are theirs alone: (header, what the values are).
VALUE_OWNERS = [
    ("defs/MainUIDefine.h", "tip key"),
    ("defs/ErrorMsgDefine.h", "server code"),
]

# Constant names (patterns) one header owns.
NAME_OWNERS = {
    "INVIT_TO_CHAT_TIME_INTERVAL": "defs/ChatDefine.h",
    r"COMMON_DATA\w*": "defs/GameValueDefine.h",
}

# Constant tables read by row key: (reader, key owner header, key owner class, table).
# The rows the client reads by a fixed key are named once, in the shared list of such rows.
ROW_KEYS = [
    ("CommonData", "tables/FixedRows.h", "fixed_rows", "common_data_proto"),
    ("GemStoneCommon", "tables/FixedRows.h", "fixed_rows", "gem_stone_common_proto"),
]
# An entry of that list: X(NAME, table, "key", values, "reader"), or MAY_LACK(..., "why") for a row a
# package may leave out.
FIXED_ROW = re.compile(r"\b(?:X|MAY_LACK)\(\s*(\w+)\s*,\s*(\w+)\s*,\s*(\"[^\"]*\")")

CONSTANT = re.compile(r"\bconstexpr\s+[\w:<>]+\s+(\w+)\s*=\s*(\"[^\"]*\"|-?\d+)\s*;")


def is_product(rel):
    if not SOURCE.search(rel) or rel.startswith(NOT_PRODUCT):
        return False
    folders = rel.split("/")[:-1]
    return "tests" not in folders and "testing" not in folders


def read_sources(root):
    return {rel: text.split("\n") for rel, text in source_checks.read_tree(root, is_product).items()}


def code_of(line):
    """The line without a trailing // comment (a comment may name what it must not do)."""
    return re.sub(r"//.*", "", line)


def faults(sources):
    found = []
    for rel, lines in sources.items():
        for number, line in enumerate(lines, 1):
            code = code_of(line)
            for pattern, ways, take in WAYS:
                if pattern.search(code) and not rel.startswith(ways):
                    found.append(f"{rel}:{number}: {take}")

    for owner, what in VALUE_OWNERS:
        values = {}
        for line in sources.get(owner, []):
            for name, value in CONSTANT.findall(code_of(line)):
                values.setdefault(value, name)
        for rel, lines in sources.items():
            if rel == owner:
                continue
            for number, line in enumerate(lines, 1):
                for name, value in CONSTANT.findall(code_of(line)):
                    if value in values:
                        found.append(f"{rel}:{number}: {name} repeats the {what} {value} of {values[value]}; "
                                     f"{owner} owns it")

    for name, owner in NAME_OWNERS.items():
        declared = re.compile(r"\bconstexpr\s+(?:const\s+)?[\w:<>]+&?\s+(%s)\s*=" % name)
        for rel, lines in sources.items():
            if rel == owner:
                continue
            for number, line in enumerate(lines, 1):
                m = declared.search(code_of(line))
                if m:
                    found.append(f"{rel}:{number}: {m.group(1)} is declared in {owner} only")

    for reader, owner, owner_class, table in ROW_KEYS:
        keys = {}
        for number, line in enumerate(sources.get(owner, []), 1):
            for name, of, value in FIXED_ROW.findall(code_of(line)):
                if of != table:
                    continue
                if value in keys:
                    found.append(f"{owner}:{number}: {name} names {table} row {value}, which {keys[value]} names")
                else:
                    keys[value] = name
        call = re.compile(r"\b%s::(?:value|find|at|first)\(\s*([^,)]*)" % reader)
        for rel, lines in sources.items():
            for number, line in enumerate(lines, 1):
                code = code_of(line)
                for arg in call.findall(code):
                    arg = arg.strip()
                    literal = re.match(r"(\"|\d|\w+\{)", arg)
                    qualified = re.match(r"(?:::)?(?:\w+::)*(\w+)::\w+$", arg)
                    if literal or (qualified and qualified.group(1) != owner_class):
                        found.append(f"{rel}:{number}: {table} is read by the row keys of {owner_class} ({owner})")
    return sorted(set(found))


def selftest():
    cases = {
        "defs/MainUIDefine.h": 'static constexpr std::string_view LEAGUE_GATHER_TIP = "League_Gather_Tip";\n',
        "defs/ErrorMsgDefine.h": "static constexpr int32_t ERROR_SKILL_CAST_ISDEAD = 10101;\n",
        "defs/ChatDefine.h": "static constexpr int32_t INVIT_TO_CHAT_TIME_INTERVAL = 30;\n",
        "defs/GameValueDefine.h": "static constexpr const Proto::FixedRow<T>& COMMON_DATA_VALUE = COMMON_A;\n",
        "tables/FixedRows.h": ('    X(COMMON_A, common_data_proto, "1", 0, "a") \\\n'
                               '    X(COMMON_B, common_data_proto, "2", 0, "b") \\\n'
                               '    X(GEM_A, gem_stone_common_proto, "1", 0, "c") \\\n'
                               '    X(COMMON_AGAIN, common_data_proto, "1", 0, "d") \\\n'
                               '    MAY_LACK(COMMON_MAYBE, common_data_proto, "2", 0, "e", "f") \\\n'),
        "ui/text/TypedText.cpp": "std::string TypedText::of(std::string_view typed) {\nreturn stripMarkup(input->value());\n",
        "tables/RowLookup.h": "return T::Instance().Find(id);\n",
        "features/a/Wnd.cpp": ("auto t = engine::ui::text::stripMarkup(m_input ? m_input->value() : std::string());\n"
                               "auto r = Proto::icon_proto::Instance().Find(int64_t{1}); // not ::Instance().Find(\n"
                               "auto s = engine::ui::text::stripMarkup(label);\n"
                               "CommonData::value(Proto::fixed_rows::COMMON_A);\n"
                               "CommonData::value(\"7\", \"why\");\n"
                               "CommonData::find(int64_t{7});\n"
                               "CommonData::value(GameValueDefine::COMMON_X);\n"
                               "CommonData::value(a.forceCost);\n"),
        "features/a/Keys.h": ('static constexpr std::string_view GATHER_TIP = "League_Gather_Tip";\n'
                              "constexpr int32_t STATUS_DEAD = 10101;\n"
                              "static constexpr float INVIT_TO_CHAT_TIME_INTERVAL = 30.0f;\n"
                              "static constexpr float FLY_TIME = 0.6f;\n"
                              'static constexpr std::string_view COMMON_DATA_VALUE = "1";\n'
                              "static constexpr const Proto::FixedRow<T>& COMMON_DATA_AGAIN = COMMON_A;\n"
                              "static std::string typedText(const std::string& typed);\n"
                              "std::optional<std::string> guildTypedText(const std::string& typed) {\n"),
        "battle/core/Sink.h": ("inline constexpr int32_t FLY_DAMAGE = 1;\n"
                               "fly->show(o, static_cast<BattleFly::BattleFlyType>(kind));\n"
                               "static_cast<int64_t>(BattleFly::BattleFlyCustomType::MUTIL_ATTACK);\n"),
    }
    got = faults({rel: text.split("\n") for rel, text in cases.items()})
    want = [
        "battle/core/Sink.h:1: a battle number's kind is BattleFly::BattleFlyType",
        "battle/core/Sink.h:2: a battle number's kind travels as its enum",
        "tables/FixedRows.h:4: COMMON_AGAIN names common_data_proto row \"1\", which COMMON_A names",
        "tables/FixedRows.h:5: COMMON_MAYBE names common_data_proto row \"2\", which COMMON_B names",
        "features/a/Keys.h:1: GATHER_TIP repeats the tip key \"League_Gather_Tip\" of LEAGUE_GATHER_TIP",
        "features/a/Keys.h:2: STATUS_DEAD repeats the server code 10101 of ERROR_SKILL_CAST_ISDEAD",
        "features/a/Keys.h:3: INVIT_TO_CHAT_TIME_INTERVAL is declared in defs/ChatDefine.h only",
        "features/a/Keys.h:5: COMMON_DATA_VALUE is declared in defs/GameValueDefine.h only",
        "features/a/Keys.h:6: COMMON_DATA_AGAIN is declared in defs/GameValueDefine.h only",
        "features/a/Keys.h:7: typed text has one helper",
        "features/a/Keys.h:8: typed text has one helper",
        "features/a/Wnd.cpp:1: typed text is read through TypedText::of",
        "features/a/Wnd.cpp:2: a row is looked up through Proto::findRow",
        "features/a/Wnd.cpp:5: common_data_proto is read by the row keys of fixed_rows",
        "features/a/Wnd.cpp:6: common_data_proto is read by the row keys of fixed_rows",
        "features/a/Wnd.cpp:7: common_data_proto is read by the row keys of fixed_rows",
    ]
    ok = source_checks.same_faults(got, want)
    # Test code is no product: the walk leaves it out.
    with tempfile.TemporaryDirectory() as tmp:
        source_checks.write_tree(tmp, {"features/a/tests/A_test.cpp": cases["features/a/Wnd.cpp"],
                                       "tools/peer/Peer.cpp": cases["features/a/Keys.h"],
                                       "defs/ErrorMsgDefine.h": cases["defs/ErrorMsgDefine.h"]})
        ok = ok and faults(read_sources(tmp)) == []
    return source_checks.verdict("check_one_owner", ok, got)


if __name__ == "__main__":
    sys.exit(source_checks.run(__doc__, selftest, lambda root: faults(read_sources(root))))

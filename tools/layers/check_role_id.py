#!/usr/bin/env python3
"""Checks that the player's role id is read from its one owner, PlayerIds.

Usage: check_role_id.py [--root DIR]
       check_role_id.py --selftest

The role id is also kept in two other places, which differ from the owner at times: the player
store's ATTR_ID (0 until the world initialisation arrives) and LoginData.roleId (kept across a
restart that the owner forgets). Faults, in product code (tests and the tools left out):
  - a statement that reads ATTR_ID from the player store (it names MainCharManager, its
    getMainCharData, or a name bound to either; inside MainCharManager itself, any read);
  - a statement that reads roleId from LoginData (LoginData::Instance().roleId, or a name bound to
    the login data), except in the login flow that writes it.
Writes (the store's init and update, an assignment to roleId) are not reads. Exits 0 when the tree
is clean, 1 with one line per fault otherwise.
"""

import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_checks  # noqa: E402

SOURCE = re.compile(r"\.(cpp|h)$")
# Folders of product code; tests and testing helpers inside them are left out.
PRODUCT = ("app/", "battle/", "core/", "defs/", "engine/", "features/", "launcher/", "net/", "platform/",
           "protocol/", "tables/", "ui/", "world/")
NOT_PRODUCT = re.compile(r"(^|/)(tests|testing)/")
# The login flow writes LoginData.roleId at the join and hands it to the owner; it alone reads it.
LOGIN_FLOW = {"features/login/login/LoginManager.cpp"}
# The player store's own files: every read of ATTR_ID there is the store's.
STORE_FILES = {"features/player/MainCharManager.cpp", "features/player/MainCharManager.h"}

ATTR_ID = re.compile(r"(?<![\w])(?:\w+::)*ATTR_ID\b")
ATTR_ID_WRITE = re.compile(r"\b(?:init|update|set)\(\s*(?:\w+::)*ATTR_ID\s*,")
STORE = re.compile(r"\bMainCharManager\b|\bgetMainCharData\b|\bmainCharData\b")
STORE_NAME = re.compile(
    r"(?:MainCharManager|BaseDataPtr|auto)\s*[&*]?\s*(\w+)\s*=\s*[^;]*(?:MainCharManager|getMainCharData)")
LOGIN = re.compile(r"\bLoginData\b")
LOGIN_NAME = re.compile(r"(?:LoginData|auto)\s*&\s*(\w+)\s*=\s*LoginData::Instance\(\)")
ROLE_ID_READ = re.compile(r"(?:\.|->)roleId\b(?!\s*=[^=])")


def strip_comments_and_strings(text):
    """The text with comments and string or character literals blanked, line breaks kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def file_faults(rel, text):
    found = []
    code = strip_comments_and_strings(text)
    pieces = list(source_checks.statements(code))
    store_names = {m.group(1) for _, s in pieces for m in STORE_NAME.finditer(s)}
    login_names = {m.group(1) for _, s in pieces for m in LOGIN_NAME.finditer(s)}
    store_use = re.compile(STORE.pattern + "".join(rf"|\b{re.escape(n)}\b" for n in sorted(store_names)))
    login_use = re.compile(LOGIN.pattern + "".join(rf"|\b{re.escape(n)}\b" for n in sorted(login_names)))
    for number, s in pieces:
        if ATTR_ID.search(s) and not ATTR_ID_WRITE.search(s) and (rel in STORE_FILES or store_use.search(s)):
            found.append(f"{rel}:{number}: the role id read from the player store's ATTR_ID; ask PlayerIds::role()")
        if rel not in LOGIN_FLOW and ROLE_ID_READ.search(s) and login_use.search(s):
            found.append(f"{rel}:{number}: the role id read from LoginData.roleId; ask PlayerIds::role()")
    return found


def product_sources(root):
    def keep(rel):
        return bool(SOURCE.search(rel)) and rel.startswith(PRODUCT) and not NOT_PRODUCT.search(rel)

    return source_checks.read_tree(root, keep)


def faults(sources):
    found = []
    for rel, text in sources.items():
        found += file_faults(rel, text)
    return found


def selftest():
    cases = {
        "features/a/Reads.cpp": (
            "int64_t a() { return Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_ID); }\n"
            "int64_t b() {\n"
            "    return Global::get<MainCharManager>()\n"
            "               ? Global::get<MainCharManager>()->getAttrValueInt64(A::ATTR_ID)\n"
            "               : 0;\n"
            "}\n"
            "void c() {\n"
            "    const auto& player = Global::use<MainCharManager>().getMainCharData();\n"
            "    f(player->getValueInt64(AttrKeyDefine::ATTR_ID));\n"
            "}\n"
            "int64_t d() { return LoginData::Instance().roleId; }\n"
            "void e() {\n"
            "    LoginData& ld = LoginData::Instance();\n"
            "    g(ld.roleId);\n"
            "}\n"),
        "features/player/MainCharManager.cpp": (
            "void MainCharManager::initBaseData(const o& r) {\n"
            "    mainCharData->init(A::ATTR_ID, AttrValue(r.objectid));\n"
            "}\n"
            "bool MainCharManager::getIsSelf(int64_t id) const { return id == getAttrValueInt64(A::ATTR_ID); }\n"),
        "features/b/Clean.cpp": (
            "// Global::use<MainCharManager>().getAttrValueInt64(ATTR_ID) in a comment\n"
            "int64_t a() { return PlayerIds::role().value(); }\n"
            "int64_t h(const Hero& hero) { return hero.getValueInt64(A::ATTR_ID); }\n"
            "int64_t lord() { return Global::use<MainLordManager>().getAttrValueInt64(A::ATTR_ID); }\n"
            "int32_t i() { return item->int64Or(K::ITEM_ATTR_ID) + Global::use<MainCharManager>().level(); }\n"
            "void s() { log(\"LoginData.roleId\"); msg.roleId = 3; }\n"
            "void w() { LoginData::Instance().roleId = 7; }\n"),
        "features/login/login/LoginManager.cpp": (
            "void j() { PlayerIds::joined(RoleId(LoginData::Instance().roleId)); }\n"),
        "features/c/tests/Reads_test.cpp": "int64_t a() { return LoginData::Instance().roleId; }\n",
        "tools/peer/Peer.cpp": "int64_t a() { return LoginData::Instance().roleId; }\n",
    }
    want = [
        "features/a/Reads.cpp:1: the role id read from the player store's ATTR_ID",
        "features/a/Reads.cpp:3: the role id read from the player store's ATTR_ID",
        "features/a/Reads.cpp:9: the role id read from the player store's ATTR_ID",
        "features/a/Reads.cpp:11: the role id read from LoginData.roleId",
        "features/a/Reads.cpp:14: the role id read from LoginData.roleId",
        "features/player/MainCharManager.cpp:4: the role id read from the player store's ATTR_ID",
    ]
    with tempfile.TemporaryDirectory() as tmp:
        source_checks.write_tree(tmp, cases)
        got = sorted(faults(product_sources(tmp)))
    return source_checks.verdict("check_role_id", source_checks.same_faults(got, want), got)


if __name__ == "__main__":
    sys.exit(source_checks.run(__doc__, selftest, lambda root: faults(product_sources(root))))

#!/usr/bin/env python3
"""Writes the window layouts (prefabs) under content/Prefabs/UI/ from their owners' layout
descriptions: <module>/layouts/layouts.py beside the code that loads them (a feature's folder
features/<name>/, or a lower layer's: ui/, world/, battle/flow/), each with a function
layouts(ui_root) that answers {path under the UI folder without ".prefab": tree}, built from the
pieces in prefab.py and parts.py. The node names are the ones the code binds; positions and sizes
are ours.

Usage: make_layouts.py [--root CONTENT_PREFABS_UI] [--check] [OWNER ...]
  OWNER    a feature folder name (mainui, chat, ...) or a lower layer's folder (ui, world,
           battle/flow); none: every owner
  --check  writes nothing; lists the layouts whose file differs from a regeneration, status 1
Whatever the mode, a layout that holds what no layout may (tools/layouts/rules.py) is refused,
named with its node and not written, status 2.
"""

import argparse
import os
import sys
import types

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
import prefab  # noqa: E402
import rules  # noqa: E402

# The lower layers with layouts of their own, under the repository's root.
LOWER = ("ui", "world", "battle/flow")

# The features with a layout description. A description that copies another layout's children
# (prefab.prefab_children) reads the file, so the owners it copies from come before it.
FEATURES = ("chat", "quests", "vip", "mainui", "tech", "world_map", "campaign", "login", "arena", "league",
            "treasures", "league_war", "camp", "dungeon", "guild", "guild_boss", "guild_escort", "evaluate", "lord",
            "heroes", "hero_window", "mounts", "equipment", "friends", "mail", "social_rewards", "guild_help",
            "guild_bounty", "shops", "charging", "activity", "activity_panels", "account_binding", "rankings",
            "racing", "score_table", "gold_egg", "guild_quests", "offers", "guild_war", "sign_in", "lucky_wheel",
            "achievements", "speedup_gift", "activity_gifts", "settings", "city", "player", "recruiting", "items",
            "guide", "hero_growth")

OWNERS = LOWER + FEATURES


def owner_folder(owner):
    return os.path.join(REPO, owner) if owner in LOWER else os.path.join(REPO, "features", owner)


def description(owner):
    path = os.path.join(owner_folder(owner), "layouts", "layouts.py")
    if owner not in OWNERS or not os.path.isfile(path):
        raise SystemExit("make_layouts: %s has no layout description (%s)" % (owner, path))
    module = types.ModuleType("layouts_" + owner.replace("/", "_"))
    module.__file__ = path
    with open(path, encoding="utf-8") as f:
        exec(compile(f.read(), path, "exec"), module.__dict__)
    return module


def refused(layouts):
    """What the layouts hold that no layout may, one line each: the layout, the node, what."""
    return ["%s: %s: %s" % (rel, path, what) for rel, tree in layouts.items() for path, what in rules.refusals(tree)]


def stale(ui_root, layouts):
    """The layouts whose file is missing or differs from its tree."""
    out = []
    for rel, tree in layouts.items():
        path = os.path.join(ui_root, rel + ".prefab")
        try:
            with open(path) as f:
                same = f.read() == prefab.dumps(tree)
        except OSError:
            same = False
        if not same:
            out.append(rel)
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--root", default=os.path.join(REPO, "content", "Prefabs", "UI"))
    ap.add_argument("--check", action="store_true")
    ap.add_argument("owners", nargs="*", metavar="OWNER")
    args = ap.parse_args()
    differing, faults = [], []
    for owner in args.owners or OWNERS:
        layouts = description(owner).layouts(args.root)
        wrong = refused(layouts)
        faults += wrong
        if args.check:
            differing += stale(args.root, layouts)
        elif not wrong:
            prefab.write(args.root, layouts)
    for rel in differing:
        print("make_layouts: %s.prefab differs from its description" % rel, file=sys.stderr)
    for line in faults:
        print("make_layouts: refused: %s" % line, file=sys.stderr)
    return 2 if faults else 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())

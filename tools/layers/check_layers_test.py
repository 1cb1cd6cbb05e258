#!/usr/bin/env python3
"""Checks the include-layer checker: a tree that keeps to the picture passes, a tree with one fault
of each kind fails naming each at its file and line, folder cycles are found whatever their
length, but not through a layer's own files (save a feature's, where only its set-up sees every
folder), and the features keep to the order and the
dependencies their CMake files declare, and apart where they must."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_layers.py")
FIXTURES = os.path.join(HERE, "tests", "fixtures")


def run(root):
    r = subprocess.run([sys.executable, "-B", CHECK, "--root", root], capture_output=True, text=True)
    return r.returncode, r.stderr.splitlines()[1:]


def run_tree(files):
    """Runs the checker on a tree of {path: [included paths]}; a path given a text instead (a CMake
    file) is written as that text."""
    with tempfile.TemporaryDirectory() as d:
        for path, includes in files.items():
            full = os.path.join(d, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as fh:
                if isinstance(includes, str):
                    fh.write(includes)
                else:
                    fh.write("".join('#include "%s"\n' % i for i in includes))
        return run(d)


class Fixtures(unittest.TestCase):
    def test_a_tree_that_keeps_to_the_picture_passes(self):
        self.assertEqual(run(os.path.join(FIXTURES, "clean")), (0, []))

    def test_every_fault_is_named_at_its_file_and_line(self):
        code, faults = run(os.path.join(FIXTURES, "upward"))
        self.assertEqual(code, 1)
        self.assertEqual(
            faults,
            [
                "app/main.cpp:1: includes tools/codegen/Gen.h, which is in no layer of the picture",
                "app/main.cpp:2: includes tools/peer/tests/PeerFixture.h, which is test code "
                "(only tests may include it)",
                "battle/core/Unit.h:2: includes battle/flow/Flow.h, which is above its layer "
                "(battle/core is below battle/flow)",
                "core/Log.cpp:1: includes engine/testing/EngineFixture.h, which is test code "
                "(only tests may include it)",
                "core/x.cpp:2: includes ui/y.h, which is above its layer (core is below ui)",
                "core/tests/Log_test.cpp:1: includes net/Net.h, which is above its layer (core is below net)",
                "features/guild_hall/Hall.h: is in features/guild_hall, a feature not in the build order",
                "features/settings/Settings.h:2: includes features/items/Items.h, which is above its layer "
                "(features/settings is below features/items)",
                "launcher/Start.cpp:1: includes tools/peer/Peer.h, which is test code (only tests may include it)",
                "misc/Thing.h: is in no layer of the picture",
                "protocol/Packet.h:2: includes tables/Table.h, which is beside its layer "
                "(protocol does not include tables)",
                "world/Map.h:2: includes platform/Bridge.h, which is beside its layer "
                "(world does not include platform)",
                "folders of ui include each other in a cycle: ui/root, ui/windows",
                "  ui/root/Root.cpp:1: includes ui/windows/Window.h",
                "  ui/windows/Window.cpp:2: includes ui/root/Root.h",
            ],
        )


class FolderCycles(unittest.TestCase):
    def test_cycles_between_folders_of_one_layer(self):
        cases = [
            (
                "three folders round",
                {"core/a/A.h": ["core/b/B.h"], "core/b/B.h": ["core/c/C.h"], "core/c/C.h": ["core/a/A.h"]},
                ["folders of core include each other in a cycle: core/a, core/b, core/c"],
            ),
            ("a chain", {"core/a/A.h": ["core/b/B.h"], "core/b/B.h": ["core/c/C.h"], "core/c/C.h": []}, []),
            (
                "two separate pairs",
                {
                    "ui/a/A.h": ["ui/b/B.h"],
                    "ui/b/B.h": ["ui/a/A.h"],
                    "ui/c/C.h": ["ui/d/D.h"],
                    "ui/d/D.h": ["ui/c/C.h"],
                },
                [
                    "folders of ui include each other in a cycle: ui/a, ui/b",
                    "folders of ui include each other in a cycle: ui/c, ui/d",
                ],
            ),
            (
                "through the layer's own files",
                {"core/a/A.h": ["core/Base.h"], "core/Base.h": ["core/b/B.h"], "core/b/B.h": ["core/a/A.h"]},
                [],
            ),
            (
                "deeper folders count as their top folder",
                {"core/a/x/A.h": ["core/b/B.h"], "core/b/B.h": ["core/a/y/Y.h"], "core/a/y/Y.h": []},
                ["folders of core include each other in a cycle: core/a, core/b"],
            ),
            (
                "tests use every folder and a folder's tests the shared test support",
                {
                    "core/a/A.h": ["core/b/B.h"],
                    "core/b/B.h": [],
                    "core/tests/Support.h": ["core/a/A.h"],
                    "core/b/tests/B_test.cpp": ["core/tests/Support.h"],
                },
                [],
            ),
        ]
        for what, tree, expected in cases:
            code, faults = run_tree(tree)
            headlines = [f for f in faults if not f.startswith("  ")]
            self.assertEqual(headlines, expected, what)
            self.assertEqual(code, 1 if expected else 0, what)


# Four features: player uses login, chat uses player, items uses player and chat.
FEATURE_TREE = {
    "features/CMakeLists.txt": "set(KT_FEATURES\n    login\n    player # the player state\n    chat\n    items\n)\n",
    "features/login/CMakeLists.txt": "kt_module(feature_login DEPS kt_battle kt_world kt_platform)\n",
    "features/player/CMakeLists.txt": "kt_module(feature_player DEPS kt_feature_login)\nkt_module_tests(feature_player DEPS kt_peer)\n",
    "features/chat/CMakeLists.txt": "kt_module(feature_chat DEPS kt_feature_player)\n",
    "features/items/CMakeLists.txt": "kt_module(feature_items\n          DEPS kt_feature_player # the bag's owner\n"
    "               kt_feature_chat\n          EXCLUDE \"Old.cpp$\")\n",
    "features/login/Login.h": ["battle/flow/Flow.h", "platform/Bridge.h"],
    "features/login/tests/LoginSupport.h": ["features/login/Login.h"],
    "features/player/Player.h": ["features/login/Login.h"],
    "features/player/tests/PlayerSupport.h": ["features/login/tests/LoginSupport.h"],
    "features/chat/Chat.h": ["features/player/Player.h"],
    "features/items/Items.h": ["features/chat/Chat.h", "features/player/Player.h", "ui/Window.h"],
    "launcher/Start.h": ["features/items/Items.h", "features/login/Login.h"],
    "tools/peer/Peer.h": [],
}


class FeatureDependencies(unittest.TestCase):
    def test_a_feature_includes_only_the_earlier_features_it_declares(self):
        cases = [
            ("the tree as declared", {}, []),
            (
                "a feature reached only through a declared one's declaration",
                {"features/chat/Chat.h": ["features/player/Player.h", "features/login/Login.h"]},
                [
                    "features/chat/Chat.h:2: includes features/login/Login.h, which features/chat does not declare "
                    "(no kt_feature_login in the DEPS of features/chat/CMakeLists.txt)"
                ],
            ),
            (
                "a later feature, declared or not",
                {"features/player/Player.h": ["features/chat/Chat.h"]},
                [
                    "features/player/Player.h:1: includes features/chat/Chat.h, which is above its layer "
                    "(features/player is below features/chat)"
                ],
            ),
            (
                "tests include their feature's declared features and those features' test support",
                {"features/chat/tests/Chat_test.cpp": ["features/player/tests/PlayerSupport.h", "tools/peer/Peer.h"]},
                [],
            ),
            (
                "tests include no test support of an undeclared feature",
                {"features/chat/tests/Chat_test.cpp": ["features/login/tests/LoginSupport.h"]},
                [
                    "features/chat/tests/Chat_test.cpp:1: includes features/login/tests/LoginSupport.h, which "
                    "features/chat does not declare (no kt_feature_login in the DEPS of features/chat/CMakeLists.txt)"
                ],
            ),
            (
                "product code includes no test support of a declared feature",
                {"features/chat/Chat.h": ["features/player/tests/PlayerSupport.h"]},
                [
                    "features/chat/Chat.h:1: includes features/player/tests/PlayerSupport.h, which is test code "
                    "(only tests may include it)"
                ],
            ),
            (
                "a declaration of a later or unknown feature",
                {
                    "features/player/CMakeLists.txt": "kt_module(feature_player DEPS kt_feature_login\n"
                    "    kt_feature_items kt_feature_guild)\n"
                },
                [
                    "features/player/CMakeLists.txt:2: declares kt_feature_items, which does not come before "
                    "features/player in the build order",
                    "features/player/CMakeLists.txt:2: declares kt_feature_guild, a feature not in the build order",
                ],
            ),
            (
                "only kt_module's DEPS declare (a test executable's do not)",
                {
                    "features/chat/CMakeLists.txt": "# kt_feature_login\nkt_module(feature_chat DEPS kt_feature_player)\n"
                    "kt_module_tests(feature_chat DEPS kt_feature_login kt_peer)\n",
                    "features/chat/tests/Chat_test.cpp": ["features/login/Login.h"],
                },
                [
                    "features/chat/tests/Chat_test.cpp:1: includes features/login/Login.h, which features/chat does "
                    "not declare (no kt_feature_login in the DEPS of features/chat/CMakeLists.txt)"
                ],
            ),
            (
                "the order is the list's: chat moved before player",
                {"features/CMakeLists.txt": "set(KT_FEATURES login chat player items)\n"},
                [
                    "features/chat/CMakeLists.txt:1: declares kt_feature_player, which does not come before "
                    "features/chat in the build order",
                    "features/chat/Chat.h:1: includes features/player/Player.h, which is above its layer "
                    "(features/chat is below features/player)",
                ],
            ),
            (
                "a feature's own files include none of its folders that include them",
                {
                    "features/items/bag/Bag.h": ["features/items/Items.h"],
                    "features/items/Items.h": ["features/items/sale/Sale.h"],
                    "features/items/sale/Sale.h": ["features/items/bag/Bag.h"],
                },
                [
                    "folders of features/items include each other in a cycle: features/items (its own files), "
                    "features/items/bag, features/items/sale",
                    "  features/items/Items.h:1: includes features/items/sale/Sale.h",
                    "  features/items/bag/Bag.h:1: includes features/items/Items.h",
                    "  features/items/sale/Sale.h:1: includes features/items/bag/Bag.h",
                ],
            ),
            (
                "a feature's set-up composes every folder",
                {
                    "features/items/bag/Bag.h": ["features/items/Items.h"],
                    "features/items/Feature.cpp": ["features/items/bag/Bag.h"],
                    "features/items/ItemSetup.cpp": ["features/items/bag/Bag.h"],
                    "features/items/tests/Items_test.cpp": ["features/items/bag/Bag.h"],
                },
                [],
            ),
            (
                "the guild war stays apart from the league war, declared or not",
                {
                    "features/CMakeLists.txt": "set(KT_FEATURES login player chat items league_war guild_war)\n",
                    "features/league_war/CMakeLists.txt": "kt_module(feature_league_war DEPS kt_feature_player)\n",
                    "features/guild_war/CMakeLists.txt": "kt_module(feature_guild_war DEPS kt_feature_player\n"
                    "    kt_feature_league_war)\n",
                    "features/league_war/Map.h": ["features/player/Player.h"],
                    "features/guild_war/War.h": ["features/player/Player.h", "features/league_war/Map.h"],
                    "features/guild_war/tests/War_test.cpp": ["features/league_war/Map.h"],
                },
                [
                    "features/guild_war/CMakeLists.txt:2: declares kt_feature_league_war, which features/guild_war "
                    "stays apart from (the code both wars use lies in features/war)",
                    "features/guild_war/War.h:2: includes features/league_war/Map.h, which features/guild_war stays "
                    "apart from (the code both wars use lies in features/war)",
                    "features/guild_war/tests/War_test.cpp:1: includes features/league_war/Map.h, which "
                    "features/guild_war stays apart from (the code both wars use lies in features/war)",
                ],
            ),
            (
                "a feature folder joins by its line in the list",
                {"features/guild/Guild.h": ["features/items/Items.h"]},
                ["features/guild/Guild.h: is in features/guild, a feature not in the build order"],
            ),
        ]
        for what, change, expected in cases:
            tree = dict(FEATURE_TREE)
            tree.update(change)
            code, faults = run_tree(tree)
            self.assertEqual(faults, expected, what)
            self.assertEqual(code, 1 if expected else 0, what)


if __name__ == "__main__":
    unittest.main()

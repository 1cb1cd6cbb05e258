#!/usr/bin/env python3
"""The layout writer against the committed layouts: a regeneration must give content/ back byte
for byte, and --check must name a layout whose file drifted from its description."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "make_layouts.py")
UI = os.path.normpath(os.path.join(HERE, "..", "..", "content", "Prefabs", "UI"))
sys.path.insert(0, HERE)
import prefab  # noqa: E402


def run(*args):
    return subprocess.run([sys.executable, "-B", TOOL, *args], capture_output=True, text=True)


class MakeLayoutsTest(unittest.TestCase):
    def test_committed_layouts_match_their_descriptions(self):
        r = run("--check")
        self.assertEqual(r.returncode, 0, r.stderr)

    def test_regeneration_is_byte_identical_and_drift_is_named(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = os.path.join(tmp, "UI")
            shutil.copytree(UI, root)
            r = run("--root", root)
            self.assertEqual(r.returncode, 0, r.stderr)
            cell = os.path.join(root, "Tech", "TechCell.prefab")
            with open(cell) as f, open(os.path.join(UI, "Tech", "TechCell.prefab")) as g:
                self.assertEqual(f.read(), g.read())
            with open(cell, "a") as f:
                f.write(" ")
            r = run("--root", root, "--check", "tech", "chat")
            self.assertEqual(r.returncode, 1)
            self.assertIn("Tech/TechCell.prefab", r.stderr)
            self.assertNotIn("Chat/", r.stderr)

    def test_unknown_feature_is_refused(self):
        r = run("--check", "no_such_feature")
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("no_such_feature", r.stderr)

    def test_node_keys_keep_the_files_order(self):
        # The files are compared byte for byte, so the order of a node's keys is part of the format.
        text = prefab.dumps(prefab.node("a", (1, 2), [prefab.widget(3, 4)], [prefab.node("b")], active=False))
        order = ('"name"', '"layer"', '"active"', '"position"', '"components"', '"children"')
        places = [text.index(k) for k in order]
        self.assertEqual(places, sorted(places))
        self.assertTrue(text.endswith("}\n"))


if __name__ == "__main__":
    unittest.main()

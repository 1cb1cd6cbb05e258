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
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
import make_layouts  # noqa: E402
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

    def test_every_shipped_layout_has_one_description(self):
        shipped = set()
        for folder, _, files in os.walk(UI):
            shipped |= {os.path.relpath(os.path.join(folder, f), UI)[:-len(".prefab")]
                        for f in files if f.endswith(".prefab")}
        owner_of = {}
        for owner in make_layouts.OWNERS:
            for rel in make_layouts.description(owner).layouts(UI):
                self.assertNotIn(rel, owner_of, "%s is described by %s and %s" % (rel, owner_of.get(rel), owner))
                owner_of[rel] = owner
        self.assertEqual(sorted(shipped - set(owner_of)), [], "shipped layouts that no description writes")
        self.assertEqual(sorted(set(owner_of) - shipped), [], "described layouts that are not shipped")

    def test_every_description_in_the_tree_is_an_owner(self):
        # A description the tool does not know would never be checked.
        found = set()
        for folder, dirs, files in os.walk(REPO):
            dirs[:] = [d for d in dirs if not d.startswith(".") and d not in ("build", "content")]
            if os.path.basename(folder) == "layouts" and "layouts.py" in files:
                owner = os.path.relpath(os.path.dirname(folder), REPO)
                found.add(owner[len("features/"):] if owner.startswith("features/") else owner)
        self.assertEqual(sorted(found - set(make_layouts.OWNERS)), [])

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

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
from parts import button, grid_view, lb, sp  # noqa: E402
from prefab import FIT, WRAP, collider, label, node, panel, sprite, ui_button, widget  # noqa: E402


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


def window(*children):
    return node("PlantWnd", None, [panel(0), widget(800, 500)], [node("body", (10, 20), None, list(children))])


# Each planted form, the node the refusal must name, and a word of what it must say.
REFUSED = [
    ("a collider written as a child node",
     window(node("seat", None, None, [sp("headSp", "head_1", 90, 90, (0, 50), [collider(90, 90)])])),
     "body/seat/headSp", "component as a child node"),
    ("a node among the components",
     window(node("headSp", None, [sprite("head_1", 90, 90), node("collider")])),
     "body/headSp", "node among its components"),
    ("a caption pivoted at its corner on the button's centre",
     window(button("sellBtn", "anniu", 140, 56, (0, -200), [lb("label", w=120, h=24, pivot="TopLeft", **FIT)])),
     "body/sellBtn/label", "runs out of its button body/sellBtn"),
    ("a caption pivoted left in a group under the button",
     window(button("sendBtn", "btn_blue", 120, 60, None, [node("cost", None, None, [lb("costLb", pivot="Left")])])),
     "body/sendBtn/cost/costLb", "pivot Left"),
    ("a grid's view clipped about the holder's centre",
     window(node("list", (-200, 150), [prefab.GridView(panel(2, (400, 300)))], [node("content")])),
     "body/list", "not where the grid shows it [200, -150, 400, 300]"),
    ("a button that draws nothing",
     window(node("btnClose", (380, 230), [widget(64, 64, 2), collider(64, 64), ui_button()])),
     "body/btnClose", "draws nothing"),
    ("a collider on a node named as a button, the listener added by the code",
     window(node("closeBtn", None, [widget(80, 80), collider(80, 80)], [node("frame")])),
     "body/closeBtn", "draws nothing"),
    ("a toggle that draws nothing",
     window(node("soundTg", None, [widget(40, 40), collider(40, 40), {"type": "UIToggle"}])),
     "body/soundTg", "draws nothing"),
    ("a button with a caption and no picture",
     window(node("goBtn", None, [widget(160, 60, 2), collider(160, 60), ui_button()], [lb("btnLb")])),
     "body/goBtn", "no picture"),
    ("a label given a width that does not say how its text keeps to it",
     window(lb("tipLb", (0, 100), 18, w=300)), "body/tipLb", "does not say how its text keeps to it"),
    ("a label that takes its text's size, given a width all the same",
     window(lb("nameLb", (0, 100), w=160, overflow="ResizeFreely")), "body/nameLb", "given a width all the same"),
    ("a label told to shrink into a box it was not given",
     window(node("countLb", None, [label(overflow="ShrinkContent")])), "body/countLb", "given no width"),
    ("a tab whose only picture is its small icon",
     window(node("tab1", None, [widget(100, 60), collider(100, 60), ui_button()],
                 [lb("btnLb"), sp("iconsp", "tab_icon", 40, 40)])),
     "body/tab1", "no picture"),
]

ACCEPTED = [
    ("a caption centred on its button", window(button("okBtn", "btn_yellow", 140, 56, None, [lb("btnLb")]))),
    ("a left caption inside its button",
     window(button("okBtn", "btn_yellow", 140, 56, None, [lb("btnLb", (-60, 0), w=100, h=24, pivot="Left", **FIT)]))),
    ("a paragraph wrapping to its width, and a name that takes its text's size",
     window(lb("desLb", (0, 100), 18, w=300, **WRAP), lb("nameLb", (0, 160)))),
    ("a grid's view where the grid shows it",
     window(node("list", (-200, 150), [grid_view(400, 300)], [node("content")]))),
    ("a scroll view's panel clipped about its centre", window(node("view", None, [panel(2, (400, 300))]))),
    ("an invisible touch area that is not a control",
     window(node("TouchArea", None, [widget(800, 500), collider(800, 500)]))),
    ("a button whose face is a child sprite",
     window(node("iconBtn", None, [widget(80, 80), collider(80, 80), ui_button()], [sp("bg", "btn_round", 72, 72)]))),
]


class LayoutRulesTest(unittest.TestCase):
    def test_each_form_no_layout_may_hold_is_refused_with_its_node(self):
        for what, tree, path, says in REFUSED:
            with self.subTest(what):
                lines = make_layouts.refused({"Plant/PlantWnd": tree})
                self.assertTrue(any(line.startswith("Plant/PlantWnd: %s: " % path) and says in line
                                    for line in lines), lines)

    def test_sound_layouts_are_accepted(self):
        for what, tree in ACCEPTED:
            with self.subTest(what):
                self.assertEqual(make_layouts.refused({"Plant/PlantWnd": tree}), [])

    def test_a_refused_layout_fails_the_writer_and_is_not_written(self):
        # The tool run on a copy of itself, with a description that seats a head's collider as a
        # child node, as the escort's seats once did.
        with tempfile.TemporaryDirectory() as tmp:
            shutil.copytree(HERE, os.path.join(tmp, "tools", "layouts"), ignore=shutil.ignore_patterns("__pycache__"))
            folder = os.path.join(tmp, "features", "chat", "layouts")
            os.makedirs(folder)
            with open(os.path.join(folder, "layouts.py"), "w") as f:
                f.write("from prefab import collider, node\n"
                        "from parts import sp\n"
                        "def layouts(_ui_root):\n"
                        "    return {'Plant/SeatWnd': node('SeatWnd', None, None, [\n"
                        "        sp('headSp', 'head_1', 90, 90, (0, 50), [collider(90, 90)])])}\n")
            root = os.path.join(tmp, "UI")
            r = subprocess.run([sys.executable, "-B", os.path.join(tmp, "tools", "layouts", "make_layouts.py"),
                                "--root", root, "chat"], capture_output=True, text=True)
            self.assertEqual(r.returncode, 2, r.stderr)
            self.assertIn("refused: Plant/SeatWnd: headSp: holds a BoxCollider component as a child node", r.stderr)
            self.assertFalse(os.path.exists(os.path.join(root, "Plant", "SeatWnd.prefab")))


if __name__ == "__main__":
    unittest.main()

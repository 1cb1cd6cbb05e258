#!/usr/bin/env python3
"""The layout check shown to fail on a plant of each of its rules: a scratch copy of the shipped
content gets one fault per rule, each in a layout of its own (a list's holder that clips nothing, a
row's picture past its view, a text in a list's view, a button over a list's touch area, a bound
button without its collider, a row's button without its own, a collider laid over half a button
and one over half a row's button, a button without its picture, a button with nothing bound to it,
two buttons on one spot, a text over a button, a caption out of its button, a title shrunk into a
box far too narrow for it, a button past the screen, a collider beside a window that closes on a
tap outside, a list whose view takes no drag, a texture with no picture, a note with no text over an
empty list, a tab whose only picture is its icon, a picture half over a button, two marks of a row on
one spot, a text half over a frame that does not hold it, a line past its window's box, a button
under a higher panel's picture, a value far past its caption). The check
(kt_layout_check, narrowed with KT_LAYOUT_ONLY to those
windows) runs on the shipped content and on the planted copy, from the content folder that
KT_TEST_CONTENT_DIR names; each plant must add a fault of its rule naming its node, in the left-to-
right and the right-to-left layout and on a 4:3 screen where the plant says so.

Usage: layout_check_plants.py KT_LAYOUT_CHECK CONTENT_DIR SCRATCH_DIR
"""

import json
import os
import shutil
import subprocess
import sys

# A fault line of the check: "  <window> <node>: <rule's name> (...) [...]".
RULES = {
    "view": "a list's view not where the list shows it",
    "end": "a list's end out of reach",
    "row": "a row's part where its view never shows it",
    "foreign": "not the list's content, in its view",
    "touch": "a list's touch area over what is not the list",
    "collider": "bound with no enabled collider of its own",
    "face": "a tap on its face reaches something else",
    "picture": "takes taps where it draws no picture",
    "nothing": "shown with nothing in it",
    "dead": "a button with nothing bound to it",
    "overlap": "overlapping another control",
    "text": "a text over a control it does not belong to",
    "caption": "a caption out of its button",
    "shrunk": "a text shrunk or cut to keep to its box",
    "screen": "past the screen",
    "outside": "a tap outside the window does not close it",
    "picture over": "a picture over a control it does not belong to",
    "marks": "two marks of one cell on one spot",
    "on picture": "a text over a picture that is not its ground",
    "past box": "a text past its window's or panel's box",
    "drawn over": "drawn over by a higher panel",
    "after caption": "a value not right after its caption",
}

# The shares a plant is looked for in: the left-to-right one, the right-to-left one, a 4:3 screen.
WIDE, ARABIC, FOUR_THREE = "Wide0", "Arabic0", "FourThree0"


def find(node, path):
    """The node at a path of names below `node`."""
    for name in path.split("/") if path else []:
        node = next(c for c in node.get("children", []) if c["name"] == name)
    return node


def component(node, kind):
    return next(c for c in node["components"] if c["type"] == kind)


def button(name, position, width=120, height=50):
    """A button as the layouts write one: a picture, a collider and the button's part."""
    return {"name": name, "layer": 5, "position": position,
            "components": [{"type": "UISprite", "atlas": "Common", "spriteName": "btn_yellow", "width": width,
                            "height": height, "depth": 30},
                           {"type": "BoxCollider", "center": [0, 0, 0], "size": [width, height, 0]},
                           {"type": "UIButton"}]}


def label(name, position, text):
    return {"name": name, "layer": 5, "position": position,
            "components": [{"type": "UILabel", "text": text, "fontSize": 20, "depth": 30, "width": 160,
                            "height": 30, "overflow": "ResizeFreely"}]}


def sprite(name, position, width, height, sprite_name="icon_gold", depth=40):
    return {"name": name, "layer": 5, "position": position,
            "components": [{"type": "UISprite", "atlas": "Common", "spriteName": sprite_name, "width": width,
                            "height": height, "depth": depth}]}


def collider(name, position, width, height):
    """A bare collider: a widget for its depth and a box that takes taps."""
    return {"name": name, "layer": 5, "position": position,
            "components": [{"type": "UIWidget", "width": width, "height": height, "depth": 40},
                           {"type": "BoxCollider", "center": [0, 0, 0], "size": [width, height, 0]}]}


def view_centre(holder):
    """Where the middle of a list's view lies in its holder's parent: the grid hangs the view from
    the holder's top-left corner."""
    clip = component(holder, "UIPanel")["baseClipRegion"]
    x, y = holder.get("position", [0, 0, 0])[:2]
    return [x + clip[2] / 2, y - clip[3] / 2, 0]


def move(node, dx=0, dy=0, to=None):
    pos = list(node.get("position", [0, 0, 0]))
    node["position"] = to if to is not None else [pos[0] + dx, pos[1] + dy, pos[2]]


def plant_view(root):
    component(find(root, "left/scroll"), "UIPanel")["clipping"] = "None"


def plant_row(root):
    move(find(root, "myPanel/RecordCell/resultSp"), dx=-120)


def plant_foreign(root):
    holder = find(root, "node/contentview")
    find(root, "node")["children"].append(label("plantedLb", view_centre(holder), "Planted"))


def plant_touch(root):
    holder = find(root, "scroll")
    root["children"].append(button("plantedBtn", view_centre(holder)))


def plant_collider(root):
    btn = find(root, "right/send/sendBtn")
    btn["components"] = [c for c in btn["components"] if c["type"] != "BoxCollider"]


def plant_row_collider(root):
    btn = find(root, "panels/apply/FriendApplyCell/opt/agreeBtn")
    btn["components"] = [c for c in btn["components"] if c["type"] != "BoxCollider"]


def plant_row_face(root):
    # Over the left half of the row's refuse button (the options at x 296, the button 80 right of them).
    find(root, "panels/apply/FriendApplyCell")["children"].append(collider("plantedCover", [336, 0, 0], 60, 50))


def plant_face(root):
    at = find(root, "surebtn").get("position", [0, 0, 0])
    root["children"].append(collider("plantedCover", [at[0] - 40, at[1], 0], 80, 60))


def plant_picture(root):
    component(find(root, "btnClose"), "UISprite")["spriteName"] = ""


def plant_dead(root):
    root["children"].append(button("plantedBtn", [-220, -160, 0]))


def plant_overlap(root):
    move(find(root, "sureBtn"), to=list(find(root, "btnClose").get("position")))


def plant_text(root):
    move(find(root, "tipsLb"), to=list(find(root, "sureBtn").get("position")))


def plant_caption(root):
    move(find(root, "surebtn/btnLb"), to=[150, 0, 0])


def plant_shrunk(root):
    component(find(root, "titleLb"), "UILabel").update({"width": 30, "overflow": "ShrinkContent", "maxLineCount": 1})


def plant_screen(root):
    move(find(root, "cancelBtn"), dx=700)


def plant_outside(root):
    root["children"].append(collider("plantedBeside", [-520, -280, 0], 60, 60))


def plant_texture(root):
    find(root, "node")["children"].append({"name": "plantedTex", "layer": 5, "position": [0, -60, 0],
                                           "components": [{"type": "UITexture", "width": 120, "height": 80,
                                                           "depth": 30}]})


def plant_note(root):
    holder = find(root, "contentnode/contentview")
    find(root, "contentnode")["children"].append(label("plantedNote", view_centre(holder), ""))


def plant_tab(root):
    tab = find(root, "lefttag/btn_2")
    tab["components"] = [c for c in tab["components"] if c["type"] != "UISprite"]


def plant_end(root):
    holder = find(root, "list")
    clip = component(holder, "UIPanel")["baseClipRegion"]
    holder["children"].append(collider("plantedLid", [clip[2] / 2, -clip[3] / 2, 0], clip[2], clip[3]))


def plant_picture_over(root):
    # Its middle off the close button, over a good part of it: no badge of the button.
    x, y = find(root, "closebtn").get("position")[:2]
    root["children"].append(sprite("plantedSp", [x - 36, y, 0], 48, 48, depth=60))


def plant_marks(root):
    # Two small marks of the row, one 8 px beside the other, clear of its buttons.
    cell = find(root, "panels/apply/FriendApplyCell")
    cell["children"] += [sprite("plantedMark", [100, 30, 0], 24, 24), sprite("plantedDot", [108, 30, 0], 24, 24)]


def plant_on_picture(root):
    # Over the top of the amount's frame, which does not hold it, drawn before the window's pictures.
    text = label("plantedLb", [0, -10, 0], "Planted words")
    text["components"][0]["depth"] = 0
    root["children"].append(text)


def plant_past_box(root):
    root["children"].append(label("plantedLine", [250, -60, 0], "A planted line of words"))


def plant_drawn_over(root):
    layer = {"name": "plantedLayer", "layer": 5, "position": list(find(root, "bottom").get("position")),
             "components": [{"type": "UIPanel", "depth": 30}], "children": [sprite("plantedCover", [0, 0, 0], 200, 70)]}
    root["children"].append(layer)


def plant_after_caption(root):
    root["children"] += [label("farstrLb", [-250, -130, 0], "Caption"), label("farLb", [200, -130, 0], "99")]


# Each plant: its rule, its window, the layout and the planting, the node the fault must name, the
# shares it is looked for in, and a text the fault's line must hold.
PLANTS = [
    ("view", "MailWnd", "Mail/MailWnd.prefab", plant_view, "left/scroll/content", [WIDE], "clips nothing"),
    ("row", "GuildRecordWnd", "GuildBusiness/GuildRecordWnd.prefab", plant_row, "resultSp", [WIDE], ""),
    ("foreign", "LanguageSettingWnd", "Setting/LanguageSettingWnd.prefab", plant_foreign, "node/plantedLb",
     [WIDE, ARABIC], "Planted"),
    ("touch", "SuitWnd", "Item/SuitWnd.prefab", plant_touch, "scroll/touchwidget", [WIDE], "plantedBtn"),
    ("collider", "MailWnd", "Mail/MailWnd.prefab", plant_collider, "right/send/sendBtn", [WIDE], ""),
    ("collider", "FriendWnd", "Friend/FriendWnd.prefab", plant_row_collider, "FriendApplyCell(Clone)/opt/agreeBtn",
     [WIDE], ""),
    ("face", "FriendWnd", "Friend/FriendWnd.prefab", plant_row_face, "FriendApplyCell(Clone)/opt/refuseBtn", [WIDE],
     "plantedCover"),
    ("face", "GuildChangePasswordWnd", "Guild/GuildChangePasswordWnd.prefab", plant_face, "surebtn", [WIDE],
     "plantedCover"),
    ("picture", "GuildChangePasswordWnd", "Guild/GuildChangePasswordWnd.prefab", plant_picture, "btnClose", [WIDE],
     "nothing shows"),
    ("dead", "LeagueChangePasswordWnd", "League/LeagueChangePasswordWnd.prefab", plant_dead, "plantedBtn", [WIDE],
     ""),
    ("overlap", "LeagueChangePasswordWnd", "League/LeagueChangePasswordWnd.prefab", plant_overlap, "btnClose",
     [WIDE], "sureBtn"),
    ("text", "BuymoneyWnd", "MessageBox/BuyMoneyWnd.prefab", plant_text, "tipsLb", [WIDE], "sureBtn"),
    ("caption", "GuildExchangenoticeWnd", "Guild/GuildExchangenoticeWnd.prefab", plant_caption, "surebtn/btnLb",
     [WIDE], ""),
    ("shrunk", "GuildExchangenoticeWnd", "Guild/GuildExchangenoticeWnd.prefab", plant_shrunk, "titleLb", [WIDE],
     "past reading"),
    ("screen", "BuymoneyWnd", "MessageBox/BuyMoneyWnd.prefab", plant_screen, "cancelBtn", [WIDE, FOUR_THREE], ""),
    ("outside", "SuitWnd", "Item/SuitWnd.prefab", plant_outside, ".", [WIDE], "plantedBeside"),
    ("end", "EvaluateRecordWnd", "Rank/EvaluateRecordWnd.prefab", plant_end, "list/content", [WIDE],
     "no finger starts a drag"),
    ("nothing", "LanguageSettingWnd", "Setting/LanguageSettingWnd.prefab", plant_texture, "node/plantedTex", [WIDE],
     "a texture with no picture"),
    ("nothing", "BarShowWnd", "Bar/BarShowWnd.prefab", plant_note, "contentnode/plantedNote", [WIDE],
     "a note with no text"),
    ("picture", "BarShowWnd", "Bar/BarShowWnd.prefab", plant_tab, "lefttag/btn_2", [WIDE], "only its caption shows"),
    ("picture over", "MultiUseWnd", "MessageBox/MultiUseWnd.prefab", plant_picture_over, "plantedSp", [WIDE, ARABIC],
     "closebtn"),
    ("marks", "FriendWnd", "Friend/FriendWnd.prefab", plant_marks, "plantedMark", [WIDE], "plantedDot"),
    ("on picture", "MultiUseWnd", "MessageBox/MultiUseWnd.prefab", plant_on_picture, "plantedLb", [WIDE, ARABIC],
     "numbgsp"),
    ("past box", "BuymoneyWnd", "MessageBox/BuyMoneyWnd.prefab", plant_past_box, "plantedLine", [WIDE],
     "its window's box"),
    ("drawn over", "MultiUseWnd", "MessageBox/MultiUseWnd.prefab", plant_drawn_over, "bottom/usebtn", [WIDE],
     "plantedCover"),
    ("after caption", "BuymoneyWnd", "MessageBox/BuyMoneyWnd.prefab", plant_after_caption, "farLb", [WIDE, ARABIC],
     "farstrLb"),
]


def names(line, window, node):
    """Whether a fault line is the window's and names the node (a path, or its end)."""
    head = "  " + window + " "
    if not line.startswith(head):
        return False
    named = line[len(head):].split(": ", 1)[0]
    return named == node or named.endswith("/" + node)


def faults(check, content, share, windows, scratch, tag):
    """The fault lines the check reports for the windows in one share on a content folder."""
    report = os.path.join(scratch, "report-%s-%s.txt" % (tag, share))
    if os.path.exists(report):
        os.remove(report)
    env = dict(os.environ, KT_TEST_CONTENT_DIR=content, KT_LAYOUT_ONLY=",".join(sorted(windows)),
               KT_LAYOUT_REPORT=report, KT_TEST_TMP=os.path.join(scratch, "tmp"))
    run = subprocess.run([check, "--gtest_brief=1", "--gtest_filter=Shares/LayoutCheckTest.*/" + share], env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=600)
    if not os.path.exists(report):
        sys.exit("the check wrote no report for %s on %s:\n%s" % (share, content, run.stdout[-4000:]))
    with open(report, encoding="utf-8") as f:
        return {line.rstrip("\n") for line in f if line.startswith("  ")}


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    check, shipped, scratch = sys.argv[1:]
    # A run pointed at another copy of the content plants in that copy.
    shipped = os.environ.get("KT_TEST_CONTENT_DIR") or shipped
    shutil.rmtree(scratch, ignore_errors=True)
    planted = os.path.join(scratch, "content")
    shutil.copytree(shipped, planted)
    layouts = {}
    for rule, window, layout, plant, node, shares, holds in PLANTS:
        path = os.path.join(planted, "Prefabs", "UI", layout)
        if path not in layouts:
            with open(path, encoding="utf-8") as f:
                layouts[path] = json.load(f)
        plant(layouts[path])
    for path, root in layouts.items():
        with open(path, "w", encoding="utf-8") as f:
            json.dump(root, f, indent=2)
    windows = {p[1] for p in PLANTS}
    missed = []
    for share in sorted({s for p in PLANTS for s in p[5]}):
        before = faults(check, shipped, share, windows, scratch, "shipped")
        after = faults(check, planted, share, windows, scratch, "planted") - before
        for rule, window, layout, plant, node, shares, holds in PLANTS:
            if share not in shares:
                continue
            named = [line for line in after if names(line, window, node) and (": " + RULES[rule] + " (") in line
                     and holds in line]
            if not named:
                missed.append("%s: the plant in %s (%s) is not named by the rule '%s'" % (share, window, node,
                                                                                        RULES[rule]))
            else:
                print("%s: %s" % (share, named[0].strip()[:220]))
    if missed:
        print("\n".join(missed))
        sys.exit(1)
    print("every plant named by its rule")


if __name__ == "__main__":
    main()

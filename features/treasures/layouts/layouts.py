"""The treasure windows under content/Prefabs/UI/Gem/ and the gem stone shortfall window under
content/Prefabs/UI/GemStone/. The treasure outpost screen (the section's outposts in a list with
their lock, the section switch with its difficulty mark, the buttons, the touch area over the
scene); the shortfall window (what the bag makes with its materials, or the ways to more stones);
the fragment window (the star tabs, the chosen treasure
with its fragments around it at the places of every fragment count, the own panel and the enemy
list, the treasures of the chosen star, and the panel the compose effect flies in); the cost
choice window (the candidates in rows of seven with their picked marks, the confirm button, and
the way to the tavern when there is no candidate); the rob window (the owners of a fragment with
their heads and rob buttons, the robs left with the purchase, the refresh); the rob record window
(the record rows with their line of text, date, and replay or revenge button). Written by tools/layouts/make_layouts.py.
"""

import math

from prefab import FIT, collider, grid_view, label, node, panel, sprite, widget
from parts import button, lb, shifted, sp, text_button, tip_dot

MAX_FRAGMENTS = 6
# The fragments stand on an ellipse round the treasure, wider than high, so that none lies over
# the treasure's name and count below it or over the buttons under the circle.
RADIUS_X = 240
RADIUS_Y = 140


def tab(i):
    return button("tab_%d" % i, "zuoyeqian_changtai", 120, 80, (0, -90 * i), [
        lb("btnLb"),
        sp("selected", "zuoyeqian_dangqian", 120, 80, active=False),
        tip_dot(),
    ])


def place(n, i):
    """Where the i-th of a treasure's n fragments stands round it, clockwise: an odd count starts
    on top, an even one half a step on, so that no place stands right under the treasure."""
    start = math.pi / 2 - (0 if n % 2 else math.pi / n)
    a = start - 2 * math.pi * (i - 1) / n
    return (round(RADIUS_X * math.cos(a)), round(RADIUS_Y * math.sin(a)))


def places():
    # For a treasure of n fragments, its places round the treasure.
    return [node("itempos%d_%d" % (n, i), place(n, i)) for n in range(1, MAX_FRAGMENTS + 1) for i in range(1, n + 1)]


def fragment_cell(i):
    # The window moves a cell to its place for the treasure's count; until then it stands at its
    # place among the most fragments, round the treasure, never on it.
    return node("cell_%d" % i, place(MAX_FRAGMENTS, i), [widget(100, 100)], [
        sp("bg", "wupinkuang", 100, 100),
        node("item"),
        lb("countLb", (0, -60), 18),
    ], active=False)


def treasure_cell():
    # The strip hangs each treasure from a point near its top-left corner: the children are placed
    # from there, so the treasure and its cost lie in the strip's view.
    return node("treasureCellTmpl", None, [widget(108, 100)], [
        node("item", (54, -59)),
        # The dot in the place's top-right corner, inside the place the strip gives the treasure.
        sp("tipSp", "hongdian", 24, 24, (74, -23), active=False),
        lb("costLb", (54, -115), 18),
    ], active=False)


def enemy_cell():
    # The list hangs each row 56 below its view's top, 11 more than half a row: the row's parts
    # sit that much up, so the rows fill their places from the view's top and the last one shows
    # whole where the list stops.
    return node("enemyCellTmpl", None, [widget(180, 90)], shifted((0, 11), [
        # The row's own tap takes the whole of its ground, the check button on it (both look into
        # the enemy), so the name runs across the row in a box of its own and lies on that ground.
        # Three bands: the name on top, the level with the check button at its right end, and
        # the fight force under them, whose background the window widens round the number past
        # the check button's left edge.
        node("bg", None, [sprite("jiugongge_shuaizidikuang", 180, 90), collider(180, 90)], [
            button("checkBtn", "btn_check", 50, 36, (60, 0)),
        ]),
        lb("nameLb", (-84, 30), 18, w=168, h=22, pivot="Left", **FIT),
        lb("levelLb", (-40, 0), 16),
        sp("fightBg", "zhandouli_di", 120, 26, (-20, -30)),
        lb("fightLb", (-20, -30), 16),
    ]), active=False)


def gem_fragment_wnd():
    return node("GemFragmentWnd", None, [panel(0), widget(1136, 640)], [
        lb("titleLb", (0, 290), 26),
        button("closeBtn", "btn_close", 60, 60, (530, 290)),
        # The tabs stand just inside the screen's left edge.
        node("tabs", (-500, 200), None, [tab(i) for i in range(5)]),
        node("middle", (-120, 60), None, [
            node("centerItem"),
            # A long name shrinks to the room between the fragments.
            lb("nameLb", (0, -70), 22, w=130, overflow="ShrinkContent"),
            lb("countLb", (0, -100), 20),
            node("fragments", None, None, places() + [fragment_cell(i) for i in range(1, MAX_FRAGMENTS + 1)]),
            text_button("composeBtn", "btn_yellow", (0, -210), [node("effect", active=False)]),
            text_button("recordBtn", "btn_blue", (-220, -210), [tip_dot()]),
            text_button("explainBtn", "btn_blue", (-220, 205)),
            text_button("goBtn", "btn_blue", (220, -210)),
        ]),
        node("right", (400, 0), None, [
            node("self", (0, 200), None, [
                button("bg", "jiugongge_shuaizidikuang1", 220, 120),
                lb("titleLb", (0, 50), 18),
                lb("nameLb", (0, 15), 20),
                lb("levelLb", (0, -15), 18),
                sp("fightBg", "zhandouli_di", 160, 30, (0, -40)),
                lb("fightLb", (0, -40), 18),
            ]),
            node("enemy", (0, -60), None, [
                lb("titleLb", (0, 90), 18),
                lb("emptyLb", (0, 0), 18, active=False),
                # The list's view hangs from its top-left corner and its rows stand 172 in: the view
                # is wide enough to hold a whole row, check button included.
                node("list", (-172, 70), [grid_view(270, 300)], [node("content")]),
                enemy_cell(),
            ]),
        ]),
        node("bottom", (-300, -270), None, [
            # The strip's view hangs from its top-left corner: under the buttons, right of the tabs and
            # left of the enemies, down to the screen's bottom edge.
            node("list", (-139, 75), [grid_view(664, 125)], [node("content")]),
            treasure_cell(),
        ]),
        node("effectPanel", None, [panel(10)]),
    ])


def choose_cell():
    # The list stops short of the last row's place: the item sits 6 up, inside it.
    return node("cellTmpl", None, [widget(125, 123)], [
        node("item", (0, 6)),
        sp("selectSp", "gou", 40, 40, (36, 42), active=False),
    ], active=False)


def gem_choose_cost_wnd():
    return node("GemChooseCostWnd", None, [panel(0), widget(960, 560)], [
        lb("titleLb", (0, 250), 24),
        button("closeBtn", "btn_close", 60, 60, (450, 250)),
        lb("tipLb", (0, 200), 18),
        node("list", (-450, 160), [grid_view(900, 370)], [node("content"), choose_cell()]),
        text_button("confirmBtn", "btn_yellow", (0, -240)),
        # The empty note shows in the list's view; its way out stands below the view, beside the
        # confirm button, where the list's touch area does not reach.
        node("empty", (0, 0), None, [
            lb("tipLb", (0, 40), 20),
            text_button("goBtn", "btn_blue", (-200, -240)),
        ], active=False),
    ])


def rob_row():
    # The list hangs each row from (11, -71) below its view's top-left corner: the row's parts sit
    # round the middle of its place, 700 wide in the 720 of the view and 123 high.
    return node("cellTmpl", None, [widget(700, 123)], shifted((349, 10), [
        sp("bg", "jiugongge_shuaizidikuang", 700, 118),
        node("head", (-280, 0)),
        # The name and level run from the head's side in a box of their own, up to the foe tag.
        lb("nameLb", (-226, 25), 20, w=262, h=24, pivot="Left", **FIT),
        sp("fightIcon", "zhandouli", 30, 30, (-170, -20)),
        lb("fightLb", (-100, -20), 18),
        sp("foe", "biaoqian_di", 80, 30, (80, 25), [lb("foeLb", None, 16)], active=False),
        text_button("robBtn", "btn_yellow", (250, 0)),
    ]), active=False)


def gem_rob_wnd():
    return node("GemRobWnd", None, [panel(0), widget(760, 560)], [
        lb("titleLb", (0, 250), 24),
        button("closeBtn", "btn_close", 60, 60, (350, 250)),
        node("list", (-360, 160), [grid_view(720, 380)], [node("content"), rob_row()]),
        lb("emptyLb", (0, 0), 20, active=False),
        # The robs left and the refresh stand under the list's view, clear of the rows a drag
        # brings to its bottom edge.
        node("left", (-200, -250), None, [
            lb("captionLb", (-60, 0), 18),
            lb("leftLb", (40, 0), 18),
            button("buyBtn", "btn_add", 40, 40, (100, 0)),
        ]),
        text_button("refreshBtn", "btn_blue", (240, -250)),
    ])


def record_row():
    # The list hangs each row from (17, -49) below its view's top-left corner: the row's parts sit
    # round the middle of its place, 700 wide in the 720 of the view and 128 high.
    return node("cellTmpl", None, [widget(700, 128)], shifted((343, -15), [
        sp("bg", "jiugongge_shuaizidikuang", 700, 122),
        sp("iconSp", "icon_rob", 60, 60, (-300, 0)),
        node("recordInfo", (-250, 30), None, [
            node("MsgContent", None, [widget(420, 60)]),
            # The record's text runs from the content's origin rightwards, so its pieces hang
            # from their top-left corners.
            node("ChatLabel", None, [label(size=18, h=20, pivot="TopLeft")], active=False),
        ]),
        lb("dateLb", (-150, -40), 16),
        text_button("watchBtn", "btn_blue", (260, 0)),
        text_button("revengeBtn", "btn_yellow", (260, 0)),
    ]), active=False)


def gem_record_wnd():
    return node("GemRecordWnd", None, [panel(0), widget(760, 560)], [
        lb("titleLb", (0, 250), 24),
        button("closeBtn", "btn_close", 60, 60, (350, 250)),
        node("list", (-360, 180), [grid_view(720, 400)], [node("content"), record_row()]),
        lb("emptyLb", (0, 0), 20, active=False),
    ])


def gem_stone_unenougth_wnd():
    return node("GemStoneUnEnougthWnd", None, [panel(0), widget(620, 420)], [
        lb("titleLb", (0, 180), 24),
        button("closeBtn", "btn_close", 60, 60, (280, 180)),
        node("unable", None, None, [
            # The way-out note wraps inside the window, above its two buttons.
            lb("tipLb", (0, 60), 20, w=560, overflow="ResizeHeight"),
            text_button("fieldBtn", "btn_blue", (-120, -120)),
            text_button("shopBtn", "btn_yellow", (120, -120)),
        ], active=False),
        node("compose", None, None, [
            lb("countLb", (0, 100), 20),
            lb("materialLb", (0, 10), 18),
            text_button("sureBtn", "btn_yellow", (-120, -120)),
            text_button("cancelBtn", "btn_blue", (120, -120)),
        ], active=False),
    ])


def challenge_cell():
    # The list hangs each outpost from (45, -40) below its view's top-left corner: its parts sit
    # round the middle of its place, 220 wide in the 230 of the view and 82 high.
    return node("cellTmpl", None, [widget(220, 82)], shifted((70, -1), [
        sp("bg", "zuoyeqian_changtai", 220, 82),
        button("btn", "zuoyeqian_changtai", 220, 82),
        lb("nameLb", None, 20),
        sp("lockSp", "suo", 30, 36, (90, 0), active=False),
    ]), active=False)


def gem_challenge_ui():
    return node("GemChallengeUI", None, [panel(0), widget(1136, 640)], [
        node("TouchArea", None, [widget(1136, 640), collider(1136, 640)]),
        node("TopRight", (420, 290), None, [node("BuyTitle")]),
        button("closeBtn", "btn_close", 60, 60, (530, 230)),
        # The outposts' view hangs from its top-left corner at the screen's left edge: five rows
        # high, between the difficulty mark above it and the section switch below it.
        node("list", (-550, 190), [grid_view(230, 410)], [node("content"), challenge_cell()]),
        sp("difficultSp", "nandu_kunnan", 120, 40, (-440, 220), active=False),
        text_button("changeBtn", "btn_blue", (-440, -260)),
        text_button("rewardBtn", "btn_blue", (300, -260)),
        text_button("embattleBtn", "btn_blue", (450, -260)),
        text_button("treasureBtn", "btn_yellow", (450, -180)),
        text_button("bagBtn", "btn_blue", (300, -180)),
    ])


def layouts(ui_root):
    return {
        "Gem/GemChallengeUI": gem_challenge_ui(),
        "GemStone/GemStoneUnEnougthWnd": gem_stone_unenougth_wnd(),
        "Gem/GemFragmentWnd": gem_fragment_wnd(),
        "Gem/GemChooseCostWnd": gem_choose_cost_wnd(),
        "Gem/GemRobWnd": gem_rob_wnd(),
        "Gem/GemRecordWnd": gem_record_wnd(),
    }

"""The achievement window's layout under content/Prefabs/UI/Achievement/: the fixed stack above
the list, the scrolling list with its background, the cell template both use, the empty-list tip
and the title. Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, grid_view, node, panel, sprite, tap, widget
from parts import lb, sp


def achieve_cell():
    # The list hangs a row from the row's own top-left corner (a few units in), so the row's
    # parts sit right of and below its node; the fixed rows above the list take the same pattern.
    return node("achievecell", None, [widget(700, 108)], [
        sp("bgSp", "cj_cell_bg", 700, 104, (344, -52)),
        sp("iconbgSp", "cj_icon_bg", 90, 90, (54, -52)),
        sp("iconSp", "cj_icon", 80, 80, (54, -52)),
        # The name and the description start just past the icon's frame and keep to the room up
        # to the reward.
        lb("nameLb", (106, -24), 22, w=300, h=26, pivot="Left", **FIT),
        lb("desLb", (106, -56), 18, w=300, h=22, pivot="Left", **FIT),
        node("progress", (224, -86), [sprite("cj_progress_bg", 200, 20), {"type": "UIProgressBar", "value": 0}],
             [sp("fgSp", "cj_progress_fg", 200, 20)]),
        lb("progressLb", (224, -86), 18),
        node("itemposform", (464, -52)),
        node("goBtn", (614, -52), tap(140, 56, "btn_yellow"), [
            lb("goLb"),
            sp("tipSp", "red_dot", 24, 24, (60, 24), None, active=False),
            sp("effectSp", "btn_effect", 150, 66, None, None, active=False),
        ]),
    ], active=False)


# The list's view with no fixed row above it, the room a fixed row takes from it, and the most
# fixed rows the window has room for.
LIST_VIEW_H = 448
FIXED_ROOM = 96
MOST_FIXED = 3


def achievement_wnd():
    return node("AchievementWnd", None, [panel(0), widget(1136, 640)], [
        lb("titleLb", (0, 280), 28),
        node("closeBtn", (380, 280), tap(64, 64, "btn_close")),
        # The fixed rows share the list's row pattern, whose parts hang from the row's corner.
        node("topform", (0, 210), None, [node("topparent", (-344, 52))], active=False),
        sp("xianSp", "cj_line", 700, 4, (0, 168)),
        # The window shortens the background and the list's view by the fixed rows above them, the
        # view from its top: the background stands on its bottom edge, just below the view's.
        sp("contentbgSp", "cj_list_bg", 710, 452, (0, -286), pivot="Bottom"),
        # The list's view hangs from its top-left corner: centred on the background, below the line.
        node("contentpanel", (-350, 164), [grid_view(700, LIST_VIEW_H)],
             [node("contentwg", None, [widget(10, 10)])]),
        # The list's view under one, two and three fixed rows: a fixed row's room less, each.
        node("viewsizes", None, None, [node("fixed%d" % n, None, [widget(700, LIST_VIEW_H - FIXED_ROOM * n)])
                                       for n in range(1, MOST_FIXED + 1)]),
        lb("tipLb", (0, 0), 22),
        achieve_cell(),
    ])


def layouts(ui_root):
    return {"Achievement/AchievementWnd": achievement_wnd()}

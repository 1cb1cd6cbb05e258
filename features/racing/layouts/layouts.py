"""The racing window's layout under content/Prefabs/UI/Race/: the goals with their rewards and
buttons, and the event's countdown. Written by tools/layouts/make_layouts.py.
"""

from prefab import grid_view, node, panel, sprite, tap, widget
from parts import lb, sp


def reward(i):
    # The icon takes presses: its resource tip shows while it is held. The rewards hang from the
    # first icon's left edge, which the window places past the caption's drawn end.
    return node("reward" + str(i), (18 + i * 110, 0), None,
                [node("iconSp", None, tap(36, 36, "res_icon")), lb("numLb", (40, 0), 18)])


def race_cell():
    return node("cell", None, [widget(560, 117)], [
        sp("frameSp", "head_frame", 90, 90, (-220, 0), [sp("headSp", "outpost_head", 80, 80)]),
        # "Beat" and the outpost's name run right from beside the head, one after the other.
        lb("beatLb", (-165, 25), 20, pivot="Left"),
        lb("nameLb", (-105, 25), 20, pivot="Left"),
        lb("getLb", (-150, -20), 20),
        node("rewards", (-60, -20), None, [reward(0), reward(1)]),
        node("goBtn", (200, 0), tap(140, 56, "btn_yellow"), [
            lb("btnLb"),
            sp("redSp", "red_dot", 24, 24, (60, 24), None, active=False),
            sp("effectSp", "btn_effect", 150, 66, None, None, active=False),
        ]),
        node("hadget", (200, 0), [sprite("had_get", 120, 50)], [lb("hadLb")], active=False),
    ], active=False)


def race_wnd():
    return node("RaceWnd", None, [panel(0), widget(1136, 640)], [
        lb("titleLb", (0, 280), 28),
        node("btnClose", (530, 280), tap(64, 64, "btn_close")),
        # The caption ends where the time left starts.
        lb("timeTitleLb", (-90, 230), 20, pivot="Right"),
        lb("timeLb", (-80, 230), 20, pivot="Left"),
        # The list's view hangs from its top-left corner: centred below the countdown, on the screen.
        node("contentview", (-280, 200), [grid_view(560, 400)], [node("content", None, [widget(10, 10)])]),
        race_cell(),
    ])


def layouts(ui_root):
    return {"Race/RaceWnd": race_wnd()}

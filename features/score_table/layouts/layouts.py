"""The score table's main window under content/Prefabs/UI/ScoreTable/: the score and turn prices,
the ring of prizes with its numbered positions, the centre where the prizes won gather, and the
turn total. Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, collider, grid_view, label, node, panel, sprite, widget
from parts import button, lb

RING = 12


def reward_cell():
    return node("rewardcell", None, [widget(90, 90)], [
        node("itempos"),
        node("selectsp", None, [sprite("select_frame", 96, 96, depth=6)], active=False),
    ], active=False)


def show_cell():
    return node("ShowRewardCell", None, [widget(90, 90)], [
        node("itempos"),
        node("effect", None, [sprite("rare_glow", 110, 110, depth=5)], active=False),
    ], active=False)


# The ring's columns and rows: four a side, clockwise from the top left corner, round the centre's
# prices, turn buttons and the prizes won (five a line), which stand clear inside it.
RING_XS = (-255, -85, 85, 255)
RING_YS = (180, 60, -60, -180)


def ring_positions():
    top = [(x, RING_YS[0]) for x in RING_XS]
    right = [(RING_XS[-1], y) for y in RING_YS[1:-1]]
    bottom = [(x, RING_YS[-1]) for x in reversed(RING_XS)]
    left = [(RING_XS[0], y) for y in reversed(RING_YS[1:-1])]
    places = top + right + bottom + left
    assert len(places) == RING
    return [node("rewardpos_%d" % k, p) for k, p in enumerate(places, 1)]


def turn_block(name, y):
    return node(name, (0, y), None, [
        lb("costLb", (-60, 0), 18),
        node("scoreSp", (-100, 0), [sprite("res_score", 30, 30), collider(30, 30)]),
        button("turnBtn", "btn_yellow", 140, 52, (60, 0), [lb("btnLb")]),
    ])


def box_cell(name, y, active=True, drop=0):
    # `drop` lowers the parts inside the cell: the bar places its last cell only 30 above the one
    # before it, and that cell's parts hang lower by a step and those 30, so that its box shows a step
    # further on, as every other box does.
    return node(name, (0, y), [widget(120, 95)], [
        node("tiaosp", (0, drop), [sprite("bar_fill", 20, 95), {"type": "UIProgressBar", "value": 0}]),
        node("finish", (30, drop), [sprite("finish_mark", 30, 30)], active=False),
        lb("numLb", (-50, drop), 16),
        node("boxBtn", (40, drop), [sprite("box_closed", 60, 60), {"type": "BoxCollider", "center": [0, 0, 0],
                                                                   "size": [60, 60, 0]}]),
    ], active)


# A record line's width: the view's less the list's 24 on either side.
RECORD_W = 380 - 2 * 24


def record_panel():
    # The records' views hang from their top-left corners, each over its own background; the
    # summary sits on the screen's bottom edge and the detail over the column above it.
    return node("record", (0, -245), None, [
        node("simpleform", None, None, [
            node("bgSp", None, [sprite("record_bg", 380, 70), collider(380, 70)]),
            node("contentview", (-190, 30), [grid_view(380, 60, 3)], [node("content", None, [widget(10, 10)])]),
        ]),
        # The detail opens over the bar's column: its own panel above the bar's list, so that its
        # close button and its list take the taps and drags made on them.
        node("detailform", (0, 245), [widget(400, 520), panel(5)], [
            node("bgSp", None, [sprite("record_bg", 400, 520)]),
            # Below the window's go button, above the list.
            button("closeBtn", "btn_close", 56, 56, (180, 215)),
            # Below the close button, so that a tap on it never lands on the list.
            node("contentview", (-190, 170), [grid_view(380, 420, 6)], [node("content", None, [widget(10, 10)])]),
        ], active=False),
        # A list places a line's point 24 right of its view's left edge and the next line where this
        # one ends: the line's rich text lays its words from the top-left corner of its area, which
        # hangs from that point (6 up, so the first line starts at the view's top) within the view.
        # The line's area stands above the list's touch area, so that the drag it hands on starts
        # on it.
        node("recordcell", None, [widget(380, 30)], [
            node("MsgContent", (0, 6), [dict(widget(RECORD_W, 30, 2), pivot="TopLeft")]),
            node("ChatLabel", None, [label(size=16, h=20, pivot="TopLeft")], active=False),
        ], active=False),
    ])


def score_table_wnd():
    return node("ScoreTableWnd", None, [panel(0), widget(1136, 640)], [
        node("top", (0, 280), None, [
            node("info", (0, -50), None, [
                node("scoreSp", (140, 0), [sprite("res_score", 30, 30), collider(30, 30)]),
                lb("explainLb", (-300, 0), 18),
                lb("selfscorestrLb", (100, 0), 18),
                lb("selfscoreLb", (180, 0), 18),
                button("detailBtn", "btn_yellow", 120, 44, (320, 0),
                       [lb("btnLb"), node("tipSp", None, [sprite("red_dot", 20, 20)], active=False)]),
                button("goBtn", "btn_yellow", 120, 44, (460, 0), [lb("btnLb")]),
            ]),
        ]),
        node("left", (-200, -40), None, [
            node("center", (0, 0), None, [
                node("normal", None, None, [
                    lb("tipLb", (0, 60), 16),
                    lb("countdownLb", (0, 30), 16),
                    turn_block("ten", -20),
                    turn_block("one", -80),
                ]),
                node("getreward", None, None, [node("rewardpos", (-160, 40)), show_cell()], active=False),
            ]),
            node("ring", None, None, [reward_cell()] + ring_positions()),
        ]),
        node("right", (330, -40), None, [
            lb("turntimesstrLb", (-60, 200), 18),
            lb("turntimesLb", (40, 200), 18),
            # The list's view hangs from its top-left corner: the bar's column above the records.
            node("scrollview", (-190, 200), [grid_view(380, 410)], [
                node("content", None, [widget(10, 10)], [
                    node("bar", (190, -50), None, [
                        # The track runs down from the top box's upper edge; the window makes it as
                        # long as its boxes need (its width, turned to run downwards).
                        dict(node("bg", (0, 30), [sprite("bar_bg", 300, 24, pivot="Left")]), rotation=[0, 0, -90]),
                        box_cell("finishend", 0),
                        box_cell("finishmiddle", -95),
                        box_cell("finishstart", -190, drop=-125),
                    ]),
                ]),
            ]),
            node("arrowSp", (0, 180), [sprite("arrow_up", 30, 30)], active=False),
            record_panel(),
        ]),
        node("toppanel", None, [widget(1136, 640, depth=20)], active=False),
    ])


def rule_wnd():
    return node("ScoreTableRuleWnd", None, [panel(0), widget(600, 480)], [
        lb("titleLb", (0, 200), 26),
        button("btnClose", "btn_close", 64, 64, (270, 200)),
        node("rolenode", (0, 140), None, [
            node("RuleCell", None, [widget(500, 26)], [lb("heroLb", (-120, 0), 18), lb("scoreLb", (120, 0), 18)],
                 active=False),
        ]),
    ])


def seq_box(k):
    # The five boxes stand right of the bar's caption, the last inside the row's right end.
    return node("finish%d" % k, (-130 + 95 * (k - 1), 0), [widget(90, 60)], [
        node("tiaosp", None, [sprite("bar_fill", 90, 12), {"type": "UIProgressBar", "value": 0}]),
        node("finish", (30, 10), [sprite("finish_mark", 24, 24)], active=False),
        lb("numLb", (0, -20), 14),
        node("boxBtn", (0, 20), [sprite("box_closed", 50, 50), collider(50, 50)]),
    ])


def seq_cell():
    # From the top: the goal's name and its condition on one line, the heroes it asks for, the
    # rewards, then the server's bar with its caption at its left. The heroes and the rewards
    # stand at 0.7 of their cells' size, so that the four rows share the row's height.
    conditions = node("conditionnode", (-240, 30))
    conditions["scale"] = [0.7, 0.7, 1]
    rewards = node("rewardnode", (-240, -50))
    rewards["scale"] = [0.7, 0.7, 1]
    return node("ScoreTableSeqCell", None, [widget(560, 266)], [
        # The condition's sentence takes the line's right part, wide enough to read; the name keeps
        # to the rest of the line before it.
        lb("nameLb", (-270, 116), 22, w=190, h=26, pivot="Left", overflow="ShrinkContent", maxLineCount=1),
        lb("conditionLb", (270, 116), 16, w=340, h=22, pivot="Right", overflow="ShrinkContent"),
        node("seq", (0, 30), None, [
            conditions,
            rewards,
            button("getBtn", "btn_yellow", 130, 50, (200, 0), [lb("btnLb")]),
            node("hadget", (200, 0), None, [lb("hadLb", None, 18)], active=False),
        ]),
        node("progress", (0, -100), None, [
            lb("rewardstrLb", (-275, 20), 16, w=110, h=22, pivot="Left", overflow="ShrinkContent"),
        ] + [seq_box(k) for k in range(1, 6)]),
    ], active=False)


def seq_wnd():
    return node("ScoreTableSeqWnd", None, [panel(0), widget(800, 600)], [
        lb("titleLb", (0, 270), 26),
        button("btnClose", "btn_close", 64, 64, (370, 270)),
        # The buttons' row stands clear of the close button above its right end.
        node("top", (0, 210), None, [
            # From the window's left part up to the buttons.
            lb("explainLb", (-380, 0), 16, w=460, h=24, pivot="Left", **FIT),
            button("detailBtn", "btn_yellow", 120, 44, (160, 0), [lb("btnLb")]),
            button("goBtn", "btn_yellow", 120, 44, (300, 0), [lb("btnLb")]),
        ]),
        # The list's view hangs from its top-left corner and its rows start 420 in: a view that
        # wide on each side of the rows, centred in the window under its buttons.
        node("contentview", (-420, 180), [grid_view(840, 400)], [node("content", None, [widget(10, 10)])]),
        seq_cell(),
    ])


def layouts(ui_root):
    return {"ScoreTable/ScoreTableWnd": score_table_wnd(), "ScoreTable/ScoreTableRuleWnd": rule_wnd(),
            "ScoreTable/ScoreTableSeqWnd": seq_wnd()}

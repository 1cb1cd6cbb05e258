"""The guild bounty window's layout under content/Prefabs/UI/GuildDisuasion/: four tabs, a list
area per tab with its empty label (the publishable one with its countdown, price and refresh
button, the reward one with its collect-all button), the cell template, and the detail on the
right with its blocks and action rows. Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, collider, grid_view, label, node, panel, sprite, widget
from parts import button, lb, shifted


def res_icon(name, pos):
    """A price's icon, which shows the gold's tip while held: its sprite and a collider of its size."""
    return node(name, pos, [sprite("icon_gold", 32, 32), collider(32, 32)])


def top_left(name, size, pos=None, w=None, extra=(), **keeps):
    """A label that hangs from its top-left corner, so that what follows it is placed from its right
    edge and what stacks under it from its height."""
    return node(name, pos, [label(size=size, w=w, h=24, pivot="TopLeft", alignment="Left", **keeps)] + list(extra))


def list_area(name, extra=(), active=False):
    return node(name, None, None, [
        # The list's view hangs from its top-left corner: centred a little above the middle.
        node("contentview", (-260, 230), [grid_view(520, 380)], [node("content", None, [widget(10, 10)])]),
        lb("emptyLb", (0, 40), 18),
    ] + list(extra), active)


def tab(i, red):
    parts = [lb("btnLb", None, 20), node("iconSp", (-60, 0), [sprite("icon_tab", 30, 30)])]
    if red:
        parts.append(node("redSp", (70, 20), [sprite("hongdian", 20, 20)], active=False))
    return button("tab%d" % i, "jiugongge_touming_di", 160, 56, (-420 + 170 * i, 250), parts)


def task_cell():
    # The lists place a task's middle 6 in from their views' left edge: its parts sit a half row the
    # other way, inside the view.
    return node("TaskCell", None, [widget(500, 58)], shifted((254, 0), [
        node("cell", None, None, [
            node("bgSp", None, [sprite("jiugongge_xuanfudi", 500, 58)]),
            button("btn", "jiugongge_xuanfudi", 500, 58),
            lb("nameLb", (-120, 0), 20),
            lb("starLb", (150, 0), 18),
            node("starSp", (200, 0), [sprite("xingxing", 24, 24)]),
            lb("recommendLb", (60, 0), 16),
            node("finishSp", (220, 0), [sprite("yiwancheng", 60, 30)]),
        ]),
        node("title", None, None, [lb("titleLb")]),
    ]), active=False)


def caption_block(name, pos):
    # The goal's value wraps, growing downwards.
    value = node("valueLb", (90, 0), [label(size=18, w=260, h=24, pivot="TopLeft", alignment="Left",
                                            overflow="ResizeHeight")])
    return node(name, pos, None, [top_left("captionLb", 18), value])


def reward_block(name, pos):
    # Two rewards a line, a line every 50 units under the title.
    slots = [node("reward%d" % i, (22 + 200 * ((i - 1) % 2), -47 - 50 * ((i - 1) // 2)), None, [
        node("iconSp", None, [sprite("icon_item", 44, 44), collider(44, 44)]),
        top_left("countLb", 16, (32, 10)),
    ]) for i in range(1, 5)]
    return node(name, pos, None, [top_left("titleLb", 18)] + slots)


def info_panel():
    return node("info", (0, 30), None, [
        # The detail's view hangs from its top-left corner, under the tabs; the blocks stack down
        # from that corner, and the grid on the content scrolls them. It is as high as the window
        # opens it, on an ongoing bounty, which has no buttons under it; the others' buttons take
        # its lower part.
        node("scroll", (-260, 205), [grid_view(520, 460, 3)], [
            node("content", None, [widget(480, 10)], [
                lb("nameLb", (240, -18), 24),
                caption_block("goal", (20, -44)),
                caption_block("progress", (20, -74)),
                node("publisher", (20, -104), None, [
                    top_left("captionLb", 18),
                    # The publisher's name is a link: its collider covers the name as it hangs
                    # from its corner.
                    top_left("valueLb", 18, (90, 0), 160,
                             [{"type": "BoxCollider", "center": [80, -12, 0], "size": [160, 24, 0]}], **FIT),
                    # The like button follows the name, small enough to keep within the name's
                    # line and clear of the goal above it.
                    node("evaluatePos", (260, -16), scale=(0.7, 0.7, 1)),
                ]),
                reward_block("reward1", (20, -134)),
                reward_block("reward2", (20, -234)),
            ]),
        ]),
        node("goingrow", (0, -220)),
        # One row of actions shows at a time, the one of the task's state.
        node("publishrow", (0, -220), None, [
            button("publishbtn", "btn_yellow", 160, 56, (80, 0), [lb("btnLb")]),
            res_icon("costSp", (-120, 0)),
            lb("costLb", (-80, 0), 18),
        ], active=False),
        node("pendingrow", (0, -220), None, [
            button("passbtn", "btn_yellow", 140, 56, (-90, 0), [lb("btnLb")]),
            button("refusebtn", "btn_blue", 140, 56, (90, 0), [lb("btnLb")]),
            lb("timeLb", (0, 45), 16),
        ], active=False),
        node("rewardrow", (0, -220), None, [button("getbtn", "btn_yellow", 160, 56, (0, 0), [lb("btnLb")])],
             active=False),
    ])


def dissuasion_wnd():
    publish_extra = [
        lb("conditionLb", (0, -180), 16),
        lb("counttimeLb", (0, -210), 16),
        res_icon("costSp", (-60, -245)),
        lb("costLb", (-20, -245), 18),
        button("refreshbtn", "btn_yellow", 140, 50, (140, -245), [lb("btnLb")]),
    ]
    reward_extra = [button("getrewardbtn", "btn_yellow", 160, 50, (0, -245), [lb("btnLb")])]
    return node("GuildDissuasionWnd", None, [panel(0), widget(1136, 640)], [
        # The title stands above the tabs' row.
        lb("titleLb", (0, 294), 28),
        button("btnClose", "btn_close", 64, 64, (530, 286)),
        button("explainbtn", "btn_explain", 60, 60, (460, 290), [lb("btnLb")]),
        node("tabs", None, None, [tab(0, True), tab(1, False), tab(2, True), tab(3, True)]),
        # The backgrounds start under the tabs' row.
        node("left", (-280, -20), None, [
            node("bgSp", (0, -10), [sprite("jiugongge_di", 540, 500)]),
            list_area("going", active=True),
            list_area("publish", publish_extra),
            list_area("pending"),
            list_area("reward", reward_extra),
        ]),
        node("right", (280, -20), None, [
            node("bgSp", (0, -10), [sprite("jiugongge_di", 540, 500)]),
            info_panel(),
        ]),
        task_cell(),
    ])


def layouts(ui_root):
    return {"GuildDisuasion/GuildDissuasionWnd": dissuasion_wnd()}

"""The guild bounty window's layout under content/Prefabs/UI/GuildDisuasion/: four tabs, a list
area per tab with its empty label (the publishable one with its countdown, price and refresh
button, the reward one with its collect-all button), the cell template, and the detail on the
right with its blocks and action rows. Written by tools/layouts/make_layouts.py.
"""

from prefab import node, panel, sprite, widget
from parts import button, lb


def res_icon(name, pos):
    return node(name, pos, [sprite("icon_gold", 32, 32)])


def list_area(name, extra=(), active=False):
    return node(name, None, None, [
        # The list's view hangs from its top-left corner: centred a little above the middle.
        node("contentview", (-260, 230), [panel(2, clip=(520, 380))], [node("content", None, [widget(10, 10)])]),
        lb("emptyLb", (0, 40), 18),
    ] + list(extra), active)


def tab(i, red):
    parts = [lb("btnLb", None, 20), node("iconSp", (-60, 0), [sprite("icon_tab", 30, 30)])]
    if red:
        parts.append(node("redSp", (70, 20), [sprite("hongdian", 20, 20)], active=False))
    return button("tab%d" % i, "jiugongge_touming_di", 160, 56, (-420 + 170 * i, 250), parts)


def task_cell():
    return node("TaskCell", None, [widget(500, 58)], [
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
    ], active=False)


def caption_block(name, pos):
    return node(name, pos, None, [lb("captionLb", (-230, 0), 18), lb("valueLb", (-120, 0), 18)])


def reward_block(name, pos):
    slots = [node("reward%d" % i, (-180 + 90 * (i - 1), -40), None,
                  [node("iconSp", None, [sprite("icon_item", 64, 64)]), lb("countLb", (20, -25), 16)])
             for i in range(1, 5)]
    return node(name, pos, None, [lb("titleLb", (-180, 0), 18)] + slots)


def info_panel():
    return node("info", (0, 30), None, [
        node("scroll", (0, 40), [panel(3, clip=(520, 350))], [
            node("content", None, [widget(480, 10)], [
                lb("nameLb", (0, 150), 24),
                caption_block("goal", (0, 110)),
                caption_block("progress", (0, 80)),
                node("publisher", (0, 50), None, [
                    lb("captionLb", (-230, 0), 18), lb("valueLb", (-120, 0), 18),
                    node("evaluatePos", (0, 0)),
                ]),
                reward_block("reward1", (0, 10)),
                reward_block("reward2", (0, -110)),
            ]),
        ]),
        node("goingrow", (0, -220)),
        node("publishrow", (0, -220), None, [
            button("publishbtn", "btn_yellow", 160, 56, (80, 0), [lb("btnLb")]),
            res_icon("costSp", (-120, 0)),
            lb("costLb", (-80, 0), 18),
        ]),
        node("pendingrow", (0, -220), None, [
            button("passbtn", "btn_yellow", 140, 56, (-90, 0), [lb("btnLb")]),
            button("refusebtn", "btn_blue", 140, 56, (90, 0), [lb("btnLb")]),
            lb("timeLb", (0, 45), 16),
        ]),
        node("rewardrow", (0, -220), None, [button("getbtn", "btn_yellow", 160, 56, (0, 0), [lb("btnLb")])]),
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
        lb("titleLb", (0, 290), 28),
        button("btnClose", "btn_close", 64, 64, (530, 290)),
        button("explainbtn", "btn_explain", 60, 60, (460, 290), [lb("btnLb")]),
        node("tabs", None, None, [tab(0, True), tab(1, False), tab(2, True), tab(3, True)]),
        node("left", (-280, -20), None, [
            node("bgSp", None, [sprite("jiugongge_di", 540, 520)]),
            list_area("going", active=True),
            list_area("publish", publish_extra),
            list_area("pending"),
            list_area("reward", reward_extra),
        ]),
        node("right", (280, -20), None, [
            node("bgSp", None, [sprite("jiugongge_di", 540, 520)]),
            info_panel(),
        ]),
        task_cell(),
    ])


def layouts(ui_root):
    return {"GuildDisuasion/GuildDissuasionWnd": dissuasion_wnd()}

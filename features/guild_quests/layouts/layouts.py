"""The guild quest windows' layouts under content/Prefabs/UI/Task/: the quest window with its four
tabs, its list and the information panel on the right (the description, goal, dispatch and
common blocks in a scroll view, and the four bottom rows), the quest cell the list is made of, and
the dispatch window with its copy counter. Written by tools/layouts/make_layouts.py.
"""

from prefab import collider, grid_view, label, node, panel, sprite, tap, widget
from parts import button, lb, shifted, sp


def icon(name, spr, w, h, pos=None):
    """An icon that shows its resource's tip while held: its sprite and a collider of its size."""
    return node(name, pos, [sprite(spr, w, h), collider(w, h)])


def tab(i, red):
    parts = [lb("btnLb", None, 20), sp("iconSp", "icon_tab", 30, 30, (-60, 0))]
    if red:
        parts.append(sp("redSp", "hongdian", 20, 20, (70, 20), active=False))
    return button("tab%d" % i, "jiugongge_zuoyeqian_ct", 160, 56, (-420 + 170 * i, 222), parts)


def reward(name, pos):
    return node(name, pos, None, [icon("iconSp", "icon_gold", 32, 32), lb("countLb", (40, 0), 18)])


def reward_pair(name, pos):
    # The slots start clear of the longest caption's end.
    return node(name, pos, None, [left_lb("titleLb", (-200, 0), 18), reward("reward1", (-40, 0)),
                                  reward("reward2", (90, 0))])


def left_lb(name, pos=None, size=20):
    """A label that reads from its left end at `pos`: a text of any length stays on that side."""
    return node(name, pos, [label(size=size, pivot="Left")])


def task_cell():
    """A quest of a list: its name, VIP mark, stars, recommended level and finish mark. The list
    places a row 11 in from the left edge of its view, which is 480 wide, so the row's parts sit 229
    to the right of that point and span the view but for 5 on either side; and 56 below the top of
    its 73-high place, so they sit 19 above that point, in the middle of the place."""
    return node("TaskCell", None, [widget(500, 73)], [
        node("cell", None, None, shifted((229, 19), [
            node("bgsp", None, tap(470, 70, "jiugongge_xuanfudi")),
            left_lb("tasknameLb", (-180, 10), 20),
            sp("finishtagsp", "rwb_yiwancheng_biao", 60, 30, (195, 0), active=False),
            sp("vipbgsp", "vip_bg", 50, 24, (-208, 20), [lb("vipLb", None, 16)], active=False),
            lb("starLb", (100, 10), 18),
            sp("starSp", "xingxing", 24, 24, (150, 10)),
            left_lb("recommentLb", (-180, -20), 16),
        ])),
    ])


def info_panel():
    return node("right", (280, -30), None, [
        sp("bgSp", "jiugongge_di", 540, 472, (0, -14)),
        lb("nameLb", (0, 205), 24),
        # The details' view hangs from its top-left corner, above the buttons; its content starts
        # at that corner, and its texts read from their left ends 30 in, so that a long one stays
        # inside the view's sides.
        node("scroll", (-260, 190), [grid_view(520, 340)], [
            node("content", None, [widget(520, 350)], [
                # The tip and the description hang down from their tops, as the panel stacks them.
                node("maxtipLb", (30, -7), [label(size=16, pivot="TopLeft")]),
                node("desLb", (30, -7), [label(size=18, pivot="TopLeft")]),
                node("goal", (30, -78), None, [left_lb("captionLb", None, 18), left_lb("valueLb", (80, 0), 18)]),
                node("dis", (30, -110), None, [
                    left_lb("torolecaptionLb", None, 18), left_lb("toroleLb", (80, 0), 18),
                    reward_pair("myreward", (230, -40)),
                    reward_pair("toreward", (230, -90)),
                ]),
                node("common", (30, -110), None, [
                    left_lb("rolecaptionLb", None, 18),
                    # The poster's name, which opens the poster's profile, runs right from past its
                    # caption on a strip no taller than its line, clear of the goal above.
                    node("roleLb", (100, 0), [label(size=18, pivot="Left"), collider(160, 22, (80, 0))],
                         [sp("stripSp", "jiugongge_di", 160, 22, (80, 0), depth=3)]),
                    reward_pair("reward", (230, -40)),
                ]),
            ]),
        ]),
        node("accept", (0, -210), None, [
            button("acceptbtn", "btn_yellow", 160, 56, (120, 0), [lb("btnLb")]),
            lb("timetipLb", (-100, 0), 16),
        ], active=False),
        node("dispatch", (0, -210), None, [
            button("changebtn", "btn_blue", 150, 56, (-120, 0), [lb("btnLb")]),
            # The costs sit just clear of their buttons' tops and under the details' view.
            icon("changecostSp", "icon_gold", 30, 30, (-150, 44)), lb("changecostLb", (-110, 44), 16),
            button("disbtn", "btn_yellow", 150, 56, (120, 0), [lb("btnLb")]),
            icon("priceSp", "icon_gold", 30, 30, (90, 44)), lb("priceLb", (130, 44), 16),
        ], active=False),
        node("accepted", (0, -210), None, [
            button("submitbtn", "btn_yellow", 160, 56, (120, 0), [lb("btnLb")]),
            lb("gotipLb", (120, 0), 16),
            lb("countcaptionLb", (-180, 0), 16), lb("countLb", (-60, 0), 16),
        ], active=False),
        node("dispatched", (0, -210), None, [
            button("quitbtn", "btn_red", 150, 56, (-120, 0), [lb("btnLb")]),
            lb("goingtipLb", (-120, 0), 16),
            button("getbtn", "btn_yellow", 150, 56, (120, 0), [lb("btnLb")]),
            lb("gettipLb", (120, 40), 16),
        ], active=False),
    ])


def task_wnd():
    return node("GuildTaskWnd", None, [panel(0), widget(1136, 640)], [
        # The window's own close button stands at the title bar's right end, drawn with the bar; the
        # bar's copy at its left end is put away.
        node("top", (0, 286), [panel(4)], [button("explainbtn", "btn_explain", 60, 60, (460, 0), [lb("btnLb")]),
                                           button("btnClose", "btn_close", 64, 64, (530, 0))]),
        node("tabs", None, None, [tab(0, False), tab(1, False), tab(2, True), tab(3, True)]),
        node("left", (-280, -30), None, [
            # The background starts under the tabs' row.
            sp("bgSp", "jiugongge_di", 540, 472, (0, -14)),
            lb("emptyLb", (0, 0), 18),
            # The list's view hangs from its top-left corner on the background, 480 wide and as high
            # as the window opens it, on the quests open to accept; the dispatch tabs take less.
            node("listpanel", (-250, 200), [grid_view(480, 444, 3)], [node("content", None, [widget(10, 10)])]),
        ]),
        info_panel(),
    ])


def count_button(name, spr, pos):
    return button(name, spr, 60, 56, pos, [lb("btnLb", None, 18)])


def dis_wnd():
    return node("GuildTaskDisWnd", None, [panel(0), widget(700, 440)], [
        button("btnClose", "btn_close", 64, 64, (320, 190)),
        lb("toptipLb", (0, 150), 20),
        lb("leftLb", (0, 110), 18),
        count_button("minustenbtn", "btn_minus10", (-170, 50)),
        count_button("minusonebtn", "btn_minus", (-100, 50)),
        sp("countbg", "input_bg", 100, 50, (0, 50), [lb("countLb", None, 22)]),
        count_button("plusonebtn", "btn_plus", (100, 50)),
        count_button("plustenbtn", "btn_plus10", (170, 50)),
        node("reward", (-60, -20), None, [lb("titleLb", (-160, 0), 18), reward("reward1", (-40, 0)),
                                          reward("reward2", (100, 0))]),
        lb("pricestrLb", (-120, -80), 18),
        icon("priceSp", "icon_gold", 30, 30, (-40, -80)),
        lb("priceLb", (0, -80), 18),
        button("disbtn", "btn_yellow", 180, 60, (0, -150), [lb("btnLb")]),
    ])


def layouts(ui_root):
    return {
        "Task/GuildTaskWnd": task_wnd(),
        "Task/TaskCell": task_cell(),
        "Task/GuildTaskDisWnd": dis_wnd(),
    }

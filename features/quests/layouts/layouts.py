"""The quest windows: the daily and achievement quests (content/Prefabs/UI/CommonTask/), the
quest board (content/Prefabs/UI/Task/NewTaskWnd.prefab) and the main screen's quest tip
(content/Prefabs/UI/Task/TaskMainUITip.prefab).
Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, WRAP, collider, component, grid_view, node, panel, sprite, ui_button, widget
from parts import lb, sp, window


def text(name, pos=None, size=20, w=None, active=True, **extra):
    return lb(name, pos, size, active, w, 26, depth=6, **extra)


def bg():
    return node("bg", None, [sprite("rw_di", 400, 64, 2), collider(400, 64)])


def explainbtn(name, pos=None):
    return node(name, pos, [sprite("btn_common", 160, 56, 5), collider(160, 56), ui_button()], [
        text("btnLb", None, 22),
    ])


def task_view(name):
    return node(name, (-440, 190), [grid_view(400, 384)], [node("content")])


def reward(name, pos=None):
    return node(name, pos, None, [sp("rewardSp", "", 40, 40, depth=5), text("rewaldLb", (40, 0), 22)])


def btn(name, pos=None):
    return node(name, pos, [sprite("zuoyeqian_changtai", 100, 90, 5), collider(100, 90), ui_button()], [
        text("btnLb", None, 22),
        sp("iconsp", "", 40, 40, (0, 20), depth=5),
        sp("tipsp", "common_redpoint", 24, 24, (40, 35), depth=8),
    ])


def common_task_wnd():
    return window("CommonTaskWnd", [
        sp("bg", "tongyong_di", 900, 560, depth=0),
        node("topform", (0, 286)),
        node("tabs", (-240, 230), None, [
            node("btn1", (-80, 0), [sprite("zuoyeqian_dangqian", 140, 50, 4), collider(140, 50), ui_button()], [
                lb("label", h=24, depth=6),
                sp("dot", "hongdian", 20, 20, depth=7),
            ]),
            node("btn2", (80, 0), [sprite("zuoyeqian_changtai", 140, 50, 4), collider(140, 50), ui_button()], [
                lb("label", h=24, depth=6),
                sp("dot", "hongdian", 20, 20, depth=7),
            ]),
        ]),
        node("left", None, None, [
            task_view("taskView"),
            task_view("achieveView"),
            node("taskCell", None, None, [
                bg(),
                sp("select", "rw_xuanzhong", 400, 64, depth=3),
                node("empty", None, None, [lb("emptyLb", h=24, depth=6)]),
                node("task", None, None, [
                    lb("nameLb", (-110, 14), h=24, depth=6),
                    # The count stands in its own box just past the star.
                    lb("starLb", (-134, -14), w=48, h=24, depth=6, **FIT),
                    sp("starSp", "xingxing", 24, 24, (-175, -14), depth=3),
                    lb("timeLb", (-20, -14), w=120, h=24, depth=6, **FIT),
                    node("bar", (80, 14), [sprite("jindutiao_di", 200, 16, 4), component("UIProgressBar")], [
                        sp("fg", "jindutiao", 200, 16, depth=5),
                    ]),
                    sp("finish", "rw_wancheng", 80, 30, (150, -14), depth=6),
                    node("speedBtn", (160, -12), [sprite("anniu_jiasu", 60, 40, 4), collider(60, 40), ui_button()]),
                ]),
            ]),
            node("achieveCell", None, None, [
                node("normal", None, None, [
                    bg(),
                    sp("select", "rw_xuanzhong", 400, 64, depth=3),
                    lb("nameLb", (-100, 10), h=24, depth=6),
                    lb("progressLb", (110, 10), w=80, h=24, depth=6, **FIT),
                    sp("finishTag", "rw_wancheng", 60, 30, (150, -14), depth=6),
                ]),
                # The list places a row of its own height by its top, where a normal row's middle
                # would hang: the featured row's parts sit lower by the difference, inside its place.
                node("feature", (0, 32 - 98 // 2), None, [
                    node("bg", None, [sprite("rw_di", 400, 98, 2), collider(400, 98)]),
                    sp("select", "rw_xuanzhong", 400, 98, depth=3),
                    lb("nameLb", (-40, 20), h=24, depth=6),
                    lb("progressLb", (110, 20), w=80, h=24, depth=6, **FIT),
                    sp("finishTag", "rw_wancheng", 60, 30, (150, -24), depth=6),
                    sp("icon", "", 64, 64, (-160, 0), depth=4),
                ]),
            ]),
            lb("hint", (-240, -220), w=400, h=24, depth=6, **WRAP),
            # The window lays the caption from the time's right end: both run rightwards.
            node("countdown", (-240, -250), None, [
                lb("captionLb", h=24, depth=6, pivot="Left"),
                lb("timeLb", (-110, 0), w=64, h=24, depth=6, pivot="Left", **FIT),
            ]),
        ]),
        node("right", None, None, [
            lb("specialTitleLb", (230, 190), h=24, depth=6),
            node("specialView", (10, 170), [grid_view(440, 110), widget(440, 110)], [
                node("content"),
            ]),
            lb("normalTitleLb", (230, 40), h=24, depth=6),
            node("normalView", (30, 20), [grid_view(400, 100), widget(400, 110)], [
                node("content"),
            ]),
            lb("noRewardLb", (230, -120), w=300, h=24, depth=6, **FIT),
            node("acceptBtn", (230, -200), [sprite("anniu_huang", 160, 60, 4), collider(160, 60), ui_button()], [
                lb("label", h=24, depth=6),
                sp("glow", "anniu_guang", 170, 70, depth=5),
            ]),
        ]),
    ])


def new_task_wnd():
    return node("TaskWnd", None, [panel()], [
        node("top", (0, 286), None, [explainbtn("explainbtn", (-200, 0))]),
        node("lefttag", (54, 0), None, [btn("btn%d" % i, (-568, 200 - 100 * (i - 1))) for i in range(1, 4)]),
        node("movenode", None, None, [
            # The quest's view starts where the list's widest clip (560, set by its tab) ends, and
            # reaches the screen's right edge.
            node("Right", (308, 0), None, [
                text("tasknameLb", (25, 235), 26),
                node("taskinfosw", (-210, 205), [grid_view(470, 340, 1)], [
                    node("content", None, None, [
                        node("contentnode", None, None, [
                            # The captions start right of their icons, and the window lays the
                            # values from their right ends: they run rightwards from their left edges.
                            node("taskreward", (70, -25), None, [
                                text("rewardstrLb", (30, 0), 22, pivot="Left"),
                                sp("titlesp", "", 40, 40, depth=5),
                                *[reward("reward_%d" % i, (180, -50 * (i - 1))) for i in range(1, 4)],
                            ]),
                            node("guardnode", (70, -175), None, [
                                sp("titlesp", "", 40, 40, depth=5),
                                text("guardstrLb", (30, 0), 22, pivot="Left"),
                                node("guard", (180, 0), None, [
                                    sp("guardSp", "", 40, 40, depth=5),
                                    # One line of its text's height: the panel stacks its blocks by it.
                                    lb("guardLb", (22, 0), 22, h=22, depth=6, pivot="Left"),
                                    # Under the deposit, from the captions' column; a long line wraps.
                                    text("guardbackstrLb", (-90, -18), 22, w=360, pivot="TopLeft",
                                         overflow="ResizeHeight"),
                                ]),
                            ]),
                            node("taskgole", (70, -261), None, [
                                sp("titlesp", "", 40, 40, depth=5),
                                text("golestrLb", (80, 0), 22),
                                text("golecheckLb", (250, 0), 22),
                                node("taskgolepos", (40, -60)),
                            ]),
                            node("taskfromnode", (70, -451), None, [
                                text("areastrLb", (30, 0), 22, pivot="Left"),
                                text("rolestrLb", (30, -30), 22, pivot="Left"),
                                sp("areasp", "", 40, 40, depth=5),
                                sp("rolesp", "", 40, 40, (0, -30), depth=5),
                                text("roleLb", (180, -30), 22, pivot="Left"),
                                text("areaLb", (180, 0), 22, pivot="Left"),
                            ]),
                        ]),
                    ]),
                ]),
                node("bottom", (25, -200), None, [
                    node("acceptnode", None, None, [
                        node("acceptBtn", None, [sprite("btn_common", 160, 56, 5), collider(160, 56), ui_button()], [
                            text("acceptLb", None, 22),
                        ]),
                        text("acceptstrLb", (0, 40), 22),
                    ]),
                    node("unacceptnode", active=False),
                    # A quest of the player's shows its delivery or, once expired, its removal; the
                    # delivery shows its button once the goals are met and the tip until then.
                    node("mytasknode", None, None, [
                        node("commitnode", None, None, [
                            # Right of the list's view, the caption before the time.
                            text("mytasklefttimestrLb", (-150, 40), 22),
                            text("mytasklefttimeLb", (-20, 40), 22),
                            explainbtn("commitBtn"),
                            text("mytasktipLb", None, 22, active=False),
                        ]),
                        node("overtimenode", None, None, [
                            text("overtimestrLb", (0, 40), 22),
                            explainbtn("cancelBtn"),
                        ], False),
                    ]),
                ]),
                node("TaskGoleCell", None, None, [
                    node("iteppos"),
                    # Below the item, clear of its icon, a line of its text's height.
                    lb("countLb", (0, -62), 22, h=22, depth=6),
                    sp("effect", "", 100, 100, depth=9),
                    sp("bgSp", "", 96, 96, depth=4),
                ], False),
            ]),
            node("Left", (-182, 0), None, [
                sp("bgsp", "wnd_bg", 560, 552, (0, -30), depth=2),
                node("timenode", (0, 215), None, [
                    text("lefttiemstrLb", (-200, 0), 22),
                    text("lefttiemLb", (-60, 0), 22),
                    text("tipLb", (0, -35), 22),
                ]),
                node("taskpanel", (-280, 150), [grid_view(560, 456, 1)], [
                    node("taskcontent", None, [widget(10, 10, 3)]),
                ]),
                # The list's view on the player's own quests, which have no time line above them.
                node("mineview", None, [widget(560, 546)]),
            ]),
            node("toppanel", None, [panel(1)], [
                # An empty tab's note wraps within the list's place, clear of the tabs beside it.
                text("tipsLb", (-182, 0), 22, w=500, overflow="ResizeHeight"),
                explainbtn("gogetbtn", (-182, -60)),
            ]),
        ]),
        node("TaskCell", None, None, [
            node("cell", None, None, [
                node("bgsp", (250, 0), [sprite("jiugongge_xuanfudi", 500, 64, 5), collider(500, 64), ui_button()]),
                lb("tasknameLb", (50, 10), 22, h=26, depth=6, pivot="Left"),
                sp("finishtagsp", "rwb_yiwancheng_biao", 80, 40, (450, 0), depth=7),
                sp("vipbgsp", "vip_bg", 40, 20, (20, 20), [lb("vipLb", None, 16, w=30, h=18, depth=8, **FIT)], depth=7),
                text("starLb", (250, 10), 22),
                sp("starSp", "xingxing", 24, 24, (290, 10), depth=7),
                text("recommentLb", (370, -12), 22),
            ]),
        ], False),
    ])


def task_main_ui_tip():
    return node("TaskMainUITip", None, None, [
        node("taskview", None, [panel(1, (210, 40), centre=(15, -35))], [
            # The names' boxes stand inside the view, about its middle.
            lb("tasknameoneLb", (15, -35), w=200, h=24, depth=6, **FIT),
            lb("tasknametwoLb", (15, -70), w=200, h=24, depth=6, **FIT),
        ]),
        sp("tipsp", "common_redpoint", 24, 24, (100, 0), depth=8),
        node("taskbgsp", (15, -35), [sprite("mainui_task_bg", 210, 70, 5), collider(210, 70), ui_button()]),
        node("tasksp", (-120, -35), [sprite("mainui_task_icon", 60, 60, 5), collider(60, 60), ui_button()]),
    ])


def layouts(_ui_root):
    return {
        "CommonTask/CommonTaskWnd": common_task_wnd(),
        "Task/NewTaskWnd": new_task_wnd(),
        "Task/TaskMainUITip": task_main_ui_tip(),
    }

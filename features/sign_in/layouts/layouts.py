"""The monthly sign-in's windows: under content/Prefabs/UI/Sign/ the calendar with its day cell
template, today's rewards and five boxes, the dialog of one day and the dialog of one box; under
content/Prefabs/UI/Activity/ the activity hub's sign-in window with the same day cell and boxes.
Written by tools/layouts/make_layouts.py.
"""

from prefab import collider, grid_view, node, panel, sprite, widget
from parts import button, lb, shifted, sp


def day_cell(w, rise):
    # The calendar places a day's middle `rise` below the middle of its 50-high band of the view:
    # the day's parts sit that much higher, so the six weeks fill the view to its bottom edge.
    return node("DataCell", None, [widget(w, 50)], shifted((0, rise), [
        button("bgsp", "jiugongge_liang_di", w, 50),
        lb("dataLb", (0, 0), 20),
        # The make-up mark sits in the day's lower right corner, inside the day's 50-high band.
        sp("repsirsp", "sign_repair_mark", 30, 30, (30, -10), active=False),
        sp("signtagsp", "sign_done_mark", 40, 40, (0, 0), active=False),
    ]), active=False)


def box(name, x):
    return node(name, (x, 0), [sprite("box_wood_close", 70, 60), collider(70, 60)], [lb("rewardLb", (0, -45), 16)])


def boxes(parent, pos):
    return node(parent, pos, None, [
        box("boxone", -240), box("boxtwo", -120), box("boxthree", 0), box("boxfore", 120), box("boxfive", 240),
    ])


WEEK = ("sundayLb", "mondayLb", "tuesdayLb", "wedLb", "forLb", "fiveLb", "sixLb")


def week_labels(x0, step):
    return [lb(name, (x0 + step * i, 0), 18) for i, name in enumerate(WEEK)]


def sign_wnd():
    return node("SignWnd", None, [panel(0), widget(1136, 640)], [
        button("closebtn", "btn_close", 64, 64, (520, 280)),
        node("top", (120, 250), None, [
            lb("tipsLb", (0, 20), 16),
            lb("monthLb", (-300, 20), 24),
        ] + week_labels(-294, 104)),
        # Seven days from x 70 at 104 apart reach 746 across: the view holds them with the first
        # day's margin on either side, and each weekday's name stands over its column.
        node("contentnode", (-244, 210), None, [
            node("contentview", None, [grid_view(764, 300)], [node("content", None, [widget(10, 10)])]),
        ]),
        node("bottom", (120, -220), None, [
            # The caption ends where the count of days starts.
            lb("signstrLb", (-330, 0), 18, pivot="Right"),
            lb("signLb", (-320, 0), 18, pivot="Left"),
            box("boxone", -120),
            box("boxtwo", 0),
            box("boxthree", 120),
            box("boxfore", 240),
            box("boxfive", 360),
        ]),
        node("left", (-440, 0), None, [
            sp("kuangsp", "sign_reward_frame", 200, 260, None, [
                lb("signrewardLb", (0, 100), 18),
                node("itempos", (-53, -10)),
                sp("hadgetsp", "sign_had_get", 120, 60, (0, -90), active=False),
            ]),
        ]),
        day_cell(104, 8),
    ])


def repair_wnd():
    return node("RepairSignWnd", None, [panel(0), widget(640, 420)], [
        node("bode", None, None, [
            button("closeBtn", "btn_close", 64, 64, (290, 180)),
            sp("titlesp", "title_bg", 300, 50, (0, 180), [lb("titleLb", None, 24)]),
            lb("tipLb", (0, 120), 18),
            node("ItemPos", (0, 10)),
            button("repairBtn", "btn_yellow", 180, 60, (110, -130), [
                sp("ressp", "res_gold", 30, 30, (-60, 0)),
                lb("costLb", (-30, 0), 18),
                lb("btnLb", (30, 0), 20),
            ]),
            button("cancelBtn", "btn_blue", 180, 60, (-110, -130), [lb("btnLb")]),
            lb("previewLb", (0, -130), 18),
        ]),
    ])


def acc_wnd():
    return node("SignAccWnd", None, [panel(0), widget(640, 420)], [
        node("bode", None, None, [
            button("closeBtn", "btn_close", 64, 64, (290, 180)),
            sp("titlesp", "title_bg", 300, 50, (0, 180), [lb("titleLb", None, 24)]),
            node("ItemPos", (0, 38)),
            lb("tipLb", (0, -80), 18),
            button("getBtn", "btn_yellow", 180, 60, (0, -140), [lb("btnLb")]),
        ]),
    ])


def activity_sign_wnd():
    return node("ActivitySignWnd", None, [panel(0), widget(1136, 640)], [
        # The title stands between the three counters at the top left and the close button.
        lb("titleLb", (230, 290), 28),
        button("closeBtn", "btn_close", 64, 64, (520, 280)),
        node("TopRight", (-300, 290), None, [node("BuyTitle")]),
        lb("tipsLb", (0, 240), 16),
        lb("monthLb", (-420, 240), 24),
        node("week", (-294, 205), None, week_labels(0, 98)),
        # Seven days from x 62 at 98 apart reach 699 across: the view holds them with the first
        # day's margin of 13 on either side, and each weekday's name stands over its column.
        node("contentview", (-356, 190), [grid_view(712, 300)], [node("content", None, [widget(10, 10)])]),
        # The caption ends where the count of days starts.
        lb("signstrLb", (-330, -200), 18, pivot="Right"),
        lb("signLb", (-320, -200), 18, pivot="Left"),
        boxes("boxes", (120, -200)),
        day_cell(98, 3),
    ])


def layouts(ui_root):
    return {
        "Sign/SignWnd": sign_wnd(),
        "Sign/RepairSignWnd": repair_wnd(),
        "Sign/SignAccWnd": acc_wnd(),
        "Activity/ActivitySignWnd": activity_sign_wnd(),
    }

"""The activity panels under content/Prefabs/UI/Activity/: the accumulated-charge panels (hero and
mount) with their day bar and two boxes, and
the 3-day box window. Written by tools/layouts/make_layouts.py.
"""

from prefab import label, node, panel, sprite, tap, widget


def lb(name, pos=None, size=20):
    return node(name, pos, [label(size=size)])


def day_bar():
    marks = [node("finish%d" % n, (-300 + 100 * (n - 1), 0), [sprite("day_finish", 40, 40)]) for n in range(1, 8)]
    labels = [lb("dayLb%d" % n, (-300 + 100 * (n - 1), -40)) for n in range(1, 8)]
    return node("daywg", (0, 40), [widget(700, 100)], marks + labels + [node("currentSp", None, [sprite("day_current", 50, 50)])])


def acc_charge_wnd(name="ActivityAccChargeWnd", extra=()):
    return node(name, None, [panel(0), widget(1136, 640)], list(extra) + [
        lb("titleLb", (0, 280), 28),
        node("closeBtn", (530, 280), tap(64, 64, "btn_close")),
        lb("timeTitleLb", (-200, 220)),
        lb("timeLb", (-60, 220)),
        lb("rewardLb", (0, 160)),
        day_bar(),
        node("threeBoxSp", (-150, -140), tap(120, 120, "jinbaoxiang1")),
        node("sevenBoxSp", (150, -140), tap(120, 120, "zibaoxiang1")),
        node("chargeBtn", (0, -260), tap(160, 56, "btn_yellow"), [lb("btnLb")]),
    ])


def acc_charge_box_wnd():
    return node("AccChargeBoxWnd", None, [panel(0), widget(600, 400)], [
        lb("titleLb", (0, 170), 26),
        node("closeBtn", (270, 170), tap(64, 64, "btn_close")),
        node("itemwg", (0, 30), [widget(500, 120)]),
        node("getBtn", (0, -130), tap(160, 56, "btn_yellow"), [lb("btnLb")]),
        lb("statusLb", (0, -130)),
    ])


def layouts(ui_root):
    return {
        "Activity/ActivityAccChargeWnd": acc_charge_wnd(),
        "Activity/ActivityAccChargeHorseWnd": acc_charge_wnd("ActivityAccChargeHorseWnd", [lb("vipExpLb", (0, 110))]),
        "Activity/AccChargeBoxWnd": acc_charge_box_wnd(),
    }

"""The lucky wheel's windows under content/Prefabs/UI/ZhuanPan/: the wheel with its six slot
holders around the pointer (whose rotation tween shapes the spin) and the start button on it; and
the preview of every wheel level with its row template. Written by tools/layouts/make_layouts.py.
"""

import math

from prefab import grid_view, node, panel, widget
from parts import button, lb, shifted


def slot(k, radius=190):
    # Slot k lies 60 x (k - 1) degrees clockwise from the pointer's rest (straight up).
    angle = math.radians(60 * (k - 1))
    return node("itempos%d" % k, (round(radius * math.sin(angle)), round(radius * math.cos(angle))))


def pointer():
    spin = {"type": "TweenRotation", "enabled": False, "method": "EaseInOut", "delay": 0, "duration": 6,
            "from": [0, 0, 0], "to": [0, 0, 0]}
    return node("row", None, [widget(60, 200), spin], [
        button("rowsp", "zhuanpan_start", 120, 120, None, [lb("startLb", None, 22)]),
        node("result", (0, 120)),
    ])


def wheel_wnd():
    return node("ZhuanPanWnd", None, [panel(0), widget(1136, 640)], [
        button("btnclose", "btn_close", 64, 64, (520, 280)),
        lb("titleLb", (0, 280), 28),
        lb("leftLb", (380, 120), 20),
        lb("nextopenLb", (380, 80), 20),
        node("content", (-100, 0), None, [slot(k) for k in range(1, 7)] + [pointer()]),
        button("preBtn", "btn_yellow", 160, 56, (380, -120), [lb("btnLb")]),
        lb("tipsLb", (0, -280), 18),
    ])


def preview_wnd():
    return node("ZhuanPanRewardPreWnd", None, [panel(0), widget(760, 560)], [
        # The close button stands in the window's corner, above the list's view.
        button("closeBtn", "btn_close", 64, 64, (370, 252)),
        lb("titleLb", (0, 240), 26),
        node("contentview", (-350, 210), [grid_view(700, 420)], [node("content", None, [widget(10, 10)])]),
        # The list places a row's middle 3 in from its view's left edge and 57 down from its top:
        # the row's parts sit 347 right and 16.5 down, so that the row fills the 700-wide view and
        # its six rewards and its title show whole.
        node("rewardCell", None, [widget(700, 147)], shifted((347, -16.5), [
            lb("titleLb", (0, 50), 20),
            node("itempos", (-272, -20)),
        ]), active=False),
    ])


def layouts(ui_root):
    return {
        "ZhuanPan/ZhuanPanWnd": wheel_wnd(),
        "ZhuanPan/ZhuanPanRewardPreWnd": preview_wnd(),
    }

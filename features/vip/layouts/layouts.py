"""The VIP layouts under content/Prefabs/UI/Charge/: the privileges window (title, close button,
the player's VIP header, the two column titles, the arrows and the two privilege labels) and the
VIP panel that the charge window's VIP page carries (the header with the take button, the arrows
and the page of one level with its privileges and its gift cell). Written by
tools/layouts/make_layouts.py.
"""

from prefab import grid_view, node, panel, sprite, widget
from parts import button, lb, sp


def header(pos):
    return [
        lb("currentLb", (pos[0] - 300, pos[1]), 26),
        lb("nextLb", (pos[0] + 300, pos[1]), 26),
        node("expBar", pos, [sprite("vip_jindutiao", 500, 24), {"type": "UIProgressBar", "value": 0}]),
        lb("expLb", pos, 20),
    ]


def effect_wnd():
    return node("VipEffectWnd", None, [panel(0), widget(1136, 640)], [
        sp("bg", "common_di", 1000, 600),
        lb("titleLb", (0, 280), 28),
        button("closeBtn", "btn_close", 60, 60, (480, 280)),
        # The column titles stand between the header and the view's top edge.
        node("header", None, None, header((0, 228))),
        lb("leftTitleLb", (-250, 196), 24),
        lb("rightTitleLb", (250, 196), 24),
        button("leftBtn", "btn_arrow_left", 60, 80, (-470, 0)),
        button("rightBtn", "btn_arrow_right", 60, 80, (470, 0)),
        # The view hangs from its top-left corner, centred a little below the middle between the
        # arrows, and so does its content: the columns sit right of and below the corner.
        node("scroll", (-430, 180), [grid_view(860, 440)], [
            node("content", None, None, [
                lb("leftLb", (180, -220), 20),
                lb("rightLb", (680, -220), 20),
            ]),
        ]),
    ])


def gift_cell():
    # The list places a gift 6 in from its view's left edge and 70 down from its top: the gift's
    # parts sit 294 right and 8 up, so that the gift fills the 600-wide view. The list stops 2
    # short of its content's end: the gift's frame leaves the bottom 4 of its place, so that the
    # last gift's ends above the view's bottom edge.
    dx, dy = 294, 8
    return node("giftCell", None, [widget(600, 124)], [
        sp("bg", "vip_gift_di", 600, 120, (dx, dy + 2)),
        node("itemPos", (-245 + dx, dy)),
        button("buyBtn", "btn_yellow", 140, 56, (220 + dx, dy), [
            sp("priceSp", "icon_gold", 30, 30, (-30, 0)),
            lb("priceLb", (20, 0), 20),
        ]),
        node("bought", (220 + dx, dy), None, [lb("boughtLb", None, 20)], active=False),
        lb("conditionLb", (220 + dx, dy), 18, active=False),
    ])


def vip_panel():
    # The arrows stand in the page's lower corners, below the two lists, clear of the charge
    # window's tabs and on the screen.
    return node("VipPanel", None, [widget(1000, 520)], header((0, 230)) + [
        lb("tipLb", (0, 190), 18),
        button("getBtn", "btn_yellow", 160, 56, (380, 190), [lb("btnLb"), node("effect", None, active=False)]),
        button("leftBtn", "btn_arrow_left", 60, 80, (-450, -215)),
        button("rightBtn", "btn_arrow_right", 60, 80, (450, -215)),
        node("page", (0, -40), [widget(900, 420)], [
            lb("leftTitleLb", (-300, 190), 22),
            # The privileges' view hangs from its top-left corner, below their title, and so does
            # its content.
            node("leftContent", (-450, 170), [grid_view(300, 300)], [
                node("content", None, None, [lb("effectLb", (150, -150), 18)]),
            ]),
            lb("rightTitleLb", (160, 190), 22),
            # The gifts' view hangs from its top-left corner, below their title, and so does its
            # content.
            node("giftContent", (-140, 170), [grid_view(600, 300, 3)], [node("content", None, [widget(10, 10)])]),
            gift_cell(),
        ]),
    ])


def layouts(ui_root):
    return {"Charge/VipEffectWnd": effect_wnd(), "Charge/VipPanel": vip_panel()}

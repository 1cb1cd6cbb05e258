"""The hero window family's smaller windows under content/Prefabs/UI/Role/: the point reset, the
player's resources, the experience rush with its result, and the experience items. Written by
tools/layouts/make_layouts.py.
"""

from prefab import collider, node, panel, sprite, widget
from parts import button, lb, sp, wide_button


def close_button(name, pos):
    return button(name, "jiugongge_guanbi", 64, 64, pos)


def toggle(name, pos):
    return node(name, pos, [sprite("gouxuan_di", 40, 40), collider(40, 40), {"type": "UIToggle"}],
                [sp("Checkmark", "gouxuan", 40, 40), lb("Label", (80, 0))])


def window(name, children, w=1136, h=640):
    return node(name, None, [panel(0), widget(w, h)], children)


def exp_bar():
    return node("expParBg", (0, 60), [sprite("jindutiao_di", 400, 30)], [
        node("expParFore", None, [sprite("jindutiao_lv", 400, 30), {"type": "UIProgressBar", "value": 0}]),
        lb("expLb"),
        lb("expaddLb", (0, 40), active=False),
    ])


def reset_point_wnd():
    return window("ResetPointWnd", [
        node("bode", None, None, [
            lb("titleLb", (0, 180), 26),
            close_button("closeBtn", (260, 180)),
            lb("sellstrLb", (0, 110)),
            toggle("attrToggle", (-150, 50)),
            toggle("potentToggle", (50, 50)),
            # The price's icon shows its tip while pressed, over the window's background box.
            lb("coststrLb", (-80, -20)), node("costSp", (0, -20), [sprite("jinbi", 36, 36), collider(36, 36)]),
            lb("costLb", (60, -20)),
            lb("tipsLb", (0, -80), w=460),
            wide_button("sureBtn", (0, -160)),
        ]),
    ], 560, 420)


def role_res_info_wnd():
    rows = []
    for i, (name, value, icon) in enumerate([("phy", "phyLb", True), ("stone", "stoneLb", True),
                                             ("credit", "creditLb", True), ("honour", "honourLb", True),
                                             ("legend", "legeneLb", True), ("contri", "contriLb", False)]):
        y = 150 - 50 * i
        rows.append(lb(name + "strLb", (-150, y)))
        if icon:
            # Each icon shows its resource's tip while pressed, over the window's background box.
            rows.append(node(name + "sp", (-40, y), [sprite("ziyuan_" + name, 36, 36), collider(36, 36)]))
        rows.append(lb(value, (40, y)))
    return window("RoleResInfoWnd", [
        lb("titleLb", (0, 230), 26),
        close_button("closebtn", (260, 230)),
        node("middle", None, None, rows + [lb("phytipLb", (0, -170), w=460)]),
    ], 560, 520)


def role_exp_rush_wnd():
    tog_cell = node("chooseToggleone", None, [widget(300, 64)], [
        button("Background", "gouxuan_di", 40, 40, (-130, 0)),
        sp("Checkmark", "gouxuan", 40, 40, (-130, 0)),
        lb("nameLb", (0, 0)),
    ], active=False)
    return window("RoleExpRushWnd", [
        node("node", None, None, [
            lb("titleLb", (0, 230), 26),
            close_button("closebtn", (300, 230)),
            lb("levelstrLb", (-120, 140)), lb("levelLb", (-40, 140)),
            exp_bar(),
            node("tog", (-100, 0)), tog_cell,
            lb("addexpLb", (100, -160)),
            button("upbtn", "jiugongge_anniu_huang", 160, 60, (0, -200), [lb("btnLb")]),
            lb("tipLb", (0, -250), w=500),
            node("baojiact", (200, 0), None, [lb("baojiLb")]),
            node("baojipos", (0, 100), None, [lb("baojiLb", size=30, active=False)]),
        ]),
    ], 640, 540)


def role_exp_rush_tip_wnd():
    return window("RoleExpRushTipWnd", [
        lb("titleLb", (0, 120), 26),
        lb("tipLb", (0, 20), w=400),
        wide_button("sureBtn", (0, -100)),
    ], 480, 320)


def role_exp_item_wnd():
    cost_item = node("costItem", None, [widget(126, 100)], [node("itempos"), lb("countLb", (0, -50))],
                     active=False)
    return window("RoleExpItemWnd", [
        node("node", None, None, [
            lb("titleLb", (0, 200), 26),
            close_button("closebtn", (300, 200)),
            lb("levelstrLb", (-120, 130)), lb("levelLb", (-40, 130)),
            exp_bar(),
            node("contentview", (0, -80), [panel(2, (480, 180)), {"type": "UIScrollView", "movement": "Horizontal"}],
                 [node("content", (-240, 90), [widget(480, 180)])]),
            cost_item,
        ]),
    ], 640, 480)


def layouts(_ui_root):
    return {
        "Role/ResetPointWnd": reset_point_wnd(),
        "Role/RoleResInfoWnd": role_res_info_wnd(),
        "Role/RoleExpRushWnd": role_exp_rush_wnd(),
        "Role/RoleExpRushTipWnd": role_exp_rush_tip_wnd(),
        "Role/RoleExpItemWnd": role_exp_item_wnd(),
    }

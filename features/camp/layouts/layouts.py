"""The camp windows' layouts under content/Prefabs/UI/Camp/: the join window with its shop and
ranking tabs, the camp information window and the donation window. Written by tools/layouts/make_layouts.py.
"""

from prefab import collider, label, node, panel, sprite, tap, widget


def lb(name, pos=None, size=20):
    return node(name, pos, [label(size=size)])


def sp(name, spr, w, h, pos=None, children=None, active=True):
    return node(name, pos, [sprite(spr, w, h)], children, active)


def button(name, spr, w, h, pos=None, children=None, active=True):
    return node(name, pos, tap(w, h, spr), children, active)


def labelled(name, spr, w, h, pos=None, extra=None, active=True):
    return button(name, spr, w, h, pos, [lb("btnLb")] + (extra or []), active)


def window(name, children):
    return node(name, None, [panel(0), widget(1136, 640)], children)


def tab(name, pos):
    return labelled(name, "jiugongge_touming_di", 160, 60, pos, [sp("iconsp", "tab_icon", 40, 40, (-50, 0))])


def camp_cell():
    return node("CampCell", None, [widget(420, 60)], [
        lb("rankLb", (-180, 0)),
        lb("nameLb", (-100, 0)),
        node("kingLb", (0, 0), [label(size=20), collider(120, 30)]),
        lb("medalLb", (90, 0), 18),
        lb("cityLb", (140, 0), 18),
        sp("selfsp", "self_mark", 30, 30, (-200, 0), active=False),
        button("btn", "btn_check", 60, 40, (190, 0)),
    ], active=False)


def list_panel():
    return node("CampListPanel", None, None, [
        node("TitleNode", (0, 200), None, [
            lb("rankstrLb", (-180, 0)), lb("namestrLb", (-100, 0)), lb("kingstrLb", (0, 0)),
            lb("honorstrLb", (90, 0)), lb("owncitystrLb", (140, 0)),
        ]),
        node("contentview", None, [panel(2, clip=(450, 290))], [node("content", None, [widget(10, 10)])]),
        camp_cell(),
        lb("emptytipLb", (0, 0)),
        labelled("actionBtn", "btn_join", 180, 60, (0, -220)),
    ], active=False)


def shop_panel():
    cells = [node("shopcell%d" % i, (-330 + (i - 1) * 220, 0), None, [
        button("btn", "shop_bg", 200, 300), lb("nameLb", (0, -120)),
    ]) for i in (1, 2, 3, 4)]
    return node("CampShopPanel", None, None, cells, active=False)


def join_wnd():
    return window("CampJoinWnd", [
        node("node", None, None, [
            node("toppanel", None, None, [
                lb("titleLb", (0, 280), 28),
                button("btnClose", "btn_close", 64, 64, (530, 280)),
                node("lefttag", (-480, 150), None, [tab("btn1", (0, 0)), tab("btn2", (0, -70))]),
            ]),
            list_panel(),
            shop_panel(),
        ]),
    ])


def info_wnd():
    return window("CampInfoWnd", [
        node("node", None, None, [
            lb("titleLb", (0, 260), 28),
            button("closeBtn", "btn_close", 64, 64, (480, 260)),
            node("maptexture", (-200, 0), [{"type": "UITexture", "width": 400, "height": 300, "depth": 2}]),
            lb("desLb", (200, 120)),
            lb("featureLb", (200, 40)),
            node("actionnode", (200, -180), None, [
                labelled("actionBtn", "btn_join", 180, 60),
                node("actiontip", (0, 50), None, [lb("actiontipLb", None, 18)]),
            ]),
            button("leftrowsp", "arrow_left", 60, 80, (-460, 0)),
            button("rightrowsp", "arrow_right", 60, 80, (460, 0)),
            node("joincdnode", (200, -240), None, [lb("joincdLb", None, 18)]),
        ]),
    ])


def res_slot(name, pos):
    return node(name, pos, None, [sp("ressp", "icon_res", 30, 30, (-30, 0)), lb("resLb", (10, 0), 18)])


def donate_wnd():
    return window("CampDonateWnd", [
        lb("titleLb", (0, 280), 28),
        button("btnClose", "btn_close", 64, 64, (530, 280)),
        node("restop", (0, 220), None, [res_slot("resnode_%d" % i, (-450 + 150 * i, 0)) for i in range(1, 7)]),
        node("contentview", None, [panel(2, clip=(840, 400))], [node("content", None, [widget(10, 10)])]),
        node("DanoteCell", None, [widget(840, 120)], [
            res_slot("medal", (-300, 0)), res_slot("forcemedal", (-150, 0)), res_slot("cost", (100, 0)),
            labelled("donateBtn", "btn_normal", 160, 56, (320, 0)),
        ], active=False),
    ])


def layouts(ui_root):
    return {
        "Camp/CampJoinWnd": join_wnd(),
        "Camp/CampInfoWnd": info_wnd(),
        "Camp/CampDonateWnd": donate_wnd(),
    }

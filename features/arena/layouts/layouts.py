"""The arena's main window under content/Prefabs/UI/Arena/ (rank and daily reward, fight force,
the rival cards from the window's own card template, the challenges left, the skill slots and the
buttons). Written by tools/layouts/make_layouts.py.
"""

from prefab import label, node, panel, sprite, tap, widget


def lb(name, pos=None, size=20, active=True):
    return node(name, pos, [label(size=size)], active=active)


def sp(name, spr, w, h, pos=None, children=None, active=True):
    return node(name, pos, [sprite(spr, w, h)], children, active)


def button(name, spr, w, h, pos=None, children=None, active=True):
    return node(name, pos, tap(w, h, spr), children, active)


def text_button(name, spr, pos=None, children=None):
    return button(name, spr, 140, 56, pos, [lb("btnLb")] + (children or []))


def tip_dot():
    return sp("tipSp", "hongdian", 24, 24, (60, 24), active=False)


def rival_cell():
    return node("rivalCellTmpl", None, [widget(240, 320)], [
        node("head", (0, 70)),
        lb("nameLb", (0, 0), 20),
        lb("rankCaptionLb", (-40, -40), 18),
        lb("rankLb", (30, -40), 18),
        sp("fightIcon", "zhandouli", 30, 30, (-78, -80)),
        lb("fightLb", (0, -80), 18),
        button("changebtn", "btn_yellow", 140, 56, (0, -130), [lb("btnLb")]),
    ], active=False)


def arena_wnd():
    return node("ArenaWnd", None, [panel(0), widget(1136, 640)], [
        node("top", (0, 290)),
        node("rank", (-430, 170), None, [
            sp("badge", "jingjichang_paiming", 160, 120),
            lb("captionLb", (0, 60), 18),
            lb("rankLb", (0, 0), 36),
            lb("offLb", (0, 0), 20, active=False),
        ]),
        node("reward", (-430, 40), None, [
            lb("captionLb", (0, 40), 18),
            sp("stoneIcon", "icon_fushi", 30, 30, (-60, 0)),
            lb("stoneLb", (-30, 0), 18),
            sp("honourIcon", "icon_honor", 30, 30, (-60, -36)),
            lb("honourLb", (-30, -36), 18),
            sp("moneyIcon", "icon_money", 30, 30, (-60, -72)),
            lb("moneyLb", (-30, -72), 18),
        ]),
        node("fight", (-430, -80), None, [
            sp("fightBg", "zhandouli_di", 180, 36),
            lb("fightLb", (0, 0), 20),
        ]),
        node("rivals", (-260, 60)),
        rival_cell(),
        node("bottom", (0, -250), None, [
            lb("leftCaptionLb", (-480, 0), 18),
            lb("leftLb", (-380, 0), 18),
            text_button("buyBtn", "btn_blue", (-260, 0)),
            button("changeBtn", "btn_refresh", 60, 60, (480, 0)),
        ]),
        node("skill", (120, -180), None, [
            lb("tipLb", (-200, 60), 16),
            node("content", (-200, 0), None, [node("skill_%d" % i, (90 * i, 0)) for i in range(10)]),
            text_button("setBtn", "btn_blue", (330, 0)),
        ]),
        node("buttons", (480, 200), None, [
            text_button("ruleBtn", "btn_blue", (0, 0)),
            text_button("shopBtn", "btn_blue", (0, -70)),
            text_button("recordBtn", "btn_blue", (0, -140), [tip_dot()]),
            text_button("rankBtn", "btn_blue", (0, -210)),
            button("topRankBtn", "btn_king", 70, 70, (0, -290), [tip_dot()]),
        ]),
    ])


def layouts(ui_root):
    return {
        "Arena/ArenaWnd": arena_wnd(),
    }

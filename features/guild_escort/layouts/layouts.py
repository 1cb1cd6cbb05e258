"""The cargo escort's windows under content/Prefabs/UI/GuildBusiness/: the result of the player's
run or robbery, the notice that goods were received, and the wait between two replayed battles.
Written by tools/layouts/make_layouts.py.
"""

from prefab import label, node, panel, sprite, tap, widget


def lb(name, pos=None, size=20, active=True):
    return node(name, pos, [label(size=size)], active=active)


def sp(name, spr, w, h, pos=None, children=None, active=True):
    return node(name, pos, [sprite(spr, w, h)], children, active)


def button(name, spr, w, h, pos=None, children=None, active=True):
    return node(name, pos, tap(w, h, spr), children, active)


def reward(i):
    return node("reward%d" % i, (-120 + 120 * (i - 1), 0), [widget(100, 100)], [
        sp("iconSp", "icon_gold", 80, 80),
        lb("numLb", (0, -50), 18),
    ])


def guild_result_wnd():
    return node("GuildResultWnd", None, [panel(0), widget(700, 460)], [
        button("closeBtn", "btn_close", 60, 60, (320, 200)),
        lb("titleLb", (0, 190), 26),
        lb("textLb", (0, 110), 20),
        node("rewards", (0, 0), None, [reward(1), reward(2), reward(3)]),
        node("success", (220, 0), None, [
            node("rolePos", (0, 40)),
            lb("nameLb", (0, -20), 18),
            node("likePos", (0, -80)),
        ], active=False),
        button("sureBtn", "btn_yellow", 160, 60, (0, -180), [lb("btnLb")]),
    ])


def guild_accept_tip_wnd():
    return node("GuildAcceptTipWnd", None, [panel(0), widget(600, 360)], [
        lb("titleLb", (0, 140), 26),
        lb("tipLb", (0, 40), 20),
        button("goBtn", "btn_yellow", 160, 60, (0, -120), [lb("btnLb")]),
    ])


def guild_battle_wait_notice():
    return node("GuildBattleWaitNotice", None, [panel(0), widget(500, 120)], [lb("tipLb", None, 22)])


def layouts(ui_root):
    return {
        "GuildBusiness/GuildResultWnd": guild_result_wnd(),
        "GuildBusiness/GuildAcceptTipWnd": guild_accept_tip_wnd(),
        "GuildBusiness/GuildBattleWaitNotice": guild_battle_wait_notice(),
    }

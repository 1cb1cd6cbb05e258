"""The cargo escort's windows under content/Prefabs/UI/GuildBusiness/: the screen over the escort
map, the result of the player's
run or robbery, the notice that goods were received, and the wait between two replayed battles.
Written by tools/layouts/make_layouts.py.
"""

from prefab import collider, label, node, panel, sprite, tap, widget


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


def text_button(name, spr, pos=None, dot=False):
    children = [lb("btnLb")]
    if dot:
        children.append(sp("tipSp", "hongdian", 24, 24, (60, 24), active=False))
    return button(name, spr, 140, 56, pos, children)


def guild_bussiness_ui_wnd():
    return node("GuildBussinessUIWnd", None, [panel(0), widget(1136, 640)], [
        node("TouchArea", None, [widget(1136, 640), collider(1136, 640)]),
        button("closeBtn", "btn_close", 60, 60, (530, 290)),
        lb("sendStrLb", (-480, 280), 20),
        lb("sendLb", (-380, 280), 20),
        lb("robStrLb", (-480, 250), 20),
        lb("robLb", (-380, 250), 20),
        node("progress", (0, 270), None, [
            node("bar", None, [sprite("escort_bar", 400, 24), {"type": "UIProgressBar", "value": 0}]),
            lb("timeLb", None, 18),
        ], active=False),
        text_button("explainBtn", "btn_blue", (460, 200)),
        text_button("recordBtn", "btn_blue", (460, 130), dot=True),
        text_button("goodsBtn", "btn_yellow", (460, -120), dot=True),
        text_button("teamBtn", "btn_yellow", (460, -190)),
        text_button("refreshBtn", "btn_blue", (460, 60)),
        text_button("changeBtn", "btn_blue", (300, -260)),
        text_button("embattleBtn", "btn_blue", (460, -260)),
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
        "GuildBusiness/GuildBussinessUIWnd": guild_bussiness_ui_wnd(),
        "GuildBusiness/GuildResultWnd": guild_result_wnd(),
        "GuildBusiness/GuildAcceptTipWnd": guild_accept_tip_wnd(),
        "GuildBusiness/GuildBattleWaitNotice": guild_battle_wait_notice(),
    }

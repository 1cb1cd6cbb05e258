"""The league windows' layouts under content/Prefabs/UI/League/: the join window with its three
panels and their rows, the flag change window, the flag cell and the ranked league cell. Written
by tools/layouts/make_layouts.py.
"""

from prefab import collider, label, node, panel, sprite, tap, widget


def lb(name, pos=None, size=20):
    return node(name, pos, [label(size=size)])


def sp(name, spr, w, h, pos=None, children=None, active=True):
    return node(name, pos, [sprite(spr, w, h)], children, active)


def button(name, spr, w, h, pos=None, children=None, active=True):
    return node(name, pos, tap(w, h, spr), children, active)


def text_input(name, pos, w, h):
    return node(name, pos, [{"type": "UIInput", "characterLimit": 0}, collider(w, h)],
                [node("inputLb", None, [label(size=22, depth=5, w=w - 20, h=h - 10)])])


def scroll(children=None, name="contentview"):
    return node(name, None, [panel(2, clip=(450, 290))], [node("content", None, [widget(10, 10)], children)])


def window(name, children):
    return node(name, None, [panel(0), widget(1136, 640)], children)


def flag_cell():
    return node("LeagueFlagCell", None, [widget(80, 80)], [
        sp("flagbgsp", "flag_bottom_1", 80, 80),
        node("flagsp", None, [sprite("flag_top_1", 60, 60, depth=2)]),
    ])


def league_row(name, extra, rank=True, active=False):
    """The parts every row of one league shows."""
    parts = []
    if rank:
        parts += [lb("rankLb", (-180, 0), 24), sp("ranksp", "ph_haihang1", 50, 50, (-180, 0))]
    parts += [
        node("flagnode", (-110, 0)),
        lb("guildnameLb", (-20, 30)),
        lb("guildleaderstrLb", (-40, 0), 18),
        node("guildleaderLb", (40, 0), [label(size=18), collider(120, 30)]),
        sp("fightbgsp", "fight_bg", 120, 30, (-20, -30)),
        lb("fightLb", (-20, -30), 18),
        lb("rolenumLb", (80, -30), 18),
        node("rolenumsp", (80, -30), [sprite("member_icon", 40, 30), collider(40, 30)]),
        node("language", (120, 30), None, [lb("btnLb", None, 18)]),
    ]
    return node(name, None, [widget(420, 136)], parts + extra, active=active)


def join_cell():
    return league_row("JoinCell", [button("applybtn", "btn_apply", 120, 50, (160, -20), [lb("btnLb")])])


def invite_cell():
    return league_row("InviteCell", [
        button("agreebtn", "btn_agree", 100, 50, (120, -40), [lb("btnLb")]),
        button("refusebtn", "btn_refuse", 100, 50, (170, -40), [lb("btnLb")]),
    ], rank=False)


def league_cell():
    return league_row("LeagueCell", [sp("kingtagSp", "king_tag", 60, 30, (150, 40), [lb("tagLb", None, 16)])],
                      active=True)


def flag_pickers():
    """The left side shared by the flag window and the creation panel: the two pickers and their cells."""
    return node("left", (-250, 0), None, [
        lb("titleLb", (0, 200), 24),
        node("flagbgview", (-120, 0), [panel(3, clip=(220, 290))], [node("content", None, [widget(10, 10)])]),
        node("flagiconview", (120, 0), [panel(4, clip=(220, 290))], [node("content", None, [widget(10, 10)])]),
        node("FlagbgCell", None, [widget(200, 110), collider(200, 110)], [
            node("flagbgsp", None, [sprite("flag_bottom_1", 90, 90), collider(90, 90)]),
            sp("choosesp", "choose_mark", 40, 40, (60, 30), active=False),
        ], active=False),
        node("FlagiconCell", None, [widget(100, 110), collider(100, 110)], [
            node("flagiconsp", None, [sprite("flag_top_1", 80, 80), collider(80, 80)]),
            sp("choosesp", "choose_mark", 40, 40, (30, 30), active=False),
        ], active=False),
    ])


def flag_preview():
    return node("flagnode", (0, 120), None, [node("flagposnode")])


def cost_node():
    return node("costnode", (0, -60), None, [sp("costsp", "icon_gold", 30, 30, (-40, 0)), lb("costLb")])


def join_panel():
    return node("Join", None, None, [
        node("searchnode", (0, 220), None, [
            sp("searchbg", "input_bg", 400, 50),
            text_input("ChatInput", (-60, 0), 300, 50),
            button("searchbtn", "btn_search", 100, 50, (150, 0)),
            button("languagebtn", "btn_language", 160, 50, (320, 0), [lb("btnLb")]),
        ]),
        lb("emptytipLb", (0, 0)),
        scroll(),
        join_cell(),
    ], active=False)


def create_panel():
    return node("Create", None, None, [
        flag_pickers(),
        node("right", (250, 0), None, [
            lb("guildLb", (-150, 200)),
            text_input("ChatInput", (50, 200), 300, 50),
            flag_preview(),
            cost_node(),
            node("language", (0, -120), None, [
                lb("langugaeLb", (-60, 0)),
                button("changebtn", "btn_change", 100, 50, (100, 0), [lb("btnLb")]),
            ]),
        ]),
        button("createbtn", "btn_create", 180, 60, (250, -240), [lb("btnLb")]),
    ], active=False)


def invite_panel():
    return node("invite", None, None, [lb("emptytipLb", (0, 0)), scroll(), invite_cell()], active=False)


def tab(name, pos):
    return button(name, "zuoyeqian_changtai", 160, 60, pos, [sp("Sprite", "zuoyeqian_changtai", 160, 60), lb("btnLb")])


def join_wnd():
    return window("LeagueJoinWnd", [
        node("titlesp", (0, 290), [sprite("title_bg", 300, 50)], [lb("titlelb", None, 28)]),
        button("btnClose", "btn_close", 64, 64, (530, 290)),
        node("TopRight", (400, 290)),
        node("top", (-300, 230), None, [tab("joinbtn", (0, 0)), tab("createbtn", (170, 0)),
                                        tab("invitebtn", (340, 0))]),
        node("contentnode", (0, -30), None, [join_panel(), create_panel(), invite_panel()]),
    ])


def change_flag_wnd():
    return window("LeagueChangeFlagWnd", [
        node("node", None, None, [
            lb("titleLb", (0, 280), 28),
            button("btnClose", "btn_close", 64, 64, (530, 280)),
            flag_pickers(),
            node("right", (250, 0), None, [flag_preview(), cost_node()]),
            button("changebtn", "btn_change", 180, 60, (250, -200), [lb("btnLb")]),
        ]),
    ])


def layouts(ui_root):
    return {
        "League/LeagueJoinWnd": join_wnd(),
        "League/LeagueChangeFlagWnd": change_flag_wnd(),
        "League/LeagueFlagCell": flag_cell(),
        "League/LeagueCell": league_cell(),
    }

"""The guild windows' layouts under content/Prefabs/UI/Guild/: the guild window over the guild
hall, the join window with its list, creation and invitation panels and their rows, the badge
cell and the creation success window. Written by tools/layouts/make_layouts.py.
"""

from prefab import collider, label, node, panel, sprite, tap, widget


def lb(name, pos=None, size=20):
    return node(name, pos, [label(size=size)])


def sp(name, spr, w, h, pos=None, children=None, active=True):
    return node(name, pos, [sprite(spr, w, h)], children, active)


def button(name, spr, w, h, pos=None, children=None, active=True):
    return node(name, pos, tap(w, h, spr), children, active)


def tipsp(pos=(40, 20)):
    return sp("tipsp", "red_dot", 24, 24, pos, active=False)


def text_input(name, pos, w, h):
    return node(name, pos, [{"type": "UIInput", "characterLimit": 100}, collider(w, h)],
                [node("inputLb", None, [label(size=22, depth=5, w=w - 20, h=h - 10)])])


def scroll(name="contentview", clip=(450, 290), depth=2):
    return node(name, None, [panel(depth, clip=clip)], [node("content", None, [widget(10, 10)])])


def window(name, children):
    return node(name, None, [panel(0), widget(1136, 640)], children)


def flag_cell():
    """A badge of the creation grid: the badge, its selection mark and its price."""
    return node("FlagCell", None, [widget(140, 180)], [
        node("flagSp", None, [sprite("guild_badge_1", 120, 120, depth=2), collider(120, 120)]),
        sp("selectSp", "choose_mark", 130, 130, None, active=False),
        node("buynode", (0, -80), None, [sp("costSp", "icon_gold", 30, 30, (-30, 0)), lb("costLb", (20, 0), 18)]),
    ])


def guild_row(name, extra, rank=True):
    """The parts every row of one guild shows."""
    parts = []
    if rank:
        parts += [lb("rankLb", (-180, 0), 24), sp("ranksp", "ph_haihang1", 50, 50, (-180, 0))]
    parts += [
        node("flagSp", (-110, 0), [sprite("guild_badge_1", 80, 80, depth=2)]),
        lb("nameLb", (-20, 40)),
        lb("levelLb", (80, 40), 18),
        lb("leaderstrLb", (-40, 10), 18),
        node("leaderLb", (40, 10), [label(size=18), collider(120, 30)]),
        sp("fightbgsp", "fight_bg", 120, 30, (-20, -20)),
        lb("fightLb", (-20, -20), 18),
        node("noticebtn", (0, -50), [collider(240, 30)], [lb("noticeLb", None, 16)]),
        lb("numLb", (80, -20), 18),
        node("numsp", (120, -20), [sprite("member_icon", 40, 30), collider(40, 30)]),
    ]
    return node(name, None, [widget(420, 136)], parts + extra, active=False)


def join_cell():
    return guild_row("JoinCell", [
        sp("kingtagSp", "king_tag", 60, 30, (150, 40), [lb("tagLb", None, 16)]),
        button("applybtn", "btn_apply", 120, 50, (160, -20), [lb("btnLb")]),
    ])


def invite_cell():
    return guild_row("InviteCell", [
        button("agreebtn", "btn_agree", 100, 50, (120, -40), [lb("btnLb")]),
        button("refusebtn", "btn_refuse", 100, 50, (170, -40), [lb("btnLb")]),
    ], rank=False)


def join_panel():
    return node("Join", None, None, [
        node("searchnode", (0, 220), None, [
            sp("searchbg", "input_bg", 400, 50),
            text_input("ChatInput", (-60, 0), 300, 50),
            button("searchbtn", "btn_search", 100, 50, (150, 0)),
        ]),
        lb("emptytipLb", (0, 0)),
        scroll(),
        join_cell(),
    ], active=False)


def create_panel():
    section = lambda name, pos: node(name, pos, None, [lb("titleLb", (0, 40), 22), node("content")])
    return node("Create", None, None, [
        lb("nameLb", (-300, 220)),
        text_input("ChatInput", (-60, 220), 300, 50),
        node("badgeview", (0, -20), [panel(4, clip=(960, 360))], [
            node("content", None, [widget(10, 10)], [section("normalnode", (-400, 120)),
                                                     section("highnode", (-400, -80))]),
        ]),
        node("costnode", (100, -240), None, [sp("costSp", "icon_gold", 30, 30, (-40, 0)), lb("costLb")]),
        button("createbtn", "btn_create", 180, 60, (300, -240), [lb("btnLb")]),
    ], active=False)


def invite_panel():
    return node("invite", None, None, [lb("emptytipLb", (0, 0)), scroll(depth=3), invite_cell()], active=False)


def tab(name, pos, tip=False):
    children = [sp("Sprite", "zuoyeqian_changtai", 160, 60), lb("btnLb")]
    if tip:
        children.append(tipsp((70, 25)))
    return button(name, "zuoyeqian_changtai", 160, 60, pos, children)


def join_wnd():
    return window("GuildJoinWnd", [
        node("titlesp", (0, 290), [sprite("title_bg", 300, 50)], [lb("titlelb", None, 28)]),
        button("btnClose", "btn_close", 64, 64, (530, 290)),
        node("TopRight", (400, 290)),
        node("top", (-300, 230), None, [tab("joinbtn", (0, 0)), tab("createbtn", (170, 0)),
                                        tab("invitebtn", (340, 0), tip=True)]),
        node("contentnode", (0, -30), None, [join_panel(), create_panel(), invite_panel()]),
    ])


def title(name, pos):
    """A character's title over the guild hall: its caption and its red dot."""
    return node(name, pos, [sprite("guild_title_bg", 160, 50), collider(160, 50)], [lb("Label"), tipsp((70, 20))])


def guild_wnd():
    return window("GuildWnd", [
        node("closeBg", None, [widget(1136, 640)]),
        button("btnClose", "btn_close", 64, 64, (530, 290)),
        node("top", (-380, 240), None, [
            node("flagbgSp", None, [sprite("guild_badge_bg", 100, 100), collider(100, 100)],
                 [node("flagSp", None, [sprite("guild_badge_1", 90, 90, depth=2)])]),
            lb("nameLb", (120, 30), 24),
            lb("numLb", (120, 0)),
            lb("noticeLb", (120, -30), 18),
            button("noticebtn", "btn_edit", 40, 40, (300, -30)),
            node("distip", (120, -70), None, [lb("tipLb", None, 18)], active=False),
        ]),
        node("bottomleft", (-400, -250)),
        button("battlebtn", "btn_guild_battle", 120, 60, (450, -250), [lb("btnLb"), tipsp()]),
        button("memberbtn", "btn_guild_member", 120, 60, (300, -250), [lb("btnLb"), tipsp()]),
        title("Shoper", (-200, 60)),
        title("Manager", (0, 60)),
        title("Funcer", (200, 60)),
    ])


def create_success_wnd():
    return window("GuildCreateSuccessWnd", [
        lb("titleLb", (0, 150), 28),
        button("btnClose", "btn_close", 64, 64, (250, 150)),
        lb("tipLb", (0, 30)),
        button("gobtn", "btn_go", 180, 60, (0, -100), [lb("btnLb")]),
    ])


def layouts(ui_root):
    return {
        "Guild/GuildWnd": guild_wnd(),
        "Guild/GuildJoinWnd": join_wnd(),
        "Guild/FlagCell": flag_cell(),
        "Guild/GuildCreateSuccessWnd": create_success_wnd(),
    }

"""The league windows' layouts under content/Prefabs/UI/League/: the join window with its three
panels and their rows, the flag change window, the flag cell and the ranked league cell, the
management window with its member templates and the member action windows, the ranking, another
league's members and the position change of an inspected player; and the four league
shop windows under content/Prefabs/UI/LeagueMall/. Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, collider, grid_view, label, node, sprite, widget
from parts import NAME_CHARACTERS, NOTICE_CHARACTERS, button, lb, shifted, sp, text_input, window


# The close button of a full-screen window: in the top-right corner, wholly on the screen.
CLOSE_AT = (530, 284)


def league_rows(start_x):
    """A list of league rows, whose first row stands `start_x` right of the view's left edge: the
    view hangs from its top-left corner so that the rows are centred on its parent, and is wide
    enough to show them whole."""
    return node("contentview", (-start_x, 145), [grid_view(start_x + 250, 290)],
                [node("content", None, [widget(10, 10)])])


def flag_cell():
    return node("LeagueFlagCell", None, [widget(80, 80)], [
        sp("flagbgsp", "flag_bottom_1", 80, 80),
        node("flagsp", None, [sprite("flag_top_1", 60, 60, depth=2)]),
    ])


# The leader's name runs from where it starts to the row's right edge, or to the buttons of a row
# whose buttons stand on its line.
LEADER_AT = 1
LEADER_END = 205
# The row's right edge, where its language ends.
ROW_END = 205
# The league's name runs right of the flag to where the language starts at its longest.
NAME_AT = -64
LANGUAGE_W = 81
NAME_W = ROW_END - LANGUAGE_W - 6 - NAME_AT
# The fight force, the member count and its icon share the row's bottom line, under the rank and
# the flag: the fight's background is twice as wide as its number and centred on it, so the number
# starts where a background of any length keeps inside the row, and the count ends at the icon
# past the background of the widest number (ten digits). The lists place a row 46 above the bottom
# of its place (the join list 48), and show at most 10 past its end: the line keeps to that.
BOTTOM_Y = -38
FIGHT_AT = -140
COUNT_END = 82
MEMBERS_X = 104
# The rank and the flag stand above the bottom line.
RANK_Y = 12


def league_row(name, extra, rank=True, active=False, leader_end=LEADER_END):
    """The parts every row of one league shows."""
    leader_w = leader_end - LEADER_AT
    parts = []
    if rank:
        parts += [lb("rankLb", (-180, RANK_Y), 24), sp("ranksp", "ph_haihang1", 50, 50, (-180, RANK_Y))]
    parts += [
        # The flag stands above the bottom line.
        node("flagnode", (-110, 18)),
        lb("guildnameLb", (NAME_AT, 30), w=NAME_W, h=24, pivot="Left", **FIT),
        # The leader's name runs right from just past its caption (an invite row sets it there by
        # the caption's width) in a box of its own that ends where the row's line does; the box,
        # which opens the leader's profile, takes its taps.
        node("guildleaderstrLb", (-65, 0), [label(size=16, pivot="Left")]),
        node("guildleaderLb", (LEADER_AT, 0), [label(size=16, pivot="Left", w=leader_w, h=24, **FIT),
                                               collider(leader_w, 24, (leader_w / 2, 0))]),
        sp("fightbgsp", "fight_bg", 140, 30, (FIGHT_AT + 70, BOTTOM_Y)),
        node("fightLb", (FIGHT_AT, BOTTOM_Y), [label(size=18, pivot="Left")]),
        # The count ends at the members' icon, which opens the roster.
        node("rolenumLb", (COUNT_END, BOTTOM_Y), [label(size=18, pivot="Right")]),
        node("rolenumsp", (MEMBERS_X, BOTTOM_Y), [sprite("member_icon", 40, 30), collider(40, 30)]),
        node("language", (ROW_END, 30), None, [lb("btnLb", None, 18, pivot="Right")]),
    ]
    return node(name, None, [widget(420, 136)], parts + extra, active=active)


def join_cell():
    # The apply button stands under the leader's line, which runs to the row's edge, past the
    # members' icon.
    return league_row("JoinCell", [button("applybtn", "btn_apply", 120, 44, (MEMBERS_X + 20 + 4 + 60, -34),
                                          [lb("btnLb")])])


# The invitation's buttons stand at the row's right end, as the join row's apply button does, to
# leave the leader's line the room a name at its longest reads in.
INVITE_BUTTONS_X = 181


def invite_cell():
    # The accept and refuse buttons stand one above the other in the right-hand column, apart, so a
    # tap beside one never reaches the other, and under the row's language; the leader's line ends
    # at them.
    return league_row("InviteCell", [
        button("agreebtn", "btn_agree", 90, 38, (INVITE_BUTTONS_X, -1), [lb("btnLb")]),
        button("refusebtn", "btn_refuse", 90, 38, (INVITE_BUTTONS_X, -44), [lb("btnLb")]),
    ], rank=False, leader_end=INVITE_BUTTONS_X - 45 - 4)


def league_cell():
    return league_row("LeagueCell", [sp("kingtagSp", "king_tag", 60, 30, (150, 40), [lb("tagLb", None, 16)])],
                      active=True)


def flag_pickers():
    """The left side shared by the flag window and the creation panel: the two pickers and their cells."""
    return node("left", (-250, 0), None, [
        lb("titleLb", (0, 200), 24),
        # The pickers' views hang from their top-left corners, side by side below the title.
        node("flagbgview", (-230, 145), [grid_view(220, 290, 3)], [node("content", None, [widget(10, 10)])]),
        node("flagiconview", (10, 145), [grid_view(220, 290, 4)], [node("content", None, [widget(10, 10)])]),
        # A tap on the cell or on its picture picks it: the picture stands beside the cell's
        # middle (the background on the right, the emblem above), where a tap reaches the cell,
        # which lies over its list's touch widget. Both lists place a cell's point 60 into its
        # view and 60 below its band's top (110 a band; 200 a column of backgrounds, 100 of
        # emblems): the cell's box and parts sit round the middle of the band, inside the view.
        node("FlagbgCell", None, [widget(200, 110, depth=2), collider(200, 110, (40, 5))], [
            node("flagbgsp", (92, 5), [sprite("flag_bottom_1", 90, 90, depth=3), collider(90, 90)]),
            sp("choosesp", "choose_mark", 40, 40, (120, 40), active=False),
        ], active=False),
        node("FlagiconCell", None, [widget(100, 110, depth=2), collider(100, 110, (-10, 5))], [
            node("flagiconsp", (-10, 32), [sprite("flag_top_1", 48, 48, depth=3), collider(48, 48)]),
            sp("choosesp", "choose_mark", 40, 40, (20, 38), active=False),
        ], active=False),
    ])


def flag_preview():
    return node("flagnode", (0, 120), None, [node("flagposnode")])


def cost_node():
    return node("costnode", (0, -60), None, [sp("costsp", "icon_gold", 30, 30, (-40, 0)), lb("costLb")])


def join_panel():
    return node("Join", None, None, [
        node("searchnode", (0, 195), None, [
            sp("searchbg", "input_bg", 400, 50),
            text_input("ChatInput", (-60, 0), 300, 50),
            button("searchbtn", "btn_search", 100, 50, (150, 0)),
            button("languagebtn", "btn_language", 160, 50, (320, 0), [lb("btnLb")]),
        ]),
        lb("emptytipLb", (0, 0)),
        league_rows(446),
        join_cell(),
    ], active=False)


def create_panel():
    return node("Create", None, None, [
        flag_pickers(),
        node("right", (250, 0), None, [
            lb("guildLb", (-150, 200)),
            text_input("ChatInput", (50, 200), 300, 50, limit=NAME_CHARACTERS, picture="input_bg"),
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
    return node("invite", None, None, [lb("emptytipLb", (0, 0)), league_rows(446), invite_cell()], active=False)


def tab(name, pos):
    return button(name, "zuoyeqian_changtai", 160, 60, pos, [sp("Sprite", "zuoyeqian_changtai", 160, 60), lb("btnLb")])


def join_wnd():
    return window("LeagueJoinWnd", [
        node("titlesp", (0, 290), [sprite("title_bg", 300, 50)], [lb("titlelb", None, 28)]),
        button("btnClose", "btn_close", 64, 64, CLOSE_AT),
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


# The management window: its four tab panels, the member header and row templates, and the
# member action and appointment windows.

def info_row(name, change=False, pos=None):
    parts = [lb("infoLb", (60, 0))]
    if change:
        parts.append(button("changeBtn", "btn_change", 60, 40, (200, 0)))
    return node(name, pos, None, parts)


# A rich text's link takes its taps on a box 5 larger than its words on every side.
LINK_MARGIN = 5


def text_area(w, h):
    """The area a rich text lays its lines in, from its top-left corner rightwards and down: the
    area hangs from that corner over its list's touch widget, and a drag that starts on it between
    the text's links scrolls. Its box reaches above its top as far as a first line's links do, and
    no further: the line above ends where this one's reach begins."""
    top = LINK_MARGIN
    return node("MsgContent", (-w // 2, h // 2),
                [dict(widget(w, h, depth=2), pivot="TopLeft"),
                 {"type": "BoxCollider", "center": [w // 2, (top - h) / 2, 0], "size": [w, h + top, 0]}])


def text_line():
    """The pattern of a rich text's words: laid from the top-left corner of their place."""
    return node("ChatLabel", None, [label(size=18, depth=5, h=20, pivot="TopLeft")], active=False)


def info_panel():
    return node("UnionInfoPanel", None, None, [
        node("flagnode", (-300, 120), None, [node("flagpos"), button("changeBtn", "btn_change", 100, 40, (0, -80))]),
        node("declarationnode", (-255, -120), None, [
            text_input("noticeInput", (0, 0), 300, 120, limit=NOTICE_CHARACTERS, picture="input_bg"),
            sp("writeBtn", "write_mark", 40, 40, (140, 50)),
        ]),
        node("infonode", (150, 200), None, [
            info_row(name, change, (0, -45 * k)) for k, (name, change) in enumerate(
                [("name", True), ("leader", False), ("member", False), ("fight", False), ("rank", False),
                 ("language", True), ("medal", False), ("city", False)])
        ]),
        button("passwordBtn", "btn_normal", 160, 56, (60, -220), [lb("btnLb")]),
        button("checkBtn", "btn_normal", 160, 56, (260, -220), [lb("btnLb")]),
    ], active=False)


def list_view(w, h):
    """A list's clipping panel centred on its parent; its view hangs from its top-left corner."""
    return node("contentview", (-w // 2, h // 2), [grid_view(w, h)], [node("content", None, [widget(10, 10)])])


def member_panel():
    return node("UnionMemberPanel", None, None, [
        node("titlepos", (0, 200)),
        list_view(500, 340),
        button("disbandBtn", "btn_normal", 160, 56, (-120, -230), [lb("disbandBtnLb")]),
        button("quitBtn", "btn_normal", 160, 56, (120, -230), [lb("quitBtnLb")]),
        lb("tipLb", (0, -190), 18),
    ], active=False)


def sub_tabs(member_lb, battle_lb):
    return node("tag", (0, 230), None, [
        button("memberBtn", "jiugongge_shangyeqian_ct", 160, 50, (-90, 0), [lb(member_lb)]),
        button("battleBtn", "jiugongge_shangyeqian_ct", 160, 50, (90, 0), [lb(battle_lb)]),
    ])


# The applicants' list places a row's middle 276 right of its view's left edge and 60 below its top,
# one row every 146: the row's parts sit back by that much from the middle of its place.
APPLY_ROW_SHIFT = (225 - 276, -73 + 60)


def apply_cell():
    return node("ApplyCell", None, [widget(420, 146)], shifted(APPLY_ROW_SHIFT, [
        node("rolenode", (-150, 0)),
        # The name runs from the head's side in a box of its own, clear of the buttons.
        lb("rolenameLb", (-95, 30), w=180, h=24, pivot="Left", **FIT),
        sp("fightsp2", "fight_bg", 140, 30, (-40, -20)),
        lb("fightLb", (-40, -20), 18),
        button("agreeBtn", "btn_agree", 100, 50, (140, 30), [lb("btnLb")]),
        button("refuseBtn", "btn_refuse", 100, 50, (140, -30), [lb("btnLb")]),
    ]), active=False)


def apply_panel():
    return node("UnionApplyPanel", None, None, [
        sub_tabs("memberBtnLb", "battleBtnLb"),
        node("memberapplynode", None, None, [list_view(450, 290), lb("emptytipLb"), apply_cell()]),
        node("battleapplynode", None, None, [
            node("flagnode", (-150, 60)),
            node("InfoCell", (0, -20), None, [
                text_area(360, 60),
                text_line(),
            ]),
            button("goBtn", "btn_normal", 160, 56, (0, -150), [lb("btnLb")]),
            lb("emptytipLb"),
        ], active=False),
    ], active=False)


# The log's list places a day 267 right of its view's left edge, its top 112 below the view's top,
# and the next day where this one ends: a day's parts sit back by that much, in the view's middle
# and from the top of the day's place down.
LOG_VIEW = 340
LOG_DAY_SHIFT = (LOG_VIEW // 2 - 267, 112)


def log_panel():
    return node("UnionLogPanel", None, None, [
        sub_tabs("btnLb", "btnLb"),
        lb("emptytipLb"),
        list_view(LOG_VIEW, 340),
        # The title stands below the day's top and the lines start under it, as the day's height
        # counts them; a line runs within the view's width.
        node("LogCell", None, [widget(400, 80)], shifted(LOG_DAY_SHIFT, [
            lb("dateLb", (0, -12), 22),
            node("content", (0, -48)),
            node("InfoCell", None, None, [
                text_area(LOG_VIEW - 20, 30),
                text_line(),
            ], active=False),
        ]), active=False),
    ], active=False)


# A side tab's icon stands at its left; its caption runs right from just past the icon in a box
# of its own that ends inside the tab.
LEFT_TAB_W = 180
LEFT_TAB_ICON_X = -60
LEFT_TAB_CAPTION_AT = LEFT_TAB_ICON_X + 20 + 6
LEFT_TAB_CAPTION_W = LEFT_TAB_W // 2 - 6 - LEFT_TAB_CAPTION_AT


def left_tab(name, y):
    return button(name, "jiugongge_touming_di", LEFT_TAB_W, 80, (0, y), [
        lb("btnLb", (LEFT_TAB_CAPTION_AT, 0), w=LEFT_TAB_CAPTION_W, h=30, pivot="Left", **FIT),
        sp("iconsp", "tab_icon", 40, 40, (LEFT_TAB_ICON_X, 0)),
    ] + ([sp("tipsp", "red_dot", 24, 24, (70, 30), active=False)] if name == "btn3" else []))


def manager_wnd():
    return window("LeagueManagerWnd", [
        node("toppanel", None, None, [
            lb("titleLb", (0, 290), 28),
            button("btnClose", "btn_close", 64, 64, CLOSE_AT),
            node("lefttag", (-460, 150), None, [left_tab("btn1", 0), left_tab("btn2", -90), left_tab("btn3", -180),
                                                left_tab("btn4", -270)]),
        ]),
        node("node", (80, -20), None, [info_panel(), member_panel(), apply_panel(), log_panel()]),
    ])


# The member rows' columns (x from the row's middle): the name, from the row's left edge to the
# background's touch area, then five columns of one width, the last ending inside the row.
MEMBER_NAME_X = -245
MEMBER_NAME_W = 130
MEMBER_COLUMN_W = 74
MEMBER_COLUMNS = {"level": -92, "position": -16, "fight": 60, "contribution": 136, "offlinetime": 212}
# The two member lists place a row's middle 277 right of their view's left edge, 32 below its top
# (the management panel), or 284 and 30 (another league's window), one row every 58: a row's parts
# sit 27 left of that middle, under the header's columns in the middle of the panel's 500 wide
# view, and a row's background is 4 shorter than its place, so that it lies inside its place in
# both lists.
MEMBER_ROW_SHIFT = (250 - 277, 2)
MEMBER_ROW_H = 54
# The background takes the taps of the row right of the name's box.
MEMBER_BG_TAPS = 250 - (MEMBER_NAME_X + MEMBER_NAME_W) - 2
# The window's view holds the rows as the panel's does: centred under the header, whose middle is
# 284 - 27 right of the view's left edge.
MEMBER_WND_VIEW = (2 * (284 - 27), 340)


def sort_column(name, x):
    return node(name, (x, 0), [sprite("title_col", MEMBER_COLUMN_W, 40), collider(MEMBER_COLUMN_W, 40)], [
        # A caption longer than its column shrinks to fit it.
        lb("strLb", None, 18, w=MEMBER_COLUMN_W - 6, h=30, overflow="ShrinkContent"),
        sp("rowsp", "arrow", 20, 20, (40, 0), active=False),
    ])


def member_panel_cell():
    return node("LeagueMemberPanelCell", None, [widget(500, 100)], [
        node("LeagueMembertitleCell", None, [widget(500, 40)], [
            sort_column(name, x) for name, x in MEMBER_COLUMNS.items()
        ], active=False),
        node("LeagueMemberCell", None, [widget(500, 58)], shifted(MEMBER_ROW_SHIFT, [
            # The name takes the taps of its column (the member's profile), the background those of
            # the rest of the row (the actions on the member).
            node("bgsp_un", None, [sprite("row_bg", 500, MEMBER_ROW_H),
                                   collider(MEMBER_BG_TAPS, MEMBER_ROW_H, (250 - MEMBER_BG_TAPS / 2, 0))]),
            # The name runs from the row's left edge in a box of its own, which takes its taps.
            node("rolenameLb", (MEMBER_NAME_X, 0), [label(size=16, depth=5, w=MEMBER_NAME_W, h=24, pivot="Left", **FIT),
                                                   collider(MEMBER_NAME_W, 30, (MEMBER_NAME_W // 2, 0))]),
            lb("levelLb", (MEMBER_COLUMNS["level"], 0), 18), lb("positionLb", (MEMBER_COLUMNS["position"], 0), 18),
            lb("fightLb", (MEMBER_COLUMNS["fight"], 0), 18),
            lb("contributeLb", (MEMBER_COLUMNS["contribution"], 0), 18),
            lb("onlineLb", (MEMBER_COLUMNS["offlinetime"], 0), 18),
            lb("unonlineLb", (MEMBER_COLUMNS["offlinetime"], 0), 18),
        ]), active=False),
    ])


def action_wnd():
    def act(name, y):
        return button(name, "btn_normal", 200, 60, (0, y), [lb("btnLb")])
    # The window stacks the shown actions down from the actions node, 140 apart, from 50 above it
    # when the appoint action shows: the node stands high enough for all four to show.
    return window("LeagueActionWnd", [
        lb("titleLb", (0, 280), 28),
        button("btnClose", "btn_close", 64, 64, (200, 280)),
        node("actions", (0, 170), None, [act("appointBtn", 50), act("addfriendBtn", -90), act("chatBtn", -230),
                                         act("kickBtn", -370)]),
    ])


def appoint_wnd():
    return window("LeagueAppointWnd", [
        lb("titleLb", (0, 220), 28),
        button("btnClose", "btn_close", 64, 64, (200, 220)),
        list_view(340, 340),
        node("PositionCell", None, [widget(400, 80)], [
            button("btn", "btn_normal", 200, 60, (-60, 0), [lb("btnLb")]),
            # Short of the view's right edge: the list places the row's middle 164 into its 340.
            lb("leftLb", (106, 0), 18),
        ], active=False),
    ])


# Leagues from outside: the ranking, another league's members and the camp and mainland position
# change of an inspected player (the inspection itself is on the management window's layout).

def rank_wnd():
    return window("LeagueRankWnd", [
        lb("titleLb", (0, 260), 28),
        button("btnClose", "btn_close", 64, 64, (300, 260)),
        node("contentnode", None, None, [league_rows(468)]),
    ])


def member_wnd():
    return window("LeagueMemberWnd", [
        node("titlesp", (0, 260), [sprite("title_bg", 300, 50)], [lb("titleLb", None, 28)]),
        button("btnClose", "btn_close", 64, 64, (340, 260)),
        node("titleform", (0, 200)),
        node("contentnode", None, None, [list_view(*MEMBER_WND_VIEW)]),
    ])


def position_action_wnd():
    return window("LeaguePositionActionWnd", [
        lb("titleLb", (0, 160), 28),
        button("btnClose", "btn_close", 64, 64, (200, 160)),
        button("campBtn", "btn_normal", 200, 60, (0, 40), [lb("btnLb")]),
        button("countryBtn", "btn_normal", 200, 60, (0, -60), [lb("btnLb")]),
    ])


# The league shops: one window per shop, with its resource bar, the goods grid and the group and
# goods templates.

def tip_icon(name, spr, size, pos=None):
    """A resource's icon that shows the resource's tip while held: over what lies under it."""
    return node(name, pos, [sprite(spr, size, size, depth=3), collider(size, size)])


def res_entry(i, entries):
    return node("resnode_%d" % i, ((i - (entries + 1) / 2) * 150, 0), None, [
        tip_icon("ressp", "icon_res", 36, (-40, 0)), lb("resLb", (10, 0), 18),
        button("addonebtn", "btn_add", 36, 36, (60, 0)),
    ])


# The goods cell: the item's middle below the background's, and a price amount's box.
GOODS_ITEM_Y = -12
PRICE_AMOUNT_W = 44


def price_slot(name, x):
    # The price's icon, then its amount from just past it in a box of its own that ends before the
    # other price's icon.
    return node(name, (x, 0), None, [tip_icon("ressp", "icon_res", 30, (-22, 0)),
                                     lb("resLb", (-4, 0), 18, w=PRICE_AMOUNT_W, h=22, pivot="Left", **FIT)])


def shop_wnd(name, entries, countdown, medal):
    top = [node("buynode", (0, 0), None, [res_entry(i, entries) for i in range(1, entries + 1)])]
    if countdown:
        top += [lb("conditionLb", (300, -40), 18), node("timenode", (300, -40), None, [lb("lefttimeLb", None, 18)])]
    if medal:
        # The medals' caption runs right from the line's start; the window sets the icon and the
        # amount after its end.
        top.append(node("resnode", (-300, -40), None, [lb("resdesLb", None, 18, pivot="Left"),
                                                     tip_icon("ressp", "icon_medal", 36),
                                                     lb("resLb", None, 18)]))
    # The goods list below the top rows; a group stands 28 right of the list's left edge, and the
    # window lays its goods out from "contentpos" 168 apart, five to a line: the first stands 110
    # into the list, so that the five fill it.
    return window(name, [
        button("btnClose", "btn_close", 64, 64, CLOSE_AT),
        lb("titleLb", (0, 290), 28),
        node("Top", (0, 240), None, top),
        node("contentnode", (0, -50), None, [
            list_view(900, 440),
            node("toppanel", None, None, [node("rowform", (0, -240), None, [lb("tipLb", None, 18)])]),
        ]),
        node("ShopBigCell", None, [widget(880, 296)], [lb("titleLb", (422, -13), 22), node("contentpos", (82, -150))],
             active=False),
        # A good's parts lie on its background, which opens the good: its name grows upwards from
        # above the item, which stands low enough for a name of three lines to keep to the
        # background; the two prices stand side by side under the item, their icons showing their
        # tips, and the purchases left under them. The sold-out stamp lies over the whole item.
        node("ShopCell", None, [widget(160, 230)], [
            node("bigbgsp", None, [sprite("goods_bg", 160, 230), collider(160, 230)], [
                node("itempos", (0, GOODS_ITEM_Y)),
                node("pricenode", (0, -78), None, [price_slot("price1", -40), price_slot("price2", 40)]),
                node("selloutnode", (0, GOODS_ITEM_Y), None, [sp("sellsp", "sold_out", 140, 100, depth=8),
                                                            lb("sellLb", None, 20, depth=9)], active=False),
                node("limitnode", (0, -103), None, [lb("limitLb", None, 16)]),
            ]),
        ], active=False),
    ])


def dialog(name, inputs, extra=None, limits=None):
    parts = [lb("titleLb", (0, 160), 26), lb("tipLb", (0, 100), 18),
             button("btnClose", "btn_close", 64, 64, (260, 160)),
             button("sureBtn", "btn_normal", 160, 56, (0, -140), [lb("btnLb")])]
    y = 40
    for caption, field in inputs:
        # A caption ends just left of its field.
        parts.append(node(caption, (-100, y), [label(size=18, pivot="Right")]))
        parts.append(text_input(field, (60, y), 300, 50, limit=(limits or {}).get(field, 0), picture="input_bg"))
        y -= 70
    return window(name, parts + (extra or []))


def layouts(ui_root):
    return {
        "League/LeagueJoinWnd": join_wnd(),
        "League/LeagueChangeFlagWnd": change_flag_wnd(),
        "League/LeagueFlagCell": flag_cell(),
        "League/LeagueCell": league_cell(),
        "League/LeagueManagerWnd": manager_wnd(),
        "League/LeagueMemberPanelCell": member_panel_cell(),
        "League/LeagueActionWnd": action_wnd(),
        "League/LeagueAppointWnd": appoint_wnd(),
        "League/LeagueRankWnd": rank_wnd(),
        "League/LeagueMemberWnd": member_wnd(),
        "League/LeaguePositionActionWnd": position_action_wnd(),
        "League/LeagueChangeNameWnd": dialog("LeagueChangeNameWnd", [("nameLb", "nameInput")], [lb("costLb", (0, -60))],
                                                {"nameInput": NAME_CHARACTERS}),
        "League/LeagueChangePasswordWnd": dialog("LeagueChangePasswordWnd",
                                                 [("oldLb", "oldInput"), ("newLb", "newInput")]),
        "League/LeagueDisbandTipWnd": dialog("LeagueDisbandTipWnd", [("pwLb", "pwInput")]),
        "League/LeagueQuitTipWnd": dialog("LeagueQuitTipWnd", []),
        "League/LeagueTransferTipWnd": dialog("LeagueTransferTipWnd", [("pwLb", "pwInput")]),
        "LeagueMall/LeagueMallNormalShopWnd": shop_wnd("LeagueMallNormalShopWnd", 6, False, False),
        "LeagueMall/LeagueMallPersonalShopWnd": shop_wnd("LeagueMallPersonalShopWnd", 3, True, True),
        "LeagueMall/LeagueMallForceShopWnd": shop_wnd("LeagueMallForceShopWnd", 3, True, False),
        "LeagueMall/LeagueMallMainLandShopWnd": shop_wnd("LeagueMallMainLandShopWnd", 3, True, False),
    }

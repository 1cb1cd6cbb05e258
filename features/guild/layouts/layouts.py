"""The guild windows' layouts under content/Prefabs/UI/Guild/: the guild window over the guild
hall, the join window with its list, creation and invitation panels and their rows, the badge
cell, the creation success window, the donation window and its record, the store, the function
window, the password and notice windows, the quit, disband and transfer
confirmations, the log, the manage window with its member and
application rows, the ranking, another guild's roster, the
welfare, the appointment, the promotion and abdication, the badge and name change, the
activities and the member actions. Written by tools/layouts/make_layouts.py.
"""

from prefab import CUT, FIT, WRAP, collider, grid_view, label, node, sprite, widget
from parts import NAME_CHARACTERS, NOTICE_CHARACTERS, button, lb, shifted, sp, text_input, window


def icon(name, spr, w, h, pos=None):
    """An icon that shows its resource's tip while held: its sprite and a collider of its size."""
    return node(name, pos, [sprite(spr, w, h), collider(w, h)])


def hit(w, h, depth=2):
    """A tappable part of a list's row that draws nothing itself: a collider over the list's touch
    widget."""
    return [widget(w, h, depth), collider(w, h)]


def tipsp(pos=(40, 20)):
    return sp("tipsp", "red_dot", 24, 24, pos, active=False)


def scroll(name="contentview", clip=(450, 290), depth=2):
    """A list's clipping panel; the list's view hangs from its top-left corner, which sits where
    the view is centred on its parent."""
    return node(name, (-clip[0] // 2, clip[1] // 2), [grid_view(*clip, depth)],
                [node("content", None, [widget(10, 10)])])


def guild_rows(depth=2, start_x=446):
    """A list of guild rows, whose first row stands `start_x` right of the view's left edge: the
    view hangs from its top-left corner so that the rows are centred on its parent, and is wide
    enough to show them whole."""
    return node("contentview", (-start_x, 145), [grid_view(start_x + 250, 290, depth)],
                [node("content", None, [widget(10, 10)])])


def badge_view(clip, top):
    """The badge list: its view hangs from its top-left corner, centred and its top at `top`; the
    two sections start at the view's left."""
    # A section's badges hang under its title, whose top lies inside the view.
    section = lambda name, pos: node(name, pos, None, [lb("titleLb", None, 22), node("content", (0, -75))])  # noqa: E731
    return node("badgeview", (-clip[0] // 2, top), [grid_view(*clip, 4)], [
        node("content", None, [widget(10, 10)], [section("normalnode", (80, -20)), section("highnode", (80, -240))]),
    ])


def flag_cell():
    """A badge of the creation grid: the badge, its selection mark and its price."""
    return node("FlagCell", None, [widget(140, 180)], [
        node("flagSp", None, [sprite("guild_badge_1", 120, 120, depth=2), collider(120, 120)]),
        sp("selectSp", "choose_mark", 130, 130, None, active=False),
        # The price runs right from beside its icon (the badge window sets where it starts).
        node("buynode", (0, -80), None, [icon("costSp", "icon_gold", 30, 30, (-30, 0)),
                                         node("costLb", (-10, 0), [label(size=18, pivot="Left")])]),
    ])


def guild_row(name, extra, rank=True, leader_w=None):
    """The parts every row of one guild shows; `leader_w`, for a row whose buttons stand beside the
    leader's line, the box the leader's name keeps to, a size smaller."""
    parts = []
    if rank:
        parts += [lb("rankLb", (-180, 0), 24), sp("ranksp", "ph_haihang1", 50, 50, (-180, 0))]
    parts += [
        node("flagSp", (-110, 0), [sprite("guild_badge_1", 80, 80, depth=2)]),
        # The name runs from the badge's side in a box of its own, the level after it, both clear of
        # the right-hand column.
        lb("nameLb", (-62, 40), 18, w=140, h=24, pivot="Left", **FIT),
        lb("levelLb", (82, 40), 18, pivot="Left"),
        # The leader's name runs right from just past its caption; its box, which opens the
        # leader's profile, runs with it.
        node("leaderstrLb", (-65, 10), [label(size=18, pivot="Left")]),
        node("leaderLb", (1, 10), [label(size=18, pivot="Left") if leader_w is None else
                                   label(size=16, w=leader_w, h=24, pivot="Left", **FIT),
                                   collider(95, 30, (47, 0))]),
        # The power reads from its left end beside the badge, and the row centres its background
        # under it: a line of its own, which the background's width takes.
        sp("fightbgsp", "fight_bg", 100, 30, (-50, -20)),
        node("fightLb", (-62, -20), [label(size=18, pivot="Left")]),
        # The notice, the roster's icon and the row's own buttons each keep to their place: the
        # buttons take the right-hand column. The notice opens on a tap: it lies on a strip of its
        # line's height, so a player sees where to tap, inside the row's lower edge; the strip shows
        # the notice's first line, cut at the strip's end, and the tap shows it whole.
        node("noticebtn", (-71, -50), [sprite("jiugongge_di", 158, 16, 2), collider(158, 30)],
             [lb("noticeLb", None, 16, w=154, h=16, maxLineCount=1, **CUT)]),
        # After the notice, the count ends at the members' icon, which opens the roster.
        node("numLb", (76, -50), [label(size=18, pivot="Right")]),
        node("numsp", (98, -50), [sprite("member_icon", 40, 30), collider(40, 30)]),
    ]
    return node(name, None, [widget(420, 136)], parts + extra, active=False)


def join_cell():
    # The list stands each row 88 below its place's top, its places 136 high: the row's parts sit
    # 20 higher than a row centred in its place, so the notice strip stays inside the row's place.
    row = guild_row("JoinCell", [
        sp("kingtagSp", "king_tag", 60, 30, (150, 40), [lb("tagLb", None, 16)]),
        # Under the leader's line, which runs to the row's edge.
        button("applybtn", "btn_apply", 90, 50, (165, -38), [lb("btnLb")]),
    ])
    shifted((0, 88 - 136 // 2), row["children"])
    return row


def invite_cell():
    # The leader's name keeps to a box that ends short of the buttons, which keep to the row's edge.
    return guild_row("InviteCell", [
        button("agreebtn", "btn_agree", 84, 44, (168, 15), [lb("btnLb")]),
        button("refusebtn", "btn_refuse", 84, 44, (168, -35), [lb("btnLb")]),
    ], rank=False, leader_w=123)


def join_panel():
    return node("Join", None, None, [
        node("searchnode", (0, 210), None, [
            sp("searchbg", "input_bg", 400, 50),
            text_input("ChatInput", (-60, 0), 300, 50, limit=100),
            button("searchbtn", "btn_search", 100, 50, (150, 0)),
        ]),
        lb("emptytipLb", (0, 0)),
        guild_rows(),
        join_cell(),
    ], active=False)


def create_panel():
    return node("Create", None, None, [
        lb("nameLb", (-300, 220)),
        text_input("ChatInput", (-60, 220), 300, 50, limit=NAME_CHARACTERS, picture="input_bg"),
        badge_view((960, 360), 150),
        node("costnode", (100, -240), None, [icon("costSp", "icon_gold", 30, 30, (-40, 0)), lb("costLb")]),
        button("createbtn", "btn_create", 180, 60, (300, -240), [lb("btnLb")]),
    ], active=False)


def invite_panel():
    return node("invite", None, None, [lb("emptytipLb", (0, 0)), guild_rows(depth=3), invite_cell()], active=False)


def tab(name, pos, tip=False):
    children = [sp("Sprite", "zuoyeqian_changtai", 160, 60), lb("btnLb")]
    if tip:
        children.append(tipsp((70, 25)))
    return button(name, "zuoyeqian_changtai", 160, 60, pos, children)


def join_wnd():
    return window("GuildJoinWnd", [
        node("titlesp", (0, 290), [sprite("title_bg", 300, 50)], [lb("titlelb", None, 28)]),
        button("btnClose", "btn_close", 64, 64, (530, 286)),
        node("TopRight", (400, 290)),
        node("top", (-300, 245), None, [tab("joinbtn", (0, 0)), tab("createbtn", (170, 0)),
                                        tab("invitebtn", (340, 0), tip=True)]),
        node("contentnode", (0, -30), None, [join_panel(), create_panel(), invite_panel()]),
    ])


def title(name, pos):
    """A character's title over the guild hall: its caption and its red dot. The titles stand over
    the hall's characters, which stand close: a title keeps narrow and its caption shrinks to it."""
    return node(name, pos, [sprite("guild_title_bg", 130, 50), collider(130, 50)],
                [lb("Label", w=120, h=30, overflow="ShrinkContent"), tipsp((55, 20))])


def guild_wnd():
    return window("GuildWnd", [
        node("closeBg", None, [widget(1136, 640)]),
        button("btnClose", "btn_close", 64, 64, (530, 286)),
        node("top", (-380, 240), None, [
            node("flagbgSp", None, [sprite("guild_badge_bg", 100, 100), collider(100, 100)],
                 [node("flagSp", None, [sprite("guild_badge_1", 90, 90, depth=2)])]),
            # The name and the member count run right from beside the badge.
            node("nameLb", (65, 30), [label(size=24, pivot="Left")]),
            node("numLb", (65, 0), [label(pivot="Left")]),
            # The notice, as long as its input takes it, wraps under the member count; its edit
            # button stands past its right end.
            lb("noticeLb", (65, -14), 18, w=520, pivot="TopLeft", **WRAP),
            button("noticebtn", "btn_edit", 40, 40, (610, -30)),
            node("distip", (65, -82), None, [
                node("tipLb", None, [label(size=18, w=520, h=30, pivot="Left", overflow="ResizeHeight",
                                           alignment="Left")]),
            ], active=False),
        ]),
        node("bottomleft", (-386, -250)),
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


def left_lb(name, pos, size=20):
    """A label that starts where it stands and runs right."""
    return node(name, pos, [label(size=size, pivot="Left")])


def close_button():
    return button("btnClose", "btn_close", 64, 64, (530, 286))


def bar(name, w, pos):
    return node(name, pos, [sprite("guild_exp_bar", w, 24), {"type": "UIProgressBar", "value": 0}])


def construction_cell():
    """A donation tier: its gains, its cost, its donate button and the mark of the day's donation."""
    return node("ConstructionCell", None, [widget(190, 380)], [
        lb("nameLb", (0, 160), 22),
        sp("iconSp", "guild_donate_1", 120, 120, (0, 80)),
        icon("phySp", "icon_physical", 30, 30, (-50, 0)), lb("phyLb", (20, 0), 18),
        icon("contributeSp", "icon_contribute", 30, 30, (-50, -40)), lb("contributeLb", (20, -40), 18),
        icon("expSp", "icon_guildexp", 30, 30, (-50, -80)), lb("expLb", (20, -80), 18),
        node("costnode", (0, -120), None, [icon("costSp", "icon_gold", 30, 30, (-30, 0)),
                                           lb("costLb", (20, 0), 18)]),
        button("constructionbtn", "btn_yellow", 140, 50, (0, -165), [lb("btnLb")]),
        sp("hadSp", "guild_donated", 140, 50, (0, -165), [lb("Label")], active=False),
    ])


def construction_wnd():
    return window("GuildConstructionWnd", [
        lb("titleLb", (0, 290), 28),
        close_button(),
        node("left", (-380, 0), None, [
            lb("nameLb", (0, 150), 24),
            node("flagSp", (0, 60), [sprite("guild_badge_1", 100, 100, depth=2)]),
            lb("levelstrLb", (-40, -20)), lb("levelLb", (40, -20)),
            bar("expbar", 200, (0, -60)),
            lb("expLb", (0, -60), 18),
            button("recordbtn", "btn_blue", 140, 50, (0, -140), [lb("btnLb")]),
        ]),
        node("right", (100, 0), None, [node("cells"), construction_cell()]),
    ])


def construction_record_wnd():
    return window("GuildConstructionRecordWnd", [
        lb("titleLb", (0, 200), 28),
        button("btnClose", "btn_close", 64, 64, (260, 200)),
        scroll(clip=(480, 270)),
        node("RecordCell", None, [widget(460, 40)], [lb("nameLb", (-120, 0)), lb("recordLb", (100, 0), 18)],
             active=False),
    ])


# The store's list places goods' middles 215 right of its view's left edge, 361 apart, and 146
# below its top: the goods' parts sit back by that, in the middle of their place.
SHOP_CELL_SHIFT = (361 // 2 - 215, -442 // 2 + 146)


def shop_cell():
    """Goods of the store: what the next purchase gives and costs, the purchases so far, sold out."""
    return node("contributecell", None, [widget(361, 442)], shifted(SHOP_CELL_SHIFT, [
        lb("nameLb", (0, 190), 22),
        sp("boxSp", "guild_store_box", 160, 160, (0, 80)),
        node("salenode", None, None, [
            # Each caption runs right from its start; the store sets its icon and amount after it.
            node("rewardstrLb", (-120, -30), [label(size=18, pivot="Left")]), icon("rewardSp", "icon_money", 30, 30, (0, -30)),
            node("rewardLb", (22, -30), [label(size=18, pivot="Left")]),
            node("pricestrLb", (-120, -70), [label(size=18, pivot="Left")]), icon("priceSp", "icon_contribute", 30, 30, (0, -70)),
            node("priceLb", (22, -70), [label(size=18, pivot="Left")]),
            button("buybtn", "btn_yellow", 140, 50, (0, -170), [lb("btnLb")]),
        ]),
        lb("leftLb", (0, -120), 18),
        node("sellout", (0, -170), None, [sp("selloutSp", "sold_out", 140, 50), lb("Label")], active=False),
    ]), active=False)


def shop_wnd():
    return window("GuildShopWnd", [
        node("titlenode", (-400, 290), [sprite("title_bg", 300, 50)], [lb("titleLb", None, 28)]),
        close_button(),
        # Three counters, the last left of the close button.
        node("TopRight", (120, 290)),
        lb("refreshLb", (0, 240), 18),
        # The goods' view hangs from its top-left corner under the restock line.
        node("contentview", (-370, 225), [grid_view(740, 500)], [node("content", None, [widget(10, 10)])]),
        shop_cell(),
    ])


def func_entry(name, pos):
    return node(name, pos, [sprite("guild_func_bg", 300, 120)], [
        lb("nameLb", (-60, 30), 22), des_lb(),
        button("gobtn", "btn_yellow", 100, 50, (100, -20), [lb("btnLb"), tipsp()]),
    ])


def des_lb():
    """An entry's description: it wraps within the entry's left side, clear of its go button."""
    return node("desLb", (-140, -10), [label(size=16, w=180, pivot="Left", overflow="ResizeHeight")])


def func_wnd():
    return window("GuildFuncWnd", [
        button("btnClose", "btn_close", 64, 64, (300, 270)),
        func_entry("task", (0, 210)),
        func_entry("construction", (0, 70)),
        func_entry("welfare", (0, -70)),
        func_entry("quest", (0, -210)),
    ])


def password_wnd():
    return window("GuildChangePasswordWnd", [
        lb("titleLb", (0, 200), 28),
        button("btnClose", "btn_close", 64, 64, (260, 200)),
        lb("originLb", (-200, 80)), text_input("originInput", (40, 80), 300, 50, limit=100, picture="input_bg"),
        lb("newLb", (-200, 0)), text_input("newInput", (40, 0), 300, 50, limit=100, picture="input_bg"),
        lb("tipLb", (0, -70), 18),
        button("surebtn", "btn_yellow", 160, 60, (0, -150), [lb("btnLb")]),
    ])


def notice_wnd():
    return window("GuildExchangenoticeWnd", [
        lb("titleLb", (0, 200), 28),
        button("btnClose", "btn_close", 64, 64, (260, 200)),
        text_input("noticeInput", (0, 40), 440, 200, limit=NOTICE_CHARACTERS, picture="input_bg"),
        button("surebtn", "btn_yellow", 160, 60, (0, -150), [lb("btnLb")]),
    ])


def confirm_wnd(name, password):
    parts = [
        lb("titleLb", (0, 150), 28),
        button("btnClose", "btn_close", 64, 64, (260, 150)),
        lb("tipLb", (0, 70), 20),
    ]
    if password:
        # The caption ends just left of its field.
        parts += [node("passwordLb", (-100, 0), [label(pivot="Right")]),
                  text_input("passwordInput", (60, 0), 300, 50, limit=100, picture="input_bg")]
    parts.append(button("surebtn", "btn_yellow", 160, 60, (0, -100), [lb("btnLb")]))
    return window(name, parts)


# The log's list places a day 262 right of its view's left edge, its top 112 below the view's top,
# and the next day where this one ends: a day's parts sit back by that much, in the view's middle
# and from the top of the day's place down.
LOG_VIEW = 340
LOG_DAY_SHIFT = (LOG_VIEW // 2 - 262, 112)


def log_wnd():
    # A line's rich text lays its words from the top-left corner of its area rightwards and down,
    # within the view's width.
    w = LOG_VIEW - 20
    line = node("InfoCell", None, [widget(w, 30)], [
        node("MsgContent", (-w // 2, 0), [dict(widget(w, 30), pivot="TopLeft")]),
        node("ChatLabel", None, [label(size=18, h=20, pivot="TopLeft")], active=False),
    ], active=False)
    # The title stands below the day's top and the lines start under it, as the day's height counts
    # them.
    day = node("LogCell", None, [widget(400, 80)],
               shifted(LOG_DAY_SHIFT, [lb("titleLb", (0, -12), 22), node("lines", (0, -28)), line]), active=False)
    return window("GuildLogWnd", [
        lb("titleLb", (0, 220), 28),
        button("btnClose", "btn_close", 64, 64, (260, 220)),
        scroll(clip=(340, 340)),
        day,
    ])


# The manage window's lists place a row's middle 273 right of their view's left edge and 67 below
# its top, one row every 119; another guild's roster 277 and 152: a row's parts sit back by that,
# in the middle of its place.
MANAGE_ROW_SHIFT = (225 - 273, -119 // 2 + 67)
ROSTER_ROW_SHIFT = (240 - 277, -117 // 2 + 152)


def role_row(name, extra, shift):
    """A row of one player: head, name, level and power, then the row's own parts."""
    return node(name, None, [widget(420, 119)], shifted(shift, [
        node("headnode", (-170, 0), hit(90, 90), [sp("frameSp", "head_frame", 90, 90),
                                                         sp("headSp", "head_1", 80, 80)]),
        # The name runs from the head's side in a box of its own, the level after it.
        lb("nameLb", (-120, 35), w=150, h=24, pivot="Left", **FIT), lb("levelLb", (36, 35), 18, pivot="Left"),
        sp("fightbgsp", "fight_bg", 120, 30, (-40, 0)), lb("fightLb", (-40, 0), 18),
    ] + extra), active=False)


def member_cell():
    return role_row("MemberCell", [
        lb("todaystrLb", (-60, -24), 16), icon("todaySp", "icon_contribute", 22, 22, (0, -24)),
        node("todayLb", (16, -24), [label(size=16, pivot="Left")]),
        lb("totalstrLb", (-60, -48), 16), icon("totalSp", "icon_contribute", 22, 22, (0, -48)),
        node("totalLb", (16, -48), [label(size=16, pivot="Left")]),
        # The right-hand column: the position, then whether the member is on, then the actions.
        lb("positionLb", (150, 35), 18),
        button("actionbtn", "btn_blue", 100, 40, (160, -32), [lb("btnLb")]),
        node("online", (150, 10), None, [lb("Label", None, 16)]),
        node("offline", (150, 10), None, [lb("strLb", (0, 8), 14), lb("timeLb", (0, -6), 14)], active=False),
    ], MANAGE_ROW_SHIFT)


def apply_cell():
    # The approve and decline buttons stand one above the other in the right-hand column, apart, so
    # a tap beside one never reaches the other.
    return role_row("ApplyCell", [
        button("agreebtn", "btn_agree", 100, 44, (150, 22), [lb("btnLb")]),
        button("refusebtn", "btn_refuse", 100, 44, (150, -28), [lb("btnLb")]),
    ], MANAGE_ROW_SHIFT)


def manage_tab(name, pos, tip=False):
    children = [sp("Sprite", "jiugongge_shangyeqian_ct", 160, 60), lb("btnLb")]
    if tip:
        children.append(tipsp((70, 25)))
    return button(name, "jiugongge_shangyeqian_ct", 160, 60, pos, children)


def manage_wnd():
    return window("GuildManageWnd", [
        lb("titleLb", (0, 290), 28),
        close_button(),
        node("left", (-380, 0), None, [
            lb("nameLb", (0, 200), 24),
            node("flagSp", (0, 120), [sprite("guild_badge_1", 100, 100, depth=2)]),
            # The leader's name, which opens the leader's profile, runs right from just past its
            # caption (the window sets it there by the caption's width), on a strip of its own.
            node("leaderstrLb", (-100, 50), [label(size=18, pivot="Left")]),
            node("leaderLb", (-40, 50), [label(size=18, pivot="Left"), collider(120, 30, (60, 0))],
                 [sp("stripSp", "jiugongge_di", 120, 24, (60, 0), depth=3)]),
            lb("levelstrLb", (-40, 10)), lb("levelLb", (40, 10)),
            bar("expbar", 200, (0, -30)), lb("expLb", (0, -30), 18),
            button("changebtn", "btn_blue", 140, 50, (-80, -110), [lb("btnLb")]),
            button("rankbtn", "btn_blue", 140, 50, (80, -110), [lb("btnLb")]),
        ]),
        node("right", (150, 20), None, [
            manage_tab("memberbtn", (-120, 220)),
            manage_tab("applybtn", (60, 220), tip=True),
            lb("numLb", (220, 220), 18),
            node("member", None, None, [scroll(clip=(450, 273)), member_cell()]),
            node("apply", None, None, [scroll(clip=(450, 273), depth=3), apply_cell()], active=False),
        ]),
        node("bottom", (150, -260), None, [
            button("logbtn", "btn_blue", 130, 50, (-210, 0), [lb("btnLb")]),
            button("posbtn", "btn_blue", 130, 50, (-70, 0), [lb("btnLb")]),
            button("quitbtn", "btn_red", 130, 50, (70, 0), [lb("btnLb")]),
            button("passwordbtn", "btn_blue", 130, 50, (210, 0), [lb("btnLb")]),
        ]),
    ])


def rank_wnd():
    return window("GuildRankWnd", [
        lb("titleLb", (0, 240), 28),
        button("btnClose", "btn_close", 64, 64, (260, 240)),
        # The own place runs right from just past its caption's end.
        lb("rankstrLb", (-60, 190)), lb("rankLb", (40, 190), pivot="Left"),
        guild_rows(start_x=455),
        guild_row("RankCell", [sp("kingtagSp", "king_tag", 60, 30, (150, 40), [lb("tagLb", None, 16)])]),
    ])


def member_list_wnd():
    return window("GuildMemberListWnd", [
        lb("titleLb", (0, 240), 28),
        button("btnClose", "btn_close", 64, 64, (260, 240)),
        lb("numLb", (0, 200), 18),
        scroll(clip=(480, 330)),
        role_row("MemberCell", [lb("positionLb", (150, 35), 18)], ROSTER_ROW_SHIFT),
    ])


def welfare_wnd():
    return window("GuildWelfareWnd", [
        lb("titleLb", (0, 290), 28),
        close_button(),
        node("left", (-380, 0), None, [
            lb("titleLb", (0, 180), 24),
            lb("levelstrLb", (-60, 100)), lb("levelLb", (60, 100)),
            lb("posstrLb", (-60, 60)), lb("posLb", (60, 60)),
            lb("contributestrLb", (-60, 20)), lb("contributeLb", (60, 20)),
        ]),
        # The right side scrolls in a view of its content's size, 500 x 350, that hangs from its
        # top-left corner; the parts are laid from that corner, texts centred on the middle and the
        # reward rows 60 in, so that four rewards of 96 at 126-unit steps keep inside.
        node("right", (120, 0), None, [
            node("scroll", (-250, 175), [grid_view(500, 350)], [
                node("content", None, [widget(500, 350)], [
                    lb("tipLb", (250, -20), 18),
                    node("basenode", (60, -95)),
                    lb("pointstrLb", (250, -165), 20),
                    node("pointnode", (60, -230)),
                    lb("emptyLb", (250, -230), 18),
                    # The held counts run on from the caption: the window sets each after the one
                    # before it, from its left end.
                    left_lb("ownstrLb", (20, -300), 18),
                    left_lb("smallLb", (140, -300), 18), left_lb("middleLb", (240, -300), 18),
                    left_lb("bigLb", (340, -300), 18),
                    lb("pointtipLb", (250, -330), 16),
                ]),
            ]),
        ]),
        button("getbtn", "btn_yellow", 160, 60, (120, -250), [lb("btnLb")]),
        sp("hadSp", "had_claimed", 160, 60, (120, -250), [lb("Label")], active=False),
    ])


def appoint_wnd():
    return window("GuildPositionWnd", [
        lb("titleLb", (0, 220), 28),
        button("btnClose", "btn_close", 64, 64, (200, 220)),
        scroll(clip=(340, 340)),
        node("PositionCell", None, [widget(400, 80)], [
            button("appointbtn", "btn_blue", 200, 60, (-60, 0), [lb("btnLb")]),
            lb("leftLb", (110, 0), 18),
        ], active=False),
    ])


def change_pos_wnd():
    # A place hangs from its point 15 in from its own left edge and 145 below the view's top: its
    # parts sit right of the point, round the middle of the place's first 133 units, so the first
    # lies in the view and the last shows whole where the list stops, 10 short of its end.
    slot = node("ChangeposCell", None, [widget(143, 80)], shifted((52, 0), [
        node("headpos", (0, 60)),
        sp("bgSp", "guild_pos_slot", 130, 200),
        lb("emptyLb", (0, 60), 18),
        # The holder's contribution: its caption over its value, both on the place's middle.
        lb("constrLb", (0, -10), 16), lb("conLb", (0, -30), 16),
        button("actionbtn", "btn_yellow", 120, 48, (0, -70), [lb("btnLb")]),
    ]), active=False)
    return window("GuildChangePositionWnd", [
        lb("titleLb", (0, 240), 28),
        button("btnClose", "btn_close", 64, 64, (300, 240)),
        lb("tipLb", (0, 200), 18),
        lb("contributestrLb", (-260, 160)), lb("contributeLb", (-120, 160)),
        lb("leaderLb", (0, 40), 22),
        node("posnode", None, None, [
            lb("curstrLb", (-260, 120)), lb("curLb", (-150, 120)),
            lb("nextstrLb", (20, 120)), lb("nextLb", (130, 120)),
            lb("rolesstrLb", (-260, 80)),
            # The places' view hangs from its top-left corner below the holders' caption: the
            # heads and frames of the places lie under it, never over the position lines.
            node("contentview", (-170, 62), [grid_view(340, 340)], [node("content", None, [widget(10, 10)])]),
        ]),
        slot,
    ])


def abdicate_wnd():
    return window("GuildAbdicatePositionWnd", [
        lb("titleLb", (0, 200), 28),
        button("btnClose", "btn_close", 64, 64, (260, 200)),
        lb("tipLb", (0, 160), 18),
        lb("contributestrLb", (-200, 120)), lb("contributeLb", (-80, 120)),
        lb("leadertipLb", (0, 80), 18),
        lb("emptyLb", (0, 0), 20),
        node("abdicate", (0, -20), None, [
            node("headpos", (0, 40)),
            button("actionbtn", "btn_yellow", 180, 60, (0, -110), [lb("btnLb")]),
        ]),
    ])


def change_flag_wnd():
    return window("GuildChangeFlagWnd", [
        lb("titleLb", (0, 290), 28),
        close_button(),
        node("namenode", (-100, 230), None, [
            text_input("ChatInput", (0, 0), 300, 50, limit=NAME_CHARACTERS, picture="input_bg"),
            icon("costSp", "icon_gold", 30, 30, (190, 0)), lb("costLb", (230, 0), 18),
        ]),
        lb("flagtitleLb", (-400, 180), 22),
        badge_view((960, 380), 160),
        button("surebtn", "btn_yellow", 180, 60, (0, -260), [lb("btnLb")]),
    ])


def activity_wnd():
    boss = node("boss", (0, -80), [sprite("guild_func_bg", 300, 120)], [
        # The level that opens the boss stands under the description, which it never reaches.
        lb("nameLb", (-60, 30), 22), des_lb(), node("levelLb", (-140, -45), [label(size=16, pivot="Left")]),
        button("gobtn", "btn_yellow", 100, 50, (100, -20), [lb("btnLb"), tipsp()]),
    ])
    return window("GuildActivityWnd", [
        button("btnClose", "btn_close", 64, 64, (300, 200)),
        func_entry("business", (0, 80)),
        boss,
    ])


def action_wnd():
    return window("GuildActionWnd", [
        lb("titleLb", (0, 190), 26),
        button("btnClose", "btn_close", 64, 64, (160, 190)),
        button("appointbtn", "btn_blue", 200, 70, (0, 109), [lb("btnLb")]),
        button("friendbtn", "btn_blue", 200, 70, (0, 19), [lb("btnLb")]),
        button("chatbtn", "btn_blue", 200, 70, (0, -71), [lb("btnLb")]),
        button("kickbtn", "btn_red", 200, 70, (0, -161), [lb("btnLb")]),
    ])


def layouts(ui_root):
    return {
        "Guild/GuildWnd": guild_wnd(),
        "Guild/GuildJoinWnd": join_wnd(),
        "Guild/FlagCell": flag_cell(),
        "Guild/GuildCreateSuccessWnd": create_success_wnd(),
        "Guild/GuildConstructionWnd": construction_wnd(),
        "Guild/GuildConstructionRecordWnd": construction_record_wnd(),
        "Guild/GuildShopWnd": shop_wnd(),
        "Guild/GuildFuncWnd": func_wnd(),
        "Guild/GuildChangePasswordWnd": password_wnd(),
        "Guild/GuildExchangenoticeWnd": notice_wnd(),
        "Guild/GuildQuitTipWnd": confirm_wnd("GuildQuitTipWnd", False),
        "Guild/GuildDisbandTipWnd": confirm_wnd("GuildDisbandTipWnd", True),
        "Guild/GuildTransTipWnd": confirm_wnd("GuildTransTipWnd", True),
        "Guild/GuildLogWnd": log_wnd(),
        "Guild/GuildManageWnd": manage_wnd(),
        "Guild/GuildRankWnd": rank_wnd(),
        "Guild/GuildMemberListWnd": member_list_wnd(),
        "Guild/GuildWelfareWnd": welfare_wnd(),
        "Guild/GuildPositionWnd": appoint_wnd(),
        "Guild/GuildChangePositionWnd": change_pos_wnd(),
        "Guild/GuildAbdicatePositionWnd": abdicate_wnd(),
        "Guild/GuildChangeFlagWnd": change_flag_wnd(),
        "Guild/GuildActivityWnd": activity_wnd(),
        "Guild/GuildActionWnd": action_wnd(),
    }

"""The cargo escort's windows under content/Prefabs/UI/GuildBusiness/: the screen over the escort
map, the result of the player's
run or robbery, the notice that goods were received, the wait between two replayed battles, the
choice of goods, the teams, a van's crew and the records.
Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, collider, grid_view, label, node, panel, sprite, widget
from parts import button, icon_tab, labelled, lb, sp, text_button, tip_dot


def icon(name, spr, w, h, pos=None):
    """An icon that shows its resource's tip while held: its sprite and a collider of its size."""
    return node(name, pos, [sprite(spr, w, h), collider(w, h)])


def reward(i):
    return node("reward%d" % i, (-120 + 120 * (i - 1), 0), [widget(100, 100)], [
        # The icon takes presses for its resource tip.
        node("iconSp", None, [sprite("icon_gold", 80, 80), collider(80, 80)]),
        lb("numLb", (0, -50), 18),
    ])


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
        text_button("recordBtn", "btn_blue", (460, 130), [tip_dot()]),
        text_button("goodsBtn", "btn_yellow", (460, -120), [tip_dot()]),
        text_button("teamBtn", "btn_yellow", (460, -190)),
        text_button("refreshBtn", "btn_blue", (460, 60)),
        text_button("changeBtn", "btn_blue", (300, -260)),
        text_button("embattleBtn", "btn_blue", (460, -260)),
        node("skill", (-300, -260), [panel(2, clip=(390, 100))], [node("content", (-150, 0))]),
    ])


def guild_result_wnd():
    return node("GuildResultWnd", None, [panel(0), widget(700, 460)], [
        button("closeBtn", "btn_close", 60, 60, (320, 200)),
        lb("titleLb", (0, 190), 26),
        node("msg", (-300, 130), None, [
            node("content", None, [widget(600, 60)]),
            # The template of the message's pieces, which the rich text lays from their top-left
            # corners, line under line.
            lb("ChatLabel", None, 20, active=False, h=24, pivot="TopLeft"),
        ]),
        node("rewards", (0, 0), None, [reward(1), reward(2), reward(3)]),
        node("success", (220, 0), None, [
            node("rolePos", (0, 40)),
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


def goods_cell():
    return node("GoodsCell", None, [widget(190, 390)], [
        lb("nameLb", (0, 170), 20),
        sp("bgSp", "hero_bg_1", 110, 110, (0, 80)),
        sp("iconSp", "goods_icon", 100, 100, (0, 80)),
        node("reward1", (0, -10), None, [icon("iconSp", "icon_gold", 30, 30, (-40, 0)), lb("numLb", (20, 0), 18)]),
        node("reward2", (0, -50), None, [icon("iconSp", "icon_gold", 30, 30, (-40, 0)), lb("numLb", (20, 0), 18)]),
        node("reward3", (0, -90), None, [icon("iconSp", "icon_gold", 30, 30, (-40, 0)), lb("numLb", (20, 0), 18)]),
        text_button("acceptBtn", "btn_yellow", (0, -160)),
        sp("acceptedSp", "had_accept", 120, 50, (0, -160), [lb("acceptedLb", None, 18)], active=False),
    ])


def guild_escort_choose_wnd():
    return node("GuildEscortChooseWnd", None, [panel(0), widget(1000, 560)], [
        button("closeBtn", "btn_close", 60, 60, (470, 250)),
        lb("titleLb", (0, 250), 26),
        lb("tipLb", (0, 210), 18),
        node("list", (0, -10), [panel(2, clip=(980, 400))], [node("content", (-390, 0))]),
        text_button("teamBtn", "btn_blue", (400, -240)),
        goods_cell(),
    ])


def seat(name, x):
    return node(name, (x, 0), [widget(130, 240)], [
        sp("bgSp", "putongkuang", 100, 100, (0, 50)),
        node("member", None, None, [
            # The head takes the tap that inspects the seated player; the player's level is a badge
            # on the head's corner.
            node("headSp", (0, 50), [sprite("head_1", 90, 90), collider(90, 90)], [
                sp("levelBg", "level_bg", 28, 28, (40, -40), [lb("levelLb", None, 16)], depth=2),
            ]),
            # The name keeps to a box under the head, inside its seat.
            lb("nameLb", (0, -10), 16, w=120, h=24, **FIT),
            lb("goodsLb", (0, -40), 16),
        ], active=False),
        # An empty seat's note wraps inside its frame: a long one never runs into the next seat.
        node("wait", (0, 50), None, [node("waitLb", None, [label(size=18, w=96, overflow="ResizeHeight")])]),
        # Narrower than the seat, so that the two seats' buttons keep apart.
        labelled("actionBtn", "btn_yellow", 120, 56, (0, -85)),
        # The forced start's price stands just above the button that pays it.
        node("cost", (0, -40), None, [icon("costSp", "icon_gold", 26, 26, (-20, 0)), lb("costLb", (20, 0), 16)],
             active=False),
    ])


def team_cell():
    return node("TeamCell", None, [widget(260, 240)], [
        lb("indexLb", (0, 110), 18),
        seat("left", -65),
        seat("right", 65),
    ])


def guild_make_team_wnd():
    return node("GuildMakeTeamWnd", None, [panel(0), widget(1100, 620)], [
        button("closeBtn", "btn_close", 60, 60, (520, 280)),
        lb("titleLb", (0, 280), 26),
        # The list's view hangs from its top-left corner: the corner sits where the centred view's
        # would, under the title.
        node("list", (-500, 230), [grid_view(1000, 500)], [node("content")]),
        team_cell(),
    ])


def van_reward(i):
    return node("reward%d" % i, (120 * (i - 1), 0), [widget(110, 40)], [
        icon("iconSp", "icon_gold", 30, 30, (-30, 0)),
        lb("numLb", (20, 0), 18),
    ])


def caption_lb(name, y):
    return node(name, (-215, y), [label(size=20, pivot="Right")])


# A value runs right from its captions' column (the window sets where it starts); a name has a box
# of its own there, clear of the window's edge.
VALUE_X = -205
NAME_W = 240


def value_lb(name, y):
    return node(name, (VALUE_X, y), [label(size=20, pivot="Left")])


def name_lb(name, y):
    return node(name, (VALUE_X, y), [label(size=20, w=NAME_W, h=26, pivot="Left", **FIT)])


def crew_lb(name, y):
    return node(name, (VALUE_X, y), [label(size=20, w=NAME_W, h=26, pivot="Left", **FIT),
                                     collider(NAME_W, 30, (NAME_W // 2, 0))],
                [sp("stripSp", "jiugongge_di", NAME_W, 26, (NAME_W // 2, 0), depth=3)])


def guild_robot_wnd():
    return node("GuildRobotWnd", None, [panel(0), widget(700, 460)], [
        button("closeBtn", "btn_close", 60, 60, (320, 200)),
        lb("titleLb", (0, 200), 26),
        # The two crew names stand one under the other, as the goods they carry do.
        # The captions end where their values' column starts; a crew name, which opens the
        # player's profile, lies on a strip of its own.
        caption_lb("crewStrLb", 145),
        crew_lb("crewLb1", 145),
        crew_lb("crewLb2", 112),
        caption_lb("guildStrLb", 75),
        name_lb("guildLb", 75),
        caption_lb("goodsStrLb", 40),
        value_lb("goodsLb1", 40),
        value_lb("goodsLb2", 10),
        node("reward", (0, -50), None, [
            caption_lb("rewardStrLb", 0),
            node("slots", (-150, 0), None, [van_reward(1), van_reward(2), van_reward(3)]),
        ]),
        lb("cannotLb", (0, -50), 20, active=False),
        text_button("actionBtn", "btn_yellow", (0, -170)),
    ])


def record_msg(pos, w, size):
    """A record's line: the area it wraps in and the template of its pieces, which the rich text
    lays from their left ends, each line about its own height."""
    return node("msg", pos, None, [
        node("content", None, [widget(w, 30)]),
        node("ChatLabel", None, [label(size=size, h=size + 4, pivot="Left")], active=False),
    ])


def my_record_cell():
    # The list places a row's middle 400 into its view: the picture stands at the row's left end,
    # the line wraps between it and the watch button, its first line 18 below the row's top, so
    # that three lines keep inside the row.
    return node("RecordCell", None, [widget(800, 108)], [
        sp("resultSp", "record_win", 60, 60, (-360, 0)),
        record_msg((-320, 38), 560, 18),
        text_button("watchBtn", "btn_blue", (320, 0)),
    ], active=False)


def guild_record_cell():
    # A guild record's line runs nearly the view's width, so that one naming two players on each
    # side keeps to one line in its 40-high row.
    return node("RecordCell", None, [widget(800, 38)], [record_msg((-390, 0), 800, 16)], active=False)


def record_tab(name, pos):
    return icon_tab(name, "jiugongge_touming_di", 160, 60, pos, "iconsp", "tab_icon", 40)


def guild_record_wnd():
    return node("GuildRecordWnd", None, [panel(0), widget(1000, 560)], [
        button("closeBtn", "btn_close", 60, 60, (470, 250)),
        lb("titleLb", (0, 250), 26),
        node("tabs", (-380, 190), None, [record_tab("tab0", (0, 0)), record_tab("tab1", (180, 0))]),
        # The records' views hang from their top-left corners: centred a little below the middle.
        node("myPanel", (-410, 140), [grid_view(820, 360)], [node("content"), my_record_cell()]),
        node("guildPanel", (-410, 140), [grid_view(820, 360, 3)], [node("content"), guild_record_cell()],
             active=False),
    ])


def layouts(ui_root):
    return {
        "GuildBusiness/GuildBussinessUIWnd": guild_bussiness_ui_wnd(),
        "GuildBusiness/GuildResultWnd": guild_result_wnd(),
        "GuildBusiness/GuildAcceptTipWnd": guild_accept_tip_wnd(),
        "GuildBusiness/GuildBattleWaitNotice": guild_battle_wait_notice(),
        "GuildBusiness/GuildEscortChooseWnd": guild_escort_choose_wnd(),
        "GuildBusiness/GuildMakeTeamWnd": guild_make_team_wnd(),
        "GuildBusiness/GuildRobotWnd": guild_robot_wnd(),
        "GuildBusiness/GuildRecordWnd": guild_record_wnd(),
    }

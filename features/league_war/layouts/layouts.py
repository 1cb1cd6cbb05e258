"""The league war windows' layouts under content/Prefabs/UI/LeagueWar/: the city window with its
information and sign-up panels, the reward rules window, the gathering window with its gathering
list, the camp letter board panel, the king scene's window, and the throne's appointment and history
windows under MainLand/. Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, collider, grid_view, label, node, panel, sprite, texture, widget
from parts import button, labelled, lb, shifted, sp, text_input, window


def scroll(clip, children=None, depth=2):
    """A list's clipping panel centred on its parent: the list's view, and the content it scrolls,
    hang from the view's top-left corner."""
    return node("contentview", (-clip[0] // 2, clip[1] // 2), [grid_view(*clip, depth)],
                [node("content", None, [widget(10, 10)], children)])


# A side tab's icon stands at its left; its caption runs right from just past the icon in a box
# of its own that ends inside the tab.
TAB_W = 160
TAB_ICON_X = -50
TAB_CAPTION_AT = TAB_ICON_X + 20 + 4
TAB_CAPTION_W = TAB_W // 2 - 4 - TAB_CAPTION_AT


def tab(name, pos, extra=None):
    return button(name, "jiugongge_touming_di", TAB_W, 60, pos, [
        lb("btnLb", (TAB_CAPTION_AT, 0), w=TAB_CAPTION_W, h=30, pivot="Left", **FIT),
        sp("iconsp", "tab_icon", 40, 40, (TAB_ICON_X, 0)),
    ] + (extra or []))


def left_lb(name, pos=None, size=20):
    """A caption that starts at its position and runs right."""
    return node(name, pos, [label(size=size, pivot="Left")])


def pair(caption, value, pos):
    # The window places the value just past where its caption's text ends: the value runs right
    # from there.
    return [lb(caption, pos), left_lb(value, (pos[0] + 120, pos[1]))]


def info_panel():
    left = node("left", (-260, 0), None, [
        *pair("citytypestrLb", "citytypeLb", (-100, 200)),
        *pair("teammaxstrLb", "teammaxLb", (-100, 160)),
        node("conditionnode", (-100, 120), None, [
            lb("conditionstrLb"), node("medalsp", (100, 0), [sprite("icon_forcemedal", 30, 30), collider(30, 30)]), lb("conditionLb", (140, 0)),
            button("explainBtn", "btn_explain", 40, 40, (200, 0)),
        ]),
        sp("hadgathersp", "had_gather", 120, 40, (0, 80), [lb("hadgatherLb")]),
        labelled("gokingBtn", "btn_go", 160, 50, (0, -160)),
        sp("kingtagsp", "king_tag", 100, 40, (100, 200), [lb("kingtagLb")]),
        node("flagnode", (0, 0)),
        lb("ownernameLb", (0, -60)),
        labelled("inviteBtn", "btn_invite", 160, 50, (0, -220)),
    ])
    # From the view's top-left corner.
    content = [
        # Each value follows its caption, both running right from where they start.
        left_lb("ownerstrLb", (20, -20)), left_lb("ownerLb", (140, -20)),
        left_lb("fightstrLb", (20, -50)), left_lb("fightLb", (140, -50)),
        node("conquernode", (50, -90), None, [
            left_lb("conquerstrLb"), node("rewardnode", (0, -70)), labelled("ruleBtn", "btn_rule", 160, 50, (330, 0)),
        ]),
        # The condition wraps within the view from the captions' left edge, its first line just
        # under the rewards' band (the panel hangs it under their last row).
        node("joinconditionLb", (50, -210), [label(size=18, w=430, pivot="TopLeft", overflow="ResizeHeight")]),
        node("dailynode", (50, -220), None, [
            left_lb("dailystrLb"), node("dailyposnode", (0, -40)),
            # A reward line from the captions' left edge: its icon, then its amount.
            node("DailyrewardCell", None, [widget(300, 40)], [
                node("ressp", (15, 0), [sprite("icon_medal", 30, 30), collider(30, 30)]),
                node("rewardLb", (40, 0), [label(size=18, pivot="Left")]),
            ], active=False),
        ]),
    ]
    right = node("right", (180, 40), None, [scroll((500, 300), content)])
    bottom = node("bottom", (180, -220), None, [
        node("protectnode", (-150, 40), None, [lb("protectstrLb"), lb("protectLb", (140, 0))]),
        node("gathertimenode", (-150, 40), None, [lb("gathertimestrLb"), lb("gathertimeLb", (140, 0))]),
        node("gatherstartnode", (-150, 10), None, [lb("gatherstartstrLb"), lb("gatherstartLb", (140, 0))]),
        # Under the buttons' line, clear of the buttons that other states show.
        lb("cannotgatherLb", (40, -62), 18),
        # Gathering is offered only where joining a team is not: the panel shows the one it wants,
        # the gather button on the join button's place and its price between it and the call button.
        node("gathernode", (80, -20), None, [
            sp("costsp", "icon_gather_item", 30, 30, (-75, 0)), lb("costLb", (-40, 0)),
            labelled("gatherBtn", "btn_gather", 160, 50, (60, 0)),
        ], active=False),
        labelled("callBtn", "btn_call", 160, 50, (-100, -20)),
        # Over the whole screen, whose other controls its dimmed backdrop takes the taps of: the
        # backdrop stands at the screen's middle, wider than the widest screen.
        node("callnode", (-100, 56), [panel(5)], [
            node("callbg", (220, 184), [sprite("black", 3000, 1600, 0, color=[0, 0, 0, 0.5]), collider(3000, 1600)]),
            labelled("forceBtn", "btn_choose", 160, 46, (0, 25)),
            labelled("leagueBtn", "btn_choose", 160, 46, (0, -25)),
        ], active=False),
        labelled("joinBtn", "btn_join", 160, 50, (140, -20)),
    ])
    return node("LeagueInfoPanel", None, None, [left, right, bottom])


def team_row(name, extra=None, active=True, shift=(0, 0)):
    return node(name, None, [widget(480, 100)], shifted(shift, [
        node("flagnode", (-190, 0)),
        lb("nameLb", (-80, 20)),
        sp("fightbgsp", "fight_bg", 120, 30, (-80, -20)),
        lb("fightLb", (-80, -20), 18),
        sp("fighticon", "fight_icon", 30, 30, (-150, -20)),
        lb("memberLb", (60, 0), 18),
        labelled("actionBtn", "jiugongge_zuixiaoanniu_huang", 120, 50, (180, 0)),
    ] + (extra or [])), active)


def signup_panel():
    return node("LeagueSignUpPanel", None, None, [
        node("defendnode", (0, 180), None, team_row("row").get("children", []) + [lb("defendstrLb", (-200, 60))]),
        scroll((500, 260)),
        # The list places a team's middle at its view's left edge: the team's parts sit half the
        # view over, inside it.
        team_row("SignUpCell", active=False, shift=(250, 0)),
        lb("bottomtipLb", (0, -260), 18),
    ], active=False)


def city_wnd():
    return window("LeagueWarCityWnd", [
        node("node", None, None, [
            lb("titleLb", (0, 280), 28),
            button("btnClose", "btn_close", 64, 64, (530, 280)),
            node("lefttag", (-480, 150), None, [tab("btn1", (0, 0)), tab("btn2", (0, -70)), tab("btn3", (0, -140))]),
            node("panelnode", (60, -20), None, [
                info_panel(), signup_panel(), report_panel(),
            ]),
        ]),
    ])


def rule_row(i):
    parts = [lb("rulestrLb", (-250, 0))]
    for k in (1, 2, 3):
        parts += [node("rewardsp%d" % k, (-100 + k * 120, 0), [sprite("icon_res", 30, 30), collider(30, 30)]),
                  lb("rewardLb%d" % k, (-60 + k * 120, 0), 18)]
    # The four rows stand 50 apart about the view's middle, all inside its 220 height: the content
    # is no taller than the view, so nothing is left to scroll to.
    return node("RuleCell_%d" % i, (0, 125 - i * 50), None, parts)


def reward_rule_wnd():
    return window("LeagueWarCityRewardRuleWnd", [
        node("bgtexture", None, [texture(720, 420, 1, "reward_rule_bg")]),
        lb("titleLb", (0, 180), 28),
        button("closeBtn", "btn_close", 64, 64, (330, 180)),
        scroll((660, 220), [node("infonode", (330, -110), None, [rule_row(i) for i in (1, 2, 3, 4)])]),
        lb("bottomtipLb", (0, -170), 18),
    ])


# A side stands 140 from the row's middle; its name runs in a box of its own from 5 inside the row's
# edge to 5 short of the middle, over the gathering's time, which stands between the side's buttons.
GATHER_SIDE_X = 140
GATHER_NAME_W = 190


def side(prefix, flagnode, numname, toward_middle):
    # The flag is drawn at half size so that the flag, the two captions and the button stand
    # one above the other within the row's height.
    flag = node(flagnode, (0, 46))
    flag["scale"] = [0.5, 0.5, 1]
    return node(prefix + "node", None, None, [
        flag,
        lb(prefix + "nameLb", (toward_middle * (GATHER_SIDE_X - 5 - GATHER_NAME_W / 2), 12), w=GATHER_NAME_W, h=24,
           **FIT),
        lb(numname, (0, -10), 18),
        labelled(prefix + "actionBtn", "btn_action", 120, 46, (0, -44)),
    ])


def gather_cell():
    attack = side("attack", "attcktflagnode", "attacknumLb", 1)
    attack["position"] = [-GATHER_SIDE_X, 0, 0]
    defence = side("defence", "defenceflagnode", "defencennumLb", -1)
    defence["position"] = [GATHER_SIDE_X, 0, 0]
    # The list places a row's centre 8 px from its view's left edge and 72 below its band's top
    # (138 a band): the parts sit a half row to the right and 3 up, so the row lies from 8 px in
    # and fills its band, the last one too.
    return node("GatherCell", None, [widget(400, 138)], shifted((200, 3), [
        sp("leaguebgSp", "gather_bg", 400, 138),
        sp("campbgSp2", "gather_bg_self", 400, 138),
        attack, defence,
        node("middlenode", None, None, [
            lb("citynameLb", (0, 40)),
            node("timenode", (0, -40), None, [
                lb("gatherstrLb", (0, 20), 18),
                sp("timeParBg", "bar_bg", 120, 16, (0, -10), [
                    node("timeParFore", None, [sprite("bar_fore", 118, 14, depth=2, spriteType="Filled",
                                                      fillDirection="Horizontal", fillAmount=0)]),
                    lb("timeLb", None, 16),
                ]),
            ]),
        ]),
    ]), active=False)


def gather_panel():
    # The list's view stands a little right of the panel's middle, clear of the window's side tabs.
    view = scroll((840, 440))
    view["position"][0] += 24
    # The attack and defence tabs stand above the view, wholly clear of it.
    return node("LeagueGatherPanel", None, None, [
        node("tag", (-300, 250), None, [
            labelled("attackBtn", "jiugongge_shangyeqian_ct", 140, 50, (0, 0),
                     [sp("tipSp", "red_dot", 20, 20, (60, 20), active=False)]),
            labelled("defenceBtn", "jiugongge_shangyeqian_ct", 140, 50, (150, 0),
                     [sp("tipSp", "red_dot", 20, 20, (60, 20), active=False)]),
        ]),
        lb("emptytipLb", (0, 0)),
        view,
        gather_cell(),
    ], active=False)


def gather_wnd():
    return window("LeagueWarGatherWnd", [
        node("node", None, None, [
            node("toppanel", None, [panel(5)], [
                lb("titleLb", (0, 280), 28),
                button("btnClose", "btn_close", 64, 64, (530, 280)),
                node("lefttag", (-480, 150), None, [
                    tab("btn1", (0, 0)),
                    tab("btn2", (0, -70), [sp("tipsp", "red_dot", 20, 20, (70, 25), active=False)]),
                ]),
            ]),
            node("panelnode"),
            gather_panel(),
        ]),
    ])


# The board places a message at (68, -64) from its view's top-left corner and the next one a
# message's height lower, so a message's parts hang from 64 above that point, the head at the view's
# left edge; its bubble grows downwards with its text.
MESSAGE_AT = (420 - 68, 15.5)
# The sender's name at its longest reads in this box at three quarters of its size or more.
SENDER_NAME_W = 166


def message_cell():
    return node("LeagueMessageCell", None, [widget(800, 110)], [
        node("Left", None, None, shifted(MESSAGE_AT, [
            sp("iconbgsp", "head_frame", 80, 80, (-340, 0), [
                node("iconsp", None, [sprite("head_1", 70, 70, depth=2), collider(70, 70)]),
            ]),
            node("msgbgsp", (-260, 30), None, [
                node("msgbgcontentsp", (270, 0.5), [sprite("bubble", 546, 91, pivot="Top"),
                                                    dict(collider(546, 91), center=[0, -45.5, 0])]),
                node("MsgContent", (20, -30), [widget(510, 27)]),
                # The sender's line fills the 18 units between the bubble and the message above: the
                # name in a box of its own, which takes its taps, then the position tags past it.
                node("rolenameLb", (0, 9.5), [label(size=18, h=18, w=SENDER_NAME_W, pivot="Left", **FIT),
                                              dict(collider(SENDER_NAME_W, 18), center=[SENDER_NAME_W / 2, 0, 0])]),
                lb("timeLb", (420, 9.5), 16),
                node("displayIcons", (SENDER_NAME_W + 4 + 10, 9.5), None, [
                    sp("mainlandposSp", "mainland_tag", 20, 20, (0, 0)),
                    sp("forceposSp", "force_tag", 20, 20, (30, 0)),
                ]),
                node("transSp", (520, 9.5), [sprite("trans_1", 20, 20), {"type": "QVSpriteAnimation", "prefix": "trans_", "fps": 8}],
                     active=False),
            ]),
        ])),
        # The rich text lays its words from the top-left corner of their place, rightwards from the
        # message's area inside the bubble.
        node("ChatLabel", None, [label(size=22, h=27, pivot="TopLeft")], active=False),
        node("ChatFace", None, [sprite("face_1", 30, 30)], active=False),
    ], active=False)


# The lists beside the windows' left tabs (which end 400 left of the middle) start right of them.
BESIDE_TABS = (30, 0)


def message_panel():
    return node("LeagueMessagePanel", BESIDE_TABS, None, [
        lb("emptytipLb", (0, 0)),
        scroll((840, 440)),
        message_cell(),
        node("Bottom", (0, -250), None, [
            text_input("ChatInput", (-100, 0), 600, 50, picture="input_bg"),
            labelled("SendButton", "btn_send", 160, 50, (300, 0)),
            # A letter's price stands under the send button.
            node("costnode", (300, -40), None, [sp("costsp", "icon_gold", 24, 24, (-30, 0)), lb("costLb", None, 18)]),
        ]),
    ])


def buy_row(name, pos):
    base = name[:-4]
    return node(name, pos, None, [
        lb(base + "maxstrLb", (-120, 0)), lb(base + "maxLb", (40, 0)),
        button(base + "addBtn", "btn_add", 40, 40, (130, 0)),
    ])


def self_buy_node():
    return node("LeagueSelfBuyNode", None, None, [
        buy_row("straightsnode", (-200, 20)), buy_row("straighttimesnode", (-200, -20)),
        buy_row("skillrecovernode", (200, 20)), buy_row("skillrecovertimesnode", (200, -20)),
    ])


def team_member_cell():
    # The list places a slot's middle 140 below the top of its 202-high place: the slot's parts sit
    # 39 higher, in the middle of the place, so the last line of slots ends inside the view.
    return node("LeagueTeamMemberCell", None, [widget(136, 202)], shifted((0, 39), [
        sp("bgsp", "slot_bg", 136, 202),
        sp("otherbg", "slot_other_bg", 136, 202), sp("selfbg", "slot_self_bg", 136, 202, active=False),
        lb("indexLb", (0, 85)),
        node("rolenode", (0, 20)),
        sp("possp", "force_tag", 30, 30, (-45, 60)),
        # The name keeps to its slot.
        lb("nameLb", (0, -40), 16, w=130, h=24, **FIT),
        labelled("actionBtn", "jiugongge_zuixiaoanniu_huang", 120, 46, (0, -77)),
    ]), active=False)


# Where the king city's league lines start, one every 36 downwards.
KING_LINES_AT = (0, 170)


def check_team_wnd():
    return window("LeagueWarCheckSingleTeamWnd", [
        lb("titleLb", (0, 280), 28),
        button("btnClose", "btn_close", 64, 64, (530, 280)),
        labelled("explainBtn", "btn_explain", 120, 46, (-480, 280)),
        # The window moves the purchase area to 230 above the middle at the king city, where the
        # leagues' lines stand in its place: the top part stands at the window's middle so that the
        # area comes under the title there, and the lines start below it, above the slot list.
        node("top", None, None, [
            node("titlenode", None, None, [
                node("singlenode", (0, 200), None, [
                    lb("leaguenameLb", (-200, 0)), lb("memberstrLb", (100, 0)), lb("memberLb", (220, 0)),
                ]),
                node("kingnode", KING_LINES_AT),
                # The pattern of a league's line rests where the first line stands.
                node("teamheadcell", KING_LINES_AT, None, [
                    lb("leaguenameLb", (-200, 0), 18), lb("memberstrLb", (100, 0), 18), lb("memberLb", (220, 0), 18),
                ], active=False),
            ]),
            node("buyform", (0, 130)),
        ]),
        # The list's view hangs from its top-left corner; its background lies behind it, covering it,
        # outside the view so that the view holds the slots alone.
        sp("contentbg", "content_bg", 856, 280, (0, -80)),
        node("contentview", (-428, 60), [grid_view(856, 280)], [node("content", None, [widget(10, 10)])]),
        node("bottom", (0, -250), None, [
            node("timenode", (-200, 0), None, [lb("timestrLb"), lb("timeLb", (140, 0))]),
            node("selfbottom", (250, 0), None, [labelled("startBtn", "btn_start", 160, 50)]),
        ]),
    ])


def count_row(prefix):
    return node(prefix + "node", (0, 90 if prefix == "first" else -10), None, [
        sp(prefix + "tipssp", "tips_bg", 400, 30, (0, 30), [lb(prefix + "tipsLb")]),
        node("buttonnode", (0, -20), None, [
            button("reducetenbtn", "btn_reduce_ten", 50, 50, (-170, 0)),
            button("reduceonebtn", "btn_reduce", 50, 50, (-100, 0)),
            sp("numbgsp", "num_bg", 100, 40, (0, 0), [lb("numLb")]),
            button("addonebtn", "btn_add", 50, 50, (100, 0)),
            button("addtenbtn", "btn_add_ten", 50, 50, (170, 0)),
        ]),
    ])


def buy_times_wnd():
    return window("LeagueWarBuyTimesWnd", [
        lb("titleLb", (0, 200), 28),
        button("closebtn", "btn_close", 64, 64, (260, 200), [sp("iconsp", "close_icon", 40, 40)]),
        count_row("first"), count_row("second"),
        node("pricenode", (0, -90), None, [
            lb("pricestrLb", (-80, 0)), sp("pricesp", "icon_gold", 30, 30, (0, 0)), lb("priceLb", (60, 0)),
        ]),
        node("bottom", (0, -170), None, [
            lb("bottomtipLb", (0, 40), 18),
            button("buyBtn", "btn_buy", 160, 50, None, [lb("buyBtnLb")]),
        ]),
    ])


# A side of a battle: the flag at three quarters of its size, the league's name under it in a box
# of its own narrower than the sides are apart, and the result under the name.
BATTLE_NAME_W = 180


def battle_side(name, x):
    flag = node("flagnode", (0, 24))
    flag["scale"] = [0.75, 0.75, 1]
    return node(name, (x, 0), None, [flag, lb("nameLb", (0, -20), w=BATTLE_NAME_W, h=22, **FIT),
                                     sp("resultsp", "win_biao", 60, 30, (0, -48))])


def report_cell():
    return node("ReportCell", None, [widget(760, 150)], [
        lb("titleLb", (0, 55)), battle_side("attacknode", -250), battle_side("defencenode", 100),
        labelled("checkBtn", "btn_check", 100, 40, (250, 20)), labelled("detailBtn", "btn_detail", 100, 40, (250, -30)),
    ], active=False)


def report_panel():
    return node("LeagueLastReportPanel", None, None, [
        lb("emptytipLb", (0, 0)),
        scroll((800, 440)),
        # The list places a group's middle at its view's left edge, its top at the view's top, and the
        # next group where this one ends: the group's parts sit back by half the view's width.
        node("LeagueReporttitleCell", None, [widget(800, 60)], shifted((400, 0), [
            node("bgsp", None, [sprite("title_bg", 800, 60), collider(800, 60)], [
                lb("timeLb", (-200, 0)), sp("rowsp", "arrow", 30, 30, (350, 0)),
            ]),
            node("contentnode", (0, -110)),
        ]), active=False),
        report_cell(),
    ], active=False)


def self_report_wnd():
    round_row = node("RoundResultCell", None, [widget(600, 140)], [
        lb("titleLb", (0, 50)), battle_side("attacknode", -200), battle_side("defencenode", 100),
        labelled("checkBtn", "btn_check", 100, 40, (250, 20)), labelled("detailBtn", "btn_detail", 100, 40, (250, -30)),
    ], active=False)
    big = node("ResultBigCell", None, [widget(900, 60)], [
        # The list places a report's middle 446 right of its view's left edge and 42 below the top of
        # its place: the report sits 4 over and 12 up, a little narrower than the view, in its place.
        node("bgsp", (4, 12), [sprite("title_bg", 892, 60), collider(892, 60)], [
            sp("sidesp", "jingong", 60, 40, (-390, 0), [lb("attackLb", (0, -18), 16), lb("defendLb", (0, -18), 16)]),
            sp("newsp", "new_tag", 40, 20, (-320, 15)), lb("resultLb", (-260, 0)),
            lb("citynameLb", (-100, 0)), lb("timeLb", (200, 0)), sp("arrowsp", "arrow", 30, 30, (400, 0)),
        ]),
        # An opened report's rounds stand from the report's bottom edge down, one round a place.
        node("contentnode", (4, -107), [widget(892, 10)], [node("form")]),
    ], active=False)
    return window("LeagueWarSelfReportWnd", [
        node("toppanel", None, [panel(5)], [
            lb("titleLb", (0, 280), 28),
            button("btnClose", "btn_close", 64, 64, (530, 280)),
            node("lefttag", (-480, 150), None, [
                tab("btn1", (0, 0), [sp("tipsp", "red_dot", 20, 20, (70, 25), active=False)]),
                tab("btn2", (0, -70), [sp("tipsp", "red_dot", 20, 20, (70, 25), active=False)]),
            ]),
        ]),
        # The view hangs from its top-left corner right of the tabs; the rows stand 446 into it.
        node("contentview", (-390, 240), [grid_view(900, 480)], [node("content", None, [widget(10, 10)])]),
        lb("emptyLb", (0, 0)),
        big, round_row,
    ])


# The duels' list places its two columns' middles 358 and 358 + 494 right of its view's left edge,
# 31 below its top, one line every 127: a duel's parts sit back by 128, from 230 left of that point
# to 196 right of it, so that both columns lie inside the view. The list stops 16 short of its
# content's end: the parts sit 29 lower, from 31 above that point to 80 below it, so that the last
# line's parts show inside the view where it stops.
DETAIL_SHIFT = (230 - 358, -29)


def detail_result_wnd():
    # A player's level, then the name from just past it in a box of its own that ends before the
    # next player's level, or at the row's end, above the watch button.
    def player(name, x, end):
        return node(name, (x, 0), None, [left_lb("levelLb", (-85, 8), 18),
                                         lb("nameLb", (-30, 8), 18, w=end - x + 30, h=24, pivot="Left", **FIT),
                                         sp("resultsp", "win_biao", 60, 30, (0, -35))])
    return window("LeagueWarDetailResultWnd", [
        lb("titleLb", (0, 230), 28),
        button("btnClose", "btn_close", 64, 64, (460, 230)),
        node("contentview", (-460, 170), [grid_view(920, 340)], [node("content", None, [widget(10, 10)])]),
        lb("emptyLb", (0, 0)),
        node("DetailResultCell", None, [widget(494, 127)], shifted(DETAIL_SHIFT, [
            lb("roundLb", (-180, 40)), player("attacknode", -120, -9), player("defencenode", 80, 196),
            labelled("watchBtn", "btn_watch", 80, 40, (150, -30)),
        ]), active=False),
    ])


def season_end_wnd():
    return window("LeagueWarSeasonEndWnd", [
        node("bode", None, None, [
            sp("titlesp", "title_bg", 300, 50, (0, 150), [lb("titleLb", None, 26)]),
            button("closeBtn", "btn_close", 64, 64, (260, 150)),
            lb("tipLb", (0, 20)),
            labelled("sureBtn", "btn_sure", 160, 50, (0, -120)),
        ]),
    ])


def attack_gather_list_wnd():
    return window("LeagueWarAttackGatherListWnd", [
        lb("titleLb", (0, 280), 28),
        button("btnClose", "btn_close", 64, 64, (450, 280)),
        node("contentview", (-428, 245), [grid_view(856, 490)], [node("content", None, [widget(10, 10)])]),
        lb("emptyLb", (0, 0)),
        # The list places a gathering's middle 14 right of its view's left edge and 63 below its top,
        # one every 114: the gathering's parts sit back by that, in the middle of its place.
        node("AttackGatherCell", None, [widget(856, 114)], shifted((428 - 14, -114 // 2 + 63), [
            node("flagnode", (-360, 0)), lb("nameLb", (-220, 20)), lb("numLb", (-220, -20), 18),
            node("timenode", (60, 0), None, [
                lb("gatherstrLb", (0, 25), 18),
                sp("timeParBg", "bar_bg", 160, 16, (0, -5), [
                    node("timeParFore", None, [sprite("bar_fore", 158, 14, depth=2, spriteType="Filled",
                                                      fillDirection="Horizontal", fillAmount=0)]),
                    lb("timeLb", None, 16),
                ]),
            ]),
            labelled("checkBtn", "btn_check", 120, 46, (330, 0)),
        ]), active=False),
    ])


def invite_wnd():
    return window("LeagueWarInviteWnd", [
        lb("titleLb", (0, 200), 28),
        button("closebtn", "btn_close", 64, 64, (400, 200)),
        node("contentview", (-380, 130), [grid_view(760, 260)], [node("content", None, [widget(10, 10)])]),
        # The list places an invitation's middle 73 right of its view's left edge and 68 below its top,
        # one every 118: the invitation's flag, name and button sit back by that, in the middle of its
        # place.
        node("InviteCell", None, [widget(760, 118)], shifted((380 - 73, -118 // 2 + 68), [
            node("flagnode", (-300, 0)), lb("nameLb", (-150, 0)),
            labelled("actionBtn", "btn_action", 120, 46, (280, 0)),
        ]), active=False),
    ])


def invite_list_wnd():
    return window("LeagueWarInviteListWnd", [
        sp("titlesp", "title_bg", 300, 50, (0, 200), [lb("titleLb", None, 26)]),
        button("btnClose", "btn_close", 64, 64, (260, 200)),
        node("contentnode", None, None, [
            # The league rows stand 468 right of the view's left edge: the view hangs from its
            # top-left corner so that they are centred, and is wide enough to show them whole.
            node("contentview", (-468, 145), [grid_view(718, 290)], [node("content", None, [widget(10, 10)])]),
        ]),
        # The league's row stands a little left of the cell's middle; the invite button stands at
        # the row's right end under the leader's line, as the join row's apply button does, so the
        # leader's name at its longest keeps its line and the button its taps.
        node("LeagueWarInviteListCell", None, [widget(420, 127)], [
            node("cellposNode", (-60, 0)),
            labelled("actionBtn", "btn_action", 100, 40, (160, -36)),
        ], active=False),
    ])


def task_wnd():
    return window("LeagueWarTaskWnd", [
        node("top", (0, 280), None, [labelled("explainbtn", "btn_explain", 120, 46, (-480, -60))]),
        node("lefttag", (-480, 150), None, [tab("btn1", (0, 0), [sp("tipsp", "red_dot", 20, 20, (70, 25), active=False)])]),
        # The quests' view starts right of the tab, the rewards' view right of the quests'.
        node("movenode", None, None, [
            node("Left", (-140, 0), None, [
                node("timenode", (-200, 220), None, [lb("lefttiemstrLb"), lb("lefttiemLb", (120, 0))]),
                lb("tipLb", (0, -230), 18),
                node("contentview", (-260, 190), [grid_view(520, 380)], [node("content", None, [widget(10, 10)])]),
                lb("tipsLb", (0, 0)),
            ]),
            node("Right", (335, 0), None, [
                lb("namestrLb", (0, 200)), lb("rewardstrLb", (0, 60)),
                lb("explainLb", (0, 150)),
                # The rewards' view hangs from its top-left corner and its three icons a row start 20
                # in: a view just that wide, its corner placed to centre them under the caption and
                # to keep the view on the screen and above the claim button.
                node("rewardnode", (0, -60), None, [
                    node("contentview", (-212, 100), [grid_view(424, 190)],
                         [node("content", None, [widget(10, 10)])]),
                ]),
                # The claim button shows once a quest is chosen.
                labelled("getBtn", "btn_get", 160, 50, (0, -180), active=False),
                lb("hadgetLb", (0, -180)),
            ]),
        ]),
        # A quest row hangs from its left edge, a little in from the view's: its parts stand right
        # of the row's node.
        node("TaskCell", None, [widget(500, 64)], [
            node("bgsp", (250, 0), [sprite("jiugongge_xuanfudi", 500, 64), collider(500, 64)]),
            lb("titleLb", (130, 0)), lb("progressLb", (400, 0), 18),
            sp("finishsp", "finish_tag", 60, 30, (470, 0), active=False),
        ], active=False),
    ])


def msg_wnd():
    # The events' list places an event's middle at its view's left edge, 58 below its top, one every
    # 118: the event's parts sit back by that, in the middle of its place.
    event_cell = node("LeagueWarMsgCell", None, [widget(840, 118)], shifted((420, -118 // 2 + 58), [
        # The city's name and what the league did there run right from the row's left part.
        node("citynameLb", (-400, 20), [label(pivot="Left")]), node("sideLb", (-400, -20), [label(size=18, pivot="Left")]),
        lb("numLb", (0, 0), 18), lb("timeLb", (180, 0), 16),
        labelled("goBtn", "btn_go", 120, 46, (340, 0)),
    ]), active=False)
    return window("LeagueWarMsgWnd", [
        node("node", None, None, [
            node("toppanel", None, [panel(5)], [
                lb("titleLb", (0, 280), 28),
                button("btnClose", "btn_close", 64, 64, (530, 280)),
                node("lefttag", (-480, 150), None, [
                    tab("btn1", (0, 0), [sp("tipsp", "red_dot", 20, 20, (70, 25), active=False)]),
                    tab("btn2", (0, -70), [sp("tipsp", "red_dot", 20, 20, (70, 25), active=False)]),
                ]),
            ]),
            node("panelnode"),
            node("LeagueMsgPanel", None, None, [
                node("contentnode", BESIDE_TABS, None, [lb("emptytipLb", (0, 0)), scroll((840, 440)), event_cell]),
            ], active=False),
        ]),
    ])


def king_ui_wnd():
    return window("LeagueWarKingUIWnd", [
        button("closeBtn", "btn_close", 64, 64, (530, 280)),
        node("kingstand", (0, -40), [widget(200, 360), collider(200, 360)]),
        lb("kingnameLb", (0, 180), 26),
        node("left", (-420, 200), None, [
            node("flagnode", (0, 60)),
            # Each caption runs right from the column's start, its value from just past its text.
            left_lb("leaguestrLb", (-100, 0)), left_lb("leagueLb", (0, 0)),
            left_lb("countrystrLb", (-100, -40)), left_lb("countryLb", (0, -40)),
        ]),
        node("right", (420, -240), None, [labelled("historyBtn", "btn_history", 160, 50)]),
    ])


def mainland_appoint_wnd():
    return window("MainLandAppointWnd", [
        lb("titleLb", (0, 200), 28),
        button("closeBtn", "btn_close", 64, 64, (220, 200)),
        node("contentview", (-170, 170), [grid_view(340, 340)], [node("content", None, [widget(10, 10)])]),
        node("PositionCell", None, [widget(400, 80)], [
            # The list places a position's middle 164 right of its view's left edge: the button
            # and its count stand inside the view's 340.
            labelled("posBtn", "btn_position", 200, 60, (-60, 0)),
            lb("leftLb", (106, 0), 18),
        ], active=False),
    ])


def mainland_history_wnd():
    return window("MainLandHistoryWnd", [
        lb("titleLb", (0, 230), 28),
        button("closeBtn", "btn_close", 64, 64, (360, 230)),
        node("captions", (0, 180), None, [
            lb("seasonLb", (-300, 0)), lb("kingLb", (-120, 0)),
            # The medals' caption runs right from its icon.
            node("medalsp", (50, 0), [sprite("icon_forcemedal", 30, 30), collider(30, 30)]),
            node("medalLb", (72, 0), [label(pivot="Left")]),
            lb("timeLb", (280, 0)),
        ]),
        node("contentview", (-340, 160), [grid_view(680, 340)], [node("content", None, [widget(10, 10)])]),
        node("HistoryCell", None, [widget(680, 52)], [
            lb("seasonLb", (-300, 0), 18),
            node("resultnode", None, None, [
                lb("kingLb", (-120, 0), 18),
                node("medalsp", (50, 0), [sprite("icon_forcemedal", 30, 30), collider(30, 30)]),
                lb("medalLb", (110, 0), 18),
                lb("timeLb", (280, 0), 18),
            ]),
            node("unresultnode", None, None, [lb("tipLb", (60, 0), 18)]),
        ], active=False),
    ])


def layouts(ui_root):
    return {
        "LeagueWar/LeagueWarCityWnd": city_wnd(),
        "LeagueWar/LeagueWarCityRewardRuleWnd": reward_rule_wnd(),
        "LeagueWar/LeagueWarGatherWnd": gather_wnd(),
        "LeagueWar/LeagueMessagePanel": message_panel(),
        "LeagueWar/LeagueWarCheckSingleTeamWnd": check_team_wnd(),
        "LeagueWar/LeagueSelfBuyNode": self_buy_node(),
        "LeagueWar/LeagueTeamMemberCell": team_member_cell(),
        "LeagueWar/LeagueWarBuyTimesWnd": buy_times_wnd(),
        "LeagueWar/LeagueWarSelfReportWnd": self_report_wnd(),
        "LeagueWar/LeagueWarDetailResultWnd": detail_result_wnd(),
        "LeagueWar/LeagueWarSeasonEndWnd": season_end_wnd(),
        "LeagueWar/LeagueWarAttackGatherListWnd": attack_gather_list_wnd(),
        "LeagueWar/LeagueWarInviteWnd": invite_wnd(),
        "LeagueWar/LeagueWarInviteListWnd": invite_list_wnd(),
        "LeagueWar/LeagueWarTaskWnd": task_wnd(),
        "LeagueWar/LeagueWarMsgWnd": msg_wnd(),
        "LeagueWar/LeagueWarKingUIWnd": king_ui_wnd(),
        "MainLand/MainLandAppointWnd": mainland_appoint_wnd(),
        "MainLand/MainLandHistoryWnd": mainland_history_wnd(),
    }

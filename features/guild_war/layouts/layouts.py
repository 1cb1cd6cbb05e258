"""The guild war windows' layouts under content/Prefabs/UI/GuildBattle/: the war map's HUD, a war
point's information window and a point's war schedule, and the duel's names panel in battle. Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, collider, grid_view, label, node, sprite, widget
from parts import button, icon_tab, labelled, lb, shifted, sp, window


def dot(pos):
    return sp("tipsp", "red_dot", 20, 20, pos, active=False)


def scroll(clip, children=None, depth=2, pos=None):
    """A list's clipping panel centred at `pos`: the list's view hangs from its top-left corner."""
    x, y = pos or (0, 0)
    return node("contentview", (x - clip[0] // 2, y + clip[1] // 2), [grid_view(*clip, depth)],
                [node("content", None, [widget(10, 10)], children)])


def ui_wnd():
    return window("GuildBattleUIWnd", [
        node("touch", None, [widget(1136, 640), collider(1136, 640)]),
        node("TopRight", (400, 290), None, [node("BuyTitle")]),
        button("closeBtn", "btn_back", 80, 80, (-520, 270)),
        node("LeftDown", (-386, -250), None, [
            labelled("applyBtn", "btn_apply", 100, 100, (0, 100), [dot((40, 40))]),
            labelled("reportBtn", "btn_report", 100, 100, (120, 100), [dot((40, 40))]),
            labelled("explainBtn", "btn_explain", 100, 100, (240, 100)),
        ]),
    ])


def pair(caption, value, pos):
    return [lb(caption, pos), lb(value, (pos[0] + 120, pos[1]))]


def ended_pair(caption, value, at, w=None):
    """A caption ending at `at` and its value running right from just past it; given a width `w`,
    the value shrinks to keep within it."""
    boxed = {} if w is None else dict(w=w, **FIT)
    return [node(caption, at, [label(pivot="Right")]), node(value, (at[0] + 10, at[1]), [label(pivot="Left", **boxed)])]


def reward_tip(name, y):
    return node(name, (-100, y), [label(size=16, w=200, pivot="Left", overflow="ResizeHeight")])


def point_info_wnd():
    return window("GuildPointInfoWnd", [
        lb("titleLb", (0, 250), 26),
        button("closeBtn", "btn_close", 60, 60, (440, 250)),
        node("top", (-300, 150), None, [
            # Each caption ends where its value starts.
            *ended_pair("typestrLb", "typeLb", (40, 40)),
            *ended_pair("teamstrLb", "teamLb", (40, 0)),
            # The holder's name and level run to the window's side above the Teams button, which
            # stands beside the holder's power.
            *ended_pair("ownerstrLb", "ownerLb", (390, 40), w=300),
            *ended_pair("fightstrLb", "fightLb", (390, 0)),
            labelled("checkteamBtn", "btn_small", 140, 50, (665, -5)),
        ]),
        node("reward", (-300, 40), None, [
            # A tip wraps under its caption, left of the rewards.
            lb("attackstrLb", (0, 0)), reward_tip("attacktipLb", -30), node("attackpos", (150, 0)),
            lb("holdstrLb", (0, -90)), reward_tip("holdtipLb", -120), node("holdpos", (150, -90)),
        ]),
        node("time", (-300, -120), None, [
            # The times count down from their left edges, which stand past their captions.
            lb("fighttimestrLb", (0, 0)), lb("fighttimeLb", (120, 0), pivot="Left"),
            node("applytime", (0, -30), None, [lb("applytimestrLb"), lb("applytimeLb", (120, 0), pivot="Left")]),
            lb("applyendLb", (0, -30)),
        ]),
        lb("stateLb", (0, -190)),
        node("bottom", (0, -250), None, [
            labelled("checkapplyBtn", "btn_small", 160, 50, (-300, 0)),
            labelled("actionBtn", "btn_big", 160, 50, (0, 0)),
            labelled("lastrecordBtn", "btn_small", 160, 50, (300, 0)),
        ]),
    ])


def schedule_wnd():
    # The schedule places a round's middle 350 right of its view's left edge: the round's parts sit
    # back by 110, in the middle of the view's width.
    cell = node("CheckScheduleCell", None, [widget(900, 100)], shifted((460 - 350, 0), [
        lb("indexLb", (-380, 0)),
        lb("timeLb", (-250, 0)),
        # Each guild's name runs from its start in a box of its own, up to the button after it.
        lb("leftnameLb", (-170, 0), 18, w=180, h=26, pivot="Left", **FIT),
        labelled("leftBtn", "btn_small", 120, 44, (80, 0)),
        lb("rightnameLb", (144, 0), 18, w=152, h=26, pivot="Left", **FIT),
        labelled("rightBtn", "btn_small", 120, 44, (360, 0)),
    ]), active=False)
    return window("GuildCheckScheduleWnd", [
        lb("titleLb", (0, 250), 26),
        lb("tipLb", (0, -250), 18),
        button("closeBtn", "btn_close", 60, 60, (440, 250)),
        scroll((920, 340)),
        cell,
    ])


def check_team_wnd():
    cell = node("TeamRoleCell", None, [widget(130, 200)], [
        sp("bgsp", "team_slot_bg", 130, 200),
        lb("indexLb", (-50, 85)),
        node("rolenode", (0, 20)),
        labelled("actionBtn", "jiugongge_xiaoanniu_lan", 110, 44, (0, -75)),
    ], active=False)
    return window("GuildCheckTeamWnd", [
        lb("titleLb", (0, 270), 26),
        button("closeBtn", "btn_close", 60, 60, (440, 270)),
        lb("toptipLb", (0, 230), 18),
        # The time counts down from its left edge, which the window stands just past its caption.
        node("time", (-420, 200), None, [lb("timestrLb"), lb("timeLb", (120, 0), pivot="Left")]),
        lb("numstrLb", (200, 200)), lb("numLb", (320, 200)),
        scroll((920, 340)),
        cell,
        # Another guild's team shows its confirm button, one's own its quit and win purchase: the
        # window shows the one it wants.
        node("okarea", (0, -250), None, [labelled("okBtn", "btn_big", 160, 50)], active=False),
        node("ownarea", (300, -250), None, [labelled("quitBtn", "btn_big", 160, 50)]),
        node("winarea", (-300, -250), None, [
            lb("winstrLb"), lb("winLb", (140, 0)), button("buyBtn", "btn_add", 40, 40, (220, 0)),
        ]),
    ])


def tab(name, pos):
    return icon_tab(name, "jiugongge_touming_di", 160, 60, pos, "iconsp", "tab_icon", 40, [dot((70, 25))])


def round_row(name, results, shift=(0, 0)):
    kids = [
        lb("titleLb", (-380, 0)),
        lb("leftnameLb", (-200, 20)), sp("leftsp", "win_biao", 60, 40, (-200, -20)),
        lb("rightnameLb", (100, 20)), sp("rightsp", "lost_biao", 60, 40, (100, -20)),
        labelled("checkBtn", "btn_small", 120, 44, (260, 0)),
        labelled("detailBtn", "btn_small", 120, 44, (390, 0)),
    ]
    if results:
        kids += [lb("leftresultLb", (-120, -20)), lb("rightresultLb", (180, -20))]
    return node(name, None, [widget(900, 130)], shifted(shift, kids), active=False)


def check_result_wnd():
    # The list places a report's middle 446 right of its view's left edge: its parts sit 14 over, in
    # the middle of the view.
    big = node("ResultBigCell", None, [widget(900, 60)], shifted((460 - 446, 0), [
        button("bgsp", "report_bg", 900, 56),
        sp("newsp", "new_tag", 40, 24, (-430, 20), active=False),
        sp("arrowsp", "arrow", 24, 24, (420, 0)),
        sp("tagsp", "jingong", 60, 40, (-380, 0), [lb("attackLb"), lb("defLb")]),
        lb("resultLb", (-300, 0)),
        lb("nameLb", (-150, 0)),
        lb("timeLb", (250, 0)),
        node("content", (0, -30), [widget(900, 10)], [node("form")], active=False),
    ]), active=False)
    return window("GuildCheckBattleResultWnd", [
        lb("titleLb", (0, 270), 26),
        button("closeBtn", "btn_close", 60, 60, (440, 270)),
        # The tabs stand in a row over the reports, which take the window's width under them.
        node("tabs", (-380, 230), None, [tab("btn1", (0, 0)), tab("btn2", (170, 0))]),
        lb("emptyLb", (0, 0)),
        scroll((920, 400), pos=(0, -15)),
        big,
        round_row("RoundResultCell", True),
    ])


def last_record_wnd():
    return window("GuildRoundResultWnd", [
        lb("titleLb", (0, 250), 26),
        button("closeBtn", "btn_close", 60, 60, (440, 250)),
        scroll((920, 340)),
        # The list places a round's middle 437 right of its view's left edge and 13 below its top,
        # one round every 177: the round's parts sit back by that, in the middle of its place.
        round_row("RoundResultCell", False, (460 - 437, -177 // 2 + 13)),
    ])


def fighter(name, x):
    # The result and the level stand on one line, the name, which may carry a title, on the line
    # below across the fighter's width; the like button, whose thumb is 72 high, stands beside
    # both at the fighter's right end; the name keeps to a box from the fighter's left end to the
    # like button.
    return node(name, (x, 0), None, [
        sp("resultsp", "win_biao", 60, 40, (-40, 8)), lb("levelLb", (25, 8)),
        lb("nameLb", (-68, -30), 18, w=148, h=26, pivot="Left", **FIT),
        node("evaluatepos", (110, -24)),
    ])


# The fights' list places its two columns' middles 358 and 358 + 494 right of its view's left edge,
# 31 below its top, one line every 127: a fight's parts sit back by 128, from 230 left of that point
# to 196 right of it, so that both columns lie inside the view. The list stops 16 short of its
# content's end: the parts sit 29 lower, from 31 above that point to 80 below it, so that the last
# line's like buttons show inside the view where it stops.
DETAIL_SHIFT = (230 - 358, -29)


def detail_result_wnd():
    cell = node("DetailResultCell", None, [widget(480, 120)], shifted(DETAIL_SHIFT, [
        # The round's title and the check button share the top line, the button over the
        # defender's like button.
        lb("titleLb", (-17, 46)),
        fighter("left", -160), fighter("right", 53),
        labelled("checkBtn", "btn_small", 90, 36, (140, 42)),
    ]), active=False)
    return window("GuildDetailResultWnd", [
        lb("titleLb", (0, 250), 26),
        button("closeBtn", "btn_close", 60, 60, (440, 250)),
        scroll((920, 340)),
        cell,
    ])


def apply_list_wnd():
    # The list places its first row 90 below the view's top and 316 from its left edge, one every
    # 59, and stops 16 short of its content's end: the row's parts sit back up by that, within the
    # 43 from the top of its place, so the rows fill the view from its top and the last one shows
    # whole where the list stops.
    cell = node("CheckApplyCell", None, [widget(900, 56)], shifted((144, 68), [
        lb("rankLb", (-400, 0)), lb("nameLb", (-250, 0)), lb("levelLb", (-60, 0)),
        # The power reads from its left end; the row centres its background under it.
        sp("fightbgsp", "fight_bg", 160, 30, (120, 0)), lb("fightLb", (90, 0), pivot="Left"),
        labelled("teamBtn", "btn_small", 120, 40, (360, 0)),
    ]), active=False)
    return window("GuildBattleApplyListWnd", [
        lb("titleLb", (0, 250), 26),
        lb("tipLb", (0, -250), 18),
        button("closeBtn", "btn_close", 60, 60, (440, 250)),
        scroll((920, 340)),
        cell,
    ])


def apply_explain_wnd():
    kids = [lb("titleLb", (0, 30))]
    for i in (1, 2, 3):
        kids += [lb("nameLb%d" % i, (-200 + 160 * (i - 1), -20)), lb("numLb%d" % i, (-120 + 160 * (i - 1), -20))]
    # The list places a limit's middle 324 right of its view's left edge and 1 below its top, one
    # every 111: the limit's parts sit back by that, in the middle of its place.
    cell = node("ExplainCell", None, [widget(620, 105)], shifted((320 - 324, -111 // 2 + 1), kids), active=False)
    return window("GuildApplyExplainWnd", [
        lb("titleLb", (0, 250), 26),
        button("closeBtn", "btn_close", 60, 60, (300, 250)),
        scroll((640, 340)),
        cell,
    ])


def self_apply_wnd():
    # The strip places a member's node near its bottom edge (116 below the strip's top, 104 tall),
    # so the member stands above its node, in the strip's middle. The head with its name below it
    # is taller than the strip: it stands a little smaller, head and name inside the strip.
    head = node("rolenode", (-24, 75))
    head["scale"] = [0.8, 0.8, 1]
    # The strip stops 16 short of its last member's place, whose first 20 are the strip's margin:
    # a member's frame sits that far left of its place's middle, a little narrower than the place,
    # so that the first and the last both show whole.
    member = node("RoleCell", None, [widget(130, 116)], [sp("bgsp", "head_bg", 110, 100, (-24, 64)), head], active=False)
    # The list places a guild's middle 476 right of its view's left edge and 86 below its top, one
    # every 148: the guild's parts sit back by that, in the middle of its place, its buttons closer
    # in so that the last ends inside the view.
    row = node("SignUpCell", None, [widget(900, 144)], shifted((460 - 476, -148 // 2 + 86), [
        sp("tagsp", "jingong", 60, 40, (-400, 50), [lb("tagLb")]),
        sp("ownsp", "own_team", 40, 40, (-340, 50), active=False),
        lb("nameLb", (-230, 50)), lb("timeLb", (0, 50)), lb("numLb", (170, 50)),
        labelled("joinBtn", "btn_small", 120, 44, (270, 50)),
        labelled("goBtn", "btn_small", 120, 44, (395, 50)),
        # The member strip's view hangs from its top-left corner: from just below the row's buttons
        # to the row's bottom, so it covers neither those buttons nor the next row's.
        node("roleview", (-450, 28), [grid_view(900, 104, 4)], [node("content", None, [widget(10, 10)])]),
        member,
    ]), active=False)
    top = node("top", (-300, 200), None, [lb("captionLb", (-120, 0))] + [
        n for i in (1, 2, 3) for n in (lb("nameLb%d" % i, (160 * (i - 1), 0)), lb("countLb%d" % i, (160 * (i - 1) + 80, 0)))
    ])
    return window("GuildSighUpWnd", [
        lb("titleLb", (0, 270), 26),
        button("closeBtn", "btn_close", 60, 60, (440, 270)),
        top,
        labelled("explainBtn", "btn_small", 140, 44, (380, 200)),
        lb("emptyLb", (0, 0)),
        scroll((920, 340)),
        row,
    ])


def result_wnd():
    return window("GuildBattleResultWnd", [
        lb("titleLb", (0, 200), 26),
        button("closeBtn", "btn_close", 60, 60, (360, 200)),
        lb("leftnameLb", (-200, 60)), sp("leftsp", "win_biao", 80, 50, (-200, 0)),
        lb("rightnameLb", (200, 60)), sp("rightsp", "lost_biao", 80, 50, (200, 0)),
        labelled("detailBtn", "btn_small", 140, 50, (-120, -150)),
        labelled("replayBtn", "btn_small", 140, 50, (120, -150)),
    ])


def end_wnd():
    return window("GuildBattleEndWnd", [
        button("closeBtn", "btn_close", 60, 60, (360, 200)),
        node("mid", None, None, [
            lb("winstrLb", (0, 150)), node("flag", (0, 80), [sprite("badge", 80, 80)]), lb("nameLb", (0, 20)),
            lb("finLb", (0, -30)), lb("timestrLb", (-80, -80)), lb("timeLb", (80, -80)),
            labelled("lastBtn", "btn_small", 160, 50, (0, -150)),
        ]),
    ])


def begin_side(name, x):
    # The guild's name runs from the badge's side in a box of its own, the level after it, their
    # line low enough to keep under the quit button.
    return node(name, (x, 230), None, [
        lb("nameLb", (-84, 14), w=160, h=26, pivot="Left", **FIT), lb("levelLb", (82, 14), pivot="Left"),
        lb("sideLb", (0, -20)), lb("numLb", (100, -20)),
        node("badgesp", (-120, 0), [sprite("badge", 60, 60)]), node("flagnode", (-120, 0)),
    ])


def begin_list(name, x):
    # The group stands at the window's origin, which its fold moves it away from and its unfold back
    # to; its side of the window is its children's.
    return node(name, None, None, [
        scroll((260, 340), pos=(x, 0)), labelled("putawayBtn", "btn_fold", 40, 40, (x, -190)),
    ])


def begin_wnd():
    cell = node("BeginCell", None, [widget(250, 44)], [lb("nameLb", (-40, 0)), lb("levelLb", (80, 0))], active=False)
    return window("GuildBattleWnd", [
        labelled("quitBtn", "btn_small", 120, 44, (480, 280)),
        begin_side("lefttop", -380), begin_side("righttop", 380),
        begin_list("leftlist", -430), begin_list("rightlist", 430),
        # The unfold buttons lie below their lists' views, beside the fold buttons: a list shown
        # over them would take their taps.
        button("leftshowBtn", "btn_unfold", 40, 40, (-540, -200)),
        button("rightshowBtn", "btn_unfold", 40, 40, (540, -200)),
        node("mid", None, None, [
            lb("indexLb", (0, 120)), lb("timeLb", (0, 60), 30), lb("leftnameLb", (-150, 0)), lb("rightnameLb", (150, 0)),
            labelled("lastBtn", "btn_small", 160, 50, (0, -100)),
        ]),
        cell,
    ])


def win_fly_tips():
    return node("WinFlyTips", None, [widget(120, 60)], [
        sp("SeriseSp", "win_serise", 100, 40, None, [lb("SeriseLb")]),
        sp("MaxSeriseTagSp", "max_serise", 60, 30, (0, 30)),
    ])



def single_battle_wnd():
    # The duel's names panel over a guild-war or league-war battle.
    # The battle screen places it on the screen's top edge: the names hang below that point.
    return node("GuildBattleSingleBattleWnd", None, [widget(400, 60)], [
        sp("Bg", "zhandou_mingzi_di", 400, 60, (0, -40), [
            lb("attackerLb", (-100, 0)),
            lb("defenceLb", (100, 0)),
        ]),
    ])


def layouts(ui_root):
    return {
        "GuildBattle/GuildBattleSingleBattleWnd": single_battle_wnd(),
        "GuildBattle/GuildBattleUIWnd": ui_wnd(),
        "GuildBattle/GuildPointInfoWnd": point_info_wnd(),
        "GuildBattle/GuildCheckScheduleWnd": schedule_wnd(),
        "GuildBattle/GuildCheckTeamWnd": check_team_wnd(),
        "GuildBattle/GuildCheckBattleResultWnd": check_result_wnd(),
        "GuildBattle/GuildRoundResultWnd": last_record_wnd(),
        "GuildBattle/GuildDetailResultWnd": detail_result_wnd(),
        "GuildBattle/GuildBattleApplyListWnd": apply_list_wnd(),
        "GuildBattle/GuildApplyExplainWnd": apply_explain_wnd(),
        "GuildBattle/GuildSighUpWnd": self_apply_wnd(),
        "GuildBattle/GuildBattleResultWnd": result_wnd(),
        "GuildBattle/GuildBattleEndWnd": end_wnd(),
        "GuildBattle/GuildBattleWnd": begin_wnd(),
        "GuildBattle/WinFlyTips": win_fly_tips(),
    }

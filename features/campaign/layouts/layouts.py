"""The campaign's window layouts under content/Prefabs/UI/Field/ (the battle result, the buy-count
dialog, the sweep results, the lord's level-up, an outpost's challenge window, the recorded fights,
the daily team box, the world's scene chooser with its scene button, the reward boxes and their
results), under
content/Prefabs/UI/Progress/ (a field's progress), under content/Prefabs/UI/MutilPlayerIntance/
(a field's entrance, the teams' panel of a three-against-one battle, the team instance and its
invitations), under content/Prefabs/UI/Pata/ (the tower, its boxes and rewards), under
content/Prefabs/UI/RobMine/ (the mines, a mine and its records),
under content/Prefabs/UI/ExChange/ (the exchange, one college of the exchange ladder, the exchange
building, the promotion show) and
the field screen under content/Prefabs/UI/MainUI/. Written by tools/layouts/make_layouts.py.
"""

from prefab import (FIT, WRAP, collider, component, grid_view, label, node, panel, prefab_children, sprite, texture,
                    ui_button, widget)
from parts import button, lb, scroll_list, shifted, sp, wide_button, window


def bar(name, pos=None, width=300, children=None):
    return node(name, pos, [sprite("jiugongge_dadutiao_tiaohuang", width, 24), {"type": "UIProgressBar", "value": 0}],
                children)


def tap_area(name, w=1136, h=640):
    return node(name, None, [widget(w, h, 1), collider(w, h)])


# ---------------------------------------------------------------- battle result

def role_cell():
    return node("roleCellTmpl", None, [widget(120, 160)], [
        sp("icon", "head_icon", 80, 80, (0, 30)),
        sp("iconFrame", "head_frame", 90, 90, (0, 30)),
        lb("levelLb", (-30, 60), 18),
        lb("expLb", (0, -30), 18),
        lb("addLb", (0, -55), 16),
        sp("levelUpSp", "shengji", 60, 30, (0, 80), active=False),
        bar("expBar", (0, -10), 100),
    ], active=False)


def reward_cell():
    # The icon and its bonus below it, together centred on the cell's middle, where the list puts it.
    return node("rewardCellTmpl", None, [widget(110, 130)],
                shifted((0, 11), [node("itemAnchor"), lb("addLb", (0, -60), 16)]), active=False)


def reward_list():
    # The rewards run along a row under the heroes, six in sight; the row scrolls to each new one.
    return scroll_list("rewardGrid", 720, 140, (-380, -80))


def scaled(n, k):
    n["scale"] = [k, k, 1]
    return n


def team_panel():
    # The ranking's rows on the left, each with its member's random rewards in a row of three
    # places right of the like button; the members' rewards one a page on the right, between the
    # page buttons.
    # The ranking's title stands above the first row's random rewards.
    return node("team", (0, -60), [panel(3)], [
        lb("titleLb", (0, 140), 22),
        node("damageRows", (-300, 80)),
        node("rewardGrid", (390, 60), [grid_view(118, 170, 4)], [node("content")]),
        button("leftBtn", "btn_left", 40, 60, (360, -25)),
        button("rightBtn", "btn_right", 40, 60, (538, -25)),
        node("damageTmpl", None, [widget(500, 80)], [
            node("head", (-200, 0)),
            # The name runs from the head's side in a box of its own, up to the like button.
            lb("nameLb", (-142, 20), 18, w=224, h=24, pivot="Left", **FIT),
            bar("bar", (-20, -10), 200),
            lb("barLb", (-20, -10), 16),
            node("evaluate", (115, 0)),
            # As high as a row of the ranking, so that its icons stay within their own row; drawn, and
            # taking its presses, above the panel it lies in.
            node("rewards", (160, 42), [grid_view(360, 84, 4)], [node("content")]),
        ], active=False),
        # An icon of a member's random rewards, drawn small enough for the ranking's rows.
        node("damageRewardTmpl", None, [widget(120, 84)], [scaled(node("itemAnchor"), 0.7)], active=False),
        # The list centres a cell 48 in from the view's left and 37 down from its top: the icon and
        # the name below it sit right and down of that, inside the view.
        node("rewardTmpl", None, [widget(118, 160)],
             shifted((11, -13), [node("itemAnchor"),
                                 # A name at its longest takes a second line.
                                 node("nameLb", (0, -66), [label(size=16, w=116, h=40, overflow="ShrinkContent",
                                                                 maxLineCount=2)])]),
             active=False),
    ], active=False)


def field_result_wnd():
    # A team's battle shows its result in a second state: the stars' anchor and the lost battle's
    # model, small, and the way back each move onto their team place, beside the team's panel.
    return window("FieldResultWnd", [
        node("win", (0, 200), None, [
            node("effectAnchor", None, [widget(2, 2, 4)]),
            scaled(node("teamEffectPlace", (0, 230)), 0.5),
            sp("lineSp", "jiesuan_line", 600, 8, (0, -80)),
            sp("topSp", "jiesuan_win", 400, 120),
        ], active=False),
        node("lose", (0, 200), None, [
            node("modelView"),
            scaled(node("teamModelPlace", (0, 346)), 0.5),
            lb("tipLb", (0, -80)),
            node("btns", (0, -180), None, [
                wide_button("levelUpBtn", (-220, 0), spr="btn_yellow"),
                wide_button("advanceBtn", (0, 0), spr="btn_yellow"),
                wide_button("riseBtn", (220, 0), spr="btn_yellow"),
            ]),
        ], active=False),
        node("roleGrid", (-320, 20)),
        reward_list(),
        role_cell(),
        reward_cell(),
        # High enough that the confirm button, moved down right for a team battle, stays on the
        # screen; the like form's caption above its button, and the button above the screen's edge.
        node("bottom", (0, -250), None, [
            wide_button("sureBtn", (100, 0), spr="btn_yellow"),
            node("teamSurePlace", (176, -32)),
            wide_button("againBtn", (-100, 0), spr="btn_blue"),
        ], active=False),
        node("evaluate", (400, -250), None, [lb("tipLb", (0, 20)), node("anchor", (0, -40))], active=False),
        team_panel(),
    ])


# ---------------------------------------------------------------- buy-count dialog

def buy_count_wnd():
    return window("BuyCountWnd", [
        sp("bg", "common_bg", 560, 420),
        lb("titleLb", (0, 180), 26),
        lb("desLb", (0, 110)),
        lb("hadBuyLb", (0, 75), active=False),
        node("count", (0, 20), None, [
            button("reduceTenBtn", "btn_reduce_ten", 60, 60, (-200, 0)),
            button("reduceOneBtn", "btn_reduce", 60, 60, (-110, 0)),
            lb("countLb", None, 24),
            button("addOneBtn", "btn_add", 60, 60, (110, 0)),
            button("addTenBtn", "btn_add_ten", 60, 60, (200, 0)),
        ]),
        node("price", (0, -50), None, [
            lb("captionLb", (-80, 0)),
            sp("iconSp", "icon_gold", 36, 36, (10, 0)),
            lb("priceLb", (70, 0)),
        ]),
        wide_button("buyBtn", (0, -130), spr="btn_yellow"),
        button("closeBtn", "btn_close", 64, 64, (260, 190)),
        lb("bottomTipLb", (0, -190), 18, active=False),
    ])


# ---------------------------------------------------------------- sweep results

def sweep_entry():
    # The list hangs an entry 24 below the top of its place: the entry's parts sit 57 down, so that
    # its title starts at the place's top and its reward panel ends at the place's bottom.
    return node("cellTmpl", None, [widget(220, 176)], [
        node("reward", (0, -57), None, [
            lb("titleLb", (0, 70), 22),
            sp("expIcon", "icon_exp", 32, 32, (-200, 30)),
            lb("expLb", (-150, 30)),
            sp("goldIcon", "icon_money", 32, 32, (50, 30)),
            lb("goldLb", (100, 30)),
            node("panel", (0, -40), None, [
                sp("bg", "sweep_bg", 520, 110),
                node("itemAnchor", (-200, 0)),
                lb("noRewardLb", None, 20, active=False),
            ]),
        ]),
        node("finish", None, None, [lb("successLb", None, 26)], active=False),
    ], active=False)


def sweep_results_wnd():
    # The list's rows hang 417 in from its view's left edge: a view that wide on each side of the
    # rows, centred in the window. The tap area is the window's band below the list (a tap on the
    # list is the list's), and the blocking area lies over the list in a panel of its own, above
    # the list's, so that it keeps the list from being dragged while the sweeps are still coming.
    # The background's bottom band is the tap area's own picture, so that what a tap there does
    # shows where it lands.
    return window("FieldSwapResultWnd", [
        sp("bg", "common_bg", 880, 460, (0, 50)),
        node("list", (-417, 230), [grid_view(834, 400)], [node("content")]),
        node("tapArea", (0, -230), [sprite("common_bg", 880, 100), collider(880, 100)]),
        node("blockArea", (0, 30), [panel(3), widget(834, 400, 5), collider(834, 400)]),
        # Above the list's view, on the background's top edge.
        button("closeBtn", "btn_close", 64, 64, (408, 264)),
        sweep_entry(),
    ])


# ---------------------------------------------------------------- lord level-up

def role_level_wnd():
    return window("RoleLevelUp", [
        node("anim", (0, 120), None, [sp("levelUpSp", "levelup_title", 400, 120)]),
        node("levelBlock", (0, -40), None, [
            lb("levelLb", (0, 60), 40),
            node("phy", (0, 0), None, [lb("captionLb", (-160, 0)), lb("beforeLb", (0, 0)), lb("nowLb", (120, 0))]),
            node("max", (0, -50), None, [lb("captionLb", (-160, 0)), lb("beforeLb", (0, 0)), lb("nowLb", (120, 0))]),
        ], active=False),
        tap_area("tapArea"),
    ])


# ---------------------------------------------------------------- field screen

def box_slot(i):
    return node("box%d" % i, (60 + 100 * (i - 1), 0), [widget(80, 80)], [
        button("boxSp", "box_close", 60, 60),
        lb("numLb", (0, -40), 16),
        sp("starSp", "star_small", 24, 24, (0, 30)),
    ])


def field_ui(ui_root):
    return node("FieldUI", None, [panel(0), widget(1136, 640)], [
        sp("outpostPointer", "pointer_outpost", 60, 60, active=False),
        node("specialPointer", None, None, [
            button("tagSp", "yewaifuben", 60, 60),
            sp("arrow", "pointer_arrow", 40, 40),
        ], active=False),
        node("progress", (-300, 280), None, [
            node("bar", (0, 0), [{"type": "UIProgressBar", "value": 0}], [
                sp("fg", "jiugongge_dadutiao_tiaohuang", 600, 24),
            ]),
            node("markers", None, None, [sp("marker%d" % i, "bar_marker", 12, 24, (100 * i, 0)) for i in range(1, 7)]),
            node("boxes", (0, -50), None, [box_slot(i) for i in range(1, 7)]),
            sp("flyStar", "star_big", 40, 40, (300, -300), active=False),
            node("tip", (0, 60), [widget(160, 40)], [lb("tipLb", None, 18)], active=False),
        ], active=False),
        node("chat", (-350, -280), [widget(360, 60)], prefab_children(ui_root, "Chat", "ChatMiniPanel.prefab")),
        node("res", (300, 290), None, [node("res%d" % i, (150 * (i - 1), 0)) for i in range(1, 4)]),
    ])


# ---------------------------------------------------------------- outpost challenge

def model_view(name, w, h, pos=None):
    return node(name, pos, [{"type": "UITexture", "depth": 2, "width": w, "height": h}, collider(w, h)])


def res_slot(name, pos):
    # The icon shows its resource's tip while held.
    return node(name, pos, None, [node("iconSp", (-40, 0), [sprite("icon_res", 32, 32), collider(32, 32)]),
                                  lb("numLb", (20, 0), 18)], active=False)


def reward_entry():
    # The kind of drop shrinks to its place's width rather than run into the next drop's.
    return node("entryTmpl", None, [widget(126, 126)], [
        node("itemAnchor"),
        node("kindLb", (0, -56), [label(size=16, w=120, h=22, overflow="ShrinkContent")]),
    ], active=False)


def field_reward_wnd():
    return window("FieldRewardWnd", [
        sp("bg", "common_bg", 760, 520),
        lb("titleLb", (0, 230), 26),
        sp("fightbgSp", "fight_bg", 200, 36, (-240, 180)),
        lb("fightLb", (-240, 180)),
        model_view("modelView", 300, 300, (-240, 20)),
        node("countArea", (120, 150), None, [
            lb("costStrLb", (-60, 0)),
            lb("costLb", (40, 0)),
            node("normal", (0, -40), None, [lb("leftStrLb", (-60, 0)), lb("leftLb", (40, 0))]),
            node("nightmare", (0, -40), None, [
                lb("captionLb", (-60, 0)),
                lb("valueLb", (40, 0)),
                lb("tipLb", (0, -30), 16),
                # Right of the buy button, which a nightmare stage may show too.
                button("explainBtn", "btn_blue", 100, 60, (210, 0), [lb("btnLb")]),
            ], active=False),
            button("buyBtn", "btn_add", 48, 48, (120, -40)),
        ]),
        lb("rewardTitleLb", (120, 80), 22),
        node("res", (120, 40), None, [res_slot("expSlot", (-120, 0)), res_slot("moneySlot", (0, 0)),
                                      res_slot("firstSlot", (120, 0))]),
        lb("dropStrLb", (120, 0), 20),
        # Left of the challenge button, above the sweep buttons; a long tip shrinks into its place.
        lb("taskTipLb", (-60, -190), 16, w=300, h=22, overflow="ShrinkContent"),
        # The drops' row ends above the challenge button and at the background's right edge.
        node("rewardGrid", (-60, -15), [grid_view(440, 120, 3)], [node("content")]),
        # A few drops stand still in a row of three places, the row moved along by how many there
        # are; the three places centre on the right column.
        node("dropRow", (-253, 0), None, [scroll_list("rewardRow", 378, 120, (184, -15))]),
        reward_entry(),
        wide_button("sweepOnceBtn", (-200, -230), spr="btn_blue"),
        wide_button("sweepMoreBtn", (0, -230), spr="btn_blue"),
        wide_button("strategyBtn", (200, -230), spr="btn_blue"),
        wide_button("challengeBtn", (200, -168), spr="btn_yellow"),
        button("closeBtn", "btn_close", 64, 64, (360, 240)),
    ])


# ---------------------------------------------------------------- recorded fights

def strategy_cell():
    # The list hangs a row 140 below the top of its 107-high place: the parts sit 91 up, inside the
    # place, the name, the level and the watch button stacked beside the head. The level's caption
    # starts at its left edge and the cell lays the level just past the caption's end; right to
    # left the mirrored screen shows both the other way round.
    return node("cellTmpl", None, [widget(220, 107)], shifted((0, 91), [
        button("head", "head_frame", 80, 80, (-100, 0), [sp("iconSp", "head_icon", 72, 72),
                                                         sp("frameSp", "head_frame", 80, 80)]),
        lb("nameLb", (20, 38), 18),
        lb("levelStrLb", (30, 12), 16, pivot="Left"),
        lb("levelLb", (100, 12), 16, pivot="Left"),
        wide_button("watchBtn", (60, -28), spr="btn_blue"),
    ]), active=False)


def strategy_wnd():
    return window("StrategyWnd", [
        sp("bg", "common_bg", 600, 520),
        node("titlesp", (0, 230), None, [lb("titleLb", None, 26)]),
        lb("introduceLb", (0, 180)),
        node("list", (-277, 160), [grid_view(560, 400)], [node("content")]),
        button("closeBtn", "btn_close", 64, 64, (280, 240)),
        strategy_cell(),
    ])


# ---------------------------------------------------------------- exchange ladder

def exchange_reward_wnd():
    return window("ExChangeRewardWnd", [
        sp("bg", "common_bg", 760, 520),
        node("TopRight", (360, 290), None, [node("BuyTitle")]),
        model_view("modelView", 300, 300, (-240, 20)),
        lb("nameLb", (120, 220), 26),
        lb("desLb", (120, 180), 18),
        lb("fightLb", (-240, 190)),
        lb("tipLb", (120, 140), 18),
        sp("finishSp", "exchange_finish", 120, 60, (-240, -120), active=False),
        node("costnode", (120, 80), None, [
            lb("leftStrLb", (-60, 0)),
            lb("leftLb", (40, 0)),
            button("addBtn", "btn_add", 48, 48, (100, 0)),
            # The stamina icon shows the stamina's tip while held.
            node("physp", (-60, -40), [sprite("icon_phy", 32, 32), collider(32, 32)]),
            lb("costLb", (40, -40)),
        ]),
        node("reward", (120, -20), None, [res_slot("expSlot", (-120, 0)), res_slot("moneySlot", (0, 0)),
                                          res_slot("firstSlot", (120, 0))]),
        wide_button("strategyBtn", (0, -210), spr="btn_blue"),
        wide_button("challengeBtn", (200, -210), spr="btn_yellow"),
        button("closeBtn", "btn_close", 64, 64, (360, 240)),
    ])


def exchange_building_wnd():
    return window("ExchangeBuildingWnd", [
        # The title bar's close button reaches 32 above the node: 286 keeps it on the screen.
        node("titleGo", (0, 286)),
        node("leftNodePos", (-300, 0)),
        lb("funcLb", (150, 120), 20),
        lb("tipLb", (150, 40), 18),
        wide_button("ladderBtn", (60, -160), spr="btn_yellow"),
        wide_button("promoteBtn", (260, -160), spr="btn_blue"),
    ])


# ---------------------------------------------------------------- team boxes and the field entrance

def everyday_box_wnd():
    return node("EveryDayBoxWnd", None, [panel(0), widget(640, 460)], [
        button("closebtn", "btn_close", 60, 60, (290, 200)),
        sp("titlesp", "biaotidi", 300, 50, (0, 200), [lb("titleLb", None, 24)]),
        node("RewardGrid", (0, 60), [widget(480, 120), {"type": "UIGrid", "cellWidth": 120, "cellHeight": 120}]),
        node("rewardCell", None, [widget(110, 110)], [node("itempos")], active=False),
        node("bottom", (0, -120), None, [
            node("timePanel", None, None, [lb("captionLb", (0, 30), 18), lb("timeLb", (0, -10), 20)], active=False),
            node("openPanel", None, None, [wide_button("openBtn", (0, -20), spr="btn_yellow")], active=False),
            node("goldPanel", None, None, [
                wide_button("goldBtn", (0, -20), spr="btn_yellow"),
                sp("goldSp", "icon_gold", 30, 30, (-40, 30)),
                lb("costLb", (20, 30), 18),
            ], active=False),
            node("lockPanel", None, None, [lb("lockLb", None, 18)], active=False),
        ]),
    ])


def mutil_player_join_wnd():
    return node("MutilPlayerJoinWnd", None, [panel(0), widget(760, 520)], [
        button("closeBtn", "btn_close", 60, 60, (350, 230)),
        lb("titleLb", (0, 230), 24),
        lb("levelCaptionLb", (-260, 160), 18),
        lb("levelLb", (-160, 160), 18),
        lb("titleCaptionLb", (-200, 110), 18),
        model_view("modelView", 300, 320, (-200, -40)),
        # The drops' view hangs from its top-left corner, four icons a row and two rows in sight, clear
        # of the model (whose drag turns it) and above the notice; the column's captions and button
        # centre on it.
        lb("dropCaptionLb", (228, 160), 18),
        scroll_list("dropView", 556, 264, (-50, 132)),
        # The notice wraps within the window's right part, between the drops and the button.
        lb("notifyLb", (228, -165), 16, w=300, overflow="ResizeHeight"),
        wide_button("joinBtn", (228, -220), spr="btn_yellow"),
    ])


# ---------------------------------------------------------------- world chooser and field progress

def world_panel():
    # The scene buttons run up a diagonal from the button area, 200 right and 100 up a scene, as far
    # as the world's scenes go. The area scrolls inside a view that leaves the close button clear:
    # the first scenes show from the view's lower left, and a drag (on the map or on a button)
    # brings the later ones in.
    return node("WorldPanel", None, [panel(0), widget(1136, 640)], [
        node("bgsp", None, [sprite("ditu_di", 1000, 540), collider(1000, 540),
                            component("UIDragScrollView", scrollView="view")]),
        node("view", None, [panel(1, (980, 520)), component("UIScrollView", movement="Unrestricted")], [
            node("map", (-390, -200), None, [node("areaSp")]),
        ]),
        button("closeBtn", "btn_close", 60, 60, (530, 290)),
    ])


def world_scene_cell():
    return node("WorldSceneCell", None, [widget(180, 70)], [
        button("btn", "daanniu2", 180, 70, None, [lb("nameLb", None, 20)]),
    ])


def progress_box_cell():
    return node("boxCell", None, [widget(100, 110)], [
        button("boxSp", "baoxiang_guan", 80, 80, (0, 10)),
        lb("numLb", (0, -45), 16),
    ], active=False)


def changjing_progress_wnd():
    return node("ChangjingProgressWnd", None, [panel(0), widget(760, 480)], [
        button("closeBtn", "btn_close", 60, 60, (350, 210)),
        lb("titleLb", (0, 210), 24),
        sp("picSp", "changjing_di", 300, 160, (-200, 80)),
        lb("progressLb", (150, 120), 20),
        bar("progressBar", (150, 80), 300),
        node("boxRow", (-295, -80)),
        progress_box_cell(),
        node("finishNode", (200, 160), None, [lb("finishLb", None, 20)], active=False),
    ])


def exchange_show_wnd():
    return window("ExChangeShowWnd", [
        sp("bg", "heidi", 1136, 640),
        node("titleNode", (300, 120), [widget(300, 200, 5)], [
            sp("badgeSp", "1zjm_huizhang1", 120, 120, (0, 40)),
            lb("titleLb", (0, -50), 26),
        ], active=False),
        lb("congratLb", (300, -60), 20, active=False),
        wide_button("sureBtn", (300, -200), spr="btn_yellow", active=False),
    ])



def mutil_container():
    # The three teams' leaders over a three-against-one battle: icon, frame, level, name, health.
    def leader(i):
        return node("Icon%d" % i, (0, -90 * (i - 1)), [sprite("touxiang_di", 72, 72)], [
            sp("iconBg", "touxiang_kuang", 80, 80),
            lb("LevelLabel", (-26, -26), 16),
            lb("NameLabel", (90, 16), 18),
            node("par", (90, -14), None, [
                node("parSp", None, [sprite("xuetiao_di", 120, 14), {"type": "UIProgressBar", "value": 1}],
                     [sp("foreground", "xuetiao_lv", 120, 14)]),
                lb("parTf", None, 14),
            ]),
        ])
    # The battle screen places the panel under its top-left corner where the panel stands here:
    # below the clock and the wave counter, its icons, names and bars right of the screen's edge.
    return node("MutilContainer", (100, -140), [widget(260, 280)], [leader(i) for i in (1, 2, 3)])


def text(name, pos=None, size=20, w=None, active=True, **extra):
    return lb(name, pos, size, active, w, 26, depth=6, **extra)


def totalres_sp(name, x=-45):
    return node(name, (x, 0), [sprite("", 30, 30, 4, ""), collider(30, 30)])


def btn_close_3(name, pos=None):
    return node(name, pos, [sprite("anniu", 120, 50, 4, ""), ui_button(), collider(120, 50)])


def close_btn(pos=None):
    return node("closeBtn", pos, [sprite("btn_close", 60, 60, 3), collider(60, 60), ui_button()])


def btn_close_part(name, pos=None):
    return node(name, pos, [sprite("btn_close", 60, 60, 5), collider(60, 60)])


def up_btn(name, pos=None, **flip):
    """A member's step up (or, flipped, down) the team's order."""
    return node(name, pos, [sprite("arrow_up", 40, 40, 5, **flip), collider(40, 40)])


def goldsp(name, pos=None):
    return node(name, pos, [sprite("", 36, 36, 5, ""), collider(36, 36)])


def title(name, pos=None):
    return node(name, pos, [widget(160, 300), collider(160, 300)])


def watch_btn(name, pos=None):
    return node(name, pos, [sprite("anniu", 120, 50, 4, ""), ui_button(), collider(120, 50)], [
        lb("btnLb", h=24, depth=6),
    ])


def rewardonesp(name, pos=None):
    return sp(name, "", 40, 40, pos, [lb("rewardLb", (40, 0), depth=5)], depth=3)


def reward_btn(name, pos=None):
    return node(name, pos, [sprite("btn_common", 120, 50, 3), collider(120, 50), ui_button()], [lb("btnLb")])


def titlesp_part(pos=None):
    return sp("titlesp", "bg_title", 300, 50, pos, [lb("titleLb")], depth=3)


def packet_btn(name, pos=None, spr="btn_blue"):
    return node(name, pos, [sprite(spr, 120, 48, 5), collider(120, 48)], [text("Label")])


def surebtn():
    return node("surebtn", (0, -220), [sprite("btn_yellow", 160, 56, 2), ui_button(), collider(160, 56)], [
        lb("btnLb", w=140, h=28, depth=5, **FIT),
    ])


def finishsp(name, pos=None):
    return sp(name, "exchange_passed", 120, 40, pos, [lb("finLb", w=110, h=24, depth=5, **FIT)], active=False, depth=2)


def titlesp(pos=None):
    return sp("titlesp", "title_bg", 300, 50, pos, [lb("titleLb", w=260, h=24, depth=5, **FIT)], depth=2)


def btn_close(name, pos=None):
    return node(name, pos, [sprite("btn_close", 64, 64, 2), ui_button(), collider(64, 64)], [
        lb("btnLb", w=44, h=28, depth=5, **FIT),
    ])


def money(name, pos=None):
    return node(name, pos, [widget(140, 40)], [
        node("rewardsp", (-40, 0), [sprite("res_icon", 36, 36, 2), collider(36, 36)]),
        lb("rewardLb", (10, 0), w=80, h=24, depth=5, pivot="Left", **FIT),
    ])


def member(name, pos=None):
    return node(name, pos, [widget(400, 80, 1)], [
        node("nameLb", (-120, 12), [label(depth=6, h=26), collider(160, 26)]),
        text("powerLb", (-120, -14)),
        text("emptyLb", (-60, 0)),
        sp("leaderSp", "", 40, 40, (-230, 0), depth=5, atlas=""),
        text("readyLb", (60, 0), w=80, **FIT),
        text("notReadyLb", (60, 0)),
        node("kickBtn", (150, 0), [sprite("btn_red", 60, 40, 5), collider(60, 40)]),
        up_btn("upBtn", (215, 15)),
        up_btn("downBtn", (255, 15), flip="Vertically"),
    ])


def chat_bg_sp_group(name, ui_root):
    """One of the team window's two chat lines (team and world): the mini chat panel's parts, as
    the chat feature lays them, and a scroll bar."""
    return sp(name, "", 360, 130, (0, -255), prefab_children(ui_root, "Chat", "ChatMiniPanel.prefab") + [
        node("scrollbar"),
    ], depth=5, atlas="")


def new_ex_change_wnd():
    return node("ExchangeWnd", None, [widget(1136, 640)], [
        btn_close("btnClose", (530, 286)),
        titlesp((0, 290)),
        # The counters between the title and the close button.
        node("TopRight", (410, 290), [widget(340, 40)], [node("BuyTitle", None, [widget(340, 40)])]),
        node("rolecontent", (0, 60), [widget(1136, 473)], [
            # The stage's picture, drawn under the counters its top edge reaches.
            node("rolepanel", None, [widget(1136, 473)], [
                node("roletexture", None, [texture(1136, 473, 0)]),
                *[finishsp("finishsp%d" % i, (-450 + 180 * (i - 1), 40)) for i in range(1, 7)],
            ]),
            node("roleSlider", None, [widget(1136, 473)], [
                *[title("title_%d" % i, (-450 + 180 * (i - 1), 60)) for i in range(1, 7)],
            ]),
        ]),
        node("leftrowSp", (-549, 60), [sprite("arrow_left", 36, 80, 2), collider(36, 80)], active=False),
        node("rightrowSp", (549, 60), [sprite("arrow_right", 36, 80, 2), collider(36, 80)], active=False),
        node("bottom", (0, -230), [widget(1136, 180)], [
            lb("nameLb", (-420, 40), w=200, h=24, depth=5, **FIT),
            sp("icon", "1zjm_huizhang1", 80, 80, (-520, 0), depth=2),
            sp("fightbgsp", "fight_bg", 160, 30, (-420, 0), depth=2),
            lb("fightLb", (-420, 0), w=140, h=24, depth=5, **FIT),
            # The cost, then the rewards, both left of the strategy and challenge buttons: the
            # second reward's amount ends short of them.
            node("costnode", (-120, 0), [widget(400, 80)], [
                lb("costphystrLb", (-100, 20), h=24, depth=5, pivot="Right"),
                node("physp", (-80, 20), [sprite("res_physical", 30, 30, 2), collider(30, 30)]),
                lb("costphyLb", (-40, 20), w=60, h=24, depth=5, **FIT),
                lb("leftcountstrLb", (-150, -20), h=24, depth=5),
                lb("leftcountLb", (-60, -20), w=60, h=24, depth=5, **FIT),
                node("addbtn", (0, -20), [sprite("btn_add", 36, 36, 2), ui_button(), collider(36, 36)]),
            ]),
            node("reward", (100, 0), [widget(400, 80)], [
                lb("rewardstrLb", (-100, 0), h=24, depth=5, pivot="Right"),
                money("money", (-40, 0)),
                money("exp", (110, 0)),
            ]),
            node("strategybtn", (380, 30), [sprite("btn_yellow", 140, 56, 2), ui_button(), collider(140, 56)], [
                lb("btnLb", h=28, depth=5),
            ]),
            node("challengeBtn", (380, -40), [sprite("btn_yellow", 160, 60, 2), ui_button(), collider(160, 60)], [
                lb("btnLb", w=140, h=28, depth=5, **FIT),
            ]),
        ]),
    ])


def box_success_wnd():
    return node("BoxSuccessWnd", None, [widget(1136, 640)], [
        node("node", None, [widget(1000, 500)], [
            lb("rewardstrLb", (0, 230), w=300, h=24, depth=5, **FIT),
            surebtn(),
            # The rewards' scrolling grid hangs its 1000 x 300 view from its top-left corner here,
            # on a ground that shows where the window ends and a tap outside closes it.
            sp("listbg", "jiugongge_di2", 1000, 300, (0, 0), depth=0),
            node("contentview", (-500, 150), [grid_view(1000, 300, clipSoftness=[4, 4])], [
                node("content", None, [widget(1000, 300)]),
            ]),
            node("toppanel", (0, 200), [widget(800, 60)], [
                lb("tipLb", active=False, w=600, h=26, depth=5, **WRAP),
                # The code sets the like button 20 past the end of the tip: the holder stands 20
                # further right, so that the button, half its width either side, clears the text.
                node("evaluatepos", (20, 0), [widget(60, 60)], active=False),
            ]),
        ]),
        node("rewardCell", None, [widget(120, 120)], [
            node("itempos"),
            node("heropos"),
            node("rareSp", None, [
                sprite("xiyou_01", 110, 110, 5),
                component("QVSpriteAnimation", prefix="xiyou_", fps=8),
            ], active=False),
        ], False),
    ])


def box_successwith_title_wnd():
    return node("BoxSuccesswithTitleWnd", None, [widget(1136, 640)], [
        node("node", None, [widget(1000, 500)], [
            lb("rewardstrLb", (0, 230), w=300, h=24, depth=5, **FIT),
            surebtn(),
            sp("listbg", "jiugongge_di2", 1000, 300, (0, 0), depth=0),
            node("contentview", (-500, 150), [grid_view(1000, 300, clipSoftness=[4, 4])], [
                node("content", None, [widget(1000, 300)]),
            ]),
            lb("tipLb", w=600, h=24, depth=5, **WRAP),
        ]),
        node("rewardCell", None, [widget(120, 120)], [node("itempos")], False),
        node("titlecell", None, [widget(600, 40)], [lb("titleLb", w=500, h=24, depth=5, **FIT)], False),
    ])


def box_wnd():
    return node("BoxWnd", None, [widget(1136, 640)], [
        sp("bode", "popup_bg", 600, 400, None, [
            btn_close("closeBtn", (270, 170)),
            titlesp((0, 170)),
            node("rewardGrid", (0, 20), [
                component("UIGrid", arrangement="Horizontal", maxPerLine=3, cellWidth=164, cellHeight=150),
            ]),
            node("openBtn", (0, -140), [sprite("btn_yellow", 180, 60, 2), ui_button(), collider(180, 60)], [
                lb("btnLb", h=28, depth=5),
            ]),
            lb("hadgetLb", (0, -140), active=False, w=300, h=28, depth=5, **FIT),
            lb("unopenLb", (0, -140), active=False, w=400, h=28, depth=5, **FIT),
        ], depth=2),
        node("rewardCell", None, [widget(120, 120)], [node("itempos")], active=False),
    ])


def mutil_player_instance_wnd(ui_root):
    return node("MutilPlayerInstanceWnd", None, [widget(1136, 640)], [
        node("Left", (-300, 0), None, [
            node("rolemodel", (0, 50), [texture(360, 360, 3), collider(360, 360)]),
            chat_bg_sp_group("chatBgSpGroup", ui_root),
            chat_bg_sp_group("chatBgSpWorld", ui_root),
            text("chatTips", (0, -200)),
            node("title", (0, 270), None, [text("titleName"), text("fightLb", (0, -30))]),
            packet_btn("PacketBtn", (-70, -160)),
            packet_btn("Buzhen", (70, -160)),
        ]),
        node("Right", (260, 0), None, [
            # Below the title bar's counters: the stamina cost, the three resource rewards (their
            # icons a row apart, each taking its own presses), then the drop captions left of the
            # reward cells, which stay clear of the team list's caption and create button.
            node("top", (0, 170), None, [
                text("Label1", (-200, 44)),
                text("Label2", (-200, -90)),
                text("Label3", (-200, 82)),
                text("percentaddLb", (150, 44)),
                goldsp("goldsp", (-130, 44)),
                goldsp("expsp", (-130, 6)),
                goldsp("xuefensp", (-130, -32)),
                text("goldnum", (-80, 44)),
                text("expnum", (-80, 6)),
                text("xuefennum", (-80, -32)),
                *[text("addpersent%d" % i, (10, 44 - 38 * (i - 1)), w=160, **FIT) for i in range(1, 4)],
                text("challengetimesLb", (110, 82)),
                text("labelshousha", (-200, -122)),
                text("phynum", (-110, 82)),
                node("rewardGrid", (-20, -100), [
                    widget(400, 90, 1),
                    component("UIGrid", arrangement="Horizontal", maxPerLine=5, cellWidth=90, cellHeight=90),
                ]),
                node("rewardCell", (0, -100), [widget(80, 80, 1)], [
                    node("frameSp", None, [sprite("wupinkuang", 80, 80), collider(80, 80)], [
                        sp("equipTypeSp", "suipian", 24, 24, (28, 28), active=False),
                    ]),
                    sp("iconSp", "", 70, 70, depth=2),
                    lb("nameLb", (0, -50), 16),
                    lb("numLb", (20, -28), 16),
                    lb("typeLb", (0, -50), 16),
                ]),
            ]),
            node("bottom", (0, -150), None, [
                node("teamlist", None, [widget(560, 300, 1)], [
                    text("titleLb", (-200, 130)),
                    text("emptyLb", active=False),
                    node("ListPanel", (-300, 100), [grid_view(600, 225, 1)], [
                        node("Container", None, [widget(400, 320, 1)]),
                    ]),
                    node("Cell", None, [widget(400, 80, 1)], [
                        text("nameLb", (-180, 0)),
                        text("numLb", (20, 0), w=60, **FIT),
                        packet_btn("joinBtn", (200, 0)),
                    ]),
                    packet_btn("createBtn", (200, 130)),
                ]),
                node("teaminfo", None, [widget(560, 300, 1)], [
                    text("nameLb", (-200, 130)),
                    text("countLb", (150, 130)),
                    text("hintLb", (0, -105)),
                    *[member("Member%d" % i, (0, 75 - 70 * (i - 1))) for i in range(1, 4)],
                    packet_btn("readyBtn", (-210, -145), "btn_yellow"),
                    packet_btn("startBtn", (-210, -145), "btn_yellow"),
                    packet_btn("teamBtn", (-70, -145)),
                    node("inviteBtn", (70, -145), [sprite("btn_blue", 120, 48, 5), collider(120, 48)], [
                        text("Label"),
                        sp("arrowSp", "", 24, 24, (50, 0), depth=6, atlas=""),
                    ]),
                    packet_btn("friendBtn", (210, -145)),
                    # The invitation menu opens on the invite button and starts closed; a tap off the
                    # open menu, on its ground over the window, closes it.
                    node("inviteMenu", (70, -90), None, [
                        node("blankBg", (-330, 240), [widget(1136, 640, 2), collider(1136, 640)]),
                        packet_btn("worldBtn"),
                        packet_btn("guildBtn", (0, 55)),
                    ], active=False),
                ]),
                text("notopenlb"),
            ]),
        ]),
        node("Top", None, None, [
            btn_close_part("btnClose", (530, 286)),
            node("BuyTitle", (120, 290), [widget(600, 60, 1)]),
        ]),
    ])


def mutil_player_inv_wnd():
    return node("MutilPlayerInvWnd", None, [widget(640, 560)], [
        btn_close_part("closebtn", (290, 250)),
        node("titlesp", (0, 250), None, [text("titleLb")]),
        node("InvPanel", (-290, 215), [grid_view(580, 450, 1)], [node("Container", None, [widget(580, 450, 1)])]),
        text("noInvLabel"),
        # The list stops 26 short of the last row's place: a row's parts sit 11 up, inside it.
        node("Cell", None, [widget(580, 110, 1)], shifted((0, 11), [
            sp("headIcon", "", 70, 70, (-230, -35), depth=4, atlas=""),
            node("headFrame", (-230, -35), [sprite("", 80, 80, 5, ""), collider(80, 80)]),
            # The name runs from the head's side in a box of its own, up to the invite button; the
            # level under it starts where it does.
            text("nameLb", (-182, -15), w=300, pivot="Left", **FIT),
            text("levelLb", (-182, -50), w=80, pivot="Left", **FIT),
            text("powerLb", (40, -50)),
            packet_btn("invBtn", (200, -35)),
            text("invitedLb", (200, -35)),
        ])),
    ])


def pata_box_wnd():
    return window("PataBoxWnd", [
        sp("bode", "bg_common", 560, 360, None, [
            close_btn((260, 160)),
            titlesp_part((0, 150)),
            lb("unopenLb", (0, -120), 22, w=400, depth=5, **FIT),
            lb("hadgetLb", (0, -120), 22, active=False, w=300, depth=5, **FIT),
            node("rewardGrid", (0, 10), [
                component("UIGrid", arrangement="Horizontal", maxPerLine=3, cellWidth=120, cellHeight=120),
            ]),
        ]),
    ])


def pata_reward_wnd():
    return window("PataRewardWnd", [
        sp("bode", "bg_common", 980, 520, None, [
            close_btn((470, 240)),
            titlesp_part((0, 230)),
            node("contentview", (-470, 190), [grid_view(940, 400, 1)], [node("content")]),
            node("RewardCell", None, [widget(900, 100, 2)], [
                lb("nameLb", (-300, 0), 24, w=220, depth=5, **FIT),
                node("itempos", (-20, 0)),
                lb("hadgetLb", (420, 0), 22, active=False, depth=5),
            ], False),
        ]),
    ])


def pata_ui_wnd():
    return window("PataUIWnd", [
        node("closebgsp", (-520, 270), None, [
            node("btnClose", None, [sprite("btn_back", 80, 80, 3), collider(80, 80), ui_button()]),
        ]),
        node("righttop", (430, 200), None, [
            reward_btn("rewardBtn"),
            reward_btn("embattleBtn", (0, -70)),
            reward_btn("strategybtn", (0, -140)),
        ]),
        node("leftbottom", (-400, -200), None, [
            node("rewardnode", None, None, [
                lb("coststrLb", (0, 40), depth=5),
                sp("costsp", "", 40, 40, (120, 40), [lb("costLb", (40, 0), depth=5)], depth=3),
                lb("rewardstrLb", depth=5),
                rewardonesp("rewardonesp", (120, 0)),
                rewardonesp("rewardtwosp", (220, 0)),
                rewardonesp("rewardthreesp", (320, 0)),
            ]),
            lb("hadfinishedLb", (0, 20), 24, active=False, w=300, depth=5, **FIT),
        ]),
        node("TouchArea", None, [widget(1136, 640, 1), collider(1136, 640)]),
        node("rightbottom", (480, -260), None, [reward_btn("packBtn")]),
        node("TopRight", (300, 290)),
    ])


def rob_mine_record_wnd():
    return node("RobMineRecordWnd", None, [widget(1280, 720)], [
        node("titlesp", (0, 250), None, [lb("titleLb", h=24, depth=6)]),
        btn_close_3("btnClose", (440, 250)),
        node("contentnode", None, None, [
            node("contentview", (-470, 200), [grid_view(940, 400, 1)], [node("content", None, [widget(120, 30)])]),
            node("RobCell", None, [widget(120, 30)], [
                sp("iconSp", "", 120, 30, (60, 0), depth=4, atlas=""),
                watch_btn("watchBtn", (840, 0)),
                lb("lefttimeLb", (690, 0), h=24, depth=6),
                node("recordInfo", (140, 20), None, [
                    node("MsgContent", None, [widget(520, 30)]),
                    lb("ChatLabel", active=False, h=24, depth=6, pivot="TopLeft"),
                ]),
            ], False),
        ]),
        lb("emptyLb", active=False, h=24, depth=6),
    ])


def rob_mine_ui_wnd():
    return node("RobMineUIWnd", None, [widget(1280, 720)], [
        node("TopRight", (240, 290), None, [node("BuyTitle", None, [widget(120, 30)])]),
        node("closebgsp", (-500, 280), None, [btn_close_3("btnClose")]),
        node("righttop", (500, 190), None, [
            node("recordBtn", None, [sprite("anniu", 120, 50, 4, ""), ui_button(), collider(120, 50)], [
                lb("btnLb", h=24, depth=6),
                sp("tipSp", "", 120, 30, active=False, depth=4, atlas=""),
            ]),
            watch_btn("explainBtn", (0, -64)),
            watch_btn("buyBtn", (0, -128)),
            lb("lefttimeLb", (-150, 0), h=24, depth=6),
        ]),
        node("bottom", (0, -270), None, [
            watch_btn("chooseguoqiBtn", (-320, 0)),
            btn_close_3("refreshBtn", (-180, 0)),
            watch_btn("changeBtn", (-40, 0)),
            node("skill", (120, 0), None, [
                node("equipskillview", None, None, [
                    node("skill_0", None, [widget(120, 30)]),
                    *[node("skill_%d" % i, (40 + 40 * (i - 1), 0), [widget(120, 30)]) for i in range(1, 10)],
                ]),
            ]),
        ]),
        node("TouchArea", None, [widget(1136, 640), collider(1136, 640)]),
    ])


def rob_mine_wnd():
    return node("RobMineWnd", None, [widget(1280, 720)], [
        node("node", None, None, [
            btn_close_3("btnClose", (440, 250)),
            node("modelnode", (-250, 20), None, [
                node("modeltexture", None, [
                    component("UITexture", depth=3, width=300, height=300),
                    collider(300, 300),
                ]),
                lb("nameLb", (0, 190), h=24, depth=6),
                node("starnode", (0, -175), [widget(120, 30)], [sp("starSp", "", 120, 30, depth=4, atlas="")]),
            ]),
            # The window lays each value from its caption's right end: captions and values run
            # rightwards from their left edges, the resource amounts' grounds too.
            node("mineinfo", (60, 0), None, [
                lb("totalstrLb", (-60, 170), h=24, depth=6, pivot="Left"),
                sp("totalresbg", "", 120, 30, (100, 170), [
                    totalres_sp("totalresSp", 15),
                    lb("totalLb", (75, 0), h=24, depth=6),
                ], depth=4, atlas="", pivot="Left"),
                node("infonode", None, [widget(120, 30)], [
                    lb("ownerstrLb", (-60, 110), h=24, depth=6, pivot="Left"),
                    # The owner's name takes a tap (it shows the owner): its ground shows where.
                    node("ownerLb", (60, 110), [label(depth=6, h=24, pivot="Left"), collider(120, 24, (60, 0))],
                         [sp("bgSp", "yyb_name_bg", 120, 26, (60, 0), depth=5)]),
                    lb("levelLb", (300, 110), h=24, depth=6),
                    sp("fightbgsp", "", 120, 30, (100, 70), depth=4, atlas=""),
                    lb("fightLb", (100, 70), h=24, depth=6),
                    lb("guildstrLb", (-60, 30), h=24, depth=6, pivot="Left"),
                    lb("guildLb", (60, 30), h=24, depth=6, pivot="Left"),
                    lb("currentstrLb", (-60, -10), h=24, depth=6, pivot="Left"),
                    sp("currentresbgSp", "", 120, 30, (100, -10), [
                        totalres_sp("currentresSp", 15),
                        lb("currentLb", (75, 0), h=24, depth=6),
                    ], depth=4, atlas="", pivot="Left"),
                    lb("lefttimestrLb", (-60, -50), h=24, depth=6, pivot="Left"),
                    lb("lefttimeLb", (60, -50), h=24, depth=6, pivot="Left"),
                ]),
                lb("emptyLb", (100, 40), active=False, h=24, depth=6),
            ]),
            lb("tipLb", (160, -150), h=24, depth=6),
            watch_btn("actionBtn", (160, -220)),
        ]),
    ])



def layouts(ui_root):
    return {
        "MutilPlayerIntance/MutilContainer": mutil_container(),
        "ExChange/ExChangeShowWnd": exchange_show_wnd(),
        "Field/WorldPanel": world_panel(),
        "Field/WorldSceneCell": world_scene_cell(),
        "Progress/ChangjingProgressWnd": changjing_progress_wnd(),
        "Field/EveryDayBoxWnd": everyday_box_wnd(),
        "MutilPlayerIntance/MutilPlayerJoinWnd": mutil_player_join_wnd(),
        "Field/FieldResultWnd": field_result_wnd(),
        "Field/BuyCountWnd": buy_count_wnd(),
        "Field/FieldSwapResultWnd": sweep_results_wnd(),
        "Field/RoleLevelUp": role_level_wnd(),
        "Field/FieldRewardWnd": field_reward_wnd(),
        "Field/StrategyWnd": strategy_wnd(),
        "ExChange/ExChangeRewardWnd": exchange_reward_wnd(),
        "ExChange/ExchangeBuildingWnd": exchange_building_wnd(),
        "MainUI/FieldUI": field_ui(ui_root),
        "ExChange/NewExChangeWnd": new_ex_change_wnd(),
        "Field/BoxSuccessWnd": box_success_wnd(),
        "Field/BoxSuccesswithTitleWnd": box_successwith_title_wnd(),
        "Field/BoxWnd": box_wnd(),
        "MutilPlayerIntance/MutilPlayerInstanceWnd": mutil_player_instance_wnd(ui_root),
        "MutilPlayerIntance/MutilPlayerInvWnd": mutil_player_inv_wnd(),
        "Pata/PataBoxWnd": pata_box_wnd(),
        "Pata/PataRewardWnd": pata_reward_wnd(),
        "Pata/PataUIWnd": pata_ui_wnd(),
        "RobMine/RobMineRecordWnd": rob_mine_record_wnd(),
        "RobMine/RobMineUIWnd": rob_mine_ui_wnd(),
        "RobMine/RobMineWnd": rob_mine_wnd(),
    }

"""The technology windows' layouts under content/Prefabs/UI/Tech/ (and their running research's bar
under content/Prefabs/UI/Buildings/Construct/) and the alchemy windows' under
content/Prefabs/UI/Alchemy/. Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, grid_view, node, panel, sprite, widget
from parts import button, lb, shifted, sp, window


def bar(name, pos=None):
    return node(name, pos, [sprite("jiugongge_dadutiao_tiaohuang", 300, 24), {"type": "UIProgressBar", "value": 0}])


def scroll(children=None, name="contentview", pos=None, clip=None):
    """A list's view; with `clip` (width, height) a view of that size hanging from its top-left
    corner at `pos`."""
    return node(name, pos, [grid_view(*clip)], [node("content", None, [widget(10, 10)], children)])


def building_frame():
    """Where a building window's shared nodes stand: the building's card (the left node, with the
    info node over it) on the left, the level-up bar along the bottom."""
    return [node("leftNodePos", (-410, 10)), node("levelUpNodePos", (0, -272)), node("infoNodePosGo", (-410, 10))]


# ---------------------------------------------------------------- technology

def tech_cell():
    return node("TechCell", None, [widget(120, 140)], [
        node("techinfo", None, None, [sp("techbgsp", "tech_bg", 96, 96),
                                      button("techsp", "tech_icon", 80, 80)]),
        node("progress", (0, -60), None, [bar("barsp"), lb("progressLb")]),
    ])


def tech_with_effect_cell():
    cell = tech_cell()
    cell["name"] = "TechWithEffectCell"
    cell["children"] += [sp("finishsp", "tech_finish", 40, 40, (40, 40)),
                         node("effect", (0, -90), None, [lb("effectLb")])]
    return cell


def tech_with_state_cell():
    lines = [node("xian_%d" % i, None, None, [sp("condition", "xian_on", 98, 8),
                                              sp("uncondition", "xian_off", 98, 8)], active=False)
             for i in range(1, 5)]
    return node("TechWithStateCell", None, [widget(98, 228)], [
        node("techinfo", None, None, [
            node("cellpos"),
            sp("constructtagsp", "yanjiu", 40, 40, (40, -40)),
            sp("lockform", "tech_lock", 40, 40, (0, 0)),
            sp("ungradeform", "tech_ungrade", 40, 40, (-40, -40)),
        ]),
        node("xianform", None, None, lines),
    ])


def tech_hero_list_wnd():
    return window("TechHeroListWnd", [
        node("top", (0, 280), None, [
            lb("titleLb", size=30),
            button("btnClose", "btn_close", 64, 64, (520, 0)),
            node("info", (0, -60), None, [
                lb("tipLb"),
                node("addattrform", None, None, [lb("attackLb", (-200, -30)), lb("defenceLb", (0, -30)),
                                                 lb("lefeLb", (200, -30))]),
            ]),
        ]),
        # The tree's view hangs from its top-left corner under the totals; its first row's
        # technologies stand 70 below the view's top, so that a node's finish mark and its name
        # lie inside the view, and two rows show whole.
        scroll([node("pos", (233, -70), None, [node("guideArowGo", None, [panel(3), sprite("guide_arrow", 60, 60)])])],
               pos=(-450, 165), clip=(900, 420)),
    ])


def condition_cell():
    return node("conditioncell", None, [widget(420, 59)], [
        sp("unconditionsp", "uncondition", 30, 30, (-190, 0)),
        node("queue", None, None, [lb("desLb", (-120, 0)), lb("lefttimeLb", (40, 0)),
                                   button("addspeedBtn", "jz_zonganniu", 120, 50, (150, 0),
                                          [sp("iconsp", "speedup", 30, 30), lb("btnLb")])]),
        node("buildingcondition", None, None, [sp("tagsp", "building", 30, 30, (-160, 0)), lb("desLb", (-40, 0)),
                                               button("goBtn", "btn_go", 100, 50, (150, 0), [lb("btnLb")])]),
        # A prerequisite's go button only beckons: it takes no tap, so a finger on it drags the
        # conditions as one between the rows does.
        node("techcondition", None, None, [lb("desLb", (-40, 0)),
                                           sp("goBtn", "btn_go", 100, 50, (150, 0), [lb("btnLb")])]),
        node("rescondition", None, None, [sp("tagsp", "res", 30, 30, (-160, 0)), lb("needresLb", (-40, 0)),
                                          button("addBtn", "btn_add", 50, 50, (150, 0))]),
    ], active=False)


def tech_level_up_wnd():
    return window("TechLevelUpWnd", [
        node("info", None, None, [
            lb("titleLb", (0, 280), 30),
            button("closebtn", "btn_close", 64, 64, (520, 280)),
            # The lists' views hang from their top-left corners, their rows a view wide: the
            # conditions fill the left column under the title, the effects the space between the
            # effects' caption and the research times.
            node("left", (-280, 0), None, [
                node("conditionview", (-210, 240), [grid_view(420, 500)],
                     [node("content", None, [widget(10, 10)])]),
                condition_cell(),
            ]),
            node("right", (280, 0), None, [
                node("cellpos", (0, 180), None, [button("explainsp", "btn_explain", 40, 40, (80, 40))]),
                node("leveleffect", (0, 40), None, [lb("leveleffecttitleLb"),
                                                    node("contentview", (-210, -20), [grid_view(420, 100)],
                                                         [node("content", None, [widget(10, 10)])]),
                                                    node("effectcell", None, [widget(420, 46)],
                                                         [sp("tagsp", "effect", 30, 30, (-180, 0)),
                                                          lb("effectLb", (-20, 0))], active=False)]),
                node("usetime", (0, -120), None, [lb("origiontimestrLb", (-200, 20)), lb("origiontimeLb", (0, 20)),
                                                  lb("realytimestrLb", (-200, -20)), lb("realytimeLb", (0, -20))]),
                node("action", (0, -220), None, [
                    # The price above the caption, both inside the button.
                    button("immiteBtn", "btn_gold", 180, 60, (-110, 0), [lb("costLb", (0, 14)), lb("btnLb", (0, -14))]),
                    # The time icon left in the button, the caption right of it.
                    button("buildBtn", "btn_build", 180, 60, (110, 0), [sp("iconsp", "time", 30, 30, (-58, 0)),
                                                                        lb("btnLb", (20, 0), w=120, h=24, **FIT)]),
                    sp("guideArowSp", "guide_arrow", 60, 60, (110, 60)),
                ]),
            ]),
        ]),
    ])


def tech_info_wnd():
    # The comparison's rows hang 218 in from the view's left edge, 385 wide: a view twice that
    # wide holds them whole down the window's left, the technology on the right and its buttons
    # below, each on a panel of its own. A tap beside all of them reaches the window's outside.
    return window("TechInfoWnd", [
        node("Node", None, None, [
            node("cellpos", (200, 170), [panel(3)], [button("explainsp", "btn_explain", 40, 40, (80, 40))]),
            node("effect", None, None, [
                # The list's ground shows the player where the list ends and the outside begins.
                sp("listbg", "jiugongge_di2", 436, 360, (-262, 20), depth=0),
                scroll(pos=(-480, 200), clip=(436, 360)),
                node("effectcell", None, [widget(385, 29)], [
                    lb("effectstrLb", (-140, 0)), lb("effectcurrentLb", (40, 0)), lb("effectnextLb", (140, 0))],
                    active=False),
            ]),
            node("special", (200, -40), None, [lb("tipsLb")]),
            node("bottom", (0, -220), [panel(3)], [
                node("gradeform", None, None, [button("gradeBtn", "btn_build", 180, 60, None, [lb("btnLb")])]),
                node("allfinishform", None, None, [lb("finishLb")]),
                node("upgradeingform", None, None, [node("queuepos")]),
                sp("guideArowGo", "guide_arrow", 60, 60, (0, 60)),
            ]),
        ]),
    ])


# The detail rows' view: 240 wide and 180 high, its rows placed 367 in from its left edge and 2
# below its top; a row's parts sit back by that, so that they fill the view from its left edge and
# end where the next place begins (the list's end is its rows' heights, less that 2). The heading row is the same layout, standing right above the view.
DETAIL_VIEW = (-120, 100)
DETAIL_ROW_AT = (367, -2)
DETAIL_SHIFT = (120 - DETAIL_ROW_AT[0], -19)


def detail_row(name, columns):
    w = 240 // columns
    x = [-120 + w // 2 + w * i for i in range(columns)]
    # A long caption shrinks into its column.
    labels = [lb("desLb%d" % (i + 1), (x[i], 0), w=w - 8, h=36, overflow="ShrinkContent") for i in range(columns)]
    bgs = [sp("titleSp%d" % (i + 1), "jiugongge_shuaizidikuang", w, 40, (x[i], 0)) for i in range(columns)]
    parts = [node("TitleBg", None, None, bgs)] + labels + [sp("selectSp", "select", w * columns, 40)]
    return node(name, None, [widget(w * columns, 42)], shifted(DETAIL_SHIFT, parts), active=False)


def tech_detail_wnd():
    heading = (DETAIL_VIEW[0] + DETAIL_ROW_AT[0], DETAIL_VIEW[1] + 42 + 2)
    return window("TechDetailWnd", [
        lb("titleLb", (0, 230), 30), lb("levelupeffectstrLb", (0, 180)),
        button("closeBtn", "btn_close", 64, 64, (300, 230)),
        node("titleNodeGo", heading),
        node("cellpos", None, None, [detail_row("HeroTwoCell", 2), detail_row("HeroThreeCell", 3)]),
        scroll(pos=DETAIL_VIEW, clip=(240, 180)),
    ])


def tech_building_wnd():
    # The types' two columns stand 233 and 618 in from the view's left edge and 139 below its top.
    # The view runs from the building's card to the screen's right edge, between the running
    # research above and the level-up bar (and its guide arrow) below; a type's parts sit 80 up of
    # its place, so that its row starts at the view's top.
    type_cell = node("TechCell", None, [widget(385, 102)], shifted((0, 80), [
        button("chooseBtn", "tech_type_bg", 300, 100, None, [
            sp("infoSp", "tech_type", 80, 80, (-100, 0)), lb("nameLb", (10, 0)),
            sp("lock", "tech_lock", 40, 40, (115, 0)), sp("constructtagsp", "yanjiu", 40, 40, (115, 30)),
        ]),
    ]), active=False)
    return window("TechBuildingWnd", [
        node("topTitleGo", (0, 280)),
    ] + building_frame() + [
        # The tip shrinks into the room between the research bar's two buttons.
        node("emptyqueue", (160, 200), None, [lb("tipsLb", (-15, 0), w=290, h=30, overflow="ShrinkContent")]),
        node("queue", (160, 200)),
        scroll(pos=(-258, 128), clip=(824, 308)), type_cell,
        sp("guideArowGo", "guide_arrow", 60, 60, (0, 0)),
    ])


# ---------------------------------------------------------------- alchemy

def alchemy_drug_wnd():
    drug = node("drugcell", None, [widget(420, 460)], [
        lb("drugNameLb", (0, 180)),
        button("infobgSp", "drug_bg", 200, 200, (0, 40)), sp("itemSp", "drug", 120, 120, (0, 40)),
        # The collect button and the brewing countdown share their place: a drug's brewing record
        # shows the one of its state, and a line without a record shows neither.
        button("gainBtn", "btn_gain", 160, 60, (0, -160), [lb("btnLb")], active=False),
        node("speedUpNode", (0, -160), None, [lb("gainLefTimeHintLb", (-60, 30)), lb("gainLefTimeLb", (60, 30)),
                                              button("speedUpBtn", "btn_speedup", 160, 60, (0, -20))],
             active=False),
        node("unlockNode", (0, -160), None, [lb("unlockTipsHintLb", (0, 20)), lb("unlockTipsLb", (0, -20))]),
    ], active=False)
    # The drugs side by side, each hanging from its middle 210 in and 230 down: a view two drugs wide.
    return window("AlchemyDrugWnd", [
        node("top", (0, 280), None, [lb("titleLb", size=30), button("CloseBtn", "btn_close", 64, 64, (520, 0))]),
        scroll(pos=(-420, 240), clip=(840, 460)), drug,
    ])


def alchemy_wnd():
    return window("BuildingAlchemyWnd", [
        node("topTitleGo", (0, 280)),
    ] + building_frame() + [
        button("alchemyBtn", "btn_drug", 200, 200, (200, 60), [lb("nameLb", (0, -80)),
                                                                sp("badgeSp", "red_dot", 30, 30, (80, 80))]),
        button("enhanceBtn", "btn_enhance", 200, 200, (420, 60), [lb("nameLb", (0, -80))]),
        # Centred so that its line of text ends inside the screen's right edge.
        lb("tipsLb", (190, -160)),
    ])


def alchemy_multi_use_wnd():
    return window("AlchemyMultiUseWnd", [
        node("Node", None, None, [
            button("closeBtn", "btn_close", 64, 64, (300, 200)), lb("nameLb", (0, 160)), lb("tipsLb", (0, 110)),
            lb("totaltimeLb", (0, 60)), lb("numLb", (0, 0)), lb("leftTimeLb", (0, -50)),
            button("reduceoneBtn", "btn_minus", 50, 50, (-120, 0)),
            button("reducetenBtn", "btn_minus10", 50, 50, (-180, 0)),
            button("addoneBtn", "btn_plus", 50, 50, (120, 0)), button("addtenBtn", "btn_plus10", 50, 50, (180, 0)),
            button("useBtn", "btn_ok", 160, 60, (100, -140), [lb("btnLb")]),
            button("cancelBtn", "btn_cancel", 160, 60, (-100, -140), [lb("btnLb")]),
        ]),
    ])


def construct_queue():
    """The running research's bar under a technology window: its give-up and action buttons sit at
    the first or the second pair of places, as the window shows it."""
    return node("Constructqueue", None, [widget(500, 80)], [
        node("Bar", None, None, [
            node("barsp", None, [sprite("jiugongge_dadutiao_tiaohuang", 300, 24),
                                 {"type": "UIProgressBar", "value": 0}]),
            lb("nameLb", (-100, 24), 18),
            lb("lefttimeLb", (100, 24), 18),
        ]),
        button("quitBtn", "jiugongge_anniu_hong", 60, 60, (-200, 0)),
        button("actionBtn", "jiugongge_anniu_huang", 120, 60, (200, 0), [sp("iconsp", "jiasu", 30, 30, (-40, 0)),
                                                                          lb("btnLb", (10, 0))]),
        node("quitpos_1", (-200, 0)), node("actionpos_1", (200, 0)),
        node("quitpos_2", (-180, -40)), node("actionpos_2", (180, -40)),
    ])


def layouts(_ui_root):
    return {
        "Tech/TechHeroListWnd": tech_hero_list_wnd(),
        "Tech/TechWithStateCell": tech_with_state_cell(),
        "Tech/TechWithEffectCell": tech_with_effect_cell(),
        "Tech/TechCell": tech_cell(),
        "Tech/TechLevelUpWnd": tech_level_up_wnd(),
        "Tech/TechInfoWnd": tech_info_wnd(),
        "Tech/TechDetailWnd": tech_detail_wnd(),
        "Tech/TechBuildingWnd": tech_building_wnd(),
        "Buildings/Construct/Constructqueue": construct_queue(),
        "Alchemy/AlchemyDrugWnd": alchemy_drug_wnd(),
        "Alchemy/BuildingAlchemyWnd": alchemy_wnd(),
        "Alchemy/AlchemyMultiUseWnd": alchemy_multi_use_wnd(),
    }

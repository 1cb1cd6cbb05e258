"""The city's windows: the new area window under content/Prefabs/UI/AreaUnlock/, the attribute
boost list under content/Prefabs/UI/AttrAdd/, and under content/Prefabs/UI/Buildings/ the
building cell, the area, building choice, detail and level-up windows with the level-up's side
nodes and bar, the construction queue's bar, speed-up and multi-use windows, the resource
shortfall and resource use windows with their cell, the resource building and the warehouse.
Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, WRAP, collider, component, grid_view, node, panel, sprite, texture, ui_button, widget
from parts import button, lb, sp, window


def scroll(w, h, corner, name="contentview", children=None):
    """A clipped list: the grid's content node under its panel. The list's view hangs from its
    top-left corner, so the node is placed there, and the content starts at that corner."""
    return node(name, corner, [grid_view(w, h), {"type": "UIScrollView", "movement": "Vertical"}],
                [node("content", None, [widget(w, 10)], children)])


def window(name, children, w=1136, h=640):
    return node(name, None, [panel(0), widget(w, h)], children)


def area_unlock_new_area_open_wnd():
    # The background and content heights grow by a row for each further row of buildings.
    # The backgrounds hang from their top edges: the window grows them downwards by a row for
    # every further row of types, the tip under the last row, and keeps itself in the screen's
    # middle; three rows fill the screen's height. The types of an area of more rows stand in a
    # view of three rows, in the free rows' place, which scrolls the others into sight.
    return window("AreaUnlockNewAreaOpenWnd", [
        node("Node", None, None, [
            # The window's ground, which grows with the rows of types.
            node("bgtexture", (0, 170), [texture(700, 340, 1, "new_area_bg", pivot="Top")]),
            sp("contentsp", "jiugongge_di2", 640, 160, (0, 65), pivot="Top"),
            lb("titleLb", (0, 135), 26),
            button("closebtn", "jiugongge_guanbi", 64, 64, (330, 135)),
            lb("opentipsLb", (0, 90), 22, w=600, **WRAP),
            lb("tipsLb", (0, -125), 18, w=600, **WRAP),
            node("buildingpos", (-200, 5)),
            node("buildingview", (-266, 75), [grid_view(532, 420)], [
                node("content", None, [widget(532, 420)], [node("cells", (66, -70))]),
            ], active=False),
            node("buildingcell", None, [widget(120, 140)], [
                sp("buildsp", "jianzhu_1", 100, 100),
                lb("nameLb", (0, -60), 18),
            ], active=False),
        ]),
    ])


def attr_add_show_wnd():
    return window("AttrAddShowWnd", [
        sp("bgsp", "jiugongge_di", 640, 420),
        lb("titleLb", (0, 180), 26),
        button("closeBtn", "jiugongge_guanbi", 64, 64, (300, 180)),
        scroll(560, 320, (-280, 140)),
        # The row's item takes its taps, press and drag itself: the row's own box takes none.
        node("showcell", None, [widget(110, 110)], [node("itempos")], active=False),
    ])


def building_cell():
    # A building record in a list: its picture, the level bar with its label, the explain button.
    return node("BuildingCell", None, [widget(240, 120)], [
        sp("buildingSp", "jianzhu_di", 100, 100, (-60, 0)),
        node("levelform", (50, -30), None, [
            node("levelbar", None, [sprite("jindutiao_di", 120, 16), {"type": "UIProgressBar", "value": 0}], [
                sp("foreground", "jindutiao_lv", 120, 16),
            ]),
            lb("levelLb", (0, 20), 18),
        ]),
        button("explainBtn", "anniu_wenhao", 40, 40, (95, 35)),
    ])


def text(name, pos=None, size=20, w=None, active=True, **extra):
    return lb(name, pos, size, active, w, 20, depth=3, **extra)


def bgsp_part():
    return node("bgsp", None, [sprite("wnd_bg", 1136, 640, 0), collider(1136, 640)])


def bgsp():
    return node("bgsp", None, [sprite("wnd_bg", 600, 620, 0), collider(600, 620)])


def close_btn(pos=None):
    return node("closeBtn", pos, [sprite("btn_close", 64, 64, 3), collider(64, 64), ui_button()])


def contentview():
    return node("contentview", (-210, 190), [grid_view(420, 452)], [
        node("content", None, [widget(420, 452, 1)]),
    ])


def hero_exchange_content_title(name):
    return node(name, None, [widget(700, 42)], [
        sp("titleSp1", "detail_col", 350, 42, (-175, 0)),
        sp("titleSp2", "detail_col", 350, 42, (175, 0)),
        text("levelLb", (-175, 0), 18, w=340, **FIT),
        text("des1Lb", (175, 0), 18, w=340, **WRAP),
    ], False)


def hero_exchange_content_cell(name):
    return node(name, None, [widget(700, 42)], [
        sp("selectSp", "detail_select", 700, 42, active=False, depth=2, pivot="Top"),
        sp("titleSp1", "detail_col", 350, 42, (-175, 0), pivot="Top"),
        sp("titleSp2", "detail_col", 350, 42, (175, 0), pivot="Top"),
        text("levelLb", (-175, -21), 18, w=340, **FIT),
        text("des1Lb", (175, -21), 18, w=340, **WRAP),
    ], False)


def main_tower_content_title(name):
    return node(name, None, [widget(700, 42)], [
        sp("titleSp1", "detail_col", 233, 42, (-233.5, 0)),
        sp("titleSp2", "detail_col", 233, 42, (-0.5, 0)),
        sp("titleSp3", "detail_col", 233, 42, (232.5, 0)),
        text("levelLb", (-233.5, 0), 18, w=223, **FIT),
        text("des1Lb", (-0.5, 0), 18, w=223, **WRAP),
        text("des2Lb", (232.5, 0), 18, w=223, **WRAP),
    ], False)


def main_tower_content_cell(name):
    return node(name, None, [widget(700, 42)], [
        sp("selectSp", "detail_select", 700, 42, active=False, depth=2, pivot="Top"),
        sp("titleSp1", "detail_col", 233, 42, (-233.5, 0), pivot="Top"),
        sp("titleSp2", "detail_col", 233, 42, (-0.5, 0), pivot="Top"),
        sp("titleSp3", "detail_col", 233, 42, (232.5, 0), pivot="Top"),
        text("levelLb", (-233.5, -21), 18, w=223, **FIT),
        text("des1Lb", (-0.5, -21), 18, w=223, **WRAP),
        text("des2Lb", (232.5, -21), 18, w=223, overflow="ResizeHeight", maxLineCount=0),
    ], False)


def rescell_part():
    return node("rescell", None, [widget(420, 60, 3)], [
        lb("hintLb", (-100, 0), 18, w=200, h=28, depth=3, overflow="ShrinkContent"),
        lb("titleLb", (-100, 0), 18, w=200, h=28, overflow="ShrinkContent"),
        node("bar", (100, 0), [
            sprite("bar_bg", 200, 20, 6),
            component("UIProgressBar", value=0, foreground="rescell/bar/fg"),
        ], [
            sp("fg", "bar_fg", 200, 20, depth=7, spriteType="Filled", fillDirection="Horizontal", fillAmount=0),
            lb("barLb", None, 16, w=180, h=20, depth=5, overflow="ShrinkContent"),
        ]),
        node("amount", (100, 0), None, [
            sp("resSp", "", 30, 30, (-40, 0), depth=8),
            lb("amountLb", (20, 0), 18, w=120, h=24, depth=9, overflow="ShrinkContent"),
        ]),
    ])


def building_area_wnd():
    return node("BuildingAreaWnd", None, [widget(400, 200)], [
        # The area's plate shows where a tap chooses it.
        node("chooseWd", None, [sprite("jiugongge_tips", 360, 160, 1), collider(360, 160)]),
        lb("nameLb", None, 26, w=200, **FIT),
        close_btn((214, 84)),
    ])


def building_create_choose_wnd():
    return node("BuildingCreateChooseWnd", None, [panel(), widget(700, 560)], [
        node("Node", None, [widget(700, 560)], [
            lb("titleLb", (0, 250), 26, w=300, **FIT),
            close_btn((320, 250)),
            node("contentpanel", (-310, 210), [grid_view(620, 460), widget(620, 460, 0, pivot="TopLeft")], [
                node("contentwd", None, [widget(620, 460, 2, pivot="TopLeft")]),
            ]),
            node("createcell", None, [widget(600, 130)], [
                node("createBtn", None, [sprite("cell_bg", 600, 126, 2), collider(600, 126)]),
                sp("buildingSp", "", 110, 110, (-230, 0), depth=3),
                lb("nameLb", (-60, 36), 24, w=200, h=26, **FIT),
                lb("ownLb", (160, 36), w=160, h=22, **FIT),
                lb("desLb", (40, -10), 18, w=380, h=44, overflow="ResizeHeight", maxLineCount=0),
                lb("conditionLb", (40, -44), w=300, h=22, **WRAP),
            ], False),
            lb("emptyLb", active=False, w=400, h=26, **WRAP),
        ]),
    ])


def building_detail_wnd():
    return node("BuildingDetailWnd", None, [panel(), widget(800, 600)], [
        lb("titleLb", (0, 270), 26, w=300, **FIT),
        lb("TipsLb", (0, 220), 18, w=700, h=40, overflow="ResizeHeight", maxLineCount=0),
        lb("hintLb", (0, 180), w=300, h=24, **WRAP),
        close_btn((370, 270)),
        node("titleNodeGo", (0, 140), [widget(700, 42)], [
            main_tower_content_title("MainTowerContentTitle"),
            hero_exchange_content_title("HeroExchangeContentTitle"),
            node("AlchemyContentTitle", None, [widget(700, 42)], [
                sp("titleSp1", "detail_col", 175, 42, (-262.5, 0)),
                sp("titleSp2", "detail_col", 175, 42, (-87.5, 0)),
                sp("titleSp3", "detail_col", 175, 42, (87.5, 0)),
                sp("titleSp4", "detail_col", 175, 42, (262.5, 0)),
                text("levelLb", (-262.5, 0), 18, w=165, **FIT),
                text("des1Lb", (-87.5, 0), 18, w=165, **WRAP),
                text("des2Lb", (87.5, 0), 18, w=165, **WRAP),
                text("des3Lb", (262.5, 0), 18, w=165, **WRAP),
            ], False),
            hero_exchange_content_title("TechContentTitle"),
            main_tower_content_title("ResContentTitle"),
            hero_exchange_content_title("FushiContentTitle"),
            node("WarehourseTitle", None, [widget(700, 42)], [
                sp("titleSp1", "detail_col", 116, 42, (-292, 0)),
                sp("titleSp2", "detail_col", 116, 42, (-176, 0)),
                sp("titleSp3", "detail_col", 116, 42, (-60, 0)),
                sp("titleSp4", "detail_col", 116, 42, (56, 0)),
                text("levelLb", (-292, 0), 18, w=106, **FIT),
                text("des1Lb", (-176, 0), 18, w=106, **WRAP),
                text("des2Lb", (-60, 0), 18, w=106, **WRAP),
                text("des3Lb", (56, 0), 18, w=106, **WRAP),
                text("des4Lb", (172, 0), 18, w=106, **WRAP),
                text("des5Lb", (288, 0), 18, w=106, **WRAP),
            ], False),
        ]),
        node("contentpanel", (-350, 115), [grid_view(700, 380), widget(700, 380)], [
            node("contentwd", None, [widget(700, 380, 2)]),
        ]),
        # The row templates wait above the list's view, behind the heading.
        node("cellNodeGo", (0, 160), [widget(700, 42)], [
            main_tower_content_cell("MainTowerContentCell"),
            hero_exchange_content_cell("HeroExchangeContentCell"),
            node("AlchemyContentCell", None, [widget(700, 42)], [
                sp("selectSp", "detail_select", 700, 42, active=False, depth=2, pivot="Top"),
                sp("titleSp1", "detail_col", 175, 42, (-262.5, 0), pivot="Top"),
                sp("titleSp2", "detail_col", 175, 42, (-87.5, 0), pivot="Top"),
                sp("titleSp3", "detail_col", 175, 42, (87.5, 0), pivot="Top"),
                sp("titleSp4", "detail_col", 175, 42, (262.5, 0), pivot="Top"),
                text("levelLb", (-262.5, -21), 18, w=165, **FIT),
                text("des1Lb", (-87.5, -21), 18, w=165, **WRAP),
                text("des2Lb", (87.5, -21), 18, w=165, **WRAP),
                text("des3Lb", (262.5, -21), 18, w=165, overflow="ResizeHeight", maxLineCount=0),
            ], False),
            hero_exchange_content_cell("TechContentCell"),
            main_tower_content_cell("ResContentCell"),
            hero_exchange_content_cell("FushiContentCell"),
            node("WarehourseCell", None, [widget(700, 42)], [
                sp("selectSp", "detail_select", 700, 42, active=False, depth=2, pivot="Top"),
                sp("titleSp1", "detail_col", 116, 42, (-292, 0), pivot="Top"),
                sp("titleSp2", "detail_col", 116, 42, (-176, 0), pivot="Top"),
                sp("titleSp3", "detail_col", 116, 42, (-60, 0), pivot="Top"),
                sp("titleSp4", "detail_col", 116, 42, (56, 0), pivot="Top"),
                text("levelLb", (-292, -21), 18, w=106, **FIT),
                text("des1Lb", (-176, -21), 18, w=106, **WRAP),
                text("des2Lb", (-60, -21), 18, w=106, **WRAP),
                text("des3Lb", (56, -21), 18, w=106, **WRAP),
                text("des4Lb", (172, -21), 18, w=106, **WRAP),
                text("des5Lb", (288, -21), 18, w=106, **WRAP),
            ], False),
        ]),
    ])


def building_infol_node():
    return node("BuildingInfolNode", None, [widget(300, 260)], [
        sp("buildingSp", "", 200, 200, (0, 30), depth=2),
        node("levelBar", (0, -90), [widget(220, 24, 2), component("UIProgressBar", value=0)], [
            sp("topSp", "jiugongge_dadutiao_tiaohuang", 220, 24, depth=3),
            lb("levelbarLb", w=200, h=24, depth=5, **FIT),
        ]),
        node("detailBtn", (120, 100), [sprite("btn_detail", 48, 48, 3), collider(48, 48), ui_button()]),
    ])


def building_left_node():
    return node("BuildingLeftNode", None, [widget(300, 420)], [
        sp("buildingSp", "", 260, 260, (0, 40), depth=2),
        lb("levelLb", (0, -120), 24, w=120, h=26, **FIT),
        node("detailBtn", (0, -180), [sprite("btn_small", 140, 50, 3), collider(140, 50), ui_button()], [
            lb("btnLb", w=120, h=24, depth=5, **FIT),
        ]),
    ])


def building_level_up_wnd():
    return window("BuildingLevelUpWnd", [
        node("topform", (0, 280), [widget(1136, 80)]),
        node("leftbuildform", (-400, 20), [widget(300, 420)]),
        node("infoform", (120, 20), [widget(800, 420)], [
            node("leftform", (-180, 0), [widget(440, 420)], [
                lb("conditiontitleLb", (0, 190), 22, w=300, h=26, **WRAP),
                node("conditionpanel", (-215, 150), [grid_view(430, 340), widget(430, 340)], [
                    node("conditionwd", None, [widget(430, 340, 2)]),
                ]),
                node("conditioncell", None, [widget(430, 64)], [
                    sp("unconditionSp", "jz_weidacheng", 28, 28, (-190, 0), depth=4),
                    # The queue's note and its time shrink into their places before the button.
                    node("queueform", None, [widget(400, 60)], [
                        lb("queuedesLb", (-170, 0), w=168, h=24, pivot="Left", overflow="ShrinkContent"),
                        lb("queuelefttimeLb", (2, 0), w=94, h=24, pivot="Left", overflow="ShrinkContent"),
                        node("speedUpBtn", (152, 0), [
                            sprite("jz_zonganniu", 110, 48, 3),
                            collider(110, 48),
                            ui_button(),
                        ], [sp("iconSp", "", 40, 40, (-50, 0), depth=4), lb("btnLb", w=90, h=24, depth=5, **FIT)]),
                    ]),
                    node("buildingconditionform", None, [widget(400, 60)], [
                        sp("buildingtagSp", "jz_jianzhu", 40, 40, (-150, 0), depth=4),
                        lb("buildingconditionLb", (-20, 0), w=220, h=24, **WRAP),
                        node("buildinggoBtn", (152, 0), [
                            sprite("btn_small", 110, 48, 3),
                            collider(110, 48),
                            ui_button(),
                        ], [lb("btnLb", w=90, h=24, depth=5, **FIT)]),
                    ]),
                    node("resform", None, [widget(400, 60)], [
                        sp("restagSp", "", 40, 40, (-150, 0), depth=4),
                        lb("resLb", (-20, 0), w=220, h=24, **FIT),
                        node("resAddBtn", (152, 0), [sprite("btn_add", 48, 48, 3), collider(48, 48), ui_button()]),
                    ]),
                ], False),
            ]),
            node("rightform", (220, 0), [widget(340, 420)], [
                node("buildingcellpos", (0, 80), [widget(300, 260)]),
                node("leveleffectform", (0, -130), [widget(340, 160)], [
                    lb("leveleffecttitleLb", (0, 60), 22, w=300, h=26, **WRAP),
                    node("leveleffectpanel", (-170, 40), [grid_view(340, 120, 3), widget(340, 120)],
                        [node("leveleffectwd", None, [widget(340, 120, 2)])]),
                    # As wide as the effects' view; a long effect shrinks into the row.
                    node("effectcell", None, [widget(340, 44)], [
                        sp("tagSp", "", 36, 36, (-148, 0), depth=4),
                        lb("effectLb", (-124, 0), w=290, h=24, pivot="Left", overflow="ShrinkContent"),
                    ], False),
                ]),
            ]),
        ]),
        node("actionform", (0, -250), [widget(1136, 100)], [
            node("usetimeform", (-300, 0), [widget(400, 80)], [
                lb("origiontimestrLb", (-100, 20), w=140, h=24, **FIT),
                lb("origiontimeLb", (60, 20), w=140, h=24, **FIT),
                lb("realtimestrLb", (-100, -20), w=140, h=24, **FIT),
                lb("realtimeLb", (60, -20), w=140, h=24, **FIT),
            ]),
            node("immiteBtn", (120, 0), [sprite("btn_yellow", 200, 70, 3), collider(200, 70), ui_button()], [
                lb("costLb", (0, 16), w=120, h=24, depth=5, **FIT),
                lb("btnLb", (0, -16), w=180, h=24, depth=5, **FIT),
            ]),
            node("buildBtn", (360, 0), [sprite("btn_green", 200, 70, 3), collider(200, 70), ui_button()], [
                sp("iconSp", "jz_shengji", 40, 40, (-60, 0), depth=4),
                lb("btnLb", (20, 0), w=140, h=24, depth=5, **FIT),
            ]),
            # Beside the build button, clear of the effects' list above it.
            sp("guideArow", "guide_arrow", 60, 60, (490, 0), active=False, depth=6),
        ]),
    ])


def buildinglevel_up_bar():
    return node("BuildinglevelUpBar", None, [widget(760, 90)], [
        node("levelUpBar", (-120, 0), [widget(420, 36, 2), component("UIProgressBar", value=0)], [
            sp("topSp", "jiugongge_dadutiao_tiaohuang", 420, 36, depth=3),
            lb("levelAndNameLb", (-100, 0), w=200, h=24, depth=5, **FIT),
            # The time keeps to the bar's right part, clear of its end.
            lb("leftTimeLb", (120, 0), w=180, h=24, depth=5, **FIT),
        ]),
        node("cancelBtn", (160, 0), [sprite("jz_hongananniu", 120, 56, 3), collider(120, 56), ui_button()], [
            lb("btnLb", h=24, depth=5),
        ], False),
        node("speedUpBtn", (300, 0), [sprite("jz_zonganniu", 120, 56, 3), collider(120, 56), ui_button()], [
            lb("btnLb", h=24, depth=5),
        ], False),
        node("freeTimeBtn", (300, 0), [sprite("jz_mianfeianniu", 120, 56, 3), collider(120, 56), ui_button()], [
            lb("btnLb", h=24, depth=5),
        ], False),
        node("helpBtn", (300, 0), [sprite("jz_lananniu", 120, 56, 3), collider(120, 56), ui_button()], [
            lb("btnLb", h=24, depth=5),
        ], False),
        node("levelupBtn", (280, 0), [sprite("jz_zonganniu", 160, 56, 3), collider(160, 56), ui_button()], [
            lb("btnLb", w=140, h=24, depth=5, **FIT),
        ]),
        sp("guideArow", "guide_arrow", 60, 60, (280, 60), active=False, depth=6),
        lb("maxLevelLb", (200, 0), active=False, w=300, h=24, **FIT),
    ])


def construct_multi_use_wnd():
    return node("ConstructMultiUseWnd", None, [panel()], [
        node("bgsp", None, [sprite("wnd_bg", 600, 520, 0), collider(600, 520)]),
        node("Node", None, None, [
            button("closebtn", "btn_close", 56, 56, (280, 230)),
            lb("freetimeLeftLb", (0, 120), w=400, h=28, depth=2, overflow="ShrinkContent"),
            node("queuepos", (0, 180)),
            sp("tipssp", "tips_bg", 420, 36, (0, 70), [lb("tipsLb", w=400, h=28, depth=3, overflow="ShrinkContent")],
                depth=4),
            node("buttonnode", None, None, [
                node("reducetenbtn", (-170, 0), [sprite("btn_minus_ten", 60, 56, 5), collider(60, 56), ui_button()]),
                node("reduceonebtn", (-100, 0), [sprite("btn_minus", 60, 56, 6), collider(60, 56), ui_button()]),
                sp("numbgsp", "num_bg", 110, 44, None, [lb("numLb", None, 24, w=100, depth=7, overflow="ShrinkContent")],
                    depth=8),
                node("addonebtn", (100, 0), [sprite("btn_plus", 60, 56, 9), collider(60, 56), ui_button()]),
                node("addtenbtn", (170, 0), [sprite("btn_plus_ten", 60, 56, 10), collider(60, 56), ui_button()]),
            ]),
            lb("totaltimeLb", (0, -60), w=400, h=28, depth=11, overflow="ShrinkContent"),
            node("bottom", (0, -150), None, [
                node("usebtn", (-110, 0), [sprite("btn_yellow", 180, 60, 13), collider(180, 60), ui_button()], [
                    lb("btnLb", None, 22, w=160, depth=12, overflow="ShrinkContent"),
                ]),
                node("quitbtn", (110, 0), [sprite("btn_blue", 180, 60, 15), collider(180, 60), ui_button()], [
                    lb("btnLb", None, 22, w=160, depth=14, overflow="ShrinkContent"),
                ]),
            ]),
        ]),
    ])


def construct_queue_bar():
    return node("ConstructQueueBar", None, [widget(420, 60, 20)], [
        node("barsp", (0, -10), [
            sprite("bar_bg", 400, 24, 21),
            component("UIProgressBar", value=0, foreground="barsp/fg"),
        ], [sp("fg", "bar_fg", 400, 24, depth=22, spriteType="Filled", fillDirection="Horizontal", fillAmount=0)]),
        lb("nameLb", (0, 18), w=300, h=24, depth=23, overflow="ShrinkContent"),
        lb("lefttimeLb", (0, -10), 18, w=200, h=24, depth=24, overflow="ShrinkContent"),
    ])


def construct_speed_up_wnd():
    return node("ConstructSpeedUpWnd", None, [panel()], [
        bgsp(),
        node("Node", None, None, [
            lb("titleLb", (0, 280), 28, w=300, h=34, depth=25, overflow="ShrinkContent"),
            node("closebtn", (280, 290), [sprite("btn_close", 56, 56, 26), collider(56, 56), ui_button()]),
            node("queue", (0, 220)),
            node("contentview", (-210, 170), [grid_view(420, 432)], [
                node("content", None, [widget(420, 432, 1)]),
            ]),
            offer_row("speedupcell", 3, 27),
        ]),
    ])


def res_use_add_wnd():
    return node("ResUseAddWnd", None, [panel()], [
        bgsp(),
        node("Node", None, None, [
            lb("titleLb", (0, 280), 28, w=300, h=34, depth=1, overflow="ShrinkContent"),
            node("closebtn", (280, 290), [sprite("btn_close", 56, 56, 2), collider(56, 56), ui_button()]),
            node("tagform", (0, 230), None, [
                node("tagbtn_1", (-220, 0), [
                    sprite("jiugongge_shangyeqian_ct", 100, 50, 5),
                    collider(100, 50),
                    ui_button(),
                ], [
                    sp("resSp", "", 30, 30, (-25, 0), depth=3),
                    lb("resLb", (15, 0), 18, w=60, h=24, overflow="ShrinkContent"),
                ]),
                node("tagbtn_2", (-110, 0), [
                    sprite("jiugongge_shangyeqian_ct", 100, 50, 8),
                    collider(100, 50),
                    ui_button(),
                ], [
                    sp("resSp", "", 30, 30, (-25, 0), depth=6),
                    lb("resLb", (15, 0), 18, w=60, h=24, depth=7, overflow="ShrinkContent"),
                ]),
                node("tagbtn_3", None, [
                    sprite("jiugongge_shangyeqian_ct", 100, 50, 11),
                    collider(100, 50),
                    ui_button(),
                ], [
                    sp("resSp", "", 30, 30, (-25, 0), depth=9),
                    lb("resLb", (15, 0), 18, w=60, h=24, depth=10, overflow="ShrinkContent"),
                ]),
                node("tagbtn_4", (110, 0), [
                    sprite("jiugongge_shangyeqian_ct", 100, 50, 14),
                    collider(100, 50),
                    ui_button(),
                ], [
                    sp("resSp", "", 30, 30, (-25, 0), depth=12),
                    lb("resLb", (15, 0), 18, w=60, h=24, depth=13, overflow="ShrinkContent"),
                ]),
                node("tagbtn_5", (220, 0), [
                    sprite("jiugongge_shangyeqian_ct", 100, 50, 17),
                    collider(100, 50),
                    ui_button(),
                ], [
                    sp("resSp", "", 30, 30, (-25, 0), depth=15),
                    lb("resLb", (15, 0), 18, w=60, h=24, depth=16, overflow="ShrinkContent"),
                ]),
            ]),
            contentview(),
        ]),
    ])


def offer_row(name, depth, first, free_mark=True):
    """The offer row of the speed-up and the shortfall windows: an item (or, in the speed-up list,
    the free mark) with its name or count, the offer's title and text, and the one button the
    offer's kind shows. The row's own depth is `depth`, its parts' start at `first`."""
    def d(n):
        return first + n

    # Only the speed-up list offers a free finish; the shortfall lists show items alone.
    mark = [sp("special", "jz_mianfei", 90, 90, (0, 5), [
        sp("specialbgsp", "jz_mianfeidi", 90, 90, depth=d(0)),
        sp("specialsp", "jz_shizhong", 60, 60, depth=d(1)),
    ], depth=d(2))] if free_mark else []
    return node(name, None, [widget(420, 108, depth)], [
        # The item stands high in its row, its name or count below it, both inside the row.
        node("item", (-160, 0), None, mark + [
            node("itempos", (0, 5)),
            lb("nameLb", (0, -45), 18, w=100, h=24, depth=d(3), overflow="ShrinkContent"),
            lb("owncountLb", (0, -45), 18, w=100, h=24, depth=d(4), overflow="ShrinkContent"),
        ]),
        # Between the item and the buttons (which start 68 right of the middle), so that a long
        # title or description shrinks into its place and never runs under a button.
        lb("titleLb", (-24, 30), 22, w=168, depth=d(5), overflow="ShrinkContent"),
        lb("desLb", (-24, -10), 18, w=168, h=50, depth=d(6), overflow="ShrinkContent"),
        node("immitily", (138, 0), None, [
            node("immitilyBtn", None, [sprite("btn_yellow", 140, 56, d(9)), collider(140, 56), ui_button()], [
                lb("costLb", (10, 10), 18, w=100, h=24, depth=d(7), overflow="ShrinkContent"),
                lb("btnLb", (0, -12), 18, w=120, h=24, depth=d(8), overflow="ShrinkContent"),
            ]),
        ], False),
        node("freetime", (138, 0), None, [
            node("freeBtn", None, [sprite("btn_green", 140, 56, d(12)), collider(140, 56), ui_button()], [
                sp("lucksp", "common_lock", 30, 36, depth=d(10)),
                lb("freeLb", w=120, h=24, depth=d(11), overflow="ShrinkContent"),
            ]),
        ], False),
        node("haditem", (138, 0), None, [
            node("useBtn", (0, 18), [sprite("btn_yellow", 140, 44, d(14)), collider(140, 44), ui_button()], [
                lb("btnLb", None, 18, w=120, h=24, depth=d(13), overflow="ShrinkContent"),
            ]),
            node("batchuseBtn", (0, -30), [sprite("btn_blue", 140, 44, d(16)), collider(140, 44), ui_button()], [
                lb("btnLb", None, 18, w=120, h=24, depth=d(15), overflow="ShrinkContent"),
            ]),
        ], False),
        node("unhaditem", (138, 0), None, [
            node("buyBtn", None, [sprite("btn_yellow", 140, 56, d(20)), collider(140, 56), ui_button()], [
                sp("costsp", "", 24, 24, (-30, 10), depth=d(17)),
                lb("costLb", (20, 10), 18, w=80, h=24, depth=d(18), overflow="ShrinkContent"),
                lb("btnLb", (0, -12), 18, w=120, h=24, depth=d(19), overflow="ShrinkContent"),
            ]),
        ], False),
    ])


def resunenougth_wnd():
    return node("ResunenougthWnd", None, [panel()], [
        bgsp(),
        node("Node", None, None, [
            lb("titleLb", (0, 280), 28, w=300, h=34, depth=52, overflow="ShrinkContent"),
            node("closebtn", (280, 290), [sprite("btn_close", 56, 56, 53), collider(56, 56), ui_button()]),
            node("resform", (0, 230), None, [
                sp("resSp", "", 40, 40, (-80, 0), depth=54),
                lb("resLb", (40, 0), 22, w=200, depth=55, overflow="ShrinkContent"),
            ]),
            node("alchemyNode", (0, 230), None, [
                lb("lefttimeLb", None, 22, w=360, depth=56, overflow="ShrinkContent"),
            ]),
            contentview(),
        ]),
    ])


def building_res_wnd():
    return node("BuildingResWnd", None, [panel()], [
        bgsp_part(),
        node("levelUpNodePos", (0, -272)),
        node("leftNodePos", (-410, 10)),
        node("topTitleGo", (0, 286)),
        node("infoNodePosGo", (-410, 10)),
        lb("desLb", (150, 210), 18, w=360, h=60, depth=1, overflow="ShrinkContent"),
        lb("leveleffecttitleLb", (150, 160), 22, w=300, h=28, depth=2, overflow="ShrinkContent"),
        node("contentview", (-60, 130), [grid_view(420, 240)], [
            node("content", None, [widget(420, 100, 1)]),
        ]),
        rescell_part(),
        node("gainBtn", (150, -185), [sprite("btn_yellow", 180, 60, 11), collider(180, 60), ui_button()], [
            lb("btnLb", None, 22, w=160, depth=10, overflow="ShrinkContent"),
        ]),
    ])


def building_warehouse_wnd():
    return node("BuildingWarehouseWnd", None, [panel()], [
        bgsp_part(),
        node("levelUpNodePos", (0, -272)),
        node("leftNodePos", (-410, 10)),
        node("topTitleGo", (0, 286)),
        node("infoNodePosGo", (-410, 10)),
        lb("desLb", (150, 210), 18, w=360, h=60, depth=1, overflow="ShrinkContent"),
        lb("leveleffecttitleLb", (150, 160), 22, w=300, h=28, depth=2, overflow="ShrinkContent"),
        node("contentview", (-60, 130), [grid_view(420, 300)], [
            node("content", None, [widget(420, 100, 1)]),
        ]),
        rescell_part(),
    ])



def layouts(ui_root):
    return {
        "Buildings/BuildingCell": building_cell(),
        "AreaUnlock/AreaUnlockNewAreaOpenWnd": area_unlock_new_area_open_wnd(),
        "AttrAdd/AttrAddShowWnd": attr_add_show_wnd(),
        "Buildings/BuildingAreaWnd": building_area_wnd(),
        "Buildings/BuildingCreateChooseWnd": building_create_choose_wnd(),
        "Buildings/BuildingDetailWnd": building_detail_wnd(),
        "Buildings/BuildingInfolNode": building_infol_node(),
        "Buildings/BuildingLeftNode": building_left_node(),
        "Buildings/BuildingLevelUpWnd": building_level_up_wnd(),
        "Buildings/BuildinglevelUpBar": buildinglevel_up_bar(),
        "Buildings/Construct/ConstructMultiUseWnd": construct_multi_use_wnd(),
        "Buildings/Construct/ConstructQueueBar": construct_queue_bar(),
        "Buildings/Construct/ConstructSpeedUpWnd": construct_speed_up_wnd(),
        "Buildings/Construct/ResUseAddWnd": res_use_add_wnd(),
        "Buildings/Construct/Rescell": offer_row("Rescell", 30, 31, free_mark=False),
        "Buildings/Construct/ResunenougthWnd": resunenougth_wnd(),
        "Buildings/ResBuilding/BuildingResWnd": building_res_wnd(),
        "Buildings/ResBuilding/BuildingWarehouseWnd": building_warehouse_wnd(),
    }

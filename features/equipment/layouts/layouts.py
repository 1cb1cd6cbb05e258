"""The equipment windows: the item tip window under content/Prefabs/UI/Item/; under
content/Prefabs/UI/Equip/ the equipment information window and tip with its change, gem stone
change and source panels, the gem stone choice and the gem stone cell; under
content/Prefabs/UI/Role/ the equipment choice and the hero's equipment and soul cells.
Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, WRAP, collider, component, grid_view, node, panel, sprite, tap, ui_button, widget
from parts import button, caption, lb, sp


def tab(name, pos):
    return node(name, pos, tap(120, 60, "jiugongge_touming_di"), [
        node("iconsp", (-30, 0), [sprite("jiugongge_touming_di", 40, 40)]),
        lb("btnLb", (20, 0)),
    ])


def new_tips_wnd():
    # As wide as the information panel it holds: its holes reach 420 left of the window's middle,
    # its gem stone side 450 right of it.
    return node("NewTipsWnd", None, [panel(0), widget(900, 600)], [
        lb("titleLb", (0, 270), 26),
        node("closeBtn", (320, 270), tap(64, 64, "jiugongge_guanbi")),
        # The information panel is copied in here.
        node("infonode", (0, -20)),
        node("lefttag", (-410, 150), None, [tab("btn1", (0, 0)), tab("btn2", (0, -80))], active=False),
    ])


def top_left_text(name, pos=None, size=20, w=None, active=True, **extra):
    return lb(name, pos, size, active, w, 24, depth=5, pivot="TopLeft", **extra)


def text(name, pos=None, size=20, w=None, active=True, **extra):
    return lb(name, pos, size, active, w, 22, depth=4, **extra)


def group(name, pos=None, children=None, active=True):
    return node(name, pos, [widget(10, 10)], children, active)


def add_sp():
    return node("addSp", None, [sprite("add", 40, 40, 4), ui_button(), collider(96, 96)], active=False)


def icon_sp():
    return node("iconSp", None, [sprite("icon_item", 84, 84, 3), ui_button(), collider(84, 84)], active=False)


def currentgoldsp(name, pos=None):
    return node(name, pos, [sprite("res_4", 30, 30, 3), collider(30, 30)])


def currentmoneysp(name, pos=None):
    return node(name, pos, [sprite("res_3", 30, 30, 3), collider(30, 30)])


def btn_close():
    return node("btnClose", (430, 290), [sprite("btn_close", 56, 56, 3), collider(56, 56), ui_button()])


def bgsp():
    return node("bgsp", None, [sprite("wnd_bg", 900, 620, 0), collider(900, 620)])


def maxform(pos=None, active=True):
    return group("maxform", pos, [top_left_text("maxLb")], active)


def buy_btn(name, pos=None):
    return node(name, pos, [sprite("anniu", 140, 56, 3), collider(140, 56), ui_button()], [
        caption(),
    ])


def remove_btn(name, pos=None, active=True):
    return node(name, pos, [sprite("anniu", 140, 56, 3), collider(140, 56), ui_button()], [
        top_left_text("btnLb", (-50, 10), w=120, **FIT),
    ], active=active)


def gofield_btn(name, pos=None):
    return node(name, pos, [sprite("btn_yellow", 160, 50, 3), collider(160, 50), ui_button()], [
        lb("btnLb", w=140, h=26, **FIT),
    ])


def bottom(pos=None):
    return group("Bottom", pos, [buy_btn("levelupbtn")])


def otherbg(name):
    return group(name, None, [
        top_left_text("titleLb"),
        top_left_text("desLb", (0, -34), w=340, overflow="ResizeHeight"),
    ], active=False)


def effectcell(pos=None):
    return group("effectcell", pos, [
        top_left_text("effectstrLb", w=160, **FIT),
        top_left_text("effectLb", (170, 0), w=80, **WRAP),
        top_left_text("effectaddLb", (256, 0), w=80, **WRAP),
    ], active=False)


def attr_rows(name, pos=None, now="attrnowLb", after="attrafterLb", arrow=True):
    """An attribute's two lines: its name (as long as "Current Critical Damage Resist:") on the
    first, its value now, an arrow and its value after (or the gain, without the arrow) on the
    second."""
    parts = [top_left_text("attrstrLb", w=340, **FIT), top_left_text(now, (20, -26), w=100, **FIT)]
    if arrow:
        parts.append(sp("rowsp", "jiantou", 24, 20, (150, -36), depth=3))
    return group(name, pos, parts + [top_left_text(after, (180, -26), w=100, **FIT)])


def strengthnode(name, pos=None):
    # The value now ends short of the arrow, the value after starts past it.
    return group(name, pos, [
        top_left_text("attrstrLb", w=150, **FIT),
        top_left_text("attrnowLb", (150, 0), w=70, **FIT),
        sp("rowsp", "jiantou", 24, 20, (235, -10), depth=3),
        top_left_text("attrafterLb", (265, 0), w=80, **FIT),
    ])


# The wearer's line runs from right of the icon to the wear button's right edge.
OWNER_AT = 110
OWNER_END = 388


def equip_select_cell():
    return node("EquipSelectCell", None, None, [
        sp("cellBg", "jiugongge_chuchu", 400, 124, (193, -55)),
        node("iconform", (193, -55), None, [
            node("iconpos", (-140, 0), [widget(2, 2, 1)]),
            # Under the icon, its box inside the row.
            text("levelLb", (-140, -54), 18, w=80, **FIT),
        ]),
        # The name stands right of the icon on the row's first line.
        lb("nameLb", (165, -7), 22, w=200, h=26, **FIT),
        node("equipBtn", (333, -85), [sprite("btn_yellow", 110, 44, 3), collider(110, 44), ui_button()], [
            lb("btnLb", w=90, h=26, **FIT),
        ]),
        # The wearer on a line of its own under the name, above the attributes: its caption, then
        # its name in a box from just past the caption (the cell places it) to the row's end, which
        # a name at its longest reads in.
        text("ownerstrLb", (OWNER_AT, -31), 18, pivot="Left"),
        text("ownerLb", (OWNER_AT + 70, -31), 18, w=OWNER_END - OWNER_AT - 70, pivot="Left", **FIT),
        node("attrpos", (133, -45), [widget(2, 2, 1)]),
        # An attribute's line runs right from the anchor, clear of the icon; its value follows its name.
        node("AttrNode", None, None, [
            # A caption whose value the row places after its end: it takes its text's size.
            text("attrstrLb", None, 18, pivot="Left"),
            text("attrLb", (60, 0), 18, w=60, pivot="Left", **FIT),
        ], False),
    ], False)


def tab_y(i):
    """The seven tabs stand 76 apart down the left edge, the last one still on the screen."""
    return 256 - 76 * i


def btn(i, extra=()):
    """A tab of the window's column: its small icon at the face's left, its caption from just
    right of the icon to the face's right edge."""
    return node("btn%d" % i, (0, tab_y(i)), [
        sprite("jiugongge_touming_di", 150, 72, 6),
        collider(150, 72),
        ui_button(),
    ], [
        lb("btnLb", (-28, 0), 22, w=98, h=26, depth=8, pivot="Left", **FIT),
        sp("iconsp", "tab_icon_%d" % i, 36, 36, (-50, 0), depth=7),
        *extra,
    ])


def btn_row(i):
    return btn(i, [sp("leveluptip", "tip_red", 24, 24, (48, 24), active=False, depth=9)])


def equip_change():
    return node("EquipChange", None, [panel()], [
        lb("tiptipLb", (0, 250), w=600, h=26, **WRAP),
        node("contentview", (-350, 240), [grid_view(840, 400, 1)], [
            node("content", None, [widget(2, 2, 1)]),
        ]),
        lb("tipLb", (0, 60), 22, w=600, **WRAP),
        # Under the candidates' view (which the panel sets to end at y -160): the preview's title,
        # then its strip of seven icons between the page buttons. The strip's view hangs from its
        # top-left corner; the icons stand centred in their places.
        node("toppanel", None, [panel()], [
            node("bottom", (0, -200), None, [
                node("bottomtitle", (18, 25), None, [lb("previewLb", None, 22, w=300, h=26, **FIT)]),
                node("leftbtn", (-367, -48), [sprite("btn_left", 50, 80, 3), collider(50, 80), ui_button()]),
                node("rightbtn", (403, -48), [sprite("btn_right", 50, 80, 3), collider(50, 80), ui_button()]),
                node("preview", (-332, 4), [grid_view(700, 104)], [node("content", None, [widget(2, 2, 1)])]),
            ]),
        ]),
        equip_select_cell(),
    ])


def equip_gem_stone_change():
    return node("EquipGemStoneChange", None, [panel()], [
        lb("tiptipLb", (0, 238), w=600, h=26, **WRAP),
        node("contentview", (-406, 200), [grid_view(812, 400, 1)], [
            node("content", None, [widget(2, 2, 1)]),
        ]),
        node("empty", None, None, [
            lb("tipLb", (0, 40), 22, w=600, **WRAP),
            gofield_btn("gofieldBtn", (-120, -240)),
            gofield_btn("gobuyBtn", (120, -240)),
        ]),
        equip_select_cell(),
    ])


def equip_gem_stone_select_wnd():
    return node("EquipGemStoneSelectWnd", None, [panel()], [
        bgsp(),
        lb("titleLb", (0, 290), 28, w=300, **FIT),
        btn_close(),
        node("infonode", None, [widget(2, 2, 1)]),
    ])


# The action panels of the tip's right side stand at (160, 0) of the tip; each keeps within
# x -180 .. 190 and y 230 .. -280 of its own origin, the right side's region. Labels the panels fill
# with a value beside a caption run from their left edge.

def level_line(name, pos, caption, now, after):
    """A caption, the value now, an arrow and the value after, on one line: each value in the room
    between the arrow and what follows it (the unlock mark at the line's end)."""
    return group(name, pos, [
        top_left_text(caption, w=140, **FIT),
        top_left_text(now, (150, 0), w=70, **FIT),
        sp("rowsp", "jiantou", 24, 20, (235, -10), depth=3),
        top_left_text(after, (265, 0), w=48, **FIT),
    ])


def cost_place(name, pos, cell, number):
    """An item cell's place with its number beside it."""
    return group(name, pos, [group(cell, (48, -48)), top_left_text(number, (104, -36), w=70, **FIT)])


def treasure_panel():
    return group("gemstrength", (40, 0), [
        group("Top", (-170, 210), [
            level_line("strengthnode", None, "levelstrLb", "levelnowLb", "levelafterLb"),
            attr_rows("attronenode", (0, -36)),
            attr_rows("attrtwonode", (0, -96)),
            # The mark that the next level unlocks an attribute, at the end of the level's line.
            sp("unlocksp", "unlocksp", 30, 30, (330, -12), depth=3),
        ]),
        # What the level costs: the resource against what the player holds, and the spare
        # treasures of the kind against the number asked for.
        group("cosform", (-170, 50), [
            cost_place("costitem", None, "costpos", "needitemnumLb"),
            cost_place("needcost", (185, 0), "needcostpos", "neednumLb"),
        ]),
        bottom((0, -100)),
        # The top level's note shows only in the level section's stead, once the treasure is at
        # the top level.
        maxform((-170, 100), active=False),
    ], active=False)


def enchant_stone_panel():
    # The stone's icon and its effect (or the note that none is attached) on the panel's
    # background, its title on top, and the one button below. The equipment's gem stone holes lie
    # left of x -40 and below y -90 of this panel: nothing of it lies there.
    return group("enchatStone", (40, 0), [
        sp("bgsp", "kuang", 360, 294, (0, 62), [
            sp("currentsp", "title_bg", 240, 40, (0, 118), [lb("curTipsLb", h=24, depth=5)], depth=3),
        ], depth=2),
        group("itemposNodeGo", (-110, 80), [sp("emptyItemSp", "emptyItemSp", 96, 96, depth=3)]),
        group("attrInfoNodeGo", (-40, 60)),
        top_left_text("attrLb", (-40, 120), w=210, overflow="ResizeHeight"),
        top_left_text("emptyLb", (-40, 120), w=210, overflow="ResizeHeight"),
        node("removeBtn", (40, -140), [sprite("anniu", 140, 56, 3), collider(140, 56), ui_button()], [
            caption("removebtnLb"),
        ]),
    ], active=False)


def soul_panel():
    # The cost list's view hangs from its top-left corner at "cosform" and clips its five places
    # (two and a part in view, the rest a drag away), clear of the level-up button below it.
    return group("soulstrength", (40, 0), [
        group("cosform", (-120, 20), [
            node("contentview", None, [grid_view(240, 180, 11)], [group("content")]),
            group("CostItemCell", None, [
                node("bgsp", None, [sprite("putongwuqin_kuang", 96, 96, 12), collider(96, 96)]),
                sp("addsp", "add", 40, 40, depth=13),
                sp("iconsp", "icon_item", 84, 84, active=False, depth=14),
            ], active=False),
            top_left_text("costtipLb", (0, 30), w=240, **WRAP),
        ]),
        bottom((0, -210)),
        group("Top", (-170, 220), [
            group("levelnode", None, [
                top_left_text("levelstrLb", w=140, **FIT),
                top_left_text("levelnowLb", (150, 0), w=60, **FIT),
                top_left_text("leveladdLb", (220, 0), w=80, **FIT),
            ]),
            # The experience bar, the preview of what the chosen souls add over it, and the
            # numbers on it.
            group("barnode", (0, -34), [
                sp("bartopsp", "bar_fore", 340, 20, (170, -10), depth=3),
                sp("expParForeadd", "bar_add", 340, 20, (170, -10), depth=4),
                lb("expLb", (170, -10), 18, h=20, depth=5),
            ]),
            attr_rows("attronenode", (0, -58), "attrnowaddLb", "attraddafterLb", arrow=False),
            attr_rows("attrtwonode", (0, -118), "attrnowaddLb", "attraddafterLb", arrow=False),
        ]),
        maxform((-170, 100)),
    ], active=False)


def equip_info_tip():
    return node("EquipInfoTip", None, [panel()], [
        group("Left", (-260, 0), [
            group("roletypenode", (-60, 150), [
                sp("roletypesp", "wuli", 28, 28, depth=3),
                top_left_text("roletypeLb", (20, 10)),
            ]),
            top_left_text("equipposLb", (60, 160), w=120, **FIT),
            # The name runs along the top; under it the stars (centred on their node, seven at most)
            # and, right of them, the set button with its tag, clear of a long name.
            group("suitform", (165, 190), [
                node("suitBtn", None, [sprite("anniu", 100, 44, 3), collider(100, 44), ui_button()], [
                    caption(w=90),
                ]),
                sp("suittasp", "suit_tag", 36, 36, (-68, 0), depth=3),
            ]),
            top_left_text("nameLb", (-60, 240), 24, w=240, **FIT),
            group("starnode", (-20, 190), [sp("star", "star", 24, 24, depth=3)]),
            group("itempos", (0, 60), [group("itemeffectpos")]),
            group("hunnode", (0, -120), [
                group("huninfo", None, [
                    top_left_text("titleLb", (-100, 60)),
                    # Wide enough for every hole (three), and ending left of the right side's
                    # panels, whose lower parts stand over none of it.
                    node("contentview", (-160, 30), [grid_view(330, 120, 10)], [group("content")]),
                ]),
            ]),
        ]),
        group("Right", (120, 0), [
            group("info", (-140, 0), [
                node("contentview", (0, 230), [grid_view(360, 380, 10)], [
                    group("content", None, [
                        # The sections stand in one column from the attributes' place down: the panel
                        # moves each one it shows under the one before and hides the rest, so all but
                        # the attributes are hidden until the panel lays them.
                        group("infonode", (10, -16), [
                            group("attrbg", None, [
                                top_left_text("titleLb"),
                                group("attrnode", (0, -34)),
                                top_left_text("attrLb", (0, -34), w=340, **FIT),
                            ]),
                            group("gemstone", None, [
                                top_left_text("titleLb"),
                                group("gemstoneposnode", (80, -34)),
                                effectcell((0, -34)),
                            ], active=False),
                            group("enchantbg", None, [
                                top_left_text("titleLb"),
                                group("enchantnode", (0, -34)),
                                top_left_text("enchantAttrLb", (0, -34), w=340, overflow="ResizeHeight"),
                            ], active=False),
                            group("levelbg", None, [
                                top_left_text("titleLb"),
                                group("levelnode", (80, -34)),
                                group("levelcellnode", (0, -34), [
                                    top_left_text("levelLb", w=80, **FIT),
                                    top_left_text("effectLb", (90, 0), w=250, overflow="ResizeHeight"),
                                ], active=False),
                            ], active=False),
                            group("suitbg", None, [
                                top_left_text("titleLb"),
                                group("suitposnode", (10, -34)),
                                group("suitlbnode", (0, -34), [
                                    top_left_text("countLb", w=140, **FIT),
                                    top_left_text("effectLb", (150, 0), w=190, overflow="ResizeHeight"),
                                ], active=False),
                            ], active=False),
                            otherbg("otherbg"),
                            otherbg("fuwenbg"),
                        ]),
                    ]),
                ]),
                remove_btn("removeBtn", (180, -250), active=False),
                remove_btn("fromBtn", (180, -250)),
            ], active=False),
            group("strength", (40, 0), [
                strengthnode("strengthnode", (-170, 200)),
                attr_rows("attronenode", (-170, 164)),
                attr_rows("attrtwonode", (-170, 104)),
                group("currentsp", (-170, 40), [
                    top_left_text("currentstrLb"),
                    currentmoneysp("currentmoneysp", (110, -12)),
                    top_left_text("currentmoneyLb", (130, 0)),
                    currentgoldsp("currentgoldsp", (240, -12)),
                    top_left_text("currentgoldLb", (260, 0)),
                ]),
                # The cost block's background lies under its lines, which run from its top-left corner.
                sp("strengthbgsp", "strength_bg", 360, 150, (-170, -40), pivot="TopLeft", children=[
                    top_left_text("coststrLb", w=80, **FIT),
                    currentmoneysp("costsp", (90, -12)),
                    top_left_text("costLb", (110, 0)),
                    currentgoldsp("costgoldsp", (210, -12)),
                    top_left_text("costgoldLb", (230, 0), w=80, **FIT),
                    top_left_text("currentsuccessstrLb", (0, -40), w=160, **FIT),
                    top_left_text("currentsuccessLb", (165, -40), w=60, **FIT),
                    top_left_text("currentsuccessaddLb", (227, -40), w=80, **FIT),
                    node("goldToggle", (0, -80), [
                        sprite("toggle_bg", 36, 36, 3),
                        collider(36, 36),
                        component("UIToggle"),
                    ], [sp("mark", "toggle_mark", 30, 30, depth=3)]),
                    top_left_text("costgoldsuccessLb", (30, -80), w=300, **FIT),
                ]),
                remove_btn("strengthbtn", (-90, -220)),
                node("strengthtenbtn", (90, -220), [sprite("anniu", 140, 56, 3), collider(140, 56), ui_button()], [
                    top_left_text("btnLb", (-50, 10), w=120, **FIT),
                    sp("tipSp", "tip_red", 24, 24, (60, 24), active=False, depth=9),
                ]),
            ], active=False),
            enchant_stone_panel(),
            group("gemstone", (40, 0), [
                node("contentview", (-200, 240), [grid_view(490, 500, 11)], [
                    group("content", None, [
                        group("node", (200, -240), [
                            group("inlayinfo", (0, 60), [
                                buy_btn("buyBtn", (0, -290)),
                                group("effectnode", (0, -115), [
                                    effectcell(),
                                    group("effectpos", (-170, -34)),
                                    top_left_text("effectstrLb", (-170, 0)),
                                ]),
                                top_left_text("fulleffecttipLb", (-170, -220), w=440, overflow="ResizeHeight"),
                                group("inlaynode", (-100, -50)),
                                top_left_text("inlaystrLb", (-170, 20)),
                            ]),
                            group("punchinfo", (0, 200), [
                                group("fullnode", None, [top_left_text("fullLb", (-170, -40))]),
                                group("punchnode", None, [
                                    top_left_text("desLb", (-90, -30), w=200, overflow="ResizeHeight"),
                                    top_left_text("indexLb", (-130, -50)),
                                    node("punchBtn", (190, -50), [
                                        sprite("anniu", 140, 56, 3),
                                        collider(140, 56),
                                        ui_button(),
                                    ], [
                                        # The punch cost shows on the button, under its caption.
                                        caption(pos=(0, 10)),
                                        caption("needLb", pos=(0, -12)),
                                    ]),
                                    sp("punchsp", "punchsp", 40, 40, (-130, -50), depth=3),
                                ]),
                                top_left_text("punchstrLb", (-170, 20)),
                            ]),
                        ]),
                    ]),
                ]),
            ], active=False),
            group("gemstonelevelup", (40, 0), [
                group("unmaxform", None, [
                    group("Top", (-170, 200), [
                        group("strengthnode", None, [
                            top_left_text("levelstrLb", w=140, **FIT),
                            top_left_text("levelnowLb", (150, 0), w=60, **FIT),
                            top_left_text("levelafterLb", (260, 0), w=60, **FIT),
                        ]),
                        attr_rows("attronenode", (0, -34), arrow=False),
                    ]),
                    group("cost", (-170, 60), [
                        *[group("costpos%d" % i, (40 + 110 * (i - 1), 0)) for i in range(1, 4)],
                        top_left_text("costLb", (120, -70), w=120, **FIT),
                        # A place shows the empty frame (a tap buys the stone) or the stone's item
                        # cell, never both: the cell shows only once a stone fills the place.
                        group("CostItemCell", None, [
                            node("bgsp", None, [sprite("quality_1", 90, 90, 2), collider(90, 90)]),
                            sp("addsp", "add", 40, 40, depth=3),
                            group("itempos", active=False),
                        ], active=False),
                    ]),
                    remove_btn("levelupbtn", (0, -150)),
                    top_left_text("tipLb", (-170, -210), w=340, overflow="ResizeHeight"),
                ]),
                group("maxform", None, [top_left_text("maxLb", (-150, 0), w=300, **FIT)], active=False),
            ], active=False),
            treasure_panel(),
            soul_panel(),
        ]),
        node("toppanel", None, [panel(12)], [
            group("tipsnode", (0, 100), [
                group("attrposnode"),
                group("attrlbnode", None, [top_left_text("FlyAttrsTips", None, 24, w=300, **WRAP)], active=False),
            ], active=False),
        ]),
    ])


def equip_info_wnd():
    return node("EquipInfoWnd", None, [panel()], [
        node("node", None, None, [
            # Wide enough to hold the change panel's list, which stands right of the tabs.
            node("bgsp", None, [sprite("wnd_bg", 1100, 600, 0), collider(1100, 600)]),
            node("toppanel", None, [panel(5)], [
                lb("titleLb", (0, 270), 28),
                node("btnClose", (500, 270), [sprite("btn_close", 56, 56, 5), collider(56, 56), ui_button()]),
                node("lefttag", (-440, 0), None, [
                    *[btn(i) for i in range(1, 5)],
                    btn_row(5), btn_row(6), btn(7),
                ]),
            ]),
            node("infonode", (60, 0)),
        ]),
    ])


def equip_source():
    return node("EquipSource", None, [panel()], [
        node("contentview", (-250, 200), [grid_view(500, 400, 1)], [node("content", None, [widget(2, 2, 1)])]),
        lb("tipLb", None, 22, w=400, **WRAP),
        node("TaskObtainCell", None, [widget(500, 134, 1)], [
            sp("bg", "cell_bg", 500, 130, (168, -53)),
            # The level's name, then its area and its power each on a line of its own from the
            # row's left part, every value just past its caption's end (the cell places it), so a
            # long area name keeps clear of the power and of the go button.
            node("outpostform", (88, -53), None, [
                lb("nameLb", (0, 14)),
                lb("areastrLb", (-150, -14), pivot="Left"),
                lb("areaLb", (-90, -14), pivot="Left"),
                lb("fightstrLb", (-150, -40), pivot="Left"),
                lb("fightLb", (-90, -40), pivot="Left"),
            ], False),
            lb("blackLb", (88, -53), active=False),
            lb("boxLb", (88, -53), active=False),
            lb("vipgiftLb", (88, -53), active=False),
            lb("fiedlshopLb", (88, -53), active=False),
            lb("dungeonLb", (88, -53), active=False),
            lb("activityLb", (88, -53), active=False),
            lb("treasureLb", (88, -53), active=False),
            lb("fieldboxLb", (88, -53), active=False),
            lb("vipshopLb", (88, -53), active=False),
            lb("tagLb", (-32, -33), active=False),
            button("gobtn", "jiugongge_anniu_huang", 100, 44, (338, -53), [lb("goLb")], active=False),
        ], False),
    ])


def gem_stonecell():
    return node("GemStonecell", None, None, [
        # The stone's item cell is drawn to the hole's frame, so that a row of holes keeps within
        # its places.
        node("itempos", (0, -4), [widget(2, 2, 1)], scale=(0.875, 0.875, 1)),
        node("inlaybgsp", (0, -4), [sprite("dakongsuoding", 84, 84, 2), collider(84, 84)]),
        sp("iconsp", "touming", 70, 70, (0, -4), active=False, depth=3),
        sp("addsp", "add", 40, 40, (0, -4), depth=5),
        sp("tipsp", "tip_red", 20, 20, (34, 30), depth=6),
        sp("specialtipsp", "tip_up", 20, 20, (34, 30), depth=6),
        lb("indexLb", (0, -4), w=40, h=24, **FIT),
        lb("numLb", (0, -4), active=False, w=40, h=24, **FIT),
    ])


def equip_select_wnd():
    # The change panel's candidates stand right of its origin: the panel sits left of the window's
    # middle, so that they lie inside the window's box.
    return node("EquipSelectWnd", None, [panel()], [
        bgsp(),
        lb("titleLb", (0, 290), 28, w=300, **FIT),
        btn_close(),
        node("infonode", (-50, 0), [widget(2, 2, 1)]),
    ])


def role_equip_cell():
    return node("RoleEquipCell", None, [widget(100, 100)], [
        node("iconBgSp", None, [
            sprite("putongwuqin_kuang", 96, 96),
            ui_button(),
            collider(96, 96),
            component("UIEffect", FxName="ui_equip_on", AwakePlay=False),
        ], [
            sp("upequipsp", "zb_moren_fuwuqi", 80, 80, depth=2),
            lb("levelLb", (44, -44), 18, active=False, w=60, h=24, depth=6, pivot="BottomRight", **FIT),
        ]),
        icon_sp(),
        sp("enchantSp", "", 28, 28, (-34, -34), active=False, depth=5),
        add_sp(),
        sp("tipsp", "tips_red", 24, 24, (40, 40), active=False, depth=7),
        sp("specialtipsp", "zc_qianghua", 30, 30, (-38, 38), active=False, depth=7),
        sp("effect", "", 110, 110, active=False, depth=8),
    ])


def role_soul_equip_cell():
    return node("RoleSoulEquipCell", None, [widget(100, 100)], [
        node("iconBgSp", None, [
            sprite("putongwuqin_kuang", 96, 96),
            ui_button(),
            collider(96, 96),
            component("UIEffect", FxName="ui_soul_suit", AwakePlay=False),
        ]),
        icon_sp(),
        lb("levelLb", (44, -44), 18, active=False, w=60, h=24, depth=6, pivot="BottomRight", **FIT),
        add_sp(),
        sp("tipsp", "tips_red", 24, 24, (40, 40), active=False, depth=7),
        sp("effect", "", 110, 110, active=False, depth=8),
    ])



def layouts(_ui_root):
    return {"Item/NewTipsWnd": new_tips_wnd(),
        "Equip/EquipChange": equip_change(),
        "Equip/EquipGemStoneChange": equip_gem_stone_change(),
        "Equip/EquipGemStoneSelectWnd": equip_gem_stone_select_wnd(),
        "Equip/EquipInfoTip": equip_info_tip(),
        "Equip/EquipInfoWnd": equip_info_wnd(),
        "Equip/EquipSource": equip_source(),
        "Equip/GemStonecell": gem_stonecell(),
        "Role/EquipSelectWnd": equip_select_wnd(),
        "Role/RoleEquipCell": role_equip_cell(),
        "Role/RoleSoulEquipCell": role_soul_equip_cell(),
    }

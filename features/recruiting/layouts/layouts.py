"""The tavern's windows under content/Prefabs/UI/Bar/: the tavern, the card table and its card
panel, the recruit success, a hero's album page, the recycling, the hero album, the discount
offer, and the hero cell they share.
Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, WRAP, collider, component, grid_view, label, node, sprite, texture, ui_button, widget
from parts import HERO_FRAME, hero_portrait, lb, sp


def text(name, pos=None, size=20, w=None, active=True, **extra):
    return lb(name, pos, size, active, w, 24, depth=6, **extra)


def sellsp(pos=None, touch=(100, 60)):
    """The stone's icon, pressed for its tip."""
    return node("sellsp", pos, [sprite("sellsp", 40, 40, 4), collider(*touch)])


def powerstr_lb(name, pos=None):
    """An attribute's name, pressed for its tip: from its left end, on a strip of its own no longer
    than the shortest name, as the window writes the value right after the name."""
    return node(name, pos, [label(depth=6, h=24, pivot="Left"), collider(60, 30, (30, 0))], [
        sp("bgsp", "di", 60, 30, (30, 0), depth=5),
    ])


def left_btn(name, pos=None, spr="btn_close"):
    """A close button or an arrow: its picture and a collider of its size."""
    return node(name, pos, [sprite(spr, 100, 60, 2), collider(100, 60)])


def no_free(pos=None):
    """A cost: its number, and the icon of its resource left of it."""
    return lb("NoFree", pos, h=24, children=[sp("Sprite", "", 30, 30, (-50, 0), depth=5)])


def one_toggle(name, pos=None):
    """A tick box with its caption after it."""
    return node(name, pos, [widget(100, 60, 2), collider(100, 60), component("UIToggle")], [
        sp("Background", "gouxuan_di", 40, 40, (-30, 0), depth=3),
        text("Label", (-6, 0), pivot="Left"),
    ])


def pre_btn(name, pos=None, spr="btn_blue"):
    return node(name, pos, [sprite(spr, 100, 60, 2), collider(100, 60)], [text("btnLb")])


def surebtn(name, pos=None):
    return node(name, pos, [sprite("btn_yellow", 180, 64, 3), collider(180, 64)], [lb("btnLb", h=24)])


def closebgsp(pos=None):
    return sp("closebgsp", "close_bg", 100, 40, pos, [
        node("btnClose", None, [sprite("btn_close", 100, 40, 3), collider(100, 40)]),
    ], depth=2)


def show_btn(name, pos=None):
    return node(name, pos, [sprite("btn_blue", 100, 40, 3), collider(100, 40)], [
        lb("btnLb", h=24),
        sp("tipsp", "", 100, 40, depth=4),
    ])


def btn(name, pos=None):
    """A tab of the album: its face, its icon above its caption inside it, and its red dot."""
    return node(name, pos, [sprite("btn_tab", 100, 60, 2), collider(100, 60), ui_button()], [
        text("btnLb", (0, -17), w=96, **FIT),
        sp("iconsp", "iconsp", 32, 32, (0, 12), depth=4),
        sp("tipsp", "hongdian", 24, 24, active=False, depth=7),
    ])


def discount(name):
    return node(name, None, [widget(220, 260), collider(220, 260)], [
        # The cell lays its stars 46 apart from the star node's origin on its line: from 115 left
        # of the title's middle, so that six stand centred under the name.
        node("title", (0, 100), [widget(276, 60)], [
            node("starnode", (-115, -14), [widget(276, 30)], [
                sp("star1", "xingxing", 40, 40, depth=4),
                lb("nameLb", (115, 32), w=200, h=26, depth=6, **FIT),
            ]),
        ]),
        node("bottom", (0, -80), [widget(220, 100)], [
            lb("buyleftLb", (0, 30), h=24, depth=5),
            node("buyBtn", (0, -15), [sprite("anniu", 150, 56, 4), collider(150, 56)], [text("btnLb")]),
            lb("hadbuyLb", (0, -15), active=False, h=24, depth=5),
        ]),
    ])


def part_buttom_normal(name, pos):
    """What stands over one card of the table (the window moves it over its card once the table
    rests): the first-draw banner above, the tap area with the kinds the card gives, the sale
    ribbon where the window bobs it, and the free draw's time under them."""
    return node(name, pos, None, [
        sp("Parttop", "", 100, 40, (0, 70), [
            # The window centres the banner's line (its text, the star, the star's count) on
            # the banner, from the text's left end, the star and its count after the text's end.
            node("parent", None, None, [
                text("Label2", pivot="Left"),
                sp("StarSprite", "", 24, 24, (12, 0), depth=6),
                text("StarLabel", (28, 0), text="5", pivot="Left"),
            ]),
        ], depth=4),
        node("Part1", None, [widget(200, 60, 4), collider(200, 60)], [
            lb("Label2", (-90, 14), h=24, depth=5, pivot="Left"),
            sp("StarSprite", "", 24, 24, (10, 14), depth=5),
            lb("StarLabel", (26, 14), h=24, text="4-6", depth=5, pivot="Left"),
            node("Ride", (-90, -14), None, [text("RideLabel2", pivot="Left")]),
        ]),
        node("Part2", (0, -95), None, [
            lb("LeftTime", None, h=24, depth=5),
            sp("tipsp", "", 24, 24, (120, 0), depth=5),
        ]),
        sp("activitySp", "", 60, 30, (99, -60), [lb("activityLb", h=24, depth=5)], depth=4),
    ])


def bar_card_wnd():
    return node("BarCardWnd", None, [widget(1280, 720)], [
        closebgsp((-450, 280)),
        node("Left", (-250, -200), None, [sp("talknode", "", 100, 40, None, [lb("talkLb", h=24)], depth=3)]),
        node("TopCenter", (0, 280), [widget(100, 40, 2)]),
        node("Right", None, [widget(100, 40, 2)], [
            part_buttom_normal("PartButtomNormal", (-240, -120)),
            part_buttom_normal("PartButtomGold", (240, -120)),
        ]),
    ])


def title_plate(name, pos, children=()):
    """A keeper's name plate: its picture where it takes taps, its caption kept to the plate."""
    return node(name, pos, [sprite("jiuguan_mingzi_di", 150, 44, 2), collider(150, 44)], [
        lb("Label", w=134, h=26, depth=3, **FIT), *children,
    ])


def bar_new_wnd():
    return node("BarNewWnd", None, [widget(1280, 720)], [
        node("TopCenter", (0, 280), [widget(100, 40, 2)], [
            node("ScoreTableTip", (0, -60), None, [
                sp("node", "", 100, 40, None, [
                    # The tip ends short of its button, whatever its language makes of it.
                    lb("scoretipLb", (60, 0), h=24, depth=5, pivot="Right"),
                    node("detailBtn", (120, 0), [sprite("btn_small", 100, 40, 5), collider(100, 40)], [text("btnLb")]),
                ], depth=4),
            ]),
        ]),
        closebgsp((-370, 280)),
        node("RightTop", (460, 200), None, [
            show_btn("showBtn"),
            node("HeroRebornBtn", (0, -64), [sprite("btn_blue", 100, 40, 3), collider(100, 40)], [lb("btnLb", h=24)]),
            show_btn("discountBtn", (0, -128)),
            show_btn("rideshowBtn", (0, -192)),
        ]),
        # The name plates over the waiter's and the recycler's heads, each a tap that turns to its
        # keeper; the waiter's sale marker bobs above its plate.
        title_plate("TitleWaiter", (-240, 0), [
            sp("activitySp", "", 100, 40, (0, 46), [lb("activityLb", h=24)], depth=3),
            sp("tipsp", "", 100, 40, depth=3),
        ]),
        title_plate("TitleHuiShou", (240, 0)),
    ])


def bar_recruit_success_wnd():
    return node("BarRecruitSuccessWnd", None, [widget(1280, 720)], [
        sp("blacksp", "", 1136, 640, depth=2),
        node("onenode", None, None, [
            node("othernode", None, None, [
                lb("rewardstrLb", (0, 250), h=24),
                lb("heronameLb", (0, 210), h=24),
                node("collider", (0, 10), [widget(440, 300, 4), collider(440, 300)]),
                node("starnode", (-80, 175), None, [sp("star1", "", 100, 40, depth=5)]),
            ]),
        ]),
        node("tennode", None, None, [
            sp("bgsp", "", 1000, 420, (0, 40), depth=3),
            lb("rewardstrLb", (0, 235), h=24, depth=3),
            node("rolenode", (-360, 130)),
        ]),
        node("RecruitSuccessCell", None, [widget(160, 160, 2)], [node("pos")]),
        node("bottom", (0, -250), None, [
            surebtn("surebtn", (-150, 0)),
            surebtn("againbtn", (150, 0)),
            node("costnode", (150, 50), None, [
                # Pressed, the cost's icon tells what the resource is.
                node("costsp", (-40, 0), [sprite("", 32, 32, 4), collider(32, 32)]),
                lb("costLb", (-20, 0), h=24, pivot="Left"),
            ]),
            node("leftfree", (150, -46), None, [lb("leftfreeLb", h=24)]),
            node("free", (150, 50), None, [lb("freeLb", h=24)]),
        ]),
    ])


def bar_recuit_wnd():
    return node("BarRecuitWnd", None, [widget(1280, 720)], [
        node("content", None, None, [
            node("rolenode", (-270, 0), None, [
                node("taisp", (0, 20), None, [
                    node("title", (0, 225), None, [
                        text("nameLb", (0, 12)),
                        node("addlevel", (110, 12), [widget(40, 30, 4)], [text("addlevelLb")]),
                        text("fromvipLb", (-150, 12)),
                        node("starnode", (0, -18), None, [sp("star1", "star1", 40, 40, depth=4)]),
                    ]),
                    # The finger turns the hero wherever the model stands on its stage, clear of the
                    # arrows beside it and of the name above it.
                    node("roletexture", None, [widget(300, 380, 2), collider(300, 380), texture(465, 450, 3)]),
                    sp("attackSp", "attackSp", 40, 40, (-180, 180), depth=4),
                    text("attackLb"),
                ]),
                pre_btn("preBtn", (0, -260)),
                left_btn("leftBtn", (-240, 20), "btn_arrow_left"),
                left_btn("rightBtn", (240, 20), "btn_arrow_right"),
                node("activenode", (0, -215), None, [text("activeLb")]),
            ]),
            node("right", (290, 0), None, [
                node("contentview", (-260, 180), [grid_view(520, 420, 0)], [
                    node("content", None, [widget(100, 60, 2)], [
                        # The title, then two rows of two attributes; the window writes each value
                        # after its name.
                        node("attrnode", (260, -30), None, [
                            text("attrstrLb", (-230, 0), pivot="Left"),
                            powerstr_lb("powerstrLb", (-230, -36)),
                            text("powerLb", (-100, -36), pivot="Left"),
                            powerstr_lb("zhihuistrLb", (10, -36)),
                            text("zhihuiLb", (140, -36), pivot="Left"),
                            powerstr_lb("nailistrLb", (-230, -72)),
                            text("nailiLb", (-100, -72), pivot="Left"),
                            text("attacktimestrLb", (10, -72), pivot="Left"),
                            text("attacttimeLb", (140, -72), pivot="Left"),
                        ]),
                        node("specialnode", (260, -100), None, [
                            text("specialstrLb", (-230, 0), pivot="Left"),
                            node("specialNode", None, None, [text("specialLb"), text("conditionLb")],
                                False),
                            node("specialform", (0, -30)),
                        ]),
                        node("normalnode", (260, -180), None, [
                            lb("normalnameLb", (-230, -30), h=24, depth=6, pivot="TopLeft"),
                            lb("normaldesLb", (-230, -30), w=460, h=24, depth=6, overflow="ResizeHeight",
                                pivot="TopLeft"),
                            lb("normalstrLb", (-230, 0), h=24, depth=6, pivot="Left"),
                        ]),
                        node("angernode", (260, -260), None, [
                            lb("angernameLb", (-230, -30), h=24, depth=6, pivot="TopLeft"),
                            lb("angerdesLb", (-230, -30), w=460, h=24, depth=6, overflow="ResizeHeight",
                                pivot="TopLeft"),
                            lb("angerstrLb", (-230, 0), h=24, depth=6, pivot="Left"),
                        ]),
                        # The blocks under the attributes flow down from here.
                        node("talennode", (260, -140), None, [
                            lb("talentstrLb", (-230, 0), h=24, depth=6, pivot="Left"),
                            node("attrpos", (-230, -30)),
                            node("attrnode", None, None, [
                                lb("attrstrLb", h=24, depth=6, pivot="Left"),
                                text("attrLb", (130, 0), w=60, pivot="Left", **FIT),
                            ], False),
                        ]),
                    ]),
                ]),
                node("bottom", (0, -270), None, [
                    node("attrbgsp", None, None, [
                        text("attrstrLb", (-5, 0), pivot="Right"),
                        text("attrLb", (5, 0), pivot="Left"),
                    ]),
                ]),
                node("top", (0, 210), None, [node("BuyTitle")]),
            ]),
        ]),
        node("toppanel", None, None, [
            node("clipNode", (-20, 270), [widget(60, 40, 2), collider(60, 40)], [
                sp("rowsp", "arrow_down", 40, 30, depth=4),
            ]),
            node("Introduce", None, None, [sp("bgsp", "bgsp", 40, 40, None, [text("skillleffectLb")], depth=4)],
                False),
        ]),
        node("closebgsp", (505, 270), None, [left_btn("btnClose")]),
    ])


def recycle_tab(name, pos):
    """A tab of the recycling (heroes or mounts): its own icon above its caption, both inside its
    face."""
    return node(name, pos, [sprite("btn_tab", 100, 60, 2), collider(100, 60), ui_button()], [
        sp("face", name, 32, 32, (0, 12), depth=4),
        node("icon"),
        text("btnLb", (0, -17), w=96, **FIT),
    ])


def bar_recycle_wnd():
    return node("BarRecycleWnd", None, [widget(1280, 720)], [
        node("contentnode", None, None, [
            node("top", None, None, [
                one_toggle("oneToggle", (-330, 220)),
                one_toggle("twoToggle", (-60, 220)),
                node("title", (300, 280)),
            ]),
            # The total: its caption ending where the stone's icon starts, the sum right after the
            # icon, whatever the length of either.
            node("bottom", None, None, [
                text("sellLb", (0, -230), pivot="Left"),
                sellsp((-24, -230), (48, 48)),
                text("sellstrLb", (-50, -230), pivot="Right"),
                pre_btn("surebtn", (300, -240), "btn_yellow"),
            ]),
            node("contentview", (-400, 172), [grid_view(800, 344, 0)], [node("content", None, [widget(100, 60, 2)])]),
        ]),
        node("topleft", None, None, [
            node("btnClose", (-500, 275), [sprite("btn_close", 100, 60, 2), collider(100, 60), ui_button()]),
            recycle_tab("herobtn", (-500, 150)),
            recycle_tab("ridebtn", (-500, 60)),
        ]),
        text("notipLb"),
        node("RecycleCell", None, [widget(370, 110, 1, pivot="Left")], [
            text("rolenameLb", (190, 48)),
            sellsp((170, -7)),
            text("sellLb", (240, -7)),
            node("chooseToggle", (320, 18), [widget(100, 60, 2), collider(100, 60)], [
                sp("Checkmark", "gou", 30, 30, depth=5),
            ]),
            node("RolePos", (60, 18)),
        ], False),
    ])


def bonus_row():
    """A row of a collection's bonus block: the attribute's name and, after it, its bonus."""
    return node("attrgo", None, None, [
        text("attrstrLb", w=180, pivot="Left", **FIT),
        text("attrLb", (182, 0), w=48, pivot="Left", **FIT),
    ], False)


def bar_show_wnd():
    return node("BarShowWnd", None, [widget(1280, 720)], [
        node("top", None, None, [
            node("buyform", (200, 285)),
            text("titleLb", (-300, 285)),
            left_btn("btnClose", (505, 280)),
        ]),
        node("lefttag", None, None, [btn("btn_%d" % i, (-510, 150 - 70 * (i - 1))) for i in range(1, 7)]),
        # The album stands its first column 86 right of the view's left edge, 186 apart, and each
        # row 118 under its place's top, 215 high: a card keeps within 86 of its middle across and
        # stands 10 higher than a card centred on its row.
        node("BarShowCell", None, [widget(172, 215, 1)], [
            text("attrLb", (0, -62), w=168, overflow="ShrinkContent"),
            sp("newsp", "newsp", 40, 40, (-62, 95), depth=4),
            sp("vipsp", "vipsp", 40, 40, (62, 95), depth=4),
            node("bigbgsp", (0, -62), [widget(172, 70, 2), collider(172, 70)]),
            node("RolePos", (0, 28)),
        ], False),
        node("contentnode", None, None, [
            node("contentview", (-440, 150), [grid_view(980, 290, 0)], [
                node("content", None, [widget(100, 60, 2)]),
            ]),
            # The bonus block: its title above the rows, which the window lays 234 apart from
            # "attrpos", each its name and its value after it (before it right to left): far enough
            # left that the fourth column's value of five digits ends inside the screen.
            node("top", None, None, [
                text("topstrLb", (-390, 233), w=160, pivot="Left", **FIT),
                node("attrpos", (-390, 205)),
                bonus_row(),
            ]),
            node("bottom", None, None, [
                text("sellstrLb", (-300, -285)),
                node("expParBg", (0, -285), None, [
                    node("expParFore", None, [component("UIProgressBar")]),
                    text("expLb"),
                ]),
            ]),
        ]),
    ])


def bar_te_hui_wnd():
    return node("NewBarDiscountWnd", None, [widget(1280, 720)], [
        node("TopCenter", (0, 280), [widget(10, 10)]),
        sp("closebgsp", "guanbidi", 90, 90, (-470, 275), [
            node("btnClose", None, [sprite("guanbi", 70, 70, 3), collider(70, 70)]),
        ], depth=2),
        node("showBtn", (470, 200), [sprite("anniu", 150, 56, 3), collider(150, 56)], [
            lb("btnLb", h=24, depth=5),
            sp("tipsp", "hongdian", 24, 24, active=False, depth=5),
        ]),
        node("top", (0, 230), [widget(600, 40)], [lb("toptipLb", w=600, h=28, depth=5, **WRAP)]),
        lb("refreshtimestrLb", (-80, -280), w=200, h=24, depth=5, **FIT),
        lb("refreshtimeLb", (70, -280), h=24, depth=5),
        *[discount("discount_%d" % i) for i in range(1, 4)],
    ])


def base_role_cell():
    # The shared hero cell, laid about the portrait's middle and within 53 of it across (lists
    # stand these cells 110 apart): the hero portrait with its marks on the frame's corners, the
    # star plate over the frame's foot and the name above the frame, where the cells that show it
    # put it.
    return node("BaseRoleCell", None, [widget(HERO_FRAME, HERO_FRAME)], [
        hero_portrait(children=[lb("countLb", (22, -22), active=False, w=60, h=24, depth=7, **FIT)]),
        lb("rolenameLb", (0, 67), h=26, depth=8),
        lb("advanceLb", (32, 12), active=False, w=40, h=24, depth=8, **FIT),
        sp("bottom", "xingdi", 104, 20, (0, -44), [
            node("starnode", (-37, 0), None, [sp("star1", "xingxing", 16, 16, depth=4)]),
        ], depth=3),
        sp("ridetagSp", "zuoqibiao", 30, 30, (-36, 36), active=False, depth=6),
    ])


def on_card(tree, at, turn, scale):
    """A layout put on a card of the tavern's table: placed, turned and scaled in the card's own
    space."""
    out = {}
    for k, v in tree.items():
        if k == "position":
            continue
        out[k] = v
        if k == "layer":
            out["position"] = list(at)
            out["rotation"] = list(turn)
            out["scale"] = [scale, scale, scale]
    return out


def card_panel():
    # The panel stands on the turned card: the card lies turned by (-90, 180, 0), which the
    # panel's own turn undoes, so that the panel faces the card table's camera; a unit of the panel
    # is 0.005 of the card's, and the panel's middle a little under the card's, so that the whole
    # panel shows on the screen over the lifted card. The one-draw and the ten-draw buttons stand
    # apart on its face, a little nearer the camera than the face that takes the taps between them.
    face = node("CardPanel", None, [widget(300, 400)], [
        node("Card", None, None, [
            node("bgcollider", (0, 0, 4), [widget(300, 400, 3), collider(300, 400)]),
            node("PartOne", (0, 60), None, [
                lb("Title", (0, 110), w=280, h=24, **FIT),
                lb("FreeLabel", (0, 55), h=24),
                no_free((10, 55)),
                node("ButtonOne", None, [sprite("btn_blue", 240, 70, 4), collider(240, 70)], [
                    lb("Label", h=24, depth=5),
                    sp("Sprite", "", 240, 70, depth=5),
                ]),
            ]),
            node("ButtonTen", (0, -90), [sprite("btn_yellow", 240, 100, 3), collider(240, 100)], [
                lb("Label", (0, 30), h=24),
                no_free((10, 0)),
                lb("FreeLabel", h=24),
                node("LeftFree", (0, -30), None, [lb("leftfreetimesLb", w=230, h=24, depth=5, **FIT)]),
            ]),
        ]),
    ])
    # The card's own z runs up the screen once it is turned.
    return on_card(face, (0, 0, -0.25), (-90, 180, 0), 0.005)


def layouts(_ui_root):
    return {
        "Bar/BarCardWnd": bar_card_wnd(),
        "Bar/BarNewWnd": bar_new_wnd(),
        "Bar/BarRecruitSuccessWnd": bar_recruit_success_wnd(),
        "Bar/BarRecuitWnd": bar_recuit_wnd(),
        "Bar/BarRecycleWnd": bar_recycle_wnd(),
        "Bar/BarShowWnd": bar_show_wnd(),
        "Bar/BarTeHuiWnd": bar_te_hui_wnd(),
        "Bar/BaseRoleCell": base_role_cell(),
        "Bar/CardPanel": card_panel(),
    }

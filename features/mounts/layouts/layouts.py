"""The mount windows under content/Prefabs/UI/Ride/: the mount window with its level-up, advance,
other advance and skill panels and skill cell, the mount information, the advance preview, the
awakening, the collection, the preview with a hero, and the hero and mount choosing window.
Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, WRAP, collider, component, grid_view, label, node, panel, sprite, texture, ui_button, widget
from parts import button, lb, sp


def ride_choose_wnd():
    # The list stands its cells 125 apart across and 123 down, each 81 under its place's top: the
    # hero cell and the chosen mark framing it stand 20 higher than a cell centred on its row,
    # within its place.
    cell = node("ChooseRoleCell", None, [widget(125, 123)], [
        node("rolepos", (0, 20)),
        node("choosesp", (0, 20), [sprite("xuanzhong", 118, 118)], active=False),
    ], active=False)
    return node("RideChooseWnd", None, [panel(0), widget(900, 600)], [
        lb("titleLb", (0, 260), 26),
        button("btnclose", "jiugongge_guanbi", 64, 64, (420, 260)),
        lb("toptipLb", (0, 210), w=700, **WRAP),
        # The list's view hangs from its top-left corner: a view of the list's size centred between
        # the tip and the button. Its empty notes stand beside it, at its centre, where they show
        # in the list's place rather than under its clip, on a panel over the list's drag area.
        node("contentview", (-490, 160), [grid_view(980, 290), {"type": "UIScrollView", "movement": "Vertical"}], [
            node("content", None, [widget(980, 290)]),
        ]),
        # With no candidate the tip shows in the list's place and the way to the tavern under the
        # list's view, clear of its touch area, above the confirm button.
        node("Empty", (0, 15), [panel(3)], [
            lb("emptytipLb", (0, 40), w=500, **WRAP),
            button("goBtn", "jiugongge_anniu_huang", 160, 60, (0, -190), [lb("butttonLb")]),
        ], active=False),
        node("commonEmptyLb", (0, 15), [panel(3), label(w=500, **WRAP)], active=False),
        cell,
        node("bottom", (0, -250), None, [
            button("surebtn", "jiugongge_anniu_huang", 160, 60, None, [lb("btnLb")]),
        ]),
    ])


def text(name, pos=None, size=20, w=None, active=True, **extra):
    return lb(name, pos, size, active, w, 24, depth=6, **extra)


def arrow_btn(name, spr, pos=None):
    """An arrow that steps the strip by a page."""
    return node(name, pos, [sprite(spr, 40, 80, 2), collider(40, 80), ui_button()])


def close_btn(name, pos=None):
    return node(name, pos, [sprite("btn_close", 80, 80, 2), collider(80, 80)])


def introcebgsp(name, pos=None):
    return sp(name, "title_bg", 300, 40, pos, [lb("introceLb", h=24, depth=5)])


def ridepre_btn(name, pos=None):
    """A blue button wide enough for the longest of its captions."""
    return node(name, pos, [sprite("anniu_lan", 184, 56, 4), ui_button(), collider(184, 56)], [text("btnLb")])


def addlevel(name, pos=None):
    return node(name, pos, [widget(60, 30)], [text("addlevelLb")], False)


def advanceaddbtn(name, pos=None, spr="btn_blue"):
    return node(name, pos, [sprite(spr, 100, 60, 2), collider(100, 60), ui_button()], [text("btnLb")])


def advancebtn(name, pos=None, spr="btn_yellow"):
    return node(name, pos, [sprite(spr, 100, 60, 2), collider(100, 60), ui_button()], [text("infoLb")])


def skillform(pos=None):
    return node("skillform", pos, [widget(80, 80)], [
        sp("skillbgsp", "skill_bg", 76, 76, None, [sp("skilliconsp", "", 64, 64, depth=2)]),
    ], False)


def btn(name, pos=None):
    """A tab of the album: its face, its icon above its caption inside it, and its red dot."""
    return node(name, pos, [sprite("btn_tab", 100, 60, 2), collider(100, 60), ui_button()], [
        text("btnLb", (0, -17), w=96, **FIT),
        sp("iconsp", "iconsp", 32, 32, (0, 12), depth=4),
        sp("tipsp", "hongdian", 24, 24, active=False, depth=7),
    ])


def advance_step_row(level_lb=text, effect_lb=text):
    """One advance step of a list whose rows stand from their own top line: the step, right-aligned
    against the effect text, which the row places from its left edge at x 72 and wraps within 280;
    at the step that unlocks the fourth skill the skill's icon stands under the text."""
    return node("AdvanceCell", None, [widget(460, 60)], [
        level_lb("advancelevelLb", (66, 12), pivot="TopRight"),
        effect_lb("advanceeffectLb", (72, 12), w=280, overflow="ResizeHeight", pivot="TopLeft"),
        skillform((112, -62)),
    ], False)


def ride_advance_panel():
    return node("RideAdvancePanel", None, [widget(480, 520)], [
        node("node1", None, None, [
            node("Top", (0, 160), None, [
                node("levelform", None, None, [
                    text("attrstrLb", (-150, 0)),
                    text("attrnowLb", (-20, 0)),
                    sp("rowsp", "jiantou", 30, 20, (50, 0), depth=4),
                    text("attrafterLb", (120, 0)),
                ]),
                # The window sets the effect's text right at the caption's end: both stand from
                # their left edges.
                node("effectform", (0, -40), None, [
                    text("attrstrLb", (-150, 0), pivot="Left"),
                    text("attrLb", (-30, 0), w=280, overflow="ResizeHeight", pivot="Left"),
                ]),
                skillform((0, -100)),
            ]),
            node("cosform", (0, -20), None, [
                node("costride", None, None, [
                    sp("bgsp", "kuang_1", 96, 96, None, [sp("iconsp", "", 84, 84, depth=4)], depth=3),
                    text("costLb", (0, -60)),
                ]),
            ]),
            node("Bottom", (0, -150), None, [
                advancebtn("advancebtn", (120, 0)),
                advancebtn("previewbtn", (-120, 0), "btn_blue"),
                text("tipLb", (0, 50)),
            ]),
            node("maxform", None, None, [text("maxLb")], False),
            advanceaddbtn("advanceaddbtn", (180, 220)),
        ]),
        node("node2", None, None, [
            advance_step_row(),
            # The step list's view hangs from its top-left corner: 460 by 370 under the back button.
            node("contentview", (-230, 200), [grid_view(460, 370)], [node("content", None, [widget(460, 370)])]),
            advanceaddbtn("backbtn", (180, 235)),
        ], False),
    ])


def ride_advance_preview_wnd():
    return node("RideAdvancePreviewWnd", None, [widget(1136, 640), panel()], [
        node("bode", None, None, [
            close_btn("closeBtn", (260, 250)),
            sp("titlesp", "title_bg", 300, 40, (0, 250), [text("titleLb")]),
            sp("titlebgsp", "title_bg", 300, 40, (0, 200), [text("introceLb")]),
            # A step of the preview, standing from its top line 310 into the list's 460-wide view:
            # the step right-aligned against its effect, which runs down from its left edge; the
            # change mark just left of the step's text, where the row puts it; at the skill's step,
            # the skill's title, its cell, its name and its effect under the step.
            node("AdvanceCell", None, [widget(460, 60)], [
                sp("changesp", "bian", 30, 30, (-200, 1), active=False, depth=4, pivot="Right"),
                text("advanceLb", (-60, 12), pivot="TopRight"),
                node("normal", None, None, [
                    text("effectLb", (-50, 12), w=190, overflow="ResizeHeight", pivot="TopLeft"),
                ]),
                node("special", None, None, [
                    text("skillstrLb", (-50, 12), w=190, pivot="TopLeft", **FIT),
                    node("skillpos", (-10, -60)),
                    text("skillLb", (40, -24), w=100, pivot="TopLeft", **FIT),
                    text("skilleffectLb", (40, -54), w=100, overflow="ResizeHeight", pivot="TopLeft"),
                ], False),
            ], False),
            node("contentview", (-230, 170), [grid_view(460, 370, 0)], [node("content", None, [widget(460, 370)])]),
        ]),
    ])


def ride_awaken_wnd():
    return node("RideAwakenWnd", None, [widget(1136, 640), panel()], [
        text("titleLb", (0, 290)),
        close_btn("btnclose", (515, 270)),
        text("tipsLb", (0, 250), w=600, overflow="ResizeHeight"),
        node("Middle", (0, 40), None, [
            node("awakeform", None, None, [
                node("onecostpos", (-120, 0)),
                node("twocostpos", (120, 0)),
                node("skillpos"),
            ]),
            node("superawakeform", None, None, [node("costpos", (-270, 0)), node("skillpos", (0, 140))], False),
            node("costcell", None, [widget(110, 110, 1)], [
                sp("costbgsp", "kuang_1", 110, 110, depth=3),
                sp("herosp", "", 96, 96, depth=4),
            ], False),
            advanceaddbtn("awakebtn", (0, -120), "btn_yellow"),
        ]),
        node("bottom", None, None, [
            # The arrows stand beside the strip's view, clear of its end rows.
            arrow_btn("leftbtn", "btn_arrow_left", (-515, -220)),
            arrow_btn("rightbtn", "btn_arrow_right", (365, -220)),
            node("roleview", (-480, -120), [grid_view(820, 200, 0)], [node("rolegrid", None, [widget(820, 160, 1)])]),
            # With no mount to offer the tip shows in the strip's place and the way to the tavern
            # right of the strip, clear of its touch area.
            node("Empty", (-70, -220), [panel(1)], [
                text("emptytipLb", (0, 30), w=600, overflow="ResizeHeight"),
                node("goBtn", (545, 0), [sprite("btn_yellow", 100, 60, 2), collider(100, 60), ui_button()], [
                    text("butttonLb"),
                ]),
            ], False),
        ]),
        node("ChooseRoleCell", None, [widget(110, 120, 1)], [
            node("rolepos"),
            sp("Checkmark", "gou", 40, 40, active=False, depth=8),
        ], False),
    ])


def ride_collect_wnd():
    return node("RideCollectWnd", None, [widget(1280, 720)], [
        node("top", None, None, [
            # The counters stand at the top left, clear of the centred title.
            node("buyform", (-300, 285)),
            text("titleLb", (0, 290)),
            node("btnClose", (505, 280), [sprite("btn_close", 100, 60, 2), collider(100, 60)]),
        ]),
        node("lefttag", (-510, 150), None, [
            btn("btn_1"),
            *[btn("btn_%d" % i, (0, -70 - 70 * (i - 2))) for i in range(2, 7)],
        ]),
        # The album stands its first column 86 right of the view's left edge, 186 apart, and each
        # row 118 under its place's top, 215 high: a card keeps within 86 of its middle across and
        # stands 10 higher than a card centred on its row.
        node("BarShowCell", None, [widget(172, 215, 1)], [
            text("attrLb", (0, -62)),
            sp("newsp", "newsp", 40, 40, (-62, 95), depth=4),
            sp("vipsp", "vipsp", 40, 40, (62, 95), depth=4),
            node("bigbgsp", (0, -62), [widget(172, 70, 2), collider(172, 70)]),
            node("RolePos", (0, 28)),
        ], False),
        node("contentnode", None, None, [
            node("contentview", (-450, 160), [grid_view(980, 290, 0)], [node("content", None, [widget(100, 60, 2)])]),
            # The bonus block: its title above the rows, which the window lays 234 apart from
            # "attrpos", each its name and its value after it (before it right to left): far enough
            # left that the fourth column's value of five digits ends inside the screen.
            node("top", (0, 240), None, [
                text("topstrLb", (-390, 8), w=160, pivot="Left", **FIT),
                node("attrpos", (-390, -20)),
                node("attrgo", None, None, [
                    text("attrstrLb", w=180, pivot="Left", **FIT),
                    text("attrLb", (182, 0), w=48, pivot="Left", **FIT),
                ], False),
            ]),
            # The progress: its caption, then the bar with its numbers.
            node("bottom", (40, -220), None, [
                text("sellstrLb", (-10, 0), pivot="Right"),
                node("expParBg", (60, 0), None, [
                    node("expParFore", None, [component("UIProgressBar")]),
                    text("expLb"),
                ]),
            ]),
        ]),
    ])


def ride_info_wnd():
    return node("RideInfoWnd", None, [widget(1280, 720), panel()], [
        sp("closebgsp", "guanbi_di", 80, 80, (520, 270), [
            node("btnClose", None, [sprite("guanbi", 60, 60, 3), ui_button(), collider(60, 60)]),
        ], depth=2),
        node("content", None, [widget(1200, 680)], [
            node("rolenode", (-270, 0), [widget(560, 680)], [
                sp("taisp", "tai", 500, 500, (0, 20), [
                    node("title", (0, 225), [widget(400, 60)], [
                        lb("nameLb", (0, 12), 26, h=24, depth=5),
                        lb("fromvipLb", (-150, 12), 18, active=False, h=24, depth=5),
                        addlevel("addlevel", (110, 12)),
                        node("starnode", (0, -18), [widget(210, 35)], [sp("star1", "xingxing", 34, 34, depth=5)]),
                    ]),
                    node("roletexture", None, [texture(465, 450, 2), collider(465, 450)]),
                ]),
                ridepre_btn("ridepreBtn", (-100, -260)),
                ridepre_btn("preBtn", (100, -260)),
                node("leftBtn", (-260, 20), [sprite("jiantou_zuo", 50, 70, 4), ui_button(), collider(50, 70)]),
                node("rightBtn", (260, 20), [sprite("jiantou_you", 50, 70, 4), ui_button(), collider(50, 70)]),
                node("activenode", (0, -215), [widget(200, 30)], [lb("activeLb", h=24, depth=5)]),
            ]),
            node("right", (290, 0), [widget(640, 680)], [
                node("top", (0, 210), [widget(640, 60)], [node("BuyTitle", None, [widget(640, 60)])]),
                node("contentview", (-260, 180), [grid_view(520, 420, 0), widget(680, 500)], [
                    node("content", None, [widget(680, 500)], [
                        node("attrnode", (260, -60), [widget(640, 120)], [
                            lb("attrstrLb", (-200, 45), 22, h=24, depth=5),
                            node("attrpos", (-240, 0), [widget(600, 80)]),
                            node("attrGo", None, [widget(270, 30)], [
                                lb("attrstrLb", h=24, depth=5, pivot="Left"),
                                lb("attrLb", h=24, depth=5, pivot="Left"),
                            ], False),
                        ]),
                        node("skillnode", (260, -170), [widget(640, 560)], [
                            lb("skillstrLb", (-200, 0), 22, h=24, depth=5),
                            node("skillpos", (0, -70), [widget(600, 540)]),
                            node("RideSkillCell", None, [widget(500, 100)], [
                                node("skillform", (-200, 0), [widget(100, 100)], [
                                    sp("skillbgsp", "skill_bg", 96, 96, None, [
                                        node("skilliconsp", None, [sprite("", 86, 86, 5), collider(86, 86)]),
                                    ], depth=4),
                                    sp("lucksp", "suo", 40, 40, depth=6),
                                ]),
                                lb("nameLb", (20, 20), 22, h=24, depth=5),
                                node("conditionform", (50, -20), [widget(300, 30)], [
                                    lb("conditionLb", None, 18, w=300, h=24, depth=5, **WRAP),
                                ]),
                            ], False),
                        ]),
                    ]),
                ]),
                node("bottom", (0, -275), [widget(640, 80)], [
                    # Inside the screen's right edge.
                    sp("attrbgsp", "shuxing_di", 540, 60, None, [
                        lb("attrstrLb", (-150, 0), h=24, depth=5),
                        lb("attrLb", (50, 0), h=24, depth=5),
                    ], depth=2),
                ]),
            ]),
        ]),
    ])


def ride_levelup_panel():
    # Under the title bar and above the mounts' list: the introduction, the level and its bar, the
    # attribute lines (the window sets them two to a row, 200 apart and 40 down), the mounts to
    # feed, and the level-up button beside its note.
    return node("RideLevelUpPanle", None, [widget(540, 560)], [
        introcebgsp("introcebgsp", (0, 196)),
        node("node", (0, -10), [widget(540, 520)], [
            node("Top", (0, 140), [widget(520, 200)], [
                node("attraddpos", (-230, -30), [widget(10, 10)]),
                node("attrgo", None, [widget(200, 30)], [
                    lb("attrstrLb", w=90, h=24, depth=5, pivot="Left", **FIT),
                    lb("attrLb", (92, 0), w=50, h=24, depth=5, pivot="Left", **FIT),
                    lb("attraddLb", (146, 0), w=50, h=24, depth=5, pivot="Left", **FIT),
                ], False),
                lb("levelstrLb", (-200, 32), h=24, depth=5),
                lb("levelLb", (-100, 32), h=24, depth=5),
                sp("expParBg", "bar_bg", 400, 24, (0, 4), [
                    lb("expLb", h=24, depth=5),
                    node("expParFore", None, [sprite("bar_fore", 400, 24, 2), component("UIProgressBar", value=0)]),
                    node("expParForeadd", None, [sprite("bar_add", 400, 24, 3), component("UIProgressBar", value=0)],
                        active=False),
                ]),
            ]),
            node("cosform", (0, -40), [widget(520, 200)], [
                node("CostRoleCell", None, [widget(113, 100)], [
                    node("bgsp", None, [sprite("chuqi", 100, 100), collider(100, 100)], [
                        sp("addsp", "add", 40, 40, depth=2),
                        sp("iconsp", "", 90, 90, depth=3),
                    ]),
                ], False),
                node("contentview", (-120, 90), [widget(240, 180), grid_view(240, 180)], [
                    node("content", None, [widget(240, 180)]),
                ]),
            ]),
            node("Bottom", (0, -160), [widget(520, 100)], [
                # The note wraps within the panel, left of the button.
                lb("desLb", (-255, 0), w=305, h=24, depth=5, pivot="Left", **WRAP),
                node("levelupbtn", (150, 0), [sprite("btn_yellow", 160, 60, 3), collider(160, 60)], [
                    lb("infoLb", h=24, depth=5),
                ]),
            ]),
            node("maxform", (0, -160), [widget(520, 100)], [lb("maxLb", h=24, depth=5)], False),
        ]),
    ])


def ride_skill_cell():
    return node("RideSkillCell", None, [widget(80, 80)], [
        sp("skillbgsp", "skill_bg", 76, 76, None, [
            node("skilliconsp", None, [sprite("", 64, 64, 2), collider(64, 64)]),
        ]),
    ])


def ride_skill_panel():
    return node("RideSkillPanel", None, [widget(540, 560)], [
        # Under the title bar and above the mounts' list.
        lb("toptipLb", (0, 204), h=24, depth=5),
        node("contentview", (-266, 186), [widget(520, 500), grid_view(520, 340)], [
            node("tipsnode", None, [widget(10, 10)], [
                node("attrposnode", None, [widget(10, 10)]),
                node("attrlbnode", None, [widget(10, 10)], [lb("FlyAttrsTips", None, 24, h=24, depth=5)],
                    False),
            ]),
            node("content", None, [widget(520, 500)]),
        ]),
        node("RideSkillCell", None, [widget(500, 128)], [
            node("skillform", (-180, 0), [widget(100, 100)], [
                sp("skillbgsp", "skill_bg", 96, 96, None, [
                    node("skilliconsp", None, [sprite("", 84, 84, 2), collider(84, 84)]),
                ]),
                sp("lucksp", "lock", 30, 36, active=False, depth=3),
            ]),
            lb("nameLb", (-60, 30), h=24, depth=5),
            lb("levelLb", (-60, -10), h=24, depth=5),
            node("actionBtn", (170, 10), [sprite("btn_yellow", 140, 56, 3), collider(140, 56)], [
                lb("butttonLb", h=24, depth=5),
            ]),
            # The price under the button: the stone's icon, its amount right of it.
            node("costform", (170, -40), [widget(120, 30)], [
                sp("costsp", "fushi", 30, 30, (-20, 0), depth=3),
                lb("costLb", (-1, 0), w=60, h=24, depth=5, pivot="Left", **FIT),
            ]),
            node("maxform", (170, 0), [widget(120, 30)], [lb("maxLb", h=24, depth=5)], False),
            node("conditionform", (40, -40), [widget(200, 30)], [lb("conditionLb", h=24, depth=5)], False),
        ], False),
    ])


def ride_with_role_preview_wnd():
    return node("RideWithRolePreviewWnd", None, [widget(1136, 640), panel()], [
        # The title bar along the top; the model turns under a drag anywhere below it.
        node("TopRight", (0, 280)),
        node("nowTe", None, [texture(930, 930), collider(930, 540, (0, -30))]),
    ])


def ride_wnd():
    return node("RideWnd", None, [widget(1280, 720), panel()], [
        node("top", (0, 280), [widget(1280, 80)]),
        node("Left", (-330, 30), [widget(480, 520)], [
            node("roleInfo", None, [widget(480, 520)], [
                node("rolemodel", None, [texture(300, 380, 2), collider(300, 380)]),
                node("title", (0, 210), [widget(300, 40)], [
                    lb("nameLb", None, 24, h=24, depth=5),
                    addlevel("tagnode"),
                ]),
                node("starnode", (0, 180), [widget(186, 31)], [sp("star1", "xingxing", 30, 30, depth=5)]),
                # Above the mounts' list.
                # The attack type's icon, its name right of it.
                node("roletypenode", (0, -170), [widget(160, 40)], [
                    sp("roletypesp", "wuli", 36, 36, (-62, 0), depth=5),
                    lb("roletypeLb", (-40, 0), w=120, h=24, depth=5, pivot="Left", **FIT),
                ]),
            ]),
        ]),
        node("Right", (240, 30), [widget(680, 560)], [
            # Each tab its icon above its caption, both inside its face.
            node("lefttag", (-270, 0), [widget(120, 300)], [
                node("btn1", (0, 100), [sprite("zuoyeqian_changtai", 120, 90, 4), ui_button(), collider(120, 90)], [
                    text("btnLb", (0, -28), w=112, **FIT),
                    sp("iconsp", "ride_tab_1", 48, 48, (0, 14), depth=5),
                    sp("tipsp", "hongdian", 24, 24, active=False, depth=7),
                ]),
                node("btn2", None, [sprite("zuoyeqian_changtai", 120, 90, 4), ui_button(), collider(120, 90)], [
                    text("btnLb", (0, -28), w=112, **FIT),
                    sp("iconsp", "ride_tab_2", 48, 48, (0, 14), depth=5),
                    sp("tipsp", "hongdian", 24, 24, active=False, depth=7),
                ]),
                node("btn3", (0, -100), [sprite("zuoyeqian_changtai", 120, 90, 4), ui_button(), collider(120, 90)], [
                    text("btnLb", (0, -28), w=112, **FIT),
                    sp("iconsp", "ride_tab_3", 48, 48, (0, 14), depth=5),
                    sp("tipsp", "hongdian", 24, 24, active=False, depth=7),
                ]),
            ]),
            node("Middle", (70, 0), [widget(560, 560)]),
        ]),
        node("Bottom", (0, -250), [widget(1280, 160)], [
            node("Bottomtoppanel", None, [panel(), widget(1280, 160)], [
                node("hideform", None, [widget(1280, 160)], [
                    sp("btnbgsp", "anniu_di", 160, 90, (470, 0), [
                        node("embattleBtn", None, [sprite("anniu_huang", 140, 60, 4), ui_button(), collider(140, 60)],
                            [text("btnLb")]),
                    ], depth=2),
                    node("leftbtn", (-510, 0), [sprite("jiantou_zuo", 40, 60, 3), ui_button(), collider(40, 60)]),
                    node("rightbtn", (365, 0), [sprite("jiantou_you", 40, 60, 3), ui_button(), collider(40, 60)]),
                    node("roleview", (-480, 90), [grid_view(820, 160, 0), widget(820, 160)], [
                        node("rolegrid", None, [widget(820, 160)]),
                    ]),
                ]),
            ]),
        ]),
        node("Empty", None, [widget(1280, 720)], [
            lb("emptytipLb", (0, 40), 24, w=600, depth=5, **WRAP),
            node("goBtn", (0, -60), [sprite("anniu_huang", 180, 60, 4), ui_button(), collider(180, 60)], [
                text("butttonLb"),
            ]),
        ], False),
        # A mount's cell in its place of the row (110 wide; the row stands it 60 into its place and
        # 102 below the view's top, which is 160 high): the stars over the frame (the cell lays
        # them from the star node's x across up to 84), the level plate and the ridden mark on the
        # frame's corners, and under the frame the advance level and the ride button, inside the
        # place, 5 left of the cell's origin.
        node("RideCell", None, [widget(110, 120)], [
            node("bgSp", (-5, 22), [sprite("touxiangkuang_1", 96, 96, 2), collider(96, 96)], [
                sp("iconSp", "", 86, 86, depth=3),
                sp("iconeffectsp", "icon_effect_01", 110, 110, active=False, depth=6),
                sp("tagSp", "qicheng_biaoji", 30, 30, (30, 30), active=False, depth=7),
                sp("tipsp", "hongdian", 24, 24, (36, -34), active=False, depth=8),
                sp("selectSp", "xuanzhongkuang", 104, 104, active=False, depth=9),
                sp("levelbgSp", "dengji_di", 28, 22, (-30, 34), [lb("levelLb", None, 16, w=28, h=20, depth=8, **FIT)],
                   depth=7),
            ]),
            lb("advanceLb", (-37, -43), 18, w=40, h=24, depth=8, **FIT),
            node("bottom", (-5, -43), [widget(110, 30)], [
                node("starnode", (-35, 131), [widget(84, 14)], [sp("star1", "xingxing", 14, 14, depth=8)]),
                node("goBtn", (24, 0), [sprite("jiugongge_xiaoanniu_lan", 60, 30, 4), ui_button(), collider(60, 30)],
                    [sp("btnsp", "jiantou", 20, 20, depth=5)]),
            ]),
        ], False),
    ])


def step_text(name, pos=None, w=None, **extra):
    return lb(name, pos, 20, True, w, 24, depth=5, **extra)


def rideother_advance():
    return node("RideOtherAdvancePanel", None, [widget(480, 420)], [
        introcebgsp("titlebgsp", (0, 205)),
        advance_step_row(step_text, step_text),
        # The step list's view hangs from its top-left corner: 460 by 370 under the title.
        node("contentview", (-230, 180), [grid_view(460, 370)], [node("content", None, [widget(460, 370)])]),
    ])



def layouts(_ui_root):
    return {"Ride/RideChooseWnd": ride_choose_wnd(),
        "Ride/RideAdvancePanel": ride_advance_panel(),
        "Ride/RideAdvancePreviewWnd": ride_advance_preview_wnd(),
        "Ride/RideAwakenWnd": ride_awaken_wnd(),
        "Ride/RideCollectWnd": ride_collect_wnd(),
        "Ride/RideInfoWnd": ride_info_wnd(),
        "Ride/RideLevelupPanel": ride_levelup_panel(),
        "Ride/RideSkillCell": ride_skill_cell(),
        "Ride/RideSkillPanel": ride_skill_panel(),
        "Ride/RideWithRolePreviewWnd": ride_with_role_preview_wnd(),
        "Ride/RideWnd": ride_wnd(),
        "Ride/RideotherAdvance": rideother_advance(),
    }

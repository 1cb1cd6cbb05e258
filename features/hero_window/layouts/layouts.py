"""The hero window family under content/Prefabs/UI/Role/: the hero window with its attribute,
magic, treasure, point, advance, soul and skill panels, the player head, the profile, the hero
choice, and the smaller windows: the point reset, the player's resources, the experience rush
with its result, and the experience items.
Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, WRAP, collider, component, grid_view, label, node, panel, sprite, texture, ui_button, widget
from parts import HERO_FRAME, button, hero_portrait, lb, scroll_list, sp, wide_button, window


def close_button(name, pos):
    return button(name, "jiugongge_guanbi", 64, 64, pos)


def toggle(name, pos):
    # The caption starts just past the tick box and runs right from there.
    return node(name, pos, [sprite("gouxuan_di", 40, 40), collider(40, 40), {"type": "UIToggle"}],
                [sp("Checkmark", "gouxuan", 40, 40), lb("Label", (30, 0), pivot="Left")])


def window(name, children, w=1136, h=640):
    return node(name, None, [panel(0), widget(w, h)], children)


def exp_bar():
    return node("expParBg", (0, 60), [sprite("jindutiao_di", 400, 30)], [
        node("expParFore", None, [sprite("jindutiao_lv", 400, 30), {"type": "UIProgressBar", "value": 0}]),
        lb("expLb"),
        lb("expaddLb", (0, 40), active=False),
    ])


def reset_point_wnd():
    return window("ResetPointWnd", [
        node("bode", None, None, [
            lb("titleLb", (0, 180), 26),
            close_button("closeBtn", (260, 180)),
            lb("sellstrLb", (0, 110)),
            toggle("attrToggle", (-220, 50)),
            toggle("potentToggle", (40, 50)),
            # The price's icon shows its tip while pressed, over the window's background box; the
            # caption ends just before it and the price starts just past it.
            lb("coststrLb", (-24, -20), pivot="Right"),
            node("costSp", (0, -20), [sprite("jinbi", 36, 36), collider(36, 36)]),
            lb("costLb", (24, -20), pivot="Left"),
            lb("tipsLb", (0, -80), w=460, **WRAP),
            wide_button("sureBtn", (0, -160)),
        ]),
    ], 560, 420)


def role_res_info_wnd():
    rows = []
    for i, (name, value, icon) in enumerate([("phy", "phyLb", True), ("stone", "stoneLb", True),
                                             ("credit", "creditLb", True), ("honour", "honourLb", True),
                                             ("legend", "legeneLb", True), ("contri", "contriLb", False)]):
        y = 150 - 50 * i
        # The caption ends just before the icon's column and the value starts just past it, so
        # that each value reads right after its caption whatever the caption's length.
        rows.append(lb(name + "strLb", (-68, y), pivot="Right"))
        if icon:
            # Each icon shows its resource's tip while pressed, over the window's background box.
            rows.append(node(name + "sp", (-40, y), [sprite("ziyuan_" + name, 36, 36), collider(36, 36)]))
        rows.append(lb(value, (-12, y), pivot="Left"))
    return window("RoleResInfoWnd", [
        lb("titleLb", (0, 230), 26),
        close_button("closebtn", (260, 230)),
        node("middle", None, None, rows + [lb("phytipLb", (0, -170), w=460, **WRAP)]),
    ], 560, 520)


def role_exp_rush_wnd():
    tog_cell = node("chooseToggleone", None, [widget(300, 64)], [
        button("Background", "gouxuan_di", 40, 40, (-130, 0)),
        sp("Checkmark", "gouxuan", 40, 40, (-130, 0)),
        lb("nameLb", (0, 0)),
    ], active=False)
    return window("RoleExpRushWnd", [
        node("node", None, None, [
            lb("titleLb", (0, 230), 26),
            close_button("closebtn", (300, 230)),
            lb("levelstrLb", (-120, 140)), lb("levelLb", (-40, 140)),
            exp_bar(),
            # The window stacks its four choices down from here, 74 apart; the train button and the
            # experience it gives stand right of them.
            node("tog", (-100, 0)), tog_cell,
            lb("addexpLb", (150, -150)),
            button("upbtn", "jiugongge_anniu_huang", 160, 60, (150, -200), [lb("btnLb")]),
            lb("tipLb", (0, -250), w=500, **WRAP),
            # The critical rush's note right of the choices, wrapping inside the window.
            node("baojiact", (180, 0), None, [lb("baojiLb", w=240, **WRAP)]),
            node("baojipos", (0, 100), None, [lb("baojiLb", size=30, active=False)]),
        ]),
    ], 640, 540)


def role_exp_rush_tip_wnd():
    return window("RoleExpRushTipWnd", [
        lb("titleLb", (0, 120), 26),
        lb("tipLb", (0, 20), w=400, **WRAP),
        wide_button("sureBtn", (0, -100)),
    ], 480, 320)


def role_exp_item_wnd():
    cost_item = node("costItem", None, [widget(126, 100)], [node("itempos"), lb("countLb", (0, -54))],
                     active=False)
    return window("RoleExpItemWnd", [
        node("node", None, None, [
            lb("titleLb", (0, 200), 26),
            close_button("closebtn", (300, 200)),
            lb("levelstrLb", (-120, 130)), lb("levelLb", (-40, 130)),
            exp_bar(),
            node("contentview", (0, -80), [grid_view(480, 180), {"type": "UIScrollView", "movement": "Horizontal"}],
                 [node("content", (-240, 90), [widget(480, 180)])]),
            cost_item,
        ]),
    ], 640, 480)


def text(name, pos=None, size=20, w=None, active=True, **extra):
    return lb(name, pos, size, active, w, 28, depth=6, **extra)


# A slot's add mark and its piece's picture take the taps of the whole slot frame, whose place
# they take while they show.
def add_sp():
    return node("addSp", None, [sprite("jia", 40, 40, 5), collider(90, 90)], active=False)


def icon_sp():
    return node("iconSp", None, [sprite("touming", 80, 80, 4), collider(90, 90)], active=False)


def physp(name, pos=None):
    return node(name, pos, [sprite("iconsp", 40, 40, 4), collider(40, 40)])


def addbtn():
    return node("addbtn", (185, 0), [sprite("anniu", 48, 48, 3), ui_button(), collider(48, 48)])


def attrstr_lb():
    return node("attrstrLb", (-150, 0), [label(size=22), collider(120, 30)])


def bgsp():
    # The row's face takes its presses between the attribute's name and the add button, which
    # take their own.
    return node("bgsp", None, [sprite("di", 440, 50, 2), collider(244, 50, (36, 0))])


def embattle_btn(name, pos=None):
    return node(name, pos, [sprite("anniu", 140, 56, 3), ui_button(), collider(140, 56)], [
        lb("btnLb", h=24, depth=5),
    ])


def choose_btn(pos=None):
    return node("chooseBtn", pos, [sprite("anniu", 120, 50, 3), ui_button(), collider(120, 50)], [
        lb("btnLb", h=24, depth=5),
    ])


def settingbtn(name, pos=None):
    return node(name, pos, [sprite("btn_blue", 110, 56, 3), collider(110, 56), ui_button()], [text("btnLb", None, 18)])


def magicview(name):
    return node(name, (-220, 135), [grid_view(440, 330, 0)], [node("magicgrid", None, [widget(440, 330)])])


def btn_part(name, pos=None):
    return node(name, pos, [sprite("jiugongge_shangyeqian_ct", 180, 56, 0), ui_button(), collider(180, 56)], [
        lb("btnLb", None, 22, w=160, depth=0, **FIT),
    ])


def normal(name, pos=None):
    return node(name, pos, None, [lb("skillname", w=420, h=26, overflow="ResizeHeight", pivot="TopLeft")])


def arrtbgsp():
    return sp("arrtbgsp", "di", 440, 36, None, [lb("titleLb", None, 22, w=300, h=28, depth=5, **FIT)])


def titlebgsp(pos=None):
    return sp("titlebgsp", "di", 440, 40, pos, [lb("introceLb", None, 22, w=400, depth=0, **WRAP)], depth=0)


def attrbgsp(name):
    return sp(name, "di", 440, 40, None, [lb("introceLb", None, 22, w=200, **WRAP)], depth=2)


def expitem_btn(name, pos=None):
    return node(name, pos, [sprite("anniu", 120, 50, 3), ui_button(), collider(120, 50)], [lb("btnLb", None, 22)])


def bottom(pos=None):
    return node("bottom", pos, [widget(110, 30)], [
        node("starnode", None, [widget(108, 18)], [sp("star1", "xingxing", 16, 16, depth=3)]),
    ])


def allattr():
    return node("allattr", (0, -40), None, [lb("allstrLb", (-110, 0), 22, w=200, **FIT), lb("pointLb", (10, 0), 22, w=60, **FIT)])


def btn(name, pos=None):
    return node(name, pos, [sprite("zuoyeqian_changtai", 120, 60, 3), ui_button(), collider(120, 60)], [
        lb("btnLb", h=24, depth=5),
        sp("iconsp", "", 40, 40, depth=3),
        sp("tipsp", "hongdian", 20, 20, active=False, depth=6),
    ])


def role_magic_big_cell(name):
    # Laid from its top left corner; the template waits where the list's first row goes.
    return node(name, (-204, 135), [widget(408, 172)], [
        sp("attrbgsp", "di", 408, 40, (204, -20), [lb("introceLb", None, 22, w=380, depth=0, **WRAP)], depth=0),
        node("skillpos", (48, -90), [widget(416, 112)]),
        lb("tipsLb", (204, -70), 22, w=380, depth=0, **WRAP),
    ], False)


def add_attr(name, pos=None):
    return node(name, pos, None, [
        bgsp(),
        attrstr_lb(),
        lb("lastLb", None, 22, w=80, **FIT),
        lb("addLb", (90, 0), 22, w=80, **FIT),
        addbtn(),
    ])


def add_p(name, pos=None):
    return node(name, pos, None, [
        bgsp(),
        attrstr_lb(),
        lb("desstrLb", (-40, 10), 22),
        lb("namestrLb", (-40, -12), 22),
        lb("addLb", (90, 0), 22, w=80, **FIT),
        addbtn(),
    ])


def role_equip(name, pos=None):
    return node(name, pos, [widget(90, 90)], [
        node("iconBgSp", None, [sprite("kuang", 90, 90, 2), collider(90, 90), ui_button()], [
            lb("levelLb", None, 18, w=80, h=22, depth=6, **FIT),
            sp("upequipsp", "zb_moren_zhuwuqi", 70, 70, depth=4),
        ]),
        icon_sp(),
        # The red dots on the frame's top corners, clear of the level in its middle.
        sp("tipsp", "hongdian", 24, 24, (36, 36), active=False, depth=7),
        sp("specialtipsp", "hongdian", 24, 24, (-36, 36), active=False, depth=7),
        add_sp(),
        node("effect", active=False),
        sp("enchantSp", "fumo", 30, 30, active=False, depth=6),
    ])


def main(name):
    return node(name, None, [widget(120, 400)], [
        btn("btn1", (0, 128)),
        btn("btn2", (0, 64)),
        btn("btn3"),
        btn("btn4", (0, -64)),
        btn("btn5", (0, -128)),
    ])


def add_point():
    return node("AddPoint", None, [widget(460, 400)], [
        node("node", None, None, [
            node("contentview", (-230, 200), [grid_view(460, 400, 0)], [
                node("content", None, [widget(460, 1282)], [
                    node("expnode", (230, -20), None, [
                        sp("titlebgsp", "di", 440, 40, None, [lb("titleLb", None, 22, w=400, **FIT)], depth=2),
                        lb("levelstrLb", (-170, -45), 22, w=80, **FIT),
                        lb("levelLb", (-105, -45), 22, w=60, **FIT),
                        sp("expParBg", "tiao_di", 300, 20, (60, -45), [
                            node("expParFore", None, [sprite("tiao", 300, 20, 2), component("UIProgressBar", value=0)]),
                            lb("expLb", None, 22, w=200, **FIT),
                            lb("expaddLb", (0, 24), 22, w=80, **FIT),
                        ], depth=2),
                        # The sale tag the panel places at (260, -120) stands beside the gold
                        # button, whose offer it marks, clear of its face.
                        node("expaddform", (-130, 42), None, [
                            expitem_btn("expitemBtn", (20, -142)),
                            expitem_btn("goldBtn", (150, -142)),
                            sp("sale", "sale", 80, 40, (260, -120), [lb("activityLb", None, 22, w=80, **FIT)], active=False,
                                depth=2),
                        ]),
                        node("maxform", (0, -100), None, [lb("maxLb", None, 22, w=200, **FIT)], False),
                    ]),
                    # The point block below the experience block's buttons; its potential block
                    # below the third attribute row.
                    node("pointnode", (230, -170), None, [
                        sp("titlebgsp", "di", 440, 40, None, [
                            lb("titleLb", None, 22, w=420, overflow="ShrinkContent"),
                        ], depth=2),
                        sp("ItempointTip", "tipdi", 220, 80, None, [
                            lb("origionLb", None, 22, w=200, **FIT),
                            lb("itempointLb", None, 22, w=200, **FIT),
                        ], active=False, depth=2),
                        sp("Tips", "tipdi", 220, 60, None, [lb("Label", None, 22, w=200, **FIT)], active=False, depth=2),
                        expitem_btn("resetbtn", (150, -45)),
                        node("Top", (0, -100), None, [
                            attrbgsp("attrbgsp"),
                            allattr(),
                            *[add_attr("addAttr%d" % i, (0, -90 - 60 * (i - 1))) for i in range(1, 4)],
                        ]),
                        node("Bottom", (0, -370), None, [
                            attrbgsp("potentialbgsp"),
                            allattr(),
                            *[add_p("addP%d" % i, (0, -90 - 60 * (i - 1))) for i in range(1, 12)],
                        ]),
                    ]),
                ]),
            ]),
        ]),
    ])


def advance():
    return node("Advance", None, [widget(460, 400)], [
        titlebgsp((0, 180)),
        node("goBtn", (0, -175), [sprite("anniu", 160, 50, 0), ui_button(), collider(160, 50)], [
            lb("btnLb", None, 22, depth=0),
        ]),
        lb("tipLb", None, 22, w=400, depth=0, **WRAP),
        # A grade's row stands from its top line: the grade, right-aligned against the effect text,
        # which the row places from its left edge (at x 72, or at 110 beside the skill's tag at 88);
        # the model preview's caption and button under the text, where the row places them.
        node("AdvanceCell", None, [widget(460, 60)], [
            sp("skilltagSp", "putong", 24, 24, (88, 1), depth=0),
            lb("advancelevelLb", (66, 12), 22, depth=0, pivot="TopRight"),
            lb("advanceeffectLb", (72, 12), 22, w=280, depth=0, overflow="ResizeHeight", pivot="TopLeft"),
            node("preview", (72, -30), None, [
                lb("previewLb", None, 22, w=200, h=26, depth=0, pivot="TopLeft", **FIT),
                node("previewBtn", (60, -50), [sprite("anniu", 120, 40, 0), ui_button(), collider(120, 40)], [
                    lb("btnLb", None, 22, depth=0),
                ]),
            ], False),
        ], False),
        node("contentview", (-230, 155), [grid_view(460, 300, 0)], [node("content", None, [widget(460, 370)])]),
    ])


def attribute():
    return node("Attribute", None, [widget(480, 400)], [
        node("node", None, None, [
            node("contentview", (-240, 200), [grid_view(480, 400, 0)], [
                node("content", (0, 250), [widget(480, 540)], [
                    # Each block's frame hangs from its title bar's middle and holds all the block
                    # lays: the attributes' eleven lines, and the skills and special skills, whose
                    # frames the panel sizes to their texts. The skill block stands below the
                    # attribute frame, and the panel places the special block below the skill frame.
                    node("attrnode", (240, -20), None, [
                        sp("bgsp", "kuang", 470, 366, depth=0, pivot="Top"),
                        arrtbgsp(),
                        node("attrform", (-200, -36)),
                        node("attrNode", None, None, [
                            # A caption and its value, each placed by the row after the end of the
                            # text before it.
                            lb("attrstrLb", h=26, pivot="Left"),
                            lb("attrLb", (94, 0), h=26, pivot="Left"),
                            lb("attraddLb", (160, 0), active=False, w=50, h=26, pivot="Left", **FIT),
                        ], False),
                        lb("specialdesLb", (-220, -330), 18, w=440, h=26, overflow="ResizeHeight", pivot="TopLeft"),
                    ]),
                    node("skillnode", (240, -415), None, [
                        sp("bgsp", "kuang", 470, 200, depth=0, pivot="Top"),
                        arrtbgsp(),
                        normal("normal", (-210, -40)),
                        normal("talent", (-210, -128)),
                    ]),
                    node("specialnode", (240, -620), None, [
                        sp("bgsp", "kuang", 470, 100, depth=0, pivot="Top"),
                        arrtbgsp(),
                        node("specialform", (-210, -24)),
                        node("specialNode", None, None, [
                            lb("specialLb", w=420, h=26, overflow="ResizeHeight", pivot="TopLeft"),
                            lb("conditionLb", (0, -32), 18, active=False, w=420, h=26, overflow="ResizeHeight",
                                pivot="TopLeft"),
                        ], False),
                    ]),
                ]),
            ]),
        ]),
    ])


def base_role_cell():
    # The name, where shown, stands under the frame unless the owner places it elsewhere: over the
    # head it would lie across the level badge. It keeps to a box a little wider than the frame
    # (an owner may give it its place's width), so a name at its longest stays clear of the next
    # head in a list.
    return node("BaseRoleCell", None, None, [
        sp("bgSp", "touxiangkuang", 90, 90, None, [
            node("iconSp", None, [sprite("touxiang", 80, 80, 3), collider(80, 80)]),
            sp("levelbgSp", "dengjidi", 28, 20, None, [lb("levelLb", h=24, depth=6)], depth=4),
        ], depth=2),
        lb("nameLb", (0, -58), w=100, h=26, depth=6, **FIT),
    ])


def main_magic():
    return node("MainMagic", None, [widget(460, 400)], [
        node("top", (0, 170), [widget(400, 60)], [btn_part("btn1", (-95, 0)), btn_part("btn2", (95, 0))]),
        node("magic", None, [widget(460, 400)], [
            magicview("magicview"),
            role_magic_big_cell("RoleMagicBigCell"),
            # A skill's cell stands above its list's touch area, so that a tap on it reaches it.
            node("RoleMagicCell", None, [widget(96, 96)], [
                node("skillbg", None, [sprite("kuang", 96, 96, 2), ui_button(), collider(96, 96)], [
                    sp("skillicon", "", 80, 80, depth=3, atlas="Icon"),
                    sp("tagsp", "tishitag1", 32, 32, (30, 30), depth=4),
                ]),
            ], False),
        ]),
        node("book", None, [widget(460, 400)], [
            magicview("Librview"),
            role_magic_big_cell("LibraryBigCell"),
            node("LibraryCell", None, [widget(96, 96)], [
                node("librarybg", None, [sprite("kuang", 96, 96, 2), ui_button(), collider(96, 96)], [
                    sp("libraryicon", "", 80, 80, depth=3, atlas="Icon"),
                    sp("tagsp", "tishitag1", 32, 32, (30, 30), depth=4),
                ]),
            ], False),
        ], False),
    ])


def role_info_wnd():
    return node("RoleInfoWnd", None, [widget(1136, 640)], [
        node("closebtn", (500, 280), [sprite("btn_close", 80, 80, 3), collider(80, 80), ui_button()]),
        text("titleLb", (0, 290), 26, w=240, **FIT),
        sp("rolebgsp", "jiugongge_di", 900, 220, (0, 180), [
            sp("roleiconbg", "touxiangkuang", 120, 120, (-380, 0), [sp("roleicon", "iconsp", 110, 110, depth=4)],
                depth=4),
            node("changeiconBtn", (-380, -80), [sprite("btn_change", 140, 50, 3), collider(140, 50), ui_button()]),
            text("rolenameLb", (-280, 60), 22, w=200, **FIT),
            node("changenameBtn", (-40, 60), [sprite("btn_change", 60, 50, 3), collider(60, 50), ui_button()]),
            text("levelLb", (-280, 20), 22),
            # The VIP level follows the title's end.
            text("roletitleLb", (-280, -20), 22),
            sp("titleSp", "1zjm_huizhang0", 50, 50, (-80, -20), depth=4),
            sp("expParBg", "jiugongge_dadutiao_di", 360, 24, (-100, -70), [
                node("expParFore", None, [
                    sprite("jiugongge_dadutiao_tiaohuang", 356, 20, 4),
                    component("UIProgressBar", value=0),
                ]),
                text("expLb", None, 18, w=200, **FIT),
            ], depth=3),
            text("guildstrLb", (120, 60), 22),
            text("guildLb", (240, 60), 22, w=200, **FIT),
            text("vipLevelLb", (120, 20), 22),
            text("idLb", (120, -20), 22, w=200, **FIT),
        ]),
        # Each balance: its icon, its name from the icon's right edge, its value in a column after
        # the names; the stamina's regeneration note follows the value (the window places it
        # there from the value's left edge).
        node("middle", (0, -20), None, [
            physp("physp", (-380, 40)),
            text("phystrLb", (-354, 40), 22, pivot="Left"),
            text("phyLb", (-230, 40), 22, pivot="Left"),
            physp("stonesp", (-380, -4)),
            text("stonestrLb", (-354, -4), 22, pivot="Left"),
            text("stoneLb", (-230, -4), 22, pivot="Left"),
            physp("creditsp", (-380, -48)),
            text("creditstrLb", (-354, -48), 22, pivot="Left"),
            text("creditLb", (-230, -48), 22, pivot="Left"),
            physp("honoursp", (-380, -92)),
            text("honourstrLb", (-354, -92), 22, pivot="Left"),
            text("honourLb", (-230, -92), 22, pivot="Left"),
            physp("legendsp", (-380, -136)),
            text("legendstrLb", (-354, -136), 22, pivot="Left"),
            text("legeneLb", (-230, -136), 22, pivot="Left"),
            text("phytipLb", (-80, 40), 18, w=300, pivot="Left", **WRAP),
        ]),
        node("bottom", (0, -260), None, [
            settingbtn("settingbtn", (-420, 0)),
            settingbtn("accountBtn", (-300, 0)),
            settingbtn("infoBtn", (-180, 0)),
            settingbtn("giftbtn", (-60, 0)),
            settingbtn("helpbtn", (60, 0)),
            settingbtn("privacybtn", (180, 0)),
            settingbtn("serverbtn", (300, 0)),
            settingbtn("guoqiBtn", (420, 0)),
        ]),
    ])


def role_select_wnd():
    return node("RoleSelectWnd", None, [widget(1136, 640)], [
        node("toppanel", None, None, [
            node("btnClose", (530, 268), [sprite("btn_close", 64, 64, 2), collider(64, 64), ui_button()]),
        ]),
        node("content", None, None, [scroll_list("contentview", 1046, 470, (-523, 230))]),
        node("RoleSelectCell", None, [widget(500, 120)], [
            # The portrait takes no taps: the choose button does.
            node("RoleCell", (70, -70), [widget(110, 120)], [hero_portrait(tapped=False), bottom((0, -50))]),
            lb("attackLb", (230, -50), h=24, depth=5),
            lb("fightLb", (230, -90), h=24, depth=5),
            choose_btn((420, -70)),
        ], False),
    ])


def talent_pair(name, pos):
    """A talent's caption and value: the panel places the value right after the caption's text
    (the longest, "Physical Defense:" and "+15.5%", take 211 of the 214 a column has)."""
    return [lb(name + "strLb", pos, 18, w=150, h=22, depth=6, pivot="Left", **FIT),
            lb(name + "Lb", (pos[0] + 154, pos[1]), 18, w=54, h=22, depth=6, pivot="Left", **FIT)]


def skill_line(name, pos=None):
    """A skill's line (name and effect), running down from its top-left corner within the view."""
    return node(name, pos, None, [lb("skillname", None, 20, w=420, h=24, depth=6, overflow="ResizeHeight",
                                     pivot="TopLeft")])


def role_skill_panel():
    # The view hangs from its top-left corner; the content, 460 wide and at least 436 high, holds
    # the talent block above the content node's origin and the skill block from it down. The panel
    # puts the skill block at y 9 of the node, or below the immunity line when that shows, and the
    # active skill 59 under the normal one's top (or under its text when that is taller than 52).
    pairs = []
    for i, (left, right) in enumerate([("attack", "phydefence"), ("magicdefence", "life"), ("baoji", "hit"),
                                       ("shanbi", "dikang")]):
        pairs += talent_pair(left, (0, -34 * i)) + talent_pair(right, (214, -34 * i))
    return node("RoleSkillPanel", None, [widget(480, 400)], [
        node("contentview", (-230, 200), [grid_view(460, 400)], [
            node("content", None, [widget(460, 436)], [
                node("contentnode", (0, -276), None, [
                    sp("introcebgsp", "title_bg", 300, 40, (230, 250), [
                        lb("introceLb", w=280, h=24, depth=6, **WRAP),
                        node("attrnode", (-210, -40), None, pairs),
                        lb("specialdesLb", (-210, -233), w=420, h=24, depth=6, overflow="ResizeHeight",
                           pivot="TopLeft"),
                    ], depth=4),
                    sp("skillbgsp", "title_bg", 300, 36, (230, 9), [
                        lb("skillLb", w=280, h=24, depth=6, **FIT),
                        node("skillnode", (-210, -28), None, [skill_line("normal"), skill_line("talent", (0, -59))]),
                    ], depth=4),
                ]),
            ]),
        ]),
    ])


def role_wnd():
    return node("RoleWnd", None, [panel()], [
        node("toppanel", None, [panel()], [
            node("top", (0, 285), [widget(1136, 80)], [
                lb("titleLb", None, 26, w=200, depth=5, **FIT),
                node("btnClose", (530, 0), [sprite("guanbi", 60, 60, 3), ui_button(), collider(60, 60)]),
                # The counters stand at the top left, clear of the centred title.
                node("buyform", (-300, 0), [widget(400, 60)]),
            ]),
        ]),
        node("Bottom", (0, -240), [widget(1136, 160)], [
            node("Bottomtoppanel", None, [panel()], [
                node("hideform", None, [widget(1136, 160)], [
                    node("btnbgsp", (470, 0), [widget(160, 80)], [embattle_btn("embattleBtn")]),
                    node("leftbtn", (-510, 0), [sprite("zuojiantou", 40, 60, 3), ui_button(), collider(40, 60)]),
                    node("rightbtn", (365, 0), [sprite("youjiantou", 40, 60, 3), ui_button(), collider(40, 60)]),
                    node("roleview", (-480, 80), [grid_view(820, 160, 0)], [
                        node("rolegrid", None, [widget(820, 160)]),
                    ]),
                ]),
            ]),
        ]),
        node("Left", (-330, 50), [widget(460, 560)], [
            node("roleInfo", None, [widget(420, 560)], [
                node("rolemodel", None, [texture(260, 300, 1), collider(260, 300)]),
                node("title", (0, 175), [widget(300, 40)], [
                    # The name and its tag after it: the panel centres the two as one line.
                    lb("nameLb", None, 24, w=220, depth=5, **FIT),
                    node("tagnode", None, [widget(60, 30)], [
                        sp("bgsp", "jiadi", 50, 26, depth=3),
                        lb("addlevelLb", w=40, h=24, depth=5, **FIT),
                        sp("titleSp", "", 40, 40, depth=3),
                    ]),
                ]),
                node("starnode", (0, 145), [widget(190, 31)], [sp("star1", "xingxing", 28, 28, depth=3)]),
                # The attack type stands left of the equip button, clear of its face.
                node("roletypenode", (-125, -160), [widget(120, 30)], [
                    sp("typeSp", "wuli", 30, 30, (-45, 0), depth=3),
                    lb("typeLb", (-26, 0), w=86, h=24, depth=5, pivot="Left", **FIT),
                ]),
                # The panel lays the fight row across its 170 from the row's left end: the icon,
                # then the value from the icon's right edge.
                node("fightnode", (15, -160), [widget(170, 30, pivot="Left")], [
                    sp("fightsp", "zhandouli", 40, 30, depth=3),
                    lb("fightLb", w=70, h=24, depth=5, pivot="Left", **FIT),
                ]),
                embattle_btn("equipBtn", (0, -180)),
            ]),
            *[role_equip("RoleEquip%d" % i, (-190, 120 - 110 * (i - 1))) for i in range(1, 4)],
            *[role_equip("RoleEquip%d" % i, (190, 120 - 110 * (i - 4))) for i in range(4, 7)],
        ]),
        node("Right", (240, 40), [widget(600, 560)], [
            node("lefttoppanel", None, [panel()], [
                node("lefttag", (-260, 0), [widget(120, 400)], [
                    main("Main"),
                    main("Assistant"),
                    node("Ride", None, [widget(120, 400)], [btn("btn1", (0, 128)), btn("btn2", (0, 64)), btn("btn3")]),
                ]),
            ]),
            node("Middle", (88, 5), [widget(480, 400)]),
        ]),
        # The strip stands a hero 60 into its 110 place, 102 below the view's top: the portrait keeps
        # 5 left of the cell's origin, so its selection mark stays inside the place, and 36 above
        # it, clear of the stars and the line-up button under it.
        node("RoleCell", None, [widget(110, 120)], [
            hero_portrait((-5, 36), red_dot=True, children=[node("guidearea", None, [widget(HERO_FRAME, HERO_FRAME)])]),
            # Under the portrait the stars (the cell keeps them on the bottom node's line), and
            # under them the advance level on the left and, on the right, the line-up button or
            # the lord's or mount's caption.
            lb("advanceLb", (-30, -45), h=24, w=40, depth=5, **FIT),
            node("bottom", (0, -25), [widget(110, 30)], [
                node("starnode", (-35, 0), [widget(90, 16)], [sp("star1", "xingxing", 14, 14, depth=3)]),
                node("main", (0, -20), [widget(110, 24)], [lb("leaderLb", (26, 0), w=56, h=24, depth=5, **FIT)]),
                node("assistant", (0, -20), [widget(110, 24)], [
                    node("goBtn", (26, 0), [
                        sprite("jiugongge_xiaoanniu_lan", 48, 24, 3),
                        ui_button(),
                        collider(48, 24),
                    ], [sp("btnsp", "jiantou", 20, 20, depth=3)]),
                ]),
            ]),
        ], False),
    ])


def soul_panel():
    return node("SoulPanel", None, [widget(460, 400)], [
        node("slotpos", None, [widget(440, 400)], [
            node("solt_1", (-150, 150), [widget(100, 100)]),
            node("solt_2", (150, 150), [widget(100, 100)]),
            node("solt_3", (-185, 50), [widget(100, 100)]),
            node("solt_4", (185, 50), [widget(100, 100)]),
            node("solt_5", (-185, -50), [widget(100, 100)]),
            node("solt_6", (185, -50), [widget(100, 100)]),
            node("solt_7", (-150, -150), [widget(100, 100)]),
            node("solt_8", (150, -150), [widget(100, 100)]),
        ]),
        node("equipBtn", (0, -165), [sprite("anniu", 160, 50, 0), ui_button(), collider(160, 50)], [
            lb("btnLb", None, 22, depth=0),
        ]),
        node("SoluEquip", None, [widget(100, 100)], [
            sp("bgsp", "kuang", 100, 100, depth=0),
            node("iconBgSp", None, [sprite("kuang", 90, 90, 2), collider(90, 90)]),
            icon_sp(),
            lb("levelLb", None, 18, w=80, h=22, depth=6, **FIT),
            sp("tipsp", "hongdian", 24, 24, active=False, depth=7),
            add_sp(),
            node("effect", active=False),
        ], False),
    ])


def treasure():
    return node("Treasure", None, [widget(460, 400)], [
        titlebgsp((0, 175)),
        node("pos", (-165, 100), [widget(440, 220)]),
        node("equipBtn", (0, -160), [sprite("anniu", 160, 50, 0), ui_button(), collider(160, 50)], [
            lb("butttonLb", None, 22, depth=0),
        ]),
        # The slot the panel copies, hidden where a seventh slot would stand: the panel sets six
        # from "pos", four to a row 110 apart.
        node("TreasureEquip", (55, -10), [widget(100, 100)], [
            sp("bgsp", "kuang", 100, 100, depth=0),
            node("iconBgSp", None, [sprite("kuang", 90, 90, 2), collider(90, 90)], [
                lb("levelLb", None, 18, w=80, h=22, depth=6, **FIT),
                sp("upequipsp", "zb_moren_zhuwuqi", 70, 70, depth=4),
            ]),
            icon_sp(),
            sp("tipsp", "hongdian", 24, 24, active=False, depth=7),
            add_sp(),
            node("effect", active=False),
        ], False),
    ])



def layouts(_ui_root):
    return {
        "Role/ResetPointWnd": reset_point_wnd(),
        "Role/RoleResInfoWnd": role_res_info_wnd(),
        "Role/RoleExpRushWnd": role_exp_rush_wnd(),
        "Role/RoleExpRushTipWnd": role_exp_rush_tip_wnd(),
        "Role/RoleExpItemWnd": role_exp_item_wnd(),
        "Role/AddPoint": add_point(),
        "Role/Advance": advance(),
        "Role/Attribute": attribute(),
        "Role/BaseRoleCell": base_role_cell(),
        "Role/MainMagic": main_magic(),
        "Role/RoleInfoWnd": role_info_wnd(),
        "Role/RoleSelectWnd": role_select_wnd(),
        "Role/RoleSkillPanel": role_skill_panel(),
        "Role/RoleWnd": role_wnd(),
        "Role/SoulPanel": soul_panel(),
        "Role/Treasure": treasure(),
    }

"""The lord's windows: the profile windows under content/Prefabs/UI/Setting/ (icon shop, portrait
and frame, frame list, name and gender), the college's under content/Prefabs/UI/College/ (the
college, skills, skill show, promotion and its preview), the library's under
content/Prefabs/UI/Library/ and the role creation under content/Prefabs/UI/SelectRole/.
Written by tools/layouts/make_layouts.py.
"""

from prefab import CUT, FIT, WRAP, collider, grid_view, label, node, panel, sprite, widget
from parts import NAME_CHARACTERS, button, lb, sp, text_input, wide_button, window, wnd_title_node


def close_button(name, pos=(520, 280)):
    return button(name, "jiugongge_guanbi", 64, 64, pos)


def tip_icon(name, spr, w, h, pos=None, depth=1):
    """A resource's icon whose press shows its tip: it takes its own touches, over the window's
    background box and a list's touch widget."""
    return node(name, pos, [sprite(spr, w, h, depth=depth), collider(w, h)])


def tex(name, w, h, pos=None, touch=False, children=None):
    c = [{"type": "UITexture", "depth": 2, "width": w, "height": h}]
    if touch:
        c.append(collider(w, h))
    return node(name, pos, c, children)


def text_input(name, w, h, pos=None, children=None, limit=0):
    """A text field taking up to `limit` characters (0: any): its text on the field's box, where it
    takes taps."""
    return node(name, pos, [label(w=w, h=h, **CUT), {"type": "UIInput", "characterLimit": limit}, collider(w, h)],
                [sp("bgsp", "shurukuang", w, h, depth=1)] + (children or []))


def scroll(w, h, corner, name="contentview", children=None):
    """A clipped list: the grid's content node under its panel. The list's view hangs from its
    top-left corner, so the node is placed there, and the content starts at that corner."""
    return node(name, corner, [grid_view(w, h), {"type": "UIScrollView", "movement": "Vertical"}],
                [node("content", None, [widget(w, 10)], children)])


def tab(name, pos):
    return button(name, "jiugongge_shangyeqian_ct", 180, 60, pos,
                  [sp("bg", "jiugongge_shangyeqian_ct", 180, 60), lb("btnLb")])


def window(name, children, w=1136, h=640):
    return node(name, None, [panel(0), widget(w, h)], children)


def top_title(counters=2):
    """The shared resource bar at the top of a full window: the title bar's own layout, whose close
    button is the window's, the whole bar inside the screen's top edge, with a counter for each
    balance the window shows. A window's own title stands under the counters."""
    return node("toptitle", (0, 280), [widget(1136, 60)], wnd_title_node(counters)["children"])


# ---------------------------------------------------------------- profile

def icon_cell(priced):
    # A tap on the picture itself chooses the icon: the picture carries the collider.
    kids = [
        sp("iconbgsp", "touxiangkuang", 100, 100, None, [button("iconSp", "touxiang_1", 90, 90)]),
        node("currenticon", (30, 30), [sprite("dangqian", 40, 40)], [sp("blacksp", "jiugongge_hei", 40, 40)],
             active=False),
    ]
    if priced:
        kids.append(node("buynode", (0, -70), None, [tip_icon("costSp", "jinbi", 30, 30, (-40, 0), depth=2),
                                                     lb("costLb", (-10, 0))],
                         active=False))
    return node("iconcell", None, [widget(110, 108)], kids, active=False)


def buy_icon_wnd():
    section = lambda name, pos, content: node(name, pos, [widget(600, 40)], [  # noqa: E731
        lb("titleLb", (300, -20), 22), node(content, (60, -90))])
    return window("BuyIconWnd", [
        node("node", None, None, [
            node("toppanel", (0, 250), None, [
                close_button("closebtn", (330, 0)),
                sp("titlesp", "jiugongge_biaoti", 300, 50, None, [lb("titleLb", size=26)]),
            ]),
            scroll(600, 420, (-300, 190), children=[
                section("freenode", (0, 0), "freecontent"),
                section("costnode", (0, -300), "costcontent"),
            ]),
        ]),
        icon_cell(priced=True),
    ], 720, 560)


def frame_cell(w, h, dx=0, caption_under=False):
    """A frame; `dx` moves its children right where the list hangs the cell nearer its left edge
    than its middle. Its caption stands beside it, or under it in a cell no wider than the frame
    (whose list stands each cell 51 below its place's top, in places 113 high)."""
    dy = 6 if caption_under else 0
    return node("framecell", None, [widget(w, h)], [
        button("iconbgsp", "touxiangkuang", 90, 90, (-w // 2 + 60 + dx, dy)),
        sp("lockSp", "suo", 36, 36, (-w // 2 + 90 + dx, dy - 30)),
        lb("desLb", (-w // 2 + 60 + dx, -49) if caption_under else (40 + dx, 0), 18),
    ], active=False)


def change_role_icon_and_frame_wnd():
    return window("ChangeRoleIconAndFrameWnd", [
        lb("titleLb", (0, 250), 26),
        close_button("closebtn", (380, 250)),
        node("top", (0, 200), None, [tab("iconBtn", (-100, 0)), tab("frameBtn", (100, 0))]),
        # Each list's view hangs from its top-left corner, under the tabs.
        node("icon", (0, -30), None, [scroll(700, 380, (-350, 190)), icon_cell(priced=False)]),
        node("frame", (0, -30), None, [scroll(700, 380, (-350, 190)), frame_cell(330, 106, 100)], active=False),
    ], 800, 560)


def choose_role_frame_wnd():
    return window("ChooseRoleFrameWnd", [
        node("node", None, None, [
            node("toppanel", (0, 240), None, [close_button("closebtn", (480, 0)),
                                              sp("titlesp", "jiugongge_biaoti", 300, 50, None, [lb("titleLb", size=26)])]),
            scroll(940, 400, (-470, 180)),
        ]),
        frame_cell(90, 113, caption_under=True),
    ], 1000, 560)


def change_role_gender_wnd():
    # The two models stand side by side over their choose buttons; the name row and the card row
    # run below them, clear of both buttons.
    def side(name, x, spr):
        return node(name, (x, 60), None, [
            tex("roletexture", 280, 320, (0, 40), touch=True),
            button("chooseBtn", spr, 100, 100, (0, -175)),
        ])
    return window("ChangeRoleGenderWnd", [
        node("content", None, None, [
            lb("titleLb", (0, 280), 26),
            side("left", -200, "cj_nanjuese_ct"),
            side("right", 200, "cj_nvjuese_ct"),
            node("input", (0, -200)),
            lb("inputstrLb", (-260, -200)),
            text_input("Input", 260, 50, (0, -200)),
            node("cardform", (0, -245), None, [
                lb("cardStrLb", (-60, 0)), lb("numLb", (60, 0)),
                close_button("btnClose", (410, 515)),
            ]),
            wide_button("sureBtn", (0, -289)),
        ]),
    ], 900, 640)


# ---------------------------------------------------------------- college

def skill_lines():
    """The skills of a section, four to a line of the skill window's list."""
    return {"type": "UIGrid", "arrangement": "Horizontal", "maxPerLine": 4, "cellWidth": 100, "cellHeight": 110}


def skill_cell():
    return node("skillcell", None, [widget(100, 100)], [
        button("skillbgsp", "jineng_kuang", 90, 90),
        sp("selectsp", "jineng_xuanzhong", 100, 100),
        sp("learnedsp", "yixuexi", 50, 30, (20, -30)),
    ], active=False)


def skill_wnd(ui_root):
    return window("SkillWnd", [
        top_title(),
        node("title", (0, 240), None, [lb("titleLb", size=28)]),
        # The skill list's view hangs from its top-left corner; the window places both sections
        # in its content, each section's skills four to a line.
        node("left", (-480, 210), [grid_view(420, 460)], [
            node("content", None, [widget(400, 460)], [
                lb("autoTitle", (200, -20), 22, h=40),
                node("autoGrid", (50, -100), [skill_lines()]),
                lb("beautoTitle", (200, -260), 22, h=40),
                node("beautoGrid", (50, -340), [skill_lines()]),
            ]),
        ]),
        node("right", (250, -20), None, [
            sp("iconSp", "jineng_1", 90, 90, (-170, 170)),
            lb("nameLb", (-40, 190), 24),
            lb("kindCaption", (-80, 150)), lb("kindLb", (20, 150)),
            lb("levelLb", (-40, 110)),
            lb("effectCaption", (-200, 60)),
            # The effect text's scroll area, its view hanging from its top-left corner; the text
            # runs down from the top of its content.
            node("infoview", (-230, 40), [grid_view(460, 100, 3)], [
                node("info", None, [widget(460, 100)], [
                    node("effectLb", (10, 0), [label(w=440, h=30, pivot="TopLeft", overflow="ResizeHeight")]),
                ]),
            ]),
            lb("gradeCaption", (-120, -120)), lb("gradeLb", (20, -120)),
            tip_icon("costIcon", "xinyong", 36, 36, (-140, -170)), lb("costLb", (-60, -170)),
            wide_button("learnBtn", (0, -240)),
            node("learnedPanel", (0, -240), None, [lb("lb")], active=False),
        ]),
        skill_cell(),
    ])


def skill_show_wnd2():
    return window("SkillShowWnd2", [
        # The celebration effect plays on the dark backdrop; the skill icon moves onto its anchor.
        node("blacksp", None, [sprite("jiugongge_hei", 1136, 640, depth=0),
                               {"type": "UIEffect", "WndName": "SkillShowWnd", "FxName": "jineng_xuexi_UI",
                                "AwakePlay": True}]),
        sp("SkillSprite", "jineng_1", 100, 100, (0, 60)),
        lb("desLb", (0, -80), 22, w=600, **WRAP),
        button("surebtn", "jiugongge_anniu_huang", 160, 60, (0, -180), [lb("sureLb")]),
    ])


def promote_wnd(ui_root):
    return window("PromoteWnd", [
        top_title(3),
        lb("titleLb", (0, 238), 28),
        tex("roletexture", 1136, 640),
        node("effectbgsp", (-250, 0), [widget(300, 300)]),
        node("left", (-250, 200), None, [lb("titleLb", (0, 0), 24), sp("titlesp", "1zjm_huizhang1", 60, 60, (100, 0))]),
        lb("tipLb", (-250, -260)),
        node("rightbottom", (300, -60), None, [
            node("prenode", None, None, [
                lb("nextCaption", (-120, 160)), lb("nextTitleLb", (20, 160)),
                sp("nextTitlesp", "1zjm_huizhang2", 60, 60, (140, 160)),
                lb("conditionCaption", (-120, 110)),
                node("cost", (0, 60), None, [lb("typeLb", (-120, 0)), tip_icon("iconSp", "fushi", 36, 36, (-20, 0)),
                                             lb("numLb", (40, 0))]),
                lb("conditionLb", (0, -211), w=360, **WRAP),
            ]),
            node("maxnode", None, None, [lb("schoolLb", (0, 120), 24), lb("textLb", (0, 60))], active=False),
            wide_button("goBtn", (-180, -150)),
            wide_button("previewBtn", (0, -150)),
            wide_button("promoteBtn", (180, -150)),
        ]),
    ])


def promote_preview_wnd(ui_root):
    return window("PromotePreviewWnd", [
        top_title(3),
        lb("titleLb", (0, 238), 28),
        # The list's clipping panel is "left" itself, its view hanging from its top-left corner
        # under the title; the grid's content starts at that corner.
        node("left", (-426, 220), [grid_view(252, 480), {"type": "UIScrollView", "movement": "Vertical"}], [
            node("content", None, [widget(252, 10)]),
            # A step of the chain in its place (75 high, the list standing it 29 under its place's
            # top): its name and badge, and the arrow to the next step at the place's foot.
            node("cell", None, [widget(220, 75)], [
                node("node", None, None, [lb("nameLb", (-20, 0), 22), sp("titlesp", "1zjm_huizhang1", 50, 50, (70, 0))]),
                sp("rowsp", "zhuangbei_jiantou", 30, 20, (0, -35)),
            ], active=False),
        ]),
        node("middle", (200, 0), None, [
            lb("captionLb", (0, 200), 24),
            node("anchor", (-250, 150)),
            lb("line", None, 20, active=False, w=500, **FIT),
        ]),
    ])


# ---------------------------------------------------------------- library

def library_wnd(ui_root):
    # The room's touch area picks the book under the finger by the books' colliders; it lies over
    # the row of books (a widget above theirs), so that the interface camera hands it every touch
    # there, and over nothing else of the room.
    # The figure stands left of the row of books, clear of the touch area.
    books = [node("Book%d" % n, (-240 + 180 * (n - 1), -40), [sprite("shu_%d" % n, 140, 200), collider(140, 200)],
                  [lb("nameLb", (0, -120)), sp("lightsp", "shu_guang", 160, 220)]) for n in range(1, 6)]
    return window("LibraryWnd", [
        top_title(),
        lb("titleLb", (0, 238), 28),
        node("top", (-380, 220), None, [lb("captionLb", (-60, 0)), lb("titleLb", (40, 0)),
                                        sp("titlesp", "1zjm_huizhang1", 50, 50, (120, 0))]),
        node("fashi", (-444, -40), None, [tex("modelview", 230, 400, touch=True)]),
    ] + books + [
        node("TouchArea", (120, -40), [widget(870, 220, depth=5), collider(870, 220)]),
    ])


def library_cell():
    # The list hangs each book from its left edge: the children sit in the middle of the view's width.
    return node("LibraryCell", None, [widget(300, 110)], [
        # The tag lies on the book's top right corner.
        button("iconbgsp", "shu_kuang", 90, 90, (60, 0), [sp("bookSp", "shu_1", 80, 80),
                                                         sp("tagSp", "fashi", 30, 30, (24, 24))]),
        lb("nameLb", (180, 20), 22),
        sp("readTag", "yiyuedu", 60, 30, (220, -20)),
        sp("selectSp", "xuanzhong", 300, 110, (160, 0)),
    ], active=False)


def new_library_wnd():
    return window("NewLibraryWnd", [
        lb("titleLb", (0, 250), 28),
        close_button("closeBtn"),
        # The balances beside the title, above the tabs.
        node("top", (0, 236), None, [
            lb("fushiCaption", (-300, 0)), lb("fushiLb", (-200, 0)),
            lb("creditCaption", (100, 0)), lb("creditLb", (200, 0)),
        ]),
        node("left", (-280, -20), None, [
            sp("bookSp", "shu_1", 100, 100, (-100, 150)), sp("tagSp", "fashi", 30, 30, (-60, 190)),
            lb("nameLb", (40, 170), 24),
            lb("effectCaption", (-150, 80)), lb("effectLb", (0, 40), w=360, **WRAP),
            lb("priceCaption", (-150, -40)), sp("priceIcon", "fushi", 30, 30, (-60, -40)), lb("priceLb", (0, -40)),
            lb("titleCaption", (-150, -80)), lb("titleLb", (0, -80)),
            lb("preCaption", (-150, -120)), lb("preLb", (0, -120)),
            wide_button("readBtn", (0, -200)),
            node("readMark", (0, -200), None, [lb("lb")], active=False),
        ]),
        node("right", (260, -20), None, [
            node("tabs", (0, 200), None, [tab("autoBtn", (-100, 0)), tab("beautoBtn", (100, 0))]),
            # The list's view hangs from its top-left corner, under the tabs.
            scroll(320, 400, (-160, 165)),
            lb("emptyLb", (0, 0), active=False),
        ]),
        library_cell(),
    ])


# ---------------------------------------------------------------- role creation

def create_role():
    def gender_button(name, y, spr):
        # The caption on the button's lower edge, kept to its width.
        return button(name, spr, 120, 120, (0, y), [sp("sp", spr, 120, 120),
                                                    lb("Label", (0, -44), w=112, h=26, **FIT)])
    return window("CreateRole", [
        node("Right", (400, 0), None, [
            node("fenge1", (0, 230), None, [lb("ChooseLabel", size=24)]),
            gender_button("BtnMale", 120, "cj_nanjuese_ct"),
            gender_button("BtnFemale", -40, "cj_nvjuese_ct"),
            node("JieShaoFenge", (0, -130), None, [node("Label", None, [label(size=22, w=300, overflow="ResizeHeight")])]),
            lb("Detail", (0, -180), 18, w=300, h=80, **WRAP),
            button("BtnCreate", "jiugongge_anniu_huang", 200, 70, (0, -270), [lb("Label", size=24)]),
        ]),
        node("Bottom", (-100, -260), None, [
            text_input("Input", 300, 50, limit=NAME_CHARACTERS),
            button("Button", "shaizi", 60, 60, (190, 0)),
            # Where a drag turns the lord: the left of the screen above the name row.
            node("touchArea", (-168, 300), [widget(560, 440), collider(560, 440)]),
        ]),
    ])


def titlesp(i):
    return node("titlesp_%d" % i, (-450 + 150 * i, -900 + 200 * i), [
        sprite("xueyuan_%d" % i, 140, 60, 2, "College"),
        collider(140, 60),
    ], [lb("titleLb", None, 16, w=160, depth=3, **FIT)])


def college_wnd():
    return node("CollegeWnd", None, [widget(1136, 640)], [
        node("content", None, [widget(1136, 640, 1)], [
            node("titlesp_1", (-300, 100), [sprite("xueyuan_1", 140, 60, 2, "College"), collider(140, 60)], [
                lb("titleLb", None, 16, w=160, depth=3, **FIT),
            ]),
            node("titlesp_2", (-150, -100), [sprite("xueyuan_2", 140, 60, 2, "College"), collider(140, 60)], [
                lb("titleLb", None, 16, w=160, depth=3, **FIT),
            ]),
            node("titlesp_3", (0, 100), [sprite("xueyuan_3", 140, 60, 2, "College"), collider(140, 60)], [
                lb("titleLb", None, 16, w=160, depth=3, **FIT),
            ]),
            titlesp(4), titlesp(5),
        ]),
        node("closeBtn", (520, 284), [sprite("guanbi", 70, 70, 4), collider(70, 70)]),
    ])



def layouts(ui_root):
    return {
        "Setting/BuyIconWnd": buy_icon_wnd(),
        "Setting/ChangeRoleIconAndFrameWnd": change_role_icon_and_frame_wnd(),
        "Setting/ChooseRoleFrameWnd": choose_role_frame_wnd(),
        "Setting/ChangeRoleGenderWnd": change_role_gender_wnd(),
        "College/SkillWnd": skill_wnd(ui_root),
        "College/SkillShowWnd2": skill_show_wnd2(),
        "College/PromoteWnd": promote_wnd(ui_root),
        "College/PromotePreviewWnd": promote_preview_wnd(ui_root),
        "Library/LibraryWnd": library_wnd(ui_root),
        "Library/NewLibraryWnd": new_library_wnd(),
        "SelectRole/CreateRole": create_role(),
        "College/CollegeWnd": college_wnd(),
    }

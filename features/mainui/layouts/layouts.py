"""The main screen's layouts under content/Prefabs/UI/MainUI/: the main screen ("MainUI"), its
mini-chat placeholder ("MiniChat"), the city panel with the name-plate template ("MainPanel")
and the world map's panel ("WorldPanel"); the main screen also carries the quest tip's node. The
two shared reward box previews under content/Prefabs/UI/MessageBox/.
Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, WRAP, collider, grid_view, label, node, panel, prefab_children, sprite, tap, ui_button, widget
from parts import button, lb, scroll_list, shifted, sp


def mini_chat_children(ui_root):
    """The chat mini panel's own children (its background, red dot, scroll view, grid and line
    template)."""
    return prefab_children(ui_root, "Chat", "ChatMiniPanel.prefab")


def quest_tip_children(ui_root):
    """The quest tip's two name labels, red dot and tap areas."""
    return prefab_children(ui_root, "Task", "TaskMainUITip.prefab")


# The right column's captions stand on a plate this wide, past their small buttons' sides: the
# column is that wide and steps upwards, so a plate meets no neighbour.
CAPTION_PLATE = 88


def button(name, pos=None, lb=True, tip=True, extra=None, active=True, size=72, spr="btn_round", lines=1,
           plate=False):
    kids = []
    if lb:
        # The caption lies on the button's lower edge, inside the button's width: the rows and
        # columns step closer than a caption below would need, and the bottom row sits on the
        # screen's edge. A long caption shrinks to the width, a little inside the button's edges.
        # Where the buttons' row leaves no room for a longer line, a caption of two words takes
        # two lines across the button's width, the first above the second (`lines`); a caption
        # on a plate (`plate`) keeps to the plate's width instead of the button's.
        if plate:
            kids.append(sp("lbBg", "biaoqian_di", CAPTION_PLATE, 22, (0, -size // 2 + 13), [
                node("btnLb", None, [label(size=18, depth=5, w=CAPTION_PLATE - 4, h=22, **FIT)]),
            ], depth=4))
        elif lines > 1:
            kids.append(node("btnLb", (0, -size // 2 + 2), [label(size=18, w=size, h=22 * lines,
                                                                   overflow="ShrinkContent", maxLineCount=lines,
                                                                   pivot="Bottom")]))
        else:
            kids.append(node("btnLb", (0, -size // 2 + 13),
                             [label(size=18, w=size - 4, h=22, overflow="ShrinkContent")]))
    if tip:
        kids.append(node("tipsp", (size // 2 - 8, size // 2 - 8), [sprite("tip_red", 24, 24, 6)], active=False))
    kids += extra or []
    return node(name, pos, tap(size, size, spr), kids, active)


def res_cell(i, gauge):
    kids = [node("resbgsp", None, [sprite("res_bg", 100, 32), collider(100, 32)])]
    if gauge:
        kids.append(node("resbarsp", (0, -14), [sprite("res_bar", 96, 6, 2, spriteType="Filled", fillAmount=0)]))
    kids.append(node("ressp", (-40, 0), [sprite("icon_res", 30, 30, 3)]))
    kids.append(node("resLb", (-20, 0), [label("0", 18, pivot="Left")]))
    return node("resnode_%d" % i, (-110 * (i - 1), 0), None, kids)


def counter(name, x, sale):
    kids = [
        node("iconSp", (-60, 0), [sprite("icon_res", 32, 32, 2)]),
        node("numLb", (-40, 0), [label("0", 18, pivot="Left")]),
        node("addBtn", (56, 0), [sprite("btn_add", 26, 26, 2)]),
    ]
    if sale:
        # The mark bobs 10 up from here.
        kids.append(node("sale", (40, 4), [sprite("sale_tag", 40, 20, 5)],
                         [node("activityLb", None, [label(size=14, depth=6)])], active=False))
    return node(name, (x, 0), tap(140, 34, "res_bg"), kids)


def top_right():
    # The event buttons step only a little wider than they are: a caption of two words takes two
    # lines.
    event_city = [button(n, lines=2) for n in ("crosslimitBtn", "feedbackBtn", "goldeggBtn", "limitpacketBtn",
                                                "herosellBtn", "registgiftBtn", "speedUpBtn", "scoretableBtn")]
    # The field's buttons stand where the screen lays them when they are its only event buttons.
    event_field = [button("downloadBtn", (24, 0), lb=False, tip=False), button("zhuanpanBtn", (-62, 0))]
    # The resource bars start right of the lord card's purchase cells, which share their height.
    return node("TopRight", (520, 280), None, [
        node("resnode", (-25, 0), None, [res_cell(i, True) for i in range(1, 6)]),
        node("campresnode", (-25, 0), None, [res_cell(i, False) for i in range(1, 5)], active=False),
        # Far enough left that its second row stays clear of the right column's top.
        node("MiddleRight", (-130, -90), None, [
            button("newgiftBtn", lines=2),
            button("racBtn", lines=2),
            node("maincity", None, None, event_city),
            node("filed", None, None, event_field, active=False),
        ]),
    ])


def construct_bar():
    # A row's name takes the upper line from its icon to short of the action button, in a box of
    # its own (the idle row's text, with no button, to the row's end: the code widens it by 60);
    # the time stands centred on the progress bar below it, which ends where the name does. The
    # action's caption ("Free", "Guild Help") shrinks to the button, which is wide enough for it
    # to stay readable.
    row = node("constructcell", None, [widget(240, 44)], [
        node("tagSp", (-100, 0), [sprite("jz_jianzhuweidacheng", 36, 36, 2)]),
        node("progressBar", (-10, -12), [sprite("jiugongge_jz_bg", 140, 10, 2),
                                         {"type": "UIProgressBar", "value": 0}],
             [node("topSp", None, [sprite("jiugongge_jz_zong", 140, 10, 3)])]),
        node("nameLb", (-80, 10), [label(size=18, w=140, h=22, pivot="Left", **FIT)]),
        node("timeLb", (-10, -12), [label(size=16, w=140, h=20, **FIT)]),
        node("actionBtn", (108, 0), tap(80, 36, "jz_zonganniu"), [
            node("btnLb", None, [label(size=16, w=72, h=22, depth=5, overflow="ShrinkContent")]),
            node("iconSp", None, [sprite("jz_zonganniu_kuaijin", 28, 28, 5)]),
        ]),
    ])
    # The idle row stands first and the queues' rows follow it 48 apart from the same place: right
    # of the letter button's column, below the lord card (and a field's progress boxes), and above
    # the mini chat, an idle row and five queues' rows lie on the screen clear of them all.
    return node("Construct", (0, -128), None, [
        node("chooseBtn", (-20, 0), tap(30, 60, "btn_fold"), [
            node("lefttag", None, [sprite("arrow_left", 20, 20, 3)], active=False),
            node("righttag", None, [sprite("arrow_right", 20, 20, 3)]),
        ]),
        node("shouqiform", (20, 0), None, [
            node("tipform", None, [sprite("tip_red", 28, 28, 4)], [node("tipLb", None, [label("0", 16, depth=5)])]),
        ], active=False),
        node("constructlistform", (160, 0)),
        node("constructemptypos", (160, 0)),
        row,
    ])


def top_left(ui_root):
    lord = node("maincity", None, None, [
        # The head sits a little below the corner so that all of it shows.
        node("iconBgSp", (0, -10), [sprite("head_bg", 96, 96), collider(96, 96)], [
            node("icondisp", None, None, [node("iconSp", None, [sprite("head_1", 84, 84, 2)])]),
            node("vip", (30, -40), [sprite("vip_bg", 40, 20, 3)], [node("vipLb", None, [label("V0", 16, depth=5)])]),
        ]),
        node("levelBgSp", (-30, -46), [sprite("level_bg", 30, 30, 3)],
             [node("levelLb", None, [label("1", 16, depth=5)])]),
        node("fightbgSp", (110, -40), [sprite("fight_bg", 140, 26, 2)]),
        node("fightLb", (110, -40), [label("0", 18)]),
        # Right of the head, wholly below the screen's top edge with their sale marks.
        node("BuyTitle", (125, 16), None, [
            counter("phynode", 0, True),
            counter("glodnode", 160, True),
            counter("moneynode", 320, True),
            # The camp's two cells take the stamina's and the money's places: the gold stays.
            counter("actionnode", 0, False),
            counter("energynode", 320, False),
        ]),
        # Below the purchase cells, clear of the resource bar.
        button("rechargeBtn", (220, -40)),
    ])
    scroll_bar = {"type": "UIScrollBar", "fillDirection": "TopToBottom"}
    return node("TopLeft", (-520, 280), None, [
        lord,
        construct_bar(),
        # On the main screen the mini chat has a scroll bar of its own, which the panel binds when
        # it finds one.
        # Right of the left column's buttons, wholly on the screen.
        node("MiniChat", (240, -420), [widget(360, 60)],
             mini_chat_children(ui_root) + [node("scrollbar", None, [scroll_bar])]),
        # Right of the construction queue's rows, however many there are, and above the mini chat.
        node("TaskMainUITip", (450, -300), [widget(240, 40)], quest_tip_children(ui_root)),
        node("utctime", (480, -30), None, [
            node("utcLb", (-40, 0), [label("UTC", 16)]),
            node("utctimeLb", (10, 0), [label("00:00", 16, pivot="Left")]),
        ]),
    ])


def bottom_right():
    slide_down = {"type": "TweenPosition", "enabled": False, "from": [0, 0, 0], "to": [0, -160, 0],
                  "duration": 0.3}
    slide_right = {"type": "TweenPosition", "enabled": False, "from": [0, 0, 0], "to": [160, 0, 0],
                   "duration": 0.3}
    # The screen lays the bottom row leftwards from its start node, 104 a step, and the right
    # column upwards from its own, 70 a step, each in its binding order: the buttons stand where it
    # puts them with all of them shown, off the corner that the display button keeps.
    def row_at(n):
        return (-120 - 104 * n, 0)

    def column_at(n):
        return (0, 100 + 70 * n)

    hero = button("heroBtn", row_at(2),
                  extra=[node("specialtipsp", (28, 28), [sprite("tip_equip", 24, 24, 6)], active=False)])
    return node("BottomRight", (520, -280), None, [
        # Clear of the bottom row's first button and of the right column's lowest one.
        node("toppanel", (-44, 34), None, [
            node("displayBtn", None, tap(60, 60, "btn_display"),
                 [node("iconsp", (3, -2), [sprite("arrow_display", 30, 30, 3)])]),
        ]),
        node("bottom", None, None, [
            node("disbottom", None, [slide_down], [
                node("startpos", row_at(0)),
                # The row grows leftwards from the start node and its background with it, from the
                # screen's right edge: at its full width it reaches past the sixth button.
                node("bgsp", (48, 0), [sprite("bottom_bg", 770, 80, 0, pivot="Right")]),
                button("packBtn", row_at(0)), button("embattleBtn", row_at(1)), hero, button("rideBtn", row_at(3)),
                node("maincity", None, None, [button("treasureBtn", row_at(4)), button("emailBtn", row_at(5))]),
            ]),
        ]),
        node("right", None, None, [
            node("disright", None, [slide_right], [
                node("startpos", column_at(0)),
                node("bgsp", (0, 60), [sprite("right_bg", 90, 380, 0, pivot="Bottom")]),
                # The column steps 70 upwards: its buttons are smaller than the column's step.
                node("normal", None, None, [
                    button("taskBtn", column_at(1), size=64, plate=True),
                    button("helpBtn", column_at(2), size=64, plate=True),
                    button("racBtn", column_at(3), size=64, plate=True),
                    button("achieveBtn", column_at(4), size=64, plate=True),
                    node("maincity", None, None, [button("friendBtn", column_at(0), size=64, plate=True)]),
                ]),
                node("camp", None, None, [
                    button("leagueBtn", column_at(0), size=64, plate=True),
                    button("mapBtn", column_at(1), size=64, plate=True),
                    button("energyBtn", column_at(2), size=64, plate=True),
                    # Not laid out with the column: it stands a step above the column's three.
                    button("camptask", (0, 310), lb=False, size=64),
                ], active=False),
            ]),
        ]),
    ])


def bottom_left():
    # The letter button bobs about its own place.
    msg_bob = {"type": "TweenPosition", "enabled": False, "from": [0, 200, 0], "to": [0, 208, 0], "duration": 0.6,
               "style": "PingPong"}
    msg = button("msgBtn", (0, 200))
    msg["components"].append(msg_bob)
    return node("BottomLeft", (-520, -280), None, [
        node("leftform", None, None, [
            node("maincity", None, None, [msg, button("facebookBtn", (0, 120)),
                                          button("googleBtn", (0, 40), tip=False)]),
            node("camp", None, None, [
                button("countryBtn", (0, 280)), button("campbattleBtn", (0, 200)), button("reportBtn", (0, 120)),
                button("backTownBtn", (90, 40), tip=False), button("campruleBtn", (0, 40), tip=False),
            ], active=False),
            # The window centres the back button's icon at its natural size; the caption lies on
            # the icon's lower part, inside it.
            button("backBtn", (90, 40), lb=False, tip=False, active=False,
                   extra=[node("btnLb", (0, -19), [label(size=18, w=56, h=22, overflow="ShrinkContent")]),
                          node("iconsp", None, [sprite("1zjm_home", 60, 60, 3)])]),
            button("worldMapBtn", (90, 40), tip=False),
            button("backTownBtn", (180, 40), tip=False, active=False),
        ]),
    ])


def bottom_strip():
    return node("Bottom", (0, -280), None, [
        node("BuildingTaskNodeGo", (0, 60), [widget(400, 40)], [node("desLb", (-60, 0), [label(size=18)]), node("handleBtn", (160, 0), tap(120, 40, "jiugongge_jz_duijianrenwu2"), [node("label", None, [label(size=18)]), node("glow", None, None, active=False)])], active=False),
        # Right of the achievement strip's button.
        node("OneKeyClooect", (300, 60), None, [
            node("collectBtn", None, tap(120, 48, "btn_collect"), [
                node("btnLb", None, [label(size=18)]),
                node("effectGo", None, None),
            ], active=False),
        ]),
        node("camptip", (-240, 60), None, [
            node("campletter", None, tap(60, 60, "camp_letter"), None, active=False),
        ]),
    ])


def main_ui(ui_root):
    return node("MainUI", None, [widget(1136, 640)], [
        node("touchArea", None, [widget(1136, 640), collider(1136, 640)]),
        top_right(), top_left(ui_root), bottom_right(), bottom_left(), bottom_strip(),
    ])


def mini_chat(ui_root):
    # The battle screen's team chat: placed a little left of and above the bottom-left corner, its
    # background, lines and scroll hang right of that point, on the screen.
    return node("MiniChat", None, [widget(360, 60)], shifted((210, -10), mini_chat_children(ui_root)))


def main_panel():
    plate = node("CityName", None, [widget(140, 36)], [
        node("bgsp", None, [sprite("city_name_bg", 140, 36)]),
        node("nameLb", None, [label(size=18, depth=3)]),
        node("tipsp", (60, 14), [sprite("tip_red", 24, 24, 5)], active=False),
        node("activitySp", (0, 36), [sprite("activity_tag", 40, 40, 5)], active=False),
    ], active=False)
    return node("MainPanel", None, [widget(1136, 640)], [plate])


# ---------------------------------------------------------------- reward box previews

def box_reward_bode(extra, height=480):
    """The shared body of the two box previews: title, close and take buttons and the item row
    ("itemform", where copies of the item cell are laid out), the title and the close button along
    the top edge of a body `height` high and the take button along its bottom edge."""
    top = height // 2 - 30
    return node("bode", None, None, [
        node("bgsp", None, [sprite("jiugongge_di", 760, height)]),
        node("titleLb", (0, top), [label(size=26)]),
        node("closeBtn", (360, top), tap(64, 64, "btn_close")),
        node("itemform", (0, 60)),
        node("getBtn", (0, -(height // 2 - 60)), tap(160, 60, "btn_yellow"), [node("btnLb", None, [label()])]),
    ] + extra)


# The box preview's list: a view of 700 x 420 whose top-left corner sits here, between the title
# row and the take button of a body tall enough to hold all three apart.
BOX_LIST_VIEW = (700, 420)
BOX_LIST_AT = (-350, 225)


def common_reward_box_wnd():
    return node("CommonRewardBoxWnd", None, [panel(0), widget(1136, 640)], [box_reward_bode([
        # In the take button's place, which it never shows with.
        node("conditionLb", (0, -250), [label(size=18, w=600, **WRAP)]),
        # More items than a row holds scroll in a list, clipped to its own view.
        scroll_list("contentview", *BOX_LIST_VIEW, pos=BOX_LIST_AT, active=False),
    ], height=620)])


def common_reward_box_with_random_wnd():
    return node("CommonRewardBoxWithRandomWnd", None, [panel(0), widget(1136, 640)], [box_reward_bode([
        node("random", (250, 60), None, [node("randombtn", None, tap(100, 100, "btn_round"))], active=False),
        node("tipsLb", (0, -110), [label(size=18, w=600, **WRAP)]),
        node("hadgetLb", (0, -180), [label(size=20)], active=False),
    ])])


def text(name, pos=None, size=20, w=None, active=True, **extra):
    return lb(name, pos, size, active, w, 26, depth=5, **extra)


def nightmare(name):
    return node(name, None, [widget(1136, 640)], [
        sp("specialtip", "tip_bg", 500, 40, (0, -250), [lb("tipLb", w=460, h=24, depth=5, **WRAP)], depth=2),
    ], False)


def difficulty_btn(name, pos=None):
    return node(name, pos, [sprite("btn_tab", 120, 56, 2), ui_button(), collider(120, 56)], [
        sp("icon", "tab_icon", 30, 30, (-40, 0), depth=2),
        text("btnLb", w=90, **FIT),
        sp("tipSp", "red_dot", 20, 20, (50, 20), depth=2),
    ])


def sen_lin(name, pos=None):
    return node(name, pos, [widget(200, 160), collider(200, 160)], [
        sp("ClickSprite", "map_area_pressed", 200, 160, active=False, depth=2),
        sp("Sprite", "map_area_fight", 120, 120, active=False, depth=2),
        text("nameLb", (0, -60), w=160, **FIT),
        sp("suosp", "map_lock", 30, 36, active=False, depth=2),
        sp("flagsp", "map_flag", 40, 50, active=False, depth=2),
        sp("xiansp", "map_route", 200, 20, (120, 0), active=False, depth=2),
        sp("towertagsp", "map_tower", 30, 30, (-70, 50), active=False, depth=2),
        sp("shoptagsp", "map_shop", 30, 30, (-40, 50), active=False, depth=2),
        sp("librarysp", "map_library", 30, 30, (-10, 50), active=False, depth=2),
    ])


def world_panel():
    return node("WorldPanel", None, [widget(1136, 640)], [
        node("movepanel", None, [grid_view(1148, 604, -1, clipSoftness=[4, 4])], [
            node("content", None, [widget(5996, 600)], [
                node("contentsize", (3000, 0), [widget(6000, 600)]),
                sen_lin("SenLin", (160, 120)),
                sen_lin("CaoYuan", (400, -80)),
                sen_lin("ShaMo", (640, 120)),
                sen_lin("XueShan", (880, -80)),
                sen_lin("HuoShan", (1120, 120)),
                sen_lin("AnYing", (1360, -80)),
                sen_lin("MuSe", (1600, 120)),
                sen_lin("SiWang", (1840, -80)),
                sen_lin("YuanGu", (2080, 120)),
                sen_lin("MoRi", (2320, -80)),
                sen_lin("ShanQiu", (2560, 120)),
                sen_lin("BingYuan", (2800, -80)),
                sen_lin("ErMoHuiLang", (3040, 120)),
                sen_lin("JiErRongLu", (3280, -80)),
                sen_lin("ChenShuiXiaGu", (3520, 120)),
                sen_lin("HuangWuZhidi", (3760, -80)),
                sen_lin("LongZhiGaoGiang", (4000, 120)),
                sen_lin("XueXingGuYun", (4240, -80)),
                sen_lin("YanMoShanLing", (4480, 120)),
                sen_lin("FengYinGuDu", (4720, -80)),
                sen_lin("JinJiSenLin", (4960, 120)),
                sen_lin("MengyanKuangjing", (5200, -80)),
                sen_lin("JinJiMuDi", (5440, 120)),
                sen_lin("ChuanSongMen", (5680, -80)),
            ]),
        ]),
        node("difficulty", None, [widget(1136, 640)], active=False),
        nightmare("nightmare"),
        nightmare("real"),
        node("toppanel", None, [widget(1136, 640)], [
            node("backBtn", (-480, 280), [sprite("btn_yellow", 160, 56, 2), ui_button(), collider(160, 56)], [
                lb("btnLb", w=140, h=28, depth=5, **FIT),
            ]),
            node("leftbottom", (-500, -280), [widget(600, 80)], [
                node("simpleBtn", None, [sprite("btn_tab", 120, 56, 2), ui_button(), collider(120, 56)], [
                    sp("icon", "tab_icon", 30, 30, (-40, 0), depth=2),
                    text("btnLb", w=90, **FIT),
                ]),
                difficulty_btn("difficultyBtn", (130, 0)),
                difficulty_btn("nightmareBtn", (260, 0)),
                difficulty_btn("realBtn", (390, 0)),
                sp("utctime", "clock_bg", 120, 36, (520, 0), [lb("utctimeLb", w=90, h=24, depth=5, **FIT)], depth=2),
            ]),
        ]),
    ])



def layouts(ui_root):
    return {
        "MainUI/MainUI": main_ui(ui_root),
        "MainUI/MiniChat": mini_chat(ui_root),
        "MainUI/MainPanel": main_panel(),
        "MessageBox/CommonRewardBoxWnd": common_reward_box_wnd(),
        "MessageBox/CommonRewardBoxWithRandomWnd": common_reward_box_with_random_wnd(),
        "MainUI/WorldPanel": world_panel(),
    }

"""The settings feature's windows: the settings, renaming, gift-code and language windows under
content/Prefabs/UI/Setting/, the main tower and lord information windows under
content/Prefabs/UI/Buildings/MainTower/, the tips (explanation, mount skill, translation, game
services, items, skills) and the developer's test windows. Written by tools/layouts/make_layouts.py.
"""

from prefab import CUT, FIT, WRAP, collider, grid_view, label, node, panel, prefab_children, sprite, tap, widget
from parts import NAME_CHARACTERS, button, lb, scroll_list, shifted, sp, wide_button


def close_button(name="closebtn", pos=(420, 250)):
    return button(name, "jiugongge_guanbi", 64, 64, pos)


def text_input(name, w, h, pos=None, limit=0):
    # The field's frame lies under it, showing where it takes taps.
    return node(name, pos, [label(w=w, h=h, **CUT), {"type": "UIInput", "characterLimit": limit}, collider(w, h)],
                [sp("frameSp", "input_frame", w, h, depth=2)])


def scroll(w, h, corner, name="contentview", children=None):
    """A clipped list: the grid's content node under its panel. The list's view hangs from its
    top-left corner, so the node is placed there, and the content starts at that corner."""
    return node(name, corner, [grid_view(w, h), {"type": "UIScrollView", "movement": "Vertical"}],
                [node("content", None, [widget(w, 10)], children)])


def window(name, children, w=1136, h=640):
    return node(name, None, [panel(0), widget(w, h)], children)


def slip(name, pos):
    """A sliding on/off switch: its sprite shows the state."""
    return node(name, pos, tap(120, 50, "shezhi_kai"))


# ---------------------------------------------------------------- settings

def setting_wnd():
    return window("SettingWnd", [
        sp("bgsp", "jiugongge_di", 900, 560),
        lb("titleLb", (0, 250), 26),
        close_button(),
        node("sound", (0, 110), [widget(800, 200)], [
            lb("soundtitleLb", (0, 80), 22),
            lb("effectsoundstrLb", (-300, 20)), slip("effectsoundbtn", (-120, 20)),
            lb("bgsoundstrLb", (100, 20)), slip("bgsoundbtn", (280, 20)),
            lb("performanceLb", (-300, -50)), slip("performancebtn", (-120, -50)),
        ]),
        node("send", (0, -120), [widget(800, 200)], [
            lb("sendtitleLb", (0, 80), 22),
            lb("phyfillstrLb", (-300, 20)), slip("phyfillbtn", (-120, 20)),
            lb("phygetstrLb", (100, 20)), slip("phygetbtn", (280, 20)),
        ]),
    ])


def change_name_wnd():
    return window("ChangeNameWnd", [
        sp("bgsp", "jiugongge_di", 600, 400),
        lb("titleLb", (0, 170), 26),
        close_button(pos=(280, 170)),
        lb("curnamestrLb", (-150, 90)), lb("curnameLb", (40, 90)),
        lb("newnamestrLb", (-150, 20)), text_input("Input", 300, 50, (60, 20), NAME_CHARACTERS),
        lb("cardStrLb", (-150, -50)), lb("numLb", (40, -50)),
        wide_button("sureBtn", (0, -140)),
    ])


def change_name_tip_wnd():
    return window("ChangeNameTipWnd", [
        sp("bgsp", "jiugongge_di", 560, 340),
        lb("titleLb", (0, 140), 26),
        close_button(pos=(260, 140)),
        lb("tipLb", (0, 50), w=460, h=60, **WRAP),
        node("cost", (0, -20), None, [sp("costSp", "jinbi", 30, 30, (-40, 0)), lb("costLb", (10, 0))]),
        wide_button("sureBtn", (120, -110)),
        wide_button("cancleBtn", (-120, -110), "CancelLabel"),
    ])


def gift_code_wnd():
    return window("GiftCodeWnd", [
        sp("bgsp", "jiugongge_di", 600, 360),
        sp("titlesp", "jiugongge_biaoti", 300, 50, (0, 150), [lb("titleLb", size=26)]),
        close_button(pos=(280, 150)),
        node("content", None, None, [
            text_input("Input", 400, 50, (0, 30)),
            wide_button("surebtn", (0, -90)),
        ]),
    ])


def language_cell():
    # The list hangs each language from its left edge and 9 below the middle of its 62-high line:
    # the children sit in the middle of its place, so the last line ends inside the view.
    return node("Languagecell", None, [widget(412, 62)], shifted((0, 9), [
        node("bgsp", (206, 0), [sprite("yuyan_weixuanzhong", 400, 56), collider(400, 56)]),
        lb("nameLb", (206, 0), size=22),
    ]), active=False)


def language_setting_wnd():
    return window("LanguageSettingWnd", [
        node("node", None, None, [
            sp("bgsp", "jiugongge_di", 900, 600),
            lb("titleLb", (0, 270), 26),
            close_button("closeBtn", (430, 270)),
            scroll(840, 490, (-420, 225)),
        ]),
        language_cell(),
    ])


# ---------------------------------------------------------------- main tower

def main_tower_wnd():
    return window("MainTowerWnd", [
        # The title bar's close button, 64 high, is centred on this node's height: it shows whole.
        node("topTitleGo", (0, 288), [widget(1136, 60)]),
        # The building's card on the left and the level-up bar along the bottom, as in the other
        # building windows; the tip and the tower's buttons stand between the card and the bar,
        # the buttons clear of the guide arrow the bar raises over its level-up button.
        node("leftNodePos", (-410, 10)),
        node("levelUpNodePos", (0, -272)),
        node("infoNodePosGo", (240, 60), [widget(400, 300)]),
        lb("tipsLb", (240, -90), 18, w=400, h=60, **WRAP),
        button("lordInfoBtn", "jiugongge_anniu_lan", 160, 60, (60, -152), [lb("btnLb")]),
        button("magicHouseBtn", "jiugongge_anniu_lan", 160, 60, (240, -152), [lb("magicHoseBtnLb")]),
        button("libraryBtn", "jiugongge_anniu_lan", 160, 60, (420, -152), [lb("libraryBtnLb")]),
    ])


def lord_info_cell():
    # The list puts a row's middle 86 in from its view's right side: the parts sit left of it, so
    # the counts at the row's right end show whole.
    return node("LordInfoCell", None, [widget(153, 91)], shifted((-60, 0), [
        sp("infoSp", "ziyuan_1", 60, 60, (-50, 0)),
        lb("curHaveHintLb", (30, 30), 16), lb("curHaveLb", (100, 30), 16),
        lb("perHourEarnHintLb", (30, 0), 16), lb("perHourEarnLb", (100, 0), 16),
        lb("totalHintLb", (30, -30), 16), lb("totalLb", (100, -30), 16),
    ]), active=False)


def lord_info_wnd():
    return window("LordInfoWnd", [
        sp("bgsp", "jiugongge_di", 900, 560),
        lb("titleLb", (0, 250), 26),
        close_button(pos=(430, 250)),
        sp("rolebgsp", "jiugongge_di2", 360, 460, (-220, -20), [
            sp("roleiconbg", "touxiangkuang", 110, 110, (0, 140), [
                sp("roleicon", "touxiang_1", 100, 100),
                sp("levelLbBgSp", "dengjidi", 40, 24, (-40, -40)),
                lb("levelLb", (-40, -40), 16),
            ]),
            # The name stays centred under the head, in a box that ends short of the rename button.
            lb("rolenameLb", (0, 60), 22, w=200, h=28, **FIT),
            button("changenameBtn", "gaiming", 50, 50, (130, 60)),
            button("changeiconBtn", "genghuan", 50, 50, (60, 160)),
            sp("titleSp", "1zjm_huizhang0", 40, 40, (-100, 10)),
            lb("roletitleLb", (-40, 10)),
            lb("vipLevelLb", (60, 10)),
            # The window lays the guild's name from the caption's right end: both run rightwards.
            lb("guildstrLb", (-160, -40), pivot="Left"),
            lb("guildLb", (-60, -40), pivot="Left"),
        ]),
        # The rows stand well in from the list's left edge: the view is wide enough to hold them,
        # right of the lord's card.
        scroll(440, 180, (0, 70)),
        lord_info_cell(),
    ])


# ---------------------------------------------------------------- tips

def explain_wnd():
    return window("ExplainWnd", [
        sp("bgsp", "jiugongge_di", 640, 520),
        lb("titleLb", (0, 230), 26),
        button("btnClose", "jiugongge_guanbi", 64, 64, (300, 230)),
        scroll(560, 400, (-280, 180), children=[lb("explainLb", (280, -20), 20, w=540, h=30, **WRAP)]),
    ])


def ride_skill_info_tip():
    def level(name, pos, active=True):
        return node(name, pos, None, [lb("skilllevelLb", (-150, 0)), lb("skillleffectLb", (-150, -30), 18, w=300, **WRAP)],
                    active=active)
    return window("RideSkillInfoTip", [
        sp("bgsp", "jiugongge_tips", 360, 120, children=[level("current", (0, -20)), level("next", (0, -80))]),
    ], w=360, h=120)


# A text tip's background hangs from the tip's top edge and grows down with its text, which runs
# from just under the title line: the tip makes it as tall as the text and 46 more (50 for a
# skill's), so the text starts that much less a margin below the top.
TIP_WIDTH = 360
TIP_MARGIN = 15
TEXT_TOP = 40


def text_tip(name, title, text, count=None):
    """A tip: its title on the first line (with a count at the line's right end, where it has
    one), its text a paragraph under it."""
    left = -TIP_WIDTH // 2 + TIP_MARGIN
    right = TIP_WIDTH // 2 - TIP_MARGIN
    title_w = right - left if count is None else 200
    kids = [lb(title, (left, -12), 22, w=title_w, h=24, pivot="TopLeft", **FIT)]
    if count:
        kids.append(lb(count, (right, -12), 18, w=right - left - title_w - 10, h=24, pivot="TopRight", **FIT))
    kids.append(lb(text, (left, -TEXT_TOP), 18, w=right - left, pivot="TopLeft", **WRAP))
    return window(name, [sp("bgsp", "jiugongge_tips", TIP_WIDTH, 120, (0, 60), pivot="Top", children=kids)],
                  w=TIP_WIDTH, h=120)


def translat_tips():
    # A press anywhere on the tip's root outside its buttons closes it: the root takes the whole
    # screen's presses.
    tip = window("TranslatTips", [
        node("OpText", None, [widget(240, 60)], [
            button("TransBtn", "jiugongge_anniu_lan", 110, 50, (-60, 0), [lb("Label")]),
            button("CopyBtn", "jiugongge_anniu_lan", 110, 50, (60, 0), [lb("Label")]),
        ]),
    ])
    tip["components"].append(collider(1136, 640))
    return tip


def google_tip():
    return window("GoogleTip", [
        # Held close round its three buttons: the window hangs it below the button that opened it,
        # and it ends above the screen's bottom edge.
        node("posform", None, [widget(240, 200)], [
            sp("bgsp", "jiugongge_tips", 240, 200),
            wide_button("loginBtn", (0, 66)),
            wide_button("achieveBtn", (0, 0)),
            wide_button("rankBtn", (0, -66)),
        ]),
    ])


# ---------------------------------------------------------------- developer test window

def test_cell():
    """The test window's cell: a name, a confirm button and a sprite."""
    return node("TestCell", None, [widget(150, 110)], [
        sp("Sprite", "jiugongge_di2", 140, 100),
        lb("nameLab", (0, 20)),
        button("btnSure", "jiugongge_anniu_lan", 100, 40, (0, -30)),
    ])


def tween_sp(name, pos, to):
    """A sprite that slides from where it stands by `to` when its tween plays."""
    return node(name, pos, [sprite("jiugongge_di2", 200, 40),
                            {"type": "TweenPosition", "enabled": False, "from": [pos[0], pos[1], 0],
                             "to": [pos[0] + to[0], pos[1] + to[1], 0], "duration": 0.3}])


def test_wnd():
    drop = node("dropBox", (400, -200), [sprite("jiugongge_di2", 120, 120), collider(120, 120)])
    drop["tag"] = "DragContainer"
    return window("WorldPanel", [
        sp("bgSp", "jiugongge_di", 1100, 600),
        button("closeBtn", "jiugongge_guanbi", 64, 64, (520, 280)),
        node("Panel", (-300, 0), [grid_view(452, 800, 1)], [node("contentGrid", None, [widget(452, 110)])]),
        node("contentScrollView", (150, 0), [panel(2, (300, 400)),
                                             {"type": "UIScrollView", "movement": "Vertical"}], [
            node("Grid", (-75, 145), [{"type": "UIGrid", "arrangement": "Vertical", "cellWidth": 150,
                                       "cellHeight": 110}]),
        ]),
        node("tween", (400, 100), None, [
            tween_sp("topSp", (0, 60), (0, 60)),
            tween_sp("bottomSp", (0, -60), (0, -60)),
            node("contentpanel", None, None, [node("content", None, None, [
                button("Sprite", "jiugongge_anniu_lan", 100, 40)])]),
        ]),
        node("dragItem", (250, -200), [sprite("jiugongge_di2", 80, 80), collider(80, 80)]),
        drop,
    ])


def gold_egg1_wnd(ui_root):
    """The rush buy on a gold-egg style layout; its rows are the rush buy's own."""
    row = [c for c in prefab_children(ui_root, "CrossLimit", "CrossLimitWnd.prefab") if c["name"] == "RewardCell"]
    return window("GoldEgg1Wnd", [
        node("topTitle", (0, 290), [widget(1136, 60)]),
        lb("titleLb", (0, 250), 26),
        button("closeBtn", "jiugongge_guanbi", 64, 64, (520, 250)),
        lb("timeLb", (-300, 200), 18),
        sp("eggSp", "jiugongge_di2", 200, 200, (-300, 20)),
        button("rewardBtn", "jiugongge_anniu_lan", 140, 56, (-300, -150)),
        node("refresh", (-300, 160), None, [
            node("normal", None, None, [lb("timeLb", size=18)]),
            node("special", None, None, [lb("numLb", size=40)], active=False),
        ]),
        node("progress", (-300, -220), None, [sp("finish%d" % i, "hongdian", 24, 24, (-150 + 50 * i, 0))
                                             for i in range(1, 8)]),
        button("detailBtn", "jiugongge_anniu_lan", 100, 40, (-420, -270)),
        button("rankBtn", "jiugongge_anniu_lan", 100, 40, (-180, -270)),
        lb("eggCountLb", (-300, 120), 18),
        lb("rankLb", (-300, -190), 18),
        # The list's view hangs from its top-left corner, right of the egg.
        scroll_list("right", 560, 400, (-80, 180)),
    ] + row)


def layouts(ui_root):
    return {
        "Setting/SettingWnd": setting_wnd(),
        "Setting/ChangeNameWnd": change_name_wnd(),
        "Setting/ChangeNameTipWnd": change_name_tip_wnd(),
        "Setting/GiftCodeWnd": gift_code_wnd(),
        "Setting/LanguageSettingWnd": language_setting_wnd(),
        "Buildings/MainTower/MainTowerWnd": main_tower_wnd(),
        "Buildings/MainTower/LordInfoWnd": lord_info_wnd(),
        "MessageBox/ExplainWnd": explain_wnd(),
        "MessageBox/GoogleTip": google_tip(),
        "Ride/RideSkillInfoTip": ride_skill_info_tip(),
        "MessageBox/ExplainTip": text_tip("ExplainTip", "explaintitleLb", "explainLb"),
        "Item/ItemInfoTip": text_tip("ItemInfoTip", "itemnameLb", "itemdesLb", count="itemcountLb"),
        # The lord's skills and the library's books share this tip.
        "EmBattle/EmBattleSkillInfoTip": text_tip("EmBattleSkillInfoTip", "skillnameLb", "skillleffectLb"),
        "Chat/TranslatTips": translat_tips(),
        "College/WorldPanel": test_wnd(),
        "College/TestCell": test_cell(),
        "GoldEgg/GoldEgg1Wnd": gold_egg1_wnd(ui_root),
    }

"""The arena's main window under content/Prefabs/UI/Arena/ (rank and daily reward, fight force,
the rival cards from the window's own card template, the challenges left, the skill slots and the
buttons). Written by tools/layouts/make_layouts.py.
"""

from prefab import collider, grid_view, label, node, panel, sprite, widget
from parts import button, fight_record_row, lb, scroll_list, sp, text_button, tip_dot, yellow_button


def tip_icon(name, spr, w, h, pos=None):
    """A resource's icon that shows the resource's tip while pressed: a sprite a finger reaches."""
    return node(name, pos, [sprite(spr, w, h), collider(w, h)])


def rival_cell():
    return node("rivalCellTmpl", None, [widget(240, 320)], [
        node("head", (0, 70)),
        lb("nameLb", (0, 0), 20),
        lb("rankCaptionLb", (-40, -40), 18),
        lb("rankLb", (30, -40), 18),
        sp("fightIcon", "zhandouli", 30, 30, (-78, -80)),
        lb("fightLb", (0, -80), 18),
        yellow_button("changebtn", (0, -130)),
    ], active=False)


def arena_wnd():
    return node("ArenaWnd", None, [panel(0), widget(1136, 640)], [
        # The title bar's close button reaches 32 above the node: 286 keeps it on the screen.
        node("top", (0, 286)),
        node("rank", (-430, 170), None, [
            node("badge", None, [sprite("jingjichang_paiming_1", 160, 120),
                                 {"type": "QVSpriteAnimation", "prefix": "jingjichang_paiming_", "fps": 10,
                                  "loop": False},
                                 {"type": "UIEffect", "WndName": "ArenaWnd", "FxName": "jingjichang_paiming_FX",
                                  "AwakePlay": False}]),
            # Above the badge, clear of its top edge.
            lb("captionLb", (0, 70), 18),
            lb("rankLb", (0, 0), 36),
            lb("offLb", (0, 0), 20, active=False),
        ]),
        node("reward", (-430, 40), None, [
            lb("captionLb", (0, 40), 18),
            tip_icon("stoneIcon", "icon_fushi", 30, 30, (-60, 0)),
            lb("stoneLb", (-30, 0), 18),
            tip_icon("honourIcon", "icon_honor", 30, 30, (-60, -36)),
            lb("honourLb", (-30, -36), 18),
            tip_icon("moneyIcon", "icon_money", 30, 30, (-60, -72)),
            lb("moneyLb", (-30, -72), 18),
        ]),
        node("fight", (-430, -80), None, [
            sp("fightBg", "zhandouli_di", 180, 36),
            lb("fightLb", (0, 0), 20),
        ]),
        node("rivals", (-260, 60)),
        rival_cell(),
        node("bottom", (0, -250), None, [
            lb("leftCaptionLb", (-480, 0), 18),
            lb("leftLb", (-380, 0), 18),
            text_button("buyBtn", "btn_blue", (-260, 0)),
            button("changeBtn", "btn_refresh", 60, 60, (480, 0)),
        ]),
        # Ten slots side by side, ending before the set button.
        node("skill", (120, -180), None, [
            lb("tipLb", (-200, 60), 16),
            node("content", (-420, 0), None, [node("skill_%d" % i, (70 * i, 0)) for i in range(10)]),
            text_button("setBtn", "btn_blue", (330, 0)),
        ]),
        # A row under the title bar, above the rival cards, which reach the screen's right edge.
        node("buttons", (-90, 226), None, [
            text_button("ruleBtn", "btn_blue", (0, 0)),
            text_button("shopBtn", "btn_blue", (150, 0)),
            text_button("recordBtn", "btn_blue", (300, 0), [tip_dot()]),
            text_button("rankBtn", "btn_blue", (450, 0)),
            button("topRankBtn", "btn_king", 70, 70, (570, 0), [tip_dot()]),
        ]),
    ])


def record_cell():
    return node("recordCellTmpl", None, [widget(700, 108)], [
        sp("resultSp", "win_biao", 60, 60, (-310, 0)),
        node("head", (-220, 0)),
        lb("nameLb", (-60, 20), 20),
        lb("timeLb", (-60, -20), 18),
        lb("beforeLb", (100, 0), 20),
        sp("arrowSp", "zhuangbei_jiantou", 30, 30, (150, 0)),
        lb("afterLb", (200, 0), 20),
        text_button("replayBtn", "btn_blue", (290, 0)),
    ], active=False)


def arena_record_wnd():
    return node("ArenaRecordWnd", None, [panel(0), widget(900, 560)], [
        lb("titleLb", (0, 250), 24),
        button("closeBtn", "btn_close", 60, 60, (420, 250)),
        lb("emptyLb", (0, 0), 22, active=False),
        # The list's view hangs from its top-left corner and its rows start 443 in: a view that
        # wide on each side of the rows, centred in the window.
        scroll_list("list", 886, 440, (-443, 220)),
        record_cell(),
    ])


def arena_top_record_wnd():
    return node("ArenaTopRecordWnd", None, [panel(0), widget(260, 640)], [
        lb("titleLb", (0, 290), 24),
        button("closeBtn", "btn_close", 60, 60, (110, 290)),
        lb("emptyLb", (0, 0), 20, active=False),
        # The list's view hangs from its top-left corner: centred below the title.
        scroll_list("list", 240, 560, (-120, 250)),
        fight_record_row(),
    ])


def reward_band_cell():
    return node("rewardCellTmpl", None, [widget(500, 52)], [
        lb("rankLb", (-180, 0), 18),
        tip_icon("goldIcon", "icon_fushi", 30, 30, (-60, 0)),
        # The amounts run right from their icons.
        lb("goldLb", (-43, 0), 18, pivot="Left"),
        tip_icon("honourIcon", "icon_honor", 30, 30, (40, 0)),
        lb("honourLb", (57, 0), 18, pivot="Left"),
        tip_icon("moneyIcon", "icon_money", 30, 30, (140, 0)),
        lb("moneyLb", (157, 0), 18, pivot="Left"),
    ], active=False)


def arena_explain_wnd():
    return node("ArenaExplainWnd", None, [panel(0), widget(640, 480)], [
        lb("titleLb", (0, 210), 24),
        button("closeBtn", "btn_close", 60, 60, (290, 210)),
        # The page's view hangs from its top-left corner, centred below the title, and so does its
        # content: the content's parts sit right of and below the corner.
        node("page", (-280, 180), [grid_view(560, 360)], [
            node("content", None, None, [
                lb("rankCaptionLb", (80, -30), 20),
                lb("rankLb", (220, -30), 20),
                lb("rewardCaptionLb", (80, -70), 20),
                lb("noRewardLb", (220, -70), 20, active=False),
                node("reward", (220, -70), None, [
                    tip_icon("stoneIcon", "icon_fushi", 30, 30, (0, 0)),
                    lb("stoneLb", (30, 0), 18),
                    tip_icon("honourIcon", "icon_honor", 30, 30, (100, 0)),
                    lb("honourLb", (130, 0), 18),
                    tip_icon("moneyIcon", "icon_money", 30, 30, (200, 0)),
                    lb("moneyLb", (230, 0), 18),
                ]),
                # The rules' text wraps within the view from its top-left corner; the bands
                # follow below however long it runs.
                node("explainLb", (20, -100), [label(size=18, w=520, pivot="TopLeft", overflow="ResizeHeight")]),
                node("bands", (40, -180), None, [
                    node("captionLb", (0, 0), [label(size=20, pivot="Left")]),
                    # A band row hangs from its middle: its left edge at the table's.
                    node("rows", (250, -40)),
                ]),
            ]),
        ]),
        reward_band_cell(),
    ])


def arena_break_wnd():
    return node("ArenaBreakWnd", None, [panel(0), widget(520, 400)], [
        lb("historyCaptionLb", (-120, 120), 20),
        lb("historyLb", (40, 120), 22),
        lb("offLb", (40, 120), 20, active=False),
        lb("curCaptionLb", (-120, 70), 20),
        # The window lays the change in brackets from the rank's right end: both run rightwards.
        lb("curLb", (-20, 70), 22, pivot="Left"),
        lb("changeLb", (60, 70), 20, pivot="Left"),
        sp("arrowSp", "zhuangbei_jiantou", 24, 30, (95, 70)),
        lb("rewardCaptionLb", (-120, 10), 20),
        tip_icon("reward1Icon", "icon_fushi", 36, 36, (-40, 10)),
        # The amounts run right from their icons.
        lb("reward1Lb", (-20, 10), 18, pivot="Left"),
        tip_icon("reward2Icon", "icon_honor", 36, 36, (60, 10)),
        lb("reward2Lb", (80, 10), 18, pivot="Left"),
        lb("mailLb", (0, -50), 18),
        text_button("sureBtn", "btn_yellow", (0, -140)),
    ])


def shop_section():
    # The list hangs a section from its top-left corner (a little in): the title band lies right
    # of and below the node, and the goods' first row, whose goods hang from their middles, below
    # that band.
    return node("bigCellTmpl", None, [widget(876, 229)], [
        lb("titleLb", (60, -14), 22),
        lb("countdownLb", (360, -14), 18, active=False),
        node("normal", (60, -14), None, [
            lb("nextLb", (80, 0), 18, pivot="Left"),
            # The free count and the no-more note end before the refresh button.
            lb("freeLb", (444, 0), 18, pivot="Right"),
            node("cost", (380, 0), None, [
                tip_icon("costIcon", "icon_gold", 30, 30, (0, 0)),
                lb("costLb", (30, 0), 18),
            ], active=False),
            lb("maxLb", (444, 0), 18, active=False, pivot="Right"),
            text_button("refreshBtn", "btn_blue", (520, 0)),
        ]),
        node("goods", (77, -166)),
    ], active=False)


def shop_goods():
    return node("shopCellTmpl", None, [widget(210, 220)], [
        button("bg", "shop_cell_bg", 210, 220),
        node("itemPos", (0, 20)),
        tip_icon("priceIcon", "icon_honor", 30, 30, (-30, -80)),
        lb("priceLb", (10, -80), 18),
        node("sold", (0, 0), None, [
            sp("soldSp", "yishouqing", 120, 60),
            lb("soldLb", (0, 0), 20),
        ], active=False),
    ], active=False)


def arena_shop_wnd():
    return node("ArenaShopWnd", None, [panel(0), widget(960, 600)], [
        lb("titleLb", (0, 270), 24),
        button("closeBtn", "btn_close", 60, 60, (450, 270)),
        # The window lays the count just past where its caption ends.
        lb("honourCaptionLb", (-440, 230), 20, pivot="Left"),
        lb("honourLb", (-280, 230), 20, pivot="Left"),
        # The list's view hangs from its top-left corner: centred below the honour count.
        scroll_list("list", 900, 460, (-450, 200)),
        shop_section(),
        shop_goods(),
    ])


def layouts(ui_root):
    return {
        "Arena/ArenaWnd": arena_wnd(),
        "Arena/ArenaRecordWnd": arena_record_wnd(),
        "Arena/ArenaTopRecordWnd": arena_top_record_wnd(),
        "Arena/ArenaExplainWnd": arena_explain_wnd(),
        "Arena/ArenaBreakWnd": arena_break_wnd(),
        "Arena/ArenaShopWnd": arena_shop_wnd(),
    }

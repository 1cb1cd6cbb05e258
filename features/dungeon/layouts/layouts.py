"""The dungeon's windows under content/Prefabs/UI/DunGeon/ (the screen over the scene with its
progress bars and boxes, the fate cards' window and panel, the level's challenge window, the
statistics, the soul shop and the top records). Written by tools/layouts/make_layouts.py.
"""

from prefab import CUT, collider, label, node, panel, sprite, widget
from parts import button, fight_record_row, lb, scroll_list, sp, text_button, tip_dot


def tip_icon(name, spr, w, h, pos=None):
    """A resource's icon that shows the resource's tip while pressed: a sprite a finger reaches."""
    return node(name, pos, [sprite(spr, w, h), collider(w, h)])


def progress_bar(i):
    return node("bar%d" % i, (-300 + 200 * i, 0), [widget(200, 40)], [
        node("bar", None, [sprite("dilao_jindutiao", 180, 20), {"type": "UIProgressBar", "value": 0}]),
        sp("reachSp", "dilao_dacheng", 30, 30, (90, 20), active=False),
        lb("numLb", (90, -30), 18),
        button("boxSp", "box_wood_close", 60, 60, (90, 10)),
    ])


def dungeon_ui_wnd():
    return node("DunGeonUIWnd", None, [panel(0), widget(1136, 640)], [
        node("touch", None, [widget(1136, 640), collider(1136, 640)]),
        node("top", (0, 290)),
        # The bars' boxes stay clear of the purchase cells above them and of the buttons' column.
        node("progress", (-40, 230), None, [progress_bar(i) for i in (1, 2, 3)]),
        lb("progressLb", (-460, 240), 22),
        # Under the bars' counts.
        lb("canGetTipLb", (0, 168), 18),
        lb("fateLb", (-380, 180), 20),
        node("finish", (0, 120), None, [sp("finishSp", "dilao_tongguan", 420, 60), lb("finishLb", None, 22)],
             active=False),
        button("resetBtn", "btn_reset", 120, 56, (460, -260), [lb("resetLb")]),
        node("buttons", (480, 200), None, [
            button("closeBtn", "btn_close", 60, 60, (50, 85)),
            text_button("explainBtn", "btn_blue", (0, 0)),
            text_button("achieveBtn", "btn_blue", (0, -70),
                        [tip_dot()]),
            text_button("shopBtn", "btn_blue", (0, -140)),
            text_button("statisticBtn", "btn_blue", (0, -210)),
            text_button("embattleBtn", "btn_blue", (0, -280)),
            button("topRankBtn", "btn_king", 70, 70, (0, -360)),
        ]),
    ])


def dungeon_fate_wnd():
    return node("DunGeonFateWnd", None, [panel(0), widget(1136, 640)], [
        button("closeBtn", "btn_back", 60, 60, (-530, 290)),
        # The purchase cells' row (520 wide) ends inside the screen's right edge.
        node("topRight", (300, 290)),
        text_button("detailBtn", "btn_blue", (-480, -260)),
        node("choose", None, None, [
            lb("tipLb", (0, -220), 22),
            node("card1", (-300, 0), [widget(200, 300), collider(200, 300)]),
            node("card2", (0, 0), [widget(200, 300), collider(200, 300)]),
            node("card3", (300, 0), [widget(200, 300), collider(200, 300)]),
        ], active=False),
        node("fate", (0, -250), None, [
            node("cost", (-200, 0), None, [
                # The icon shows the cost's tip while held: a finger reaches it.
                tip_icon("costIcon", "icon_gold", 30, 30, (0, 0)),
                lb("costLb", (30, 0), 18),
            ]),
            text_button("changeBtn", "btn_blue", (0, 0)),
            text_button("enterBtn", "btn_yellow", (200, 0)),
        ], active=False),
    ])


def dungeon_fate_panel():
    return node("DunGeonFatePanel", None, [widget(600, 400)], [
        node("roleTexture", (-200, 0), [{"type": "UITexture", "depth": 2, "width": 310, "height": 300}]),
        node("right", (-76, 0), None, [
            lb("typeCaptionLb", (0, 60), 20),
            lb("typeLb", (100, 60), 20),
            lb("effectCaptionLb", (0, 20), 20),
            lb("effectLb", (100, 20), 20),
            lb("desCaptionLb", (0, -20), 20),
            lb("desLb", (100, -20), 18),
        ], active=False),
    ])


def dungeon_level_wnd():
    def pair(caption, value, y):
        # The captions end on one line and their values start just past it, whatever their lengths.
        return [lb(caption, (20, y), 18, pivot="Right"), lb(value, (30, y), 18, pivot="Left")]

    return node("DunGeonLevelWnd", None, [panel(0), widget(900, 560)], [
        lb("titleLb", (0, 250), 24),
        button("closeBtn", "btn_close", 60, 60, (420, 250)),
        sp("titleTagSp", "title_tag", 60, 30, (-320, 190)),
        lb("nameLb", (-200, 190), 22),
        sp("enemySp", "chouhen", 40, 26, (-60, 190), active=False),
        node("modelTexture", (-250, 0), [{"type": "UITexture", "depth": 2, "width": 300, "height": 300},
                                         collider(300, 300)]),
        node("info", (200, 60), None, [
            lb("titleLb", (0, 120), 22),
            # The role's head stands clear above the first caption.
            node("rolePos", (-150, 72)),
        ] + pair("highCaptionLb", "highLb", 20) + pair("curCaptionLb", "curLb", -20)
          + pair("defendCaptionLb", "defendLb", -60) + pair("winCaptionLb", "winLb", -100) + [
            button("refreshBtn", "btn_refresh", 60, 60, (180, 120)),
        ]),
        node("sign", (200, -130), None, [lb("captionLb", (0, 30), 20), lb("signLb", (0, -10), 18)]),
        text_button("challengeBtn", "btn_yellow", (200, -230)),
    ])


def statistics_row():
    # The list places a row's node 87 in from the view's left edge: the row's columns sit right of
    # it, under the head's columns.
    return node("rowTmpl", None, [widget(800, 45)], [
        lb("levelLb", (103, 0), 18),
        lb("serverLb", (303, 0), 18),
        node("playerLb", (503, 0), [label(size=18), collider(160, 40)]),
        lb("timesLb", (703, 0), 18),
    ], active=False)


def dungeon_statistics_wnd():
    return node("DunGeonStatisticsWnd", None, [panel(0), widget(1000, 600)], [
        lb("titleLb", (0, 270), 24),
        button("closeBtn", "btn_close", 60, 60, (470, 270)),
        lb("progressLb", (-380, 220), 20),
        node("signInput", (200, 220), [sprite("input_frame", 400, 44, 2), {"type": "UIInput", "characterLimit": 50},
                                       collider(400, 44)],
             [node("signLb", None, [label(size=18, depth=5, w=380, h=40, **CUT)])]),
        node("head", (0, 180), None, [
            lb("levelLb", (-300, 0), 20),
            lb("serverLb", (-100, 0), 20),
            lb("playerLb", (100, 0), 20),
            lb("timesLb", (300, 0), 20),
        ]),
        lb("emptyLb", (0, 0), 22, active=False),
        # The list's view hangs from its top-left corner: centred below the head.
        scroll_list("list", 980, 430, (-490, 160)),
        statistics_row(),
    ])


def shop_cell():
    # The list stops 2 short of the last row's place: the parts sit 2 up, inside it. The cell's own
    # tap takes the ground above the price, whose icon shows its tip while held.
    return node("DunGeonShopCell", None, [widget(160, 220)], [
        node("bg", (0, 2), [sprite("shop_cell_bg", 160, 220), collider(160, 170, (0, 25))]),
        node("itemPos", (0, 22)),
        tip_icon("priceIcon", "icon_soul", 30, 30, (-30, -78)),
        lb("priceLb", (10, -78), 18),
    ], active=False)


def dungeon_shop_wnd():
    return node("DunGeonShopWnd", None, [panel(0), widget(960, 600)], [
        lb("titleLb", (0, 270), 24),
        button("closeBtn", "btn_close", 60, 60, (450, 270)),
        # The soul's icon, then its caption, and the count the window lays just past the caption.
        tip_icon("soulIcon", "icon_soul", 30, 30, (-425, 230)),
        lb("soulCaptionLb", (-405, 230), 20, pivot="Left"),
        lb("soulLb", (-240, 230), 20, pivot="Left"),
        # The list's view hangs from its top-left corner: centred below the soul count.
        scroll_list("list", 900, 460, (-450, 200)),
        shop_cell(),
    ])


def dungeon_top_record_wnd():
    return node("DunGeonTopRecordWnd", None, [panel(0), widget(260, 640)], [
        lb("titleLb", (0, 290), 24),
        button("closeBtn", "btn_close", 60, 60, (110, 290)),
        lb("emptyLb", (0, 0), 20, active=False),
        # The list's view hangs from its top-left corner: centred below the title.
        scroll_list("list", 240, 560, (-120, 250)),
        fight_record_row(),
    ])


def layouts(ui_root):
    return {
        "DunGeon/DunGeonUIWnd": dungeon_ui_wnd(),
        "DunGeon/DunGeonFateWnd": dungeon_fate_wnd(),
        "DunGeon/DunGeonFatePanel": dungeon_fate_panel(),
        "DunGeon/DunGeonLevelWnd": dungeon_level_wnd(),
        "DunGeon/DunGeonStatisticsWnd": dungeon_statistics_wnd(),
        "DunGeon/DunGeonShopWnd": dungeon_shop_wnd(),
        "DunGeon/DunGeonTopRecordWnd": dungeon_top_record_wnd(),
    }

"""The camp windows' layouts under content/Prefabs/UI/Camp/: the join window with its shop and
ranking tabs, the camp information window, the position list and appointment windows, the donation
window and the supplement and supply windows. Written by tools/layouts/make_layouts.py.
"""

from prefab import collider, grid_view, label, node, sprite, widget
from parts import button, labelled, lb, list_place, row_shift, shifted, sp, window


def tab(name, pos):
    return labelled(name, "jiugongge_touming_di", 160, 60, pos, [sp("iconsp", "tab_icon", 40, 40, (-50, 0))])


# A camp's row hangs from a point off the middle of its band (as the panel sets up its grid): its
# parts sit that much the other way, so the row fills its band in the middle of the 450-wide view,
# its columns under the title's.
CAMP_LIST = list_place("features/camp/CampWindows.h", "CAMP_LIST")
CAMP_VIEW_W = 450
CAMP_ROW_SHIFT = row_shift(CAMP_LIST, CAMP_VIEW_W)
# Each column's middle and width in the row (420 wide) and under the title: a text shrinks to its
# column, so a long camp name, a king's name or "unknown" never runs into the next column or over
# the king's name or the button, which ends inside the row.
CAMP_COLUMNS = {"rank": (-194, 24), "flag": (-164, 32), "name": (-96, 96), "king": (4, 96), "medal": (80, 48),
                "city": (126, 40), "btn": (180, 60)}


def column_lb(name, column, size=20, h=30, **extra):
    x, w = CAMP_COLUMNS[column]
    return node(name, (x, 0), [label(size=size, w=w, h=h, overflow="ShrinkContent", **extra)])


def camp_cell():
    flag_x, flag_w = CAMP_COLUMNS["flag"]
    king_x, king_w = CAMP_COLUMNS["king"]
    btn_x, btn_w = CAMP_COLUMNS["btn"]
    return node("CampCell", None, [widget(CAMP_LIST["cellW"], CAMP_LIST["cellH"])], shifted(CAMP_ROW_SHIFT, [
        sp("othersp", "jiugongge_xuanfudi", 420, 60),
        sp("selfsp", "self_mark", 420, 60, active=False),
        column_lb("rankLb", "rank"),
        sp("flagbgsp", "flag_bg", flag_w, flag_w, (flag_x, 0)),
        column_lb("nameLb", "name"),
        node("kingLb", (king_x, 0), [label(size=20, w=king_w, h=30, overflow="ShrinkContent"), collider(king_w, 30)]),
        column_lb("medalLb", "medal", 18),
        column_lb("cityLb", "city", 18),
        button("btn", "btn_check", btn_w, 40, (btn_x, 0), [lb("btnLb", None, 18, w=btn_w - 8, h=30, overflow="ShrinkContent")]),
    ]), active=False)


def list_panel():
    return node("CampListPanel", None, None, [
        node("TitleNode", (0, 200), None, [
            column_lb("rankstrLb", "rank"), column_lb("namestrLb", "name"), column_lb("kingstrLb", "king"),
            column_lb("honorstrLb", "medal"), column_lb("owncitystrLb", "city"),
        ]),
        # The list's view hangs from its top-left corner: centred above the action button.
        node("contentview", (-CAMP_VIEW_W // 2, 165), [grid_view(CAMP_VIEW_W, 290)], [node("content", None, [widget(10, 10)])]),
        camp_cell(),
        lb("emptytipLb", (0, 0)),
        labelled("actionBtn", "btn_join", 180, 60, (0, -220)),
    ], active=False)


def shop_panel():
    # Four shops side by side, right of the tabs (which end 400 left of the middle).
    cells = [node("shopcell%d" % i, (-290 + (i - 1) * 220, 0), None, [
        button("btn", "shop_bg", 200, 300), lb("nameLb", (0, -120)),
    ]) for i in (1, 2, 3, 4)]
    return node("CampShopPanel", None, None, cells, active=False)


def join_wnd():
    return window("CampJoinWnd", [
        node("node", None, None, [
            node("toppanel", None, None, [
                lb("titleLb", (0, 280), 28),
                button("btnClose", "btn_close", 64, 64, (530, 280)),
                node("lefttag", (-480, 150), None, [tab("btn1", (0, 0)), tab("btn2", (0, -70))]),
            ]),
            list_panel(),
            shop_panel(),
        ]),
    ])


def info_wnd():
    return window("CampInfoWnd", [
        node("node", None, None, [
            lb("titleLb", (0, 260), 28),
            button("closeBtn", "btn_close", 64, 64, (480, 260)),
            node("maptexture", (-200, 0), [{"type": "UITexture", "width": 400, "height": 300, "depth": 2}]),
            lb("desLb", (200, 120)),
            lb("featureLb", (200, 40)),
            node("actionnode", (200, -180), None, [
                labelled("actionBtn", "btn_join", 180, 60),
                node("actiontip", (0, 50), None, [lb("actiontipLb", None, 18)]),
            ]),
            button("leftrowsp", "arrow_left", 60, 80, (-460, 0)),
            button("rightrowsp", "arrow_right", 60, 80, (460, 0)),
            node("joincdnode", (200, -240), None, [lb("joincdLb", None, 18)]),
        ]),
    ])


def res_icon():
    """A resource's icon, which shows the resource's tip while held."""
    return node("ressp", (-30, 0), [sprite("icon_res", 30, 30), collider(30, 30)])


def res_slot(name, pos):
    return node(name, pos, None, [res_icon(), lb("resLb", (10, 0), 18)])


def res_counter(name, pos):
    return node(name, pos, None, [res_icon(), lb("resLb", (10, 0), 18),
                                  button("addBtn", "btn_add", 30, 30, (60, 0))])


def donate_wnd():
    return window("CampDonateWnd", [
        lb("titleLb", (0, 280), 28),
        button("btnClose", "btn_close", 64, 64, (530, 280)),
        node("restop", (0, 220), None, [res_counter("resnode_%d" % i, (-450 + 150 * i, 0)) for i in range(1, 7)]),
        # The list's view hangs from its top-left corner: centred below the resources.
        node("contentview", (-420, 180), [grid_view(840, 400)], [node("content", None, [widget(10, 10)])]),
        # A donation: the two medal rewards as item icons, the price with its resource's tip, the button.
        node("DanoteCell", None, [widget(840, 120)], [
            node("itemonepos", (-300, 0)), node("itemtwopos", (-150, 0)),
            res_slot("cost", (100, 0)),
            labelled("donateBtn", "btn_normal", 160, 56, (320, 0)),
        ], active=False),
    ])


# The seat lists' view hangs from its top-left corner, right of the tabs, as wide as a seat row:
# a row stands 42 right of the view's left edge, so its columns are placed from that point and the
# column heads above the view line up with them.
SEAT_VIEW_LEFT = -380
SEAT_ROW_X = 42
SEAT_COLUMNS = {"tag": 30, "pos": 120, "name": 300, "buywin": 500, "buymagic": 680}


def seat_x(column):
    """Where a column stands in a seat row, from the row's own origin."""
    return SEAT_COLUMNS[column] - SEAT_ROW_X


def head_x(column):
    """Where a column's head stands above the view, in the panel's space."""
    return SEAT_VIEW_LEFT + SEAT_COLUMNS[column]


def seat_cell(name, bonuses):
    parts = [sp("tagsp", "pos_tag", 30, 30, (seat_x("tag"), 0)), lb("posLb", (seat_x("pos"), 0), 18),
             node("nameLb", (seat_x("name"), 0), [label(size=18), collider(160, 30)])]
    if bonuses:
        parts += [lb("buywintimesLb", (seat_x("buywin"), 0), 18), lb("buymagictimesLb", (seat_x("buymagic"), 0), 18)]
    return node(name, None, [widget(800, 40)], parts, active=False)


def position_panel(name, cell, bonuses):
    heads = [lb("posstrLb", (head_x("pos"), 0)), lb("namestrLb", (head_x("name"), 0))]
    if bonuses:
        heads += [lb("buywintimesstrLb", (head_x("buywin"), 0)), lb("buymagictimesstrLb", (head_x("buymagic"), 0))]
    return node(name, None, None, [
        lb("titleLb", (0, 240), 24),
        node("TitleNode", (0, 200), None, heads),
        node("contentview", (SEAT_VIEW_LEFT, 170), [grid_view(800, 290)],
             [node("content", None, [widget(10, 10)])]),
        seat_cell(cell, bonuses),
    ], active=False)


def position_list_wnd():
    return window("CampPositionListWnd", [
        node("node", None, None, [
            node("toppanel", None, None, [
                lb("titleLb", (0, 280), 28),
                button("btnClose", "btn_close", 64, 64, (530, 280)),
                node("lefttag", (-480, 150), None, [tab("btn1", (0, 0)), tab("btn2", (0, -70))]),
            ]),
            position_panel("CampPositionPanel", "CampPositionListCell", True),
            position_panel("MainlandPositionPanel", "MainLandPositionListCell", False),
        ]),
    ])


def appoint_wnd():
    return window("CampAppointWnd", [
        node("bode", None, None, [
            node("titlesp", (0, 220), [sprite("title_bg", 300, 50)], [lb("titleLb", None, 28)]),
            button("closeBtn", "btn_close", 64, 64, (200, 220)),
            # The list's view hangs from its top-left corner: centred below the title.
            node("contentview", (-170, 170), [grid_view(340, 340)], [node("content", None, [widget(10, 10)])]),
            node("PositionCell", None, [widget(400, 80)], [
                labelled("btn", "btn_normal", 200, 60, (-60, 0)),
                lb("leftLb", (110, 0), 18),
            ], active=False),
        ]),
    ])


def supply_part(name, bar, pos):
    """A part of the supplement window: the bar with its number, its caption, tip and button."""
    return node(name, pos, None, [
        sp(bar + "ParBg", "bar_bg", 300, 24, (0, 0), [
            sp(bar + "ParFore", "jiugongge_dutiaohuang_tiao", 300, 24), lb(bar + "Lb", None, 18),
        ]),
        lb(bar + "strLb", (-220, 0)),
        lb(bar + "tipLb", (0, -40), 16),
        labelled("actionBtn", "btn_normal", 160, 56, (240, 0)),
    ])


def supplement_wnd():
    return window("CampSupplementWnd", [
        node("node", None, None, [
            lb("titleLb", (0, 200), 28),
            button("closeBtn", "btn_close", 64, 64, (360, 200)),
            supply_part("reservenode", "reserve", (0, 60)),
            supply_part("actionnode", "action", (0, -80)),
        ]),
    ])


def supply_wnd():
    return window("CampSuppleunEnougthWnd", [
        node("Node", None, None, [
            lb("titleLb", (0, 260), 28),
            node("top", (0, 200), None, [
                sp("SuppleParBg", "bar_bg", 300, 24, (0, 0), [
                    sp("SuppleParFore", "jiugongge_dutiaohuang_tiao", 300, 24), lb("SuppleLb", None, 18),
                ]),
                lb("SupplestrLb", (-220, 0)),
            ]),
            button("closebtn", "btn_close", 64, 64, (440, 260)),
            # The list's view hangs from its top-left corner: centred between the bar and the button.
            node("contentview", (-420, 180), [grid_view(840, 410)], [node("content", None, [widget(10, 10)])]),
            labelled("goshopBtn", "btn_normal", 160, 56, (0, -260)),
            node("empty", None, None, [lb("emptyLb")], active=False),
        ]),
        node("Supplecell", None, [widget(420, 112)], [
            node("onekeynode", None, None, [labelled("onekeyBtn", "btn_normal", 200, 60), lb("onekeyLb", (0, 40), 18)],
                 active=False),
            node("itemnode", None, None, [
                node("itempos", (-160, 0)),
                lb("nameLb", (-40, 30)),
                lb("desLb", (-40, 0), 16),
                lb("countLb", (-40, -30), 16),
                labelled("useBtn", "btn_normal", 100, 44, (150, 20)),
                labelled("batchBtn", "btn_normal", 100, 44, (150, -30)),
            ], active=False),
        ], active=False),
    ])


def layouts(ui_root):
    return {
        "Camp/CampJoinWnd": join_wnd(),
        "Camp/CampInfoWnd": info_wnd(),
        "Camp/CampDonateWnd": donate_wnd(),
        "Camp/CampPositionListWnd": position_list_wnd(),
        "Camp/CampAppointWnd": appoint_wnd(),
        "Camp/CampSupplementWnd": supplement_wnd(),
        "Camp/CampSuppleunEnougthWnd": supply_wnd(),
    }

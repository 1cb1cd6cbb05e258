"""The offers' windows: the login gift's day pages under content/Prefabs/UI/NewGift/, the
time-limited pack pages under UI/LimitPacket/, and the monthly hero offer with its recommendation
under UI/Activity/. Written by tools/layouts/make_layouts.py.
"""

from prefab import collider, grid_view, node, panel, sprite, texture, widget
from parts import button, lb, list_place, row_shift, shifted, sp


def tex(name, w, h, pos=None, active=True, tapped=False, picture=None):
    comps = [texture(w, h, 2, picture)]
    if tapped:
        comps.append(collider(w, h))
    return node(name, pos, comps, active=active)


# The day list's start and row place, as the window sets up its grid.
DAY_LIST = list_place("features/offers/NewGiftWnd.h", "DAY_LIST")
DAY_VIEW_W = 560


def gift_cell():
    # The list stands a gift's point off the middle of its place (39 below the view's top edge,
    # 39 higher than the middle of its place, and 2 right of the view's middle): the parts sit that
    # much the other way, so that the first day shows whole under the view's top.
    return node("NewGiftWndCell", None, [widget(DAY_LIST["cellW"], DAY_LIST["cellH"])],
                shifted(row_shift(DAY_LIST, DAY_VIEW_W), [
        sp("bgSp", "cell_bg", 556, 150),
        lb("titleLb", (-200, 55), 22),
        node("rewardPos", (-235, -10)),
        button("getBtn", "btn_yellow", 130, 56, (202, -10), [
            lb("label"),
            sp("effectSp", "btn_effect", 150, 66, active=False),
        ]),
        node("hadget", (202, -10), [sprite("had_get", 120, 50)], [lb("label")], active=False),
        lb("conditionLb", (202, -10), 18, active=False),
    ]), active=False)


def gift_wnd():
    return node("NewGiftWnd", None, [panel(0), widget(700, 560)], [
        lb("titleLb", (0, 250), 28),
        button("closeBtn", "btn_close", 64, 64, (320, 250)),
        lb("tipOneLb", (0, 210), 18),
        lb("tipTwoLb", (0, -240), 18),
        # The list's view hangs from its top-left corner: centred between the two tips.
        node("contentview", (-DAY_VIEW_W // 2, 190), [grid_view(DAY_VIEW_W, 400)], [node("content")]),
        gift_cell(),
    ])


def anchors():
    return [node(n, p) for n, p in (
        ("left", (-200, 0)), ("right", (200, 0)),
        # Above the content block's ground, clear of its top edge.
        ("leftcounttime", (-200, 168)), ("rightcounttime", (200, 168)),
        # The small icon stands just before the inner end of the content's title plate, clear of the
        # plate, of the plate's end piece and of the hero.
        ("leftsmallicon", (40, 110)), ("rightsmallicon", (-14, 110)),
        ("lefticon1", (-330, -120)), ("righticon1", (330, -120)),
    )]


def pack_cell():
    # The list places a pack's middle a little left of and below the middle of its view: the
    # pack's parts sit that much right and higher, inside the view.
    return node("LimitPacketCell", None, [widget(920, 378)], [
        node("clonenode"),
        node("node", (4, 5), None, [
            node("rolepanel", None, None, [
                # The pack's kind sizes and places the picture; it fits the page's height, as the
                # horizontal list's view is only as high as a page.
                tex("roletexture", 300, 375, (-200, 0)),
                node("counttime", (200, 168), None, [lb("captionLb", (-60, 0), 18), lb("timeLb", (60, 0), 18)]),
                node("content", (200, 0), None, [
                    sp("titleSp", "pack_title", 360, 60, (0, 110)),
                    sp("titleRightSp", "pack_title_right", 60, 60, (190, 110)),
                    # The content block's ground, which the pack's kind colours.
                    tex("bgTex", 420, 300, picture="offer_page_bottom"),
                    lb("titleLb", (0, 110), 24),
                    # Left of the sale badge, which stands at the block's right end.
                    lb("vipLb", (-40, 70), 18),
                    lb("refundLb", (0, -160), 16),
                    button("buyBtn", "btn_yellow", 200, 60, (0, -110), [lb("priceLb", size=22)]),
                    node("hadbuy", (0, -110), [sprite("had_buy", 160, 60)], [lb("label")], active=False),
                    node("sale", (150, 60), None, [lb("captionLb", (0, 12), 16), lb("percentLb", (0, -12), 20)]),
                    node("Itempos", (0, -10)),
                    sp("contenttex", "pack_icon", 60, 60),
                    sp("contenttex1", "pack_icon1", 60, 60),
                ]),
            ] + anchors()),
        ]),
    ], active=False)


def pack_wnd():
    return node("LimitPacketWnd", None, [panel(0), widget(1136, 640)], [
        # The title stands between the three counters at the top left and the close button.
        node("top", (0, 290), None, [node("resbar", (-300, 0))]),
        button("closeBtn", "btn_close", 64, 64, (530, 270)),
        lb("titleLb", (230, 270), 28),
        # The list's view hangs from its top-left corner: centred between the arrows.
        node("gridview", (-460, 189), [grid_view(920, 378)], [node("gridwd")]),
        node("tagnode", (0, -220), None, [sp("tagSp", "zuoyouhuadong_changtai", 20, 20)]),
        button("leftSp", "arrow_left", 60, 80, (-500, 0)),
        button("rightSp", "arrow_right", 60, 80, (500, 0)),
        node("slide", (0, -260), None, [sp("handSp", "slide_hand", 60, 60, (-120, 0)), lb("label")]),
        lb("emptyLb", (0, 0), 24, active=False),
        pack_cell(),
    ])


def star_node(pos):
    return node("starnode", pos, None, [sp("starSp", "star", 26, 26)])


def month_wnd():
    return node("MonthActivityWnd", None, [panel(0), widget(1136, 640)], [
        lb("titleLb", (0, 270), 28),
        button("closeBtn", "btn_close", 64, 64, (530, 270)),
        node("middleform", (0, 220), None, [
            # The caption ends and the time starts at the window's middle, whatever their lengths.
            node("counttimeform", None, None, [lb("counttimestrLb", (-4, 0), 18, pivot="Right"),
                                               lb("counttimeLb", (4, 0), 18, pivot="Left")]),
        ]),
        node("heroform", (-250, 0), None, [
            star_node((-84, 180)),
            lb("nameLb", (0, 150), 24),
            tex("roleTexture", 400, 400, None, tapped=True),
        ]),
        node("sellform", (250, 0), None, [
            node("heronode", (-80, 80)),
            lb("numLb", (0, 80), 22),
            # The price's icon shows its resource's tip while held.
            node("costSp", (-80, 0), [sprite("icon_res", 40, 40), collider(40, 40)]),
            lb("costLb", (0, 0), 22),
            button("buyBtn", "btn_yellow", 200, 60, (0, -120), [lb("label", size=22)]),
            node("hadbuyform", (0, -120), [sprite("had_buy", 160, 60)], [lb("hadbuyLb")], active=False),
            lb("additionLb", (0, -180), 18),
        ]),
    ])


def recommend_wnd():
    return node("ActivityRecomendWnd", None, [panel(0), widget(900, 560)], [
        lb("titleLb", (0, 240), 28),
        button("closeBtn", "btn_close", 64, 64, (420, 240)),
        lb("counttimeLb", (0, 200), 18),
        star_node((-126, 150)),
        lb("nameLb", (0, 110), 24),
        tex("roleTexture", 420, 420, (-200, -40)),
        tex("logtexture", 240, 120, (250, 150)),
        button("goBtn", "btn_yellow", 200, 60, (250, -200), [lb("label", size=22)]),
    ])


def layouts(ui_root):
    return {
        "NewGift/NewGiftWnd": gift_wnd(),
        "LimitPacket/LimitPacketWnd": pack_wnd(),
        "Activity/MonthActivityWnd": month_wnd(),
        "Activity/ActivityRecomendWnd": recommend_wnd(),
    }

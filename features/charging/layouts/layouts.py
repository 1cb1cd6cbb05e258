"""The charge window under content/Prefabs/UI/Charge/ (NewChargeWnd: title, close and VIP effect buttons, the four
tab buttons with the sale badge, the four pages, the charge cell with its front and back faces and
the gem-shop page with its tag buttons and goods cell). Written by tools/layouts/make_layouts.py.
"""

import prefab
from prefab import FIT, collider, label, node, panel, prefab_children, sprite, ui_button, widget
from parts import button, lb, scroll_list, shifted, sp


def tab_button(i):
    children = [lb("label"), sp("icon", "icon_tab_%d" % i, 40, 40, (-60, 0))]
    if i == 1:
        # The sale badge stands on the tab's top edge, left of the cards' view.
        children.append(sp("goldTip", "cz_zhekou_di", 80, 40, (40, 30), [lb("discountLb", size=16)], active=False))
    return button("btn%d" % i, "zuoyeqian_changtai", 160, 70, (-488, 200 - 90 * i), children)


def charge_cell():
    # The list places a card's middle less than half a card below the view's top: both faces sit
    # that much lower, so the card's top lies inside the view.
    return node("ChargeCell", None, [widget(323, 434)], [
        node("front", (0, -10), None, [
            # The card's face takes the card's tap; its price button stands on it as its child.
            button("bgSp", "cz_kuang_di", 310, 420, None, [
                button("buyBtn", "btn_yellow", 200, 60, (0, -170), [lb("priceLb", size=22)]),
            ]),
            # The first top-up ribbon holds its caption and lies inside the card's top-left
            # corner, which is the view's edge for the first column; the name stands below it.
            node("tag", (-72, 186), [sprite("cz_shouchong_biao", 150, 36)],
                 [node("tagLb", None, [label(size=16, w=140, h=30, overflow="ShrinkContent")])], active=False),
            lb("nameLb", (0, 142), 22),
            sp("iconSp", "cz_icon_1", 160, 160, (4, 12)),
            # A card's block stands between its icon and the gold line.
            # The gold line runs right from its origin, which the cell puts at minus half of the
            # icon's width and the amount's, less 10: the icon hangs those 10 left of the origin,
            # so the amount starts just past the icon's end and the line stands centred; then "X2".
            node("get", (0, -98), None, [
                sp("goldSp", "icon_gold", 36, 36, (8, 0)),
                lb("goldLb", (30, 0), 22, pivot="Left"),
                lb("doubleLb", (60, 0), 22, active=False, pivot="Left"),
            ]),
            # The day's reward: its icon, then the sentence from just past the icon to the card's
            # edge.
            node("card", (0, -50), None, [
                sp("goldSp", "icon_gold", 36, 36, (-100, 0)),
                sp("itembgSp", "item_bg", 60, 60, (-100, 0), active=False),
                lb("goldLb", (-64, 0), 18, w=210, h=24, pivot="Left", **FIT),
                lb("effectLb", (0, -24), 16),
            ], active=False),
            node("box", (0, -60), None, [
                node("time", (0, -40), None, [lb("captionLb", (-40, 0), 16), lb("timeLb", (60, 0), 16)],
                     active=False),
                lb("desLb", (0, 0), 16),
                button("checkBtn", "btn_check", 50, 50, (120, 0)),
            ], active=False),
            node("price", (0, -170)),
            lb("vipexpLb", (0, -130), 16),
            node("bluepay", (0, -40), active=False),
            node("bluepayLine", None, None, [
                lb("prefixLb", (0, 0), 16),
                sp("goldSp", "icon_gold", 24, 24, (80, 0), active=False),
                lb("suffixLb", (80, 0), 16),
            ], active=False),
        ]),
        node("back", (0, -10), None, [
            sp("backBg", "cz_kuang_di", 310, 420),
            button("backBtn", "btn_back", 50, 50, (120, 180)),
            node("itemPos", (-68, 100)),
            lb("vipexpLb", (0, -170), 16),
        ], active=False),
    ], active=False)


def slg_shop_cell():
    # The list places a good's middle 4 below the middle of its 248-high place: the good's parts sit
    # 4 higher, so that its frame ends above the last line's bottom edge where the list stops.
    return node("SlgShopCell", None, [widget(240, 240)], shifted((0, 4), [
        # The good's own tap takes the ground above its price, whose icon shows its tip while held.
        node("bg", None, [sprite("shop_cell_bg", 240, 240), collider(240, 192, (0, 24)), ui_button()]),
        # The good's name, which its item cell prints above it, ends under the view's top and, on
        # two lines, inside the good's tap.
        node("itemPos", (0, 16)),
        lb("nameLb", (0, -50), 18),
        # The price's icon shows its resource's tip while held.
        node("priceIcon", (-30, -90), [sprite("icon_gold", 30, 30), collider(30, 30)]),
        lb("priceLb", (10, -90), 18),
    ]), active=False)


def slg_form():
    return node("slgForm", (80, -20), None, [
        node("tagform", (0, 230), None, [
            button("gemstoneBtn", "jiugongge_shangyeqian_ct", 150, 56, (-200, 0), [lb("btnLb")]),
            button("resBtn", "jiugongge_shangyeqian_ct", 150, 56, (-40, 0), [lb("btnLb")]),
            button("speedBtn", "jiugongge_shangyeqian_ct", 150, 56, (120, 0), [lb("btnLb")]),
        ]),
        # The lists' views hang from their top-left corners, just right of the tabs, and end at
        # the screen's edge, as wide as the four goods with their margins.
        scroll_list("contentform", 975, 460, (-487, 180)),
        slg_shop_cell(),
    ], active=False)


def charge_wnd(vip_page=None):
    return node("ChargeWnd", None, [panel(0), widget(1136, 640)], [
        # The counters stand at the top left, clear of the centred title and the close button.
        node("top", (-300, 290)),
        lb("titleLb", (0, 290), 26),
        button("closeBtn", "btn_close", 60, 60, (530, 290)),
        # Above the cards' tops and left of the close button.
        button("vipeffectBtn", "btn_blue", 140, 56, (420, 232), [lb("btnLb")]),
        node("tabForm", None, None, [tab_button(i) for i in range(1, 5)]),
        # The cards' views hang from their top-left corners, right of the tabs, as wide as three
        # cards, which the screen just holds.
        scroll_list("chargeForm", 970, 460, (-406, 200)),
        scroll_list("chestForm", 970, 460, (-406, 200), active=False),
        node("vipForm", (80, -20), None, vip_page, active=False),
        slg_form(),
        charge_cell(),
    ])


def charge_success_wnd():
    return node("ChargeSuccessWnd", None, [panel(0), widget(1136, 640)], [
        sp("bg", "tc_di", 600, 400),
        lb("titleLb", (0, 170), 24),
        lb("contentLb", (0, 20), 20),
        button("confirmBtn", "btn_yellow", 200, 60, (0, -150), [lb("label", size=22)]),
    ])


def first_charge_wnd():
    return node("FirstChargeWnd", None, [panel(0), widget(1136, 640)], [
        sp("bg", "tc_di", 900, 500),
        node("bottom", (0, 280)),
        button("closeBtn", "btn_close", 60, 60, (420, 220)),
        lb("titleLb", (0, 220), 24),
        node("itemPos", (-240, -40)),
        sp("talkSp", "sc_qipao", 300, 80, (260, 120), [lb("talkLb", size=18)]),
        button("chargeBtn", "btn_yellow", 220, 64, (0, -180), [lb("label", size=22), node("effect", active=False)]),
        sp("hadgetSp", "sc_yilingqu", 120, 60, (0, -180), active=False),
        lb("contentLb", (0, 60), 20),
    ])


def texture(name, w, h, pos=None, active=True, picture=None):
    return node(name, pos, [prefab.texture(w, h, 2, picture)], active=active)


def limit_page():
    # The list places a page's middle a little left of and above the middle of its view: the
    # page's parts sit that much right and lower, inside the view.
    return node("ChargeCell", None, [widget(1000, 378)], [
        texture("roletexture", 400, 378, (-290, -26)),
        node("left", (-190, -26)),
        node("right", (210, -26)),
        node("content", (210, -26), None, [
            sp("titleSp", "xs_biaoti_di", 300, 50, (0, 150)),
            sp("titleSp2", "xs_biaoti_di2", 300, 50, (0, 150)),
            # The bottom's ground, which the offer's row colours.
            texture("bgTex", 500, 100, (0, -136), picture="offer_page_bottom"),
            lb("titleLb", (0, 150), 24),
            node("talk", (0, 100), None, [lb("talkLb", size=18)]),
            lb("vipexpLb", (0, -60), 18),
            node("itemPos", (0, 20)),
            button("chargeBtn", "btn_yellow", 200, 60, (0, -130), [lb("btnLb", size=22), node("effect", active=False)]),
            node("hadget", (0, -130), None, [lb("Label", size=22)], active=False),
        ]),
    ], active=False)


def new_limit_charge_wnd():
    return node("NewLimitChargeWnd", None, [panel(0), widget(1136, 640)], [
        node("top", (0, 290), None, [
            # The title stands between the three counters at the top left and the close button.
            node("titleform", (-300, 0)),
            lb("titleLb", (230, 0), 26),
            button("closeBtn", "btn_close", 60, 60, (530, 0)),
        ]),
        # The list's view hangs from its top-left corner: centred a little below the middle.
        scroll_list("list", 1000, 378, (-500, 169)),
        node("slip", (0, -260), None, [lb("Label", size=18)], active=False),
        limit_page(),
    ])


def layouts(ui_root):
    # The VIP page carries the VIP feature's panel, whose layout that feature writes.
    return {"Charge/NewChargeWnd": charge_wnd(prefab_children(ui_root, "Charge", "VipPanel.prefab")),
            "Charge/ChargeSuccessWnd": charge_success_wnd(),
            "Charge/FirstChargeWnd": first_charge_wnd(),
            "Charge/NewLimitChargeWnd": new_limit_charge_wnd()}

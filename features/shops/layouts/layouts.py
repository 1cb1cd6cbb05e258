"""The market's windows under content/Prefabs/UI/BlackMarket/ (the buy-goods dialog: title, close
button, the holder of the item information, the price with its resource icon, and the Buy button)
and the buy-money window under content/Prefabs/UI/MessageBox/ (the three choices, the gold and money
sums, the critical activity's line and the parent of the rising critical labels). Written by
tools/layouts/make_layouts.py.
"""

from prefab import collider, grid_view, label, node, panel, sprite, tap, ui_button, widget
from parts import lb, scroll_list


def buy_goods_wnd():
    # The item information panel is 560 high: its icon row sits just under the title, and the price
    # and the Buy button side by side under its description, all on the screen.
    return node("BuyGoodsWnd", None, [panel(0), widget(620, 600)], [
        lb("titleLb", (0, 275), 24),
        node("closeBtn", (280, 275), tap(60, 60, "btn_close")),
        node("infoform", (0, -10)),
        node("bottom", (-120, -260), None, [
            # The price's icon shows its resource's tip while held.
            node("buySp", (-30, 0), [sprite("icon_gold", 36, 36), collider(36, 36)]),
            # The price runs right from beside its icon.
            lb("buyLb", (-6, 0), 22, pivot="Left"),
        ]),
        node("buyBtn", (120, -260), tap(160, 60, "btn_yellow"), [lb("btnLb")]),
    ])


def choice(i):
    return node("tog%d" % i, (-200 + 200 * (i - 1), 80), None, [
        node("bgSp", None, tap(160, 60, "btn_tog")),
        node("checkSp", (-60, 0), [sprite("tog_check", 30, 30)], active=False),
        lb("nameLb", (10, 0)),
    ])


def buy_money_wnd():
    return node("BuymoneyWnd", None, [panel(0), widget(640, 480)], [
        lb("titleLb", (0, 210), 24),
        node("cancelBtn", (290, 210), tap(60, 60, "btn_close")),
        lb("unenoughLb", (0, 160), active=False),
        lb("desLb", (0, 130)),
        choice(1), choice(2), choice(3),
        node("goldSp", (-150, 0), [sprite("icon_gold", 36, 36)]),
        lb("goldLb", (-100, 0), 22),
        node("moneySp", (60, 0), [sprite("icon_money", 36, 36)]),
        lb("moneyLb", (110, 0), 22),
        lb("tipsLb", (0, -60), 18),
        node("baojiactform", (0, -100), None, [lb("baojiactLb", size=18)], active=False),
        node("sureBtn", (0, -180), tap(180, 60, "btn_yellow"), [lb("btnLb")]),
        node("flypos", (0, 40), None, [lb("flyLb", size=26, active=False)]),
    ])


def feed():
    # The feed sits just inside the screen's left edge so that its lists' views lie on the screen.
    return node("left", (-375, 0), [panel(4)], [
        # The list hangs each line from its top-left corner, where the line's text starts: the
        # line and its content span the view's width from there.
        node("ContentCell", None, [dict(widget(380, 30), pivot="TopLeft")], [
            # At the depth of the list's touch widget, so that a drag on the text reaches the line.
            # 10 narrower than the view, as the list hangs the line 10 in: the text wraps inside it.
            node("content", None, [dict(widget(370, 30, depth=1), pivot="TopLeft")]),
            # The line's texts flow from their own top-left corners.
            node("textLb", None, [label(size=18, pivot="TopLeft")]),
        ], active=False),
        node("allform", None, None, [
            # The close button stands above the list's view.
            node("top", (0, 275), [panel(7)], [node("closeBtn", (170, 0), tap(50, 50, "btn_close"))]),
            # A list's view hangs from its top-left corner: each one's corner is half its size up
            # and left of where the feed shows it.
            scroll_list("list", 380, 490, (-190, 245)),
        ], active=False),
        node("smallform", (0, -250), None, [
            node("bgBtn", None, tap(380, 60, "xueyuan_di")),
            scroll_list("list", 380, 60, (-190, 30)),
        ]),
    ])


def college_goods_cell():
    # The strip hangs each good from a point just inside its top-left corner: its children sit at the
    # middle of its place, so the goods tile the strip's view.
    return node("GoodsCell", None, [widget(130, 120)], [
        node("itemPos", (55, -50)),
        node("sellout", (55, -50), [sprite("sc_shouqing", 100, 40)], [lb("Label", size=16)], active=False),
    ], active=False)


def college_shop_wnd():
    return node("CollegeShopWnd", None, [panel(0), widget(1136, 640)], [
        # The three resource counters stand right of the unfolded feed's close button and end left
        # of the window's.
        node("top", (230, 290)),
        # The keeper's name stands right of where the feed unfolds, under the counters.
        node("title", (60, 255), None, [lb("Label", size=24)]),
        node("closeBtn", (530, 290), tap(60, 60, "btn_close")),
        feed(),
        # The strip's view hangs from its top-left corner, under the good's information and right
        # of the feed.
        scroll_list("strip", 620, 120, (-178, -160)),
        college_goods_cell(),
        lb("refreshLb", (120, -290), 18),
        node("info", (120, 40), None, [
            node("itemPos", (-220, 120)),
            lb("nameLb", (-60, 160), 22),
            lb("typeLb", (100, 160), 18),
            node("attrform", (-60, 100), None, [lb("attrLb", size=18)]),
            # The introduction's view hangs from its top-left corner, right of the good's icon and
            # above the preview button; its text hangs from its own top-left corner inside.
            node("introform", (-160, 120), [grid_view(586, 95, 3)], [
                node("content", None, None, [node("introLb", (10, -10), [label(size=18, pivot="TopLeft")])]),
            ]),
            node("leftform", (-60, -40), None, [lb("captionLb", (0, 0), 18), lb("countLb", (100, 0), 18)]),
            lb("onceLb", (-60, -40), 18),
            node("priceSp", (-40, -90), [sprite("icon_gold", 30, 30), collider(30, 30)]),
            lb("priceLb", (10, -90), 20),
            node("buyBtn", (200, -90), tap(160, 60, "btn_yellow"), [lb("btnLb")]),
            lb("timeLb", (200, -90), 20, active=False),
            lb("selloutLb", (200, -90), 20, active=False),
            node("previewBtn", (200, 0), tap(140, 50, "btn_blue"), [lb("btnLb")], active=False),
            lb("saleLb", (-220, 200), 18, active=False),
        ]),
    ])


def mall_cell():
    # The goods' icon takes its own tap (its tip): it sits above the cell's middle, where a tap
    # reaches the cell's background. The price's icon shows its resource's tip while held. Both
    # icons stand on the background as its children: their taps are parts of the cell's own.
    return node("MallCell", None, [widget(234, 244)], [
        node("bgBtn", None, tap(220, 230, "shop_cell_bg"), [
            node("itemPos", (0, 50)),
            node("priceSp", (-30, -90), [sprite("icon_gold", 30, 30), collider(30, 30)]),
        ]),
        lb("nameLb", (0, -20), 18),
        lb("priceLb", (10, -90), 18),
        node("sellout", None, [sprite("sc_shouqing", 120, 50)], [lb("Label", size=18)], active=False),
    ], active=False)


def mall_shop_wnd():
    return node("MallShopWnd", None, [panel(0), widget(1136, 640)], [
        node("buytitleform", (120, 290)),  # three counters, the last left of the close button
        # The keeper's name stands above the goods' view.
        node("title", (-300, 262), None, [lb("Label", size=24)]),
        node("closeBtn", (530, 290), tap(60, 60, "btn_close")),
        # The goods' view hangs from its top-left corner; it is wide enough for a line of three goods.
        scroll_list("grid", 720, 430, (-220, 235)),
        mall_cell(),
        node("refresh", (120, -250), None, [
            lb("tipLb", (-250, 0), 18),
            lb("timeLb", (-120, 0), 18),
            # The free refreshes keep left of the refresh button.
            lb("freecountLb", (60, 0), 18, w=150, h=24, overflow="ShrinkContent"),
            node("costform", (60, 0), None, [
                node("priceSp", (-20, 0), [sprite("icon_gold", 30, 30), collider(30, 30)]),
                lb("priceLb", (20, 0), 18),
            ], active=False),
            node("refreshBtn", (220, 0), tap(160, 60, "btn_yellow"), [lb("btnLb")]),
        ]),
    ])


def keeper_title(name, pos, sale=False):
    # The titles stand over the keepers' heads, which a narrow screen brings closer: each keeps
    # within the gap to the next and its name within itself.
    children = [lb("Label", size=18, w=156, h=28, overflow="ShrinkContent")]
    if sale:
        children.append(node("sale", (0, 40), [sprite("cz_zhekou_di", 80, 36)], [lb("Label", size=16)],
                             active=False))
    return node(name, pos, tap(166, 50, "shop_title_bg"), children)


def black_market_wnd():
    return node("BlackMarketUI", None, [panel(0), widget(1136, 640)], [
        # The three resource counters end left of the close button.
        node("toprightform", (230, 290)),
        node("closeform", (530, 290), None, [node("closeBtn", None, tap(60, 60, "btn_close"))]),
        keeper_title("CollegeShop", (-360, 120), sale=True),
        keeper_title("MallShop", (-120, 120)),
        keeper_title("StoneShop", (120, 120)),
        keeper_title("ResShop", (360, 120)),
    ])


def rush_row():
    # The list hangs each row from a point just inside the row's top-left corner, so the children are
    # placed from there.
    # The five rewards stand 130 apart in the item position's own space; at 0.6 of that they keep
    # left of the price and the rush button, the fifth inside the row.
    items = node("itemPos", (50, -46))
    items["scale"] = [0.6, 0.6, 1]
    return node("RewardCell", None, [widget(560, 153)], [
        items,
        lb("leftcountLb", (120, -116), 18),
        # The price's icon shows the gold's tip while held.
        node("costSp", (420, -36), [sprite("icon_gold", 30, 30), collider(30, 30)]),
        lb("costLb", (460, -36), 18),
        node("getBtn", (470, -96), tap(140, 56, "btn_yellow"), [lb("btnLb")]),
        node("hadgetform", (470, -96), None, [lb("Label", size=20)], active=False),
    ], active=False)


def cross_limit_wnd():
    return node("CrossLimitWnd", None, [panel(0), widget(700, 600)], [
        lb("titleLb", (0, 270), 24),
        node("closeBtn", (320, 270), tap(60, 60, "btn_close")),
        lb("tipsLb", (0, 230), 18),
        node("lefttime", (0, 200), None, [lb("captionLb", (-80, 0), 18), lb("timeLb", (80, 0), 18)]),
        node("refresh", (0, 170), None, [
            node("normal", None, None, [lb("captionLb", (-80, 0), 18), lb("timeLb", (80, 0), 18)]),
            node("special", None, None, [lb("numLb", size=40)], active=False),
        ]),
        # The list's view hangs from its top-left corner, under the refresh line.
        scroll_list("list", 560, 400, (-280, 140)),
        rush_row(),
    ])


def res_shop_wnd():
    wnd = mall_shop_wnd()
    wnd["name"] = "ResShopWnd"
    for child in wnd["children"]:
        if child["name"] == "MallCell":
            child["name"] = "ResCell"
    wnd["children"].append(node("leftform", (-400, 0), None, [lb("totalleftLb", size=18)]))
    return wnd


def price_line(name, pos):
    return node(name, pos, None, [
        lb("captionLb", (-60, 0), 16),
        node("priceSp", (0, 0), [sprite("icon_gold", 26, 26), collider(26, 26)]),
        lb("priceLb", (40, 0), 16),
    ])


def limit_cell():
    # Each price's icon with its tip, all on the cell's background. The code shows the goods' name
    # 78 above the goods' icon: the icon sits low enough that its name stays on the background,
    # clear of the line above. The icon takes its own tap (the goods' purchase, as the cell's), and
    # the background takes the taps below it, about a middle the icon leaves free.
    return node("LimitCell", None, [widget(234, 244)], [
        node("bgBtn", None, [sprite("shop_cell_bg", 220, 230), collider(220, 150, (0, -40)), ui_button()], [
            node("itemPos", (0, 20)),
            price_line("origion", (0, -60)),
            price_line("now", (0, -90)),
        ]),
        node("sellout", None, [sprite("sc_shouqing", 120, 50)], [lb("Label", size=18)], active=False),
    ], active=False)


def limit_shop_wnd():
    return node("LimitShopWnd", None, [panel(0), widget(1136, 640)], [
        node("buytitleform", (120, 290)),  # three counters, the last left of the close button
        node("title", (-300, 240), None, [lb("Label", size=24)]),
        node("closeBtn", (530, 290), tap(60, 60, "btn_close")),
        lb("toptipLb", (120, 230), 18),
        # The goods' view hangs from its top-left corner, under the tip; it is wide enough for a line
        # of three goods.
        scroll_list("grid", 720, 430, (-220, 215)),
        limit_cell(),
    ])


def stone_cell():
    return node("StoneCell", None, [widget(240, 220)], [
        node("itemPos", (0, 50)),
        lb("nameLb", (0, -10), 18),
        # The price's caption ends at its icon and the amount starts after it; the day's purchases
        # stand between them and the Buy button, their caption ending where the count starts.
        lb("pricestrLb", (-18, -38), 16, pivot="Right"),
        # The price's icon shows its resource's tip while held.
        node("resSp", (0, -38), [sprite("icon_gold", 26, 26), collider(26, 26)]),
        lb("priceLb", (17, -38), 16, pivot="Left"),
        lb("hadbuystrLb", (-4, -64), 16, pivot="Right"),
        lb("hadbuytimeLb", (4, -64), 16, pivot="Left"),
        node("buyBtn", (0, -100), tap(140, 50, "btn_yellow"), [lb("btnLb")]),
    ], active=False)


def stone_shop_wnd():
    return node("StoneShopWnd", None, [panel(0), widget(1136, 640)], [
        node("buytitleform", (120, 290)),  # three counters, the last left of the close button
        node("title", (-300, 240), None, [lb("Label", size=24)]),
        node("closeBtn", (530, 290), tap(60, 60, "btn_close")),
        lb("refreshTimeLb", (120, 230), 18),
        node("credit", (120, -250), None, [
            lb("captionLb", (-60, 0), 18),
            node("creditSp", (0, 0), [sprite("icon_credit", 30, 30), collider(30, 30)]),
            lb("amountLb", (50, 0), 18),
        ]),
        # The goods' view hangs from its top-left corner, under the refresh time; it is wide enough
        # for three goods side by side.
        scroll_list("grid", 730, 430, (-220, 215)),
        stone_cell(),
    ])


def layouts(ui_root):
    return {"BlackMarket/BlackMarketUI": black_market_wnd(),
            "BlackMarket/BuyGoodsWnd": buy_goods_wnd(),
            "BlackMarket/CollegeShopWnd": college_shop_wnd(),
            "BlackMarket/MallShopWnd": mall_shop_wnd(),
            "BlackMarket/StoneShopWnd": stone_shop_wnd(),
            "BlackMarket/ResShopWnd": res_shop_wnd(),
            "BlackMarket/LimitShopWnd": limit_shop_wnd(),
            "CrossLimit/CrossLimitWnd": cross_limit_wnd(),
            "MessageBox/BuyMoneyWnd": buy_money_wnd()}

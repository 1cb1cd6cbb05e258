"""The market's windows under content/Prefabs/UI/BlackMarket/ (the buy-goods dialog: title, close
button, the holder of the item information, the price with its resource icon, and the Buy button)
and the buy-money window under content/Prefabs/UI/MessageBox/ (the three choices, the gold and money
sums, the critical activity's line and the parent of the rising critical labels). Written by
tools/layouts/make_layouts.py.
"""

from prefab import label, node, panel, sprite, tap, widget


def lb(name, pos=None, size=20, active=True):
    return node(name, pos, [label(size=size)], active=active)


def buy_goods_wnd():
    return node("BuyGoodsWnd", None, [panel(0), widget(620, 520)], [
        lb("titleLb", (0, 230), 24),
        node("closeBtn", (280, 230), tap(60, 60, "btn_close")),
        node("infoform", (0, 60)),
        node("bottom", (0, -150), None, [
            node("buySp", (-30, 0), [sprite("icon_gold", 36, 36)]),
            lb("buyLb", (10, 0), 22),
        ]),
        node("buyBtn", (0, -210), tap(160, 60, "btn_yellow"), [lb("btnLb")]),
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


def layouts(ui_root):
    return {"BlackMarket/BuyGoodsWnd": buy_goods_wnd(),
            "MessageBox/BuyMoneyWnd": buy_money_wnd()}

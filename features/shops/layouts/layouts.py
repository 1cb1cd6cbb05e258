"""The buy-goods dialog under content/Prefabs/UI/BlackMarket/ (title, close button, the holder of the
item information, the price with its resource icon, and the Buy button). Written by
tools/layouts/make_layouts.py.
"""

from prefab import label, node, panel, sprite, tap, widget


def lb(name, pos=None, size=20):
    return node(name, pos, [label(size=size)])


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


def layouts(ui_root):
    return {"BlackMarket/BuyGoodsWnd": buy_goods_wnd()}

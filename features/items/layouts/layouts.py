"""The bag and item windows under content/Prefabs/UI/Item/: the bag, the item information
panel, the sale, quick sale, batch use and batch buy windows, the card use, the box preview,
the item choice, the suits, the property tip, the item cell and the resource cell; the item
choice and cost choice under content/Prefabs/UI/Equip/ and the item sources under
content/Prefabs/UI/Task/.
Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, WRAP, collider, component, grid_view, node, panel, sprite, ui_button, widget
from parts import button, caption, lb, sp


def top_left_text(name, pos=None, size=20, w=None, active=True, **extra):
    return lb(name, pos, size, active, w, 24, depth=5, pivot="TopLeft", **extra)


def text(name, pos=None, size=20, w=None, active=True, **extra):
    return lb(name, pos, size, active, w, 30, depth=6, **extra)


def left_text(name, pos=None, size=20, w=None, active=True, **extra):
    return lb(name, pos, size, active, w, 30, depth=4, pivot="Left", **extra)


def group(name, pos=None, children=None, active=True):
    return node(name, pos, [widget(10, 10)], children, active)


def ressp():
    return node("ressp", (-40, 0), [sprite("icon_res", 36, 36, 4), collider(36, 36)])


def add_ten_btn():
    return node("addTenBtn", (170, 0), [sprite("btn_plus_ten", 60, 60, 5), collider(60, 60), ui_button()])


def add_one_btn(name, pos=None):
    return node(name, pos, [sprite("btn_plus", 60, 60, 5), collider(60, 60), ui_button()])


def reduce_ten_btn():
    return node("reduceTenBtn", (-170, 0), [sprite("btn_minus_ten", 60, 60, 5), collider(60, 60), ui_button()])


def reduce_one_btn(name, pos=None):
    return node(name, pos, [sprite("btn_minus", 60, 60, 5), collider(60, 60), ui_button()])


def qualitysp(pos=None, tappable=True):
    """The quality frame; a button where a tap on the item's picture does something."""
    if tappable:
        return button("qualitysp", "quality_1", 96, 96, pos)
    return sp("qualitysp", "quality_1", 96, 96, pos)


def close_btn(pos=None):
    return node("closeBtn", pos, [sprite("btn_close", 56, 56, 5), collider(56, 56), ui_button()])


def sell_btn_part(name, pos=None):
    return node(name, pos, [sprite("anniu", 120, 56, 3), collider(120, 56), ui_button()], [
        caption("label", w=104),
    ])


def sell_btn(name, pos=None, active=True):
    return node(name, pos, [sprite("anniu", 140, 56, 3), collider(140, 56), ui_button()], [
        caption("label"),
    ], active=active)


def stars(pos=(-110, 230)):
    # The row runs right from under the name's start, clear of the item's frame left of it.
    return group("stars", pos, [sp("star", "star", 24, 24, depth=2, pivot="Left")])


def choose_btn(name, pos=None):
    return node(name, pos, [sprite("btn_common", 160, 60, 5), collider(160, 60), ui_button()], [
        text("label", None, 24),
    ])


def white_toggle(name, pos=None):
    return node(name, pos, [sprite("check_bg", 40, 40, 6), collider(40, 40), component("UIToggle", instantTween=True)],
        [sp("checksp", "check_mark", 36, 36, depth=7), lb("label", (30, 0), 22, depth=6, pivot="Left")])


def oneprice(name, pos=None):
    return node(name, pos, None, [ressp(), left_text("priceLb", None, 22)])


def cardprice(name, pos=None):
    return node(name, pos, None, [ressp(), left_text("numLb", None, 22)])


def attack(pos=(60, 200)):
    return group("attack", pos, [
        top_left_text("attackLb", w=120, **FIT),
        sp("attackSp", "wuli", 24, 24, (-20, 0), depth=2),
    ])


# Where the fragments' count and the sale price stand, between the information and the buttons.
COMPOSE_AT = (-190, -172)
SALE_AT = (-190, -200)


def compose(pos=COMPOSE_AT, active=True):
    """The fragments' count and progress, two lines."""
    return group("compose", pos, [
        top_left_text("titleLb"),
        top_left_text("countLb", (0, -26)),
        top_left_text("progressLb", (200, 0)),
    ], active)


def icon(pos=None, tappable=True):
    return node("icon", pos, None, [
        qualitysp(tappable=tappable),
        sp("iconsp", "icon_item", 84, 84, depth=2),
        # The enhancement level prints in the frame's bottom right corner.
        lb("levelLb", (44, -44), 16, h=24, depth=5, pivot="BottomRight"),
    ])


def sale(pos=SALE_AT, active=True):
    # Each price's icon stands clear of the caption's end and under the information's view; the
    # caption's box is the count's, whose place it takes on a panel without a count.
    return group("sale", pos, [
        top_left_text("titleLb"),
        group("price1", (125, 0), [
            node("sp", None, [sprite("res_3", 30, 30, 4), collider(30, 30)]),
            top_left_text("numLb", (20, 0)),
        ]),
        group("price2", (240, 0), [
            node("sp", None, [sprite("res_7", 30, 30, 4), collider(30, 30)]),
            top_left_text("numLb", (20, 0)),
        ]),
    ], active)


# The blocks of an item's information, as the panels bind them (every panel reads them all); the
# window places the gem, enchantment, set and description blocks one under another as it fills
# them.
ALL_BLOCKS = ("attr", "strength", "simpleDes", "gem", "enchant", "suit", "des")

# Where a block stands in the information: the title of the attributes, the enhancement line under
# it, then the attribute lines.
BLOCK_Y = {"attr": 0, "strength": -30, "simpleDes": -34, "gem": 0, "enchant": 0, "suit": 0, "des": 0}


def scroll(pos=None, blocks=ALL_BLOCKS, hidden=()):
    """The scrolling information. Of its blocks, those of `blocks` are the panel's (`hidden`: those
    it shows only when the item has them); the others stay hidden at the top, where a title stands
    in the place of the attributes' title."""
    def at(name):
        return (0, BLOCK_Y[name]) if name in blocks else (0, 0 if name != "simpleDes" else -34)

    def on(name):
        return name in blocks and name not in hidden

    attr_y = at("attr")[1]
    return node("scroll", pos, [grid_view(380, 240, 10)], [
        node("content", None, [widget(380, 240)], [
            top_left_text("attrTitleLb", (0, attr_y), active=on("attr")),
            group("attrform", (0, attr_y - 60), active=on("attr")),
            group("attrItem", (0, attr_y - 60), [
                top_left_text("nameLb", w=240, **FIT),
                top_left_text("valueLb", (260, 0), w=120, **FIT),
            ], active=False),
            top_left_text("simpleDesLb", at("simpleDes"), w=360, overflow="ResizeHeight", active=on("simpleDes")),
            group("strengthform", at("strength"), [
                top_left_text("titleLb"),
                top_left_text("levelLb", (180, 0)),
            ], active=on("strength")),
            group("gemform", at("gem"), [
                top_left_text("titleLb"),
                # The holes hang under the title, the gems' effects under the holes.
                group("holes", (42, -72)),
                group("effects", (0, -120)),
                group("effectItem", None, [top_left_text("nameLb", w=160, **FIT), top_left_text("valueLb", (170, 0), w=180, **WRAP)],
                    active=False),
            ], active=on("gem")),
            group("enchantform", at("enchant"), [
                top_left_text("titleLb"),
                top_left_text("textLb", (0, -34), w=360, overflow="ResizeHeight"),
            ], active=on("enchant")),
            group("suitform", at("suit"), [
                top_left_text("titleLb"),
                group("lines", (0, -34)),
                group("suitItem", None, [
                    top_left_text("countLb", w=140, **FIT),
                    top_left_text("effectLb", (150, 0), w=230, overflow="ResizeHeight"),
                ], active=False),
            ], active=on("suit")),
            group("desform", at("des"), [
                top_left_text("titleLb"),
                top_left_text("desLb", (0, -34), w=360, overflow="ResizeHeight"),
            ], active=on("des")),
        ]),
    ])


# Every button a detail panel reads, and where each stands on a panel that offers it: the bottom
# row's left and right places, the set button under the item's kind, inside the screen's right
# edge.
PANEL_BUTTONS = {
    "sellBtn": (118, -250),
    "useBtn": (-118, -250),
    "previewBtn": (0, -250),
    "strengthBtn": (-118, -250),
    "suitBtn": (128, 130),
    "equipBtn": (-118, -250),
    "composeBtn": (118, -250),
    "sourceBtn": (-118, -250),
    "levelUpBtn": (-118, -250),
}


# The bag's panels stand under the window's title bar, which reaches 32 into their top: their
# header (the item, its name and slot on the first line, its count and attack type under them)
# starts below it.
BAG_HEADER_DROP = 14


def bag_header(tappable_icon):
    """A bag panel's header: the item's frame and icon, the name (which takes its text's size: the
    panel wraps a name longer than 300 itself, and sets the slot after the name's end), the stars
    under it, the count, the slot and the attack type."""
    def at(x, y):
        return (x, y - BAG_HEADER_DROP)

    return [
        icon(at(-160, 212), tappable_icon),
        top_left_text("nameLb", at(-110, 260)),
        stars(at(-110, 230)),
        top_left_text("countLb", at(-110, 200)),
        top_left_text("slotLb", at(40, 260)),
        attack(at(60, 200)),
    ]


def equip_panel(name, buttons, blocks, hidden=(), tappable_icon=True, parts=("sale",)):
    """A detail panel of the bag with what its kind of item shows: the buttons it offers, its
    information blocks, and of `parts` the sale price or the fragments' count. What another kind
    offers stays hidden on the place of what this one shows (the buttons on its first button's, the
    sale and the count on each other's)."""
    spare = PANEL_BUTTONS[buttons[0]]
    counts = "compose" in parts
    return node(name, None, [widget(480, 560)], bag_header(tappable_icon) + [
        scroll((-190, 70), blocks, hidden),
        compose(COMPOSE_AT if counts else SALE_AT, counts),
        sale(SALE_AT if "sale" in parts else COMPOSE_AT, "sale" in parts),
    ] + [sell_btn(b, PANEL_BUTTONS[b] if b in buttons else spare, active=b in buttons) for b in PANEL_BUTTONS], False)


def tab(i):
    return node("tab%d" % i, (65, -45 - 90 * i), [
        sprite("zuoyeqian_changtai", 130, 80, 2),
        collider(130, 80),
        ui_button(),
    ], [
        lb("label", (0, -16), w=110, h=24, depth=5, pivot="Top", **FIT),
        sp("icon", "tab_icon_%d" % i, 40, 40, (0, 10), depth=2),
        sp("tipsp", "hongdian", 20, 20, (50, 30), active=False, depth=2),
    ])


def choose_item_wnd():
    return node("ChooseItemWnd", None, [panel()], [
        node("bgsp", None, [sprite("wnd_bg", 760, 520, 0), collider(760, 520)]),
        lb("titleLb", (0, 230), 28),
        close_btn((360, 240)),
        node("scroll", (-360, 190), [grid_view(420, 380)], [
            node("content", None, [widget(420, 380, 1)]),
        ]),
        lb("leftEmptyLb", (-150, 0), 22, w=380, overflow="ResizeHeight"),
        lb("rightEmptyLb", (240, 0), 22, w=220, overflow="ResizeHeight"),
        node("itempos", (240, 140)),
        lb("nameLb", (240, 70), 22),
        lb("attrTitleLb", (240, 30)),
        node("attrform", (240, -10)),
        lb("attrLb", w=220, overflow="ResizeHeight"),
        choose_btn("chooseBtn", (240, -200)),
    ])


def item_cost_choose_wnd():
    return node("ItemCostChooseWnd", None, [panel()], [
        node("bgsp", None, [sprite("wnd_bg", 620, 560, 0), collider(620, 560)]),
        lb("titleLb", (0, 250), 28),
        lb("toptipLb", (0, 210), w=560, overflow="ResizeHeight"),
        close_btn((290, 260)),
        node("scroll", (-280, 180), [grid_view(560, 360)], [
            node("content", None, [widget(560, 360, 1)]),
        ]),
        choose_btn("sureBtn", (0, -230)),
        node("emptyform", None, [panel(3)], [
            lb("tipLb", (0, 40), 22, w=480, overflow="ResizeHeight"),
            choose_btn("goBtn", (0, -40)),
        ]),
        node("costCell", None, None, [
            # The row's face takes taps right of the item, whose own cell takes those on it.
            node("bgsp", None, [sprite("cell_bg", 270, 110), collider(168, 110, (51, 0))]),
            node("itemform", (-80, 0)),
            left_text("captionLb", (-20, 20)),
            left_text("valueLb", (60, 20)),
            sp("checksp", "check_mark", 36, 36, (100, -20), depth=7),
        ], False),
    ])


def base_item_info():
    return node("BaseItemInfo", None, [widget(480, 560)], [
        # The item's own cell stands where the bag's panels show its picture, which stays hidden.
        group("itempos", (-180, 230)),
        node("icon", (-180, 230), None, [
            sp("qualitysp", "quality_1", 96, 96),
            sp("iconsp", "icon_item", 84, 84, depth=2),
            lb("levelLb", (44, -44), 16, h=24, depth=5, pivot="BottomRight"),
        ], False),
        # The name takes its text's size: the panel wraps a name longer than 300 itself, and sets
        # the slot after the name's end.
        top_left_text("nameLb", (-110, 260)),
        stars(),
        top_left_text("countLb", (-110, 200)),
        top_left_text("slotLb", (40, 260)),
        attack(),
        scroll((-190, 60), ("attr", "simpleDes", "suit", "des"), ("simpleDes", "suit")),
        # The bag panels' count and price: the information shows neither.
        compose(COMPOSE_AT, False),
        sale(SALE_AT, False),
        sell_btn("sellBtn", (118, -250)),
        sell_btn("useBtn", (-118, -250)),
        # A box's preview or a piece's set (an item is one or the other), under the item's kind.
        sell_btn("previewBtn", (160, 136)),
        sell_btn("strengthBtn", (-118, -250)),
        sell_btn("suitBtn", (160, 136)),
        sell_btn("equipBtn", (-118, -250)),
        sell_btn("composeBtn", (118, -250)),
        sell_btn("sourceBtn", (-118, -250)),
        sell_btn("levelUpBtn", (-118, -250)),
    ])


def batchuse_wnd():
    return node("BatchuseWnd", None, [panel()], [
        node("bgsp", None, [sprite("wnd_bg", 520, 360, 0), collider(520, 360)]),
        lb("titleLb", (0, 150), 28),
        lb("desLb", (0, 80), 22, w=440, overflow="ResizeHeight"),
        close_btn((240, 160)),
        choose_btn("actionBtn", (0, -120)),
        lb("countLb", None, 26),
        reduce_one_btn("reduceOneBtn", (-90, 0)),
        reduce_ten_btn(),
        add_one_btn("addOneBtn", (90, 0)),
        add_ten_btn(),
    ])


def box_preview_wnd():
    # The list puts its first column 110 right of its view's left edge and the fifth 440 beyond
    # it: the view is wide enough for all five, hung so that the columns are centred in the window.
    return node("BoxPreviewWnd", None, [panel()], [
        node("bgsp", None, [sprite("wnd_bg", 680, 420, 0), collider(680, 420)]),
        lb("titleLb", (0, 180), 28),
        lb("tipLb", (0, 140), w=600, overflow="ResizeHeight"),
        close_btn((320, 190)),
        node("scroll", (-330, 110), [grid_view(610, 240)], [
            node("content", None, [widget(610, 240, 1)]),
        ]),
    ])


def carduse_wnd():
    return node("CarduseWnd", None, [panel()], [
        node("bgsp", None, [sprite("wnd_bg", 560, 440, 0), collider(560, 440)]),
        lb("titleLb", (0, 190), 28),
        close_btn((260, 200)),
        lb("desLb", (0, 110), 22, w=480, overflow="ResizeHeight"),
        node("cardform", (-150, 20), None, [
            lb("captionLb", None, 22, pivot="Right"),
            left_text("numLb", (10, 0), 22),
        ]),
        cardprice("cardprice", (60, 20)),
        cardprice("fullprice", (60, -40)),
        lb("herocostLb", (0, -40), 22, w=440, **FIT),
        choose_btn("useCardBtn", (-130, -160)),
        choose_btn("noCardBtn", (130, -160)),
    ])


def item_batch_buy_wnd():
    return node("ItemBatchBuyWnd", None, [panel()], [
        node("bgsp", None, [sprite("wnd_bg", 520, 440, 0), collider(520, 440)]),
        lb("titleLb", (0, 190), 28),
        lb("desLb", (0, 60), 22, w=440, overflow="ResizeHeight"),
        node("itempos", (0, 120)),
        close_btn((240, 200)),
        lb("pricedesLb", (-60, -70), 22, pivot="Right"),
        left_text("priceLb", (-50, -70), 22),
        choose_btn("actionBtn", (0, -160)),
        lb("countLb", None, 26),
        reduce_one_btn("reduceOneBtn", (-90, 0)),
        reduce_ten_btn(),
        add_one_btn("addOneBtn", (90, 0)),
        add_ten_btn(),
    ])


def item_choose_wnd():
    return node("ItemChooseWnd", None, [panel()], [
        node("bgsp", None, [sprite("wnd_bg", 600, 520, 0), collider(600, 520)]),
        lb("titleLb", (0, 230), 28),
        close_btn((280, 240)),
        node("scroll", (-260, 190), [grid_view(520, 320)], [
            node("content", None, [widget(520, 320, 1)]),
        ]),
        choose_btn("chooseBtn", (0, -210)),
        # A choice's place is 130 by 160 about its middle: the name above the hero or item cell,
        # the tick box under it, clear of the hero cell's frame, which takes its own taps.
        node("chooseCell", None, None, [
            node("heroform"),
            node("itemform"),
            lb("nameLb", (0, 70), 19, w=120, h=20, **FIT),
            node("toggle", (0, -67), [
                sprite("check_bg", 24, 24, 6),
                collider(24, 24),
                component("UIToggle", instantTween=True),
            ], [sp("checksp", "check_mark", 22, 22, depth=7)]),
        ], False),
    ])


def item_sell_wnd():
    return node("ItemSellWnd", None, [panel()], [
        node("bgsp", None, [sprite("wnd_bg", 560, 460, 0), collider(560, 460)]),
        lb("titleLb", (0, 200), 28),
        close_btn((260, 210)),
        node("itempos", (-180, 110)),
        left_text("itemnameLb", (-110, 130), 22),
        left_text("itemcountLb", (-110, 90), 22),
        left_text("sellstrLb", (-200, 10), 22),
        lb("countLb", (40, 10), 22),
        reduce_one_btn("reduceoneBtn", (-40, 10)),
        add_one_btn("addoneBtn", (120, 10)),
        node("addmaxBtn", (210, 10), [sprite("btn_common", 100, 60, 5), collider(100, 60), ui_button()], [
            text("label", None, 24),
        ]),
        left_text("pricedesLb", (-200, -60), 22),
        oneprice("oneprice", (0, -60)),
        oneprice("twoprice", (150, -60)),
        choose_btn("sellBtn", (0, -170)),
    ])


def new_item_wnd():
    return node("NewItemWnd", None, [widget(1136, 640)], [
        group("top", (0, 280)),
        # The tabs start under the title bar's close button.
        group("left", (-560, 246), [
            node("tagscroll", None, [grid_view(140, 560, 5)], [
                node("tagcontent", None, [widget(140, 560)], [tab(i) for i in range(6)]),
            ]),
        ]),
        group("middle", None, [
            # As wide as the bag's four columns: the panels' buttons stand right of it.
            node("gridscroll", (-410, 240), [grid_view(450, 470, 5)], [
                node("gridcontent", None, [widget(450, 470)]),
            ]),
            node("itemcell", None, [widget(96, 96)], [
                qualitysp((36, -54)),
                sp("iconsp", "icon_item", 84, 84, (36, -54), depth=2),
                sp("selectsp", "xuanzhong", 104, 104, (36, -54), active=False, depth=2),
                sp("equipsp", "yizhuangbei", 30, 30, (66, -24), active=False, depth=2),
                sp("fragsp", "suipian", 30, 30, (6, -24), active=False, depth=2),
                sp("composesp", "hecheng", 30, 30, (66, -84), active=False, depth=2),
                sp("enchantsp", "", 30, 30, (6, -84), depth=2),
                # The count prints in the frame's bottom right corner.
                lb("countLb", (82, -100), 16, h=24, depth=5, pivot="BottomRight"),
                group("effect", (36, -54), [top_left_text("effectLb", None, 16)], active=False),
            ], False),
            sell_btn("onekeysellBtn", (-150, -270)),
        ]),
        # The panels end at the screen's right edge, so that a button the window moves left (to
        # x -247 when the item has no price) still stands right of the bag's grid.
        node("right", (370, 0), [widget(480, 560)], [
            # A prop's panel: its description, its price, and its use, preview and sale buttons in
            # a row inside the screen's edge (the use button moves left when the prop sells for
            # nothing).
            node("propoPanel", None, [widget(480, 560)], bag_header(False) + [
                scroll((-190, 70), ("simpleDes", "des")),
                compose(SALE_AT, False),
                sale(),
                sell_btn("useBtn", (-118, -262)),
                sell_btn_part("previewBtn", (13, -262)),
                sell_btn_part("sellBtn", (136, -262)),
            ] + [sell_btn(b, (-118, -262), active=False) for b in PANEL_BUTTONS
                 if b not in ("useBtn", "previewBtn", "sellBtn")], False),
            equip_panel("equipPanel", ("sellBtn", "strengthBtn", "suitBtn"),
                ("attr", "strength", "gem", "enchant", "suit"), ("enchant", "suit"), parts=("sale", "attack")),
            equip_panel("fragmentPanel", ("suitBtn", "composeBtn", "sourceBtn"), ("attr", "simpleDes", "suit", "des"),
                ("simpleDes", "suit"), parts=("compose", "attack")),
            equip_panel("goldFragmentPanel", ("composeBtn", "sourceBtn"), ("des",), parts=("compose",)),
            equip_panel("taskPanel", ("sourceBtn",), ("simpleDes",), tappable_icon=False, parts=()),
            equip_panel("treasurePanel", ("sellBtn", "strengthBtn"), ("attr", "strength")),
            equip_panel("fashionPanel", ("equipBtn",), ("simpleDes", "des"), tappable_icon=False, parts=()),
            equip_panel("soulPanel", ("sellBtn", "strengthBtn", "suitBtn"), ("attr", "strength", "simpleDes", "suit", "des"),
                ("simpleDes", "suit", "des")),
            equip_panel("gemstonePanel", ("sellBtn", "levelUpBtn"), ("attr", "strength")),
        ]),
    ])


def one_key_sell_wnd():
    return node("OneKeySellWnd", None, [panel()], [
        node("bgsp", None, [sprite("wnd_bg", 560, 420, 0), collider(560, 420)]),
        lb("titleLb", (0, 180), 28),
        lb("tipLb", (0, 120), w=480, overflow="ResizeHeight"),
        close_btn((260, 190)),
        white_toggle("whiteToggle", (-200, 40)),
        white_toggle("greenToggle", (40, 40)),
        white_toggle("blueToggle", (-200, -30)),
        white_toggle("purpuseToggle", (40, -30)),
        choose_btn("sellBtn", (0, -150)),
    ])


def propo_tip_wnd():
    # The information's header (the item, its name) stands under the title line and the button
    # under the information, all on the window's background.
    return node("PropoTipWnd", None, [panel()], [
        node("bgsp", None, [sprite("wnd_bg", 560, 580, 0), collider(560, 580)]),
        lb("titleLb", (0, 262), 28),
        close_btn((260, 262)),
        node("infoform", (0, -14)),
        choose_btn("sureBtn", (0, -250)),
    ])


def suit_wnd():
    # The backdrop shows the window's box: a tap off it closes the window.
    return node("SuitWnd", None, [widget(600, 600)], [
        sp("bgsp", "wnd_bg", 600, 600, depth=0),
        top_left_text("titleLb", (0, 270)),
        node("closeBtn", (280, 270), [sprite("btnClose", 60, 60, 3), collider(60, 60), ui_button()]),
        node("scroll", (-280, 240), [grid_view(560, 500, 5)], [
            node("content", None, [widget(560, 500)]),
        ]),
        node("suitcell", None, [widget(500, 134)], [
            group("iconform", (60, -67)),
            top_left_text("nameLb", (130, -20)),
            top_left_text("slotLb", (330, -20)),
            group("attrform", (130, -50)),
            group("attrItem", None, [top_left_text("keyLb"), top_left_text("valueLb", (110, 0))], active=False),
            sell_btn("sourceBtn", (430, -67)),
        ], False),
    ])


def item_cell():
    return node("itemCell", None, [widget(96, 96)], [
        node("item", None, None, [
            sp("qualitysp", "quality_1", 96, 96),
            node("iconsp", None, [sprite("icon_item", 84, 84, 2), collider(84, 84)]),
        ]),
        node("hero", None, None, [
            sp("framesp", "chuqi", 96, 96),
            node("headsp", None, [sprite("head_1", 84, 84, 2), collider(84, 84)]),
            lb("advanceLb", (44, 44), depth=6, pivot="TopRight"),
            sp("ridetagsp", "ride_tag", 30, 30, (-34, 34), active=False, depth=5),
        ], False),
        # The selection frame keeps to the cell's place, so a list's view shows it whole.
        sp("selectsp", "select_frame", 96, 96, active=False, depth=7),
        sp("fragsp", "fragment", 35, 36, (-30, 30), [text("numLb", None, 16)], active=False, depth=5),
        text("nameLb", (0, -64), 22, active=False, color="FFF1DA"),
        # The count prints inside the icon's bottom right corner, on the icon it counts.
        lb("countLb", (40, -40), depth=6, pivot="BottomRight", color="FFF1DA", effectStyle="Outline8",
            effectColor=[0, 0, 0, 1]),
        node("effect", (0, 30), None, [text("effectLb", None, 18)], False),
        sp("enchantsp", "enchant", 30, 30, (30, 30), active=False, depth=6),
    ])


def res_cell():
    # The resource's icon, then its amount running right from just past it.
    return node("resCell", None, [widget(180, 44)], [
        sp("ressp", "icon_res", 40, 40, (-60, 0)),
        lb("numLb", (-34, 0), 22, w=120, depth=2, pivot="Left", **FIT),
    ])


def task_obtain_wnd():
    return node("TaskObtainWnd", None, [panel()], [
        node("bgsp", None, [sprite("wnd_bg", 600, 560, 0), collider(600, 560)]),
        lb("titleLb", (0, 250), 28),
        close_btn((280, 260)),
        node("infoform", (0, -20)),
    ])


def layouts(_ui_root):
    return {
        "Equip/ChooseItemWnd": choose_item_wnd(),
        "Equip/ItemCostChooseWnd": item_cost_choose_wnd(),
        "Item/BaseItemInfo": base_item_info(),
        "Item/BatchuseWnd": batchuse_wnd(),
        "Item/BoxPreviewWnd": box_preview_wnd(),
        "Item/CarduseWnd": carduse_wnd(),
        "Item/ItemBatchBuyWnd": item_batch_buy_wnd(),
        "Item/ItemChooseWnd": item_choose_wnd(),
        "Item/ItemSellWnd": item_sell_wnd(),
        "Item/NewItemWnd": new_item_wnd(),
        "Item/OneKeySellWnd": one_key_sell_wnd(),
        "Item/PropoTipWnd": propo_tip_wnd(),
        "Item/SuitWnd": suit_wnd(),
        "Item/itemCell": item_cell(),
        "Item/resCell": res_cell(),
        "Task/TaskObtainWnd": task_obtain_wnd(),
    }

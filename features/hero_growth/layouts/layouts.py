"""The hero growth windows: the exchange under content/Prefabs/UI/HeroExchange/ (its main window,
the hero exchange and the attribute exchange) and the rebirth under
content/Prefabs/UI/HeroReborn/ (rebirth, unpacking, transfer and the transfer card).
Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, collider, component, grid_view, node, sprite, ui_button, widget
from parts import lb, sp, window


def text(name, pos=None, size=20, w=None, active=True, **extra):
    return lb(name, pos, size, active, w, 24, depth=6, **extra)


def btn_close(name="btnClose"):
    return node(name, (530, 268), [sprite("btn_close", 64, 64, 2), collider(64, 64), ui_button()])


def go_btn(name, pos=None):
    return node(name, pos, [sprite("btn_yellow", 160, 60, 2), collider(160, 60), ui_button()], [text("btnLb")])


def detail_btn(name, pos=None):
    return node(name, pos, [sprite("btn_common", 160, 60, 2), collider(160, 60), ui_button()], [text("btnLb")])


def role_frame(children):
    """The frame a chosen hero's cell sits on; a tap on it chooses the hero."""
    return node("bgsp", None, [sprite("role_bg", 120, 120, 2), collider(120, 120), ui_button()], children)


def role_cell_part(name, pos=None):
    return node(name, pos, None, [role_frame([node("rolepos")])])


def clear_cd():
    return node("ClearCD", None, None, [text("clearCDLb", (0, 12)), text("clearCDCostLb", (0, -12))])


def role_cell(name, pos=None):
    """A hero the exchange asks for: its head (shown without stars), and how many the player holds
    of it printed on the head's empty star plate at the frame's foot."""
    return node(name, pos, None, [node("rolePos"), text("NumLb", (0, -44), 18, w=96, **FIT)])


def left_node(name, pos=None):
    return node(name, pos, None, [role_cell_part("RoleCell")])


def level_node():
    return node("levelNode", None, None, [
        text("levelHintLb", (-120, 0)),
        text("beforeLevelLb"),
        text("afterLevelLb", (120, 0)),
    ])


def unpack(name, pos=None):
    return node(name, pos, None, [text("nameLb", (0, 80)), go_btn("goBtn", (0, -60))])


def unpack_btn(pos=None):
    return node("unpackBtn", pos, [sprite("btn_yellow", 160, 60, 2), collider(160, 60), ui_button()], [
        text("unpackBtnLb"),
        clear_cd(),
    ])


def leftinfonode(name, pos=None):
    return node(name, pos, None, [level_node(), node("skillNode", (0, -80))])


def hero():
    return node("Hero", (0, -40), None, [
        level_node(),
        node("attrNode", (0, -40), None, [
            text("attrHintLb", (-120, 0)),
            text("beforeAttrLb"),
            text("afterAttrLb", (120, 0)),
        ]),
        node("potentialNode", (0, -80), None, [
            text("potentiaHintLb", (-120, 0)),
            text("beforePotentialLb"),
            text("afterPotentiaLb", (120, 0)),
        ]),
    ])


def hero_attr_exchange_wnd():
    return window("HeroAttrExchangeWnd", [
        text("titleLb", (0, 268), 30),
        detail_btn("detailBtn", (-440, 268)),
        btn_close(),
        detail_btn("refreshBtn", (380, -240)),
        text("RefreshTimeLb", (-380, -225)),
        text("RefreshCountLb", (120, -240)),
        node("RefreshCost", (120, -240), None, [
            sp("goldSp", "gold", 40, 40, (-40, 0), depth=4),
            text("refreshCostLb", (20, 0)),
        ]),
        text("NoticeLb", (-200, -285)),
        node("entryList", (-439, 215), [grid_view(878, 400)], [node("content", None, [widget(10, 10)])]),
        node("AttrExchangeCell", None, [widget(860, 130)], [
            # A drag on the heroes' side moves the list; the rewards and the button take their
            # own taps. The backdrop sits a little above the row's middle, as the list starts the
            # row that much below its place.
            node("bgsp", (0, 3), [sprite("cell_bg", 860, 120), collider(440, 120, (-210, 0))]),
            *[role_cell("RoleCell%d" % i, (-380 + 120 * (i - 1), 5)) for i in range(1, 4)],
            node("ItemPos1", (60, 5)),
            node("ItemPos2", (180, 5)),
            detail_btn("exchangeBtn", (330, 0)),
        ], False),
    ])


def hero_exchange_main_wnd():
    return window("HeroExchangeMainWnd", [
        node("topTitleGo", (0, 280)),
        # The building's card on the left and its level-up bar along the bottom, clear of the two
        # ways in.
        node("leftNodePos", (-410, 10)),
        node("levelUpNodePos", (0, -272)),
        node("infoNodePosGo", (-410, 10)),
        node("heroExchangeBtn", (20, 20), [sprite("btn_hero_exchange", 200, 200, 2), collider(200, 200), ui_button()],
            [text("nameLb")]),
        node("attrExchangeBtn", (300, 20), [sprite("btn_attr_exchange", 200, 200, 2), collider(200, 200), ui_button()],
            [text("nameLb")]),
        text("tipsLb", (160, -160)),
    ])


def hero_exchange_wnd():
    return window("HeroExchangeWnd", [
        text("titleLb", (0, 268), 30),
        detail_btn("detailBtn", (-440, 268)),
        btn_close(),
        node("unpackBtn", (0, -200), [sprite("btn_common", 160, 60, 2), collider(160, 60), ui_button()], [
            text("unpackBtnLb"),
            clear_cd(),
        ]),
        text("cdTimeLb", (0, -260)),
        node("resultRoleCell", (0, -30), None, [
            node("bgsp", None, [sprite("role_bg", 120, 120, 2), collider(120, 120), ui_button()], [node("rolepos")]),
        ]),
        node("slotList", (-400, 190), [grid_view(800, 130)], [node("content", None, [widget(10, 10)])]),
        node("SelectRoleCell", None, [widget(153, 100)], [
            node("bgsp", (0, -9), [sprite("role_bg", 120, 120, 2), collider(120, 120), ui_button()], [
                sp("addsp", "add", 40, 40, depth=4),
                node("rolepos"),
            ]),
        ], False),
    ])


def hero_reborn_wnd():
    return node("HeroRebornWnd", None, [widget(1136, 640)], [
        btn_close(),
        unpack("unpack", (-200, 0)),
        unpack("transfer", (200, 0)),
    ])


def hero_transfer_wnd():
    return node("HeroTransferWnd", None, [widget(1136, 640)], [
        text("titleLb", (0, 268)),
        detail_btn("detailBtn", (-440, 268)),
        btn_close(),
        unpack_btn((0, -262)),
        text("cdTimeLb", (0, -302)),
        node("SkillCell", None, None, [
            node("skillform", (-150, 0), None, [
                sp("skillbgsp", "iconsp", 60, 60, None, [
                    node("skilliconsp", None, [sprite("iconsp", 50, 50, 4), collider(50, 50)]),
                ], depth=4),
                sp("lucksp", "iconsp", 24, 24, (20, -20), depth=4),
            ]),
            text("skillnameLb", (-60, 0)),
            text("beforeLevelLb", (40, 0)),
            text("afterLevelLb", (110, 0)),
            sp("lucksp", "iconsp", 24, 24, (160, 0), depth=4),
        ], False),
        node("Ride", None, None, [
            node("contentview", (-540, -10), [grid_view(1080, 220)], [
                node("content", None, None, [
                    leftinfonode("leftinfonode", (260, -20)),
                    leftinfonode("rightinfonode", (820, -20)),
                ]),
            ]),
        ]),
        node("leftNode", (-280, 0), None, [
            text("titleLb", (0, 200)),
            text("desLb", (0, -40)),
            role_cell_part("RoleCell", (0, 110)),
            hero(),
        ]),
        node("rightNode", (280, 0), None, [
            text("titleLb", (0, 200)),
            text("desLb", (0, -40)),
            node("RoleCell", (0, 110), None, [
                role_frame([node("rolepos"), node("uieffect")]),
            ]),
            hero(),
        ]),
    ])


def hero_un_pack_wnd():
    return node("HeroUnPackWnd", None, [widget(1136, 640)], [
        text("titleLb", (0, 268)),
        text("desLb", (0, -60)),
        btn_close(),
        detail_btn("detailBtn", (-440, 268)),
        unpack_btn((0, -200)),
        text("cdTimeLb", (0, -260)),
        role_cell_part("SelectRoleCell", (0, 110)),
        node("ResultNode", (0, -60), [
            component("UIGrid", arrangement="Horizontal", maxPerLine=6, cellWidth=130, cellHeight=130,
                pivot="Center", hideInactive=True),
        ], [
            node("oriHeroNode"),
            sp("addSp", "iconsp", 40, 40, depth=4),
            node("protolHeroNode"),
            node("itemNode"),
            sp("addSp2", "iconsp", 40, 40, depth=4),
            node("itemNode1"),
        ]),
    ])


def item_transfer_card_wnd():
    return node("ItemTransferCardWnd", None, [widget(1136, 640)], [
        text("titleLb", (0, 268)),
        btn_close("closeBtn"),
        node("transferbtn", (0, -250), [sprite("btn_yellow", 160, 60, 2), collider(160, 60), ui_button()],
             [text("sureLb")]),
        left_node("leftNode", (-250, 90)),
        left_node("rightNode", (250, 90)),
        node("infoview", (-320, -40), [grid_view(640, 120)], [
            node("content", None, None, [
                node("info", None, None, [
                    lb("tipLb", (20, -10), w=600, h=24, depth=6, overflow="ResizeHeight", pivot="TopLeft"),
                ]),
            ]),
        ]),
    ])


def layouts(_ui_root):
    return {
        "HeroExchange/HeroAttrExchangeWnd": hero_attr_exchange_wnd(),
        "HeroExchange/HeroExchangeMainWnd": hero_exchange_main_wnd(),
        "HeroExchange/HeroExchangeWnd": hero_exchange_wnd(),
        "HeroReborn/HeroRebornWnd": hero_reborn_wnd(),
        "HeroReborn/HeroTransferWnd": hero_transfer_wnd(),
        "HeroReborn/HeroUnPackWnd": hero_un_pack_wnd(),
        "HeroReborn/ItemTransferCardWnd": item_transfer_card_wnd(),
    }

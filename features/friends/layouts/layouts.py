"""The friend windows under content/Prefabs/UI/Friend/ (the friend window with its relation list,
add and application panels; the private chat; the invitation gift; the invitation-code panel).
Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, collider, grid_view, label, node, panel, sprite, widget
from parts import button, lb, shifted, sp, tip_dot, yellow_button


def tab(name, pos, w=160):
    # A long caption shrinks to the tab's width.
    return button(name, "zuoyeqian_changtai", w, 60, pos, [
        node("btnLb", None, [label(w=w - 16, h=30, overflow="ShrinkContent")]),
        sp("selected", "zuoyeqian_dangqian", w, 60, active=False),
        tip_dot("tipsp"),
    ])


def scroll(pos, clip, depth):
    """A clipped view with the grid's content under it."""
    return node("scroll", pos, [grid_view(*clip, depth)], [node("content", None, [widget(10, 10)])])


def base_cell():
    """The role block every row embeds: its head place, title badge, name and fighting force."""
    return node("FriendBaseCell", None, [widget(300, 100)], [
        sp("bgSp", "haoyou_di", 300, 100),
        node("headPos", (-100, 0)),
        # The title badge and the fight icon stand before their plates, each plate running from
        # just past them to the block's right part; a name at its longest keeps to its plate.
        sp("nameBgSp", "haoyou_mingzidi", 160, 30, (68, 20)),
        sp("titleSp", "1zjm_huizhang0", 30, 30, (-32, 20)),
        lb("nameLb", (-12, 20), w=152, h=26, pivot="Left", **FIT),
        sp("fightBgSp", "fight_bg", 160, 30, (68, -20)),
        sp("fightIconSp", "icon_fight", 30, 30, (-32, -20)),
        lb("fightLb", (68, -20), 18),
    ], active=False)


def friend_row():
    # The row's left part holds the inspect and chat buttons, which the row moves along x by the
    # role's relation; the role block and the gift and add buttons stand to their right, so the
    # block's head lies under neither button. The list hangs a row 3 below the middle of its place
    # and stops 2 short of its content's end, so the parts sit 2 up: the last row's block ends
    # above where the list stops.
    return node("FriendCell", None, [widget(420, 106)], shifted((0, 2), [
        node("pos", (190, 0)),
        lb("onlineLb", (420, 20), 18),
        button("showBtn", "btn_chakan", 56, 56, (-72, -20)),
        button("chatBtn", "btn_liaotian", 56, 56, (-136, -20), [tip_dot("tipsp")]),
        button("giftBtn", "btn_liwu", 56, 56, (520, 0), [node("effect", None, [sprite("send_food_1", 56, 56)],
                                                              active=False)]),
        yellow_button("addBtn", (520, 0), active=False),
    ]), active=False)


def panel_row(name):
    """A row of the add or the application panel: the block, then the apply or the agree and refuse
    buttons."""
    # The list places a row's centre 164 in from its view's left edge, so the block starts 164 left
    # of the centre, where the view begins, as in the relation list's rows.
    return node(name, None, [widget(420, 106)], [
        node("pos", (-14, 0)),
        node("apply", (196, 0), None, [yellow_button("applyBtn"), lb("doneLb", active=False)]),
        # The agree and refuse buttons stand right of the role block, clear of its name and force.
        node("opt", (296, 0), None, [yellow_button("agreeBtn", (-80, 0)), yellow_button("refuseBtn", (80, 0))],
             active=False),
    ], active=False)


def friend_wnd():
    return node("FriendWnd", None, [panel(0), widget(1136, 640)], [
        node("top", (0, 280)),
        # The side tabs fit between the screen's left edge and the lists' views, their dots too.
        node("tabs", (-504, 120), None, [tab("tab0", (0, 0), 128), tab("tab1", (0, -80), 128), tab("tab2", (0, -160), 128)]),
        base_cell(),
        node("panels", (60, -20), None, [
            node("list", None, None, [
                node("subtabs", (0, 240), None, [tab("sub0", (-200, 0)), tab("sub1", (0, 0)), tab("sub2", (200, 0))]),
                # Right of the side tabs' dots.
                scroll((-486, 200), (980, 430), 1),
                friend_row(),
                # Shown in the empty list's place: a panel of its own lies over the list's drag surface.
                node("nofriend", (0, 0), [panel(2)], [lb("tipLb"), yellow_button("addBtn", (0, -60))], active=False),
                # Below the list's view, whose height the window gives it.
                node("bottom", (0, -258), None, [yellow_button("allBtn", (300, 0), [sp("tipsp", "hongdian", 24, 24, (60, 14), active=False)])]),
            ]),
            node("add", None, [panel(2)], [
                node("inner", (0, 240), None, [tab("sub0", (-100, 0)), tab("sub1", (100, 0))]),
                node("top", (0, 180), None, [
                    # The search field shows its frame and ends before the search button.
                    node("input", (-160, 0), [sprite("input_frame", 280, 40), collider(280, 40)]),
                    # The search button says what it does by its picture, as the league's does.
                    button("searchBtn", "btn_search", 100, 50, (60, 0)),
                    yellow_button("refreshBtn", (240, 0)),
                ]),
                lb("emptyLb", (0, 0), 22, active=False),
                # The list's view hangs from its top-left corner, just below the search row and
                # right of the side tabs' dots, as the relation list's; it is short enough to end
                # above the screen's bottom edge.
                scroll((-486, 150), (980, 440), 3),
                panel_row("FriendAddCell"),
            ], active=False),
            node("apply", None, [panel(4)], [
                node("top", (0, 180), None, [node("input", (-150, 0), [widget(300, 40), collider(300, 40)])]),
                lb("emptyLb", (0, 0), 22, active=False),
                # The panel gives its list 1000 across: right of the side tabs' dots, it ends at
                # the screen's right edge.
                scroll((-492, 240), (1000, 540), 5),
                panel_row("FriendApplyCell"),
            ], active=False),
        ]),
    ])


def header(name, children, active):
    return node(name, None, None, [lb("titleLb", (-100, 0), 22)] + children, active=active)


# The text fields take a tap of their own: each carries its box.
def friend_chat_wnd():
    return node("FriendChatWnd", None, [panel(0), widget(1000, 600)], [
        button("closeBtn", "btn_close", 60, 60, (470, 270)),
        node("top", (0, 240), None, [
            header("friend", [lb("countLb", (60, 0), 22)], True),
            header("stranger", [yellow_button("addBtn", (200, 0))], False),
            header("enemy", [lb("countLb", (60, 0), 22)], False),
        ]),
        node("content", (0, 0), None, [
            # The messages end above the input row.
            scroll((-490, 170), (980, 390), 1),
            node("time", (0, 190), None, [sp("timeBg", "liaotian_shijian", 200, 30), lb("timeLb", None, 18)],
                 active=False),
        ]),
        node("input", (0, -250), None, [
            node("inputField", (-100, 0), [sprite("input_frame", 700, 50), collider(700, 50)]),
            yellow_button("sendBtn", (380, 0)),
        ]),
    ])


def friend_gift_wnd():
    return node("FriendGiftWnd", None, [panel(0), widget(600, 400)], [
        lb("titleLb", (0, 160), 26),
        button("closeBtn", "btn_close", 60, 60, (270, 170)),
        node("itemPos", (0, 38)),
        lb("tipLb", (0, -60), 22),
        yellow_button("getBtn", (0, -140)),
    ])


def tier():
    return node("tierTmpl", None, [widget(160, 200)], [
        lb("titleLb", (0, 80), 20),
        button("icon", "libao", 100, 100, (0, 10)),
        sp("canSp", "kelingqu", 40, 40, (50, 50), active=False),
        yellow_button("getBtn", (0, -70)),
        sp("takenSp", "yilingqu", 80, 40, (0, -70), active=False),
    ], active=False)


def friend_invent_panel():
    return node("FriendInventPanel", None, [widget(1000, 560)], [
        node("code", (-300, 220), None, [lb("titleLb"), lb("codeLb", (160, 0), 24)]),
        node("count", (200, 220), None, [lb("titleLb"), lb("countLb", (160, 0), 24)]),
        lb("tipLb", (0, 170), 18),
        node("rewards", (-400, 40)),
        tier(),
        node("submit", (0, -200), None, [
            lb("rewardTitleLb", (-300, 0)),
            button("rewardIcon", "icon_gold", 40, 40, (-200, 0)),
            lb("rewardNumLb", (-150, 0)),
            node("input", (150, 0), None, [
                node("inputField", (-80, 0), [widget(260, 44), collider(260, 44)]),
                yellow_button("confirmBtn", (150, 0)),
            ]),
            node("done", (150, 0), None, [lb("titleLb", (-80, 0)), lb("nameLb", (80, 0))], active=False),
        ]),
    ])


def layouts(ui_root):
    return {
        "Friend/FriendWnd": friend_wnd(),
        "Friend/FriendChatWnd": friend_chat_wnd(),
        "Friend/FriendGiftWnd": friend_gift_wnd(),
        "Friend/FriendInventPanel": friend_invent_panel(),
    }

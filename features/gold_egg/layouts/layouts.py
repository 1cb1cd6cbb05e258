"""The gold egg's windows under content/Prefabs/UI/GoldEgg/: the event's main window with the egg,
its smash buttons and the bar of target boxes; the ranking with its row template; the rules with
the player's own reward and the rank bands; the reward preview in two tabs; the target reward and
its gift rewards; and the pop-up that offers another player's server gift. Written by
tools/layouts/make_layouts.py.
"""

from prefab import FIT, collider, grid_view, label, node, panel, sprite, widget
from parts import button, lb, shifted, sp


def action(name, y):
    return node(name, (-120, y), None, [
        button("actionBtn", "btn_yellow", 160, 56, None, [lb("countLb")]),
        # The price's icon shows the gold's tip while held.
        node("costSp", (110, 0), [sprite("res_gold", 30, 30), collider(30, 30)]),
        lb("costLb", (150, 0), 18),
        # Only the first grade is ever free: the others keep the price.
        node("freeLb", (130, 0), [label(size=18)], active=False),
    ])


def box(name, y, active=True, drop=0):
    # `drop` lowers the parts inside the box: the bar places its last box only 30 above the one
    # before it, and that box's parts hang lower by a step and those 30, so that it shows a step
    # further on, as every other box does.
    return node(name, (0, y), [widget(120, 95)], [
        node("progress", (0, drop), [sprite("bar_fill", 20, 95), {"type": "UIProgressBar", "value": 0}]),
        sp("finishSp", "finish_mark", 30, 30, (30, drop), active=False),
        lb("targetLb", (-50, drop), 16),
        node("boxSp", (40, drop), [sprite("box_closed", 60, 60), collider(60, 60)]),
    ], active)


def gold_egg_wnd():
    return node("GoldEggWnd", None, [panel(0), widget(1136, 640)], [
        node("top", (0, 280), None, [
            # The countdown stands under the title bar and above the egg's tip, its caption ending
            # where the time starts.
            lb("timeTitleLb", (-330, -48), 18, pivot="Right"),
            lb("timeLb", (-320, -48), 18, pivot="Left"),
            button("previewBtn", "btn_yellow", 140, 50, (400, -60), [lb("btnLb")]),
        ]),
        # High enough that the lowest smash row stays on the screen.
        node("left", (-250, 40), None, [
            node("eggbgSp", None, [sprite("egg_bg", 300, 300)]),
            sp("eggSp", "putong_jindan", 220, 260),
            sp("brokenSp", "broken_jindan", 220, 260, active=False),
            node("normal", None, None, [
                lb("lefttosuperLb", (0, 170), 18),
                # On the egg's ground, under the egg.
                lb("freetimeLb", (0, -140), 16),
                sp("lineSp", "line", 200, 2, (0, -165)),
                action("action_1", -190),
                action("action_10", -250),
                action("action_50", -310),
            ]),
            node("super", None, None, [
                lb("tipLb", (0, 170), 20),
                lb("freeLb", (0, -150), 18),
                button("actionBtn", "btn_yellow", 160, 56, (0, -200), [lb("btnLb")]),
            ], active=False),
        ]),
        node("righttop", (250, 200), None, [
            lb("countLb", (-100, 0), 18),
            lb("rankLb", (-100, -30), 18),
            # Below the preview button above it, and above the target bar's view.
            button("rankBtn", "btn_yellow", 120, 50, (150, -35), [lb("btnLb")]),
        ]),
        node("right", (250, -60), None, [
            # The bar's view hangs from its top-left corner, and so does its content.
            node("scrollview", (-280, 200), [grid_view(560, 400)], [
                node("content", None, [widget(10, 10)], [
                    node("bar", (280, -50), None, [
                        # The track runs down from the top box's upper edge; the window makes it as
                        # long as its boxes need (its width, turned to run downwards).
                        dict(node("bgSp", (0, 30), [sprite("bar_bg", 300, 24, pivot="Left")]), rotation=[0, 0, -90]),
                        box("finishend", 0),
                        box("finishmiddle", -95),
                        box("finishstart", -190, drop=-125),
                    ]),
                ]),
            ]),
            sp("arrowSp", "arrow_up", 30, 30, (0, 220), active=False),
        ]),
    ])


def rank_cell():
    # The list places a row's middle 29 left of the middle of its view: the row's parts sit that
    # much further right, inside the view. It places it 16 below the middle of its 102-high place,
    # too: the parts sit 16 higher, so that the last head ends inside the view where the list stops.
    return node("Rankcell", None, [widget(700, 102)], shifted((0, 16), [
        sp("topSp", "ph_haihang1", 70, 70, (-271, 0)),
        lb("rankLb", (-271, 0), 28),
        node("role", (-171, 0), None, [
            node("headpos"),
            sp("effectSp", "ph_effect", 100, 100, active=False),
        ]),
        # The server's and the player's names run from the head's side in a box of their own, to
        # the row's end.
        lb("nameLb", (-120, 20), 22, w=460, h=28, pivot="Left", **FIT),
        lb("countLb", (29, -20), 20),
    ]), active=False)


def rank_wnd():
    return node("GoldEggRankWnd", None, [panel(0), widget(1000, 600)], [
        lb("titleLb", (0, 260), 28),
        button("btnClose", "btn_close", 64, 64, (460, 260)),
        lb("selfrankLb", (-300, 200), 20),
        lb("countLb", (0, 200), 20),
        button("ruleBtn", "btn_yellow", 140, 50, (350, 200), [lb("btnLb")]),
        # The list's view hangs from its top-left corner: centred below the player's rank.
        node("contentview", (-360, 170), [grid_view(720, 420)], [node("content", None, [widget(10, 10)])]),
        lb("emptyLb", (0, 0), 22),
        rank_cell(),
    ])


def slot(name, x):
    # The count stands just right of its icon, so that three slots fit the rules' narrow view.
    # The icon shows its reward's tip while held.
    return node(name, (x, 0), None, [node("ressp", None, [sprite("res_gold", 36, 36), collider(36, 36)]),
                                     node("resLb", (22, 0), [label(size=18, pivot="Left")])])


def slots():
    return [slot("reward1", 0), slot("reward2", 80), slot("reward3", 160)]


def left_lb(name, pos, size=18):
    """A caption that starts where it stands and runs right, as the rules lay their lines out."""
    return node(name, pos, [label(size=size, pivot="Left")])


def explain_wnd():
    # The rules scroll in a 380 by 260 view that hangs from its top-left corner, and so does their
    # content: every line starts 10 in from the view's left edge and ends inside its right one.
    return node("GoldEggExplainWnd", None, [panel(0), widget(460, 400)], [
        lb("titleLb", (0, 170), 26),
        button("btnClose", "btn_close", 64, 64, (200, 170)),
        node("contentview", (-190, 130), [grid_view(380, 260)], [
            node("content", None, [widget(10, 10)], [
                left_lb("rankcaptionLb", (10, -20)),
                left_lb("rankLb", (120, -20)),
                left_lb("countLb", (10, -50)),
                left_lb("rewardcaptionLb", (10, -85)),
                left_lb("norewardLb", (130, -85)),
                node("selfreward", (150, -85), None, slots()),
                # The text wraps within the view and hangs from its top: the bands follow below it.
                node("explainLb", (10, -110), [label(size=16, w=360, pivot="TopLeft", overflow="ResizeHeight")]),
                node("rankreward", (10, -140), None, [
                    left_lb("captionLb", (0, -10)),
                    node("rewardnode", (0, -40), None, [
                        # A band's slots follow its rank, 40 after the rank's text.
                        node("rewardcell", None, [dict(widget(360, 40), pivot="Left")], [
                            left_lb("rankLb", None),
                            node("rewardnode", (120, 0), None, slots()),
                        ], active=False),
                    ]),
                ]),
            ]),
        ]),
    ])


def preview_wnd():
    return node("GoldEggRewardPreWnd", None, [panel(0), widget(1000, 600)], [
        lb("titleLb", (0, 260), 28),
        button("btnClose", "btn_close", 64, 64, (460, 260)),
        lb("tipLb", (0, 150), 18),
        node("tabs", (0, 200), None, [
            button("normalBtn", "jiugongge_shangyeqian_dq", 160, 50, (-90, 0), [lb("btnLb")]),
            button("superBtn", "jiugongge_shangyeqian_ct", 160, 50, (90, 0), [lb("btnLb")]),
        ]),
        node("gridarea", (-500, 135), [grid_view(1000, 415)], [node("content", None, [widget(10, 10)])]),
        # The list's view on the super tab, where the tip above it takes its top 40.
        node("superview", None, [widget(1000, 375)]),
    ])


def target_reward_wnd():
    # The own rewards run from the window's left edge as far as the gift block, or the right edge
    # without it, and on in a second line below, above the gift's tip and the claim.
    return node("GoldEggTargetRewardWnd", None, [panel(0), widget(700, 480)], [
        node("content", None, None, [
            lb("titleLb", (0, 200), 26),
            button("btnClose", "btn_close", 64, 64, (320, 200)),
            node("itempos", (-300, 110)),
            node("otherreward", (200, 110), None, [
                button("otherBtn", "gift_box", 90, 90),
                lb("countLb", (30, -30), 18),
            ], active=False),
            lb("tipsLb", (0, -80), 16),
            button("getBtn", "btn_yellow", 160, 56, (0, -170), [lb("btnLb")]),
            lb("stateLb", (0, -170), 18),
        ]),
    ])


def other_reward_wnd():
    # The gifts run across the window, five to a line, and on in a second line below.
    return node("GoldEggOtherRewardWnd", None, [panel(0), widget(840, 440)], [
        node("content", None, None, [
            lb("titleLb", (0, 180), 26),
            button("btnClose", "btn_close", 64, 64, (385, 180)),
            node("itempos", (0, 70)),
            lb("tipsLb", (0, -150), 16),
        ]),
    ])


def rob_wnd():
    return node("GoldEggOtherRewardTipWnd", None, [panel(0), widget(500, 260)], [
        node("content", None, None, [
            sp("bgSp", "gift_bg", 480, 240),
            node("effectpos", (0, 40)),
            button("rewardBtn", "btn_yellow", 200, 60, (0, -70), [lb("btnLb")]),
        ]),
    ])


def layouts(ui_root):
    return {
        "GoldEgg/GoldEggWnd": gold_egg_wnd(),
        "GoldEgg/GoldEggRankWnd": rank_wnd(),
        "GoldEgg/GoldEggExplainWnd": explain_wnd(),
        "GoldEgg/GoldEggRewardPreWnd": preview_wnd(),
        "GoldEgg/GoldEggTargetRewardWnd": target_reward_wnd(),
        "GoldEgg/GoldEggOtherRewardWnd": other_reward_wnd(),
        "GoldEgg/GoldEggOtherRewardTipWnd": rob_wnd(),
    }

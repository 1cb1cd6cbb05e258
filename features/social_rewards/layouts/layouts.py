"""The social-network rewards window under content/Prefabs/UI/Facebook/ (the strip, the like, share
and invite panels). Written by tools/layouts/make_layouts.py.
"""

from prefab import grid_view, label, node, panel, sprite, widget
from parts import button, lb, sp, tip_dot, yellow_button


def ad_cell():
    # The list stands a row's middle 276 in from its view's left edge and 36 below its top edge,
    # 152 a row: the row's parts lie from 36 above that point to 116 below it, the rewards (96
    # high, their centres 16 below the rewards' place) starting 220 left of it.
    return node("adTmpl", None, [widget(680, 152)], [
        lb("titleLb", (-120, 10)),
        node("rewards", (-220, -50)),
        yellow_button("watchBtn", (270, -30)),
        lb("countLb", (270, -90), 18),
    ], active=False)


def tier_cell():
    # The list stands a row's middle 276 in from its view's left edge and 33 below its top edge,
    # 152 a row: the row's parts lie from 33 above that point to 119 below it, the title on top and
    # the rewards (96 high, their centres 16 below the rewards' place) under it, the first keeping
    # inside the view's left edge; four rewards end before the state.
    return node("tierTmpl", None, [widget(680, 152)], [
        lb("titleLb", (-190, 15)),
        node("rewards", (-225, -40)),
        node("state", (240, -43), None, [node("bgSp", None, [sprite("fb_complete_bg", 140, 50)]), lb("stateLb")]),
    ], active=False)


def facebook_wnd():
    return node("FacebookWnd", None, [panel(0), widget(1136, 640)], [
        lb("titleLb", (0, 290), 28),
        button("closeBtn", "btn_close", 60, 60, (520, 290)),
        # The panels' headings: all three panels show at once, so the headings take no tap.
        node("top", (0, 230), None, [
            sp(name, "btn_yellow", 140, 56, (x, 0), [lb("btnLb"), tip_dot("tipsp")])
            for name, x in (("likeBtn", -200), ("shareBtn", 0), ("inviteBtn", 200))
        ]),
        # The three panels show at once, side by side, each at three fifths of its size: two 700-wide
        # list views and the share rewards would not fit the screen at their own size. The like
        # list on the left and the invite list on the right hang from their views' top-left
        # corners below their panels' tips; the share rewards stand between them.
        scaled(node("like", (-340, 0), None, [
            lb("tipLb", (0, 160)), lb("fansLb", (0, 130), active=False),
            node("scroll", (-350, 80), [grid_view(700, 380)], [node("content", None, [widget(10, 10)])]),
            ad_cell(),
            yellow_button("likeBtn", (0, -330))]), 0.6),
        # The share tip wraps inside the rewards' width; three rewards a line, 155 apart.
        scaled(node("share", (-86, 0), None, [
            node("tipLb", (155, 160), [label(size=20, w=290, overflow="ResizeHeight")]),
            node("items", (0, 60)),
            yellow_button("shareBtn", (155, -330))]), 0.6),
        scaled(node("invite", (360, 0), None, [
            lb("tipLb", (0, 160)), lb("tip1Lb", (0, 130)), lb("countLb", (0, 100)),
            node("scroll", (-358, 80), [grid_view(700, 380, 3)], [node("content", None, [widget(10, 10)])]),
            tier_cell(),
            yellow_button("inviteBtn", (0, -330))]), 0.6),
    ])


def scaled(n, k):
    n["scale"] = [k, k, 1]
    return n


def layouts(ui_root):
    return {"Facebook/FacebookWnd": facebook_wnd()}

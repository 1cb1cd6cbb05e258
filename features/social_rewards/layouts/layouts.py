"""The social-network rewards window under content/Prefabs/UI/Facebook/ (the strip, the like, share
and invite panels). Written by tools/layouts/make_layouts.py.
"""

from prefab import label, node, panel, sprite, widget
from parts import button, lb, tip_dot, yellow_button


def ad_cell():
    return node("adTmpl", None, [widget(680, 152)], [
        lb("titleLb", (-200, 50)),
        node("rewards", (-300, 0)),
        yellow_button("watchBtn", (240, 0)),
        lb("countLb", (240, -50), 18),
    ], active=False)


def tier_cell():
    # The list stands a row's middle 276 in from its view's left edge: the first reward keeps inside.
    return node("tierTmpl", None, [widget(680, 152)], [
        lb("titleLb", (-190, 50)),
        node("rewards", (-225, 0)),
        node("state", (240, 0), None, [node("bgSp", None, [sprite("fb_complete_bg", 140, 50)]), lb("stateLb")]),
    ], active=False)


def facebook_wnd():
    return node("FacebookWnd", None, [panel(0), widget(1136, 640)], [
        lb("titleLb", (0, 290), 28),
        button("closeBtn", "btn_close", 60, 60, (520, 290)),
        node("top", (0, 230), None, [
            yellow_button("likeBtn", (-200, 0), [tip_dot("tipsp")]),
            yellow_button("shareBtn", (0, 0), [tip_dot("tipsp")]),
            yellow_button("inviteBtn", (200, 0), [tip_dot("tipsp")]),
        ]),
        # The three panels show at once: the like panel's ads above the share rewards on the left,
        # the invite list on the right. The invite list's 700-wide view would reach past the screen
        # beside the 680-wide ads, so that panel shows at three fifths of its size, its view hanging
        # from its top-left corner below the panel's tips.
        node("like", (-200, 0), None, [lb("tipLb", (0, 240)), lb("fansLb", (0, 130), active=False),
                                        node("ads", (0, 170)), ad_cell(), yellow_button("likeBtn", (0, -270))]),
        # The share tip wraps inside the panel's width, so that it ends at the screen's left edge.
        node("share", (-420, -40), None, [node("tipLb", (0, 70), [label(size=20, w=290, overflow="ResizeHeight")]),
                                           node("items", (0, 0)),
                                           yellow_button("shareBtn", (0, -200))]),
        scaled(node("invite", (360, 0), None, [
            lb("tipLb", (0, 160)), lb("tip1Lb", (0, 130)), lb("countLb", (0, 100)),
            node("scroll", (-358, 80), [panel(3, clip=(700, 380))], [node("content", None, [widget(10, 10)])]),
            tier_cell(),
            yellow_button("inviteBtn", (0, -330))]), 0.6),
    ])


def scaled(n, k):
    n["scale"] = [k, k, 1]
    return n


def layouts(ui_root):
    return {"Facebook/FacebookWnd": facebook_wnd()}

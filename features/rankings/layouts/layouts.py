"""The ranking windows' layouts under content/Prefabs/UI/Rank/: the overview with one row per
ranking, and the detail list of one ranking with the player's own place and value. Written by
tools/layouts/make_layouts.py.
"""

from prefab import FIT, grid_view, node, panel, widget
from parts import button, lb, shifted, sp, yellow_button


def scroll(clip, start_x, top=None):
    """The list's view hangs from its top-left corner and its rows start `start_x` in: the corner
    sits that far left of the window's centre, so that the rows are centred, and at the view's top
    (`top` above the window's centre, half the view's height unless given)."""
    return node("contentview", (-start_x, clip[1] // 2 if top is None else top), [grid_view(*clip)],
                [node("content", None, [widget(10, 10)])])


def type_cell():
    return node("cell", None, [widget(700, 102)], [
        sp("typeSp", "phb_jingjichang", 90, 90, (-270, 0)),
        lb("titleLb", (-120, 20), 24),
        lb("myrankLb", (-120, -20), 20),
        # The window places the rank past its caption's drawn end: it reads from its start.
        lb("myrankNumLb", (0, -20), 20, pivot="Left"),
        yellow_button("detailbtn", (250, 0)),
    ], active=False)


def rank_cell():
    # The list places a row's point 67 below its band's top (110 a band): the parts sit 10 above
    # it, so the tallest of them (the head's frame, the effect, the add and chat pictures) keep
    # inside the band.
    return node("cell", None, [widget(700, 110)], shifted((0, 10), [
        sp("medalSp", "ph_haihang1", 70, 70, (-280, 0)),
        lb("numLb", (-280, 0), 28),
        lb("emptyLb", (0, 0), 22),
        node("role", (-200, 0), None, [
            sp("frameSp", "head_frame", 90, 90, None, [
                sp("legendSp", "legend_badge", 30, 30, (-35, 35)),
                sp("tagSp", "like_tag", 30, 30, (35, 35)),
                button("headSp", "head_icon", 80, 80),
            ]),
            sp("effectSp", "ph_effect", 100, 100, None, None, active=False),
            # The name and level run from the head's side in a box of their own, up to the add
            # picture.
            lb("nameLb", (50, 20), 22, w=310, h=28, pivot="Left", **FIT),
        ]),
        node("legend", (60, -20), None, [button("iconSp", "res_legend", 36, 36), lb("numLb", (60, 0), 20)]),
        node("like", (60, -20), None, [sp("thumbSp", "dianzandamuzhi", 36, 36), lb("numLb", (60, 0), 20)]),
        node("fight", (60, -20), None, [sp("bgSp", "fight_bg", 160, 30), lb("numLb", None, 20)]),
        button("checkbtn", "btn_yellow", 120, 50, (280, 0), [lb("btnLb")]),
        # The add and chat pictures answer no tap: without a collider they leave a finger's drag to
        # the list. They stand clear of the check button.
        sp("addbtn", "btn_add", 50, 50, (194, 25)),
        sp("chatbtn", "btn_chat", 50, 50, (194, -25)),
    ]), active=False)


def rank_wnd():
    return node("RankWnd", None, [panel(0), widget(1136, 640)], [
        lb("titleLb", (0, 280), 28),
        button("btnClose", "btn_close", 64, 64, (530, 280)),
        scroll((720, 500), 318),
        type_cell(),
    ])


def rank_detail_wnd():
    return node("RankDetailWnd", None, [panel(0), widget(1136, 640)], [
        # The title stands between the three counters at the top left and the close button.
        lb("titleLb", (230, 280), 28),
        button("btnClose", "btn_close", 64, 64, (530, 280)),
        node("top", (-300, 280)),
        lb("myrankLb", (-340, 220), 22),
        lb("myrankNumLb", (-220, 220), 22, pivot="Left"),
        button("recordbtn", "btn_yellow", 140, 50, (250, 220), [lb("btnLb")]),
        button("detailbtn", "btn_yellow", 140, 50, (400, 220), [lb("btnLb")]),
        node("self", (0, 220), None, [
            node("fight", None, None, [lb("captionLb", (-60, 0)), sp("bgSp", "fight_bg", 160, 30, (80, 0)),
                                       lb("numLb", (80, 0))]),
            node("own", None, None, [lb("captionLb", (-60, 0)), button("iconSp", "res_legend", 36, 36, (20, 0)),
                                     lb("numLb", (60, 0))]),
        ]),
        # The list's view starts below the line of the own place and the buttons beside it, so its
        # touch area takes none of their taps.
        scroll((720, 420), 317, 188),
        lb("emptyLb", (0, 0), 22),
        rank_cell(),
    ])


def layouts(ui_root):
    return {"Rank/RankWnd": rank_wnd(), "Rank/RankDetailWnd": rank_detail_wnd()}

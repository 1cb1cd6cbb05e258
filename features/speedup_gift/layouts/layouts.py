"""The speed-up gift windows' layouts under content/Prefabs/UI/SpeedUpGift/: the event window with
its countdown, total, reward steps and ranking, and the rank-reward preview. Written by
tools/layouts/make_layouts.py.
"""

from prefab import FIT, grid_view, label, node, panel, tap, widget
from parts import lb, shifted, sp


def scroll(clip, pos=None):
    return node("view", pos, [grid_view(*clip)], [node("content", None, [widget(10, 10)])])


def content_cell():
    # The steps' list places a row 52 in from its view's left edge and 96 down from its top: the
    # row's parts sit 258 right and 22 up, so that the row fills the 620-wide view.
    return node("contentcell", None, [widget(620, 148)], shifted((258, 22), [
        sp("bgSp", "jsl_cell_bg", 620, 144),
        # The title starts at the rewards' left edge and runs right.
        node("titleLb", (-300, 50), [label(size=22, pivot="Left")]),
        # Five rewards at 0.8 of their size, 98 apart: from 8 in from the row's left edge.
        node("itempos", (-264, -10)),
        # The step's condition wraps between the last reward and the row's right edge, where the
        # claim button and the claimed mark stand once the step is reached.
        node("desLb", (240, 0), [label(size=18, w=130, overflow="ResizeHeight")]),
        node("getBtn", (240, 0), tap(130, 54, "btn_yellow"), [
            lb("label"),
            sp("effectSp", "btn_effect", 140, 64, None, None, active=False),
        ], active=False),
        sp("hadget", "had_get", 120, 50, (240, 0), [lb("label")], active=False),
    ]), active=False)


def rank_cell():
    # The ranking's list places a row 460 in from its view's left edge and 85 down from its top:
    # the row's parts sit 260 left and 49.5 up, inside the 400-wide view.
    return node("rankcell", None, [widget(400, 71)], shifted((-260, 49.5), [
        lb("rankLb", (-160, 0), 22),
        # The name runs from past the place in a box of its own, up to the time.
        lb("nameLb", (-136, 0), 20, w=200, h=24, pivot="Left", **FIT),
        lb("timeLb", (110, 0), 18),
    ]), active=False)


def speedup_gift_wnd():
    return node("SpeedUpGiftWnd", None, [panel(0), widget(1136, 640)], [
        node("top", (0, 280), None, [
            lb("titleLb", None, 28),
            node("closeBtn", (530, 0), tap(64, 64, "btn_close")),
        ]),
        lb("cdCaptionLb", (-420, 220), 20),
        lb("cdLb", (-300, 220), 20),
        lb("tipsLb", (-200, 190), 18),
        lb("totalLb", (-200, 160), 20),
        node("content", (-520, 130), None, [scroll((620, 440))]),
        content_cell(),
        node("rank", (120, 130), None, [
            lb("titleLb", (260, 30), 22),
            scroll((400, 300)),
            lb("emptyLb", (260, -150), 20),
            lb("myCaptionLb", (200, -330), 20),
            lb("myRankLb", (320, -330), 20),
        ]),
        rank_cell(),
        node("previewBtn", (380, -260), tap(160, 56, "btn_yellow"), [lb("label")]),
    ])


def preview_cell():
    # The five rewards stand 118 apart in the item position's own space; at 0.7 of that all five
    # fit right of the band's title, inside the row and its height.
    items = node("itempos", (-120, 0))
    items["scale"] = [0.7, 0.7, 1]
    return node("previewcell", None, [widget(560, 78)], [
        lb("titleLb", (-220, 0), 20),
        items,
    ], active=False)


def speedup_gift_preview_wnd():
    return node("SpeedUpGiftPreviewWnd", None, [panel(0), widget(700, 560)], [
        lb("titleLb", (0, 240), 26),
        node("closeBtn", (320, 240), tap(64, 64, "btn_close")),
        lb("tipsLb", (0, 200), 18),
        scroll((560, 380), (-280, 170)),
        preview_cell(),
    ])


def layouts(ui_root):
    return {"SpeedUpGift/SpeedUpGiftWnd": speedup_gift_wnd(),
            "SpeedUpGift/SpeedUpGiftPreviewWnd": speedup_gift_preview_wnd()}

"""The thumb button that stands next to another player, under content/Prefabs/UI/Base/: the button
with its sprite, the count and the hidden "+1" that the success flight copies; and under
content/Prefabs/UI/Rank/ the record of evaluations received and the like ranking's explanation.
Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, collider, grid_view, label, node, panel, sprite, tap, widget
from parts import lb, sp


def record_cell():
    # The list puts a row's node a few points in from the view's top-left corner, so the row hangs
    # from its own top-left corner too.
    return node("RecordCell", None, [dict(widget(940, 52), pivot="TopLeft")], [
        sp("typeSp", "dianzandamuzhi", 36, 40, (30, -26)),
        # The record's text runs from the content's origin rightwards, so its pieces hang from
        # their top-left corners, a line's middle level with the thumb's.
        node("msg", (70, -16), None, [
            node("content", None, [widget(640, 40)]),
            node("ChatLabel", None, [label(size=18, h=20, pivot="TopLeft")], active=False),
        ]),
        lb("timeLb", (850, -26), 16),
    ])


def evaluate_record_wnd():
    return node("EvaluateRecordWnd", None, [panel(0), widget(1000, 560)], [
        node("closeBtn", (470, 250), tap(60, 60, "btn_close")),
        lb("titleLb", (0, 250), 26),
        # The caption runs right from inside the window's left edge to short of the thumb.
        lb("beStrLb", (-480, 200), 20, w=156, h=24, pivot="Left", **FIT),
        sp("likeSp", "dianzandamuzhi", 36, 40, (-300, 200)),
        lb("likeLb", (-270, 200), 20),
        sp("hateSp", "dianzandamuzhi1", 36, 40, (-150, 200)),
        lb("hateLb", (-120, 200), 20),
        lb("emptyLb", (0, 0), 20, active=False),
        # The list's view hangs from its top-left corner: centred below the counts.
        node("list", (-470, 170), [grid_view(940, 400)], [node("content")]),
        record_cell(),
    ])


def left_lb(name, pos, size=20):
    """A label that starts where it stands and runs right: the rules lay each line out from the
    view's left edge, and a rank's rewards after its text."""
    return node(name, pos, [label(size=size, pivot="Left")])


def reward_slot(i, y=0):
    # The count stands just right of its icon, so that three slots fit the rules' narrow view. The
    # icon shows its reward's tip while held.
    return node("reward%d" % i, (80 * (i - 1), y), None, [
        node("iconSp", None, [sprite("icon_gold", 34, 34), collider(34, 34)]),
        left_lb("numLb", (21, 0), 18),
    ])


def explain_row():
    # A row of the rank table: placed 42 apart from the table's top, its parts below the table's
    # caption.
    return node("RowCell", None, None, [
        left_lb("rankLb", (0, -40), 18),
        reward_slot(1, -40),
        reward_slot(2, -40),
        reward_slot(3, -40),
    ])


def evaluate_explain_wnd():
    # The rules scroll in a 380 by 260 view that hangs from its top-left corner, and so does their
    # content: every line starts 10 in from the view's left edge and ends inside its right one.
    return node("EvaluateExplainWnd", None, [panel(0), widget(460, 400)], [
        node("closeBtn", (200, 170), tap(60, 60, "btn_close")),
        lb("titleLb", (0, 170), 26),
        node("scroll", (-190, 130), [grid_view(380, 260)], [
            node("content", None, [widget(10, 10)], [
                left_lb("rankStrLb", (10, -20)),
                left_lb("rankLb", (130, -20)),
                left_lb("leftStrLb", (10, -55)),
                sp("likeSp", "dianzandamuzhi", 30, 34, (215, -55)),
                left_lb("likeLb", (235, -55)),
                sp("hateSp", "dianzandamuzhi1", 30, 34, (290, -55)),
                left_lb("hateLb", (310, -55)),
                left_lb("rewardStrLb", (10, -90)),
                node("myReward", (150, -90), None, [reward_slot(1), reward_slot(2), reward_slot(3)]),
                node("noRewardLb", (130, -90), [label(size=20, pivot="Left")], active=False),
                # The text wraps within the view and hangs from its top: the table follows below it.
                node("explainLb", (10, -115), [label(size=18, w=360, pivot="TopLeft", overflow="ResizeHeight")]),
                node("table", (10, -150), None, [left_lb("captionLb", (0, -10)), explain_row()]),
            ]),
        ]),
    ])


def base_dian_zan():
    return node("BaseDianZan", None, [widget(80, 90)], [
        node("btn", (0, 10), tap(58, 72, "dianzandamuzhi")),
        node("numLb", (0, -40), [label(size=18)]),
        node("addLb", (30, 20), [label(size=20)], active=False),
    ])


def layouts(ui_root):
    return {
        "Base/BaseDianZan": base_dian_zan(),
        "Rank/EvaluateRecordWnd": evaluate_record_wnd(),
        "Rank/EvaluateExplainWnd": evaluate_explain_wnd(),
    }

"""The thumb button that stands next to another player, under content/Prefabs/UI/Base/: the button
with its sprite, the count and the hidden "+1" that the success flight copies; and under
content/Prefabs/UI/Rank/ the record of evaluations received and the like ranking's explanation.
Written by tools/layouts/make_layouts.py.
"""

from prefab import label, node, panel, tap, widget
from parts import lb, sp


def record_cell():
    # The list puts a row's node a few points in from the view's top-left corner, so the row hangs
    # from its own top-left corner too.
    return node("RecordCell", None, [dict(widget(940, 52), pivot="TopLeft")], [
        sp("typeSp", "dianzandamuzhi", 36, 40, (30, -26)),
        node("msg", (70, -14), None, [
            node("content", None, [widget(640, 40)]),
            lb("ChatLabel", None, 18, active=False),
        ]),
        lb("timeLb", (850, -26), 16),
    ])


def evaluate_record_wnd():
    return node("EvaluateRecordWnd", None, [panel(0), widget(1000, 560)], [
        node("closeBtn", (470, 250), tap(60, 60, "btn_close")),
        lb("titleLb", (0, 250), 26),
        lb("beStrLb", (-440, 200), 20),
        sp("likeSp", "dianzandamuzhi", 36, 40, (-300, 200)),
        lb("likeLb", (-270, 200), 20),
        sp("hateSp", "dianzandamuzhi1", 36, 40, (-150, 200)),
        lb("hateLb", (-120, 200), 20),
        lb("emptyLb", (0, 0), 20, active=False),
        # The list's view hangs from its top-left corner: centred below the counts.
        node("list", (-470, 170), [panel(2, clip=(940, 400))], [node("content")]),
        record_cell(),
    ])


def reward_slot(i):
    return node("reward%d" % i, (120 * (i - 1), 0), [widget(110, 40)], [
        sp("iconSp", "icon_gold", 34, 34, (-30, 0)),
        lb("numLb", (20, 0), 18),
    ])


def explain_row():
    return node("RowCell", None, [widget(520, 40)], [
        lb("rankLb", (0, 0), 18),
        reward_slot(1),
        reward_slot(2),
        reward_slot(3),
    ])


def evaluate_explain_wnd():
    return node("EvaluateExplainWnd", None, [panel(0), widget(900, 560)], [
        node("closeBtn", (420, 250), tap(60, 60, "btn_close")),
        lb("titleLb", (0, 250), 26),
        node("scroll", (0, -20), [panel(2, clip=(380, 260))], [
            node("content", (0, 120), [widget(540, 600)], [
                lb("rankStrLb", (-250, 0), 20),
                lb("rankLb", (-120, 0), 20),
                lb("leftStrLb", (-250, -40), 20),
                sp("likeSp", "dianzandamuzhi", 30, 34, (-100, -40)),
                lb("likeLb", (-70, -40), 20),
                sp("hateSp", "dianzandamuzhi1", 30, 34, (0, -40)),
                lb("hateLb", (30, -40), 20),
                lb("rewardStrLb", (-250, -80), 20),
                node("myReward", (-120, -80), None, [reward_slot(1), reward_slot(2), reward_slot(3)]),
                lb("noRewardLb", (-120, -80), 20, active=False),
                lb("explainLb", (-250, -120), 18),
                node("table", (-250, -180), None, [lb("captionLb", (0, 0), 20), explain_row()]),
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

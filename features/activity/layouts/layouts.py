"""The activity hub's list windows under content/Prefabs/UI/Activity/: the wonderful and the charge
lists with their shared row, and the daily list with its row inside. Written by
tools/layouts/make_layouts.py.
"""

from prefab import grid_view, node, panel, sprite, tap, widget
from parts import lb, shifted, sp


def go_button(name, pos):
    return node(name, pos, tap(120, 50, "btn_yellow"), [lb("btnLb"), node("tipSp", (50, 20), [sprite("red_dot", 24, 24, depth=6)], active=False)])


def scroll(name, clip):
    """A list's clipping panel; the list's view hangs from its top-left corner, which sits where
    the view is centred in the window."""
    return node(name, (-clip[0] // 2, clip[1] // 2), [grid_view(*clip)], [node("content", None, [widget(10, 10)])])


def list_wnd(name):
    return node(name, None, [panel(0), widget(1136, 640)], [
        lb("titleLb", (0, 280), 28),
        node("closeBtn", (530, 280), tap(64, 64, "btn_close")),
        scroll("tagwg", (700, 520)),
    ])


def activity_cell():
    return node("ActivityCell", None, [widget(420, 108)], [
        node("tagSp", (-150, 0), [sprite("", 80, 80)]),
        # The name runs right from its icon and wraps before the button.
        lb("tagLb", (-100, 0), 22, w=176, pivot="Left", overflow="ResizeHeight"),
        go_button("chooseBtn", (140, 0)),
    ])


def daily_wnd():
    # The window closes on a tap outside: its background shows where it ends, around the list's
    # whole view, and the close button stands in its top right corner beside the view.
    return node("DailyActivityWnd", None, [panel(0), widget(880, 620)], [
        sp("bg", "common_di", 880, 620),
        lb("titleLb", (0, 280), 28),
        node("closeBtn", (400, 276), tap(64, 64, "btn_close")),
        scroll("contentwg", (700, 520)),
        # The list places a row's middle 318 in from its view's left edge, 32 left of the view's
        # middle: the row's parts sit that much right, its picture inside the view.
        node("activityCell", None, [widget(700, 109)], shifted((32, 0), [
            node("typeSp", (-280, 0), [sprite("", 80, 80)]),
            lb("titleLb", (-100, 0), 22),
            go_button("detailBtn", (260, 0)),
        ]), active=False),
    ])


def layouts(ui_root):
    return {
        "Activity/ActivityWanderFulWnd": list_wnd("ActivityWanderFulWnd"),
        "Activity/ActivityChargeWnd": list_wnd("ActivityChargeWnd"),
        "Activity/ActivityCell": activity_cell(),
        "Activity/DailyActivity/DailyActivityWnd": daily_wnd(),
    }

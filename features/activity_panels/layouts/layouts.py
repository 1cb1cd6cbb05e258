"""The activity panels under content/Prefabs/UI/Activity/: the accumulated-charge panels (hero and
mount) with their day bar and two boxes, the 3-day box window and the 7-day choose window, the
accumulated quests, the dice board and its result window, beat the boss and the ten-hero draw.
Written by tools/layouts/make_layouts.py.
"""

from prefab import collider, grid_view, node, panel, sprite, tap, widget
from parts import lb


def day_bar():
    marks = [node("finish%d" % n, (-300 + 100 * (n - 1), 0), [sprite("day_finish", 40, 40)]) for n in range(1, 8)]
    labels = [lb("dayLb%d" % n, (-300 + 100 * (n - 1), -40)) for n in range(1, 8)]
    return node("daywg", (0, 40), [widget(700, 100)], marks + labels + [node("currentSp", None, [sprite("day_current", 50, 50)])])


def top_bar():
    # The counters stand at the window's top left, clear of the title and the close button.
    return node("topbar", (-300, 300), [widget(400, 40)])


def scroll(name, clip, pos=None):
    return node(name, pos, [grid_view(*clip)], [node("content", None, [widget(10, 10)])])


def toggle(name, pos=None):
    return node(name, pos, [sprite("gouxuan_di", 40, 40), collider(40, 40), {"type": "UIToggle"}],
                [node("Checkmark", None, [sprite("gouxuan", 40, 40, depth=2)])])


def acc_charge_choose_wnd():
    cell = node("AccChargeChooseCell", None, [widget(160, 210)], [
        node("bgSp", None, [sprite("kuang_di", 160, 210)]),
        node("heropos", (0, 20), [widget(120, 120)]),
        toggle("toggle", (0, -80)),
    ], active=False)
    # Five columns 172 apart from 92 in: the view is as wide as they need, 12 to spare each side,
    # and the close button stands in the window's corner above it.
    return node("AccChargeChooseWnd", None, [panel(0), widget(920, 560)], [
        lb("titleLb", (0, 240), 26),
        node("closeBtn", (430, 256), tap(64, 64, "btn_close")),
        # The list's view hangs from its top-left corner: centred between the title and the sure
        # button.
        scroll("listview", (872, 420), (-436, 220)),
        cell,
        node("sureBtn", (0, -240), tap(160, 56, "btn_yellow"), [lb("btnLb")]),
        lb("statusLb", (0, -240)),
    ])


def bar(name, pos, w=300, h=24, children=()):
    return node(name, pos, [sprite("jindutiao_di", w, h), {"type": "UIProgressBar", "value": 0}], list(children))


def panel_wnd(name, children, w=1136, h=640):
    """An activity panel: its title, close button and resource bar, then its own parts."""
    return node(name, None, [panel(0), widget(w, h)], [
        # The title stands between the three counters at the top left and the close button.
        lb("titleLb", (230, 280), 28),
        node("closeBtn", (530, 280), tap(64, 64, "btn_close")),
        top_bar(),
    ] + list(children))


def acc_task_wnd():
    title = node("ActivityTaskTitleCell", None, [widget(640, 60)], [
        node("bgSp", None, tap(640, 60, "title_di")),
        node("arrowSp", (-290, 0), [sprite("jiantou", 24, 24, depth=2)]),
        node("starSp", (-240, 0), [sprite("xingxing", 30, 30, depth=2)]),
        lb("starLb", (-200, 0)),
        # The red dot sits in the title's top right corner, inside its band.
        node("tipSp", (300, 16), [sprite("red_dot", 24, 24, depth=6)], active=False),
        bar("progress", (60, 0), children=[lb("progressLb")]),
        node("contentwg", (0, -60), [widget(640, 10)], [
            node("bgSp", None, [sprite("content_di", 640, 30)]),
            node("holder", (0, -45), [widget(10, 10)]),
        ], active=False),
    ], active=False)
    row = node("ActivityTaskContentCell", None, [widget(620, 90)], [
        node("itempos", (-260, 0), [widget(90, 90)]),
        node("starSp", (-160, 0), [sprite("xingxing", 30, 30, depth=2)]),
        lb("starLb", (-120, 0)),
        lb("targetLb", (-40, 0)),
        node("getwg", (200, 0), [widget(200, 80)], [
            node("getBtn", (40, 0), tap(120, 50, "btn_yellow"), [lb("btnLb")]),
            lb("progressLb", (-70, 0)),
        ]),
        node("hadwg", (200, 0), [widget(200, 80)], [lb("hadLb")]),
    ], active=False)
    return panel_wnd("ActivityAccTaskWnd", [
        lb("timeTitleLb", (-200, 220)),
        lb("timeLb", (-60, 220)),
        node("goBtn", (400, -260), tap(160, 56, "btn_yellow"), [lb("btnLb")]),
        # The list's view hangs from its top-left corner: centred, clear of the go button.
        scroll("listview", (660, 420), (-330, 200)),
        title,
        row,
    ])


def dice_wnd():
    roll = {"type": "TweenRotation", "enabled": False, "from": [0, 0, 0], "to": [0, 0, 720], "duration": 1.0}
    square = node("squareTmpl", None, [widget(120, 120)], [
        node("line", None, [widget(60, 8)], [
            node("lineSp", None, [sprite("line_di", 60, 8)]),
            node("lightSp", None, [sprite("line_liang", 60, 8, depth=2)]),
        ]),
        node("itempos", None, [widget(100, 100)]),
        lb("indexLb", (30, -40)),
        node("recvSp", (30, 30), [sprite("yilingqu", 50, 30, depth=6)]),
    ], active=False)
    # The board's view hangs from its top-left corner: left of the throw and explain buttons.
    board = node("boardview", (-540, 200), [grid_view(900, 440)], [
        node("content", None, [widget(10, 10)], [
            node("origin", (60, -60), [widget(10, 10)], [
                node("startCell", None, [sprite("qidian", 120, 120)]),
                lb("startLb"),
                node("marker", None, [sprite("biaoji", 60, 60, depth=8)]),
            ]),
        ]),
    ])
    return panel_wnd("ActivityYaoShaiZiWnd", [
        board,
        square,
        lb("tipLb", (-100, -260)),
        node("dieSp", (440, 0), [sprite("shaizi1", 100, 100, depth=8), roll], active=False),
        node("throwBtn", (440, -160), tap(160, 56, "btn_yellow"), [lb("btnLb")]),
        node("explainBtn", (440, -240), tap(160, 56, "btn_blue"), [lb("btnLb")]),
    ])


def dice_tip_wnd():
    face = node("tipCell", None, [widget(180, 120)], [
        node("faceSp", (-50, 0), [sprite("shaizi1", 60, 60)]),
        node("itempos", (40, 0), [widget(90, 90)]),
    ], active=False)
    return node("YaoShaiziTipWnd", None, [panel(0), widget(700, 520)], [
        lb("titleLb", (0, 230), 26),
        lb("resultLb", (0, 170)),
        node("rewardwg", (-193, 80), [widget(580, 250)]),
        face,
        # The reset's price stands above the button that pays it.
        node("costwg", (150, -150), [widget(200, 40)], [
            node("costSp", (-30, 0), [sprite("icon_gold", 36, 36), collider(36, 36)]),
            lb("costLb", (20, 0)),
        ]),
        node("goBtn", (-150, -200), tap(160, 56, "btn_yellow"), [lb("btnLb")]),
        node("resetBtn", (150, -200), tap(160, 56, "btn_blue"), [lb("btnLb")]),
    ])


def beat_boss_wnd():
    boxes = [node("finish%d" % n, (-360 + 180 * (n - 1), 0), [widget(180, 120)], [
        bar("bar", (-90, -50), 180, 16),
        node("finishSp", (-90, -50), [sprite("jindu_wancheng", 24, 24, depth=3)]),
        lb("numLb", (0, -80)),
        node("boxSp", (0, 10), tap(90, 90, "xiangzi1")),
    ]) for n in range(1, 6)]
    return panel_wnd("ActivityAccBeatWnd", [
        lb("timeTitleLb", (-200, 220)),
        lb("timeLb", (-60, 220)),
        lb("contentLb", (0, 150)),
        node("progress", (0, 0), [widget(900, 160)], boxes),
        lb("winLb", (0, -130)),
        node("goBtn", (0, -240), tap(160, 56, "btn_yellow"), [lb("btnLb")]),
    ])


def draw_ten_hero_wnd():
    return panel_wnd("ActivityAccTenDrawWnd", [
        lb("timeTitleLb", (100, 220)),
        lb("timeLb", (240, 220)),
        lb("contentLb", (200, 150)),
        lb("progressLb", (200, 60)),
        lb("tipLb", (200, -20)),
        node("roleTexture", (-250, -20), [{"type": "UITexture", "depth": 2, "width": 400, "height": 400},
                                         collider(400, 400)]),
        node("goBtn", (200, -240), tap(160, 56, "btn_yellow"), [lb("btnLb")]),
    ])


def acc_charge_wnd(name="ActivityAccChargeWnd", extra=()):
    return node(name, None, [panel(0), widget(1136, 640)], list(extra) + [
        # The title stands between the three counters at the top left and the close button.
        lb("titleLb", (230, 280), 28),
        node("closeBtn", (530, 280), tap(64, 64, "btn_close")),
        top_bar(),
        lb("timeTitleLb", (-200, 220)),
        lb("timeLb", (-60, 220)),
        lb("rewardLb", (0, 160)),
        day_bar(),
        node("threeBoxSp", (-150, -140), tap(120, 120, "jinbaoxiang1")),
        node("sevenBoxSp", (150, -140), tap(120, 120, "zibaoxiang1")),
        node("chargeBtn", (0, -260), tap(160, 56, "btn_yellow"), [lb("btnLb")]),
    ])


def acc_charge_box_wnd():
    return node("AccChargeBoxWnd", None, [panel(0), widget(600, 400)], [
        lb("titleLb", (0, 170), 26),
        node("closeBtn", (270, 170), tap(64, 64, "btn_close")),
        node("itemwg", (0, 30), [widget(500, 120)]),
        node("getBtn", (0, -130), tap(160, 56, "btn_yellow"), [lb("btnLb")]),
        lb("statusLb", (0, -130)),
    ])


def layouts(ui_root):
    return {
        "Activity/ActivityAccChargeWnd": acc_charge_wnd(),
        "Activity/ActivityAccChargeHorseWnd": acc_charge_wnd("ActivityAccChargeHorseWnd", [lb("vipExpLb", (0, 110))]),
        "Activity/AccChargeBoxWnd": acc_charge_box_wnd(),
        "Activity/AccChargeChooseWnd": acc_charge_choose_wnd(),
        "Activity/ActivityAccTaskWnd": acc_task_wnd(),
        "Activity/ActivityYaoShaiZiWnd": dice_wnd(),
        "Activity/YaoShaiziTipWnd": dice_tip_wnd(),
        "Activity/ActivityAccBeatWnd": beat_boss_wnd(),
        "Activity/ActivityAccTenDrawWnd": draw_ten_hero_wnd(),
    }

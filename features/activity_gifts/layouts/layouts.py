"""The gift and fund windows under content/Prefabs/UI/Activity/: the growth fund with its level
cell, the level gifts with their gift cell, the login gift, the open gift, the gold spending with
its grade cell, the charge cards with their card cell and the VIP experience gift. Written by tools/layouts/make_layouts.py.
"""

from prefab import collider, grid_view, label, node, panel, sprite, tap, widget
from parts import lb, shifted


def sp(name, spr, pos=None, w=40, h=40):
    return node(name, pos, [sprite(spr, w, h)])


def left_lb(name, pos, size=20, **extra):
    """A label that starts where it stands and runs right: a caption the window lays a picture
    after, or a line that starts at a row's left edge."""
    return node(name, pos, [label(size=size, pivot="Left", **extra)])


def tip_sp(name, spr, pos=None, w=40, h=40):
    """A resource's icon that shows the resource's tip while held."""
    return node(name, pos, [sprite(spr, w, h), collider(w, h)])


def frame(name, children):
    """A window: its title, close button and resource bar slot, then its own children."""
    return node(name, None, [panel(0), widget(1136, 640)], [
        # The title stands between the three counters at the top left and the close button.
        lb("titleLb", (230, 280), 28),
        node("closeBtn", (530, 280), tap(64, 64, "btn_close")),
        node("topTitle", (-300, 300), [widget(600, 40)]),
    ] + children)


def take_button(name="getBtn", pos=None, extra=(), h=50, glow=60):
    return node(name, pos, tap(140, h, "btn_yellow"), [
        lb("btnLb"), node("glowSp", None, [sprite("btn_fx_1", 150, glow, depth=6)], active=False)] + list(extra))


def scroll(name, clip, pos):
    return node(name, pos, [grid_view(*clip)], [node("content", None, [widget(10, 10)])])


def growth_cell():
    # The list places a row's middle 174 in from its view's left edge and 122 down from its top:
    # the row's parts sit 176 right and 67 up, so that the rows fill the 700-wide view from its top.
    # The reward's icon and count follow the caption's text.
    return node("growthCell", None, [widget(700, 110)], shifted((176, 67), [
        left_lb("levelLb", (-335, 25)),
        left_lb("rewardTitleLb", (-335, -15)),
        tip_sp("rewardSp", "icon_gold", (-240, -15)),
        left_lb("rewardNumLb", (-220, -15)),
        node("itemPos", (0, 0), [widget(100, 100)]),
        node("hadGet", (250, 0), [sprite("had_get", 100, 50)], [lb("hadGetLb")]),
        take_button(pos=(250, 0)),
        # The condition wraps within the row's right end.
        node("conditionLb", (250, 0), [label(size=20, w=190, overflow="ResizeHeight")]),
    ]))


def growth_wnd():
    return frame("ActivityGropupGiftWnd", [
        lb("fundTitleLb", (-300, 220), 24),
        # The total's icon and count follow the caption's text, as in the rows.
        left_lb("rewardTitleLb", (-400, 180)),
        tip_sp("rewardSp", "icon_gold", (-280, 180)),
        left_lb("rewardNumLb", (-260, 180)),
        lb("vipTipLb", (200, 220)),
        node("buyBtn", (350, 180), tap(160, 56, "btn_yellow"), [lb("priceLb")]),
        node("hadBuy", (350, 180), [sprite("had_buy", 120, 50)], [lb("hadBuyLb")]),
        # The list's view hangs from its top-left corner: centred below the fund's line.
        node("scroll", (-350, 140), [grid_view(700, 400)], [node("content", None, [widget(10, 10)])]),
        growth_cell(),
    ])


def level_gift_cell():
    # The list places a row's middle 174 in from its view's left edge and 122 down from its top:
    # the row's parts sit 176 right and 57 up, so that the rows fill the 700-wide view from its top.
    # The title and the condition share the top line; the four rewards, 110 apart, stand below
    # them from the row's left edge, clear of the button at its right end. The list stops 2 short
    # of its content's end, so the rewards' frames end 6 above the row's bottom edge, and a chosen
    # reward's wider frame 2 above it.
    return node("giftCell", None, [widget(700, 130)], shifted((176, 57), [
        left_lb("titleLb", (-335, 49), 24),
        left_lb("conditionLb", (-150, 49)),
        node("itemPos", (-287, -11)),
        node("hadGet", (270, 0), [sprite("had_get", 100, 50)], [lb("hadGetLb")]),
        take_button(pos=(270, 0)),
    ]))


def level_gift_wnd():
    return frame("ActivityLevelGiftWnd", [
        # The list's view hangs from its top-left corner: centred in the window.
        node("scroll", (-350, 230), [grid_view(700, 460)], [node("content", None, [widget(10, 10)])]),
        level_gift_cell(),
    ])


def login_gift_wnd():
    return frame("ActivityLoginRewardWnd", [
        lb("timeTitleLb", (-200, 220)),
        lb("timeLb", (-60, 220)),
        lb("giftTitleLb", (0, 160), 24),
        lb("tipLb", (0, 120)),
        node("itemPos", (-200, 0), [widget(500, 120)]),
        node("getBtn", (0, -200), tap(160, 56, "btn_yellow"), [lb("btnLb")]),
        node("hadGet", (0, -200), [sprite("had_get", 120, 50)], [lb("hadGetLb")]),
    ])


def open_gift_wnd():
    return frame("ActivityOpenGiftWnd", [
        lb("timeTitleLb", (-200, 220)),
        lb("timeLb", (-60, 220)),
        lb("tipsLb", (0, 160)),
        lb("rewardLb", (0, 120)),
        node("rewardtagSp", (0, 0), [sprite("christmas_gift", 160, 160)]),
        lb("leftTimesLb", (0, -120)),
        node("getBtn", (0, -200), tap(160, 56, "btn_yellow"), [sp("goldSp", "icon_gold", (-40, 0), 30, 30), lb("costLb")]),
    ])


def cost_cell():
    # The list places a row's middle less than half a row below the view's top: the row's parts
    # sit that much lower, so the first row's top meets the view's. The four rewards of a grade run
    # along the row's bottom line, 120 apart, as far as its right end; the grade's state (its take
    # button, its taken mark or how far the spending has come) stands on the title's line, at the
    # right end above them.
    return node("CostRewardCell", None, [widget(560, 145)], [
        lb("titleLb", (-200, 7)),
        node("itemPos", (-220, -63), [widget(480, 100)]),
        take_button(pos=(200, 8), h=40, glow=44),
        node("hadGet", (200, 8), [sprite("had_get", 100, 40)], [lb("hadGetLb")]),
        lb("conditionLb", (200, 8)),
    ])


def acc_cost_wnd():
    return frame("ActivityAccCostGoldWnd", [
        lb("timeTitleLb", (-200, 220)),
        lb("timeLb", (-60, 220)),
        lb("contentLb", (0, 180)),
        lb("hadCostTitleLb", (-200, 140)),
        sp("goldSp", "icon_gold", (-100, 140)),
        lb("hadCostLb", (-60, 140)),
        # The list's view hangs from its top-left corner: centred, under the spent gold, down to
        # the window's bottom edge.
        scroll("scroll", (560, 400), (-280, 120)),
        cost_cell(),
    ])


def card_cell():
    # Dragging the card scrolls the row of cards: the card itself takes the drag, under the
    # controls that stand on it.
    return node("cardCell", None, [widget(300, 460), collider(300, 460)], [
        node("bgSp", None, [sprite("card_bg", 300, 460, depth=0)]),
        lb("nameLb", (0, 200), 24),
        sp("iconSp", "card_icon", (0, 80), 120, 120),
        node("cardNode", (0, -40), [widget(280, 160)], [
            node("tipNode", (0, 60), [widget(200, 40)], [tip_sp("goldSp", "icon_gold", (-40, 0), 30, 30),
                                                         lb("goldLb", (10, 0))]),
            # The day's reward follows its icon; the texts wrap within the card, clear of the
            # cards beside it.
            tip_sp("resSp", "icon_gold", (-110, 10), 40, 40),
            sp("itemSp", "item_icon", (-110, 10), 40, 40),
            left_lb("dayRewardLb", (-85, 10)),
            lb("effectLb", (0, -40), w=260, overflow="ResizeHeight"),
        ]),
        lb("tipLb", (0, -130), w=260, overflow="ResizeHeight"),
        node("doubleNode", (110, 200), [sprite("double_tag", 60, 60)]),
        take_button(pos=(0, -190), extra=[node("tipSp", (60, 20), [sprite("red_dot", 24, 24, depth=6)], active=False)]),
        node("hadGet", (0, -190), [sprite("had_get", 100, 50)], [lb("hadGetLb")]),
    ])


def card_wnd():
    return frame("ActivityCardWnd", [
        lb("tipLb", (0, 230)),
        node("cardPos", (-310, -20), [widget(10, 10)]),
        card_cell(),
        node("doubleNode", (0, -280), [widget(400, 40)], [lb("leftLb")]),
    ])


def send_gold_wnd():
    return frame("ActivitySendGoldWnd", [
        node("sendgold", None, [widget(800, 400)], [
            lb("tipLb", (0, 120)),
            node("price", (0, 20), [widget(300, 50)], [
                # The caption ends before the gold's icon and the count starts after it.
                node("priceStrLb", (-25, 0), [label(pivot="Right")]),
                # The gold's icon shows the gold's tip while held.
                tip_sp("priceSp", "icon_gold", (0, 0)),
                left_lb("priceLb", (25, 0)),
            ]),
            node("getBtn", (0, -150), tap(200, 56, "btn_yellow"), [lb("btnLb")]),
        ]),
    ])


def food_wnd():
    return frame("ActivityFoodShopWnd", [
        node("bgSp", (0, 60), [sprite("food_bg", 600, 300, depth=0)]),
        lb("everydayLb", (-250, -120)),
        # The mealtimes run right from just past the caption, whatever text they are given.
        lb("timeLb", (-100, -120), pivot="Left"),
        lb("recoverLb", (0, -160)),
        node("eatPart", (0, -220), [widget(200, 60)], [node("eatBtn", None, tap(160, 56, "btn_yellow"), [lb("btnLb")])]),
        lb("tipLb", (0, -270)),
    ])


def download_gift_wnd():
    return node("DownLoadGiftWnd", None, [panel(0), widget(600, 400)], [
        lb("titleLb", (0, 170), 26),
        node("closeBtn", (270, 170), tap(64, 64, "btn_close")),
        lb("tipLb1", (0, 60)),
        lb("tipLb2", (0, 10)),
        node("getBtn", (0, -130), tap(160, 56, "btn_yellow"), [lb("btnLb")]),
    ])


def facepage_wnd():
    return node("FacePageWnd", None, [panel(0), widget(1136, 640)], [
        lb("titleLb", (0, 280), 28),
        node("closeBtn", (530, 280), tap(64, 64, "btn_close")),
        lb("tipLb", (0, 230)),
        # The list's view hangs from its top-left corner: centred below the tip.
        node("contentwg", (-480, 200), [grid_view(960, 440)], [node("content", None, [widget(10, 10)])]),
        node("facepageCell", None, [widget(700, 107)], [
            sp("iconSp", "facepage_icon", (-280, 0), 80, 80),
            lb("desLb", (-50, 0)),
            node("goBtn", (250, 0), tap(140, 50, "btn_yellow"), [
                lb("btnLb"), node("tipSp", (60, 20), [sprite("red_dot", 24, 24, depth=6)], active=False)]),
        ]),
    ])


def google_wnd():
    return node("ActivityGoogleWnd", None, [panel(0), widget(800, 500)], [
        lb("titleLb", (0, 220), 28),
        node("closeBtn", (370, 220), tap(64, 64, "btn_close")),
        lb("tipLb", (0, 150)),
        lb("contentLb", (0, 40)),
        node("goBtn", (0, -160), tap(200, 56, "btn_yellow"), [lb("btnLb")]),
    ])


def team_cell():
    # The list places a row's middle 300 in from its view's left edge and 155 down from its top:
    # the row's parts sit 50 right and 102.5 up, so that the rows fill the 700-wide view from its
    # top. The second reward follows the first one's count, and each count its icon.
    return node("TeamRewardCell", None, [widget(700, 105)], shifted((50, 102.5), [
        node("content", None, [widget(700, 105)], [
            sp("boxSp", "team_box", (-290, 0), 80, 80),
            left_lb("nameLb", (-240, 25)),
            left_lb("rewardTitleLb", (-240, -20)),
            # The rewards' icons show their tips while held.
            tip_sp("rewardSp1", "icon_gold", (-132, -20), 30, 30),
            left_lb("rewardNumLb1", (-115, -20)),
            tip_sp("rewardSp2", "icon_gold", (-40, -20), 30, 30),
            left_lb("rewardNumLb2", (-25, -20)),
            take_button("getbtn", (250, 0), extra=[node("tipSp", (60, 20), [sprite("red_dot", 24, 24, depth=6)], active=False)]),
            node("timeNode", (250, 0), [widget(200, 60)], [lb("timeTitleLb", (0, 15)), lb("timeLb", (0, -15))]),
        ]),
    ]))


def team_wnd():
    return frame("ActivityTeamRewardtWnd", [
        lb("tipLb", (0, 230)),
        node("allGetBtn", (400, 230), tap(160, 56, "btn_yellow"), [lb("btnLb")]),
        # The list's view hangs from its top-left corner: centred below the tip.
        scroll("scroll", (700, 420), (-350, 200)),
        team_cell(),
    ])


def tavern_time_wnd(name):
    return frame(name, [
        node("limit", None, [widget(800, 400)], [
            lb("tipsLb", (0, 120)),
            lb("countTimeStrLb", (-60, 40)),
            lb("countTimeLb", (80, 40)),
            node("goBtn", (0, -120), tap(160, 56, "btn_yellow"), [lb("btnLb")]),
        ]),
    ])


NOTICES = ("ActivityPhyDiscountWnd", "ActivityExprushDiscountWnd", "ActivityCollectDiscountWnd",
           "ActivityBuyMoneyCritWnd", "ActivityDoubleVIPExpWnd", "ActivityHeroExpCritWnd", "ActivityBarDiscountActWnd",
           "ActivityChargeSendGoldWnd", "ActivityScoreTableWnd")


def notice_wnd(name):
    content = [lb("textLb", (0, 40))]
    if name != "ActivityDoubleVIPExpWnd":
        content.append(node("goBtn", (0, -120), tap(160, 56, "btn_yellow"), [lb("btnLb")], active=False))
    return frame(name, [
        node("countTime", (0, 200), [widget(400, 40)], [lb("timeTitleLb", (-80, 0)), lb("timeLb", (60, 0))]),
        node("content", None, [widget(800, 300)], content),
    ])


def new_func_wnd():
    return node("NewfeatureNoticeWnd", None, [panel(0), widget(1136, 640)], [
        lb("titleLb", (0, 280), 28),
        node("closeBtn", (530, 280), tap(64, 64, "btn_close")),
        # The list's view hangs from its top-left corner: centred below the title.
        scroll("contentwg", (700, 460), (-350, 240)),
        # The list places a row's middle 137 left of the middle of the view: the row's parts sit
        # that much further right, inside the view.
        node("newfeatureCell", None, [widget(700, 107)], [
            sp("iconSp", "func_icon", (-143, 0), 80, 80),
            lb("desLb", (137, 0)),
        ]),
    ])


def layouts(ui_root):
    out = {
        "Activity/ActivityGropupGiftWnd": growth_wnd(),
        "Activity/ActivityLevelGiftWnd": level_gift_wnd(),
        "Activity/ActivityLoginRewardWnd": login_gift_wnd(),
        "Activity/ActivityOpenGiftWnd": open_gift_wnd(),
        "Activity/ActivityAccCostGoldWnd": acc_cost_wnd(),
        "Activity/ActivityCardWnd": card_wnd(),
        "Activity/ActivitySendGoldWnd": send_gold_wnd(),
        "Activity/ActivityFoodShopWnd": food_wnd(),
        "Activity/ActivityTeamRewardtWnd": team_wnd(),
        "Activity/ActivityFreeTenDrawWnd": tavern_time_wnd("ActivityFreeTenDrawWnd"),
        "Activity/ActivityBarDisLimitWnd": tavern_time_wnd("ActivityBarDisLimitWnd"),
        "Activity/DailyActivity/NewfeatureNoticeWnd": new_func_wnd(),
        "Activity/DownLoadGiftWnd": download_gift_wnd(),
        "Activity/DailyActivity/FacePageWnd": facepage_wnd(),
        "Activity/DailyActivity/ActivityGoogleWnd": google_wnd(),
    }
    for name in NOTICES:
        out["Activity/" + name] = notice_wnd(name)
    return out

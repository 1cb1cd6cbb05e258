"""The account windows under content/Prefabs/UI/Account/: the notice dialog (title, body, close
button and the OK, cancel and middle buttons), the unbind guard (title, prompt, one-line input,
confirm and cancel), the binding window (title, tips, close, the Facebook button and the hidden
second provider), the bind gift window (captions, two providers, two reward slots), the two
account information windows (binding status, the two account rows, bind and switch, and in the
game's one the player header and the return button) and the prompt before quitting. Written by
tools/layouts/make_layouts.py.
"""

from prefab import WRAP, node, panel, widget
from parts import button, lb, sp, text_input


def labelled(name, pos, spr="btn_yellow", extra=None, active=True):
    return button(name, spr, 180, 60, pos, [lb("label")] + (extra or []), active)


def window(name, w, h, children):
    return node(name, None, [panel(0), widget(w, h)], [sp("bg", "common_di", w, h)] + children)


def tips_wnd():
    return window("AccountTipsWnd", 600, 360, [
        lb("titleLb", (0, 150), 26),
        lb("bodyLb", (0, 20), 22),
        button("closeBtn", "btn_close", 60, 60, (280, 160)),
        labelled("okBtn", (-130, -120)),
        labelled("cancelBtn", (130, -120), "btn_blue"),
        # The one button of a one-button notice, in the pair's place: it shows only without them.
        labelled("midBtn", (0, -120), active=False),
    ])


def unbind_wnd():
    return window("AccountUnbindConfirmWnd", 600, 360, [
        lb("titleLb", (0, 150), 26),
        lb("promptLb", (0, 70), 22),
        text_input("input", (0, -10), 400, 56, limit=40),
        labelled("okBtn", (-130, -120)),
        labelled("cancelBtn", (130, -120), "btn_blue"),
    ])


def bind_wnd():
    return window("AccountBindWnd", 700, 420, [
        lb("titleLb", (0, 180), 26),
        lb("tipsLb", (0, 90), 20),
        button("closeBtn", "btn_close", 60, 60, (330, 190)),
        labelled("fbBtn", (0, -20), "jiugongge_daanniu_lan"),
        labelled("secondBtn", (0, -110), "jiugongge_daanniu_lan"),
    ])


def gift_wnd():
    slots = [node("res%d" % i, (-80 + 160 * i, 40), None, [
        sp("icon", "icon_gold", 60, 60),
        lb("count", (0, -50), 20),
    ]) for i in range(2)]
    return window("BindGiftWnd", 700, 460, [
        lb("titleLb", (0, 200), 26),
        lb("rewardLb", (0, 130), 22),
        lb("bindLb", (0, -50), 20),
        lb("tipsLb", (0, -90), 18),
        button("closeBtn", "btn_close", 60, 60, (330, 210)),
        labelled("fbBtn", (-140, -170), "jiugongge_daanniu_lan"),
        labelled("secondBtn", (140, -170), "jiugongge_daanniu_lan", [sp("icon", "google+_biao", 40, 40, (-60, 0))]),
    ] + slots)


def account_rows():
    return [
        node("fbRow", (0, -20), None, [lb("captionLb", (-200, 0), 20), lb("infoLb", (0, 0), 20),
                                       lb("unboundLb", (0, 0), 20)]),
        node("googleRow", (0, -60), None, [lb("captionLb", (-200, 0), 20), sp("icon", "google+_biao", 30, 30, (-250, 0)),
                                           lb("infoLb", (0, 0), 20), lb("unboundLb", (0, 0), 20)]),
    ]


def status(bind_x=-140, switch_x=140):
    return [
        lb("wndtitleLb", (0, 230), 26),
        button("closeBtn", "btn_close", 60, 60, (380, 240)),
        lb("accountStateStrLb", (-200, 100), 20),
        lb("accountSafeLb", (0, 100), 20),
        lb("accountDangerLb", (0, 100), 20),
        # The advice runs right from its caption's end and shrinks into the window.
        lb("advicestrLb", (-130, 50), 20, pivot="Right"),
        lb("adviceLb", (-120, 50), 18, w=460, overflow="ShrinkContent", pivot="Left"),
        lb("bindtipsLb", (0, -110), 18),
        labelled("bindBtn", (bind_x, -190)),
        labelled("switchBtn", (switch_x, -190), "btn_blue"),
    ] + account_rows()


def info_wnd():
    # Three buttons share the bottom row here, side by side.
    return window("AccountWnd", 800, 520, status(-240, 0) + [
        sp("iconSp", "head_1", 80, 80, (-320, 170)),
        lb("nameLb", (-200, 190), 22),
        lb("levelLb", (-200, 150), 20),
        lb("titleLb", (100, 190), 20),
        sp("titleSp", "1zjm_huizhang0", 50, 50, (200, 170)),
        lb("titleLvLb", (200, 170), 16),
        labelled("newGameBtn", (240, -190), "btn_red"),
    ])


def login_info_wnd():
    return window("AccountLoginWnd", 800, 520, status())


def logout_wnd():
    return window("AccountLogoutWnd", 700, 460, [
        lb("wndtitleLb", (0, 200), 26),
        button("closeBtn", "btn_close", 60, 60, (330, 210)),
        # The warning wraps inside the window, above the tips.
        lb("accountDangerLb", (0, 120), 22, w=640, **WRAP),
        lb("bindtipsLb", (0, 60), 18),
        lb("bindtips1Lb", (0, 20), 18),
        labelled("fbBtn", (-140, -60), "jiugongge_daanniu_lan"),
        labelled("googleBtn", (140, -60), "jiugongge_daanniu_lan", [sp("icon", "google+_biao", 40, 40, (-60, 0))]),
        labelled("cancelBtn", (-140, -170), "btn_blue"),
        labelled("quitBtn", (140, -170), "btn_red"),
    ])


def layouts(ui_root):
    return {
        "Account/AccountTipsWnd": tips_wnd(),
        "Account/AccountUnbindConfirmWnd": unbind_wnd(),
        "Account/AccountBindWnd": bind_wnd(),
        "Account/BindGiftWnd": gift_wnd(),
        "Account/AccountWnd": info_wnd(),
        "Account/AccountLoginWnd": login_info_wnd(),
        "Account/AccountLogoutWnd": logout_wnd(),
    }

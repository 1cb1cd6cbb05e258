"""The login feature's window layouts: the server list (content/Prefabs/UI/ServerList/
NewServerList.prefab), the announcements (content/Prefabs/UI/Notice/NoticeWnd.prefab) and the
account window (content/Prefabs/UI/Login/Login_main.prefab), the login background
(content/Prefabs/UI/Login/LoginBg.prefab), the login window (content/Prefabs/UI/Login/Login.prefab),
the visitor box (content/Prefabs/UI/Login/LoginVisitMsgBox.prefab), the registration gift
(content/Prefabs/UI/LoginRegistGift/LoginGiftWnd.prefab), the scene change sheet
(content/Prefabs/UI/Loading/LoadingTransferWnd.prefab), the loading window and its blur
(content/Prefabs/UI/Loading/), the black backdrop (content/Prefabs/UI/UIbg/BlackPanel.prefab) and
the team battle's loading panel (content/Prefabs/UI/MutilPlayerIntance/MutilLoadingPrefab.prefab).
Written by tools/layouts/make_layouts.py.
"""

from prefab import CUT, FIT, WRAP, collider, component, grid_view, label, node, panel, sprite, tap, texture, widget
from parts import lb, shifted, sp, text_button


def server_cell():
    # The list stops 2 short of the last row's place: a server's parts sit 2 up, inside it.
    return node("ServerCell", None, [widget(340, 60)], shifted((0, 2), [
        node("normalbgSp", None, tap(340, 60, "jiugongge_xuanfudi")),
        node("serverstatesp", (-140, 0), [sprite("xuanfu_liuchang", 30, 30, 3)]),
        node("servernameLb", (-110, 0), [label(size=22, depth=4, pivot="Left")]),
        node("newTag", (130, 16), [sprite("server_new_tag", 50, 26, 5)], active=False),
        node("icon", (100, 0), [sprite("server_role_icon", 34, 34, 5)], active=False),
    ]), active=False)


def server_area_cell():
    # The list places an area's middle 44 below the top of its 69-high place and stops 2 short of
    # the last place's bottom: the area's parts sit 10 up, inside the place.
    return node("ServerAreaCell", None, [widget(210, 64)], [
        node("tag", (0, 10), tap(210, 64, "jiugongge_zuoyeqian_ct")),
        node("servelLb", (0, 10), [label(size=22, depth=4)]),
    ], active=False)


def server_list_wnd():
    return node("NewServerList", None, [panel(1), widget(1000, 600)], [
        node("bg", None, [sprite("common_popup_bg", 1000, 600), collider(1000, 600)]),
        node("titleLb", (0, 270), [label(size=26)]),
        node("btnClose", (470, 270), tap(60, 60, "btn_close")),
        node("top", (120, 190), [widget(720, 90)], [
            node("laststrLb", (-340, 34), [label(size=20, pivot="Left")]),
            node("pos", (-180, -10), [widget(350, 65)]),
        ]),
        node("leftview", (-480, 220), [grid_view(230, 460)], [node("content", None, [widget(230, 460)])]),
        node("serverview", (-230, 130), [grid_view(720, 370)], [node("content", None, [widget(720, 370)])]),
        server_cell(),
        server_area_cell(),
        node("bottom", (120, -270), [widget(720, 40)], [
            node("stateLb1", (-240, 0), [label(size=18)]),
            node("stateLb2", (0, 0), [label(size=18)]),
            node("stateLb3", (240, 0), [label(size=18)]),
        ]),
    ])


def notice_wnd():
    cell = node("Cell", None, [widget(760, 120)], [
        node("TitleBtn", None, tap(760, 56, "notice_title_bg"), [
            node("Title", None, [label(size=24, depth=4, w=700, h=40, **FIT)]),
        ]),
        # The text takes drags too: its box follows the text's height.
        node("context", (-370, -40), [label(size=20, depth=4, w=740, h=60, pivot="TopLeft", overflow="ResizeHeight"),
                                      collider(740, 60)]),
    ], active=False)
    notice_panel = node("Panel", (0, 20), [widget(800, 480)], [
        node("titlelb", (0, 220), [label(size=28)]),
        # The scroll view's clip is centred on it: the announcements show between the title and the button.
        node("ScrollView", None, [panel(2, (780, 400)), {"type": "UIScrollView", "movement": "Vertical"}], [
            node("Grid", None, [widget(780, 10)]),
        ]),
        node("scrollbar", (390, 0), [{"type": "UIScrollBar", "fillDirection": "TopToBottom"},
                                     sprite("scroll_bar_bg", 12, 400, 3)]),
        node("Tips", (0, 0), [label(size=22, depth=5)], [node("loading", (80, 0), [label(size=22, depth=5, pivot="Left")])]),
        cell,
    ])
    return node("NoticeWnd", None, [panel(1), widget(860, 600)], [
        node("bg", None, [sprite("common_popup_bg", 860, 600), collider(860, 600)]),
        notice_panel,
        node("btnOk", (0, -260), tap(200, 60, "btn_common"), [node("Label", None, [label(size=22, depth=3)])]),
    ])


def text_button(name, pos, w=180, h=60, spr="btn_common"):
    return node(name, pos, tap(w, h, spr), [node("Label", None, [label(size=22, depth=3)])])


def field(name, pos, limit=32, extra=None):
    """A captioned input line: the caption label on the node, the input on "Editor"."""
    editor = node("Editor", (160, 0), [sprite("input_frame", 320, 50, 2), collider(320, 50),
                                       {"type": "UIInput", "characterLimit": limit}],
                  [node("Label", None, [label(size=22, depth=4, w=300, h=40, **CUT)])])
    return node(name, pos, [label(size=22, depth=3, pivot="Right")], [editor] + (extra or []))


def account_form(name, title_nodes, back=True, active=False):
    kids = [node("bg", None, [sprite("common_popup_bg", 640, 480), collider(640, 480)])]
    kids += title_nodes
    kids += [
        field("account", (-60, 120)),
        field("password", (-60, 50)),
        field("password_confirm", (-60, -20)),
        field("mobile", (-60, -90), limit=20),
        node("btnClose", (285, 205), tap(60, 60, "btn_close")),
        text_button("btnRegist", (140, -190)),
    ]
    if back:
        kids.append(text_button("btnBack", (-140, -190)))
    return node(name, None, [widget(640, 480)], kids, active)


def login_main():
    # A line hangs from its point 110 in from the view's left edge and 20 below its band's top:
    # its parts sit that much the other way, so the line fills its band from the view's left edge.
    cell = node("Cell", None, [widget(290, 33)], shifted((35, 3.5), [
        node("Sprite", None, [sprite("account_line_bg", 290, 33, 5)]),
        node("account", None, [label(size=20, depth=6, w=280, h=30, **FIT), collider(280, 30)]),
    ]), active=False)
    # The drop-down's view hangs from the name field's lower-left corner, as wide as the field, and
    # ends above the password field: open, it covers neither that field nor the buttons below.
    history = node("accounthistory", (0, -25), [grid_view(300, 120, 5)], [
        node("Container", None, [widget(300, 120)]),
        cell,
    ], active=False)
    # The panel's own box, under all it holds, takes a tap beside its fields and buttons (it closes
    # the drop-down); its background only shows. The box stands above the window's backdrop (same
    # depth, later in the window), so a tap on the panel never reaches the backdrop.
    login = node("login_login", None, [widget(640, 480, 1), collider(640, 480)], [
        node("bg", None, [sprite("common_popup_bg", 640, 480)]),
        field("account", (-60, 140), extra=[history, node("xiala", (345, 0), [sprite("btn_xiala", 40, 40, 4), collider(40, 40)])]),
        field("password", (-60, -40)),
        node("btnClose", (285, 205), tap(60, 60, "btn_close")),
        text_button("btnQuickPlay", (-200, -170)),
        text_button("btnRegist", (0, -170)),
        text_button("btnLogin", (200, -170)),
    ])
    regist = account_form("login_regist", [node("Label", (0, 210), [label(size=26)])])
    bind = account_form("login_bind", [node("Label", (0, 210), [label(size=26)]),
                                       # A long tip shrinks to end before the close button.
                                       node("Label_tips", (0, 175), [label(size=18, w=480, h=30, overflow="ShrinkContent")])])
    # The backdrop's picture dims the widest and the tallest screen; the window fits its box to the
    # screen, whatever its shape, so that a tap beside the panels reaches it and nothing past it.
    return node("Login_main", None, [panel(1), widget(1136, 640)], [
        node("bgsp", None, [sprite("common_black_bg", 3408, 1920), collider(1136, 640)]),
        login, regist, bind,
    ])


def texture(w, h, depth, name=None):
    c = {"type": "UITexture", "depth": depth, "width": w, "height": h}
    if name:
        c["texture"] = {"name": name, "width": w, "height": h}
    return c


def login_bg():
    return node("LoginBg", None, [panel(0), widget(1136, 642)], [
        node("bgsp", None, [texture(1136, 642, 0, "login_bg")]),
        node("logotexture", (-300, 180), [texture(380, 230, 2)]),
    ])


def btn_lb(name, pos, w=140, h=56, spr="btn_common", lb="btnLb"):
    return node(name, pos, tap(w, h, spr), [node(lb, None, [label(size=20, depth=3)])])


def login_wnd():
    # The corner groups stand inside the narrowest screen's edges (4:3).
    topleft = node("topleft", (-350, 270), [widget(400, 60)], [
        btn_lb("noticeBtn", (0, 0)),
        btn_lb("accountBtn", (150, 0)),
        node("gmBtn", (280, 0), tap(56, 56, "btn_gm")),
    ])
    topright = node("topright", (345, 270), [widget(300, 60)], [
        node("noticesp", (0, 0), tap(150, 56, "btn_notice"), [node("noticeLb", None, [label(size=20, depth=3)])]),
        node("guoqinode", (-180, 0), [widget(200, 56)], [
            node("languagestrLb", (-60, 0), [label(size=18, pivot="Right")]),
            btn_lb("guoqiBtn", (40, 0), 120, 50),
        ]),
        node("logoutnode", (-120, -70), [widget(300, 56)], [
            node("bgSp", None, [sprite("yyb_name_bg", 200, 50, 2)]),
            node("nameLb", (-40, 0), [label(size=20, depth=4)]),
            node("logoutBtn", (110, 0), tap(56, 56, "btn_logout")),
        ], active=False),
    ])
    main = node("main", None, [widget(1136, 640)], [
        node("infobgsp", (0, -120), [sprite("login_server_bg", 420, 60, 2), collider(420, 60)], [
            node("servernameLb", (-60, 0), [label(size=22, depth=4)]),
            node("chooseserverLb", (140, 0), [label(size=20, depth=4)]),
        ]),
        topleft,
        topright,
        node("accountnode", (0, -60), [sprite("login_account_bg", 420, 50, 2), collider(420, 50)], [
            node("VisitLb", None, [label(size=20, depth=4)]),
            node("acciuntLb", None, [label(size=20, depth=4)]),
        ]),
        btn_lb("enterBtn", (0, -200), 240, 70, "btn_enter"),
        node("qqlogin", (0, -200), [widget(520, 80)], [
            node("qqBtn", (-130, 0), tap(240, 70, "btn_qq_login")),
            node("wxBtn", (130, 0), tap(240, 70, "btn_wx_login")),
        ], active=False),
    ])
    return node("Login", None, [panel(1), widget(1136, 640)], [main])


def login_visit_msg_box():
    return node("LoginVisitMsgBox", None, [panel(3), widget(600, 340)], [
        node("bgsp", None, [sprite("common_popup_bg", 600, 340), collider(600, 340)], [
            node("desLb", (0, 60), [label(size=22, w=520, h=120, **WRAP)]),
            node("Bottom", (0, -110), None, [
                node("BtnOk", (120, 0), tap(160, 60, "btn_yellow"), [node("SureLabel", None, [label()])]),
                node("BtnCancel", (-120, 0), tap(160, 60, "btn_blue"), [node("CancelLabel", None, [label()])]),
            ]),
        ]),
    ])


def login_gift_wnd():
    def res(i):
        # The slot's sprite shows the resource, "count" how much of it.
        return node("res%d" % i, (-240 + 120 * i, -150), [sprite("icon_res", 50, 50, 3)],
                    [node("count", (0, -40), [label(size=18)])])
    return node("LoginGiftWnd", None, [panel(1), widget(800, 560)], [
        node("bg", None, [sprite("common_popup_bg", 800, 560), collider(800, 560)]),
        node("Label", (0, 230), [label(size=26)]),
        node("btnClose", (370, 250), tap(60, 60, "btn_close")),
        field("account", (-60, 150), limit=0), field("password", (-60, 80), limit=0),
        field("password_confirm", (-60, 10), limit=0), field("mobile", (-60, -60), limit=0),
        res(1), res(2), res(3),
        text_button("btnRegist", (0, -230), 200, 64, "btn_yellow"),
    ])


def loading_transfer_wnd():
    # The black sheet slides in over the screen and out again.
    return node("LoadingTransferWnd", None, [panel(10), widget(1136, 640)], [
        node("Node", None, None, [node("BlackSp", None, [sprite("jiugongge_hei", 1136, 640)])]),
    ])


def multi_loading_panel():
    """The leaders of a team battle side by side under the loading overlay, each with its progress."""
    def leader(i, x):
        return node("Icon%d" % i, (x, 0), [sprite("role_icon_default", 90, 90, 3)], [
            node("iconBg", None, [sprite("role_icon_frame", 100, 100, 4)]),
            node("LevelLabel", (-36, -36), [label(size=18, depth=6)]),
            node("NameLabel", (0, -64), [label(size=20, depth=6, w=180, **FIT)]),
            node("fightLb", (0, -92), [label(size=18, depth=6, w=180, **FIT)]),
            node("par", (0, -122), [widget(180, 20)], [
                node("parSp", None, [sprite("jindutiao_di", 180, 16, 5), {"type": "UIProgressBar", "value": 0}]),
                node("parTf", None, [label(size=16, depth=7)]),
            ]),
        ], active=False)
    return node("MutilLoadingPrefab", (0, -120), [widget(900, 300)], [leader(1, -300), leader(2, 0), leader(3, 300)])


def blur():
    return node("Blur", None, [panel()], [
        node("blurTexture", None, [component("UITexture", width=1136, height=640, depth=0)]),
    ])


def loading_wnd():
    return node("LoadingWnd", None, [panel()], [
        node("collider", None, [widget(3408, 1920, -1), collider(3408, 1920)]),
        node("BgSp", None, [component("UITexture", width=1136, height=640, depth=0)]),
        node("pvpBgSp", None, [component("UITexture", width=1136, height=640, depth=0)], active=False),
        sp("msgsp", "loading_busy", 64, 64, depth=10),
        node("bottom", (0, -280), None, [
            lb("LoadingTextLable", (0, 40), 22, depth=5, color="FFF1DA"),
            node("par", None, None, [
                node("parSp", None, [
                    sprite("bar_bg", 800, 20, 5),
                    component("UIProgressBar", value=0, foreground="bottom/par/parSp/fg"),
                ], [
                    sp("fg", "bar_fg", 800, 20, depth=6, spriteType="Filled", fillDirection="Horizontal",
                        fillAmount=0),
                ]),
                lb("parTf", (0, 24), text="0 %", depth=7),
            ]),
        ]),
    ])


def black_panel():
    return node("BlackPanel", None, [panel()], [
        sp("blacksp", "black", 3408, 1920, depth=0, color=[0, 0, 0, 0.823529]),
    ])



def layouts(_ui_root):
    return {"ServerList/NewServerList": server_list_wnd(), "Notice/NoticeWnd": notice_wnd(),
            "Login/Login_main": login_main(), "Login/LoginBg": login_bg(), "Login/Login": login_wnd(),
            "Login/LoginVisitMsgBox": login_visit_msg_box(), "LoginRegistGift/LoginGiftWnd": login_gift_wnd(),
            "Loading/LoadingTransferWnd": loading_transfer_wnd(),
            "MutilPlayerIntance/MutilLoadingPrefab": multi_loading_panel(),
        "Loading/Blur": blur(),
        "Loading/LoadingWnd": loading_wnd(),
        "UIbg/BlackPanel": black_panel(),
    }

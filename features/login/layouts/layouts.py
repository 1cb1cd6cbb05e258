"""The login feature's window layouts: the server list (content/Prefabs/UI/ServerList/
NewServerList.prefab) and the announcements (content/Prefabs/UI/Notice/NoticeWnd.prefab).
Written by tools/layouts/make_layouts.py.
"""

from prefab import collider, label, node, panel, sprite, tap, widget


def server_cell():
    return node("ServerCell", None, [widget(340, 60)], [
        node("normalbgSp", None, tap(340, 60, "jiugongge_xuanfudi")),
        node("serverstatesp", (-140, 0), [sprite("xuanfu_liuchang", 30, 30, 3)]),
        node("servernameLb", (-110, 0), [label(size=22, depth=4, pivot="Left")]),
        node("newTag", (130, 16), [sprite("server_new_tag", 50, 26, 5)], active=False),
        node("icon", (100, 0), [sprite("server_role_icon", 34, 34, 5)], active=False),
    ], active=False)


def server_area_cell():
    return node("ServerAreaCell", None, [widget(210, 64)], [
        node("tag", None, tap(210, 64, "jiugongge_zuoyeqian_ct")),
        node("servelLb", None, [label(size=22, depth=4)]),
    ], active=False)


def server_list_wnd():
    return node("NewServerList", None, [panel(1), widget(1000, 600)], [
        node("bg", None, [sprite("common_popup_bg", 1000, 600), collider(1000, 600)]),
        node("titleLb", (0, 270), [label(size=26)]),
        node("btnClose", (470, 270), tap(60, 60, "btn_close")),
        node("top", (120, 190), [widget(720, 90)], [
            node("laststrLb", (-340, 30), [label(size=20, pivot="Left")]),
            node("pos", (-180, -10), [widget(350, 65)]),
        ]),
        node("leftview", (-480, 220), [panel(2, (230, 460))], [node("content", None, [widget(230, 460)])]),
        node("serverview", (-230, 130), [panel(2, (720, 370))], [node("content", None, [widget(720, 370)])]),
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
            node("Title", None, [label(size=24, depth=4, w=700, h=40)]),
        ]),
        node("context", (-370, -40), [label(size=20, depth=4, w=740, h=60, pivot="TopLeft", overflow="ResizeHeight")]),
    ], active=False)
    notice_panel = node("Panel", (0, 20), [widget(800, 480)], [
        node("titlelb", (0, 220), [label(size=28)]),
        node("ScrollView", (-380, 190), [panel(2, (780, 400)), {"type": "UIScrollView", "movement": "Vertical"}], [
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


def layouts(_ui_root):
    return {"ServerList/NewServerList": server_list_wnd(), "Notice/NoticeWnd": notice_wnd()}

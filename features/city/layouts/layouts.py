"""The city's windows: the new area window under content/Prefabs/UI/AreaUnlock/, the attribute
boost list under content/Prefabs/UI/AttrAdd/ and the building cell under content/Prefabs/UI/Buildings/.
Written by tools/layouts/make_layouts.py.
"""

from prefab import collider, node, panel, sprite, widget
from parts import button, lb, sp


def scroll(w, h, corner, name="contentview", children=None):
    """A clipped list: the grid's content node under its panel. The list's view hangs from its
    top-left corner, so the node is placed there, and the content starts at that corner."""
    return node(name, corner, [panel(2, (w, h)), {"type": "UIScrollView", "movement": "Vertical"}],
                [node("content", None, [widget(w, 10)], children)])


def window(name, children, w=1136, h=640):
    return node(name, None, [panel(0), widget(w, h)], children)


def area_unlock_new_area_open_wnd():
    # The background and content heights grow by a row for each further row of buildings.
    return window("AreaUnlockNewAreaOpenWnd", [
        node("Node", None, None, [
            node("bgtexture", None, [{"type": "UITexture", "depth": 1, "width": 700, "height": 420}]),
            sp("contentsp", "jiugongge_di2", 640, 200, (0, -20)),
            lb("titleLb", (0, 180), 26),
            button("closebtn", "jiugongge_guanbi", 64, 64, (330, 180)),
            lb("opentipsLb", (0, 120), 22, w=600),
            lb("tipsLb", (0, -170), 18, w=600),
            node("buildingpos", (-240, 40)),
            node("buildingcell", None, [widget(120, 140)], [
                sp("buildsp", "jianzhu_1", 100, 100),
                lb("nameLb", (0, -60), 18),
            ], active=False),
        ]),
    ])


def attr_add_show_wnd():
    return window("AttrAddShowWnd", [
        sp("bgsp", "jiugongge_di", 640, 420),
        lb("titleLb", (0, 180), 26),
        button("closeBtn", "jiugongge_guanbi", 64, 64, (300, 180)),
        scroll(560, 320, (-280, 140)),
        # The row's item takes its taps, press and drag itself: the row's own box takes none.
        node("showcell", None, [widget(110, 110)], [node("itempos")], active=False),
    ])


def building_cell():
    # A building record in a list: its picture, the level bar with its label, the explain button.
    return node("BuildingCell", None, [widget(240, 120)], [
        sp("buildingSp", "jianzhu_di", 100, 100, (-60, 0)),
        node("levelform", (50, -30), None, [
            node("levelbar", None, [sprite("jindutiao_di", 120, 16), {"type": "UIProgressBar", "value": 0}], [
                sp("foreground", "jindutiao_lv", 120, 16),
            ]),
            lb("levelLb", (0, 20), 18),
        ]),
        button("explainBtn", "anniu_wenhao", 40, 40, (95, 35)),
    ])


def layouts(ui_root):
    return {
        "Buildings/BuildingCell": building_cell(),
        "AreaUnlock/AreaUnlockNewAreaOpenWnd": area_unlock_new_area_open_wnd(),
        "AttrAdd/AttrAddShowWnd": attr_add_show_wnd(),
    }

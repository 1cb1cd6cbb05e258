"""The mount feature's hero and mount choosing window under content/Prefabs/UI/Ride/ (the other
mount windows' layouts there are kept as files). Written by tools/layouts/make_layouts.py.
"""

from prefab import label, node, panel, sprite, widget
from parts import button, lb


def ride_choose_wnd():
    cell = node("ChooseRoleCell", None, [widget(140, 180)], [
        node("rolepos"),
        node("choosesp", None, [sprite("xuanzhong", 140, 180)], active=False),
    ], active=False)
    return node("RideChooseWnd", None, [panel(0), widget(900, 600)], [
        lb("titleLb", (0, 260), 26),
        button("btnclose", "jiugongge_guanbi", 64, 64, (420, 260)),
        lb("toptipLb", (0, 210), w=700),
        # The list's view hangs from its top-left corner: a view of the list's size centred between
        # the tip and the button. Its empty notes stand beside it, at its centre, where they show
        # in the list's place rather than under its clip, on a panel over the list's drag area.
        node("contentview", (-490, 160), [panel(2, (980, 290)), {"type": "UIScrollView", "movement": "Vertical"}], [
            node("content", None, [widget(980, 290)]),
        ]),
        node("Empty", (0, 15), [panel(3)], [
            lb("emptytipLb", (0, 40), w=500),
            button("goBtn", "jiugongge_anniu_huang", 160, 60, (0, -40), [lb("butttonLb")]),
        ], active=False),
        node("commonEmptyLb", (0, 15), [panel(3), label(w=500)], active=False),
        cell,
        node("bottom", (0, -250), None, [
            button("surebtn", "jiugongge_anniu_huang", 160, 60, None, [lb("btnLb")]),
        ]),
    ])


def layouts(_ui_root):
    return {"Ride/RideChooseWnd": ride_choose_wnd()}

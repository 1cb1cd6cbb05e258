"""The item tip window under content/Prefabs/UI/Item/ (the equipment windows' other layouts under
content/Prefabs/UI/Equip/ are kept as files). Written by tools/layouts/make_layouts.py.
"""

from prefab import node, panel, sprite, tap, widget
from parts import lb


def tab(name, pos):
    return node(name, pos, tap(120, 60, "jiugongge_touming_di"), [
        node("iconsp", (-30, 0), [sprite("jiugongge_touming_di", 40, 40)]),
        lb("btnLb", (20, 0)),
    ])


def new_tips_wnd():
    return node("NewTipsWnd", None, [panel(0), widget(700, 600)], [
        lb("titleLb", (0, 270), 26),
        node("closeBtn", (320, 270), tap(64, 64, "jiugongge_guanbi")),
        # The information panel is copied in here.
        node("infonode", (0, -20)),
        node("lefttag", (-410, 150), None, [tab("btn1", (0, 0)), tab("btn2", (0, -80))], active=False),
    ])


def layouts(_ui_root):
    return {"Item/NewTipsWnd": new_tips_wnd()}

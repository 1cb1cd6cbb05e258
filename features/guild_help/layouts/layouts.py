"""The guild help window's layout under content/Prefabs/UI/GuildHelp/: the player's own requests
with today's contribution, the other members' requests with their help buttons, and the panel
shown without a guild. Written by tools/layouts/make_layouts.py.
"""

from prefab import grid_view, label, node, panel, sprite, widget
from parts import button, lb


def bar(name, w, pos):
    return node(name, pos, [sprite("help_bar", w, 20), {"type": "UIProgressBar", "value": 0}])


def scroll(clip, pos=None):
    return node("contentview", pos, [grid_view(*clip)], [node("content", None, [widget(10, 10)])])


def help_cell(name, height, other):
    # The name (and a helper's name) run right from beside the head.
    parts = [node("nameLb", (-110, 20), [label(size=18, pivot="Left")]), lb("typeLb", (120, 20), 18), bar("progress", 200, (-60, -15)),
             lb("progressLb", (80, -15), 16)]
    if other:
        # The head (90 across) keeps inside the row's left edge, which is the view's.
        parts += [node("rolePos", (-164, 0)), node("roleLb", (-110, 45), [label(size=18, pivot="Left")]), button("helpbtn", "btn_yellow", 100, 44, (150, -20), [lb("btnLb")])]
    return node(name, None, [widget(420, height)], parts, active=False)


def help_wnd():
    return node("GuildHelpWnd", None, [panel(0), widget(1136, 640)], [
        lb("titleLb", (0, 280), 28),
        button("btnClose", "btn_close", 64, 64, (530, 280)),
        button("explainbtn", "btn_explain", 60, 60, (460, 280), [lb("btnLb")]),
        node("self", (-260, 0), None, [
            node("rolePos", (-150, 200)),
            lb("nameLb", (0, 200), 22),
            node("contributestrLb", (-95, 160), [label(size=18, pivot="Left")]),
            bar("progress", 300, (0, 130)),
            lb("progressLb", (0, 130), 16),
            lb("contributetipLb", (0, 100), 16),
            lb("emptyLb", (0, -20), 18),
            # The own list's view hangs from its top-left corner: centred on its column under the
            # contribution lines, clear of the others' list beside it.
            scroll((420, 300), (-210, 70)),
            help_cell("SelfCell", 70, False),
        ]),
        node("other", (260, 0), None, [
            lb("emptyLb", (0, 0), 18),
            # The list's view hangs from its top-left corner: centred on the column, clear of the
            # help-all button below it and of the screen's edge.
            scroll((420, 300), (-210, 150)),
            help_cell("OtherCell", 112, True),
        ]),
        button("allhelpbtn", "btn_yellow", 160, 56, (260, -250), [lb("btnLb")]),
        node("noguild", (260, 0), None, [lb("tipLb", (0, 40)), button("joinbtn", "btn_yellow", 160, 56, (0, -40),
                                                                       [lb("btnLb")])], active=False),
    ])


def layouts(ui_root):
    return {"GuildHelp/GuildHelpWnd": help_wnd()}

"""The thumb button that stands next to another player, under content/Prefabs/UI/Base/: the button
with its sprite, the count and the hidden "+1" that the success flight copies. Written by
tools/layouts/make_layouts.py.
"""

from prefab import label, node, tap, widget


def base_dian_zan():
    return node("BaseDianZan", None, [widget(80, 90)], [
        node("btn", (0, 10), tap(58, 72, "dianzandamuzhi")),
        node("numLb", (0, -40), [label(size=18)]),
        node("addLb", (30, 20), [label(size=20)], active=False),
    ])


def layouts(ui_root):
    return {
        "Base/BaseDianZan": base_dian_zan(),
    }

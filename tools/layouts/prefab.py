"""The pieces of a window layout (prefab): the JSON documents the headless engine loads, a tree
of named objects with their components. Each feature's layout description builds its windows
from these, so every layout is written the same way and reads back the same way.

Key order is part of the output: the files in content/ are compared byte for byte after a
regeneration, so a piece keeps its keys in the order it writes them here.
"""

import json
import os

LAYER = 5


def node(name, pos=None, comps=None, children=None, active=True, layer=LAYER, scale=None):
    """An object on the UI layer (or `layer`); `pos` an (x, y), or (x, y, z) off the UI's plane, in
    the parent's space, inactive when told, scaled by `scale` (x, y, z) when given."""
    n = {"name": name, "layer": layer}
    if not active:
        n["active"] = False
    if pos:
        n["position"] = [pos[0], pos[1], pos[2] if len(pos) > 2 else 0]
    if scale:
        n["scale"] = list(scale)
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def widget(w, h, depth=0, **extra):
    c = {"type": "UIWidget", "width": w, "height": h, "depth": depth}
    c.update(extra)
    return c


def panel(depth=0, clip=None, centre=(0, 0), **extra):
    """A panel; with `clip` (width, height) a soft-clipped one of that region, centred on the
    panel's origin or on `centre`."""
    c = {"type": "UIPanel", "depth": depth}
    if clip:
        c["clipping"] = "SoftClip"
        c["baseClipRegion"] = [centre[0], centre[1], clip[0], clip[1]]
    c.update(extra)
    return c


class GridView(dict):
    """A grid's view: its holder's panel clipped where the grid (QVGridList) shows its rows, the
    view's top-left corner at the holder's origin. Written as a plain panel; the type tells the
    layout rules that a grid hangs its rows from this clip."""


def half(v):
    return v // 2 if v % 2 == 0 else v / 2


def grid_clip(w, h):
    """The clip region a grid gives a view of that size."""
    return [half(w), -half(h), w, h]


def grid_view(w, h, depth=2, **extra):
    """The panel of a grid's holder with a view of w x h."""
    x, y = grid_clip(w, h)[:2]
    return GridView(panel(depth, (w, h), (x, y), **extra))


def sprite(name, w, h, depth=1, atlas="Common", **extra):
    c = {"type": "UISprite", "atlas": atlas, "spriteName": name, "width": w, "height": h, "depth": depth}
    c.update(extra)
    return c


class Label(dict):
    """A label's component. Written as a plain component; `boxed` tells the layout rules that the
    description gave it a width, which only a label that keeps its text to a box may have."""

    boxed = False


# How a label given a width keeps its text to it, and what each is for:
#   ShrinkContent  a caption or a value in a fixed box: the font shrinks until the text fits (one
#                  line unless maxLineCount says more);
#   ResizeHeight   a paragraph: the text wraps to the width and the label is as tall as its lines;
#   ClampContent   a preview cut where its box ends, its whole text a tap away.
# A label without a width takes its text's size (ResizeFreely): one line, or its text's own breaks.
BOXED = ("ShrinkContent", "ResizeHeight", "ClampContent")
# The three, as a description spells them beside the width: label(w=120, h=24, **FIT).
FIT = {"overflow": "ShrinkContent", "maxLineCount": 1}
WRAP = {"overflow": "ResizeHeight"}
CUT = {"overflow": "ClampContent"}


def label(text="", size=20, depth=4, w=None, h=None, **extra):
    """A text; given a width `w`, `overflow` (one of BOXED) says how its text keeps to it, and the
    layout rules refuse a width without it. A label without a width is written with a box of 100
    x 30 (or `h`), which its text's size replaces."""
    c = Label({"type": "UILabel", "text": text, "fontSize": size, "depth": depth, "width": 100 if w is None else w,
               "height": 30 if h is None else h})
    c.boxed = w is not None
    overflow = extra.pop("overflow", None if c.boxed else "ResizeFreely")
    if overflow is not None:
        c["overflow"] = overflow
    c.update(extra)
    return c


def fitted(text="", size=20, depth=4, w=100, h=30, **extra):
    """A caption or a value in a box of w x h: one line, the font shrinking to fit."""
    return label(text, size, depth, w, h, **FIT, **extra)


def texture(w, h, depth=0, picture=None, **extra):
    """A texture; `picture` the one the layout gives it, for a texture no code fills."""
    c = {"type": "UITexture", "width": w, "height": h, "depth": depth}
    c.update(extra)
    if picture:
        c["texture"] = {"name": picture, "width": w, "height": h}
    return c


def collider(w, h, centre=(0, 0)):
    return {"type": "BoxCollider", "center": [centre[0], centre[1], 0], "size": [w, h, 0]}


def ui_button():
    """What turns a collider's taps into a button's clicks."""
    return {"type": "UIButton"}


def component(kind, **props):
    """A component of any other kind with its properties, in the order given."""
    c = {"type": kind}
    c.update(props)
    return c


def tap(w, h, spr):
    """The components of a button: its sprite, a collider of its size and the button."""
    return [sprite(spr, w, h), collider(w, h), ui_button()]


def prefab_children(ui_root, *parts):
    """The children of a layout already in `ui_root`, for a node that carries what another
    feature's component binds."""
    with open(os.path.join(ui_root, *parts)) as f:
        return json.load(f).get("children", [])


def dumps(tree):
    """A layout's file text."""
    return json.dumps(tree, indent=2) + "\n"


def write(ui_root, layouts):
    """Writes each layout of `layouts` (a path under `ui_root` without ".prefab", and its tree)."""
    for rel, tree in layouts.items():
        path = os.path.join(ui_root, rel + ".prefab")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(dumps(tree))

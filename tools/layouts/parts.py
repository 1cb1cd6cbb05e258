"""Small composite pieces that several features' layout descriptions build their windows from:
labels, sprites, buttons and lists named as the windows bind them. Built only from prefab.py, so a description that uses
them writes the same bytes as one that spelt them out.
"""

import os
import re

from prefab import CUT, FIT, collider, fitted, grid_view, label, node, panel, sprite, tap, ui_button, widget

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def lb(name, pos=None, size=20, active=True, w=None, h=None, text="", depth=4, children=None, **extra):
    """A label; `extra` its other properties (pivot, colour, the overflow of a label given a width, ...)."""
    return node(name, pos, [label(text, size, depth, w, h, **extra)], children, active)


def caption(name="btnLb", pos=None, w=120, h=24, depth=5, size=20):
    """A button's caption, centred in its button (about the point `pos` of it), one line in a box of
    w x h, shrinking to fit it."""
    return node(name, pos, [fitted("", size, depth, w, h)])


def sp(name, spr, w, h, pos=None, children=None, active=True, depth=1, atlas="Common", **extra):
    """A sprite of the common atlas (or `atlas`); `extra` its other properties."""
    return node(name, pos, [sprite(spr, w, h, depth, atlas, **extra)], children, active)


def button(name, spr, w, h, pos=None, children=None, active=True):
    return node(name, pos, tap(w, h, spr), children, active)


def text_button(name, spr, pos=None, children=None, active=True):
    """A standard-size button with its caption label "btnLb"."""
    return labelled(name, spr, 140, 56, pos, children, active)


def yellow_button(name, pos=None, children=None, active=True):
    """The standard-size yellow button with its caption label "btnLb"."""
    return text_button(name, "btn_yellow", pos, children, active)


def wide_button(name, pos=None, label_name="btnLb", spr="jiugongge_anniu_huang", children=None, active=True):
    """A wide button whose caption label comes first among its children."""
    return button(name, spr, 160, 60, pos, [lb(label_name)] + (children or []), active)


def labelled(name, spr, w, h, pos=None, extra=None, active=True):
    """A button of any size with its caption label "btnLb" first among its children."""
    return button(name, spr, w, h, pos, [lb("btnLb")] + (extra or []), active)


def icon_tab(name, spr, w, h, pos, icon_name, icon_spr, icon_size, extra=None):
    """A tab whose small square icon stands at its left end, with the caption "btnLb" right of it:
    the caption runs from just past the icon to the tab's other end, shrinking to keep there."""
    pad = 4
    start = -w // 2 + pad + icon_size + 6
    return button(name, spr, w, h, pos, [
        lb("btnLb", (start, 0), w=w // 2 - pad - start, h=26, pivot="Left", **FIT),
        sp(icon_name, icon_spr, icon_size, icon_size, (-w // 2 + pad + icon_size // 2, 0)),
    ] + (extra or []))


def tip_dot(name="tipSp"):
    """The red dot a button shows while something waits for the player."""
    return sp(name, "hongdian", 24, 24, (60, 24), active=False)


def scroll_list(name, w, h, pos=None, active=True):
    """A grid's scrolling list with a view of that size (hung from the node as the grid shows it)
    and its "content" node for the rows."""
    return node(name, pos, [grid_view(w, h)], [node("content")], active)


def list_node(w, h):
    """The scrolling list "list" at its parent's centre."""
    return scroll_list("list", w, h)


def window(name, children):
    """A full-screen window: its panel and a widget of the screen's size."""
    return node(name, None, [panel(0), widget(1136, 640)], children)


# How many characters a player's name takes, a role's, a guild's or a league's: as many as the
# whisper's field takes of a role's name (the chat's code limits it so); and a notice.
NAME_CHARACTERS = 20
NOTICE_CHARACTERS = 100


def text_input(name, pos, w, h, limit=0, picture="input_frame"):
    """A tappable text field of that size taking up to `limit` characters (0: any), its frame (the
    sprite `picture`) showing where it takes taps, with its label "inputLb"."""
    return node(name, pos, [sprite(picture, w, h, 2), {"type": "UIInput", "characterLimit": limit},
                            collider(w, h)],
                [node("inputLb", None, [label(size=22, depth=5, w=w - 20, h=h - 10, **CUT)])])


def fight_record_row():
    """The pattern row of a list of recorded fights, as the fight record cell binds it: the day,
    the fight's line (rich text, with a plain label beside it) and the watch button."""
    # The day and a short watch button share the top band, and the line runs down from below them:
    # a line that wraps (three lines at most fill the row) never reaches over the button, whose taps
    # its name links would otherwise take, nor past the row's bottom edge.
    return node("recordCellTmpl", None, [widget(219, 126)], [
        lb("dateLb", (-50, 45), 16),
        node("info", (-100, 22), None, [
            node("msgContent", None, [widget(200, 60)]),
            # The rich text lays its pieces out from their top-left corners.
            node("logLb", None, [label(size=16, h=22, pivot="TopLeft")], active=False),
        ]),
        labelled("watchBtn", "btn_blue", 100, 34, (55, 46)),
    ], active=False)


# The hero cell's portrait: the frame (HERO_FRAME across) with the hero's picture and the
# selection frame on it, and the cell's marks apart on the frame's corners, so that none lies on
# another or on the picture's middle: the line-up mark top left, the level plate top right and the
# red dot, for a cell that has one, bottom right. Every hero cell lays its portrait through this
# (the shared BaseRoleCell, the hero window's strip and the hero choice), so the code finds the
# same nodes at the same places in each.
HERO_FRAME = 106


def hero_portrait(pos=None, tapped=True, red_dot=False, children=()):
    """The frame "bgSp" and its marks; `tapped` gives the frame its touch area, `children` the
    cell's own further parts on the frame."""
    comps = [sprite("chuqi", HERO_FRAME, HERO_FRAME)]
    if tapped:
        comps.append(collider(HERO_FRAME, HERO_FRAME))
    marks = [
        sp("iconSp", "icon_hero", 96, 96, depth=2),
        sp("selectSp", "xuanzhong", 108, 108, active=False, depth=5),
        sp("tagSp", "shangzhen", 36, 36, (-33, 33), active=False, depth=6),
        sp("levelbgSp", "dengjidi", 28, 22, (35, 39), [lb("levelLb", None, 18, w=28, h=22, depth=7, **FIT)], depth=6),
    ]
    if red_dot:
        marks.append(sp("tipsp", "hongdian", 20, 20, (36, -36), active=False, depth=8))
    return node("bgSp", pos, comps, marks + list(children))


def list_place(source, name):
    """The start and row place of a list as its code declares them, `static constexpr ListPlace
    name{.startX = .., .startY = .., .cellW = .., .cellH = ..}` in `source` (a path from the
    repository's root), so that the description lays the list's template from the numbers the grid
    is set up with."""
    with open(os.path.join(REPO, source), encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"\bListPlace\s+" + re.escape(name) + r"\s*\{([^}]*)\}", text)
    if not m:
        raise SystemExit("layouts: %s declares no ListPlace %s" % (source, name))
    fields = dict((k, int(v)) for k, v in re.findall(r"\.(\w+)\s*=\s*(-?\d+)", m.group(1)))
    missing = {"startX", "startY", "cellW", "cellH"} - set(fields)
    if missing:
        raise SystemExit("layouts: %s's ListPlace %s leaves out %s" % (source, name, ", ".join(sorted(missing))))
    return fields


def row_shift(place, view_w):
    """How far a row's parts sit from the row's point so that the row fills its place, centred
    across a view `view_w` wide: the list stands the row's point `startX` in from the view's left
    edge and `-startY` below the top of its place."""
    def whole(v):
        return int(v) if v == int(v) else v

    return (whole(view_w / 2 - place["startX"]), whole(-place["startY"] - place["cellH"] / 2))


def shifted(by, children):
    """Children moved by `by`: a list places a row at a point of its view that is not the middle of
    the row's place, so the row's parts sit that much the other way, inside the view."""
    for c in children:
        x, y = c.get("position", [0, 0, 0])[:2]
        c["position"] = [x + by[0], y + by[1], 0]
    return children


def resource_counter(name, pos=None):
    """One counter of a resource bar: the resource's icon, its amount and the button that buys more."""
    return button(name, "res_bg", 160, 36, pos, [
        sp("iconSp", "icon_res", 36, 36, (-70, 0), depth=2),
        lb("numLb", (-48, 0), text="0", depth=3, pivot="Left", color="FFF1DA"),
        sp("addBtn", "btn_add", 30, 30, (66, 0), depth=2),
    ])


def resource_bar_two():
    """The two-counter resource bar ("BuyTitleTwo"): its counters one step apart, the last at its
    node."""
    return node("BuyTitleTwo", None, [widget(340, 40)], [resource_counter("creditnode", (-180, 0)),
                                                        resource_counter("glodnode")])


def wnd_title_node(counters=2):
    """The shared title bar of a full window ("Base/BaseWndTitleNode"): its title, its close button
    and a resource bar of two counters, or of three ("BuyTitle", slots "creditnode", "glodnode" and
    "phynode") that end where the two end, a step further left for each counter more."""
    # The bar reaches 32 above and below its node, so a window that hangs it 32 or more below the
    # screen's top edge shows it whole; the title starts right of the close button and runs towards
    # the counters, so a long title never lies over the button.
    if counters == 3:
        bar = node("BuyTitle", None, [widget(520, 40)], [
            resource_counter("creditnode", (-360, 0)),
            resource_counter("glodnode", (-180, 0)),
            resource_counter("phynode", (0, 0)),
        ])
    else:
        bar = resource_bar_two()
    return node("BaseWndTitleNode", None, [widget(1136, 64)], [
        sp("titlebg", "title_bg", 1136, 64, depth=0),
        lb("titleLb", (-460, 0), 30, depth=2, pivot="Left", color="FFEDA3", effectStyle="Outline8",
            effectColor=[0.27, 0.17, 0.1, 1], effectDistance=[1.5, 1.5]),
        sp("closebgsp", "close_bg", 96, 64, (-520, 0), [
            node("btnClose", None, [sprite("btn_close", 64, 64, 3), collider(64, 64), ui_button()]),
        ]),
        node("buyform", (300, 0), None, [bar]),
    ])

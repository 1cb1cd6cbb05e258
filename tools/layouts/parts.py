"""Small composite pieces that several features' layout descriptions build their windows from:
labels, sprites, buttons and lists named as the windows bind them. Built only from prefab.py, so a description that uses
them writes the same bytes as one that spelt them out.
"""

from prefab import CUT, collider, fitted, grid_view, label, node, panel, sprite, tap, widget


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


def shifted(by, children):
    """Children moved by `by`: a list places a row at a point of its view that is not the middle of
    the row's place, so the row's parts sit that much the other way, inside the view."""
    for c in children:
        x, y = c.get("position", [0, 0, 0])[:2]
        c["position"] = [x + by[0], y + by[1], 0]
    return children

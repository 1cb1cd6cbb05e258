"""Small composite pieces that several features' layout descriptions build their windows from:
labels, sprites, buttons and lists named as the windows bind them. Built only from prefab.py, so a description that uses
them writes the same bytes as one that spelt them out.
"""

from prefab import label, node, panel, sprite, tap


def lb(name, pos=None, size=20, active=True, w=100, h=30):
    return node(name, pos, [label(size=size, w=w, h=h)], active=active)


def sp(name, spr, w, h, pos=None, children=None, active=True):
    return node(name, pos, [sprite(spr, w, h)], children, active)


def button(name, spr, w, h, pos=None, children=None, active=True):
    return node(name, pos, tap(w, h, spr), children, active)


def text_button(name, spr, pos=None, children=None, active=True):
    """A standard-size button with its caption label "btnLb"."""
    return button(name, spr, 140, 56, pos, [lb("btnLb")] + (children or []), active)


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
    """A soft-clipped scrolling list of that region with its "content" node for the rows."""
    return node(name, pos, [panel(2, clip=(w, h))], [node("content")], active)


def list_node(w, h):
    """The scrolling list "list" at its parent's centre."""
    return scroll_list("list", w, h)

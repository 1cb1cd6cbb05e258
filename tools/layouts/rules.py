"""What no layout may hold. The layout writer reads every tree it is given through these rules and
refuses the layout, naming the node, when one of them finds:

- a component written as a child node (or a node among the components): the engine would make
  a nameless object of it, so the collider or button it meant is not on the node that binds it;
- a button caption pivoted away from its button: one that, placed with its (corner or side)
  pivot, runs out of the button's rectangle, so the text shows beside the button;
- a grid's view whose clip region is not where the grid shows it (its top-left corner at the
  holder), so the file shows the view elsewhere than the player sees it;
- a control that takes taps and draws nothing (no sprite, texture or label in its subtree), or
  a button with a caption and no picture: a player cannot find it;
- a label given a width that does not say how its text keeps to it (it would print past it), a
  label that takes its text's size and was given a width all the same, and one told to keep to
  a box and given none (the box it would keep to is no one's).
"""

TAPPABLE = ("UIButton", "UIToggle", "UIInput", "UIEventListener")
# The code binds taps by node name, often adding the listener itself: a collider on a node named
# as a button is a button whatever else the file gives it.
BUTTON_NAMES = ("btn", "button")

from prefab import BOXED, GridView, Label, grid_clip  # noqa: E402
DRAWN = ("UISprite", "UITexture", "UILabel")

# How a widget of each pivot lies around its node's origin, as fractions of its size (left, bottom).
PIVOTS = {
    "TopLeft": (0, -1), "Top": (-0.5, -1), "TopRight": (-1, -1),
    "Left": (0, -0.5), "Center": (-0.5, -0.5), "Right": (-1, -0.5),
    "BottomLeft": (0, 0), "Bottom": (-0.5, 0), "BottomRight": (-1, 0),
}


def _kinds(node):
    return [c.get("type") for c in node.get("components", []) if isinstance(c, dict)]


def _rect(comp, at=(0, 0)):
    """The rectangle (x0, y0, x1, y1) a widget component covers with its node at `at`."""
    w, h = comp.get("width", 0), comp.get("height", 0)
    fx, fy = PIVOTS.get(comp.get("pivot", "Center"), (-0.5, -0.5))
    x0, y0 = at[0] + fx * w, at[1] + fy * h
    return (x0, y0, x0 + w, y0 + h)


def _box(node):
    """A button's rectangle: its first widget's, else its collider's."""
    for c in node.get("components", []):
        if c.get("type") in ("UISprite", "UIWidget", "UITexture") and "width" in c:
            return _rect(c)
    for c in node.get("components", []):
        if c.get("type") == "BoxCollider":
            (cx, cy, _), (w, h, _) = c.get("center", [0, 0, 0]), c.get("size", [0, 0, 0])
            return (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2)
    return None


def _drawn(c):
    return c.get("type") in DRAWN and (c.get("type") != "UISprite" or c.get("spriteName"))


def _draws(node):
    if any(_drawn(c) for c in node.get("components", [])):
        return True
    return any(_draws(k) for k in node.get("children", []) if isinstance(k, dict))


def _has_picture(node, box, at=(0, 0)):
    """Whether a sprite or texture at least half the button's size, on the button or below it,
    shows where the button takes taps (an icon beside a caption is no button face)."""
    for c in node.get("components", []):
        if _drawn(c) and c.get("type") != "UILabel" and "width" in c:
            if c["width"] * 2 >= box[2] - box[0] and c["height"] * 2 >= box[3] - box[1]:
                return True
    for k in node.get("children", []):
        if isinstance(k, dict) and "type" not in k:
            p = k.get("position", [0, 0, 0])
            if _has_picture(k, box, (at[0] + p[0], at[1] + p[1])):
                return True
    return False


def _captions(node, at=(0, 0), path=""):
    """The labels under a button, with their place in the button's frame; a button inside holds
    its own captions."""
    for k in node.get("children", []):
        if not isinstance(k, dict) or "type" in k:
            continue
        p = k.get("position", [0, 0, 0])
        here = (at[0] + p[0], at[1] + p[1])
        sub = path + "/" + k.get("name", "")
        if "UIButton" in _kinds(k):
            continue
        for c in k.get("components", []):
            if c.get("type") == "UILabel":
                yield sub, c, here
        yield from _captions(k, here, sub)


def _fmt(r):
    return "(%g, %g)-(%g, %g)" % r


def refusals(tree):
    """What the layout `tree` holds that no layout may, as (node path, what) pairs; the path is the
    node's below the root, the root named by its own name."""
    out = []

    def walk(node, path):
        for c in node.get("components", []):
            if not isinstance(c, dict) or "type" not in c:
                out.append((path, "holds a node among its components (%s); a node goes among the children"
                            % (c.get("name") if isinstance(c, dict) else c)))
        for k in node.get("children", []):
            if not isinstance(k, dict) or "type" in k or "name" not in k:
                what = k.get("type") if isinstance(k, dict) else k
                out.append((path, "holds a %s component as a child node; a component goes among the node's "
                            "components" % what))
        kinds = _kinds(node)
        for c in node.get("components", []):
            if isinstance(c, GridView):
                w, h = c.get("baseClipRegion", [0, 0, 0, 0])[2:]
                if c.get("clipping") != "SoftClip" or c.get("baseClipRegion") != grid_clip(w, h):
                    out.append((path, "is a grid's view clipped at %s, not where the grid shows it %s"
                                % (c.get("baseClipRegion"), grid_clip(w, h))))
        for c in node.get("components", []):
            if isinstance(c, Label):
                overflow = c.get("overflow")
                if c.boxed and overflow is None:
                    out.append((path, "is a label given a width that does not say how its text keeps to it "
                                "(overflow: %s)" % ", ".join(BOXED)))
                elif c.boxed and overflow not in BOXED:
                    out.append((path, "is a label that takes its text's size (%s) and was given a width all the same"
                                % overflow))
                elif not c.boxed and overflow in BOXED:
                    out.append((path, "is a label told to keep to a box (%s) and given no width" % overflow))
        named = any(b in node.get("name", "").lower() for b in BUTTON_NAMES)
        if "BoxCollider" in kinds and (named or any(t in kinds for t in TAPPABLE)):
            if not _draws(node):
                out.append((path, "takes taps and draws nothing (no sprite, texture or label): a player cannot "
                            "find it"))
            elif ("UIButton" in kinds or named) and not _has_picture(node, _box(node)):
                out.append((path, "is a button with no picture of its size: a caption or an icon alone shows no button"))
        if "UIButton" in kinds:
            box = _box(node)
            for sub, lab, at in _captions(node) if box else ():
                if lab.get("pivot", "Center") == "Center":
                    continue  # a centred caption grows with its text about the button's own point
                r = _rect(lab, at)
                if r[0] < box[0] or r[1] < box[1] or r[2] > box[2] or r[3] > box[3]:
                    out.append((path + sub, "runs out of its button %s: placed with its pivot %s it spans %s, the "
                                "button %s" % (path, lab.get("pivot", "Center"), _fmt(r), _fmt(box))))
        for k in node.get("children", []):
            if isinstance(k, dict) and "name" in k and "type" not in k:
                walk(k, k["name"] if not path else path + "/" + k["name"])

    walk(tree, "")
    return [(p.lstrip("/") or tree.get("name", "(root)"), what) for p, what in out]

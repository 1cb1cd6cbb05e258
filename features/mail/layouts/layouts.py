"""The mailbox window under content/Prefabs/UI/Mail/ (tabs, the list's buttons, the mail pane with
its attachments and the guild-mail form) and the foe letter window under content/Prefabs/UI/Foe/.
Written by tools/layouts/make_layouts.py.
"""

from prefab import collider, grid_view, label, node, panel, tap, widget
from parts import button, lb, shifted, sp, yellow_button


def tab(name, pos, w=160):
    # A long caption shrinks to the tab's width.
    return button(name, "zuoyeqian_changtai", w, 60, pos, [
        node("btnLb", None, [label(w=w - 16, h=30, overflow="ShrinkContent")]),
        sp("selected", "zuoyeqian_dangqian", w, 60, active=False),
        sp("tipsp", "hongdian", 24, 24, (w // 2 - 20, 24), active=False),
    ])


# Passes the drags on its object to the scroll view above it.
DRAGS = {"type": "UIDragScrollView"}


def scroll_view(depth, w, h):
    """The components of a vertical scroll view whose clip hangs from the node, its top edge."""
    clip = panel(depth, clip=(w, h))
    clip["baseClipRegion"] = [0, -h // 2, w, h]
    return [clip, {"type": "UIScrollView", "movement": "Vertical"}]


def input_field(name, pos, w, h, limit, text, text_at=None):
    """A text field of that size taking up to `limit` characters (0: any): its frame, and the label
    that shows what is typed ("inputLb")."""
    return node(name, pos, [{"type": "UIInput", "characterLimit": limit}, collider(w, h)], [
        sp("frameSp", "input_frame", w, h, depth=3),
        node("inputLb", text_at, [text]),
    ])


def mail_cell():
    # The list places a row 162 in from its view's left edge and 61 down, so the row's parts stand
    # right and up of that point: centred across the view and level with its top.
    return node("MailCell", None, [widget(420, 67)], shifted((63, 27.5), [
        node("selectBtn", None, tap(420, 67, "jiugongge_xuanfudi")),
        sp("unreadSp", "youjian_weidu", 40, 30, (-170, 0)),
        sp("readSp", "youjian_yidu", 40, 30, (-170, 0), active=False),
        sp("newSp", "youjian_new", 40, 20, (-190, 20)),
        lb("titleLb", (20, 0)),
    ]), active=False)


def mail_wnd():
    return node("MailWnd", None, [panel(0), widget(1136, 640)], [
        lb("titleLb", (0, 290), 28),
        button("closeBtn", "btn_close", 60, 60, (520, 290)),
        node("TopRight", (300, 290)),
        # The side tabs fit between the screen's left edge and the list's view.
        node("tabs", (-500, 120), None, [tab("tab0", (0, 0), 128), tab("tab1", (0, -80), 128), tab("tab2", (0, -160), 128)]),
        node("left", (-200, 0), None, [
            node("scroll", (-225, 200), [grid_view(450, 290, 1)], [node("content", None, [widget(10, 10)])]),
            mail_cell(),
            yellow_button("deleteBtn", (-140, -250)),
            yellow_button("newMailBtn", (40, -250)),
            yellow_button("allgetBtn", (40, -250)),
        ]),
        node("right", (260, 0), None, [
            lb("tipLb", (0, 0), 22),
            node("receive", None, None, [
                lb("titleLb", (0, 240), 24),
                lb("timeLb", (150, 200), 18),
                lb("dateLb", (-150, 200), 18),
                sp("transSp", "fanyi_1", 30, 30, (180, 240), active=False),
                # The mail's content scrolls in a view that hangs from its top edge, under the
                # dates; the mail window sets its visible height. Its extent, sized to the
                # content, takes the drags between the text and the attachments; the text takes
                # its own (and its long press). Attachments stand three to a row about the middle.
                node("scroll", (0, 180), scroll_view(2, 380, 370), [
                    # The text lies on the extent (at the scroll's origin, so the text's place in
                    # the scroll is the same): a drag on either scrolls, a press on the text is its own.
                    node("extent", None, [dict(widget(380, 190), pivot="Top"),
                                          dict(collider(380, 190), center=[0, -95, 0]), DRAGS], [
                        node("contentLb", (-180, -20), [
                            label(size=20, depth=5, w=360, h=30, pivot="TopLeft", overflow="ResizeHeight"),
                            dict(collider(360, 30), center=[180, -15, 0]), DRAGS]),
                    ]),
                    sp("line", "fengexian", 380, 2, (0, -191)),
                    node("items", (-138, -251)),
                ]),
                node("from", (0, -200), None, [lb("captionLb", (-120, 0)), lb("nameLb", (0, 0))], active=False),
                yellow_button("getBtn", (0, -250)),
            ], active=False),
            # The guild mail's form: a tap on either field gives it the keyboard; the fields show
            # their frames so that a player finds them.
            node("send", None, None, [
                lb("toCaptionLb", (-150, 220)),
                lb("toLb", (0, 220)),
                # The recipient takes the guild's whole name, however long: it shrinks to the field.
                input_field("toInput", (0, 180), 300, 40, 0,
                            label(size=22, depth=5, w=280, h=30, maxLineCount=1, overflow="ShrinkContent")),
                # The content takes several lines from its frame's top-left corner; the limit keeps
                # the longest mail inside the frame.
                input_field("contentInput", (0, 20), 380, 260, 300,
                            label(size=20, depth=5, w=360, h=240, pivot="TopLeft", overflow="ClampContent"),
                            (-180, 120)),
                yellow_button("sendBtn", (0, -250)),
            ], active=False),
        ]),
    ])


def foe_letter_wnd():
    return node("FoeLetterWnd", None, [panel(0), widget(800, 500)], [
        lb("titleLb", (0, 220), 26),
        button("closeBtn", "btn_close", 60, 60, (370, 220)),
        node("message", (-300, 120), None, [
            node("content", None, [widget(600, 120)]),
            # The template of the letter's pieces, which the rich text lays from their top-left
            # corners, line under line.
            lb("ChatLabel", None, 20, active=False, h=24, pivot="TopLeft"),
        ]),
        # The window hangs the attacker's dislike thumb on "pos"; its caption runs right of it.
        node("thumb", (-250, -100), None, [
            node("pos", (0, 0), [widget(80, 90)]),
            lb("thumbLb", (36, 0), pivot="Left"),
        ]),
        lb("timeLb", (200, -100), 18),
        yellow_button("checkBtn", (-220, -200)),
        yellow_button("goBtn", (0, -200)),
        yellow_button("nextBtn", (220, -200)),
    ])


def layouts(ui_root):
    return {
        "Mail/MailWnd": mail_wnd(),
        "Foe/FoeLetterWnd": foe_letter_wnd(),
    }

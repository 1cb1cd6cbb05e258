"""The hero windows: the level-up popup under content/Prefabs/UI/HeroUpLevel/, the star advance,
its step list and its model preview under content/Prefabs/UI/HeroAdvance/, and the point refund
under content/Prefabs/UI/Role/. Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, WRAP, collider, grid_view, label, node, panel, sprite, widget
from parts import button, lb, sp, wide_button


def close_button(name="closeBtn", pos=(520, 280)):
    return button(name, "jiugongge_guanbi", 64, 64, pos)


def scroll(w, h, pos=None, movement="Vertical", children=None):
    return node("contentview", pos, [grid_view(w, h), {"type": "UIScrollView", "movement": movement}],
                [node("content", (-w // 2, h // 2), [widget(w, 10)], children)])


def window(name, children, w=1136, h=640):
    return node(name, None, [panel(0), widget(w, h)], children)


def hero_up_level_wnd():
    return window("HeroUpLevelWnd", [
        node("bgsp", None, [sprite("shengji_di", 500, 300, depth=0), collider(1136, 640)]),
        lb("LevelLb", (0, 110), 30),
        # One attribute line, copied per changed attribute.
        node("FlyAttrsTips", (0, 70), [widget(300, 36)], [lb("attrLb", w=300, h=36, **FIT)], active=False),
    ], 500, 300)


def advance_step_cell(name="AdvanceCell"):
    """One advance step, standing from its top line: its level, right-aligned against its effect,
    which the row places from its left edge (x 72, or 110 beside the tag the row puts at 88) and
    wraps within 280; at the step that changes the look, the preview's caption and button under
    the text, where the row places them."""
    return node(name, None, [widget(460, 52)], [
        sp("skilltagSp", "jineng_biaoqian", 24, 24, (88, 1)),
        lb("advancelevelLb", (66, 12), 22, pivot="TopRight"),
        lb("advanceeffectLb", (72, 12), 22, w=280, overflow="ResizeHeight", pivot="TopLeft"),
        node("preview", (72, -30), None, [
            lb("previewLb", None, 22, w=200, h=26, pivot="TopLeft", **FIT),
            button("previewBtn", "jiugongge_anniu_lan", 120, 40, (60, -50), [lb("btnLb")]),
        ]),
    ], active=False)


def hero_advance_wnd():
    stars = [sp("star%d" % i, "xingxing", 30, 30, (-105 + 30 * i, 0)) for i in range(1, 7)]
    hero_cell = node("AdvanceCell", None, [widget(136, 200)], [
        node("hadchoosepos", (0, 20)),
        # The choose button lies under the hero's head, clear of it, so a tap on the head opens the
        # hero and a tap on the button chooses him; the chosen mark takes the button's place. The list
        # starts its first place a little before its view, so the button stands that much right.
        button("selectBtn", "jiugongge_kuang", 130, 50, (6, -65)),
        lb("hadchooseLb", (6, -65)),
    ], active=False)
    return window("HeroAdvanceWnd", [
        # The shared title bar goes here: the title, the close button and the stones and gold held,
        # the whole bar inside the screen's top edge.
        node("top", (0, 280), [widget(1136, 60)]),
        node("left", (-280, 60), None, [
            lb("nameLb", (0, 180), 24), lb("advanceLb", (80, 180), 24),
            node("collider", None, [widget(400, 400), collider(400, 400)]),
            # The stars and the force line stand up over the model's feet, clear of the hero list below.
            node("starnode", (0, -150), None, stars),
            sp("attackSp", "wuli", 30, 30, (-40, -185)), lb("attackLb", (20, -185)),
        ]),
        node("right", (280, 40), None, [
            node("nextnode", None, None, [
                lb("titleLb", (0, 200), 24),
                # The information list's view hangs from its top-left corner.
                node("info", (-230, 170), [grid_view(460, 220)], [
                    node("content", None, [widget(460, 220)], [
                        lb("levelCaptionLb", (40, -20)), lb("curLb", (160, -20)), lb("nextLb", (300, -20)),
                        lb("effectCaptionLb", (40, -60)),
                        sp("skilltagSp", "jineng_biaoqian", 36, 36, (30, -100)),
                        # Hangs from its top, as the window places it, and wraps within its width.
                        node("desLb", (240, -100), [label(w=380, pivot="Top", overflow="ResizeHeight")]),
                    ]),
                ]),
                node("stonecost", (-100, -120), None, [node("itemcell"), lb("numLb", (0, -60))]),
                node("herocost", (100, -120), None, [sp("frameSp", "touxiangkuang", 90, 90),
                                                     sp("headSp", "touxiang_1", 80, 80), lb("numLb", (0, -60))]),
                wide_button("promoteBtn", (0, -220)),
            ]),
            lb("tipLb", (0, 0), active=False),
        ]),
        node("leftbottom", (-280, -250), None, [
            # The arrows lie beside the list's view, inside the screen's edges.
            button("leftBtn", "jiantou_zuo", 40, 80, (-265, 0)),
            button("rightBtn", "jiantou_you", 40, 80, (265, 0)),
            # The list's view hangs from its top-left corner: it lies between the arrows, from under
            # the force line to the screen's bottom edge.
            scroll(490, 185, (-245, 115), "Horizontal", [hero_cell]),
        ]),
        # Under the right-hand block, wrapped within its width.
        node("bottomTipLb", (280, -282), [label(w=540, overflow="ResizeHeight")]),
    ])


def hero_advance_pre_wnd():
    return window("HeroAdvancePreWnd", [
        lb("titleLb", (0, 240), 28),
        lb("introLb", (0, 190)),
        close_button(pos=(300, 240)),
        # The list's view hangs from its top-left corner under the introduction. The list stands
        # its rows' origins 230 into the view and the rows reach 352 beyond it: the view is wide
        # enough for them.
        scroll(600, 380, (-300, 150)),
        node("bode", None, None, [advance_step_cell()]),
    ], 640, 560)


def hero_advance_model_preview_wnd():
    return window("HeroAdvanceModelPreviewWnd", [
        # The shared title bar goes here: the title, the close button and the money and gold held,
        # the whole bar inside the screen's top edge.
        node("TopRight", (0, 280), [widget(1136, 60)]),
        # The model's picture below the title bar.
        node("nowTe", (0, -30), [{"type": "UITexture", "depth": 2, "width": 560, "height": 560}, collider(560, 560)]),
    ])


def return_point_wnd():
    return window("ReturnPointWnd", [
        node("Node", None, None, [
            lb("titleLb", (0, 180), 26),
            close_button(pos=(280, 180)),
            node("itemnode", (-200, 40)),
            lb("tipLb", (0, -60), w=460, **WRAP),
            button("sureBtn", "jiugongge_anniu_huang", 160, 60, (0, -150), [lb("sureBtnLb")]),
        ]),
    ], 600, 420)


def layouts(_ui_root):
    return {
        "HeroUpLevel/HeroUpLevelWnd": hero_up_level_wnd(),
        "HeroAdvance/HeroAdvanceWnd": hero_advance_wnd(),
        "HeroAdvance/HeroAdvancePreWnd": hero_advance_pre_wnd(),
        "HeroAdvance/HeroAdvanceModelPreviewWnd": hero_advance_model_preview_wnd(),
        "Role/ReturnPointWnd": return_point_wnd(),
    }

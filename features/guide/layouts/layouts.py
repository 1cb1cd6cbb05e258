"""The tutorial's windows under content/Prefabs/UI/Guide/: the guide mask with its hand and
talk box, the first scenario, the scenario boss and the scenario talk.
Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, WRAP, collider, node, panel, sprite, texture, widget
from parts import lb, sp


def guide_wnd():
    return node("GuideWnd", None, [panel()], [
        node("guidecollider", None, [widget(4000, 4000), collider(4000, 4000)]),
        node("guideeventcollider", None, [widget(90, 90, 1), collider(90, 90)], active=False),
        node("wordnode", None, None, [
            node("Container", (0, -220), None, [
                node("leftnode", None, None, [
                    sp("infobgsp", "guide_word_bg", 1136, 200, depth=2, atlas="Guide"),
                    node("leftroletexture", (-400, 60), [texture(300, 400, 3)]),
                    node("leftmodeltexture", (-400, 60), [texture(300, 400, 3)], active=False),
                ]),
                node("rightnode", None, None, [
                    node("rightroletexture", (400, 60), [texture(300, 400, 3)]),
                    node("rightmodeltexture", (400, 60), [texture(300, 400, 3)], active=False),
                ], False),
                node("middlenode", None, None, [
                    sp("topxiansp", "guide_rule", 700, 4, (0, 70), depth=4, atlas="Guide"),
                    sp("bnottomxiansp", "guide_rule", 700, 4, (0, -70), depth=4, atlas="Guide"),
                    lb("infoLb", None, 24, w=596, depth=5, overflow="ResizeHeight", color="FFF1DA"),
                ]),
                node("tipnode", (400, -80), None, [lb("tipLb", w=300, h=24, depth=5, color="78AACA", **WRAP)]),
            ]),
        ]),
        node("fingernode", None, None, [
            sp("circlesp", "guide_circle", 120, 120, active=False, depth=6, atlas="Guide"),
            sp("fingersp", "guide_finger", 80, 96, depth=7, atlas="Guide"),
            node("onlywordnode", None, None, [
                sp("onlywodbg", "guide_small_bg", 200, 60, depth=8, atlas="Guide"),
                # The tutorial lays the line out itself: one line, or wrapped past its widest.
                lb("onlywoldLb", None, 22, depth=9, color="FFF1DA"),
            ], False),
        ]),
    ])


def scenario_boss_wnd():
    return node("ScenarioBossWnd", None, [panel()], [
        node("Node", None, None, [
            node("grayTexture", None, [texture(1136, 640), collider(4000, 4000)]),
            node("danger", None, [widget(1136, 640, 1)], [
                sp("Sprite", "boss_warning_edge", 1140, 644, depth=2, atlas="Guide"),
            ]),
            sp("contentbgsp", "boss_content_bg", 1136, 160, depth=3, atlas="Guide"),
            lb("BossnameLb", None, 36, active=False, w=600, h=40, depth=5, color="FF4A3A", **FIT),
            lb("BosscomeLb", None, 26, active=False, w=600, depth=5, color="FFF1DA", **FIT),
        ]),
    ])


def scenario_talk_wnd():
    return node("ScenarioTalkWnd", None, [panel()], [
        node("Node", None, None, [
            node("BlackSp", (0, -200), [sprite("talk_bg", 700, 140, 0, "Guide"), collider(700, 140)]),
            lb("ContentLb", (0, -200), 24, w=640, depth=1, overflow="ResizeHeight", color="FFF1DA"),
        ]),
    ])


def scenario_wnd():
    return node("ScenarioWnd", None, [panel()], [
        node("BlackSp", None, [sprite("black", 4000, 4000, 0), collider(4000, 4000)], [
            lb("Content", None, 28, active=False, w=900, h=40, depth=1, overflow="ResizeHeight", color="FFF1DA"),
        ]),
    ])


def layouts(_ui_root):
    return {
        "Guide/GuideWnd": guide_wnd(),
        "Guide/ScenarioBossWnd": scenario_boss_wnd(),
        "Guide/ScenarioTalkWnd": scenario_talk_wnd(),
        "Guide/ScenarioWnd": scenario_wnd(),
    }

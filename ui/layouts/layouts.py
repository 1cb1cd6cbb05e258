"""The window framework's own layouts under content/Prefabs/UI/: the interface root with its
layers, camera and sound sources ("UIRoot"), the message box (MessageBox/), the shared title bar
with its two resource counters (Base/BaseWndTitleNode, "BuyTitleTwo") and the three-counter
resource bar ("BuyTitle"), and the floating texts: broadcast line, attribute gains, damage
numbers, resource icons, system notes and the effect holder.
Written by tools/layouts/make_layouts.py.
"""

from prefab import collider, component, node, panel, sprite, ui_button, widget
from parts import button, lb, resource_bar_two, resource_counter, sp, wnd_title_node


def broad_cast_tips():
    return node("BroadCastTips", None, [widget(640, 44)], [
        sp("bg", "broadcast_bg", 640, 44, depth=0),
        node("contentview", None, [panel(1, (600, 44), clipSoftness=[4, 4])], [
            node("content", None, [widget(600, 44, 1)], [
                lb("broadcastLb", None, 24, depth=2, pivot="Left", color="FFF1DA"),
            ]),
        ]),
    ])


def buy_title():
    return node("BuyTitle", None, [widget(520, 40)], [
        resource_counter("creditnode", (-180, 0)),
        resource_counter("glodnode"),
        resource_counter("phynode", (180, 0)),
    ])


def fly_attrs_tips():
    return lb("FlyAttrsTips", None, 26, depth=2, children=[
        lb("BmpLabel", None, 32, active=False, depth=3, font="Blood"),
    ], color=[0.52, 0.73, 0.35, 1], effectStyle="Outline8", effectColor=[0, 0, 0, 1])


def fly_blood():
    return node("FlyBlood", None, [widget(200, 60)], [
        lb("Blood", None, 32, depth=2, font="Blood"),
        lb("Buff", None, 24, depth=2, effectStyle="Outline8", effectColor=[0, 0, 0, 1]),
    ])


def fly_res_tips():
    return node("FlyResTips", None, [widget(60, 60)], [
        sp("resSp", "icon_res", 50, 50, active=False, depth=2),
        sp("itemSp", "icon_item", 50, 50, active=False, depth=2),
    ])


def message_box():
    return node("MessageBox", None, [panel()], [
        node("bgsp", None, [
            sprite("msgbox_bg", 640, 380, 0),
            # "from" is a Python keyword, so the tween's properties go as a dict.
            component("TweenScale", **{"enabled": False, "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.2,
                                       "method": "EaseOut"}),
        ], [
            node("closeBtn", (290, 160), [sprite("btn_close", 56, 56, 5), collider(56, 56), ui_button()]),
            lb("titleLb", (0, 160), 28, depth=2, color="FFEDA3"),
            lb("desLb", (0, 30), 24, w=540, depth=2, overflow="ResizeHeight", color="FFF1DA"),
            sp("ressp", "icon_res", 30, 30, active=False, depth=3, pivot="Left"),
            node("tips", (0, 30)),
            node("Bottom", (0, -130), None, [
                node("BtnOk", (-130, 0), [sprite("btn_yellow", 180, 64, 3), collider(180, 64), ui_button()], [
                    lb("SureLabel", None, 24),
                ]),
                node("BtnCancel", (130, 0), [sprite("btn_blue", 180, 64, 3), collider(180, 64), ui_button()], [
                    lb("CancelLabel", None, 24),
                ]),
                node("BtnMid", None, [sprite("btn_yellow", 180, 64, 3), collider(180, 64), ui_button()], [
                    lb("Label", None, 24),
                ], False),
            ]),
        ]),
    ])


def sysgo_tips():
    return node("SysgoTips", None, [widget(600, 50)], [
        sp("bg", "tips_bg", 600, 50, depth=0),
        node("pos", (-280, 0)),
        lb("Label", None, 24, active=False, depth=2, pivot="Left", color="FFF1DA"),
        sp("ressp", "icon_res", 30, 30, active=False, depth=2, pivot="Left"),
    ])


def ui_effect_container():
    return node("UIEffectContainer", None, None, [node("container", None, [widget(100, 100, 1)])])


def ui_root():
    return node("UIRoot", None, [
        component("UIRoot", scalingStyle="Constrained", manualWidth=1136, manualHeight=640, fitWidth=False,
            fitHeight=True),
    ], [
        node("Camera", None, [
            component("UICamera", orthographicSize=1),
            component("Camera", clearFlags=3, cullingMask=32, depth=10),
        ]),
        node("MainUILayer", None, [panel()]),
        node("BattleUILayer", None, [panel(1000)]),
        node("WndBgLayer", None, [panel(2000)]),
        node("WndLayer", None, [panel(3000)]),
        node("PopWinLayer", None, [panel(6000)]),
        node("TipsLayer", None, [panel(8000)]),
        node("MsgLayer", None, [panel(9000)]),
        node("UIEffectLayer", None, [panel(10000)]),
        node("Audio", None, None, [
            node("SceneSoundSource", None, [component("AudioSource")]),
            node("EffectSoundSource", None, [component("AudioSource")]),
            node("ChatSoundSource", None, [component("AudioSource")]),
        ]),
    ])


def layouts(_ui_root):
    return {
        "Base/BaseWndTitleNode": wnd_title_node(),
        "BroadCastTips": broad_cast_tips(),
        "BuyTitle": buy_title(),
        "BuyTitleTwo": resource_bar_two(),
        "FlyAttrsTips": fly_attrs_tips(),
        "FlyBlood": fly_blood(),
        "FlyResTips": fly_res_tips(),
        "MessageBox/MessageBox": message_box(),
        "SysgoTips": sysgo_tips(),
        "UIEffectContainer": ui_effect_container(),
        "UIRoot": ui_root(),
    }

"""The player state's shared windows: the cost confirmation and the count chooser under
content/Prefabs/UI/MessageBox/, and the new-feature and store-page invitations under
content/Prefabs/UI/NewFunc/. Written by tools/layouts/make_layouts.py.
"""

from prefab import WRAP, node, panel, widget
from parts import button, lb, sp, wide_button


def close_button(name, pos):
    return button(name, "jiugongge_guanbi", 64, 64, pos)


def window(name, children, w=1136, h=640):
    return node(name, None, [panel(0), widget(w, h)], children)


def common_res_and_time_cost_wnd():
    # Each missing resource is a copy of "rescell" under "resnode", two to a row 320 apart and 43
    # down: the rows of every resource a cost may lack lie between the sentence and the tick box,
    # both columns inside the window.
    return window("CommonResAndTimeCostWnd", [
        node("Node", None, None, [
            sp("bgsp", "jiugongge_di", 600, 460),
            lb("titleLb", (0, 200), 26),
            close_button("closeBtn", (270, 198)),
            # The sentence wraps within the window, above the missing resources.
            lb("tipLb", (0, 140), 20, w=480, h=60, **WRAP),
            node("resnode", (-160, 80)),
            node("rescell", None, [widget(200, 40)], [sp("ressp", "ziyuan_1", 36, 36, (-60, 0)), lb("resLb", (20, 0))],
                 active=False),
            node("tipnode", (-60, -110), None, [
                button("selectbtn", "gouxuankuang", 40, 40, None, [sp("choosesp", "gou", 36, 36)]),
                lb("choosetipLb", (120, 0), 18),
            ]),
            wide_button("BtnOk", (0, -180), "SureLabel"),
        ]),
    ])


def multi_use_wnd():
    def step(name, x):
        return button(name, "jiugongge_anniu_lan", 70, 60, (x, 0), [lb("btnLb")])
    return window("MultiUseWnd", [
        sp("bgsp", "jiugongge_di", 600, 400),
        lb("titleLb", (0, 170), 26),
        close_button("closebtn", (280, 170)),
        sp("tipssp", "jiugongge_di2", 520, 80, (0, 90), [lb("tipsLb", size=18, w=480, h=60, **WRAP)]),
        lb("totalNumLb", (0, 30)),
        sp("numbgsp", "shuzhikuang", 120, 50, (0, -30), [lb("numLb", size=22)]),
        node("buttonnode", (0, -30), None, [
            step("reducetenbtn", -230), step("reduceonebtn", -140), step("addonebtn", 140), step("addtenbtn", 230),
            button("addmaxbtn", "jiugongge_anniu_lan", 100, 60, (0, -70), [lb("btnLb")]),
        ]),
        node("bottom", (0, -160), None, [wide_button("usebtn")]),
    ])


def new_function_wnd():
    # Up to three copies of "funcnode" under "funcpos", side by side.
    return window("NewFunctionWnd", [
        sp("bgsp", "jiugongge_di", 900, 420),
        lb("title", (0, 180), 26),
        close_button("btnClose", (430, 180)),
        node("funcpos", (0, 30)),
        node("funcnode", None, [widget(260, 220)], [
            sp("funcsp", "gongneng_1", 140, 140),
            node("namenode", (0, -100), None, [lb("Label", size=22)]),
        ], active=False),
        wide_button("gobtn", (0, -160)),
    ])


def google_open_wnd():
    return window("GoogleOpenWnd", [
        sp("bgsp", "jiugongge_di", 600, 360),
        lb("titleLb", (0, 150), 26),
        lb("contentLb", (0, 40), 20, w=520, h=120, **WRAP),
        wide_button("gobtn", (120, -120)),
        wide_button("nogobtn", (-120, -120)),
    ])


def layouts(ui_root):
    return {
        "MessageBox/CommonResAndTimeCostWnd": common_res_and_time_cost_wnd(),
        "MessageBox/MultiUseWnd": multi_use_wnd(),
        "NewFunc/NewFunctionWnd": new_function_wnd(),
        "NewFunc/GoogleOpenWnd": google_open_wnd(),
    }

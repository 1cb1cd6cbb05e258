"""The battle screen's layouts under content/Prefabs/UI/Battle/ (the battle interface and its pause
window) and the line-up's under content/Prefabs/UI/EmBattle/ (the line-up window, a skill
cell and the line-up's model camera).
Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, WRAP, collider, component, grid_view, node, panel, sprite, texture, ui_button, widget
from parts import lb, sp


def group(name, pos=None, children=None, active=True):
    return node(name, pos, [widget(10, 10)], children, active)


def icon_sp(name, pos=None):
    return node(name, pos, [sprite("touxiang_di", 90, 90, 5, "EmBattle"), collider(90, 90)], [
        sp("iconSp", "", 80, 80, depth=6, atlas="HeroHead"),
    ])


def role_drag_cell(name, pos=None):
    return node(name, pos, None, [
        node("containsp", None, [sprite("buzhen_ge", 100, 100, 3, "EmBattle"), collider(100, 100)]),
    ])


def attr_btn():
    return node("attrBtn", None, [sprite("attr_add_btn", 48, 48, 4, "Battle"), collider(48, 48), ui_button()], [
        lb("btnLb", None, 18, w=40, h=22, depth=6, **FIT),
    ])


def againbtn(name, pos=None):
    return node(name, pos, [sprite("anniu", 160, 60, 3, "Battle"), collider(160, 60), ui_button()], [
        lb("btnLb", None, 22, w=140, h=26, depth=5, **FIT),
    ])


def battle_pause_wnd():
    return node("BattlePauseWnd", None, [panel()], [
        node("bgsp", None, [sprite("wnd_bg", 480, 300, 0), collider(480, 300)]),
        lb("tipLb", (0, 70), 24, w=400, **WRAP),
        againbtn("againbtn", (-110, -70)),
        againbtn("quitbtn", (110, -70)),
    ])


def battle_ui():
    return node("BattleUI", None, [panel(5)], [
        group("TopLeft", (-568, 320), [
            # The clock's node is moved to (-25, 7) of the corner in a battle that cannot be quit, in
            # place of the pause button: its picture and time hang right of and below the node, so
            # that there too all of it lies on the screen.
            node("timebgsp", (36, 0), None, [
                sp("bg", "time_bg", 120, 36, (90, -30), depth=2, atlas="Battle"),
                lb("timeLb", (90, -30), 22, h=26, text="03:00"),
            ]),
            sp("wavenode", "wave_bg", 110, 32, (126, -70), [lb("waveLb", h=24)], depth=2, atlas="Battle"),
            node("pauseBtn", (36, -34), [sprite("pause_btn", 56, 56, 3, "Battle"), collider(56, 56), ui_button()]),
            sp("BoosHead", "boss_head", 80, 80, (420, -50), [
                sp("HpSp", "boss_hp", 200, 16, (150, -10), depth=3, atlas="Battle", spriteType="Filled",
                    fillDirection="Horizontal", fillAmount=1),
                lb("NameLabel", (150, 14), w=160, h=24, **FIT),
                lb("HPLabel", (150, -10), 16, w=160, h=20, depth=5, **FIT),
            ], active=False, depth=2, atlas="Battle"),
            # The boost panel hangs from its top edge, so that it grows downwards with each line of
            # boosts past the two it holds.
            group("attradd", (60, -120), [
                attr_btn(),
                sp("bginfo", "attr_add_bg", 260, 80, (100, -20), [group("itempos", (-110, -20))], active=False,
                    depth=3, atlas="Battle", pivot="Top"),
            ]),
        ]),
        group("TopRight", (568, 320), [
            node("autoBtn", (-50, -50), [sprite("zidongshifa", 80, 80, 3, "Battle"), collider(80, 80), ui_button()], [
                sp("Lock", "lock", 28, 32, (24, -24), depth=5, atlas="Battle"),
            ]),
            group("attradd", (-60, -120), [
                attr_btn(),
                sp("bginfo", "attr_add_bg", 260, 80, (-100, -20), [group("itempos", (110, -20))], active=False,
                    depth=3, atlas="Battle", pivot="Top"),
            ]),
        ]),
        node("SkillGo", None, [widget(96, 96)], [
            node("skillbg", None, [sprite("skill_bg", 96, 96, 3, "Battle"), collider(96, 96), ui_button()], [
                sp("skillicon", "skill_icon", 84, 84, depth=4, atlas="SkillIcon"),
                sp("SkillMask", "skill_mask", 84, 84, depth=5, atlas="Battle", spriteType="Filled",
                    fillDirection="Radial360", fillAmount=0),
                sp("selectsp", "skill_select", 100, 100, active=False, depth=6, atlas="Battle"),
                lb("typeLb", (0, -20), 18, active=False, w=90, h=22, depth=8, **FIT),
                sp("timesp", "daojishi_0", 30, 40, active=False, depth=7, atlas="Battle"),
                node("twonode", None, [widget(60, 40)], [
                    sp("timeleftsp", "daojishi_0", 30, 40, (-15, 0), depth=7, atlas="Battle"),
                    sp("timerightsp", "daojishi_0", 30, 40, (15, 0), depth=7, atlas="Battle"),
                ], False),
                lb("WaitLabel", (0, 20), 18, active=False, w=90, h=22, depth=8, **FIT),
            ]),
            # The uses-left count stays readable over the cooldown's mask on the icon's corner.
            sp("lefttimes", "skill_count_bg", 36, 24, (34, -38), [
                lb("leftLb", None, 16, w=30, h=20, text="1", depth=9, **FIT),
            ], active=False, depth=7, atlas="Battle"),
        ], False),
        group("RightBottom", (568, -320), [
            group("skill", None, [
                node("equipskillview", (-70, 70), [widget(660, 100)], [
                    node("skill_0", None, [widget(96, 96)]),
                    *[node("skill_%d" % i, (-110 - 110 * (i - 1), 0), [widget(96, 96)]) for i in range(1, 6)],
                ]),
            ]),
        ]),
        group("LeftBottom", (-568, -320)),
        node("toppanel", (0, 120), [panel(8)], [
            sp("wavenode", "wave_fly_bg", 400, 80, None, [lb("waveLb", None, 32, w=360, h=40, depth=3, **FIT)],
                active=False, atlas="Battle"),
        ]),
        node("touchCollider", None, [widget(1136, 640), collider(1136, 640)], active=False),
    ])


def base_skill_cell():
    return node("BaseSkillCell", None, [widget(90, 90)], [
        sp("skillbgsp", "zhandou_mofatubiao", 90, 90, None, [
            node("skilliconsp", None, [sprite("", 76, 76, 3, "SkillIcon"), collider(76, 76)]),
        ], depth=2, atlas="EmBattle"),
    ])


def em_battle_wnd():
    return node("EmBattleWnd", None, [panel()], [
        node("bgtexture", None, [texture(1136, 640, picture="embattle_bg")]),
        node("top", (0, 280), [panel(5)], [
            node("lefttag", (-480, 0), None, [
                node("goembattleBtn", (0, -80), [
                    sprite("btn_goembattleBtn", 160, 60, 8),
                    collider(160, 60),
                    ui_button(),
                ], [lb("btnLb", None, 22, h=26, depth=9)]),
                node("changeskillBtn", (0, -160), [
                    sprite("btn_changeskillBtn", 160, 60, 8),
                    collider(160, 60),
                    ui_button(),
                ], [
                    lb("changeLb", None, 22, h=26, depth=9),
                    sp("tipsp", "hongdian", 24, 24, (70, 25), depth=10),
                ]),
            ]),
        ]),
        node("content", None, None, [
            node("skill", None, None, [
                node("equipskillview", (-443, -200), [grid_view(886, 120)], [
                    node("equipgrid", None, [widget(886, 120)]),
                ]),
            ]),
            node("allskill", None, [
                component("TweenPosition", **{"from": [400, 0, 0], "to": [0, 0, 0], "duration": 0.2, "enabled": False}),
            ], [
                node("node", (-136, 234), None, [
                    node("allskillview", None, [grid_view(400, 628, 4)], [
                        node("skillgrid", None, [widget(400, 628)]),
                    ]),
                ], scale=(0.68, 0.68, 1)),
            ]),
            node("emRole", None, None, [
                node("leftnode", (-280, 0), None, [
                    # The line-up's board ends above the slot bar's view; its hint stands right of the
                    # hero-window button that the left tag puts over the board's corner.
                    sp("bgSp", "buzhen_di", 560, 400, None, [
                        sp("titleSp", "buzhen_title", 300, 40, (30, 178), [lb("titleLb", None, 18, h=26)],
                            depth=3, atlas="EmBattle"),
                        node("RoleDrag", None, None, [
                            role_drag_cell("RoleDragCell1", (0, 30)),
                            role_drag_cell("RoleDragCell2", (0, -90)),
                            role_drag_cell("RoleDragCell3", (-150, 30)),
                            role_drag_cell("RoleDragCell4", (-150, -90)),
                            role_drag_cell("RoleDragCell5", (150, -30)),
                            node("RoleIconNode", None, None, [
                                icon_sp("iconSp1", (0, 30)),
                                icon_sp("iconSp2", (0, -90)),
                                icon_sp("iconSp3", (-150, 30)),
                                icon_sp("iconSp4", (-150, -90)),
                                icon_sp("iconSp5", (150, -30)),
                            ]),
                        ]),
                    ], depth=2, atlas="EmBattle"),
                ]),
                node("roleTextureNode", (120, 20), None, [node("roletexture", None, [texture(880, 440, 1)])]),
                # Above the slot bar's view, at its right end.
                node("attradd", (480, -150), None, [
                    node("attrBtn", None, [sprite("btn_attrBtn", 80, 80, 6), collider(80, 80), ui_button()], [
                        lb("btnLb", None, 22, h=26, text="0", depth=7),
                    ]),
                ]),
            ]),
        ]),
        node("dragpanel", None, [panel(6)]),
        node("Embattlecell", None, [widget(106, 120)], [
            node("skillbg", None, [sprite("jineng_di", 96, 96, 3, "EmBattle"), collider(96, 96), ui_button()], [
                sp("skillicon", "", 84, 84, depth=4, atlas="SkillIcon"),
                # A closed slot's text wraps within its slot's face: the slots stand 106 apart.
                sp("locksp", "suo", 60, 60, None, [
                    lb("lockLb", None, 18, w=92, h=26, depth=6, overflow="ResizeHeight"),
                    node("nextnode", (0, -30), None, [
                        lb("conditionstrLb", None, 18, w=92, h=26, depth=6, overflow="ResizeHeight"),
                    ]),
                ], depth=5, atlas="EmBattle"),
            ]),
        ], False),
        node("EmBattleBigCell", None, [widget(400, 190)], [
            sp("titlesp", "dengji_title", 400, 40, (-350, 0), [lb("titleLb", None, 22, h=26, depth=3)],
                depth=2, atlas="EmBattle"),
            node("contentgrid", (-476, -100), [
                component("UIGrid", arrangement="Horizontal", maxPerLine=3, cellWidth=126, cellHeight=150),
            ]),
            node("EmbattleLearnCell", None, [widget(126, 150)], [
                node("skillbg", None, [sprite("jineng_di", 96, 96, 3, "EmBattle"), collider(96, 96), ui_button()], [
                    sp("skillicon", "", 84, 84, depth=4, atlas="SkillIcon"),
                    sp("equipsp", "yizhuangbei", 60, 30, (0, 30), depth=6, atlas="EmBattle"),
                    sp("masksp", "zhezhao", 96, 96, depth=5, atlas="EmBattle"),
                ]),
            ], False),
        ], False),
    ])


def embattle_camera():
    return node("EmbattleCamera", None, [component("Camera")], [
        node("ModelPosition_1", (-0.012, 0, 6.015), layer=0),
        node("ModelPosition_2", (0.012, 0, 6.015), layer=0),
        node("ModelPosition_3", (-0.018000000000000002, 0, 5.99), layer=0),
        node("ModelPosition_4", (0.018000000000000002, 0, 5.99), layer=0),
        node("ModelPosition_5", (0, 0, 6), layer=0),
    ], layer=0)


def layouts(_ui_root):
    return {
        "Battle/BattlePauseWnd": battle_pause_wnd(),
        "Battle/BattleUI": battle_ui(),
        "EmBattle/BaseSkillCell": base_skill_cell(),
        "EmBattle/EmBattleWnd": em_battle_wnd(),
        "EmBattle/EmbattleCamera": embattle_camera(),
    }

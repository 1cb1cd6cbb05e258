"""The guild boss's windows under content/Prefabs/UI/GuildBoss/: the window over the boss scene
with the bosses left, the boss's health, the top of the damage ranking and the inspire; the boss
window with its model, rewards, challenge and sweeps; the guild and damage rankings; the sweep
results; the damage panel in the boss battle. Written by tools/layouts/make_layouts.py.
"""

from prefab import FIT, collider, grid_view, label, node, panel, sprite, widget
from parts import button, lb, sp, text_button


def icon(name, spr, w, h, pos=None, children=None):
    """An icon that shows its resource's tip while held: its sprite and a collider of its size."""
    return node(name, pos, [sprite(spr, w, h), collider(w, h)], children)


def damage_cell():
    # An entry hangs from its point 19 in from the view's left edge, in its 69-unit band: its name
    # above its damage, both from 10 in from the view's left edge, the name kept to the 200 units
    # the background leaves it.
    return node("DamageCell", None, [widget(180, 69)], [
        lb("nameLb", (-9, 12), 18, w=200, h=24, pivot="Left", **FIT),
        lb("damageLb", (-9, -14), 18, pivot="Left"),
    ])


def guild_boss_ui_wnd():
    return node("GuildBossUIWnd", None, [panel(0), widget(1136, 640)], [
        node("TouchArea", None, [widget(1136, 640), collider(1136, 640)]),
        button("closeBtn", "btn_close", 60, 60, (530, 290)),
        lb("leftStrLb", (-480, 280), 20),
        lb("leftLb", (-380, 280), 20),
        text_button("rankBtn", "btn_blue", (460, 200)),
        text_button("explainBtn", "btn_blue", (460, 130)),
        text_button("embattleBtn", "btn_blue", (460, -260)),
        node("hp", (0, 270), None, [
            sp("hpSp", "guildboss_hp", 400, 24),
            lb("hpLb", None, 18),
        ]),
        node("finish", (0, 270), None, [lb("finishLb", None, 22)], active=False),
        # The damage list's view hangs from its top-left corner under the caption, left of the
        # ranking buttons and above the own place; its three entries fill the background's corner
        # of it, and the background under them opens the whole ranking.
        node("damage", (-560, 225), None, [
            lb("titleLb", (90, 17), 20),
            node("bg", (110, -125), [sprite("guildboss_damage_bg", 220, 230), collider(220, 230)], [
                node("list", (-110, 125), [grid_view(920, 340)], [node("content")]),
                lb("emptyLb", None, 18, active=False),
            ]),
            damage_cell(),
            # The own place and damage run right from just past their captions' ends.
            lb("myRankStrLb", (60, -355), 18),
            lb("myRankLb", (160, -355), 18, pivot="Left"),
            lb("myDamageStrLb", (60, -380), 18),
            lb("myDamageLb", (160, -380), 18, pivot="Left"),
        ]),
        node("inspire", (-400, -235), None, [
            lb("finalLb", (0, 50), 18),
            # Under the cost and the button, clear of the ranking's own lines above.
            lb("tipLb", (0, -42), 16),
            icon("costSp", "icon_gold", 30, 30, (-60, 0)),
            lb("costLb", (-20, 0), 18),
            text_button("inspireBtn", "btn_yellow", (80, 0)),
            node("effect", (80, 0), [widget(160, 60)], active=False),
        ]),
        node("skill", (60, -260), [panel(2, clip=(390, 100))], [node("content", (-150, 0))]),
    ])


def boss_rank_cell():
    return node("BossRankCell", None, [widget(900, 120)], [
        sp("rankSp", "ph_haihang1", 60, 60, (-400, 0)),
        lb("rankLb", (-400, 0), 46),
        node("flagsp", (-300, 0), [sprite("guild_badge_1", 80, 80, depth=2)]),
        lb("nameLb", (-180, 20), 20),
        lb("levelLb", (-180, -20), 18),
        lb("passStrLb", (0, 30), 18),
        lb("passTimeLb", (110, 30), 18),
        node("bar", (60, -10), [sprite("guildboss_bar", 240, 20), {"type": "UIProgressBar", "value": 0}],
             [lb("barLb", None, 16)]),
        sp("passSp", "had_pass", 80, 40, (60, -10), [lb("passLb", None, 18)]),
        node("reward", (320, 0), None, [
            lb("rewardStrLb", (0, 30), 18),
            icon("resSp", "icon_guildexp", 40, 40, (-30, -10)),
            lb("countLb", (30, -10), 18),
        ]),
    ])


def guild_boss_rank_wnd():
    return node("GuildBossRankWnd", None, [panel(0), widget(1000, 560)], [
        button("closeBtn", "btn_close", 60, 60, (470, 250)),
        lb("titleLb", (0, 250), 26),
        lb("progressStrLb", (-380, 200), 20),
        lb("progressLb", (-280, 200), 20),
        lb("myRankStrLb", (200, 200), 20),
        lb("myRankLb", (300, 200), 20),
        lb("emptyLb", (0, 0), 20, active=False),
        # The list's view hangs from its top-left corner: the corner sits where the centred view's
        # would, under the progress line.
        node("list", (-460, 150), [grid_view(920, 340)], [node("content")]),
        boss_rank_cell(),
    ])


def top_reward(i, origin=(0, 0)):
    return icon("top%d" % i, "icon_gold", 50, 50, (origin[0] - 120 + 120 * (i - 1), origin[1]),
                [lb("countLb", (0, -36), 18)])


def guild_boss_info_wnd():
    return node("GuildBossInfoWnd", None, [panel(0), widget(1000, 560)], [
        button("closeBtn", "btn_close", 60, 60, (470, 250)),
        lb("titleLb", (0, 250), 26),
        lb("topTipLb", (-250, 200), 18),
        lb("levelStrLb", (-420, 160), 20),
        node("levelLb", (-370, 160), [label(pivot="Left")]),
        lb("hpStrLb", (-420, 130), 20),
        node("hpLb", (-370, 130), [label(pivot="Left")]),
        # The boss's model stands under the level and health lines.
        node("modelTex", (-250, -30), [{"type": "UITexture", "depth": 2, "width": 360, "height": 280},
                                       collider(360, 280)]),
        # The rewards' view hangs from its top-left corner, above the sweep buttons; its content
        # starts there too.
        node("right", (0, 200), [grid_view(440, 400)], [
            node("content", None, [widget(440, 400)], [
                lb("rewardTitleLb", (220, -30), 20),
                top_reward(1, (220, -85)),
                top_reward(2, (220, -85)),
                top_reward(3, (220, -85)),
                lb("swapTitleLb", (220, -150), 20),
                lb("successTitleLb", (220, -180), 20),
                lb("successTipLb", (220, -207), 16),
                node("rewardPos", (80, -280)),
            ]),
        ]),
        lb("costStrLb", (-420, -200), 18),
        icon("costSp", "icon_physical", 30, 30, (-320, -200)),
        lb("costLb", (-280, -200), 18),
        lb("highStrLb", (-420, -230), 18),
        lb("highLb", (-300, -230), 18),
        text_button("sweepOneBtn", "btn_blue", (60, -230)),
        text_button("sweepFiveBtn", "btn_blue", (220, -230)),
        button("challengeBtn", "btn_yellow", 160, 60, (390, -230), [
            lb("btnLb"),
            node("effect", None, [widget(160, 60)]),
        ]),
    ])


def damage_rank_cell():
    # A row hangs from its own corner at the view's left edge, just above its place: its parts sit
    # where a row centred in its place in the view shows them.
    def at(x, y):
        return (x + 460, y - 74)

    return node("DamageRankCell", None, [widget(900, 124)], [
        sp("rankSp", "ph_haihang1", 60, 60, at(-400, 0)),
        lb("rankLb", at(-400, 0), 40),
        node("rolePos", at(-300, 0)),
        # The name runs from the head's side in a box of its own, the level after it.
        lb("nameLb", at(-252, 20), 20, w=170, h=26, pivot="Left", **FIT),
        lb("levelLb", at(-76, 20), 18, pivot="Left"),
        lb("damageStrLb", at(-200, -20), 18),
        sp("damageSp", "guildboss_damage", 30, 30, at(-110, -20)),
        lb("damageLb", at(-40, -20), 18),
        node("itemPos", at(380, 0)),
    ])


def guild_boss_damage_rank_wnd():
    return node("GuildBossDamageRankWnd", None, [panel(0), widget(1000, 560)], [
        button("closeBtn", "btn_close", 60, 60, (470, 250)),
        lb("titleLb", (0, 250), 26),
        lb("myDamageStrLb", (-380, 200), 20),
        lb("myDamageLb", (-280, 200), 20),
        lb("myRankStrLb", (200, 200), 20),
        lb("myRankLb", (300, 200), 20),
        lb("emptyLb", (0, 0), 20, active=False),
        # The list's view hangs from its top-left corner: the corner sits where the centred view's
        # would, under the damage line.
        node("list", (-460, 150), [grid_view(920, 340)], [node("content")]),
        damage_rank_cell(),
    ])


def swap_cell():
    # A row hangs from its point 312 in from the view's left edge and 63 below the top of its band:
    # a result's band reaches 63 above that point and 112 below it, the closing entry's 187 below.
    # Four rewards, 160 apart, fit the background and the view.
    return node("GuildBossSwapCell", None, [widget(600, 175)], [
        node("reward", None, None, [
            lb("titleLb", (0, 46), 20),
            lb("damageLb", (0, 15), 18),
            sp("bgSp", "swap_bg", 560, 110, (0, -55), [node("rewardPos", (-240, 0))]),
        ]),
        node("finish", (0, -62), None, [
            sp("lightSp", "swap_light", 300, 110),
            lb("finishLb", None, 24),
        ], active=False),
    ])


def guild_boss_swap_wnd():
    return node("GuildBossSwapWnd", None, [panel(0), widget(700, 560)], [
        # The quick area is the band under the list, which the blocking widget leaves free while
        # the results play.
        node("quickArea", (0, -260), [sprite("swap_quick_bg", 700, 40), collider(700, 40)]),
        button("closeBtn", "btn_close", 60, 60, (320, 250)),
        lb("titleLb", (0, 250), 26),
        # The list's view hangs from its top-left corner under the title, as wide on each side of
        # the rows as they hang in from its left edge. The blocking area lies over it in a panel of
        # its own, above the list's, so the list is not dragged while the results still come.
        node("list", (-312, 210), [grid_view(624, 450)], [node("content")]),
        node("blockArea", (0, -15), [panel(3), widget(624, 450, 5), collider(624, 450)]),
        swap_cell(),
    ])


def battle_ui_wnd():
    # The damage panel over a boss battle.
    return node("GuildBossBattleUIWnd", None, [widget(300, 80)], [
        node("lefttop", None, None, [
            lb("damagestrLb", (0, 16)),
            lb("mydamageLb", (0, -16)),
        ]),
    ])


def layouts(ui_root):
    return {
        "GuildBoss/GuildBossBattleUIWnd": battle_ui_wnd(),
        "GuildBoss/GuildBossUIWnd": guild_boss_ui_wnd(),
        "GuildBoss/GuildBossRankWnd": guild_boss_rank_wnd(),
        "GuildBoss/GuildBossInfoWnd": guild_boss_info_wnd(),
        "GuildBoss/GuildBossDamageRankWnd": guild_boss_damage_rank_wnd(),
        "GuildBoss/GuildBossSwapWnd": guild_boss_swap_wnd(),
    }

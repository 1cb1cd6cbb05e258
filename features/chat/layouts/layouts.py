"""The chat window's layout (content/Prefabs/UI/Chat/NewChatWnd.prefab), the older message cell's
(content/Prefabs/UI/Chat/ChatCell.prefab), the message cell and the mini chat panel under
content/Prefabs/UI/Chat/, and the role inspection window's
(content/Prefabs/UI/Friend/RoleInfoCheckWnd.prefab).
Written by tools/layouts/make_layouts.py.
"""

from prefab import CUT, FIT, collider, component, grid_view, label, node, panel, sprite, tap, widget
from parts import button, lb, sp


def button(name, pos, w, h, spr="btn_common", text=True, extra=None, active=True):
    kids = [node("btnLb", None, [label(size=20, depth=3)])] if text else []
    kids += extra or []
    return node(name, pos, tap(w, h, spr), kids, active)


def chat_wnd():
    tabs = []
    for i in range(7):
        kids = [
            node("label", None, [label(size=22, depth=4)]),
            node("selected", (0, -30), [sprite("chat_tab_mark", 120, 8, 3)], active=False),
        ]
        if i == 1:
            kids.append(node("tipsp", (56, 22), [sprite("tip_red", 24, 24, 6)], active=False))
        tabs.append(node("tab%d" % i, (-420 + 140 * (i % 4), 0),
                         tap(130, 60, "jiugongge_touming_di"), kids))
    send = node("sendBtn", (440, 0), tap(120, 60, "btn_send"), [
        node("sendIcon", None, [sprite("chat_send_icon", 40, 40, 3)]),
        node("freeTimes", None, [widget(100, 30)], [node("freeLb", None, [label(size=18)])], active=False),
        node("cost", None, [widget(100, 30)], [
            node("costSp", (-30, 0), [sprite("icon_res", 28, 28, 3)]),
            node("costLb", (-12, 0), [label(size=18, w=60, pivot="Left", **FIT)]),
        ], active=False),
    ])
    input_line = node("input", (0, -270), [widget(1000, 70)], [
        # The field's ground ends before the face button.
        node("inputBg", (-40, 0), [sprite("chat_input_bg", 680, 60), collider(680, 60)]),
        # A widget of its own lifts the field over the backgrounds it lies on.
        node("inputField", (-60, 0), [widget(640, 56, 4), {"type": "UIInput", "characterLimit": 300},
                                      collider(640, 56)],
             [node("inputLb", None, [label(size=22, depth=5, w=620, h=40, **CUT)])]),
        # Whom the player whispers to stands over the message field, from its left edge, on the band
        # between the field and the list: a name as long as a role's takes it whole.
        node("privateLb", (-380, 60), [label(size=18, depth=5, pivot="Left")]),
        node("faceBtn", (330, 0), [sprite("chat_face", 50, 50, 3), collider(50, 50)]),
        node("voiceBtn", (-470, 0), [sprite("chat_voice", 50, 50, 3), collider(50, 50)]),
        send,
    ])
    private_panel = node("privatePanel", None, [panel(4), widget(520, 260)], [
        node("bg", None, [sprite("common_popup_bg", 520, 260), collider(520, 260)]),
        # As the message field, a widget of its own lifts the name field over the panel's
        # background, whose box would otherwise take the taps meant for it.
        node("inputField", (0, 30), [widget(400, 50, 4), {"type": "UIInput", "characterLimit": 20},
                                     collider(400, 50)], [
            node("inputLb", None, [label(size=22, depth=5, w=380, h=40, **CUT)]),
            node("tipLb", None, [label(size=20, depth=6)]),
        ]),
        button("closeBtn", (230, 100), 50, 50, "btn_close", text=False),
        button("sureBtn", (0, -70), 160, 60),
    ], active=False)
    chanel_list = node("chanelList", (-480, -100), [panel(3), widget(160, 120)], [
        button("item0", (0, 30), 150, 50),
        button("item1", (0, -30), 150, 50),
    ], active=False)
    return node("NewChatWnd", None, [panel(1), widget(1136, 640)], [
        node("bg", None, [sprite("chat_wnd_bg", 1136, 640), collider(1136, 640)]),
        node("tabs", (0, 270), [widget(1000, 60)], tabs),
        # The channel button sits between the list and the input line, its list just above it.
        node("scroll", (-490, 220), [grid_view(980, 370)], [node("content", None, [widget(980, 370)])]),
        button("chanelBtn", (-480, -195), 120, 50),
        chanel_list,
        button("closeBtn", (530, 285), 60, 60, "btn_close", text=False),
        input_line,
        private_panel,
    ])


def role_info_check_wnd():
    def lb(name, pos, pivot="Left"):
        return node(name, pos, [label(size=20, pivot=pivot)])

    hero = node("heroTmpl", None, [widget(90, 90)], [
        node("frameSp", None, [sprite("hero_frame", 90, 90, 3)]),
        node("iconSp", None, [sprite("hero_head", 80, 80, 2)]),
        node("rideSp", (30, 30), [sprite("ride_mark", 28, 28, 4)], active=False),
        node("advanceLb", (30, -30), [label(size=18, depth=5)], active=False),
    ], active=False)
    normal = node("normal", None, [widget(600, 300)], [
        lb("titleCaptionLb", (-100, 120)), lb("titleValueLb", (0, 120)),
        lb("guildCaptionLb", (-100, 80)), lb("guildLb", (0, 80)),
        lb("rankCaptionLb", (-100, 40)), lb("rankLb", (0, 40)),
        node("legendSp", (-130, 0), [sprite("legend_0", 30, 30, 3)]),
        lb("legendCaptionLb", (-100, 0)), lb("legendLb", (0, 0)),
        # Beside the vip level under the name, clear of the invite button's width.
        node("kingTagSp", (-170, 160), [sprite("king_guild_tag", 60, 30, 3)], active=False),
        lb("roleIdLb", (-100, -40)),
    ])
    camp = node("camp", None, [widget(600, 300)], [
        lb("medalCaptionLb", (-100, 120)), lb("medalLb", (0, 120)),
        lb("campCaptionLb", (-100, 80)), lb("campLb", (0, 80)),
        lb("campPosCaptionLb", (-100, 40)), lb("campPosLb", (0, 40)),
        node("leagueKingSp", (200, 160), [sprite("league_king_tag", 60, 30, 3)], active=False),
        lb("leagueCaptionLb", (-100, 0)), lb("leagueLb", (0, 0)),
        lb("countryPosCaptionLb", (-100, -40)), lb("countryPosLb", (0, -40)),
        lb("serverLb", (-100, -80)),
    ], active=False)
    return node("RoleInfoCheckWnd", None, [panel(1), widget(760, 560)], [
        node("bg", None, [sprite("common_popup_bg", 760, 560), collider(760, 560)]),
        node("titleLb", (0, 250), [label(size=26)]),
        button("closeBtn", (350, 250), 50, 50, "btn_close", text=False),
        node("titleSp", (-300, 180), [sprite("1zjm_huizhang0", 60, 60, 3)]),
        node("nameLb", (-260, 190), [label(size=24, pivot="Left")]),
        node("vipLb", (-260, 160), [label(size=20, pivot="Left")]),
        # Wide enough for the longer caption.
        button("inviteBtn", (250, 180), 160, 50),
        button("chatBtn", (250, 120), 160, 50),
        # The like and dislike thumbs stand clear below the chat button.
        node("likeAnchor", (150, 40), [widget(80, 40)]),
        node("hateAnchor", (250, 40), [widget(80, 40)]),
        # Its widget lies over the background's sprite, so the background's box does not take its taps.
        node("headBtn", (-300, 80), [widget(100, 100, 2), collider(100, 100)], [
            node("frameSp", None, [sprite("head_frame", 100, 100, 3)]),
            node("iconSp", None, [sprite("head_icon", 90, 90, 2)]),
        ]),
        node("fightBgSp", (-300, 10), [sprite("fight_bg", 140, 30, 2)]),
        node("fightLb", (-300, 10), [label(size=20)]),
        lb("levelCaptionLb", (-230, 40)), lb("levelLb", (-150, 40)),
        normal, camp,
        node("heroRow", (-330, -150), [widget(500, 100)]),
        hero,
        node("bottomNormal", (0, -240), [widget(700, 70)], [
            button("blackBtn", (-264, 0), 160, 56),
            button("friendBtn", (-88, 0), 160, 56),
            button("enemyBtn", (88, 0), 160, 56),
            button("challengeBtn", (264, 0), 160, 56),
        ]),
        node("bottomCamp", (0, -240), [widget(700, 70)], [button("changePosBtn", (0, 0), 200, 56)], active=False),
    ])


def chat_cell():
    """The older message cell: a half for other players' messages and one for the player's own."""
    def half(name, pos, bubble_sprite):
        return node(name, pos, None, [
            node("head", (0, -40), [widget(80, 80), collider(80, 80)], [
                node("framesp", None, [sprite("head_frame", 80, 80, 3)]),
                node("headsp", None, [sprite("head_icon", 70, 70, 2)]),
            ]),
            node("bubble", (50, 0), [sprite(bubble_sprite, 262, 60, 4, pivot="TopLeft"), collider(262, 60)], [
                node("channellb", (24, -12), [label(size=18, depth=6, pivot="Left")]),
                node("namelb", (242, -12), [label(size=18, depth=6, pivot="Left"), collider(120, 24)]),
                node("content", (24, -41), [widget(340, 27, 5)]),
            ]),
        ], active=False)
    # The rich text's templates: each piece the text lays out takes its text's size.
    text = label(size=22, depth=7, h=27, pivot="TopLeft")
    face = label(size=22, depth=7, h=27, pivot="TopLeft", font="ChatFace")
    return node("ChatCell", None, [widget(1130, 100), {"type": "ChatCell"}], [
        half("left", None, "chat_bubble"),
        half("right", (565, 0), "chat_bubble_self"),
        node("textTmpl", None, [text], active=False),
        node("faceTmpl", None, [face], active=False),
    ])


def chat_mini_panel():
    return node("ChatMiniPanel", None, [widget(360, 60)], [
        node("bgsp", None, [sprite("chat_bg", 360, 60), collider(360, 60)]),
        sp("tipsp", "red_dot", 20, 20, (170, 20), active=False, depth=6),
        node("scroll", None, [panel(1, (360, 60)), component("UIScrollView", movement="Vertical")], [
            node("grid", (-180, 30)),
            node("cell", None, [widget(360, 25, 2, pivot="TopLeft")], [
                node("back", None, [widget(360, 25, 2, pivot="TopLeft"), collider(360, 25, (180, -12))]),
                # The cell lays its line from 5 above the content's top, and pulls a channel's
                # bracket 10 back: the content stands that far inside the line's back, so the whole
                # line prints on it, inside the strip's clip.
                node("content", (10, -6), [widget(360, 23, 3, pivot="TopLeft")]),
                lb("textTmpl", active=False, h=23, pivot="TopLeft"),
            ], False),
        ]),
    ])


def new_chat_cell():
    return node("NewChatCell", None, [widget(760, 109)], [
        node("sender", None, None, [
            node("head", None, [widget(80, 80, 3), collider(80, 80)], [
                sp("headsp", "head_1", 80, 80, depth=2),
                sp("framesp", "chuqi", 86, 86, depth=3),
            ]),
            node("namelb", (47, -12), [label(size=22, depth=6, w=300, h=27, pivot="Left", **FIT), collider(300, 27)]),
            lb("channellb", (589, -12), 22, w=120, h=27, depth=6, pivot="Right", **FIT),
            sp("legendsp", "legend_1", 30, 30, (90, -40), active=False, depth=6),
            node("transsp", None, [
                sprite("trans_1", 26, 26, 6),
                component("QVSpriteAnimation", prefix="trans_", fps=8),
            ], active=False),
            node("marks", None, None, [
                sp("kingtagsp", "king_tag", 30, 30, active=False, depth=6),
                sp("liketagsp", "like_1", 30, 30, (-34, 0), active=False, depth=6),
                sp("hatetagsp", "hate_1", 30, 30, (-68, 0), active=False, depth=6),
                sp("mainlandtagsp", "mainland_1", 30, 30, (-102, 0), active=False, depth=6),
                sp("forcetagsp", "force_1", 30, 30, (-136, 0), active=False, depth=6),
            ]),
        ]),
        # The bubble's head band holds the sender's name and the channel; the message prints below
        # it, and the bubble takes its press there.
        node("bubble", (9, 10), [sprite("chat_bubble", 560, 91, 4, pivot="TopLeft"), collider(524, 54, (298, -64))], [
            node("content", (42, -37), [widget(510, 27, 5, pivot="TopLeft")]),
        ]),
        node("evaluate", (0, -100), active=False),
        lb("textTmpl", None, 22, active=False, h=27, depth=7, pivot="TopLeft"),
        lb("faceTmpl", None, 22, active=False, h=27, depth=7, pivot="TopLeft", font="ChatFace"),
    ])



def layouts(_ui_root):
    return {"Chat/NewChatWnd": chat_wnd(), "Friend/RoleInfoCheckWnd": role_info_check_wnd(),
            "Chat/ChatCell": chat_cell(),
        "Chat/ChatMiniPanel": chat_mini_panel(),
        "Chat/NewChatCell": new_chat_cell(),
    }

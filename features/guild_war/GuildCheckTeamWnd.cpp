/*
 * Shows the team entered for one war point as a list of numbered slots and lets members join,
 * change places, quit or be kicked. Opening the window hands a copy of the team to setData, which
 * builds the layout once, fills one row per slot the point's type allows and scrolls to the
 * player's own slot. Each slot cell derives its button from its row data through
 * guildTeamSlotAction, and a tap derives it again before a request goes to GuildBattleManager.
 * Taps change no local data: the update handlers write incoming members and times into m_data and
 * redraw. A second, simpler member cell shares the head, permission and kick helpers.
 */
#include "features/guild_war/GuildCheckTeamWnd.h"

#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/GuildDefine.h"
#include "defs/RoleUtil.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/guild/GuildManager.h"
#include "features/guild_war/GuildBattleList.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/hero_window/BaseRoleCell.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/player/MainCharManager.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "tables/guild_core.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"
#include "world/data/BaseData.h"

namespace kt {

namespace {
using Opt = GuildDefine::GuildOptType;
using A = GuildTeamSlotAction;
// A team id divided by this gives the id of its war point, the remainder being dropped: 120003 /
// 10000 is point 12.
constexpr int32_t TEAM_PER_POINT = 10000;

using widget::keyText;

// A slot's head with its name under it, made from the shared head template: the name keeps to the
// slot's width, above the slot's button.
BaseRoleCell* addTeamRoleHead(engine::GameObject* slot, engine::GameObject* rolecellGo, QVGridList* othergrid) {
    engine::GameObject* head = engine::Instantiate(rolecellGo, widget::childAt(slot, "rolenode"));
    head->SetActive(true);
    auto* cell = head->AddComponent<BaseRoleCell>();
    cell->p_isshowName = true;
    cell->p_othergrid = othergrid;
    cell->setNameFontSize(16);
    cell->setNameWidth(124);
    cell->setNamePos(0, -62);
    return cell;
}

int64_t selfRoleId() {
    return PlayerIds::role().value();
}

// Both tests are needed: an empty slot's row still exists with its index, so the presence of a row
// says nothing about a member.
bool hasMember(const GuildBattleTeamRoleVo& m) {
    return m.p_ishaverole && m.p_role.roleid != 0;
}

std::shared_ptr<World::BaseData> headData(const qz_net::display_role& role) {
    return std::make_shared<World::BaseData>(role);
}

// The kick confirmation, naming the member in the colour of the title.
void confirmKick(const qz_net::display_role& role, int32_t teamId) {
    if (!Global::get<DialogManager>()) {
        return;
    }
    DialogArgs args;
    args.info = UIUtils::lanStr("GUILD_BATTLE_KICK_OTHER_TIP_STR",
                                {HtmlUtils::getWidgetColorText(PlayerText::literal(role.rolename),
                                                               RoleUtil::getRoleNameColorByTitle(role.role_title))});
    // The id is copied out because the dialog answers later, when the cell behind the role
    // reference may hold another member; the kick then still goes to the one named in the text.
    const int64_t id = role.roleid;
    args.btnLeftFunc = [teamId, id](MessageResult) {
        if (Global::get<GuildBattleManager>()) {
            Global::use<GuildBattleManager>().send_guild_war_kick_in_team_c2s(teamId, id);
        }
    };
    Global::use<DialogManager>().ShowCommonDialog(args);
}

// Asks first and runs ok only on the dialog's left button. The war manager is tested again at that
// moment, so the callbacks passed in may use it without a test of their own. With no dialog
// manager nothing is asked and nothing is sent.
void confirm(const std::string& text, std::function<void()> ok) {
    if (!Global::get<DialogManager>()) {
        return;
    }
    Global::use<DialogManager>().showDialog(
        text,
        [ok = std::move(ok)](MessageResult) {
            if (Global::get<GuildBattleManager>()) {
                ok();
            }
        },
        nullptr);
}

// Sprite, pressed colour and label outline change together, and each part is skipped if the button
// lacks it. Since cells are redrawn with new data, both looks are set in full rather than only the
// yellow one.
void styleButton(engine::GameObject* btn, bool yellow) {
    if (!btn) {
        return;
    }
    if (auto* sp = btn->GetComponent<engine::ui::UISprite>()) {
        sp->setSpriteName(std::string(yellow ? ColorDefine::YellowBtnSmallPath : ColorDefine::BlueBtnSmallPath));
    }
    if (auto* b = btn->GetComponent<engine::ui::UIButton>()) {
        b->pressed = yellow ? ColorDefine::YellowBtnPressedColor : ColorDefine::BlueBtnPressedColor;
    }
    if (auto* lb = widget::labelAt(btn, "btnLb")) {
        lb->setEffectColor(yellow ? ColorDefine::YellowBtnBandingColor : ColorDefine::BlueBtnBandingColor);
    }
}

} // namespace

// The president can't be kicked whatever rights the player has; for other positions the guild's
// own rule for APPLYBATTLE against that position decides. Without a guild manager the answer is
// no.
bool guildWarCanKick(int32_t memberPosition) {
    return memberPosition != static_cast<int32_t>(GuildDefine::Position::PRESIDENT) && Global::get<GuildManager>() &&
           Global::use<GuildManager>().getIshaveCompetenceToPosition(Opt::APPLYBATTLE, memberPosition);
}

// The order of the tests decides the result. The player's own slot is tested before the kick
// right, so an officer sees Quit and not Kick on their own slot. A slot held by someone the player
// may not kick gives JoinDisabled, and another guild's team gives None for each slot, even an
// empty one.
GuildTeamSlotAction guildTeamSlotAction(const GuildCheckTeamRoleIndexCellData& d) {
    if (!d.p_isselfGuild) {
        return A::None;
    }
    const GuildBattleTeamRoleVo& m = d.p_teamroleData;
    if (!hasMember(m)) {
        return A::Join;
    }
    if (m.p_role.roleid == selfRoleId()) {
        return A::Quit;
    }
    return guildWarCanKick(m.p_position) ? A::Kick : A::JoinDisabled;
}

// --- Slot cell ---

void GuildCheckTeamRoleIndexCell::setUp() {
    // Both SetRoleCellGo and SetData come through here, in either order; the flag keeps the click
    // from being bound twice, which would run the action twice per tap.
    if (is_init) {
        return;
    }
    is_init = true;
    widget::onRowClick(widget::childAt(gameObject(), "actionBtn"), this,
                       [](GuildCheckTeamRoleIndexCell& c) { c.onClickAction(); });
}

// The head is made once per cell and then reused. The redraw at the end covers data that arrived
// before the head existed.
void GuildCheckTeamRoleIndexCell::SetRoleCellGo(engine::GameObject* rolecellGo, QVGridList* othergrid) {
    setUp();
    if (!m_rolecell && rolecellGo) {
        m_rolecell = addTeamRoleHead(gameObject(), rolecellGo, othergrid);
    }
    updateUI();
}

void GuildCheckTeamRoleIndexCell::SetData(const GridData& data) {
    auto d = data.as<GuildCheckTeamRoleIndexCellData>();
    if (!d) {
        LoggerHelper::Error("GuildCheckTeamRoleIndexCell: a slot without slot data is not shown");
        return;
    }
    m_data = std::move(d);
    setUp();
    updateUI();
}

// The slot number serves as row id, since an empty slot has no role id to go by.
// onSelfTeamMemberUpdate finds the cell to redraw by this same number, so the two must stay in
// step.
GridDataId GuildCheckTeamRoleIndexCell::GetDataId() {
    return GridDataId(int64_t{m_data ? m_data->p_teamroleData.p_team_index : 0});
}

void GuildCheckTeamRoleIndexCell::onUpdateCell(const qz_net::g_war_t_member& member) {
    if (!m_data) {
        return;
    }
    m_data->p_teamroleData.updateData(member);
    updateUI();
}

void GuildCheckTeamRoleIndexCell::updateUI() {
    if (!m_data || !is_init) {
        return;
    }
    engine::GameObject* go = gameObject();
    const GuildBattleTeamRoleVo& m = m_data->p_teamroleData;
    widget::setText(widget::labelAt(go, "indexLb"), std::to_string(m.p_team_index));
    const bool occupied = hasMember(m);
    widget::show(widget::childAt(go, "rolenode"), occupied);
    if (occupied && m_rolecell) {
        m_rolecell->SetData(headData(m.p_role));
    }
    engine::GameObject* btn = widget::childAt(go, "actionBtn");
    auto* b = btn ? btn->GetComponent<engine::ui::UIButton>() : nullptr;
    // An earlier JoinDisabled may have left the button disabled. Enabling it here covers the early
    // return for None too; the last step disables it again where needed.
    if (b) {
        b->setIsEnabled(true);
    }
    const A a = guildTeamSlotAction(*m_data);
    widget::show(btn, a != A::None);
    if (a == A::None) {
        return;
    }
    auto* lb = widget::labelAt(btn, "btnLb");
    styleButton(btn, a == A::Quit);
    switch (a) {
    case A::Quit:
        keyText(lb, "GUILD_CAR_LANGUAGE_WAIT_TEAM_LEVEL_BTN_STR");
        break;
    case A::Kick:
        keyText(lb, "COMMON_KICK_OUT_STR");
        break;
    // Join and JoinDisabled share this label and differ only in whether the button is enabled.
    default:
        keyText(lb, "MUTIL_TEAM_JOIN_STR");
        break;
    }
    if (b) {
        b->setIsEnabled(a != A::JoinDisabled);
    }
}

// The action is worked out afresh from the current data rather than remembered from the last
// redraw, so a slot filled or a right lost in between is respected. None and JoinDisabled fall to
// the default and send nothing.
void GuildCheckTeamRoleIndexCell::onClickAction() {
    if (!m_data || !m_data->p_isselfGuild || m_data->p_teamId == 0 || !Global::get<GuildBattleManager>()) {
        return;
    }
    GuildBattleManager& war = Global::use<GuildBattleManager>();
    const GuildBattleTeamRoleVo& m = m_data->p_teamroleData;
    const int32_t team = m_data->p_teamId;
    const int32_t slot = m.p_team_index;
    switch (guildTeamSlotAction(*m_data)) {
    case A::Kick:
        confirmKick(m.p_role, team);
        break;
    case A::Quit: {
        // Win times bought for this point decide whether quitting needs a confirmation: with none
        // bought the request goes out at once, with 2 bought the dialog names the 2 first.
        const int32_t n = war.getStraingtBoughtTimes(m_data->p_protoId);
        if (n < 1) {
            war.send_guild_war_quit_team_c2s();
        } else {
            confirm(UIUtils::lanStr("GUILDBATTLE_LANGUAGE_QUIT_HAD_BOUGHT_STR", {std::to_string(n)}),
                    [] { Global::use<GuildBattleManager>().send_guild_war_quit_team_c2s(); });
        }
        break;
    }
    // Three cases by the player's present team: in no team, a plain join; already in this team, a
    // move to another slot without asking; in another team, a confirmed quit and join.
    case A::Join: {
        const int32_t current = war.getSelfTeamId();
        if (current == 0) {
            war.send_guild_war_join_team_c2s(team, slot);
        } else if (current == team) {
            war.send_guild_war_quit_and_join_team_c2s(team, slot);
        } else {
            // The bought times asked for belong to the point being left, not the one shown here.
            // Leaving team 120003 looks up point 12, and the count only chooses between the two
            // texts, as this case is confirmed either way.
            const int32_t n = war.getStraingtBoughtTimes(current / TEAM_PER_POINT);
            confirm(
                n < 1 ? UIUtils::lanStr("GUILDBATTLE_LANGUAGE_QUIT_AND_JOIN_STR")
                      : UIUtils::lanStr("GUILDBATTLE_LANGUAGE_QUIT_AND_JOIN_HAD_BOUGHT_STR", {std::to_string(n)}),
                [team, slot] { Global::use<GuildBattleManager>().send_guild_war_quit_and_join_team_c2s(team, slot); });
        }
        break;
    }
    default:
        break;
    }
}

// --- Member cell ---

void GuildCheckTeamRoleCell::setUp() {
    if (is_init) {
        return;
    }
    is_init = true;
    // The button is optional in this cell's layout, so the click is bound only where it is found.
    if (engine::GameObject* kick = gameObject()->findChildExact("kickBtn")) {
        widget::onRowClick(kick, this, [](GuildCheckTeamRoleCell& c) { c.onClickKick(); });
    }
}

void GuildCheckTeamRoleCell::SetRoleCellGo(engine::GameObject* rolecellGo, QVGridList* othergrid) {
    setUp();
    if (!m_rolecell && rolecellGo) {
        m_rolecell = addTeamRoleHead(gameObject(), rolecellGo, othergrid);
    }
    updateUI();
}

void GuildCheckTeamRoleCell::SetData(const GridData& data) {
    auto d = data.as<GuildBattleTeamRoleVo>();
    if (!d) {
        LoggerHelper::Error("GuildCheckTeamRoleCell: a row that is no team member is not shown");
        return;
    }
    m_roleData = std::move(d);
    setUp();
    updateUI();
}

// Unlike the slot cell, a row here is identified by its member's role id; an empty row gives 0.
GridDataId GuildCheckTeamRoleCell::GetDataId() {
    return GridDataId(int64_t{m_roleData && hasMember(*m_roleData) ? m_roleData->p_role.roleid : 0});
}

void GuildCheckTeamRoleCell::updateUI() {
    if (!m_roleData || !is_init) {
        return;
    }
    engine::GameObject* kick = gameObject()->findChildExact("kickBtn");
    const bool occupied = hasMember(*m_roleData);
    widget::show(widget::childAt(gameObject(), "rolenode"), occupied);
    if (!occupied) {
        widget::show(kick, false);
        return;
    }
    if (m_rolecell) {
        m_rolecell->SetData(headData(m_roleData->p_role));
    }
    // Two conditions meet here: whoever fills the list must have asked for the button, and the
    // player must have the right over this member's position.
    widget::show(kick, p_isNeedShowKick && guildWarCanKick(m_roleData->p_position));
}

void GuildCheckTeamRoleCell::onClickKick() {
    if (!p_isNeedShowKick || p_teamId == 0 || !m_roleData || !hasMember(*m_roleData)) {
        return;
    }
    confirmKick(m_roleData->p_role, p_teamId);
}

// --- Window ---

void GuildCheckTeamWnd::setData(const GuildBattleTeamVo& data, engine::GameObject* rolecellGo) {
    // Data and head template are stored before setUp, because the list's creation callback reads
    // the template from the window when it makes a cell.
    m_data = data;
    m_rolecellgo = rolecellGo;
    if (!m_isinit) {
        setUp();
    }
    initWnd(true);
    const int64_t self = selfRoleId();
    // This runs after initWnd, since the rows must be in the list before it can scroll. Slots
    // count from 1 and list positions from 0: slot 7 becomes position 6, the first cell of the
    // second row of six.
    for (const auto& r : m_data.p_roledatas) {
        if (hasMember(r) && r.p_role.roleid == self && r.p_team_index > 0 && m_grid) {
            m_grid->DirectToIndex(r.p_team_index - 1);
            break;
        }
    }
}

void GuildCheckTeamWnd::setUp() {
    m_isinit = true;
    engine::GameObject* root = gameObject();
    keyText(widget::labelAt(root, "titleLb"), "GUILDBATTLE_LANGUAGE_TEAM_TITLE_STR");
    keyText(widget::labelAt(root, "time/timestrLb"), "GUILDBATTLE_LANGUAGE_APPLY_TIME_STR");
    keyText(widget::labelAt(root, "numstrLb"), "GUILDBATTLE_LANGUAGE_APPLY_NUM_STR");
    keyText(widget::labelAt(root, "okarea/okBtn/btnLb"), "Common_notice_text_0001");
    keyText(widget::labelAt(root, "ownarea/quitBtn/btnLb"), "GUILDBATTLE_LANGUAGE_TEAM_QUITAPPLYBTN_STR");
    keyText(widget::labelAt(root, "winarea/winstrLb"), "GUILDBATTLE_MAX_WIN_TIMES_STR");
    UIUtils::SetNameLevelPos(widget::labelAt(root, "time/timestrLb"), widget::labelAt(root, "time/timeLb"), 13);
    engine::Ref<GuildCheckTeamWnd> self(this);
    // The component test keeps a cell object from getting a second cell and head. The window is
    // held through a Ref and tested, so a cell created without it simply gets no head.
    auto onCreate = [self](engine::GameObject* cellGo) {
        if (cellGo && !cellGo->GetComponent<GuildCheckTeamRoleIndexCell>()) {
            cellGo->AddComponent<GuildCheckTeamRoleIndexCell>()->SetRoleCellGo(
                self ? self->m_rolecellgo.get() : nullptr, nullptr);
        }
    };
    const GridSetup rows =
        guildBattleFixedRows({.cellW = 142, .cellH = 211, .colNum = 6, .startX = 73, .startY = -132, .riskDis = -20});
    // Without a list the rest of the window still works, which is why later uses of m_grid test it
    // first.
    if (!addGuildBattleList(m_grid, root, "TeamRoleCell", "contentview/content", rows, onCreate)) {
        LoggerHelper::Error("GuildCheckTeamWnd: the layout has no list or no slot; no slot is listed");
    }
    closeOnRelease(widget::childAt(root, "closeBtn"), WndNameDefine::GUILDBATTLE_CHECK_TEAM_WND_NAME, CloseSound::Back);
    closeOnRelease(widget::childAt(root, "okarea/okBtn"), WndNameDefine::GUILDBATTLE_CHECK_TEAM_WND_NAME,
                   CloseSound::None);
    // This withdraws the application for the whole point, unlike a slot's Quit, which takes only
    // the player out of the team.
    widget::onClick(widget::childAt(root, "ownarea/quitBtn"), this, [](GuildCheckTeamWnd& w) {
        const int32_t protoid = w.m_data.p_protoid;
        confirm(UIUtils::lanStr("GUILDBATTLE_LANGUAGE_CANCLE_TIP_STR"),
                [protoid] { Global::use<GuildBattleManager>().send_guild_war_cancel_apply_c2s(protoid); });
    });
    widget::onClick(widget::childAt(root, "winarea/buyBtn"), this, [](GuildCheckTeamWnd& w) {
        if (Global::get<GuildBattleManager>()) {
            Global::use<GuildBattleManager>().buyMaxWinTimes(w.m_data.p_protoid);
        }
    });
}

// Rebuilds the rows and the texts around them from m_data; isfirst only chooses how the list takes
// the rows. The row count comes from the point type's limit, not from the members: a limit of 12
// with members in slots 1 and 3 gives 12 rows, ten of them empty. If the point or its type isn't
// in the tables, the limit is 0 and the list is empty.
void GuildCheckTeamWnd::initWnd(bool isfirst) {
    engine::GameObject* root = gameObject();
    const auto* point = Proto::findRow<Proto::guild_war_point_proto>(m_data.p_protoid, "the team shows no slot");
    const auto* type = point ? Proto::findRowF<Proto::guild_war_point_type_proto>(
                                   point->type, "the team at point {} shows no slot", m_data.p_protoid)
                             : nullptr;
    const int32_t slots = type ? std::max(0, type->max_limit) : 0;
    GridDataList rows;
    for (int32_t i = 1; i <= slots; ++i) {
        auto d = std::make_shared<GuildCheckTeamRoleIndexCellData>();
        d->p_isselfGuild = m_data.p_isselfguild;
        d->p_teamId = m_data.p_teamid;
        d->p_protoId = m_data.p_protoid;
        if (const GuildBattleTeamRoleVo* r = m_data.getRoleDataByIndex(i)) {
            d->p_teamroleData = *r;
        } else {
            // An empty slot must still carry its number, which its label, its row id and the join
            // request use.
            d->p_teamroleData.p_team_index = i;
        }
        rows.emplace_back(std::move(d));
    }
    if (m_grid) {
        if (isfirst) {
            m_grid->SetData(std::move(rows));
        } else {
            m_grid->SetData(std::move(rows), 0, false, false);
        }
    }
    widget::setText(widget::labelAt(root, "numLb"),
                    "(" + std::to_string(m_data.p_roledatas.size()) + "/" + std::to_string(slots) + ")");
    keyText(widget::labelAt(root, "toptipLb"), "GUILDBATTLE_LANGUAGE_TEAM_TOP_TIP_STR");
    const bool own = m_data.p_isselfguild;
    widget::show(widget::childAt(root, "okarea"), !own);
    widget::show(widget::childAt(root, "ownarea"), own);
    widget::show(widget::childAt(root, "winarea"), own);
    if (own) {
        // Within the player's own guild, only those with the APPLYBATTLE right see the button that
        // withdraws the application.
        widget::show(widget::childAt(root, "ownarea/quitBtn"),
                     Global::get<GuildManager>() && Global::use<GuildManager>().getIshaveCompetence(Opt::APPLYBATTLE));
        updateWinTimes();
    }
    updateCountDown();
}

// Writes the current limit, base plus bought, against the highest possible: a base of 3 with 2
// bought and a maximum of 10 reads 5/10. If the table row isn't found, base and maximum both count
// as 0.
void GuildCheckTeamWnd::updateWinTimes() {
    const auto* common = Proto::fixed_rows::GUILD_COMMON_DATA_TIME.find("the win-streak line shows no cap");
    const int32_t bought = Global::get<GuildBattleManager>()
                               ? Global::use<GuildBattleManager>().getStraingtBoughtTimes(m_data.p_protoid)
                               : 0;
    widget::setText(widget::labelAt(gameObject(), "winarea/winLb"),
                    std::to_string((common ? common->guildbattle_winlimit : 0) + bought) + "/" +
                        std::to_string(common ? common->maxtimes : 0));
}

void GuildCheckTeamWnd::updateCountDown() {
    widget::setText(widget::labelAt(gameObject(), "time/timeLb"),
                    ServerDataTimeManager::getHaveDayInfoTime(m_data.getApplyLeftTime()));
}

void GuildCheckTeamWnd::Update() {
    if (!m_isinit) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // Runs each frame but redraws only once the clock value has moved on, so the time text isn't
    // rebuilt for every frame.
    if (now - m_lastTime > 0) {
        m_lastTime = now;
        updateCountDown();
    }
}

// Replaces the time left and the whole member list, for the team on display only. Both go into
// m_data before initWnd, which draws from it.
void GuildCheckTeamWnd::onSelfTeamUpdate(const qz_net::guild_war_self_team_update_s2c& msg) {
    if (!m_data.p_isselfguild || m_data.p_teamid != msg.teamid) {
        return;
    }
    m_data.initApplyLeftTime(msg.apply_left_sec);
    m_data.initMembers(msg.members);
    initWnd(false);
}

// m_data is changed before the cell is looked for, so the member isn't lost if no cell carries
// that slot number; the next rebuild shows it. Otherwise just the one cell is redrawn, without
// refilling the list.
void GuildCheckTeamWnd::onSelfTeamMemberUpdate(const qz_net::g_war_t_member& member) {
    if (!m_data.p_isselfguild) {
        return;
    }
    m_data.updateOneMember(member);
    if (!m_grid) {
        return;
    }
    if (auto* cell =
            dynamic_cast<GuildCheckTeamRoleIndexCell*>(m_grid->GetCellById(GridDataId(int64_t{member.team_index})))) {
        cell->onUpdateCell(member);
    }
}

void GuildCheckTeamWnd::onMaxWinTimesUpdate() {
    if (m_isinit && m_data.p_isselfguild) {
        updateWinTimes();
    }
}

// --- Registration ---

void registerGuildCheckTeamWnd() {
    LayoutWindowCalls<GuildCheckTeamWnd> calls;
    calls.opened = [](GuildCheckTeamWnd& w, const std::vector<engine::GameObject*>& objs, const Args& args) {
        w.setMyWndname(std::string(WndNameDefine::GUILDBATTLE_CHECK_TEAM_WND_NAME));
        // The type test comes before the any_cast below, which would throw on a missing or
        // different argument. The second loaded object is the head template; without it the slots
        // are still listed, only without heads.
        if (!argIs<GuildBattleTeamVo>(args, 0)) {
            LoggerHelper::Error("GuildCheckTeamWnd: opened without a war team; nothing is shown");
            return;
        }
        w.setData(std::any_cast<const GuildBattleTeamVo&>(args[0]), objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<GuildCheckTeamWnd>(WndNameDefine::GUILDBATTLE_CHECK_TEAM_WND_NAME, WindowLayer::Wnd,
                                      &GuildBattleManager::m_checkteamwnd, std::move(calls));
}

} // namespace kt

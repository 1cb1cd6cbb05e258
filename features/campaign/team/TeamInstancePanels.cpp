/*
 * Fills the lower half of the team window and the rows of the friend window, and turns taps there
 * into requests. Data comes in through setData and SetData; the widgets are wired on first use
 * behind a flag, then redrawn in place by later calls. TeamListPanel hands its teams to a grid of
 * TeamListCell, while TeamInfoPanel works out the viewer's role and passes each seat to a
 * TeamMemberCell. Taps that act on a team call MutilPlayerInstanceManager, and the seats on screen
 * change when new data is set, not by the tap itself. Creating, readying and starting share one
 * check of stamina and tries.
 */
#include "features/campaign/team/TeamInstancePanels.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/MutilPlayerIntanceDefine.h"
#include "defs/RoleUtil.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "features/campaign/common/TeamInstanceWidgets.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/chat/ChatUtils.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/ScreenCover.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <string>

namespace kt {

using namespace team_ui;
using engine::GameObject;
using Names = WndNameDefine;

namespace {

void hideDialog() {
    if (Global::get<PopWindowManager>()) {
        Global::get<PopWindowManager>()->hide(Names::COMMON_DIALOG, {});
    }
}

// A dialog whose confirmation runs `then`, while the team manager still exists.
void confirm(const std::string& key, const Args& buttons, std::function<void(MutilPlayerInstanceManager&)> then) {
    // The dialog may be answered long after it was opened, so the callback holds a weak anchor and
    // tests it when it runs. A plain reference would dangle if the manager were destroyed while
    // the question was still on screen.
    auto anchor = weakSelf(&Global::use<MutilPlayerInstanceManager>());
    Global::use<DialogManager>().showDialog(
        UIUtils::lanStr(key),
        [anchor, then = std::move(then)](MessageResult) {
            hideDialog();
            if (anchor) {
                then(*anchor);
            }
        },
        {}, buttons);
}

// Stamina and tries for one more challenge of the level; when short, the matching purchase opens.
bool staminaAndTries(int32_t levelId) {
    auto& mgr = Global::use<MutilPlayerInstanceManager>();
    // Stamina comes before tries, so a player short of both is offered stamina first and meets the
    // tries on the next press. False ends the caller's action: nothing here resumes it after a
    // purchase, so the button has to be pressed again.
    if (!mgr.checkPhy(levelId)) {
        Services<FlyWordHooks>::call("buy stamina", &FlyWordHooks::openBuyPhysicalWnd, true);
        return false;
    }
    if (!mgr.checkTimes(levelId)) {
        mgr.buyTimes(levelId, TeamListPanel::BEAUTO);
        return false;
    }
    return true;
}

// Another player's profile, asked for by name.
void inspectByName(const std::string& name) {
    Global::use<CheckOtherManager>().send_inspect_role_base_c2s(name, 0);
}

// A team's name: the leader's, inert before it reaches a label that reads markup.
std::string teamName(const std::string& leader) {
    return UIUtils::lanStr("GROUP_NAME", {PlayerText::literal(leader)});
}

} // namespace

// Open teams.

void TeamListCell::bind() {
    // Runs once per cell. The handler is attached a single time but reads m_data when tapped, so
    // it acts on the team the cell shows at that moment, even after SetData has given the cell
    // another one.
    m_bound = true;
    widget::onRowRelease(widget::childAt(gameObject(), "joinBtn"), this, [](TeamListCell& c) { c.onClickJoin(); });
    write(widget::childAt(gameObject(), "joinBtn/Label"), UIUtils::lanStr("MUTIL_TEAM_JOIN_STR"));
}

void TeamListCell::SetData(const GridData& data) {
    auto vo = data.as<TeamListVo>();
    if (!vo) {
        LoggerHelper::Error("team list: a cell was given no team");
        return;
    }
    m_data = std::move(vo);
    if (!m_bound) {
        bind();
    }
    write(widget::childAt(gameObject(), "nameLb"), teamName(m_data->Name));
    write(widget::childAt(gameObject(), "numLb"),
          std::to_string(m_data->MemberNum) + "/" + std::to_string(m_data->TotalNum));
}

void TeamListCell::onClickJoin() {
    if (!m_data) {
        return;
    }
    // Uses the count from the last list received, which spares a request for a team already known
    // to be full. With a limit of 3, a team of 2 is sent the join request and a team of 3 only
    // brings up the tip.
    if (m_data->MemberNum >= Module::MutilPlayerIntanceDefine::MaxMemberNum) {
        systemTip("GROUP_MEMBER_ENOUGH");
        return;
    }
    Global::use<MutilPlayerInstanceManager>().send_join_group(m_data->ID);
}

void TeamListPanel::build() {
    // Set before the container check: a layout without a container is reported once, the create
    // button still works, and setData skips the grid because m_grid stays empty.
    m_built = true;
    GameObject* root = gameObject();
    widget::onRelease(widget::childAt(gameObject(), "createBtn"), this, [](TeamListPanel& p) { p.onClickCreate(); });
    write(widget::childAt(root, "createBtn/Label"), UIUtils::lanStr("MULTI_CREATE_TEAM_STR"));
    write(widget::childAt(root, "titleLb"), UIUtils::lanStr("MULTI_TEAM_LIST_STR"));
    write(widget::childAt(root, "emptyLb"), UIUtils::lanStr("MULTI_NO_TEAM_STR"));
    GameObject* container = widget::childAt(root, "ListPanel/Container");
    if (!container) {
        LoggerHelper::Error("team list: the layout has no list container");
        return;
    }
    // AddComponent adds another grid whenever it runs, so this has to stay behind the m_built
    // flag.
    auto* grid = container->AddComponent<QVGridList>();
    // startX 300 is half of the cell width of 600 and startY -37 about half of the height of 75,
    // so a change of the cell size has to be carried into both.
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 600,
                      .cellH = 75,
                      .colNum = 1,
                      .rowNum = 3,
                      .startX = 300,
                      .startY = -37,
                      .cellPrefabObj = widget::childAt(root, "Cell")});
    widget::show(widget::childAt(root, "Cell"), false);
    giveCells<TeamListCell>(*grid, *this, m_subs);
    m_grid = grid;
}

void TeamListPanel::setData(int32_t levelId, const std::vector<TeamListVo>& teams) {
    m_levelId = levelId;
    p_teams.clear();
    for (const auto& t : teams) {
        // Each row becomes a shared copy of its own. Cells may still hold rows of the previous
        // list, and shared ownership keeps those alive until the grid has been given the new ones.
        p_teams.push_back(std::make_shared<TeamListVo>(t));
    }
    if (!m_built) {
        build();
    }
    // No open team: the tip in place of an empty list.
    widget::show(widget::childAt(gameObject(), "emptyLb"), p_teams.empty());
    widget::show(widget::childAt(gameObject(), "ListPanel"), !p_teams.empty());
    // The grid is given the list even when it is empty, so that rows of an earlier list do not
    // linger behind the tip.
    if (m_grid) {
        m_grid->SetData(toGridData(p_teams));
    }
}

GameObject* TeamListPanel::getWidgetByIndex(int index) const {
    // The tutorial counts the entries from 1; an entry scrolled off has no cell.
    QVBaseCell* cell = m_grid && index >= 1 ? m_grid->GetCellByIndex(index - 1) : nullptr;
    return cell ? widget::childAt(cell->gameObject(), "joinBtn") : nullptr;
}

void TeamListPanel::onClickCreate() {
    if (!staminaAndTries(m_levelId)) {
        return;
    }
    Global::use<MutilPlayerInstanceManager>().send_create_group();
}

// Own team.

void TeamMemberCell::bind() {
    m_bound = true;
    widget::onRelease(widget::childAt(gameObject(), "kickBtn"), this, [](TeamMemberCell& c) { c.onClickKick(); });
    widget::onRelease(widget::childAt(gameObject(), "upBtn"), this, [](TeamMemberCell& c) { c.onClickUp(); });
    widget::onRelease(widget::childAt(gameObject(), "downBtn"), this, [](TeamMemberCell& c) { c.onClickDown(); });
    // The handler is called with both states of the press; acting on true alone sends one profile
    // request per touch.
    widget::onPress(widget::childAt(gameObject(), "nameLb"), this, [](TeamMemberCell& c, bool pressed) {
        if (pressed) {
            c.onPressName();
        }
    });
    GameObject* root = gameObject();
    write(widget::childAt(root, "emptyLb"), UIUtils::lanStr("GROUP_WAITING"));
    write(widget::childAt(root, "readyLb"), UIUtils::lanStr("GROUP_READY_STR"));
    write(widget::childAt(root, "notReadyLb"), UIUtils::lanStr("GROUP_NOT_READY"));
}

// Position counts from 1, and member is null for an empty seat. The three permissions are settled
// before anything is drawn, because the buttons' visibility and the tap handlers both rely on
// them.
void TeamMemberCell::setData(int32_t position, const TeamMemberVo* member, bool viewerIsLeader, int64_t viewerId) {
    if (!m_bound) {
        bind();
    }
    m_position = position;
    // Keeps a copy, as the pointer leads into the panel's member map, which the next
    // TeamInfoPanel::setData replaces. The tap handlers run later and must not depend on it.
    m_member = member ? std::optional<TeamMemberVo>(*member) : std::nullopt;
    const bool leads = viewerIsLeader && member;
    // For a leader in a team of 3 seats, their own seat at 1 offers only down, a member at 2 gets
    // kick, up and down, and a member at 3 gets kick and up. An empty seat, or a viewer who does
    // not lead, gets none.
    p_canKick = leads && member->RoleId != viewerId;
    p_canUp = leads && position > 1;
    p_canDown = leads && position < Module::MutilPlayerIntanceDefine::MaxMemberNum;
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "nameLb"), member != nullptr);
    widget::show(widget::childAt(root, "powerLb"), member != nullptr);
    widget::show(widget::childAt(root, "emptyLb"), member == nullptr);
    widget::show(widget::childAt(root, "leaderSp"), member && member->RoleId == member->LeaderId);
    widget::show(widget::childAt(root, "readyLb"), member && member->IsReady);
    widget::show(widget::childAt(root, "notReadyLb"), member && !member->IsReady);
    widget::show(widget::childAt(root, "kickBtn"), p_canKick);
    widget::show(widget::childAt(root, "upBtn"), p_canUp);
    widget::show(widget::childAt(root, "downBtn"), p_canDown);
    if (member) {
        auto* name = widget::labelAt(root, "nameLb");
        // The underline tags are meant as markup, so only the name between them is made literal;
        // tags inside a player's name would otherwise change the label.
        write(widget::childAt(root, "nameLb"), "[u]" + PlayerText::literal(member->Name) + "[/u]");
        RoleUtil::setRoleNameByTitle(name, member->Title);
        write(widget::childAt(root, "powerLb"), std::to_string(member->Zhanli));
    }
}

void TeamMemberCell::onPressName() {
    if (m_member) {
        inspectByName(m_member->Name);
    }
}

void TeamMemberCell::onClickKick() {
    // Tests the permission again at the tap, so a call that does not come from the visible button
    // obeys the same rule.
    if (p_canKick && m_member) {
        Global::use<MutilPlayerInstanceManager>().send_kick_out(m_member->RoleId);
    }
}

void TeamMemberCell::onClickUp() {
    if (p_canUp && m_member) {
        // p_canUp holds only from position 2 on, so the seat asked for is at least 1 and the cast
        // cannot wrap below zero. Seat 3 asks for 2; the cell keeps its look until setData brings
        // the new order.
        Global::use<MutilPlayerInstanceManager>().adjust_battle_location(m_member->RoleId,
                                                                         static_cast<uint8_t>(m_position - 1));
    }
}

void TeamMemberCell::onClickDown() {
    if (p_canDown && m_member) {
        Global::use<MutilPlayerInstanceManager>().adjust_battle_location(m_member->RoleId,
                                                                         static_cast<uint8_t>(m_position + 1));
    }
}

void TeamInfoPanel::bind() {
    m_bound = true;
    GameObject* root = gameObject();
    // Slot names count from 1 and the array from 0, so Member1 goes to p_cells[0]. A missing slot
    // leaves its entry empty, which draw tests before use.
    for (size_t i = 0; i < p_cells.size(); ++i) {
        GameObject* slot = widget::childAt(root, "Member" + std::to_string(i + 1));
        if (!slot) {
            continue;
        }
        auto* cell = slot->GetComponent<TeamMemberCell>();
        p_cells[i] = cell ? cell : slot->AddComponent<TeamMemberCell>();
    }
    using P = TeamInfoPanel;
    widget::onRelease(widget::childAt(root, "readyBtn"), this, [](P& p) { p.onClickReady(); });
    widget::onRelease(widget::childAt(root, "startBtn"), this, [](P& p) { p.onClickStart(); });
    widget::onRelease(widget::childAt(root, "teamBtn"), this, [](P& p) { p.onClickTeam(); });
    widget::onRelease(widget::childAt(root, "inviteBtn"), this, [](P& p) { p.onClickInviteMenu(); });
    widget::onRelease(widget::childAt(root, "inviteMenu/worldBtn"), this, [](P& p) { p.onClickInviteChat(true); });
    widget::onRelease(widget::childAt(root, "inviteMenu/guildBtn"), this, [](P& p) { p.onClickInviteChat(false); });
    widget::onRelease(widget::childAt(root, "friendBtn"), this, [](P& p) { p.onClickInviteFriend(); });
    widget::onClick(widget::childAt(root, "inviteMenu/blankBg"), this, [](TeamInfoPanel& s) { s.onClickInvBlank(); });
    // A tap anywhere off the open menu puts it away, on any screen and in a mirrored layout too.
    coverScreen(widget::childAt(root, "inviteMenu/blankBg"));
    write(widget::childAt(root, "hintLb"), UIUtils::lanStr("MUTIL_TEAM_BATTLE_TIPS_STR"));
    write(widget::childAt(root, "startBtn/Label"), UIUtils::lanStr("GROUP_FIGHT_BTN_STR"));
    write(widget::childAt(root, "inviteBtn/Label"), UIUtils::lanStr("GROUP_INV_BTN_STR"));
    write(widget::childAt(root, "friendBtn/Label"), UIUtils::lanStr("GROUP_INV_FRIEND_BTN_STR"));
    write(widget::childAt(root, "inviteMenu/worldBtn/Label"), UIUtils::lanStr("CHAT_LANGUAGE_CHANEL_NAME_2"));
    write(widget::childAt(root, "inviteMenu/guildBtn/Label"), UIUtils::lanStr("CHAT_LANGUAGE_CHANEL_NAME_4"));
    write(widget::childAt(root, "teamBtn/Label"), "");
    // The viewer's role is unknown until draw runs, so the buttons that depend on it start hidden
    // and the team button has no caption yet.
    for (const char* group : {"readyBtn", "startBtn", "inviteBtn", "friendBtn"}) {
        widget::show(widget::childAt(root, group), false);
    }
    // Hides the widget directly: p_menuOpen already starts as false, so showInviteMenu(false)
    // would return without touching it.
    widget::show(widget::childAt(root, "inviteMenu"), false);
}

void TeamInfoPanel::setData(int32_t levelId, const std::map<int32_t, TeamMemberVo>& members) {
    m_levelId = levelId;
    m_members = members;
    if (!m_bound) {
        bind();
    }
    draw();
}

void TeamInfoPanel::draw() {
    const auto& mgr = Global::use<MutilPlayerInstanceManager>();
    const int64_t self = mgr.selfId();
    // The leader is the seat whose member leads himself; a room without one cannot be drawn.
    const auto leader = std::find_if(m_members.begin(), m_members.end(),
                                     [](const auto& e) { return e.second.LeaderId == e.second.RoleId; });
    if (leader == m_members.end()) {
        LoggerHelper::Error("can't find leader myid = " + std::to_string(self));
        // Switches the whole panel off and drops the role, so the handlers reserved for the leader
        // do nothing. The team window turns the panel on again in its next refreshData, before it
        // calls setData.
        gameObject()->SetActive(false);
        p_isLeader = false;
        return;
    }
    // An id of 0 does not count as the leader, even if a seat carried 0 as well; such a viewer
    // gets a plain member's buttons.
    p_isLeader = self != 0 && leader->second.RoleId == self;
    const auto mine =
        std::find_if(m_members.begin(), m_members.end(), [self](const auto& e) { return e.second.RoleId == self; });
    p_selfReady = mine != m_members.end() && mine->second.IsReady;
    // Every member counts, the leader too.
    p_allReady =
        p_isLeader && std::all_of(m_members.begin(), m_members.end(), [](const auto& e) { return e.second.IsReady; });
    for (size_t i = 0; i < p_cells.size(); ++i) {
        // The map is keyed by position from 1, so index 0 looks up seat 1. An empty seat is passed
        // on as null instead of being skipped, which clears the member the cell showed before.
        const auto it = m_members.find(static_cast<int32_t>(i + 1));
        if (p_cells[i]) {
            p_cells[i]->setData(static_cast<int32_t>(i + 1), it == m_members.end() ? nullptr : &it->second, p_isLeader,
                                self);
        }
    }
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "readyBtn"), !p_isLeader);
    for (const char* leaders : {"startBtn", "inviteBtn", "friendBtn"}) {
        widget::show(widget::childAt(root, leaders), p_isLeader);
    }
    // A viewer who has just lost the lead may have the menu open while the button that toggles it
    // is now hidden, so it is closed here.
    if (!p_isLeader) {
        showInviteMenu(false);
    }
    write(widget::childAt(root, "readyBtn/Label"), UIUtils::lanStr(p_selfReady ? "GROUP_CANCEL_READY" : "GROUP_READY"));
    write(widget::childAt(root, "teamBtn/Label"), UIUtils::lanStr(p_isLeader ? "GROUP_DISBAND" : "GROUP_LEAVE"));
    write(widget::childAt(root, "nameLb"), teamName(leader->second.Name));
    write(widget::childAt(root, "countLb"),
          std::to_string(m_members.size()) + "/" + std::to_string(Module::MutilPlayerIntanceDefine::MaxMemberNum));
}

bool TeamInfoPanel::canChallenge() const {
    return staminaAndTries(m_levelId);
}

void TeamInfoPanel::onClickReady() {
    if (p_isLeader) {
        return;
    }
    // Cancelling needs neither stamina nor tries, so it is handled before canChallenge, which
    // could open a purchase window.
    if (p_selfReady) {
        Global::use<MutilPlayerInstanceManager>().send_group_cancel_ready();
        return;
    }
    if (canChallenge()) {
        Global::use<MutilPlayerInstanceManager>().send_group_ready();
    }
}

void TeamInfoPanel::onClickStart() {
    // The role is tested first and the expression stops there, so a plain member's call opens no
    // purchase window. Readiness is looked at only after stamina and tries.
    if (!p_isLeader || !canChallenge()) {
        return;
    }
    if (!p_allReady) {
        systemTip("GROUP_MEMBER_NO_ALL_READY");
        return;
    }
    if (static_cast<int32_t>(m_members.size()) >= Module::MutilPlayerIntanceDefine::MaxMemberNum) {
        Global::use<MutilPlayerInstanceManager>().send_start_battle();
        return;
    }
    confirm("GROUP_MEMBER_NOT_ENOUGH",
            Args{UIUtils::lanStr("GROUP_START_BATTLE"), UIUtils::lanStr("Common_notice_text_0002")},
            [](MutilPlayerInstanceManager& mgr) { mgr.send_start_battle(); });
}

void TeamInfoPanel::onClickTeam() {
    if (!p_isLeader) {
        Global::use<MutilPlayerInstanceManager>().send_quit_group();
        return;
    }
    confirm("GROUP_DISBAND_TIPS", {}, [](MutilPlayerInstanceManager& mgr) { mgr.send_disband_group(); });
}

void TeamInfoPanel::onClickInviteMenu() {
    showInviteMenu(!p_menuOpen);
}

void TeamInfoPanel::showInviteMenu(bool open) {
    // An unchanged state leaves early, so draw can ask for a closed menu on every refresh without
    // touching the widgets.
    if (open == p_menuOpen) {
        return;
    }
    p_menuOpen = open;
    widget::show(widget::childAt(gameObject(), "inviteMenu"), open);
    if (GameObject* arrow = widget::childAt(gameObject(), "inviteBtn/arrowSp")) {
        arrow->transform()->setLocalEulerAngles({0.0f, 0.0f, open ? -90.0f : 90.0f});
    }
}

void TeamInfoPanel::onClickInvBlank() {
    widget::playSound(SoundDefine::BACKSOUND);
    showInviteMenu(false);
}

void TeamInfoPanel::onClickInviteChat(bool isWorld) {
    // On false the menu stays open, so the player can still pick the other channel.
    if (Global::use<MutilPlayerInstanceManager>().sendInvitToChat(isWorld)) {
        showInviteMenu(false);
    }
}

void TeamInfoPanel::onClickInviteFriend() {
    if (!p_isLeader) {
        return;
    }
    if (Global::get<PopWindowManager>()) {
        Global::get<PopWindowManager>()->open(Names::MUTILPLAYER_INSTANCE_INV_WND_NAME, {});
    }
}

// Friend rows.

void TeamInvFriendCell::bind() {
    m_bound = true;
    widget::onRowRelease(widget::childAt(gameObject(), "invBtn"), this,
                         [](TeamInvFriendCell& c) { c.onClickInvite(); });
    write(widget::childAt(gameObject(), "invBtn/Label"), UIUtils::lanStr("GROUP_INV_BTN_STR"));
    write(widget::childAt(gameObject(), "invitedLb"), UIUtils::lanStr("GROUP_INVITED_STR"));
    widget::onRowClick(widget::childAt(gameObject(), "headFrame"), this, [](TeamInvFriendCell& s) { s.onClickHead(); });
}

void TeamInvFriendCell::SetData(const GridData& data) {
    auto vo = data.as<InvFriendVo>();
    if (!vo) {
        LoggerHelper::Error("team friends: a cell was given no friend");
        return;
    }
    // draw reads m_data without testing it, so the friend has to be stored first; draw's other
    // caller, onClickInvite, makes the test itself.
    m_data = std::move(vo);
    if (!m_bound) {
        bind();
    }
    draw();
}

void TeamInvFriendCell::draw() {
    GameObject* root = gameObject();
    writePlayerText(widget::childAt(root, "nameLb"), m_data->Name);
    RoleUtil::setRoleNameByTitle(widget::labelAt(root, "nameLb"), m_data->Title);
    write(widget::childAt(root, "levelLb"), std::to_string(m_data->Level));
    write(widget::childAt(root, "powerLb"), std::to_string(m_data->Power));
    RoleUtil::setRoleIconSp(widget::spriteAt(root, "headIcon"), m_data->IconId);
    RoleUtil::setRoleIconFrameSp(widget::spriteAt(root, "headFrame"), m_data->FrameId);
    widget::show(widget::childAt(root, "invBtn"), !m_data->InvTag);
    widget::show(widget::childAt(root, "invitedLb"), m_data->InvTag);
}

void TeamInvFriendCell::onClickHead() {
    if (m_data) {
        inspectByName(m_data->Name);
    }
}

void TeamInvFriendCell::onClickInvite() {
    if (!m_data || m_data->InvTag) {
        return;
    }
    Global::use<MutilPlayerInstanceManager>().send_inv_friend(m_data->RoleId);
    // The row is marked as soon as the request is sent, without waiting for an answer, so a second
    // tap is stopped by the test above. The mark sits in the shared row and not in the cell, so it
    // stays with the friend when the cell is given another row.
    m_data->InvTag = true;
    draw();
}

} // namespace kt

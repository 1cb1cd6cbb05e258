/*
 * Receives the guild war's server messages, stores their content in m_data and turns it into
 * windows, heads on the war map and a played round. The packet class binds messages to handlers
 * and sends the requests. The war map and the show scene are separate scenes, so work meant for
 * the other one travels as a callback that runs after loading. A round goes from a battle message
 * through onRecvBattleDataUpdate to the about-to-begin window or the manager itself. A timer then
 * drives m_showHandle, whose section-end callback fetches the next fights until none are left and
 * the result window opens.
 */
#include "features/guild_war/GuildBattleManager.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/GroupBattleDefine.h"
#include "defs/GuildBattleDefine.h"
#include "defs/GuildDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "features/guild/GuildManager.h"
#include "features/guild_war/GuildBattleBeginWnd.h"
#include "features/guild_war/GuildBattleEndWnds.h"
#include "features/guild_war/GuildBattleSelfApplyWnd.h"
#include "features/guild_war/GuildBattleWindows.h"
#include "features/guild_war/GuildCheckTeamWnd.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/SceneEntry.h"
#include "features/war/FoldingReports.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/SceneCameraFocus.h"
#include "features/world_map/SceneHeads.h"
#include "features/world_map/WorldCityBuilding.h"
#include "features/world_map/WorldManager.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "tables/guild_core.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

#include <algorithm>

namespace kt {

namespace {
using LT = Module::LoadingDefine::LoadingType;
using Tip = GuildDefine::GuildTipUpdateType;

// Unlike kt::systemTip, nothing while no floating-text manager is installed.
void tipWhileTipsRun(const char* key) {
    if (Global::get<FlyWordManager>()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr(key));
    }
}

void openWnd(std::string_view name, const Args& args) {
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(name, args);
    }
}

void hideWnd(std::string_view name) {
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().hide(name, {});
    }
}

void guildTip(Tip type) {
    if (Global::get<GuildManager>()) {
        Global::use<GuildManager>().updateTipVisible(type);
    }
}

// Without the about-to-begin window (a set-up that registers no windows) the manager plays the
// round itself.
bool beginWndRegistered() {
    const auto pw = Global::get<PopWindowManager>();
    return pw && pw->isRegistered(WndNameDefine::GUILDBATTLE_BEGIN_WND_NAME);
}

// Null when no scene manager is installed; the shown scene's root is not asked for in that case.
engine::GameObject* templateRoot() {
    if (!Global::get<SceneManager>()) {
        return nullptr;
    }
    return shownSceneRoot();
}

// The two roots are handed over as functions, not as objects, so they are looked up when the map
// needs them. At construction of the manager the war map's scene need not be loaded yet.
WarMap::Setup warMapSetup() {
    WarMap::Setup s;
    s.what = "guild war";
    s.points = "points";
    s.tag = GuildBattleDefine::GUILD_BATTLE_TAG_STR;
    s.pointsRoot = templateRoot;
    s.groundRoot = GuildBattleShowHandle::sceneRoot;
    return s;
}

// Heads are matched by the id they report through getProtoId. The result can be null, and both
// callers test for it.
GuildBattleHead* pointHead(int32_t protoId) {
    return WarMap::findHead(protoId, &GuildBattleHead::getProtoId);
}

} // namespace

// --- Packet ---

GuildBattlePacket::GuildBattlePacket(GuildBattleManager* mgr) : ManagerPacket(mgr) {
    // The message type follows from the parameter of the handler that is passed, so binding a new
    // message takes a recv method on the manager and one line here. The subscriptions are gathered
    // in m_subs.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::guild_war_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_guild_war_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_add_applied_point_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_delete_applied_point_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_update_teamid_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_map_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_refresh_map_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_state_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_point_details_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_check_team_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_applied_guilds_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_schedule_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_apply_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_cancel_apply_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_self_team_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_self_team_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_kick_in_team_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_be_kick_from_team_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_team_member_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_join_team_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_quit_team_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_guild_applied_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_query_last_report_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_about_to_begin_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_battle_overview_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_battle_details_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_battle_ongoing_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_hint_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_battle_end_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_return_self_report_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_self_report_new_tag_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_straight_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_straight_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_straight_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_straight_add_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_straight_update_one_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_war_straight_delete_one_data_s2c);
}

void GuildBattlePacket::send_guild_war_query_map_c2s() {
    sendRequest(qz_net::guild_war_query_map_c2s());
}
// The one request of this class that passes its own second argument to sendRequest; the others
// rely on the default.
void GuildBattlePacket::send_guild_war_refresh_map_c2s() {
    sendRequest(qz_net::guild_war_refresh_map_c2s(), false);
}
void GuildBattlePacket::send_guild_war_point_details_c2s(int32_t protoid) {
    sendRequest(qz_net::guild_war_point_details_c2s(protoid));
}
void GuildBattlePacket::send_guild_war_check_ongoing_battle_c2s(int32_t protoid) {
    sendRequest(qz_net::guild_war_check_ongoing_battle_c2s(protoid));
}
void GuildBattlePacket::send_guild_war_check_team_c2s(int32_t protoid, int64_t guildid) {
    sendRequest(qz_net::guild_war_check_team_c2s(protoid, guildid));
}
void GuildBattlePacket::send_guild_war_query_applied_c2s(int32_t protoid) {
    sendRequest(qz_net::guild_war_query_applied_c2s(protoid));
}
void GuildBattlePacket::send_guild_war_apply_c2s(int32_t protoid) {
    sendRequest(qz_net::guild_war_apply_c2s(protoid));
}
void GuildBattlePacket::send_guild_war_cancel_apply_c2s(int32_t protoid) {
    sendRequest(qz_net::guild_war_cancel_apply_c2s(protoid));
}
void GuildBattlePacket::send_guild_war_self_team_c2s(int32_t protoid) {
    sendRequest(qz_net::guild_war_self_team_c2s(protoid));
}
void GuildBattlePacket::send_guild_war_join_team_c2s(int32_t teamid, int32_t index) {
    sendRequest(qz_net::guild_war_join_team_c2s(teamid, index));
}
void GuildBattlePacket::send_guild_war_quit_team_c2s() {
    sendRequest(qz_net::guild_war_quit_team_c2s());
}
void GuildBattlePacket::send_guild_war_quit_and_join_team_c2s(int32_t new_teamid, int32_t index) {
    sendRequest(qz_net::guild_war_quit_and_join_team_c2s(new_teamid, index));
}
void GuildBattlePacket::send_guild_war_query_guild_applied_c2s() {
    sendRequest(qz_net::guild_war_query_guild_applied_c2s());
}
void GuildBattlePacket::send_guild_war_query_last_report_c2s(int32_t protoid) {
    sendRequest(qz_net::guild_war_query_last_report_c2s(protoid));
}
// The index travels as a byte: its low 8 bits.
void GuildBattlePacket::send_guild_war_battle_details_c2s(int32_t protoid, int32_t index) {
    // An index of 258 would go out as 2 and -1 as 255, so only 0 to 255 arrive unchanged.
    sendRequest(qz_net::guild_war_battle_details_c2s(protoid, static_cast<uint8_t>(index & 0xFF)));
}
void GuildBattlePacket::send_guild_war_battle_overview_c2s(int32_t protoid, int32_t index) {
    // Narrowed in the same way as for the details request, so both ask for the same round when
    // given the same index.
    sendRequest(qz_net::guild_war_battle_overview_c2s(protoid, static_cast<uint8_t>(index & 0xFF)));
}
void GuildBattlePacket::send_guild_war_hint_c2s(int64_t videoid) {
    sendRequest(qz_net::guild_war_hint_c2s(videoid));
}
void GuildBattlePacket::send_guild_war_kick_in_team_c2s(int32_t teamid, int64_t roleid) {
    sendRequest(qz_net::guild_war_kick_in_team_c2s(teamid, roleid));
}
void GuildBattlePacket::send_guild_war_query_self_report_c2s() {
    sendRequest(qz_net::guild_war_query_self_report_c2s());
}
void GuildBattlePacket::send_guild_war_straight_buy_c2s(int32_t protoid, int32_t add_times) {
    sendRequest(qz_net::guild_war_straight_buy_c2s(protoid, add_times));
}

// --- Manager ---

GuildBattleManager::GuildBattleManager() : m_packet(this), m_map(warMapSetup()) {
    m_showHandle.onSectionEnd = [this] { updateBattleShowNext(false); };
    m_showHandle.onWinFly = [this](int32_t room, int32_t serise, engine::Vector3 pos, bool isAttack, int32_t max) {
        // Both the round's data and its window must be there. Leaving the show scene resets
        // m_beginData, so a flight reported after that is dropped.
        if (m_beginData && m_beginwnd) {
            m_beginwnd->playWinFly(room, serise, pos, isAttack, max);
        }
    };
    // m_lastprotoId is read when the callback runs, not here, so the way back focuses the point
    // whose details or ongoing battle were last received.
    m_showHandle.backToWarMap = [this] { JoinGuildBattleScene(true, m_lastprotoId, nullptr); };
    m_showHandle.backToLeagueWarMap = [] {
        BattleLeaveHooks::call("the way back to the league war's map", &BattleLeaveServices::joinLeagueWarCamp);
    };
}

GuildBattleManager::~GuildBattleManager() {
    // Takes the entry out of the scheduler, which would otherwise keep calling a function whose
    // weak reference finds nothing.
    stopShowTimer();
}

int32_t GuildBattleManager::currentScene() {
    // The id is 0 while no scene manager is installed.
    return Global::get<SceneManager>() ? Global::use<SceneManager>().SceneId() : 0;
}

// Both tips are updated together because whether the guild can apply and whether a team can be
// joined both depend on the applied points.
void GuildBattleManager::tips109() {
    guildTip(Tip::GUILD_CAN_APPLY_BATTLE);
    guildTip(Tip::GUILD_CAN_JOIN_BATTLE);
}

void GuildBattleManager::recv_guild_war_init_s2c(const qz_net::guild_war_init_s2c& msg) {
    // Only stores the data; the update message below also refreshes the tips.
    m_data.initSelfData(msg);
}

void GuildBattleManager::recv_guild_war_update_s2c(const qz_net::guild_war_update_s2c& msg) {
    m_data.ReinitSelfData(msg);
    tips109();
}

void GuildBattleManager::recv_guild_war_add_applied_point_s2c(const qz_net::guild_war_add_applied_point_s2c& msg) {
    // The stored list changes first, since getPointIsApply and the queries behind the tips read
    // it. Refreshing the head or the tips earlier would work from the old list.
    m_data.addAppliedPoint(msg.point);
    updateGuildBattleHead(msg.point);
    tips109();
}

void GuildBattleManager::recv_guild_war_delete_applied_point_s2c(
    const qz_net::guild_war_delete_applied_point_s2c& msg) {
    m_data.deleteAppliedPoint(msg.point);
    updateGuildBattleHead(msg.point);
    tips109();
}

void GuildBattleManager::recv_guild_war_update_teamid_s2c(const qz_net::guild_war_update_teamid_s2c& msg) {
    m_data.updateSelfTeamId(msg.teamid);
    // The team id matters to getIsHavaCanJoinTeam but not to the check for applying, so one tip is
    // enough here.
    guildTip(Tip::GUILD_CAN_JOIN_BATTLE);
}

void GuildBattleManager::recv_guild_war_map_s2c(const qz_net::guild_war_map_s2c& msg) {
    m_data.initMapData(msg);
    // Has to come before the join below. With an empty answer p_mappointDatas stays empty, and
    // without this record JoinGuildBattleScene would send the query again, get the same answer and
    // never enter the scene.
    m_map.onMapAnswer(msg.point_list.empty());
    JoinGuildBattleScene(true, -1, nullptr);
}

void GuildBattleManager::recv_guild_war_refresh_map_s2c(const qz_net::guild_war_refresh_map_s2c& msg) {
    m_data.refreshMapData(msg);
    if (!Global::get<HeadManager>()) {
        return;
    }
    for (const auto& head : Global::use<HeadManager>().getAllhead()) {
        // The head manager's list is typed by a common base, so the cast picks out the guild war
        // heads and passes over the others.
        if (auto* h = dynamic_cast<GuildBattleHead*>(head.get())) {
            h->updateInfo();
        }
    }
}

void GuildBattleManager::recv_guild_war_state_update_s2c(const qz_net::guild_war_state_update_s2c& msg) {
    // The state is not kept in m_data; it only matters to a point window that is open at this
    // moment.
    if (m_pointinfownd) {
        m_pointinfownd->onStateUpdate(msg.state);
    }
}

void GuildBattleManager::recv_guild_war_point_details_s2c(const qz_net::guild_war_point_details_s2c& msg) {
    GuildDetailPointVo vo;
    vo.initData(msg);
    // Remembered before the branches below, so the way back from the show scene knows the point
    // however its details end up being shown.
    m_lastprotoId = vo.p_protoid;
    if (currentScene() == SHOW_SCENE) {
        // The point window belongs on the war map, so the map is loaded first and the window opens
        // from the end call. The lambda holds its own copy of vo, because the local one is gone by
        // the time loading ends.
        JoinGuildBattleScene(true, vo.p_protoid,
                             [vo] { openWnd(WndNameDefine::GUILDBATTLE_POINT_WND_NAME, Args{vo}); });
        return;
    }
    // A window that is already open gets the new details in place instead of being opened a second
    // time.
    if (m_pointinfownd) {
        m_pointinfownd->onRefresh(vo);
        return;
    }
    openWnd(WndNameDefine::GUILDBATTLE_POINT_WND_NAME, Args{vo});
}

void GuildBattleManager::recv_guild_war_check_team_s2c(const qz_net::guild_war_check_team_s2c& msg) {
    GuildBattleTeamVo team;
    // Marks the team as another guild's. Neither the guild id nor the team rests on the player's
    // own data here, and p_teamid is left alone, while the own team's handler fills it from the
    // message.
    team.p_isselfguild = false;
    team.p_protoid = msg.protoid;
    team.p_guildId = msg.guildid;
    team.initApplyLeftTime(msg.apply_left_sec);
    team.initMembers(msg.members);
    openWnd(WndNameDefine::GUILDBATTLE_CHECK_TEAM_WND_NAME, Args{team});
}

void GuildBattleManager::recv_guild_war_applied_guilds_s2c(const qz_net::guild_war_applied_guilds_s2c& msg) {
    openWnd(WndNameDefine::GUILDBATTLE_APPLY_LIST_WND_NAME, Args{msg});
}

void GuildBattleManager::recv_guild_war_schedule_s2c(const qz_net::guild_war_schedule_s2c& msg) {
    openWnd(WndNameDefine::GUILDBATTLE_SCHEDULER_LIST_WND_NAME, Args{msg});
}

void GuildBattleManager::recv_guild_war_apply_success_s2c(const qz_net::guild_war_apply_success_s2c&) {
    tipWhileTipsRun("GUILDBATTLE_LANGUAGE_APPLY_SUCCESS_TIP_STR");
}

void GuildBattleManager::recv_guild_war_cancel_apply_success_s2c(
    const qz_net::guild_war_cancel_apply_success_s2c& msg) {
    tipWhileTipsRun("GUILDBATTLE_LANGUAGE_QUIT_APPLY_SUCCESS_TIP_STR");
    // The team window closes with the withdrawn application. The window of the own applications
    // stays open and is told which point to update.
    hideWnd(WndNameDefine::GUILDBATTLE_CHECK_TEAM_WND_NAME);
    if (m_selfapplywnd) {
        m_selfapplywnd->onCancelApply(msg.protoid);
    }
}

void GuildBattleManager::recv_guild_war_self_team_s2c(const qz_net::guild_war_self_team_s2c& msg) {
    GuildBattleTeamVo team;
    team.p_isselfguild = true;
    team.p_protoid = msg.protoid;
    // This message's handler takes the guild id from the guild manager instead, and uses 0 when
    // there is none.
    team.p_guildId = Global::get<GuildManager>() ? Global::use<GuildManager>().GetMyGuildId() : 0;
    team.p_teamid = msg.teamid;
    team.initApplyLeftTime(msg.apply_left_sec);
    team.initMembers(msg.members);
    openWnd(WndNameDefine::GUILDBATTLE_CHECK_TEAM_WND_NAME, Args{team});
}

void GuildBattleManager::recv_guild_war_self_team_update_s2c(const qz_net::guild_war_self_team_update_s2c& msg) {
    // The two windows can be open independently of each other, so each is tested and told
    // separately.
    if (m_checkteamwnd) {
        m_checkteamwnd->onSelfTeamUpdate(msg);
    }
    if (m_selfapplywnd) {
        m_selfapplywnd->onSelfTeamUpdate(msg);
    }
}

void GuildBattleManager::recv_guild_war_kick_in_team_success_s2c(const qz_net::guild_war_kick_in_team_success_s2c&) {
    tipWhileTipsRun("GUILD_BATTLE_KICK_OTHER_SUCCESS_STR");
}

void GuildBattleManager::recv_guild_war_be_kick_from_team_s2c(const qz_net::guild_war_be_kick_from_team_s2c& msg) {
    // The notice is only shown while a window that deals with the own team is open. Otherwise
    // there is nothing on screen to correct and the message ends here.
    if (!m_checkteamwnd && !m_selfapplywnd) {
        return;
    }
    // The row only supplies the point's name. When it is missing the dialog still appears, with an
    // empty name.
    const auto* row =
        Proto::findRow<Proto::guild_war_point_proto>(int64_t{msg.point_protoid}, "the removal notice names no point");
    if (!Global::get<DialogManager>()) {
        return;
    }
    DialogArgs args;
    args.info = UIUtils::lanStr("GUILD_BATTLE_BE_KICK_TIP_STR", {row ? row->name.str() : std::string()});
    args.showBtnType = DialogShowBtnType::ONE;
    // The left callback below gets the same function, so the team window closes whichever of the
    // two the dialog calls for its single button.
    args.btnMidFunc = [](MessageResult) { hideWnd(WndNameDefine::GUILDBATTLE_CHECK_TEAM_WND_NAME); };
    args.btnLeftFunc = args.btnMidFunc;
    Global::use<DialogManager>().ShowCommonDialog(args);
}

void GuildBattleManager::recv_guild_war_team_member_update_s2c(const qz_net::guild_war_team_member_update_s2c& msg) {
    if (m_checkteamwnd) {
        m_checkteamwnd->onSelfTeamMemberUpdate(msg.member);
    }
}

void GuildBattleManager::recv_guild_war_join_team_success_s2c(const qz_net::guild_war_join_team_success_s2c&) {
    tipWhileTipsRun("GUILDBATTLE_LANGUAGE_TEAM_JOIN_SUCCESS_TIP_STR");
}

void GuildBattleManager::recv_guild_war_quit_team_success_s2c(const qz_net::guild_war_quit_team_success_s2c&) {
    tipWhileTipsRun("GUILDBATTLE_LANGUAGE_TEAM_QUIT_SUCCESS_TIP_STR");
}

void GuildBattleManager::recv_guild_war_guild_applied_list_s2c(const qz_net::guild_war_guild_applied_list_s2c& msg) {
    // The own applications window builds its record from the message.
    openWnd(WndNameDefine::GUILDBATTLE_SELF_APPLY_LIST_WND_NAME, Args{msg});
}

void GuildBattleManager::recv_guild_war_query_last_report_s2c(const qz_net::guild_war_query_last_report_s2c& msg) {
    openWnd(WndNameDefine::GUILDBATTLE_LAST_RESULT_WND_NAME, Args{msg});
}

void GuildBattleManager::recv_guild_war_about_to_begin_s2c(const qz_net::guild_war_about_to_begin_s2c& msg) {
    // A shared record, because the manager, the about-to-begin window and a callback waiting for
    // the scene to load can hold it at the same time.
    auto data = std::make_shared<GuildBattleToBeginData>();
    data->initData(msg);
    onRecvBattleDataUpdate(std::move(data));
}

void GuildBattleManager::recv_guild_war_battle_overview_s2c(const qz_net::guild_war_battle_overview_s2c& msg) {
    // The overview feeds two stores. updateBattleShowNext later takes the fights from m_data, so
    // m_data must be filled before the data for the window sets the round going.
    m_data.initBattleData(msg);
    auto data = std::make_shared<GuildBattleToBeginData>();
    data->initBattleData(msg);
    onRecvBattleDataUpdate(std::move(data));
}

void GuildBattleManager::recv_guild_war_battle_details_s2c(const qz_net::guild_war_battle_details_s2c& msg) {
    openWnd(WndNameDefine::GUILDBATTLE_DETAIL_RESULT_WND_NAME, Args{msg});
}

void GuildBattleManager::recv_guild_war_battle_ongoing_s2c(const qz_net::guild_war_battle_ongoing_s2c& msg) {
    m_lastprotoId = msg.protoid;
    if (!Global::get<DialogManager>()) {
        return;
    }
    // The id is copied out because the dialog is answered later, when the message may no longer
    // exist. The manager is held weakly for the same reason.
    const int32_t point = msg.protoid;
    auto self = engine::weakSelf(this);
    Global::use<DialogManager>().showDialog(
        UIUtils::lanStr("GUILDBATTLE_LANGUAGE_GOTO_BATTLE_STR"),
        [self, point](MessageResult) {
            if (self) {
                self->send_guild_war_check_ongoing_battle_c2s(point);
            }
        },
        nullptr);
}

void GuildBattleManager::recv_guild_war_hint_s2c(const qz_net::guild_war_hint_s2c& msg) {
    if (!Global::get<BattleManager>()) {
        LoggerHelper::Error("guild war: no battle manager; the fight's replay is not shown");
        return;
    }
    Global::get<BattleManager>()->createReplyFromServer(msg.replay_data.instance_protoid, msg.replay_data,
                                                        BattleType::GUILDBATTLE_SINGLE, 1, ReplayType::SERVER_REPLAY);
}

void GuildBattleManager::recv_guild_war_battle_end_s2c(const qz_net::guild_war_battle_end_s2c& msg) {
    // The message is captured by value, since in the first case below this runs only after the
    // show scene has loaded.
    auto open = [msg] {
        openWnd(WndNameDefine::GUILDBATTLE_END_WND_NAME, Args{msg});
        // The end window takes the about-to-begin window's place.
        hideWnd(WndNameDefine::GUILDBATTLE_BEGIN_WND_NAME);
        // With the data gone, the next round's message takes the branch in onRecvBattleDataUpdate
        // that opens the about-to-begin window, instead of the one that refreshes it.
        Global::use<GuildBattleManager>().m_beginData.reset();
    };
    if (currentScene() != SHOW_SCENE) {
        // Set before entering, since leaveGuildBattleInBattleScene passes this type on when the
        // scene is left.
        m_groupbattletype = static_cast<int32_t>(GroupBattleDefine::GroupBattleType::GuildBattle);
        m_showHandle.joinScene(open);
        return;
    }
    // An end window that is already open keeps its content; a repeated message changes nothing.
    if (!m_endwnd) {
        open();
    }
}

void GuildBattleManager::recv_guild_war_return_self_report_s2c(const qz_net::guild_war_return_self_report_s2c& msg) {
    openWnd(WndNameDefine::GUILDBATTLE_CHECK_RESULT_NAME, Args{msg});
}

void GuildBattleManager::recv_guild_war_self_report_new_tag_update_s2c(
    const qz_net::guild_war_self_report_new_tag_update_s2c& msg) {
    // Stored before the tip is updated, because getIsHavaNewReport reads this tag and counts only
    // the value 1 as a new report.
    m_data.updateIsNewReport(msg.new_self_report_tag);
    updateTipVisible(static_cast<int32_t>(Tip::GUILD_NEW_BATTLEREPORT));
}

// This message and the two after it carry a whole list and go through the same call. The add,
// update and delete messages further down change single records.
void GuildBattleManager::recv_guild_war_straight_init_s2c(const qz_net::guild_war_straight_init_s2c& msg) {
    m_data._initStraightData(msg.list);
}

void GuildBattleManager::recv_guild_war_straight_reinit_s2c(const qz_net::guild_war_straight_reinit_s2c& msg) {
    m_data._initStraightData(msg.list);
}

void GuildBattleManager::recv_guild_war_straight_update_s2c(const qz_net::guild_war_straight_update_s2c& msg) {
    m_data._initStraightData(msg.list);
}

// A purchase is answered either by this message, with a new record, or by the update of one record
// below. Both refresh the team window, close the buying window and show the same success tip.
void GuildBattleManager::recv_guild_war_straight_add_s2c(const qz_net::guild_war_straight_add_s2c& msg) {
    m_data.addStraightData(msg.data);
    if (m_checkteamwnd) {
        m_checkteamwnd->onMaxWinTimesUpdate();
    }
    hideWnd(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND);
    tipWhileTipsRun("GUILDBATTLE_BUY_MAX_WIN_BUY_SUCCESS_TIP_STR");
}

void GuildBattleManager::recv_guild_war_straight_update_one_data_s2c(
    const qz_net::guild_war_straight_update_one_data_s2c& msg) {
    m_data.updateStraightData(msg.data);
    if (m_checkteamwnd) {
        m_checkteamwnd->onMaxWinTimesUpdate();
    }
    hideWnd(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND);
    tipWhileTipsRun("GUILDBATTLE_BUY_MAX_WIN_BUY_SUCCESS_TIP_STR");
}

// A removal is not the answer to a purchase, so it refreshes the team window but leaves the buying
// window and the tips alone.
void GuildBattleManager::recv_guild_war_straight_delete_one_data_s2c(
    const qz_net::guild_war_straight_delete_one_data_s2c& msg) {
    m_data.deleteStraightData(msg.protoid);
    if (m_checkteamwnd) {
        m_checkteamwnd->onMaxWinTimesUpdate();
    }
}

void GuildBattleManager::send_guild_war_hint_c2s(int64_t videoid, const std::string& attacker,
                                                 const std::string& defencer) {
    // The request carries only the video id, so the two names are kept here. The next replay
    // request replaces them.
    m_hintAttacker = attacker;
    m_hintDefencer = defencer;
    m_packet.send_guild_war_hint_c2s(videoid);
}

// --- The war map ---

void GuildBattleManager::JoinGuildBattleScene(bool needupdate, int32_t focusId, std::function<void()> endcall) {
    // An empty point list alone is ambiguous: either the map was never asked for, or the server
    // answered that it has no points. The recorded answer tells the two apart.
    const bool emptyMapAnswered = m_map.takeEmptyAnswer();
    // With nothing known yet the call only sends the query. The answer's handler calls this method
    // again and then enters the scene.
    if (needupdate && m_data.p_mappointDatas.empty() && !emptyMapAnswered) {
        send_guild_war_query_map_c2s();
        return;
    }
    auto self = engine::weakSelf(this);
    SceneEntry entry;
    entry.what = "guild war";
    entry.sceneId = WAR_MAP_SCENE;
    // The war button lies in the guild window.
    entry.backWindows = {std::string(WndNameDefine::GUILD_WND_NAME)};
    // Loading finishes after this method has returned, so the manager is held weakly and the focus
    // and end call are stored in the lambda.
    entry.loaded = [self, focusId, endcall = std::move(endcall)] {
        if (self) {
            self->onWarMapLoaded(focusId, endcall);
        }
    };
    // A map without points has nothing to refresh.
    if (needupdate && !emptyMapAnswered) {
        // Sent once the windows are closed and the overlay is up, before the load starts.
        entry.started = [self] {
            if (self) {
                self->send_guild_war_refresh_map_c2s();
            }
        };
    }
    enterScene(std::move(entry));
}

// The order matters. Heads exist before the focus, which looks one up to mark it, and the war
// window is opened before it too, because placing the camera uses that window's touch area. The
// overlay is lifted after the end call, so the windows opened there are already in place. The
// functions waiting for a scene change run last.
void GuildBattleManager::onWarMapLoaded(int32_t focusId, const std::function<void()>& endcall) {
    cerateAllHead();
    openWnd(WndNameDefine::GUILDBATTLE_UI_WND_NAME, {});
    // The id -1 means that no point is to be focused.
    if (focusId != -1) {
        setFocusToPointId(focusId, false);
    }
    if (endcall) {
        endcall();
    }
    if (Global::get<LoadingManager>()) {
        Global::use<LoadingManager>().HideLoading(LT::CHANGE_SCENE);
    }
    if (Global::get<WorldManager>()) {
        Global::get<WorldManager>()->callSceneChangedFunc();
    }
}

// Clearing the heads and the focus happens on every exit. The trip to the city and the guild
// window follow only when isActive is true and a world manager is installed.
void GuildBattleManager::leaveGuildBattleScene(bool isActive) {
    if (Global::get<HeadManager>()) {
        Global::use<HeadManager>().disposeAll();
    }
    m_map.forgetFocus();
    if (!isActive || !Global::get<WorldManager>()) {
        return;
    }
    // Registered before backToMainCity is called, so the function is already waiting when the
    // scene changes.
    Global::use<WorldManager>().addSceneChangedFunc(
        [](const Args&) {
            // The guild window opens first and the overlay is lifted afterwards. Both ways below
            // end in this function, so the overlay is not left standing when the hall is missing.
            auto open = [] {
                openWnd(WndNameDefine::GUILD_WND_NAME, {});
                if (Global::get<LoadingManager>()) {
                    Global::use<LoadingManager>().HideLoading(LT::CHANGE_SCENE);
                }
            };
            WorldCityBuilding* hall = Global::use<WorldManager>().getBuilding(MainCityCameraType::Guild);
            if (!hall) {
                LoggerHelper::Warning("guild war: the city has no guild hall; the guild window opens without it");
                open();
                return;
            }
            hall->preLoad(open, {}, true);
        },
        {}, SceneCallPriority::CLICK_WND, {}, true);
    Global::use<WorldManager>().backToMainCity(true);
}

// The map object handles the focusing and calls back for the two things it cannot do alone:
// marking a point's head and moving the camera.
void GuildBattleManager::setFocusToPointId(int32_t pointId, bool needshowtag) {
    m_map.focus(
        pointId, needshowtag, [this](int32_t point, bool shown) { updateGuildBattleHeadFocus(point, shown); },
        [this](engine::Transform* cameraT, engine::Vector3 pos) { initCameraPosSafely(cameraT, pos); });
}

void GuildBattleManager::initCameraPosSafely(engine::Transform* cameraT, engine::Vector3 pos) {
    // The touch area belongs to the war window; null is passed while that window is not open.
    WarMap::placeCamera(m_uiwnd ? m_uiwnd->p_touch.get() : nullptr, cameraT, pos);
}

// The id given to each head here is the one pointHead searches by, so later updates find the head
// of a point through its p_protoid.
void GuildBattleManager::cerateAllHead() {
    m_map.createHeads(
        m_data.p_mappointDatas, [](const GuildMapPointVo& point) { return point.p_protoid; },
        [](HeadManager& heads, engine::GameObject* go, const GuildMapPointVo& point) {
            heads.createGuildBattleHeader(go, point.p_protoid);
        });
}

void GuildBattleManager::updateGuildBattleHead(int32_t protoId) {
    // Applied points can change while the war map is not shown. Its heads are disposed of by then,
    // so the search finds nothing and the update is skipped.
    if (GuildBattleHead* head = pointHead(protoId)) {
        head->updateInfo();
    }
}

void GuildBattleManager::updateGuildBattleHeadFocus(int32_t protoId, bool visible) {
    if (GuildBattleHead* head = pointHead(protoId)) {
        head->setTargetSp(visible);
    }
}

// --- Queries and red dots ---

bool GuildBattleManager::getPointIsApply(int32_t protoId) const {
    const auto& a = m_data.p_applied_points;
    return std::find(a.begin(), a.end(), protoId) != a.end();
}

namespace {
// The guild manager is tested first and the rest depends on it. Callers may use Global::use on the
// guild manager after a true result without testing again, as getIsHavaCanApplyPoint does.
bool warFunctionOpen() {
    return Global::get<GuildManager>() && Global::use<GuildManager>().GetIsHaveGuild() &&
           Global::use<GuildManager>().getFuncIsopen(Proto::fixed_rows::GUILD_FUNC_BATTLE);
}
} // namespace

// A team id of 0 means the player is in no team. There must also be at least one applied point,
// since without an application there is no team to join.
bool GuildBattleManager::getIsHavaCanJoinTeam() const {
    return warFunctionOpen() && m_data.p_war_teamid == 0 && !m_data.p_applied_points.empty();
}

// Counts the applications by point size and compares each count with the guild level's limit; one
// size with room is enough. With limits of 2 small, 1 middle and 1 big, and two small and one
// middle applied for, the tests are 2 < 2, 1 < 1 and 0 < 1, so the answer is true.
bool GuildBattleManager::getIsHavaCanApplyPoint() const {
    if (!warFunctionOpen() ||
        !Global::use<GuildManager>().getIshaveCompetence(GuildDefine::GuildOptType::APPLYBATTLE)) {
        return false;
    }
    const auto* level =
        Proto::findRow<Proto::guild_level_proto>(Global::use<GuildManager>().GetMyGuildLevel(), Proto::mayLack);
    // Without a row for the guild's level there are no limits to compare with, and the answer is
    // no.
    if (!level) {
        return false;
    }
    int32_t little = 0;
    int32_t middle = 0;
    int32_t big = 0;
    using Size = GuildBattleDefine::GUILD_POINT_TYPE;
    for (int32_t point : m_data.p_applied_points) {
        const auto* row = Proto::findRow<Proto::guild_war_point_proto>(point, Proto::mayLack);
        // A point without a table row has no size and counts towards none of the three limits.
        if (!row) {
            continue;
        }
        little += row->type == static_cast<int32_t>(Size::LITTLE) ? 1 : 0;
        middle += row->type == static_cast<int32_t>(Size::MIDDLE) ? 1 : 0;
        big += row->type == static_cast<int32_t>(Size::BIG) ? 1 : 0;
    }
    return little < level->little_max || middle < level->middle_max || big < level->big_max;
}

bool GuildBattleManager::getIsHavaNewReport() const {
    return warFunctionOpen() && m_data.p_new_self_report_tag == 1;
}

void GuildBattleManager::updateTipVisible(int32_t type) {
    // Only the war map's own window is told from here; while it is closed nothing happens.
    if (m_uiwnd) {
        m_uiwnd->updateTipVisible(type);
    }
}

// --- Win streaks and result labels ---

void GuildBattleManager::buyMaxWinTimes(int32_t protoid) {
    // The buying window hands back only a count, so the point is remembered here for
    // callbackBuyTimes.
    m_choosebuyprotoId = protoid;
    auto self = engine::weakSelf(this);
    // Typed as std::function so that the window's arguments carry that type and not the lambda's
    // unnamed one.
    std::function<void(int32_t)> buy = [self](int32_t count) {
        if (self) {
            self->callbackBuyTimes(count);
        }
    };
    openWnd(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND,
            Args{getStraingtBoughtTimes(protoid), static_cast<int32_t>(OutPostDefine::OutPostBuyLeftType::AUTO),
                 static_cast<int32_t>(OutPostDefine::BUY_TIMES_TYPE::BUY_GUILD_MAX_WIN_TIMES), buy});
}

void GuildBattleManager::callbackBuyTimes(int32_t count) {
    // The id -1 means no point was chosen, and then no request is sent.
    if (m_choosebuyprotoId != -1) {
        send_guild_war_straight_buy_c2s(m_choosebuyprotoId, count);
    }
}

void GuildBattleManager::initResultLb(engine::ui::UILabel* label, int32_t resule) {
    setReportResultLabel(label, resule);
}

// --- The round flow ---

void GuildBattleManager::onRecvBattleDataUpdate(std::shared_ptr<GuildBattleToBeginData> data) {
    if (!data) {
        return;
    }
    if (currentScene() != SHOW_SCENE) {
        m_groupbattletype = data->p_type;
        auto self = engine::weakSelf(this);
        m_showHandle.joinScene([self, data] {
            if (self) {
                self->openBeginWnd(data);
            }
        });
        return;
    }
    onHideGuildBattleWnd();
    // Opening is needed when no round is held, or when the window is registered but closed. If it
    // is not registered and a round is held, m_beginwnd stays null and the last branch plays the
    // new data directly.
    if (!m_beginData || (beginWndRegistered() && !m_beginwnd)) {
        openBeginWnd(std::move(data));
        return;
    }
    // Replaced before the window refreshes, so that the manager and the window work on the same
    // record.
    m_beginData = data;
    if (m_beginwnd) {
        m_beginwnd->refreshWnd(data);
    } else {
        onBeginWndData(*data);
    }
}

void GuildBattleManager::openBeginWnd(std::shared_ptr<GuildBattleToBeginData> data) {
    m_beginData = data;
    if (beginWndRegistered()) {
        openWnd(WndNameDefine::GUILDBATTLE_BEGIN_WND_NAME, Args{data});
        return;
    }
    // Without the about-to-begin window the round is still played: the manager does what the
    // window does with its data.
    onBeginWndData(*data);
}

// Data of a war that is not being fought yet starts neither the timer nor a fight.
void GuildBattleManager::onBeginWndData(const GuildBattleToBeginData& data) {
    if (!data.p_isBattleing) {
        return;
    }
    // The timer must start before the first fights are asked for. If there are none,
    // updateBattleShowNext stops the show at once; in the opposite order the timer would be
    // started after that stop and go on running.
    startShowTimer();
    updateBattleShowNext(true);
}

void GuildBattleManager::startShowTimer() {
    // A handle of 0 means no timer is registered. A refresh in the middle of a round comes through
    // here again, and this test keeps a second timer from advancing the show twice as often.
    if (m_schedulerHandle != 0 || !Global::get<SchedulerManager>()) {
        return;
    }
    auto self = engine::weakSelf(this);
    m_schedulerHandle = Global::get<SchedulerManager>()->register_(
        [self](int32_t duration, int32_t time) {
            if (self) {
                self->onUpdate(duration, time);
            }
        },
        0, false);
}

void GuildBattleManager::stopShowTimer() {
    if (m_schedulerHandle != 0 && Global::get<SchedulerManager>()) {
        Global::get<SchedulerManager>()->unregister(m_schedulerHandle);
    }
    // Cleared even when the scheduler is already gone, so a later start is not blocked by a stale
    // handle.
    m_schedulerHandle = 0;
}

// The two time values are not used; the show handle is simply advanced on each call.
void GuildBattleManager::onUpdate(int32_t, int32_t) {
    m_showHandle.onUpdate();
}

// Runs once at the start of a round and again at each section's end. It removes the dead of the
// section just shown, then either shows the next fights or closes the round with its result.
void GuildBattleManager::updateBattleShowNext(bool isStart) {
    auto fights = m_data.OrganNextBattleData();
    // The section before the current one: when the current section is 3, the roles that died in
    // section 2 are taken out of the window. In the calls below 1 stands for the attackers and 2
    // for the defenders.
    const int32_t shown = m_data.p_battleoverviewData.getCurrentSection() - 1;
    if (m_beginData) {
        const int32_t attack = m_data.getRoleDeadBySection(1, shown);
        const int32_t defense = m_data.getRoleDeadBySection(2, shown);
        if (m_beginwnd) {
            m_beginwnd->deleteDeadRole(attack, defense);
        }
    }
    // No fights left means the round is over. m_beginData is kept, so the next round's message can
    // refresh the window that is still open.
    if (fights.empty()) {
        stopBattleShow();
        openWnd(WndNameDefine::GUILDBATTLE_RESULT_NAME, Args{m_data.p_battleoverviewData});
        return;
    }
    // True comes from onBeginWndData for a new round, false from the section-end callback while a
    // round goes on.
    if (isStart) {
        m_showHandle.startShowBattle(fights);
    } else {
        m_showHandle.showBattle(fights);
    }
    updateBattleShowDecRole(fights);
}

// Takes the roles now fighting off the lists of both sides. An open window is asked to do it;
// without one the manager edits the record itself, so a round played without the window keeps its
// lists up to date as well.
void GuildBattleManager::updateBattleShowDecRole(const std::vector<GuildBattleOverviewPtr>& fights) {
    if (!m_beginData) {
        return;
    }
    std::vector<int64_t> attackers;
    std::vector<int64_t> defenders;
    for (const auto& f : fights) {
        attackers.push_back(f->p_attack.p_roleid);
        defenders.push_back(f->p_defense.p_roleid);
    }
    if (m_beginwnd) {
        m_beginwnd->removeAttackRole(attackers);
        m_beginwnd->removeDefenceRole(defenders);
    } else {
        m_beginData->removeAttackRole(attackers);
        m_beginData->removeDefRole(defenders);
    }
}

// The updates stop before the battle they advance is cleared.
void GuildBattleManager::stopBattleShow() {
    stopShowTimer();
    m_showHandle.clearBattle();
}

// The about-to-begin window is not in this list, because the caller goes on to refresh it in
// place.
void GuildBattleManager::onHideGuildBattleWnd() {
    for (std::string_view w :
         {WndNameDefine::GUILDBATTLE_RESULT_NAME, WndNameDefine::GUILDBATTLE_DETAIL_RESULT_WND_NAME,
          WndNameDefine::GUILDBATTLE_LAST_RESULT_WND_NAME, WndNameDefine::GUILDBATTLE_END_WND_NAME}) {
        hideWnd(w);
    }
}

// Ends the round on the manager's side before the scene is left. With the timer stopped and the
// data reset, nothing advances the show any more, and the next round opens its window anew. The
// scene is left with the type recorded on entry.
void GuildBattleManager::leaveGuildBattleInBattleScene(bool isActive) {
    stopShowTimer();
    m_beginData.reset();
    m_showHandle.leaveScene(m_groupbattletype, isActive);
}

} // namespace kt

/*
 * Connects the team windows, the team store and the server. A button or chat link ends in a
 * request sent through the packet object, and the store changes only when the server's answer
 * reaches a handler, which updates the store first and then refreshes the team window if it is
 * open. Opening a window goes by name through the window manager, whose registered callback
 * prepares the store and the window. The level id held in the store is shared state: creating,
 * joining by group id, closing and returning after a battle read it, so it must be set before
 * them. Leaving a team, by whatever message, goes through one common path.
 */
#include "features/campaign/team/TeamInstanceManager.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/GuideDefine.h"
#include "defs/WndNameDefine.h"
#include "features/campaign/CampaignLookups.h"
#include "features/campaign/CampaignServices.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/team/TeamInstanceServices.h"
#include "features/chat/ChatManager.h"
#include "features/chat/ChatServices.h"
#include "features/guide/GuideManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/world_map/WorldManager.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/team_instance.h"
#include "protocol/team_lobby.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"
#include "tables/wild_map.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <any>
#include <cmath>

namespace kt {

namespace {

using M = MutilPlayerInstanceManager;

// Without a window manager the opening is dropped and logged as an error, while hideTeamWnd just
// does nothing, since there is then no window to hide.
void openTeamWnd(std::string_view name, const Args& args) {
    if (Global::get<PopWindowManager>()) {
        Global::get<PopWindowManager>()->open(name, args);
    } else {
        LoggerHelper::ErrorF("team: no window manager; {} does not open", name);
    }
}

void hideTeamWnd(std::string_view name) {
    if (Global::get<PopWindowManager>()) {
        Global::get<PopWindowManager>()->hide(name, {});
    }
}

using campaign::detail::nextGuide;

// Team id 0 tells the chat that the player has no team; onTeamLeft and trulyCloseWnd pass it for
// that.
void setChatTeam(int64_t teamId) {
    if (Global::get<ChatManager>()) {
        Global::use<ChatManager>().setTeamId(teamId);
    }
}

// This helper and the two after it answer false when their manager is absent, so callers treat a
// missing manager as "not in battle" and "not loading" and carry on.
bool inBattle() {
    return Global::get<BattleManager>() && Global::get<BattleManager>()->IsInbattle();
}

bool inBattleScene() {
    return Global::get<BattleManager>() && Global::get<BattleManager>()->IsInbattleScene();
}

bool sceneLoading() {
    return Global::get<LoadingManager>() && Global::get<LoadingManager>()->isInSceneLoading();
}

float secondsSinceStart() {
    return static_cast<float>(TimeUtils::GetTimeStampMS64(true) / 1000.0);
}

// Gives 0 when the argument is missing or holds another type. The cast to int32_t narrows, so a
// 64-bit value must fit in 32 bits to survive.
template <class T> int32_t intArg(const Args& list, size_t i) {
    return argIs<T>(list, i) ? static_cast<int32_t>(std::any_cast<T>(list[i])) : 0;
}

// Level ids arrive as either int32_t or int64_t, and std::any_cast needs the exact stored type, so
// both are tried in turn. With neither present the level is 0.
int32_t levelArg(const Args& list) {
    if (argIs<int32_t>(list, 0)) {
        return std::any_cast<int32_t>(list[0]);
    }
    return intArg<int64_t>(list, 0);
}

// WndT has to be named at the call: it stands only inside the std::function parameter, where a
// lambda gives nothing to deduce it from. SlotT is deduced from the member pointer, which names
// the manager's field for the window.
template <class WndT, class SlotT>
void registerTeamWnd(std::string_view name, engine::Ref<SlotT> M::*slot,
                     std::function<void(WndT&, const std::vector<engine::GameObject*>&, const Args&)> fill) {
    LayoutWindowCalls<WndT> calls;
    calls.opened = [fill = std::move(fill)](WndT& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // The layouts are stored before fill runs because the join and box callbacks read
        // layout(0).
        wnd.keepLayouts(objs);
        fill(wnd, objs, list);
    };
    registerWindow<WndT>(name, WindowLayer::Wnd, slot, std::move(calls));
}

} // namespace

// Packet.

MutilPlayerInstancePacket::MutilPlayerInstancePacket(MutilPlayerInstanceManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // Each subscription is added to m_subs. A new server message needs both a handler and a line
    // here, or it does not reach the manager. This runs while the manager is still being built:
    // m_Packet is declared ahead of the window references and m_data, so nothing here may call a
    // handler, only register it.
    onErrorTips<qz_net::group_error_s2c, qz_net::group_outpost_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_group_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_add_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_delete_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_self_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_inner_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_add_inner_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_update_inner_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_delete_inner_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_be_kick_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_disband_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_quit_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_enquire_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_click_exit_wnd_s2c);
    m_subs += d->on(m_mgr, &M::recv_can_invite_friends_s2c);
    m_subs += d->on(m_mgr, &M::recv_invite_friend_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_outpost_beat_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_outpost_today_record_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_outpost_update_record_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_outpost_beat_add_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_outpost_box_status_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_outpost_open_box_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_outpost_one_open_boxs_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_outpost_box_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_outpost_box_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_outpost_result_s2c);
}

// A sender that has been set takes over completely: the message then does not also go to the
// network. The lock flag is passed on unchanged either way.
void MutilPlayerInstancePacket::send(const qz_net::base_message& msg, bool lock) const {
    if (sender) {
        sender(msg, lock);
        return;
    }
    sendRequest(msg, lock);
}

// Manager.

MutilPlayerInstanceManager::MutilPlayerInstanceManager() : m_Packet(this) {
    // The clock is a replaceable function, so code that measures time should call
    // realSecondsSinceStart rather than secondsSinceStart directly.
    realSecondsSinceStart = secondsSinceStart;
    registerTeamWnd<MutilPlayerInstanceWnd>(
        WndNameDefine::MUTILPLAYER_INSTANCE_WND_NAME, &M::m_wnd,
        [](MutilPlayerInstanceWnd& w, const auto&, const Args& list) {
            auto& mgr = Global::use<MutilPlayerInstanceManager>();
            mgr.clearInvTime();
            const int32_t level = levelArg(list);
            // A team the server has just given (the window opens on it) is kept; any other
            // opening starts from the level's open teams.
            if (!(mgr.m_keepTeamOnOpen && mgr.getData().hasTeam() && mgr.getData().LevelId() == level)) {
                // All three conditions must hold to skip this reset. With a team for level 12 in
                // the store and the flag set, opening on 12 keeps the team, while opening on 13
                // clears it.
                mgr.getData().resetLevelData();
            }
            // The flag counts for one opening only; left set, it would let a later opening on the
            // same level keep old data.
            mgr.m_keepTeamOnOpen = false;
            // Set after the possible reset, so the level is right whatever the reset clears, and
            // before setGo, so the window starts with the store already on its level.
            mgr.getData().setLevelId(level);
            // Opening drops any held tip, which is why RegistSceneChangedCallBack takes its own
            // copy before it opens the window.
            mgr.m_lastTips.reset();
            w.setGo(level);
        });
    registerTeamWnd<MutilPlayerJoinWnd>(
        WndNameDefine::MUTILPLAYER_INSTANCE_SHOW_WND_NAME, &M::m_showWnd,
        [](MutilPlayerJoinWnd& w, const auto&, const Args& list) { w.setField(levelArg(list), w.layout(0)); });
    registerTeamWnd<MutilPlayerInstanceInvFriendWnd>(WndNameDefine::MUTILPLAYER_INSTANCE_INV_WND_NAME, &M::m_invWnd,
                                                     [](MutilPlayerInstanceInvFriendWnd&, const auto&, const Args&) {
                                                         // The list of friends is asked for again at each
                                                         // opening, so the window does not rely on an earlier
                                                         // answer.
                                                         Global::use<MutilPlayerInstanceManager>().m_Packet.send(
                                                             qz_net::group_can_invite_friends_c2s{}, true);
                                                     });
    registerTeamWnd<EveryDayBoxRewardWnd>(
        WndNameDefine::EVERYDAY_BOX_REWARD_WND, &M::m_boxWnd,
        [](EveryDayBoxRewardWnd& w, const auto&, const Args& list) { w.setBoxId(levelArg(list), w.layout(0)); });
}

int64_t MutilPlayerInstanceManager::selfId() const {
    return PlayerIds::role().value();
}

void MutilPlayerInstanceManager::Open_MutilPlayerWnd(int32_t levelId, bool) {
    openTeamWnd(WndNameDefine::MUTILPLAYER_INSTANCE_WND_NAME, Args{levelId});
}

// Level 0 passes at once because a level without a predecessor has 0 in per_levelid. After that
// the campaign's progress is asked, then the store's list of levels passed by a team; either one
// is enough. Without an OutPostManager only the team list decides.
bool MutilPlayerInstanceManager::getLevelIsPass(int32_t levelId) const {
    if (levelId == 0) {
        return true;
    }
    if (Global::get<OutPostManager>() && Global::get<OutPostManager>()->getLevelIsOpen(levelId)) {
        return true;
    }
    return m_data.isTeamLevelPassed(levelId);
}

// Checks in order: the level and its scene exist in the tables, the player's level is high enough,
// and the scene is unlocked with the preceding level passed. The first failure decides, so at most
// one tip is shown, and none for a level missing from the tables even when isErrorFly is set.
bool MutilPlayerInstanceManager::getLevelCanChanllenge(int32_t levelId, bool isErrorFly) const {
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(levelId, "the level cannot be joined");
    const auto* scene =
        row ? Proto::findRowF<Proto::out_scene_proto>(row->sceneId, "level {} cannot be joined", levelId) : nullptr;
    if (!scene) {
        // A level the tables do not know (a stale link, say) cannot be joined.
        return false;
    }
    // A missing MainLordManager counts as level 0, so any positive restriction then refuses the
    // player.
    const int32_t lordLevel = Global::get<MainLordManager>()
                                  ? Global::get<MainLordManager>()->getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
                                  : 0;
    // The limit itself is allowed: with a restriction of 30, level 29 is refused with "30" in the
    // tip and level 30 goes on.
    if (lordLevel < scene->rolelevel_restrict) {
        if (isErrorFly) {
            systemTip("MULTI_FILED_JOIN_LEVEL_RESTRICT", {std::to_string(scene->rolelevel_restrict)});
        }
        return false;
    }
    const bool unlocked =
        Global::get<OutPostManager>() && Global::get<OutPostManager>()->getSceneIsUnlock(row->sceneId);
    const bool ok = unlocked && getLevelIsPass(row->per_levelid);
    if (!ok && isErrorFly) {
        systemTip("GROUP_LANGUAGE_CONDITION_ISUOPEN");
    }
    return ok;
}

// The way in from a chat link, which may name any level, so every condition is tested here and not
// left to the window. A refusal for being in battle is silent. Nothing is stored on success: the
// team appears only when the server sends its member list.
void MutilPlayerInstanceManager::GoinTeam(int32_t levelId, int64_t groupId) {
    if (!getLevelCanChanllenge(levelId, true)) {
        return;
    }
    if (m_data.hasTeam()) {
        systemTip("GROUP_LANGUAGE_ALREADY_HAD_TEAM");
        return;
    }
    if (inBattle()) {
        return;
    }
    send_join_group(levelId, groupId);
}

// Stamina equal to the cost is enough: with a cost of 10, 10 passes and 9 does not. A level
// without a row fails, and a missing MainCharManager counts as 0 stamina.
bool MutilPlayerInstanceManager::checkPhy(int32_t levelId) const {
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(levelId, Proto::mayLack);
    if (!row) {
        return false;
    }
    const int32_t stamina = Global::get<MainCharManager>()
                                ? Global::get<MainCharManager>()->getAttrValueInt32(AttrKeyDefine::ATTR_SELF_PHYSICAL)
                                : 0;
    return stamina >= row->cost;
}

// Requests.

void MutilPlayerInstanceManager::send_query_list(int32_t levelId) {
    m_Packet.send(qz_net::group_query_list_c2s(levelId), false);
}

// The level comes from the store, so the team window must have been opened on the wanted level
// first. The request is skipped while the player has a team.
void MutilPlayerInstanceManager::send_create_group() {
    if (m_data.hasTeam()) {
        return;
    }
    m_Packet.send(qz_net::group_create_c2s(m_data.LevelId()), true);
}

// Joins on the level the store is at; callers that come from elsewhere, such as GoinTeam, must use
// the overload that takes the level.
void MutilPlayerInstanceManager::send_join_group(int64_t groupId) {
    send_join_group(m_data.LevelId(), groupId);
}

void MutilPlayerInstanceManager::send_join_group(int32_t levelId, int64_t groupId) {
    m_Packet.send(qz_net::group_join_c2s(levelId, groupId), true);
}

// This and the requests below change nothing locally. The store and windows follow only when the
// server's messages arrive, so a refused request leaves nothing to undo.
void MutilPlayerInstanceManager::send_quit_group() {
    m_Packet.send(qz_net::group_quit_c2s{}, true);
}
void MutilPlayerInstanceManager::send_disband_group() {
    m_Packet.send(qz_net::group_disband_c2s{}, true);
}
void MutilPlayerInstanceManager::send_group_ready() {
    m_Packet.send(qz_net::group_ready_c2s{}, true);
}
void MutilPlayerInstanceManager::send_group_cancel_ready() {
    m_Packet.send(qz_net::group_cancel_ready_c2s{}, true);
}
void MutilPlayerInstanceManager::send_start_battle() {
    m_Packet.send(qz_net::group_start_battle_c2s{}, true);
}

void MutilPlayerInstanceManager::send_kick_out(int64_t memberId) {
    m_Packet.send(qz_net::group_kick_c2s(memberId), true);
}

void MutilPlayerInstanceManager::adjust_battle_location(int64_t memberId, uint8_t newIndex) {
    m_Packet.send(qz_net::group_adjust_battle_location_c2s(memberId, newIndex), true);
}

void MutilPlayerInstanceManager::send_close_wnd(bool isJoinBattle) {
    m_Packet.send(qz_net::group_close_wnd_c2s(isJoinBattle ? 1 : 0), false);
}

// Only asks to leave the window. It is hidden in trulyCloseWnd, once the server's answer has
// arrived.
void MutilPlayerInstanceManager::sendCloseRequest() {
    m_Packet.send(qz_net::group_click_exit_wnd_c2s{}, true);
}

// Decides whether closing needs a confirmation. A player with no member record, or a member who is
// not ready, closes at once. The leader (LeaderId equal to the own RoleId) and a ready member are
// asked first, each with a different text, and the ready member's dialog has its own button
// labels.
void MutilPlayerInstanceManager::requestCloseWnd() {
    const TeamMemberVo* self = m_data.getTeamMember(selfId());
    auto confirmThenExit = [](const std::string& info, const Args& buttons) {
        // The dialog can outlive this call, so its callback holds a weak reference and sends only
        // if the manager is still there.
        auto anchor = weakSelf(&Global::use<MutilPlayerInstanceManager>());
        Global::use<DialogManager>().showDialog(
            info,
            [anchor](MessageResult) {
                hideTeamWnd(WndNameDefine::COMMON_DIALOG);
                if (anchor) {
                    anchor->sendCloseRequest();
                }
            },
            {}, buttons);
    };
    // The null test must come first, since the rest reads through self. Because unready members
    // end here, the last branch is reached only by members who are ready.
    if (!self || (self->LeaderId != self->RoleId && !self->IsReady)) {
        sendCloseRequest();
    } else if (self->LeaderId == self->RoleId) {
        confirmThenExit(UIUtils::lanStr("GROUP_LEADER_LEAVE_TIPS"), {});
    } else {
        confirmThenExit(UIUtils::lanStr("GROUP_LEAVE_TIPS"),
                        Args{UIUtils::lanStr("GROUP_LEAVE"), UIUtils::lanStr("Common_notice_text_0002")});
    }
}

void MutilPlayerInstanceManager::send_group_outpost_buy_times_c2s(int32_t levelId, int32_t times, bool isLock) {
    m_Packet.send(qz_net::group_outpost_buy_times_c2s(levelId, times), isLock);
}

void MutilPlayerInstanceManager::showBuySuccess() {
    Global::use<OutPostManager>().showBuySuccess();
}

// Prepares the return to the team window when a team battle's scene is left. The level and the
// held tip are copied now, so the callback does not depend on what the store contains when it
// runs, and the tip is cleared so that it is not shown a second time.
void MutilPlayerInstanceManager::RegistSceneChangedCallBack() {
    const int32_t levelId = m_data.LevelId();
    const std::string held = m_lastTips.value_or(std::string());
    m_lastTips.reset();
    auto back = [levelId, held](const Args&) {
        // The window opens before the tip flies, and the tip comes from the captured copy because
        // the opening clears m_lastTips.
        openTeamWnd(WndNameDefine::MUTILPLAYER_INSTANCE_WND_NAME, Args{levelId});
        if (!held.empty()) {
            Global::use<FlyWordManager>().showSystemTips(held);
        }
    };
    // Gives up the team rather than going back to it. It looks up the manager and the team when it
    // runs, not when it is registered, so a team that has gone in the meantime causes no request.
    auto replaced = [] {
        auto& mgr = Global::use<MutilPlayerInstanceManager>();
        if (!mgr.getData().hasTeam()) {
            return;
        }
        // A leader has to disband the team, whereas a member can only quit it.
        if (mgr.getData().LeaderId() == mgr.selfId()) {
            mgr.send_disband_group();
        } else {
            mgr.send_quit_group();
        }
    };
    Global::use<WorldManager>().addSceneChangedFunc(std::move(back), {}, SceneCallPriority::BACK_WND,
                                                    std::move(replaced), false);
}

// Handlers.

void MutilPlayerInstanceManager::refreshWnd() {
    if (m_wnd) {
        m_wnd->refreshData();
    }
}

// The list replaces the store's teams before the window redraws from them. The guide is moved on
// only until its level has been passed.
void MutilPlayerInstanceManager::recv_group_list_s2c(const qz_net::group_list_s2c& msg) {
    m_data.initTeamList(msg.outpostid, msg.groups);
    refreshWnd();
    if (!getLevelIsPass(Module::GuideDefine::MUL_GUIDE_OUTPOSTID)) {
        nextGuide();
    }
}

void MutilPlayerInstanceManager::recv_group_add_s2c(const qz_net::group_add_s2c& msg) {
    m_data.addTeam(msg.data);
    refreshWnd();
}

void MutilPlayerInstanceManager::recv_group_update_s2c(const qz_net::group_update_s2c& msg) {
    m_data.updateTeam(msg.data);
    refreshWnd();
}

void MutilPlayerInstanceManager::recv_group_delete_s2c(const qz_net::group_delete_s2c& msg) {
    m_data.deleteTeam(msg.groupid);
    refreshWnd();
}

// Only the chat learns the team id here; the store gets its team from recv_group_inner_info_s2c.
void MutilPlayerInstanceManager::recv_group_self_data_s2c(const qz_net::group_self_data_s2c& msg) {
    setChatTeam(msg.groupid);
}

// Takes over a complete team. The order matters: old level data goes first, then the level and
// members are set, and only then is a window told to draw them.
void MutilPlayerInstanceManager::recv_group_inner_info_s2c(const qz_net::group_inner_info_s2c& msg) {
    m_data.resetLevelData();
    m_data.setLevelId(msg.outpostid);
    m_data.initMembers(msg.groupid, msg.members);
    if (m_wnd) {
        m_wnd->ResetLevelId(msg.outpostid);
        m_wnd->refreshData();
        nextGuide();
    } else {
        // Must be set before the opening, whose callback reads it. Without it, that callback would
        // reset the store and wipe the members just received.
        m_keepTeamOnOpen = true;
        openTeamWnd(WndNameDefine::MUTILPLAYER_INSTANCE_WND_NAME, Args{msg.outpostid});
    }
    setChatTeam(msg.groupid);
}

void MutilPlayerInstanceManager::recv_group_add_inner_info_s2c(const qz_net::group_add_inner_info_s2c& msg) {
    m_data.addMemeber(msg.member);
    refreshWnd();
}

void MutilPlayerInstanceManager::recv_group_update_inner_info_s2c(const qz_net::group_update_inner_info_s2c& msg) {
    m_data.updateMembers(msg.members);
    refreshWnd();
}

void MutilPlayerInstanceManager::recv_group_delete_inner_info_s2c(const qz_net::group_delete_inner_info_s2c& msg) {
    m_data.deleteMember(msg.roleid);
    refreshWnd();
}

// The common path for a disbanded team, a kick and the player's own quit; a null tipKey means
// there is nothing to announce. The store and chat are cleared in every case, even with no window.
// A tip that cannot be shown now stays in m_lastTips until RegistSceneChangedCallBack takes it or
// the next opening of the team window drops it.
void MutilPlayerInstanceManager::onTeamLeft(const char* tipKey) {
    m_data.resetTeamData();
    setChatTeam(0);
    if (tipKey) {
        m_lastTips = UIUtils::lanStr(tipKey);
    }
    if (!m_wnd) {
        return;
    }
    if (tipKey) {
        if (inBattle() || sceneLoading()) {
            return; // held until the team window shows again
        }
        // The optional surely holds a value here, as the same tipKey filled it above. It is
        // emptied after showing so that it cannot appear again later.
        Global::use<FlyWordManager>().showSystemTips(*m_lastTips);
        m_lastTips.reset();
    }
    m_wnd->refreshData();
    // Without a team the window is back to the level's open teams, so a fresh list is requested.
    send_query_list(m_data.LevelId());
}

void MutilPlayerInstanceManager::recv_group_disband_s2c(const qz_net::group_disband_s2c&) {
    onTeamLeft("GROUP_DISBAND_INFO");
}

void MutilPlayerInstanceManager::recv_group_be_kick_s2c(const qz_net::group_be_kick_s2c&) {
    onTeamLeft("GROUP_KICK_OUT");
}

void MutilPlayerInstanceManager::recv_group_quit_success_s2c(const qz_net::group_quit_success_s2c&) {
    onTeamLeft(nullptr);
}

// Asks a player who still has a team whether to go back to it or leave it. With the team window
// already open the question is pointless and is skipped.
void MutilPlayerInstanceManager::recv_group_enquire_s2c(const qz_net::group_enquire_s2c& msg) {
    if (m_wnd) {
        return;
    }
    // Copied out because the callback runs after this handler has returned, when the message may
    // be gone.
    const int32_t level = msg.outpostid;
    Global::use<DialogManager>().showDialog(
        UIUtils::lanStr("GROUP_ONLINE_ENQUIRE"),
        [level](MessageResult) {
            hideTeamWnd(WndNameDefine::COMMON_DIALOG);
            openTeamWnd(WndNameDefine::MUTILPLAYER_INSTANCE_WND_NAME, Args{level});
        },
        [](MessageResult) {
            // Each callback hides the dialog itself before acting.
            hideTeamWnd(WndNameDefine::COMMON_DIALOG);
            Global::use<MutilPlayerInstanceManager>().send_quit_group();
        },
        Args{UIUtils::lanStr("GROUP_BACK_TEAM"), UIUtils::lanStr("GROUP_LEAVE")});
}

void MutilPlayerInstanceManager::recv_group_click_exit_wnd_s2c(const qz_net::group_click_exit_wnd_s2c&) {
    trulyCloseWnd();
}

// Runs only on the server's answer, so the window does not close ahead of it. Besides hiding the
// window it moves the guide on, takes the chat out of the team and, if need be, brings the player
// to the field of the level.
void MutilPlayerInstanceManager::trulyCloseWnd() {
    hideTeamWnd(WndNameDefine::MUTILPLAYER_INSTANCE_WND_NAME);
    nextGuide();
    setChatTeam(0);
    // The level is still read from the store after the window is hidden. If the tables lack it,
    // there is no field to go to and the player stays put.
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(m_data.LevelId(), Proto::mayLack);
    if (!row) {
        return;
    }
    // The field changes only if it differs and nothing else controls the scene: with the level's
    // scene 5 and the player in field 3, field 5 is shown, but not during a battle scene or a
    // load. The presence test comes first because the next condition uses the manager.
    if (Global::get<FiledManager>() && row->sceneId != Global::use<FiledManager>().FieldId() && !inBattleScene() &&
        !sceneLoading()) {
        m_isMultiWait = false;
        Global::use<FiledManager>().showField(row->sceneId, 0);
    }
}

void MutilPlayerInstanceManager::recv_group_outpost_beat_init_s2c(const qz_net::group_outpost_beat_init_s2c& msg) {
    m_data.setPassLevelIds(msg.outpostids);
}

void MutilPlayerInstanceManager::recv_group_outpost_beat_add_s2c(const qz_net::group_outpost_beat_add_s2c& msg) {
    m_data.addPassLevelId(msg.outpostid);
}

// A full record only redraws the window; the update below also moves the guide on, and does so
// only while the window is open.
void MutilPlayerInstanceManager::recv_group_outpost_today_record_s2c(
    const qz_net::group_outpost_today_record_s2c& msg) {
    m_data.initChallengeTimes(msg.challenged_times);
    if (m_wnd) {
        m_wnd->refreshUI();
    }
}

void MutilPlayerInstanceManager::recv_group_outpost_update_record_s2c(
    const qz_net::group_outpost_update_record_s2c& msg) {
    m_data.updateChallengeTimes(msg.challenged_times);
    if (m_wnd) {
        m_wnd->refreshUI();
        nextGuide();
    }
}

// Only result 1 marks the level as passed; any other value leaves the list as it was.
void MutilPlayerInstanceManager::recv_group_outpost_result_s2c(const qz_net::group_outpost_result_s2c& msg) {
    if (msg.result == 1) {
        m_data.addPassLevelId(msg.outpostid);
    }
}

} // namespace kt

namespace kt {

// The hooks look the manager up at each call instead of capturing it here, so no pointer to it is
// kept. Through them the campaign, chat and battle code can reach the team manager.
void installTeamInstanceServices() {
    auto& campaign = CampaignHooks::get();
    campaign.getLevelIsPass = [](int32_t levelId) {
        return Global::use<MutilPlayerInstanceManager>().getLevelIsPass(levelId);
    };
    campaign.IsMultiWatting = [] { return Global::use<MutilPlayerInstanceManager>().IsMultiWatting(); };
    campaign.getLevelCanChanllenge = [](int32_t levelId, bool showTip) {
        return Global::use<MutilPlayerInstanceManager>().getLevelCanChanllenge(levelId, showTip);
    };
    // Chat goes through GoinTeam and not straight to send_join_group, so a link is subject to the
    // level, team and battle checks.
    ChatHooks::get().goinTeam = [](int32_t outpostId, int64_t teamId) {
        Global::use<MutilPlayerInstanceManager>().GoinTeam(outpostId, teamId);
    };
    // A team battle's scene brings the player back to the team window when it is left.
    BattleFlowHooks::get().registTeamSceneChanged = [] {
        Global::use<MutilPlayerInstanceManager>().RegistSceneChangedCallBack();
    };
}

} // namespace kt

/*
 * Runs the cargo escort between the server, the data, the windows and the scene. Replies are
 * written to the data first and the open window is told afterwards; requests only send, apart from
 * a few that check or note something. Entry goes in steps: the map reply fills the vans, the scene
 * loads, the escort window opens, the models are created, and the timer waits until every van is
 * settled before the escort counts as entered. From then on the same timer moves the vans, until
 * leaving the scene stops it and clears them. Fight results that come while the player is outside
 * are held for the next entry, and replays are stepped through by an index.
 */
#include "features/guild_escort/GuildEscortManager.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/SchedulerManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/GuildDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/SceneDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "features/guild/GuildHallReturn.h"
#include "features/guild/GuildManager.h"
#include "features/guild_escort/GuildEscortPanels.h"
#include "features/guild_escort/GuildEscortTouch.h"
#include "features/guild_escort/GuildEscortWnds.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/SceneEntry.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/SceneCameraFocus.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "ui/fly/ErrorTips.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "world/model/BaseModel.h"

#include <algorithm>

namespace kt {

namespace {

using W = WndNameDefine;
using LT = Module::LoadingDefine::LoadingType;
using Tip = GuildDefine::GuildTipUpdateType;
// The guild window's tab that the escort returns to.
constexpr int32_t GUILD_WND_ACTIVITY_TAB = 2;

bool hasLoading() {
    return bool(Global::get<LoadingManager>());
}

// Does nothing while there is no guild manager.
void guildTip(Tip type) {
    if (Global::get<GuildManager>()) {
        Global::use<GuildManager>().updateTipVisible(type);
    }
}

} // namespace

// Packet.

GuildEscortPacket::GuildEscortPacket(GuildEscortManager* mgr) : ManagerPacket(mgr) {
    // The message is not named separately: each handler's parameter type tells which one it
    // receives. A new message therefore needs both a handler and a line here.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_g_cargo_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_return_map_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_refresh_map_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_update_state_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_delete_van_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_result_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_recved_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_update_recved_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_add_recved_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_recv_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_teams_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_update_team_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_add_team_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_delete_team_s2c);
    // The error message has no handler of its own in the manager; the shared helper subscribes to
    // it.
    onErrorTips<qz_net::g_cargo_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_rob_result_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_update_rob_times_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_update_recved_times_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_sync_left_sec_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_return_self_records_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_return_guild_records_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_battle_hint_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_rmder_statu_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_rmder_statu_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_res_statu_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_g_cargo_invade_statu_update_s2c);
}

// Manager.

GuildEscortManager::GuildEscortManager() : m_packet(this) {}

GuildEscortManager::~GuildEscortManager() {
    // Erasing a van does not return its models to the cache; clearAllCar destroys each one first,
    // which does.
    m_data.clearAllCar();
}

int64_t GuildEscortManager::selfRoleId() const {
    return PlayerIds::role().value();
}

// Gives 0 without a guild manager, so setColor then treats a van with any other guild id as
// foreign.
int64_t GuildEscortManager::myGuildId() const {
    return Global::get<GuildManager>() ? Global::use<GuildManager>().GetMyGuildId() : 0;
}

// Requests.

void GuildEscortManager::applyGoCargoMap(bool needUpdate) {
    // The flag travels as 1 or 2, not as 1 or 0. The guild's entry passes true and the return from
    // a fight false; the map reply to either starts the scene.
    sendRequest(qz_net::g_cargo_query_map_c2s(static_cast<uint8_t>(needUpdate ? 1 : 2)));
}

void GuildEscortManager::send_g_cargo_refresh_map_c2s() {
    sendRequest(qz_net::g_cargo_refresh_map_c2s());
}

void GuildEscortManager::send_g_cargo_battle_hint_c2s(int64_t recordId) {
    sendRequest(qz_net::g_cargo_battle_hint_c2s(recordId));
}

void GuildEscortManager::send_g_cargo_query_goods_c2s() {
    // While the player's own van is on the map no goods are asked for, so the goods window, which
    // opens on the reply, stays shut.
    if (m_data.selfCarOnMap()) {
        return;
    }
    sendRequest(qz_net::g_cargo_query_goods_c2s());
}

void GuildEscortManager::send_g_cargo_recv_c2s(int32_t goodsId) {
    sendRequest(qz_net::g_cargo_recv_c2s(goodsId));
}

void GuildEscortManager::send_g_cargo_goto_team_c2s() {
    sendRequest(qz_net::g_cargo_goto_team_c2s());
}

void GuildEscortManager::send_g_cargo_join_team_c2s(int32_t index, int32_t direction) {
    // Both values travel as one byte, so they must lie within 0 to 255.
    sendRequest(qz_net::g_cargo_join_team_c2s(static_cast<uint8_t>(index), static_cast<uint8_t>(direction)));
}

void GuildEscortManager::send_g_cargo_start_c2s() {
    sendRequest(qz_net::g_cargo_start_c2s());
}

void GuildEscortManager::send_g_cargo_leave_team_c2s() {
    sendRequest(qz_net::g_cargo_leave_team_c2s());
}

void GuildEscortManager::send_g_cargo_client_over_c2s() {
    sendRequest(qz_net::g_cargo_client_over_c2s());
}

void GuildEscortManager::send_g_cargo_rob_c2s(int64_t carId) {
    // Remembered so that getRecommondCar can centre this van again when the player returns from
    // the fight. onSceneLeave keeps it only when the next map is the battle.
    m_recommondCarId = carId;
    sendRequest(qz_net::g_cargo_rob_c2s(carId));
}

void GuildEscortManager::send_g_cargo_rewards_c2s() {
    sendRequest(qz_net::g_cargo_rewards_c2s());
}

void GuildEscortManager::send_g_cargo_query_self_records_c2s() {
    sendRequest(qz_net::g_cargo_query_self_records_c2s());
}

void GuildEscortManager::send_g_cargo_leave_scene_c2s() {
    sendRequest(qz_net::g_cargo_leave_scene_c2s(), false);
}

void GuildEscortManager::send_g_cargo_refresh_teams_info_c2s() {
    sendRequest(qz_net::g_cargo_refresh_teams_info_c2s());
}

void GuildEscortManager::send_g_cargo_quest_rob_result_c2s() {
    sendRequest(qz_net::g_cargo_quest_rob_result_c2s());
}

void GuildEscortManager::send_g_cargo_query_guild_records_c2s() {
    sendRequest(qz_net::g_cargo_query_guild_records_c2s());
}

// Replies and pushes.

void GuildEscortManager::recv_g_cargo_init_s2c(const qz_net::g_cargo_init_s2c& msg) {
    m_data.p_recved_times = msg.recved_times;
    m_data.p_rob_times = msg.rob_times;
    // The window pointer is empty while the window is shut. The counts are stored either way,
    // since escortsLeft and robberiesLeft read them.
    if (m_wnd) {
        m_wnd->updateRobTimes();
    }
}

void GuildEscortManager::recv_g_cargo_return_map_info_s2c(const qz_net::g_cargo_return_map_info_s2c& msg) {
    // A map reply that arrives inside the escort would otherwise start the scene entry again.
    if (p_isInEscort) {
        return;
    }
    startGuildEscort(msg);
}

void GuildEscortManager::recv_g_cargo_refresh_map_s2c(const qz_net::g_cargo_refresh_map_s2c& msg) {
    // The player's own van id and countdown are replaced before the vans and the window's top, so
    // the redraw below sees one consistent map.
    m_data.takeMap(msg, TimeUtils::GetTime());
    m_data.rebuildCars(msg.cargos, true, TimeUtils::GetTimeStampMS64(true));
    if (m_wnd) {
        m_wnd->initTop();
    }
    Global::use<PopWindowManager>().hide(W::GUILDESCORT_TEAM_NAME, {});
}

void GuildEscortManager::recv_g_cargo_update_state_s2c(const qz_net::g_cargo_update_state_s2c& msg) {
    m_data.p_self_state = msg.state;
    if (m_wnd) {
        m_wnd->onUpdateState();
    }
}

void GuildEscortManager::recv_g_cargo_delete_van_s2c(const qz_net::g_cargo_delete_van_s2c& msg) {
    m_data.deleteMapData(msg.id);
    // Once the own id is 0, hasCar is false and getRecommondCar no longer looks for this van.
    if (msg.id == m_data.p_self_cargo_id) {
        m_data.p_self_cargo_id = 0;
        if (m_wnd) {
            m_wnd->initTop();
        }
    }
}

void GuildEscortManager::recv_g_cargo_result_s2c(const qz_net::g_cargo_result_s2c& msg) {
    // The result window belongs to the escort scene, so a result that comes earlier is held and
    // shown by onAllSceneReady. There is one place for both kinds: a later result replaces an
    // earlier one.
    if (!p_isInEscort) {
        m_notifyResult = msg;
        return;
    }
    showResult(msg);
}

void GuildEscortManager::showResult(const qz_net::g_cargo_result_s2c& msg) {
    GuildEscortResultVo vo;
    vo.p_result_type = EscortIds::MY_GOODS_RESULT;
    vo.p_goods_id = msg.goods_id;
    vo.p_other_guildname = msg.robber_guildname;
    vo.p_result = msg.result;
    vo.p_reward = msg.rewards;
    // The single robber is put into a list, because the result window's record uses the same field
    // for the several opponents of a robbery.
    vo.p_otherrole = {msg.robber};
    vo.p_partner = msg.partner;
    Global::use<PopWindowManager>().open(W::GUILDESCORT_RESULT_NAME, Args{vo});
}

void GuildEscortManager::recv_g_cargo_rob_result_s2c(const qz_net::g_cargo_rob_result_s2c& msg) {
    if (!p_isInEscort) {
        m_notifyResult = msg;
        return;
    }
    showRobResult(msg);
}

void GuildEscortManager::showRobResult(const qz_net::g_cargo_rob_result_s2c& msg) {
    // A lost robbery opens no result window, whether it has just arrived or was held until the
    // entry.
    if (msg.result == EscortIds::LOST) {
        return;
    }
    GuildEscortResultVo vo;
    vo.p_result_type = EscortIds::MY_ROBOT_GOODS_RESULT;
    vo.p_other_guildname = msg.other_guildname;
    vo.p_result = msg.result;
    vo.p_reward = msg.rewards;
    vo.p_otherrole = msg.others;
    Global::use<PopWindowManager>().open(W::GUILDESCORT_RESULT_NAME, Args{vo});
}

void GuildEscortManager::recv_g_cargo_recved_s2c(const qz_net::g_cargo_recved_s2c& msg) {
    // The window is opened without arguments, so the list has to be in place beforehand.
    m_data.p_goods_ids = msg.goods_ids;
    Global::use<PopWindowManager>().open(W::GUILDESCORT_GOODS_WND_NAME, {});
}

void GuildEscortManager::recv_g_cargo_update_recved_s2c(const qz_net::g_cargo_update_recved_s2c& msg) {
    m_data.p_goods_ids = msg.goods_ids;
    if (m_goodswnd) {
        m_goodswnd->initContent();
    }
}

void GuildEscortManager::recv_g_cargo_add_recved_s2c(const qz_net::g_cargo_add_recved_s2c& msg) {
    // An id already in the list is not added twice: with 3 and 5 held, another 5 leaves the list
    // as it is. The window is told in both cases.
    if (!getGoodsIdIsSend(msg.goods_id)) {
        m_data.p_goods_ids.push_back(msg.goods_id);
    }
    if (m_goodswnd) {
        m_goodswnd->onAddGoods(msg.goods_id);
    }
}

void GuildEscortManager::recv_g_cargo_recv_success_s2c(const qz_net::g_cargo_recv_success_s2c&) {
    Global::use<PopWindowManager>().open(W::GUILDESCORT_ACCEPT_SUCCESS_NAME, {});
}

void GuildEscortManager::recv_g_cargo_teams_info_s2c(const qz_net::g_cargo_teams_info_s2c& msg) {
    m_data.p_teamDatas.clear();
    for (const auto& t : msg.teams) {
        GuildEscortTeamVo vo;
        vo.initData(t);
        m_data.p_teamDatas.push_back(vo);
    }
    Global::use<PopWindowManager>().open(W::GUILDESCORT_TEAM_NAME, {});
}

// Serves both the add and the update message: a team with a known index is overwritten, an unknown
// one is appended. An update that comes before its add thus creates the team, and the add then
// only refreshes it.
template <class M> void GuildEscortManager::upsertTeam(const M& msg) {
    if (GuildEscortTeamVo* team = getTeamDataByIndex(msg.team.index)) {
        team->initData(msg.team);
    } else {
        GuildEscortTeamVo vo;
        vo.initData(msg.team);
        m_data.p_teamDatas.push_back(vo);
    }
    // Told after the list has changed, and given only the index, so the window has to find the
    // team's new state in the data.
    if (m_teamwnd) {
        m_teamwnd->onUpDateOneDataWnd(msg.team.index);
    }
}

void GuildEscortManager::recv_g_cargo_update_team_s2c(const qz_net::g_cargo_update_team_s2c& msg) {
    upsertTeam(msg);
}

void GuildEscortManager::recv_g_cargo_add_team_s2c(const qz_net::g_cargo_add_team_s2c& msg) {
    upsertTeam(msg);
}

void GuildEscortManager::recv_g_cargo_delete_team_s2c(const qz_net::g_cargo_delete_team_s2c& msg) {
    auto& teams = m_data.p_teamDatas;
    auto it = std::find_if(teams.begin(), teams.end(), [&](const auto& t) { return t.p_index == msg.index; });
    if (it != teams.end()) {
        teams.erase(it);
    }
    // The window is told even when the index was not in the list.
    if (m_teamwnd) {
        m_teamwnd->onUpDateOneDataWnd(msg.index);
    }
}

void GuildEscortManager::recv_g_cargo_rewards_s2c(const qz_net::g_cargo_rewards_s2c& msg) {
    openRewardWnd(msg.rewards);
}

void GuildEscortManager::recv_g_cargo_update_rob_times_s2c(const qz_net::g_cargo_update_rob_times_s2c& msg) {
    m_data.p_rob_times = msg.rob_times;
    if (m_wnd) {
        m_wnd->updateRobTimes();
    }
}

void GuildEscortManager::recv_g_cargo_update_recved_times_s2c(const qz_net::g_cargo_update_recved_times_s2c& msg) {
    m_data.p_recved_times = msg.recved_times;
    if (m_wnd) {
        m_wnd->updateRecvedTimes();
    }
    // The number of escorts taken decides getIsHaveCanEscortGoods, so the guild has to refresh
    // that red dot.
    guildTip(Tip::GUILDESCORT_HADGOODS);
}

// Sets two countdowns from the same seconds: the player's own in whole seconds for the window, and
// the van's in milliseconds for its place on the route. Each is stamped with its own clock, and
// the two readings must not be mixed.
void GuildEscortManager::recv_g_cargo_sync_left_sec_s2c(const qz_net::g_cargo_sync_left_sec_s2c& msg) {
    m_data.m_self_left_sec = msg.left_sec;
    m_data.m_self_current_time = TimeUtils::GetTime();
    const int64_t self = selfRoleId();
    const int64_t nowMs = TimeUtils::GetTimeStampMS64(true);
    for (auto& car : m_data.p_carDatas) {
        if (car->getIsSelfCar(self)) {
            // Also restarts a van that had reached the end. With 30 seconds left again it moves
            // back to the matching point and reports its arrival anew when they have passed.
            car->updateLeftTime(msg.left_sec, nowMs);
        }
    }
    if (m_wnd) {
        m_wnd->updateProgress();
    }
}

void GuildEscortManager::recv_g_cargo_return_self_records_s2c(const qz_net::g_cargo_return_self_records_s2c& msg) {
    // Stored without opening anything; the reply with the guild's records is the one that opens
    // the record window.
    m_data.p_myrecords = msg.list;
}

void GuildEscortManager::recv_g_cargo_return_guild_records_s2c(const qz_net::g_cargo_return_guild_records_s2c& msg) {
    m_data.p_guildrecords = msg.list;
    Global::use<PopWindowManager>().open(W::GUILDESCORT_RECORD_NAME, {});
}

void GuildEscortManager::recv_g_cargo_battle_hint_s2c(const qz_net::g_cargo_battle_hint_s2c& msg) {
    if (msg.replay_data.empty()) {
        // Nothing to play: the sequence there was stays as it is.
        LoggerHelper::Error("escort: a battle hint without battles; nothing is replayed");
        return;
    }
    if (!Global::get<BattleManager>()) {
        LoggerHelper::Error("escort: no battle manager; the fights are not shown");
        return;
    }
    // Replaced only after both checks above, so a failed hint leaves the running sequence and its
    // index untouched.
    p_battleReply = msg.replay_data;
    m_curReplyIndex = 0;
    // A type of 1 is played as a challenge and any other number as a replay. The choice is kept,
    // because showNextReply uses it for the rest of the sequence.
    p_replaytype = msg.replay_type == 1 ? ReplayType::SERVER_CHALLENGE : ReplayType::SERVER_REPLAY;
    const qz_net::battle_data& first = p_battleReply.front();
    // Starts the first fight alone. The later ones are started one at a time through
    // showNextReply, each with its own index.
    Global::get<BattleManager>()->createReplyForMultiTimes(0, first.instance_protoid, first, BattleType::GUILD_SCROT,
                                                           p_replaytype, 1);
}

void GuildEscortManager::recv_g_cargo_rmder_statu_init_s2c(const qz_net::g_cargo_rmder_statu_init_s2c& msg) {
    // The first values are written directly, without the guild refresh that the setters below
    // trigger on a change.
    m_data.p_result_tip = msg.res_statu;
    m_data.p_invade_tip = msg.invade_statu;
}

void GuildEscortManager::recv_g_cargo_rmder_statu_update_s2c(const qz_net::g_cargo_rmder_statu_update_s2c& msg) {
    setResultTip(msg.res_statu);
    setInvadeTip(msg.invade_statu);
}

void GuildEscortManager::recv_g_cargo_res_statu_update_s2c(const qz_net::g_cargo_res_statu_update_s2c& msg) {
    setResultTip(msg.res_statu);
}

void GuildEscortManager::recv_g_cargo_invade_statu_update_s2c(const qz_net::g_cargo_invade_statu_update_s2c& msg) {
    setInvadeTip(msg.invade_statu);
}

void GuildEscortManager::setResultTip(int32_t value) {
    // Only a real change refreshes the guild's red dot; the same value sent again costs nothing.
    if (value == m_data.p_result_tip) {
        return;
    }
    m_data.p_result_tip = value;
    guildTip(Tip::GUILDESCORT_RESULT);
}

void GuildEscortManager::setInvadeTip(int32_t value) {
    if (value == m_data.p_invade_tip) {
        return;
    }
    m_data.p_invade_tip = value;
    guildTip(Tip::GUILDESCORT_INVATE);
}

void GuildEscortManager::onChangeEquipSkill(const qz_net::slot_skill& slot) {
    if (m_wnd) {
        m_wnd->onChangeEquipSkill(slot);
    }
}

void GuildEscortManager::updateTipVisible(int32_t type) {
    if (m_wnd) {
        m_wnd->updateTipVisible(type);
    }
}

// Queries.

bool GuildEscortManager::getGoodsIdIsSend(int32_t goodsId) const {
    const auto& ids = m_data.p_goods_ids;
    return std::find(ids.begin(), ids.end(), goodsId) != ids.end();
}

// The pointer leads into the list itself and is valid only until a team is added or removed or the
// list is cleared.
GuildEscortTeamVo* GuildEscortManager::getTeamDataByIndex(int32_t index) {
    for (auto& t : m_data.p_teamDatas) {
        if (t.p_index == index) {
            return &t;
        }
    }
    return nullptr;
}

// Matches the node of a van's car or hero model itself, not a child below it. Null is returned
// when no van owns the object.
GuildEscortCarVo* GuildEscortManager::getCarDataByModel(const engine::GameObject* object) {
    for (auto& car : m_data.p_carDatas) {
        if (car->isMyModel(object)) {
            return car.get();
        }
    }
    return nullptr;
}

// Prefers the van the player last set out to rob, then the player's own. If van 7 was robbed and
// is no longer listed, the note is dropped and the own van is returned, or null when that is not
// on the map either.
GuildEscortCarVo* GuildEscortManager::getRecommondCar() {
    if (m_recommondCarId != 0) {
        if (GuildEscortCarVo* car = m_data.getCarById(m_recommondCarId)) {
            return car;
        }
    }
    // Reached when there was no target or it has left the map; clearing it keeps a stale id from
    // being looked up again.
    m_recommondCarId = 0;
    return m_data.p_self_cargo_id != 0 ? m_data.getCarById(m_data.p_self_cargo_id) : nullptr;
}

namespace {
bool inGuild() {
    return Global::get<GuildManager>() && Global::use<GuildManager>().GetIsHaveGuild();
}
} // namespace

bool GuildEscortManager::getIsResultTip() const {
    return inGuild() && m_data.p_result_tip == EscortIds::HAD_TIPS;
}

bool GuildEscortManager::getIsInvadeTip() const {
    return inGuild() && m_data.p_invade_tip == 1;
}

// With 3 escorts a day and 1 taken, 2 are left and the red dot shows. If the settings row is
// missing the allowance is 0, so it does not.
bool GuildEscortManager::getIsHaveCanEscortGoods() const {
    return inGuild() && escortsLeft() > 0;
}

// Not clamped: it goes below 0 when more were taken than the settings allow, so callers should
// test for greater than 0.
int32_t GuildEscortManager::escortsLeft() const {
    return escortSettings().send_goods_times - m_data.p_recved_times;
}

int32_t GuildEscortManager::robberiesLeft() const {
    return escortSettings().robot_goods_times - m_data.p_rob_times;
}

// Replays.

bool GuildEscortManager::isStillHasReply() const {
    // Adding to the index instead of subtracting from the size keeps an empty list correct, as an
    // unsigned 0 - 1 would wrap to a huge number. With three fights, index 1 gives 2 < 3 and
    // another follows; index 2 gives 3 < 3 and the sequence is over.
    return static_cast<size_t>(m_curReplyIndex) + 1 < p_battleReply.size();
}

void GuildEscortManager::showNextReply() {
    if (!isStillHasReply() || !Global::get<BattleManager>()) {
        return;
    }
    // Advanced only after the check, so the index always points at an existing fight when it is
    // used below.
    ++m_curReplyIndex;
    Global::use<PopWindowManager>().hide(W::GUILDESCORT_REPLY_WAIT_NAME, {});
    const qz_net::battle_data& next = p_battleReply[static_cast<size_t>(m_curReplyIndex)];
    Global::get<BattleManager>()->createReplyForMultiTimes(m_curReplyIndex, next.instance_protoid, next,
                                                           BattleType::GUILD_SCROT, p_replaytype, 1);
}

// Scene.

void GuildEscortManager::startGuildEscort(const qz_net::g_cargo_return_map_info_s2c& msg) {
    m_data.takeMap(msg, TimeUtils::GetTime());
    // No models yet: the van's heading and place need the route's ends, which are known only when
    // the scene stands.
    m_data.rebuildCars(msg.cargos, false, TimeUtils::GetTimeStampMS64(true));
    // While this is set, onUpdate waits for the vans instead of moving them, and a newly created
    // own van does not pull the camera.
    p_isLoading = true;
    // Scene entry finishes later, so its callbacks hold a weak reference and do nothing if the
    // manager is gone by then.
    auto self = weakSelf(this);
    SceneEntry entry;
    entry.what = "escort";
    entry.sceneId = ESCORT_SCENE;
    // The escort button lies in the guild's activity window, which the guild window opened.
    entry.backWindows = {std::string(W::GUILD_WND_NAME), std::string(W::GUILD_ACTIVITY_WND_NAME)};
    entry.loaded = [self] {
        if (self) {
            // Its completed open sets the scene up.
            Global::use<PopWindowManager>().open(W::GUILDESCORT_WND_NAME, {});
        }
    };
    // Undoes what was prepared above. The escort flag needs no reset, since it is set only when
    // the scene is ready.
    entry.refused = [self] {
        if (self) {
            self->p_isLoading = false;
            self->m_data.clearAllCar();
        }
    };
    enterScene(std::move(entry));
}

void GuildEscortManager::onOpenEscortWndFin() {
    // Reset so that a scene without the markers does not keep the ends of an earlier one. Both
    // points are then the origin, and every van stands there.
    p_startPos = {};
    p_endPos = {};
    if (engine::GameObject* root = shownSceneRoot()) {
        engine::GameObject* start = root->findChild("StartPos");
        engine::GameObject* end = root->findChild("EndPos");
        if (start && end) {
            p_startPos = start->transform()->position();
            p_endPos = end->transform()->position();
        } else {
            LoggerHelper::Error("escort: the scene lacks StartPos or EndPos; the vans do not move");
        }
    }
    // Must follow the lookup of the route's ends, which the vans read for their heading and place
    // as soon as their models are ready.
    for (auto& car : m_data.p_carDatas) {
        car->Create();
    }
    startTimer();
    // With no vans there is nothing to wait for, so the scene is ready at once instead of on the
    // timer's first tick.
    if (m_data.p_carDatas.empty()) {
        onAllSceneReady();
    }
}

void GuildEscortManager::startTimer() {
    // A running timer is kept, so opening the window again does not start a second one.
    if (m_timer.running()) {
        return;
    }
    m_timer.start([this](int32_t, int32_t) { onUpdate(); }, 0, false, "guild escort");
}

void GuildEscortManager::stopTimer() {
    m_timer.stop();
}

// Works in two phases. During loading it only checks whether every van is created, destroyed or
// given up, and then declares the scene ready. Afterwards it moves the vans and removes those
// marked as disposable.
void GuildEscortManager::onUpdate() {
    auto& cars = m_data.p_carDatas;
    if (p_isLoading) {
        if (std::all_of(cars.begin(), cars.end(), [](const auto& c) { return c->isSettled(); })) {
            onAllSceneReady();
        }
        return;
    }
    if (!p_isInEscort) {
        return;
    }
    // Ids are gathered first and the vans deleted after the loop, because deleting shifts the list
    // that the loop walks by index.
    std::vector<int64_t> dropped;
    // By index: a move may send a request, never change the list.
    for (size_t i = 0; i < cars.size(); ++i) {
        cars[i]->onUpdateMove();
        // Covers vans of other players that have arrived and vans whose models could not be
        // started for lack of a model cache.
        if (cars[i]->p_isDispose) {
            dropped.push_back(cars[i]->p_carId);
        }
    }
    for (int64_t id : dropped) {
        m_data.deleteMapData(id);
    }
}

void GuildEscortManager::onAllSceneReady() {
    p_isLoading = false;
    // Back on the map the replay sequence is over; with the list empty isStillHasReply gives
    // false.
    p_battleReply.clear();
    p_isInEscort = true;
    m_curReplyIndex = 0;
    // A target remembered from before the fight is centred here, otherwise the player's own van.
    // With neither on the map the camera stays where it is.
    viewPortTo(getRecommondCar());
    if (auto held = std::move(m_notifyResult)) {
        // Moving from an optional leaves it holding a moved-from value, so it has to be emptied
        // explicitly or the same result would appear again at the next entry.
        m_notifyResult.reset();
        if (const auto* rob = std::get_if<qz_net::g_cargo_rob_result_s2c>(&*held)) {
            showRobResult(*rob);
        } else {
            showResult(std::get<qz_net::g_cargo_result_s2c>(*held));
        }
    }
    // Hidden last, so the player first sees the scene with its vans in place and the camera
    // already set.
    if (hasLoading()) {
        Global::use<LoadingManager>().HideLoading(LT::CHANGE_SCENE);
    }
}

void GuildEscortManager::viewPortTo(GuildEscortCarVo* car) {
    // A van whose car model is missing or not built yet has no place to look at, so the camera is
    // left alone.
    if (!car || !car->p_carModel || !car->p_carModel->p_Node()) {
        return;
    }
    // The van comes to the screen's centre; the camera keeps its height.
    bringToScreenCentre(m_wnd ? UIUtils::componentAt<GuildEscortTouch>(m_wnd->gameObject(), "TouchArea") : nullptr,
                        *car->p_carModel->p_Node());
}

void GuildEscortManager::onSelfCarCreate(GuildEscortCarVo& car) {
    // During loading onAllSceneReady chooses the van to show. Later on, for instance after a map
    // refresh rebuilt the vans, the camera follows the new own van at once.
    if (!p_isLoading) {
        viewPortTo(&car);
    }
}

void GuildEscortManager::onSceneLeave(int32_t newMapType) {
    // Going into a fight keeps the robbed van's id, so that the return can centre it; any other
    // destination forgets it.
    if (newMapType != static_cast<int32_t>(SceneDefine::SceneMapType::BATTLE)) {
        m_recommondCarId = 0;
    }
    // Done before the check below, as the timer already runs while the vans are still loading and
    // the escort flag is not yet set.
    stopTimer();
    m_wndOpen = false;
    if (!p_isInEscort) {
        return;
    }
    // From here on an arriving result is held instead of shown, such as that of a robbery whose
    // fight is being played.
    p_isInEscort = false;
    m_notifyResult.reset();
    m_data.clearAllCar();
    send_g_cargo_leave_scene_c2s();
}

void GuildEscortManager::closeEscort() {
    Global::use<PopWindowManager>().hide(W::GUILDESCORT_WND_NAME, {});
    // The argument picks the guild window's activity tab, from which the escort is entered.
    backToGuildHall("escort", Args{GUILD_WND_ACTIVITY_TAB});
}

} // namespace kt

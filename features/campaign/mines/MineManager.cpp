/*
 * Carries mine seizing between the server, the stored data and the screen. The packet half
 * subscribes the manager's handlers and sends its requests; a handler that changes data does so
 * first and then refreshes the open window or the plates on the field, which read that data.
 * Reminder flags take a round trip: RobMineData stores them and calls back into updateTipVisible.
 * A rob's rewards that arrive away from the treasure field wait for onJoinScene.
 */
#include "features/campaign/mines/MineManager.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/GameValueDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/WndNameDefine.h"
#include "features/campaign/CampaignWindows.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/city/BuildingManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "features/world_map/SceneHeads.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "ui/fly/ErrorTips.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "world/WorldServices.h"

#include <functional>
#include <memory>

namespace kt {

namespace {

using N = WndNameDefine;

// The plate of a mine's field record, none when the record has no model shown.
BaseHead* plateOf(const FieldVoPtr& vo) {
    // The pointer is borrowed from the field record, so it is used at once and not kept.
    return vo ? vo->p_head.get() : nullptr;
}

} // namespace

// Packet.

RobMinePacket::RobMinePacket(RobMineManager* mgr) : ManagerPacket(mgr) {
    // This runs from the manager's initializer list, before the manager's constructor body, so
    // handlers may only be registered here, not called.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::seize_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_seize_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_update_used_times_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_update_buy_times_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_buy_times_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_map_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_refresh_map_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_update_mine_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_rob_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_capture_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_update_harvest_rmder_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_update_be_robbed_rmder_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_update_be_invaded_rmder_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_add_mine_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_delete_mine_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_record_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_seize_hint_s2c);
}

void RobMinePacket::send_seize_join_map_c2s() {
    sendRequest(qz_net::seize_join_map_c2s{}, true, "mines: no network manager; the mine field entry is not sent");
}

// The one request whose lock flag the caller chooses; the others always pass true.
void RobMinePacket::send_seize_refresh_map_c2s(bool needlock) {
    sendRequest(qz_net::seize_refresh_map_c2s{}, needlock,
                "mines: no network manager; the mine list refresh is not sent");
}

void RobMinePacket::send_seize_capture_c2s(int32_t id) {
    sendRequest(qz_net::seize_capture_c2s(id), true, "mines: no network manager; the capture is not sent");
}

void RobMinePacket::send_seize_rob_c2s(int32_t id, int64_t ownerRoleId) {
    sendRequest(qz_net::seize_rob_c2s(id, ownerRoleId), true, "mines: no network manager; the rob is not sent");
}

void RobMinePacket::send_seize_harvest_c2s(int32_t id) {
    sendRequest(qz_net::seize_harvest_c2s(id), true, "mines: no network manager; the harvest is not sent");
}

void RobMinePacket::send_seize_buy_times_c2s(int32_t times) {
    sendRequest(qz_net::seize_buy_times_c2s(times), true,
                "mines: no network manager; the rob times purchase is not sent");
}

void RobMinePacket::send_seize_query_record_list_c2s() {
    sendRequest(qz_net::seize_query_record_list_c2s{}, true,
                "mines: no network manager; the fight records request is not sent");
}

void RobMinePacket::send_seize_hint_c2s(int64_t recordId) {
    sendRequest(qz_net::seize_hint_c2s(recordId), true, "mines: no network manager; the replay request is not sent");
}

// Manager.

RobMineManager::RobMineManager() : m_packet(this) {
    registerRobMineWindows();
    // The source looks the manager up at each call instead of capturing this one.
    m_tips += TipSources::add(MainUIDefine::ROBMINE, [] { return Global::use<RobMineManager>().getTipVisible(); });
}

RobMineManager::~RobMineManager() = default;

// No reminder or window is refreshed here, unlike in the update message below.
void RobMineManager::recv_seize_init_s2c(const qz_net::seize_init_s2c& msg) {
    m_data.initSelfData(msg);
}

void RobMineManager::recv_seize_update_s2c(const qz_net::seize_update_s2c& msg) {
    m_data.updateSelfData(msg);
    // The window is drawn once, after all values are stored; the reminders were already refreshed
    // by the data's setters.
    if (m_uiwnd) {
        m_uiwnd->initTop();
    }
}

void RobMineManager::recv_seize_update_used_times_s2c(const qz_net::seize_update_used_times_s2c& msg) {
    m_data.updateUsedTimes(msg.used_times);
    if (m_uiwnd) {
        m_uiwnd->initTop();
    }
}

// The new count arrives here, while the success message below carries no count that is used and
// only shows its text.
void RobMineManager::recv_seize_update_buy_times_s2c(const qz_net::seize_update_buy_times_s2c& msg) {
    m_data.updateBuyTimes(msg.bought_times);
    if (m_uiwnd) {
        m_uiwnd->onBuySuccess();
    }
}

void RobMineManager::recv_seize_buy_times_success_s2c(const qz_net::seize_buy_times_success_s2c&) {
    Global::use<OutPostManager>().showBuySuccess();
}

// This message both fills the list and opens the field. The list must come first, because the
// player's own mine is looked up in it; 0 is passed when they own none.
void RobMineManager::recv_seize_map_info_s2c(const qz_net::seize_map_info_s2c& msg) {
    m_data.initMapData(msg);
    const RobMineVo* own = m_data.getSelfMineData();
    Global::use<FiledManager>().showField(GameValueDefine::ROBMINE_FIELD_ID, own ? own->p_id : 0);
}

// Replaces the list without opening the field again, so the plates already standing there are
// redrawn.
void RobMineManager::recv_seize_refresh_map_info_s2c(const qz_net::seize_refresh_map_info_s2c& msg) {
    m_data.updateMapData(msg);
    updateAllTreasureHead();
    if (m_uiwnd) {
        m_uiwnd->onRefreshSuccess();
    }
}

void RobMineManager::recv_seize_update_mine_s2c(const qz_net::seize_update_mine_s2c& msg) {
    m_data.updateOneMapData(msg.mine);
    // The plate is refreshed even if the list had no such mine and stayed as it was.
    updateTreasureHead(msg.mine.id);
}

void RobMineManager::recv_seize_add_mine_s2c(const qz_net::seize_add_mine_s2c& msg) {
    m_data.addOneMapData(msg.mine);
    updateTreasureHead(msg.mine.id);
}

void RobMineManager::recv_seize_delete_mine_s2c(const qz_net::seize_delete_mine_s2c& msg) {
    m_data.deleteOneMapData(msg.id);
    // The plate hangs on the field's record and not on the deleted mine, so it can still be found
    // and redrawn without its owner.
    updateTreasureHead(msg.id);
}

void RobMineManager::recv_seize_rob_success_s2c(const qz_net::seize_rob_success_s2c& msg) {
    const FiledManager& field = Global::use<FiledManager>();
    // Both must hold for the rewards to open at once: the player is in a field, and that field is
    // the treasure field.
    if (field.IsInField() && field.p_mainFieldType() == FieldDefine::FieldType::TREASURE_FIELD) {
        onShowRobResult(msg);
        return;
    }
    // Shown when the player is back on the mine field; a later rob replaces it.
    m_robResult = msg;
}

// The message's content is not used; the window redraws itself.
void RobMineManager::recv_seize_capture_success_s2c(const qz_net::seize_capture_success_s2c&) {
    if (m_infownd) {
        m_infownd->initMineInfo();
    }
}

void RobMineManager::recv_seize_rewards_s2c(const qz_net::seize_rewards_s2c& msg) {
    openRewardWnd(RewardKind{RobMineManager::REWARD_BOX_KIND}, msg.rewards);
    if (m_infownd) {
        Global::use<PopWindowManager>().hide(N::ROBMINE_WND_NAME, {});
    }
}

// Nothing is refreshed here or in the next two handlers, because the data's setter calls
// updateTipVisible itself.
void RobMineManager::recv_seize_update_harvest_rmder_s2c(const qz_net::seize_update_harvest_rmder_s2c& msg) {
    m_data.updateHarvest_status(msg.harvest_status);
}

void RobMineManager::recv_seize_update_be_robbed_rmder_s2c(const qz_net::seize_update_be_robbed_rmder_s2c& msg) {
    m_data.updateBe_robbed_status(msg.be_robbed_status);
}

void RobMineManager::recv_seize_update_be_invaded_rmder_s2c(const qz_net::seize_update_be_invaded_rmder_s2c& msg) {
    m_data.updateBe_invaded_status(msg.be_invaded_status);
}

// The records go straight to the window with the message; m_data keeps no copy.
void RobMineManager::recv_seize_record_list_s2c(const qz_net::seize_record_list_s2c& msg) {
    Global::use<PopWindowManager>().open(N::ROBMINE_RECORD_WND_NAME, Args{msg});
}

void RobMineManager::recv_seize_hint_s2c(const qz_net::seize_hint_s2c& msg) {
    // This check must stay ahead of front(), which is undefined on an empty list.
    if (msg.replay_data.empty()) {
        // Nothing to play: a reply without its battle is the server's fault, not a crash here.
        LoggerHelper::Error("mines: a replay arrived without its battle; nothing is played");
        return;
    }
    if (!Global::get<BattleManager>()) {
        LoggerHelper::Error("mines: no battle manager; the replay is not played");
        return;
    }
    const auto& first = msg.replay_data.front();
    // Only the first battle in the message is played. A replay_type of 1 makes it a challenge; any
    // other value makes it a plain replay.
    Global::get<BattleManager>()->createReplyFromServer(first.instance_protoid, first, BattleType::ROBMINE, 1,
                                                        msg.replay_type == 1 ? ReplayType::SERVER_CHALLENGE
                                                                             : ReplayType::SERVER_REPLAY);
}

// Reached from each flag setter of RobMineData, after the flag is stored. The main screen and the
// mine building refresh whatever the type, and only the window is told which kind changed. A
// manager or window that doesn't exist is skipped.
void RobMineManager::updateTipVisible(TipType type) {
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::ROBMINE), false);
    }
    if (Global::get<BuildingManager>()) {
        Global::get<BuildingManager>()->updateBuildingTipVisibleByBuildingType(MINE_BUILDING_TYPE, 0);
    }
    if (m_uiwnd) {
        m_uiwnd->updateTipVisible(type);
    }
}

// Clears the two flags about attacks on the player's mine and leaves the harvest flag alone. Going
// through the setters makes the reminders refresh, once per flag; nothing is sent to the server.
void RobMineManager::setReadRecord() {
    m_data.updateBe_invaded_status(0);
    m_data.updateBe_robbed_status(0);
}

// The chosen count comes back through callbackBuyTimes, so the purchase is sent from there and not
// from here.
void RobMineManager::openBuyWnd(OutPostDefine::OutPostBuyLeftType mode) {
    OutPostManager::openBuyTimesWnd(*this, m_data.p_bought_times, mode, OutPostDefine::BUY_TIMES_TYPE::ROBMINE,
                                    &RobMineManager::callbackBuyTimes);
}

void RobMineManager::callbackBuyTimes(int32_t count) {
    // A count of 0 or -3 is logged and dropped; 1 is the smallest that is sent. The stored count
    // doesn't change until the server reports the new one.
    if (count < 1) {
        LoggerHelper::ErrorF("mines: a purchase of {} rob times buys nothing; it is not sent", count);
        return;
    }
    send_seize_buy_times_c2s(count);
}

void RobMineManager::showBeautoBuyLeftTimes() {
    openBuyWnd(OutPostDefine::OutPostBuyLeftType::BEAUTO);
}

void RobMineManager::openAutoBuyWnd() {
    openBuyWnd(OutPostDefine::OutPostBuyLeftType::AUTO);
}

void RobMineManager::onChangeEquipSkill(const qz_net::slot_skill& slot) {
    if (m_uiwnd) {
        m_uiwnd->onChangeEquipSkill(slot);
    }
}

void RobMineManager::onJoinScene() {
    if (m_robResult) {
        // A moved-from optional still holds a value, so it needs the reset. Emptying it before the
        // rewards open means they are shown once, even if showing them led back here.
        auto kept = std::move(*m_robResult);
        m_robResult.reset();
        onShowRobResult(kept);
    }
}

void RobMineManager::onSceneLeave(int32_t newMapType) {
    // A mine battle keeps the list: the player comes back to the same field.
    if (static_cast<World::MapType>(newMapType) != World::MapType::BATTLE) {
        // This also drops p_isInit; the next map info message fills the list again.
        m_data.clearMapData();
    }
}

// Used for a rob shown at once and for one that was kept, in the same kind of reward box as other
// mine rewards.
void RobMineManager::onShowRobResult(const qz_net::seize_rob_success_s2c& msg) {
    openRewardWnd(RewardKind{RobMineManager::REWARD_BOX_KIND}, msg.rewards);
}

// A mine whose model isn't shown has no plate and is passed over.
void RobMineManager::updateTreasureHead(int32_t id) {
    if (BaseHead* plate = plateOf(Global::use<FiledManager>().getTreasureDataByLevelID(id))) {
        plate->updateInfo();
    }
}

void RobMineManager::updateAllTreasureHead() {
    // Goes over the field's records and not the mine list, so a mine that has just dropped out of
    // the list is redrawn too.
    for (const auto& vo : Global::use<FiledManager>().getAllTreasureData()) {
        if (BaseHead* plate = plateOf(vo)) {
            plate->updateInfo();
        }
    }
}

void RobMineManager::updateAllTreasureHeadsetProgress() {
    for (const auto& vo : Global::use<FiledManager>().getAllTreasureData()) {
        // Only treasure plates have progress to update. The cast gives null for any other plate
        // and for a missing one, so one check covers both.
        if (auto* plate = dynamic_cast<FieldTreasureHead*>(plateOf(vo))) {
            plate->updateProgress();
        }
    }
}

} // namespace kt

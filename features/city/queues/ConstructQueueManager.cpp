/*
 * Carries queue traffic both ways between the server, the queue store and the rest of the city.
 * The packet's constructor subscribes the manager's recv_ methods, which change the store and then
 * dispatch city events that windows can react to. Player actions look up a queue, ask for
 * confirmation where needed and send a request; they don't alter the store themselves, so the
 * visible result waits for a server message. A repeating job sends an extra request while some
 * queue has no time left.
 */
#include "features/city/queues/ConstructQueueManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/BuildingDefine.h"
#include "defs/WndNameDefine.h"
#include "features/city/BuildingManager.h"
#include "features/city/BuildingUtil.h"
#include "features/city/CityEvents.h"
#include "features/city/CityServices.h"
#include "features/player/CommonResAndTimeCostWnd.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/construct_queue.h"
#include "tables/RowLookup.h"
#include "tables/talent_tech.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <memory>

namespace kt {

namespace constructqueues {

bool haveFreeBuildQueue() {
    return Global::use<ConstructQueueManager>().getBuildQueueIsHaveFree();
}

bool haveFreeQueueOfType(ConstructQueueDefine::ConstructType type) {
    return Global::use<ConstructQueueManager>().getIsHaveFreeQueueByType(type);
}

int32_t buildingQueueLeftTime(int32_t location) {
    return Global::use<ConstructQueueManager>().getBuildingQueueLeftTime(location);
}

} // namespace constructqueues

namespace {

// The line a request without a network manager leaves in the log.
constexpr std::string_view DROPPED = "construct queue request {}: no network manager";

using E = EventCenterDefine::EventCenterType;
using CT = ConstructQueueDefine::ConstructType;
// One second, the same step in which the queues' remaining time is counted.
constexpr int32_t POLL_MS = 1000;

} // namespace

// ---------------------------------------------------------------- requests

ConstructQueuePacket::ConstructQueuePacket(ConstructQueueManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // The message type follows from the handler's parameter, so no type is named here. A new queue
    // message needs its own line, or its handler is never called.
    m_subs += d->on(m_mgr, &M::recv_construct_queue_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_construct_queue_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_construct_queue_update_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_construct_queue_add_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_construct_queue_delete_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_construct_queue_clear_cd_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_construct_queue_speedup_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_construct_queue_slg_res_buy_use_ok_s2c);
    m_subs += d->on(m_mgr, &M::recv_construct_queue_cancel_success_s2c);
    // The error message has no recv_ method in the manager; its type is therefore given explicitly
    // to the shared tip helper.
    onErrorTips<qz_net::construct_queue_error_s2c>(m_mgr, m_subs);
}

void ConstructQueuePacket::send_construct_queue_clear_cd_c2s(int32_t id) {
    sendRequest(qz_net::construct_queue_clear_cd_c2s(id), true, DROPPED);
}

void ConstructQueuePacket::send_construct_queue_speedup_c2s(int32_t id, int32_t card_slot, int32_t card_count) {
    sendRequest(qz_net::construct_queue_speedup_c2s(id, card_slot, card_count), true, DROPPED);
}

void ConstructQueuePacket::send_construct_queue_cd_buy_use_c2s(int32_t id, int32_t goods_id, int32_t goods_count) {
    sendRequest(qz_net::construct_queue_cd_buy_use_c2s(id, goods_id, goods_count), true, DROPPED);
}

void ConstructQueuePacket::send_construct_queue_free_clear_c2s(int32_t id) {
    sendRequest(qz_net::construct_queue_free_clear_c2s(id), true, DROPPED);
}

void ConstructQueuePacket::send_construct_queue_slg_res_buy_use_c2s(int32_t goods_id, int32_t goods_count) {
    sendRequest(qz_net::construct_queue_slg_res_buy_use_c2s(goods_id, goods_count), true, DROPPED);
}

void ConstructQueuePacket::send_construct_queue_cancel_c2s(int32_t id) {
    sendRequest(qz_net::construct_queue_cancel_c2s(id), true, DROPPED);
}

// ---------------------------------------------------------------- the manager

ConstructQueueManager::ConstructQueueManager() : m_packet(this) {}

// Goes from each SCENE queue's technology id to its table row and compares the row's type. Queues
// without a detail value and ids without a row are skipped, so they can't produce a match.
bool ConstructQueueManager::getIsHaveQueueByTechType(int32_t techtype) const {
    for (const auto& q : m_data.getAllQueueBytype(CT::SCENE)) {
        int32_t tech = 0;
        if (!q->detailId(tech)) {
            continue;
        }
        const auto* row = Proto::findRow<Proto::tech_proto>(tech, Proto::mayLack);
        if (row && row->type == techtype) {
            return true;
        }
    }
    return false;
}

// Sends at once when the dialog manager's tag is set; otherwise opens the cost window and leaves
// the sending to its callback.
void ConstructQueueManager::onQueueClealCd(const ConstructQueueVo& queue) {
    const int32_t id = queue.p_id;
    if (Global::use<DialogManager>().getResAndTimeTag()) {
        send_construct_queue_clear_cd_c2s(id);
        return;
    }
    auto cost = std::make_shared<CommonResAndTimeCostData>();
    // The price is for the time beyond the free allowance: 900 seconds left with 300 free is
    // passed on as 600 for a type that may use free time.
    cost->p_costtime = queue.getLeftWithFreeTime();
    // Captures the id by value and not the queue reference, because the entry can be deleted from
    // the store while the window is still open.
    cost->p_middlefunc = [id](MessageResult) {
        Global::use<ConstructQueueManager>().send_construct_queue_clear_cd_c2s(id);
    };
    Global::use<PopWindowManager>().open(WndNameDefine::COMMON_RESANDTIME_COST, {cost});
}

// Asks before cancelling. The request leaves only from the left button's callback, which again
// holds just the id.
void ConstructQueueManager::onQueueQuitGrade(const ConstructQueueVo& queue) {
    const auto values = BuildingUtil::getBuildingCommonValue(
        Proto::fixed_rows::BUILDING_COMMON_VALUE_QUIT_RETURN_RES_PERCENT, "the refund is shown as 0 %");
    // Without a table value the dialog still opens and names 0 percent. This number is only for
    // display; it isn't part of the cancel request.
    const int32_t percent = values.empty() ? 0 : values.front();
    const int32_t id = queue.p_id;
    DialogArgs args;
    args.info = UIUtils::lanStr("TECH_QUIT_RETURN_RES_TIP_STR", {std::to_string(percent)});
    args.btnLeftFunc = [id](MessageResult) {
        Global::use<ConstructQueueManager>().send_construct_queue_cancel_c2s(id);
    };
    args.isAutoClose = true;
    args.showBtnType = DialogShowBtnType::TWO;
    Global::use<DialogManager>().ShowCommonDialog(args);
}

void ConstructQueueManager::onSpeedUpBuilding(const BaseBuildingVo& building) {
    // A building without a BUILD queue at its location gives null, and the click then does
    // nothing. The three methods below follow the same rule.
    if (ConstructQueueVoPtr q = m_data.getConstructQueueByBuildingData(building)) {
        Global::use<PopWindowManager>().open(WndNameDefine::CONSTRUCT_SPEEDUP_WND_NAME, {q});
    }
}

void ConstructQueueManager::onFreeTimeBuilding(const BaseBuildingVo& building) {
    if (ConstructQueueVoPtr q = m_data.getConstructQueueByBuildingData(building)) {
        send_construct_queue_free_clear_c2s(q->p_id);
    }
}

void ConstructQueueManager::onQuitBuilding(const BaseBuildingVo& building) {
    if (ConstructQueueVoPtr q = m_data.getConstructQueueByBuildingData(building)) {
        onQueueQuitGrade(*q);
    }
}

void ConstructQueueManager::onHelpBuilding(const BaseBuildingVo& building) {
    if (ConstructQueueVoPtr q = m_data.getConstructQueueByBuildingData(building)) {
        CityHooks::call("guild help", &CityServices::send_guild_queue_help_apply_c2s, q->p_id);
    }
}

// ---------------------------------------------------------------- the poll

void ConstructQueueManager::start() {
    // A second start keeps the running job, so the poll never sends at double rate.
    if (m_handle.running()) {
        return;
    }
    m_handle.start([this](int32_t time, int32_t interval) { update(time, interval); }, POLL_MS, false,
                   "construct queue poll");
}

void ConstructQueueManager::stop() {
    m_handle.stop();
}

// Both job arguments are ignored, since the decision rests on the store alone. The request repeats
// at every run until a message removes the finished queue or gives it new time.
void ConstructQueueManager::update(int32_t, int32_t) {
    if (!m_data.getIsNeedSendMsg()) {
        return;
    }
    if (!Global::get<NetWorkManager>()) {
        LoggerHelper::ErrorF("construct queue poll: no network manager");
        return;
    }
    // A body of the request information alone: the server answers with the finished queues.
    Global::get<NetWorkManager>()->SendMsg(nullptr, false, true);
}

// ---------------------------------------------------------------- messages

void ConstructQueueManager::refreshTechTipOf(int32_t queueType) {
    // Only technology queues affect the tip over this building type, so the other types cause no
    // refresh.
    if (queueType == static_cast<int32_t>(CT::SCENE)) {
        Global::use<BuildingManager>().updateBuildingTipVisibleByBuildingType(
            static_cast<int32_t>(BuildingDefine::BuildingType::KEJITA), 0);
    }
}

void ConstructQueueManager::recv_construct_queue_init_s2c(const qz_net::construct_queue_init_s2c& msg) {
    // Fills the store without an event, unlike the reinit below, which tells listeners to read the
    // list again.
    m_data.initData(msg);
}

void ConstructQueueManager::recv_construct_queue_reinit_s2c(const qz_net::construct_queue_reinit_s2c& msg) {
    // The store must be replaced before the dispatch, because a listener that asks the manager
    // during the event would otherwise still get the old queues.
    m_data.reinitData(msg);
    cityDispatch(E::CONSTRUCT_QUEUE_REINIT);
}

void ConstructQueueManager::recv_construct_queue_update_data_s2c(const qz_net::construct_queue_update_data_s2c& msg) {
    // No event follows. Views that hold the entry see the change because the store rewrites the
    // same object; an unknown id changes nothing.
    m_data.updateConstruceData(msg.data);
}

void ConstructQueueManager::recv_construct_queue_add_data_s2c(const qz_net::construct_queue_add_data_s2c& msg) {
    // The store returns the entry it has just created, so the pointer can be used without a null
    // test.
    ConstructQueueVoPtr q = m_data.addConstructData(msg.data);
    cityDispatch(E::CONSTRUCT_QUEUE_ADD, {q->p_id, q->p_type});
    refreshTechTipOf(q->p_type);
}

void ConstructQueueManager::recv_construct_queue_delete_data_s2c(const qz_net::construct_queue_delete_data_s2c& msg) {
    // The entry is already out of the store here, but the returned pointer keeps it alive so that
    // its type and extra data can still be announced.
    ConstructQueueVoPtr q = m_data.deleteConstructData(msg.id);
    if (!q) {
        // An id the store doesn't know is still announced, with 0 for type and detail, and no
        // technology tip is refreshed because the type isn't known.
        cityDispatch(E::CONSTRUCT_QUEUE_DELETE, {msg.id, 0, 0});
        return;
    }
    cityDispatch(E::CONSTRUCT_QUEUE_DELETE, {q->p_id, q->p_type, q->p_extra_data});
    refreshTechTipOf(q->p_type);
}

// The store stays as it is on this answer; the manager changes it only in the init, reinit,
// update, add and delete handlers.
void ConstructQueueManager::recv_construct_queue_clear_cd_success_s2c(
    const qz_net::construct_queue_clear_cd_success_s2c&) {}

void ConstructQueueManager::recv_construct_queue_speedup_success_s2c(
    const qz_net::construct_queue_speedup_success_s2c& msg) {
    // The seconds are passed on to listeners but not subtracted from the entry, whose time left
    // changes only when a message refills it.
    cityDispatch(E::CONSTRUCT_QUEUE_SPEED_UP_SUCCESS, {msg.id, msg.speedup_second});
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("CONSTRUCT_SPEED_UP_SUCCESS");
}

void ConstructQueueManager::recv_construct_queue_slg_res_buy_use_ok_s2c(
    const qz_net::construct_queue_slg_res_buy_use_ok_s2c&) {
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("RES_BUY_SUCCESS_TIP_STR");
    Global::use<PopWindowManager>().hide(WndNameDefine::BLACKMARKET_MALLSHOP_BUY_WND, {});
}

void ConstructQueueManager::recv_construct_queue_cancel_success_s2c(
    const qz_net::construct_queue_cancel_success_s2c& msg) {
    // The event carries the type and the first extra value, or 0 when the list is empty. The entry
    // itself stays until a delete message or a new list arrives.
    const int32_t detail = msg.extra_data.empty() ? 0 : msg.extra_data.front();
    cityDispatch(E::CONSTRUCT_QUEUE_QUIT, {msg.type, detail});
}

} // namespace kt

#include "features/campaign/exchange/ExChangeManager.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/OutPostDefine.h"
#include "defs/WndNameDefine.h"
#include "features/campaign/CampaignWindows.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/exchange/ExchangeWnd.h"
#include "features/city/BuildingData.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/exchange_ladder.h"
#include "tables/RowLookup.h"
#include "tables/exchange_explain.h"
#include "tables/wild_map.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

// Data.

void ExChangeData::initData(const std::vector<int32_t>& ids, const std::vector<qz_net::orecord>& records) {
    p_beatedCollegeIds.clear();
    p_recordData.clear();
    for (int32_t id : ids) {
        addData(id);
    }
    for (const auto& r : records) {
        p_recordData[r.outpost_id] = ExChangeRecordData{r.outpost_id, r.challenge_times, r.buy_times};
    }
}

bool ExChangeData::addData(int32_t id) {
    if (getIsHave(id)) {
        return false;
    }
    p_beatedCollegeIds.push_back(id);
    return true;
}

bool ExChangeData::updateRecordData(const qz_net::orecord& record) {
    auto it = p_recordData.find(record.outpost_id);
    if (it == p_recordData.end()) {
        p_recordData[record.outpost_id] =
            ExChangeRecordData{record.outpost_id, record.challenge_times, record.buy_times};
        return true;
    }
    const int32_t before = it->second.m_buytimes;
    it->second.m_challengetimes = record.challenge_times;
    it->second.m_buytimes = record.buy_times;
    return before != record.buy_times;
}

void ExChangeData::updateAllRecordData(const std::vector<qz_net::orecord>& records) {
    for (const auto& r : records) {
        updateRecordData(r);
    }
}

bool ExChangeData::getIsHave(int32_t id) const {
    return std::find(p_beatedCollegeIds.begin(), p_beatedCollegeIds.end(), id) != p_beatedCollegeIds.end();
}

int32_t ExChangeData::getHadBuyTimes(int32_t chargeId) const {
    auto it = p_recordData.find(chargeId);
    return it == p_recordData.end() ? 0 : it->second.m_buytimes;
}

int32_t ExChangeData::getLeftCount(int32_t chargeId) const {
    const auto* college = Proto::findRow<Proto::exchange_proto>(chargeId, "no challenges are left");
    const auto* outpost = college ? Proto::findRowF<Proto::wild_outpost_proto>(
                                        college->outpostid, "college {} has no challenges left", chargeId)
                                  : nullptr;
    if (!outpost) {
        return 0;
    }
    auto it = p_recordData.find(chargeId);
    if (it == p_recordData.end()) {
        return outpost->totalcount;
    }
    return outpost->totalcount + it->second.m_buytimes - it->second.m_challengetimes;
}

// Packet.

ExChangePacket::ExChangePacket(ExChangeManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::exchange_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_exchange_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_exchange_result_s2c);
    m_subs += d->on(m_mgr, &M::recv_exchange_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_exchange_update_record_s2c);
    m_subs += d->on(m_mgr, &M::recv_exchange_hint_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_exchange_hint_s2c);
    m_subs += d->on(m_mgr, &M::recv_exchange_records_update_s2c);
}

// Manager.

ExChangeManager::ExChangeManager() : m_packet(this) {
    LayoutWindowCalls<NewExChangeWnd> calls;
    calls.opened = [](NewExChangeWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // Without an argument the window chooses the first college not yet beaten.
        const int32_t first = argIs<int32_t>(list, 0) ? std::any_cast<int32_t>(list[0]) : -1;
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr, first);
    };
    registerWindow<NewExChangeWnd>(WndNameDefine::EXCHANGE_WND_NAME, WindowLayer::Wnd, &ExChangeManager::m_wnd,
                                   std::move(calls));

    LayoutWindowCalls<ExChangeRewardWnd> reward;
    reward.opened = [](ExChangeRewardWnd& wnd, const std::vector<engine::GameObject*>&, const Args& list) {
        if (!argIs<int32_t>(list, 0)) {
            LoggerHelper::Error("exchange: the college window opened without its college");
            return;
        }
        wnd.setCollegeId(std::any_cast<int32_t>(list[0]));
    };
    registerWindow<ExChangeRewardWnd>(WndNameDefine::EXCHANGE_REWARD_WND, WindowLayer::Wnd,
                                      &ExChangeManager::m_rewardwnd, std::move(reward));

    LayoutWindowCalls<ExchangeBuildingWnd> building;
    building.opened = [](ExchangeBuildingWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // The record is optional: the window then shows the building's name without its node.
        BaseBuildingVoPtr record =
            argIs<BaseBuildingVoPtr>(list, 0) ? std::any_cast<BaseBuildingVoPtr>(list[0]) : nullptr;
        wnd.setData(std::move(record), objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<ExchangeBuildingWnd>(WndNameDefine::EXCHANGE_BUILDING_NAME, WindowLayer::Wnd,
                                        &ExChangeManager::m_exchangebuildingwnd, std::move(building));

    WindowCalls<ExChangeShowWnd> show;
    show.opened = [](ExChangeShowWnd& wnd, const Args& list) {
        // The show needs the lord and the model camera's template it films him with.
        if (!argIs<int32_t>(list, 0) || !argIs<engine::GameObject*>(list, 1)) {
            LoggerHelper::ErrorF("{}: opened without the lord and the model camera; nothing is shown",
                                 WndNameDefine::EXCHANGE_SHOW_WND_NAME);
            return;
        }
        wnd.setData(std::any_cast<int32_t>(list[0]), std::any_cast<engine::GameObject*>(list[1]));
    };
    registerWindow<ExChangeShowWnd>(WndNameDefine::EXCHANGE_SHOW_WND_NAME, WindowLayer::Wnd,
                                    &ExChangeManager::m_showwnd, std::move(show));
}

void ExChangeManager::send_exchange_challenge_c2s(int32_t id) {
    sendRequest(qz_net::exchange_challenge_c2s(id));
}

void ExChangeManager::send_exchange_buy_times_c2s(int32_t exchangeId, int32_t times) {
    // The buy window offers at least one try; a count below that is no purchase.
    sendRequest(qz_net::exchange_buy_times_c2s(exchangeId, std::max(times, 1)));
}

void ExChangeManager::send_exchange_hint_list_c2s(int32_t exchangeId) {
    sendRequest(qz_net::exchange_hint_list_c2s(exchangeId));
}

void ExChangeManager::send_exchange_hint_c2s(int32_t exchangeId, int64_t videoId) {
    sendRequest(qz_net::exchange_hint_c2s(exchangeId, videoId));
}

void ExChangeManager::recv_exchange_init_s2c(const qz_net::exchange_init_s2c& msg) {
    m_data.initData(msg.ids, msg.records);
}

void ExChangeManager::recv_exchange_result_s2c(const qz_net::exchange_result_s2c& msg) {
    if (!Global::get<BattleManager>()) {
        LoggerHelper::Error("exchange: no battle manager; the result is not shown");
        return;
    }
    Global::get<BattleManager>()->onBattleResultRecv(std::make_shared<qz_net::exchange_result_s2c>(msg), true);
}

void ExChangeManager::recv_exchange_update_s2c(const qz_net::exchange_update_s2c& msg) {
    if (!m_data.addData(msg.add_id)) {
        LoggerHelper::WarningF("The ID had been Beated :{}", msg.add_id);
    }
}

void ExChangeManager::recv_exchange_update_record_s2c(const qz_net::exchange_update_record_s2c& msg) {
    if (m_data.updateRecordData(msg.record)) {
        Global::use<OutPostManager>().showBuySuccess();
    }
    if (m_wnd) {
        m_wnd->updateRecord();
    }
}

void ExChangeManager::recv_exchange_hint_list_s2c(const qz_net::exchange_hint_list_s2c& msg) {
    if (msg.list.empty()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("FIELD_LANGUAGE_STRATEGY_NO"));
        return;
    }
    Global::use<PopWindowManager>().open(
        WndNameDefine::FIELD_STRATEGY_WND,
        Args{static_cast<int32_t>(OutPostDefine::OutPostVideoType::EXCHANGE_VIDEO), msg.exchangeid, msg.list});
}

void ExChangeManager::recv_exchange_hint_s2c(const qz_net::exchange_hint_s2c& msg) {
    const auto* college = Proto::findRow<Proto::exchange_proto>(msg.exchangeid, "the recorded fight is not shown");
    const auto* outpost = college
                              ? Proto::findRowF<Proto::wild_outpost_proto>(
                                    college->outpostid, "the recorded fight of college {} is not shown", msg.exchangeid)
                              : nullptr;
    if (!outpost) {
        return;
    }
    if (!Global::get<BattleManager>()) {
        LoggerHelper::Error("exchange: no battle manager; the recorded fight is not shown");
        return;
    }
    Global::get<BattleManager>()->createReplyFromServer(outpost->instanceId, msg.data, BattleType::EXCHANGE_1V1, 1,
                                                        ReplayType::SERVER_REPLAY);
}

void ExChangeManager::recv_exchange_records_update_s2c(const qz_net::exchange_records_update_s2c& msg) {
    m_data.updateAllRecordData(msg.records);
    // Only the college window follows this push; the ladder's own window is told by 888.
    if (m_rewardwnd) {
        m_rewardwnd->updateRecord();
    }
}

} // namespace kt

/*
 * Keeps the effect list in step with the server and answers value lookups from it. The packet
 * subscribes the manager's handlers on construction; init and reinit messages replace the whole
 * list, while updates merge into it and raise city events. Shop purchases go out through the same
 * packet, and their success reply shows the rewards and closes the purchase window.
 */
#include "features/city/SlgEffectManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/BuildingDefine.h"
#include "defs/WndNameDefine.h"
#include "features/city/CityEvents.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/item.h"
#include "protocol/technology.h"
#include "ui/fly/ErrorTips.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"

namespace kt {

SlgEffectVo::SlgEffectVo(const qz_net::kav& kav) : p_key(kav.key), p_arg(kav.arg), p_value(kav.value) {}

void SlgEffectData::initData(const qz_net::slg_effects_init_s2c& msg) {
    _initData(msg.effects);
}
void SlgEffectData::reinitData(const qz_net::slg_effects_reinit_s2c& msg) {
    _initData(msg.effects);
}

void SlgEffectData::_initData(const std::vector<qz_net::kav>& effects) {
    // A pair named twice is stored twice; lookups find the first.
    p_effectDatas.clear();
    p_effectDatas.reserve(effects.size());
    for (const auto& e : effects) {
        p_effectDatas.emplace_back(e);
    }
}

// A linear search over both key and argument. The pointer leads into the vector, so it must not be
// kept across an append or a reload.
SlgEffectVo* SlgEffectData::find(int32_t effectId, int32_t argone) {
    for (auto& e : p_effectDatas) {
        if (e.p_key == effectId && e.p_arg == argone) {
            return &e;
        }
    }
    return nullptr;
}

const SlgEffectVo* SlgEffectData::getEffectData(int32_t effectId, int32_t argone) const {
    // The cast only lets both versions share one search; the result is handed out as const again.
    return const_cast<SlgEffectData*>(this)->find(effectId, argone);
}

void SlgEffectData::updateAndAddData(const qz_net::slg_effects_update_s2c& msg,
                                     const std::function<void(const qz_net::kav&)>& merged) {
    for (const auto& e : msg.effects) {
        if (SlgEffectVo* vo = find(e.key, e.arg)) {
            vo->updateValue(e.value);
        } else {
            // Appending can move the stored elements, which is harmless here because vo is looked
            // up afresh for each element.
            p_effectDatas.emplace_back(e);
        }
        if (merged) {
            merged(e);
        }
    }
}

SlgEffectPacket::SlgEffectPacket(SlgEffectManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_slg_effects_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_slg_effects_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_slg_effects_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_slg_mall_buy_success_s2c);
    onErrorTips<qz_net::slg_mall_error_s2c>(m_mgr, m_subs);
}

void SlgEffectPacket::send_slg_mall_buy_c2s(int32_t id, int32_t count) {
    sendRequest(qz_net::slg_mall_buy_c2s(id, count));
}

SlgEffectManager::SlgEffectManager() : m_packet(this) {}

int64_t SlgEffectManager::getEffectValue(int32_t effectId, int32_t argone) const {
    const SlgEffectVo* vo = m_data.getEffectData(effectId, argone);
    // A missing effect and one sent with value 0 look the same to the caller.
    return vo ? vo->p_value : 0;
}

void SlgEffectManager::recv_slg_effects_init_s2c(const qz_net::slg_effects_init_s2c& msg) {
    m_data.initData(msg);
}
void SlgEffectManager::recv_slg_effects_reinit_s2c(const qz_net::slg_effects_reinit_s2c& msg) {
    m_data.reinitData(msg);
}

void SlgEffectManager::recv_slg_effects_update_s2c(const qz_net::slg_effects_update_s2c& msg) {
    using E = EventCenterDefine::EventCenterType;
    using Effect = BuildingDefine::BUILDING_EFFECT_ID;
    // Each event follows its own element, also when the value did not change.
    m_data.updateAndAddData(msg, [](const qz_net::kav& e) {
        // The listener runs after the merge, so whoever handles the event already reads the new
        // value through getEffectValue. The element's argument travels with the event; effects
        // with other ids are merged silently.
        if (e.key == static_cast<int32_t>(Effect::CONSTRUCT_QUEUE_ADDCHANGE)) {
            cityDispatch(E::CONSTRUCT_QUEUE_MAXCOUNT, {e.arg});
        } else if (e.key == static_cast<int32_t>(Effect::RES_AMOUNT_LIMIT)) {
            cityDispatch(E::RES_TOTAL_CAPACITY_CHANGE, {e.arg});
        }
    });
}

void SlgEffectManager::recv_slg_mall_buy_success_s2c(const qz_net::slg_mall_buy_success_s2c& msg) {
    // The rewards come from the message itself, so nothing here depends on the purchase window
    // that is hidden next.
    openRewardWnd(msg.rewards);
    Global::use<PopWindowManager>().hide(WndNameDefine::BLACKMARKET_MALLSHOP_BUY_WND, {});
    cityDispatch(EventCenterDefine::EventCenterType::SLG_MALL_BUY_SUCCESS);
}

} // namespace kt

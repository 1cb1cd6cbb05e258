/*
 * Keeps the player's VIP standing as the server's messages give it and answers questions about it
 * from the level tables. VIPPacket subscribes the manager's handlers; those that change the
 * standing write m_data first and only then tell the panel and the other managers, so whatever
 * these read back is already new. The queries combine m_data with the rows of vip_currency_proto
 * and vip_type_proto. Sending a request changes nothing here: the standing moves only when a
 * message arrives.
 */
#include "features/vip/VIPManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "features/activity/ActivityManager.h"
#include "features/charging/ChargeManager.h"
#include "features/city/BuildingUtil.h"
#include "features/guide/GuideArgs.h"
#include "features/mainui/UICenterManager.h"
#include "features/vip/NewVIPWnd.h"
#include "features/vip/VIPEffectWnd.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/vip_turntable.h"
#include "tables/RowLookup.h"
#include "tables/wheel_vip_chat.h"
#include "ui/fly/ErrorTips.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

namespace {

// Returns null for a level without a row, which is an accepted case here, so each caller tests the
// result before using it.
const Proto::vip_type_protoItem* typeRow(int32_t level) {
    return Proto::findRow<Proto::vip_type_proto>(level, Proto::mayLack);
}

} // namespace

// Data.

void VIPData::initVipData(const qz_net::vip_init_s2c& msg) {
    // Cleared first because an init message carries the whole list: after {12, 11}, an init with
    // {21} leaves just 21.
    p_received_gift_ids.clear();
    p_vipLevel = msg.vip_level;
    p_currency = msg.vip_exp;
    p_can_rec_vip_exp = msg.can_rec_vip_exp;
    p_received_gift_ids.insert(p_received_gift_ids.end(), msg.received_gift_ids.begin(), msg.received_gift_ids.end());
}

// Touches level and experience only. Bought gifts and waiting experience have messages of their
// own and must survive this one.
void VIPData::updateVipData(const qz_net::vip_update_s2c& msg) {
    p_vipLevel = msg.vip_level;
    p_currency = msg.vip_exp;
}

bool VIPData::getGiftIsBuy(int32_t giftId) const {
    return std::find(p_received_gift_ids.begin(), p_received_gift_ids.end(), giftId) != p_received_gift_ids.end();
}

// Packet.

VIPPacket::VIPPacket(VIPManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::vip_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_vip_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_vip_gift_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_vip_update_s2c);
    // This message and the next are subscribed, but their handlers have empty bodies, so they
    // leave the standing as it is.
    m_subs += d->on(m_mgr, &M::recv_init_vip_effect_left_value_s2c);
    m_subs += d->on(m_mgr, &M::recv_update_vip_effect_left_value_s2c);
    m_subs += d->on(m_mgr, &M::recv_vip_can_rec_exp_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_vip_receive_exp_s2c);
    m_subs += d->on(m_mgr, &M::recv_vip_gift_rewards_s2c);
}

// Manager.

VIPManager::VIPManager() : m_packet(this) {}

int32_t VIPManager::getMaxVipLevel() {
    // Four rows give 3. An empty table would give -1; raised to 0, it makes a level 0 player count
    // as being at the top.
    return std::max(0, Proto::vip_currency_proto::Instance().Count() - 1);
}

int32_t VIPManager::getNeedCurrency() const {
    // With needs of 0, 100, 300 and 600 for levels 0 to 3, level 1 reads row 2 and gets 300, while
    // level 3 has no next row and reads its own 600. Level 7 counts as filled too, finds no row
    // and gets 0.
    const int32_t level = getIsVipFill() ? m_data.p_vipLevel : m_data.p_vipLevel + 1;
    if (const auto* row = Proto::findRow<Proto::vip_currency_proto>(level, "the charge needed reads 0")) {
        return row->chargenum;
    }
    return 0;
}

float VIPManager::getExpFraction() const {
    const int32_t need = getNeedCurrency();
    // Both tests come before the division, which keeps a need of 0 out of the divisor.
    if (getIsVipFill() || need <= 0) {
        return 1.0f;
    }
    // The casts avoid integer division, which would turn 200 / 300 into 0. The clamp keeps
    // experience beyond the need from overfilling the bar.
    return std::clamp(static_cast<float>(m_data.p_currency) / static_cast<float>(need), 0.0f, 1.0f);
}

int32_t VIPManager::getVipLevelByGift(int32_t giftId) {
    // The answer for a gift that no row lists, or whose rows have ids that don't parse as numbers.
    int32_t result = 1;
    Proto::vip_type_proto::Instance().ListItem([&](const Proto::vip_type_protoItem& row) {
        const auto& ids = row.giftIds;
        for (size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == giftId) {
                if (auto level = parseInt32(std::string_view(row.id))) {
                    result = *level;
                }
                // Leaves this row's ids only; later rows are still visited and overwrite the
                // result, so a gift listed at levels 1 and 3 yields 3.
                break;
            }
        }
    });
    return result;
}

// Walks up from level 0 to the top of the table, regardless of the player's own level, and stops
// at the first gift not yet bought. Levels without a row or without gifts are passed over. The top
// level is also the answer when everything is bought, so it doesn't prove that a gift is left
// there.
int32_t VIPManager::getHadnotGetVipGiftlevel() const {
    const int32_t top = getMaxVipLevel();
    for (int32_t level = 0; level <= top; ++level) {
        const auto* row = typeRow(level);
        if (!row) {
            continue;
        }
        for (size_t i = 0; i < row->giftIds.size(); ++i) {
            if (!getGiftIsBuy(row->giftIds[i])) {
                return level;
            }
        }
    }
    return top;
}

int32_t VIPManager::getVipEffectByEffectId(int32_t effectId, int32_t argone) const {
    const auto* row = typeRow(m_data.p_vipLevel);
    if (!row) {
        return 0;
    }
    for (size_t i = 0; i < row->effectid.size(); ++i) {
        const auto& triple = row->effectid[i];
        // An entry holds effect id, parameter and value, and the size is checked before any
        // element is read. The first match wins, from the player's present level alone; lower
        // levels aren't added. A result of 0 can also mean no match.
        if (triple && triple->size() >= 3 && triple->at(0) == effectId && triple->at(1) == argone) {
            return triple->at(2);
        }
    }
    return 0;
}

std::string VIPManager::privilegeText(int32_t level) {
    std::string text;
    const auto* row = typeRow(level);
    if (!row) {
        return text;
    }
    for (size_t i = 0; i < row->effectid.size(); ++i) {
        const auto& triple = row->effectid[i];
        if (!triple || triple->size() < 3) {
            LoggerHelper::ErrorF("vip: vip_type_proto row {} has a privilege without three values", level);
            // A malformed entry costs only its own line; the remaining privileges are still
            // listed.
            continue;
        }
        text += BuildingUtil::getSlgEffectDesStr(triple->at(0), triple->at(1), triple->at(2));
        text += "\n";
    }
    return text;
}

void VIPManager::send_vip_buy_gift_c2s(int32_t vip_level, int32_t giftid) {
    sendRequest(qz_net::vip_buy_gift_c2s(vip_level, giftid));
}

void VIPManager::send_vip_receive_exp_c2s() {
    sendRequest(qz_net::vip_receive_exp_c2s());
}

void VIPManager::setPannel(NewVIPWnd* wnd) {
    m_pannel = wnd;
}

void VIPManager::recv_vip_init_s2c(const qz_net::vip_init_s2c& msg) {
    m_data.initVipData(msg);
}

void VIPManager::recv_vip_gift_update_s2c(const qz_net::vip_gift_update_s2c& msg) {
    // Recorded before the panel is told, so getGiftIsBuy is already true inside onBuyGift. A
    // repeated id is stored again, which the lookup tolerates.
    m_data.addReceiveGift(msg.add_gift_id);
    if (m_pannel) {
        m_pannel->onBuyGift(msg.add_gift_id);
    }
}

void VIPManager::recv_vip_gift_rewards_s2c(const qz_net::vip_gift_rewards_s2c& msg) {
    openRewardWnd(msg.rewards);
}

void VIPManager::recv_vip_update_s2c(const qz_net::vip_update_s2c& msg) {
    // Has to be read before updateVipData overwrites it. The panel and ChargeManager hear of every
    // update, UICenterManager only of one that moves the level, up or down.
    const int32_t old = m_data.p_vipLevel;
    m_data.updateVipData(msg);
    const bool changed = old != m_data.p_vipLevel;
    if (m_pannel) {
        m_pannel->onVipInfoChange(changed);
    }
    if (changed && Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().onVipLevelChange();
    }
    if (Global::get<ChargeManager>()) {
        Global::use<ChargeManager>().updateVipInfo();
    }
}

void VIPManager::recv_vip_can_rec_exp_update_s2c(const qz_net::vip_can_rec_exp_update_s2c& msg) {
    m_data.updateVipCangetExp(msg.can_rec_vip_exp);
    if (Global::get<ChargeManager>()) {
        Global::use<ChargeManager>().updateVipInfo();
    }
    if (m_pannel) {
        // Passes false because this message carries waiting experience only and can't change the
        // level.
        m_pannel->onVipInfoChange(false);
    }
    if (Global::get<ActivityManager>()) {
        Global::use<ActivityManager>().onVIPEXPStateChange();
        Global::use<ActivityManager>().updateTipVisible(ActivityDefine::ActivityTipUpdateType::VIPEXP);
    }
}

// Only shows what was gained; the new level and the remaining waiting experience arrive through
// their own messages.
void VIPManager::recv_vip_receive_exp_s2c(const qz_net::vip_receive_exp_s2c& msg) {
    openRewardWnd(RewardKind::FROM_VIP_EXP, msg.rewards, {.typeparams = Args{msg.add_vip_exp}});
}

void registerVipWindows() {
    WindowCalls<VIPEffectWnd> calls;
    calls.opened = [](VIPEffectWnd& wnd, const Args& list) {
        // Stays -1 when the window is opened without an argument or with one that is no number,
        // and setData turns that into the player's own level.
        int32_t level = -1;
        if (!list.empty()) {
            if (auto v = argInt32(list[0])) {
                level = *v;
            } else {
                LoggerHelper::Error("VipEffectWnd: the level argument is no number; the player's own level is shown");
            }
        }
        wnd.setData(level);
    };
    registerWindow<VIPEffectWnd>(VIPManager::EFFECT_WND, WindowLayer::Wnd, &VIPManager::m_vipeffectwnd, calls);
}

} // namespace kt

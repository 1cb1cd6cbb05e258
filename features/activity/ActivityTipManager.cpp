/*
 * Holds the latest reminder states and open activity ids the server sent, and answers lookups on
 * them. The packet object subscribes the manager's three handlers to the network dispatcher. The
 * initial and list messages replace both collections whole, while the single update changes one
 * known state. After either kind of update, a message naming the restricted gift's type has the
 * activity manager recompute its card dot.
 */
#include "features/activity/ActivityTipManager.h"

#include "core/Global.h"
#include "defs/ActivityDefine.h"
#include "defs/ActivityTipDefine.h"
#include "features/activity/ActivityManager.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"

#include <algorithm>

namespace kt {

namespace {

constexpr int32_t LIMIT_ACTIVITY = static_cast<int32_t>(ActivityTipDefine::ActivityTipType::LIMIT_ACTIVITY);
constexpr auto CARD_TIP = ActivityDefine::ActivityTipUpdateType::CARD;

void refreshRestrictDot() {
    // A reminder may arrive while no activity manager exists; the dot is then left alone and the
    // stored state still stands.
    if (Global::get<ActivityManager>()) {
        Global::get<ActivityManager>()->updateTipVisible(CARD_TIP);
    }
}

} // namespace

ActivityTipPacket::ActivityTipPacket(ActivityTipManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_event_reminder_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_event_reminder_update_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_event_reminder_update_s2c);
}

void ActivityTipPacket::send_event_reminder_check_c2s(int32_t type) {
    // Looking at a reminder shows no wait overlay.
    sendRequest(qz_net::event_reminder_check_c2s(type), false);
}

ActivityTipManager::ActivityTipManager() : m_packet(this) {}

bool ActivityTipManager::getIsHaveTip(int32_t type) const {
    auto it = m_data.m_tipsData.find(type);
    // State 1 alone means a tip: a type the server never named and a type with any other state
    // both read false.
    return it != m_data.m_tipsData.end() && it->second == 1;
}

bool ActivityTipManager::getActivityIsOpen(int32_t activityId) const {
    const auto& open = m_data.m_open_activity;
    return std::find(open.begin(), open.end(), activityId) != open.end();
}

void ActivityTipManager::replace(const std::vector<qz_net::event_rmder>& rmders, const std::vector<int32_t>& open) {
    m_data.m_tipsData.clear();
    for (const auto& r : rmders) {
        // A type named twice keeps its last state.
        m_data.m_tipsData[r.type] = r.state;
    }
    m_data.m_open_activity = open;
}

void ActivityTipManager::recv_event_reminder_init_s2c(const qz_net::event_reminder_init_s2c& msg) {
    replace(msg.rmder_list, msg.open_activity_ids);
}

void ActivityTipManager::recv_event_reminder_update_list_s2c(const qz_net::event_reminder_update_list_s2c& msg) {
    replace(msg.rmder_list, msg.open_activity_ids);
    // The data is replaced before this loop, so a dot refresh that asks for the tip sees the new
    // state.
    for (const auto& r : msg.rmder_list) {
        if (r.type == LIMIT_ACTIVITY) {
            refreshRestrictDot();
        }
    }
}

void ActivityTipManager::recv_event_reminder_update_s2c(const qz_net::event_reminder_update_s2c& msg) {
    // An unknown type is not added: after a list naming only type 9, an update for type 4 changes
    // nothing. The refresh below does not depend on whether the type was found.
    if (auto it = m_data.m_tipsData.find(msg.rmder.type); it != m_data.m_tipsData.end()) {
        it->second = msg.rmder.state;
    }
    if (msg.rmder.type == LIMIT_ACTIVITY) {
        refreshRestrictDot();
    }
}

} // namespace kt

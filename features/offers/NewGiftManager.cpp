/*
 * Mirrors the server's login-day count and list of received days, and derives the red dot, the
 * button's visibility and each day's state from those two. The first message only fills the
 * mirror; later changes also refresh the main screen, and the open window where its cells must
 * follow. Data is always changed before anyone is notified, because the cells and tips read it
 * back from the manager. A claim only sends a request, and the day counts as received once the
 * server announces it.
 */
#include "features/offers/NewGiftManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/MainUIDefine.h"
#include "defs/WndNameDefine.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/mainui/UICenterManager.h"
#include "features/offers/NewGiftWnd.h"
#include "features/player/TipSources.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/RowIds.h"
#include "tables/first_charge.h"
#include "ui/fly/ErrorTips.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

// Replaces the list instead of adding to it, since getIsAllGet goes by its length and a repeated
// message would otherwise inflate the count.
void NewGiftData::reinitData(int32_t loginDays, const std::vector<int32_t>& recved) {
    p_login_days = loginDays;
    p_recved_list.clear();
    p_recved_list.insert(p_recved_list.end(), recved.begin(), recved.end());
}

bool NewGiftData::getIsHadGetReward(int32_t day) const {
    return std::find(p_recved_list.begin(), p_recved_list.end(), day) != p_recved_list.end();
}

// With 3 login days and day 2 received, days 1 and 3 can be claimed, while day 4 cannot yet.
bool NewGiftData::getIsCanGetReward(int32_t day) const {
    return !getIsHadGetReward(day) && p_login_days >= day;
}

NewGiftPacket::NewGiftPacket(NewGiftManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::fresh_gift_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_fresh_gift_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_fresh_gift_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_fresh_gift_login_days_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_fresh_gift_add_recved_s2c);
    m_subs += d->on(m_mgr, &M::recv_fresh_gift_rewards_s2c);
}

void NewGiftPacket::send_fresh_gift_reward_c2s(int32_t day) {
    sendRequest(qz_net::fresh_gift_reward_c2s(day), true);
}

// m_packet is built before m_data, so its constructor may keep the manager's pointer but must not
// read the data through it.
NewGiftManager::NewGiftManager() : m_packet(this) {
    const std::string key(MainUIDefine::NEWGIFTTIP);
    // The plain key answers for the red dot and the button key for the button itself; both look
    // the manager up when asked.
    m_tips += TipSources::add(key, [] { return Global::use<NewGiftManager>().getTipVisible(); });
    m_tips += TipSources::add(MainUITipKeys::button(key), [] { return !Global::use<NewGiftManager>().getIsAllGet(); });
}

std::vector<int32_t> NewGiftManager::tableDays() {
    std::vector<int32_t> days;
    Proto::fresh_gift_proto::Instance().ListItem([&](const Proto::fresh_gift_protoItem& row) {
        if (auto day = Proto::decimalRowId<Proto::fresh_gift_proto>(row.id)) {
            days.push_back(*day);
        }
    });
    return days;
}

bool NewGiftManager::getIsAllGet() const {
    // Counts alone decide, as the server keeps the list: a day announced twice counts twice.
    return static_cast<int64_t>(m_data.p_recved_list.size()) == Proto::fresh_gift_proto::Instance().Count();
}

// False for an empty table. With 2 login days and day 1 received, day 2 makes it true.
bool NewGiftManager::getIsHaveCanGetReward() const {
    bool any = false;
    for (int32_t day : tableDays()) {
        any = m_data.getIsCanGetReward(day) || any;
    }
    return any;
}

void NewGiftManager::updateTipVisible(int32_t) {
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdataTips(std::string(MainUIDefine::NEWGIFTTIP), false);
    }
}

void NewGiftManager::refreshButton() {
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdateBtnVisible(std::string(MainUIDefine::NEWGIFTTIP));
    }
}

void NewGiftManager::recv_fresh_gift_init_s2c(const qz_net::fresh_gift_init_s2c& msg) {
    m_data.initData(msg);
}

void NewGiftManager::recv_fresh_gift_update_s2c(const qz_net::fresh_gift_update_s2c& msg) {
    m_data.refreshData(msg);
    updateTipVisible();
    refreshButton();
}

// Leaves the button alone, because a new login day cannot change what has been received.
void NewGiftManager::recv_fresh_gift_login_days_update_s2c(const qz_net::fresh_gift_login_days_update_s2c& msg) {
    m_data.updateLoginDays(msg.login_days);
    if (m_wnd) {
        m_wnd->onDayChange();
    }
    updateTipVisible();
}

void NewGiftManager::recv_fresh_gift_add_recved_s2c(const qz_net::fresh_gift_add_recved_s2c& msg) {
    m_data.addRevedGift(msg.day);
    if (m_wnd) {
        m_wnd->onGetGiftSuccess(msg.day);
    }
    updateTipVisible();
    refreshButton();
}

// Only displays the rewards; the received mark comes from the separate add_recved message.
void NewGiftManager::recv_fresh_gift_rewards_s2c(const qz_net::fresh_gift_rewards_s2c& msg) {
    if (Global::get<PopWindowManager>()) {
        openRewardWnd(msg.rewards);
    }
}

void registerNewGiftWindows() {
    LayoutWindowCalls<NewGiftWnd> calls;
    calls.opened = [](NewGiftWnd& w, const std::vector<engine::GameObject*>& objs, const Args&) {
        w.setMyWndname(std::string(NewGiftManager::WND));
        // Without a second loaded object the window gets null, and its cells build bare item slots
        // instead.
        w.setData(objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<NewGiftWnd>(NewGiftManager::WND, WindowLayer::Wnd, &NewGiftManager::m_wnd, std::move(calls));
}

} // namespace kt

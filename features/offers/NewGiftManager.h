#pragma once
// The new player's login gift: one reward bundle per login day of the gift table. The server counts
// the login days and keeps the days received; the client mirrors both, answers each day's state,
// claims a reachable day, shows what a claim brought, and keeps the main screen's gift button
// (shown until every day is received) and its red dot (some day can be claimed) current.
#include "core/BaseManager.h"
#include "defs/RewardGetDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "protocol/offer_fund_giftcard.h"

#include <cstdint>
#include <vector>

namespace kt {

class NewGiftManager;
class NewGiftWnd;

class NewGiftData {
public:
    void initData(const qz_net::fresh_gift_init_s2c& msg) { reinitData(msg.login_days, msg.recved_list); }
    void refreshData(const qz_net::fresh_gift_update_s2c& msg) { reinitData(msg.login_days, msg.recved_list); }
    void reinitData(int32_t loginDays, const std::vector<int32_t>& recved);
    void updateLoginDays(int32_t days) { p_login_days = days; }
    void addRevedGift(int32_t day) { p_recved_list.push_back(day); }
    bool getIsHadGetReward(int32_t day) const;
    bool getIsCanGetReward(int32_t day) const;

    int32_t p_login_days = 0;
    // In the server's order; a day announced twice is kept twice.
    std::vector<int32_t> p_recved_list;
};

class NewGiftPacket : public ManagerPacket<NewGiftManager> {
public:
    explicit NewGiftPacket(NewGiftManager* mgr);
    void send_fresh_gift_reward_c2s(int32_t day);
};

class NewGiftManager : public BaseManager<NewGiftManager> {
public:
    static constexpr std::string_view WND = WndNameDefine::NEWGIFT_WND_NAME;
    // The reward window's plain display of rewards.
    static constexpr int32_t REWARD_TYPE = static_cast<int32_t>(RewardGetDefine::RewardGetType::FROM_COMMON);

    NewGiftManager();

    bool getIsHadGetReward(int32_t day) const { return m_data.getIsHadGetReward(day); }
    bool getIsCanGetReward(int32_t day) const { return m_data.getIsCanGetReward(day); }
    bool getIsAllGet() const;
    bool getIsHaveCanGetReward() const;
    bool getTipVisible() const { return getIsHaveCanGetReward(); }
    void updateTipVisible(int32_t type = 0);
    void send_fresh_gift_reward_c2s(int32_t day) { m_packet.send_fresh_gift_reward_c2s(day); }

    // The days of the gift table, in file order (rows whose id is not a day are left out).
    static std::vector<int32_t> tableDays();

    void recv_fresh_gift_init_s2c(const qz_net::fresh_gift_init_s2c& msg);
    void recv_fresh_gift_update_s2c(const qz_net::fresh_gift_update_s2c& msg);
    void recv_fresh_gift_login_days_update_s2c(const qz_net::fresh_gift_login_days_update_s2c& msg);
    void recv_fresh_gift_add_recved_s2c(const qz_net::fresh_gift_add_recved_s2c& msg);
    void recv_fresh_gift_rewards_s2c(const qz_net::fresh_gift_rewards_s2c& msg);

    NewGiftData& data() { return m_data; }
    const NewGiftData& data() const { return m_data; }

    engine::Ref<NewGiftWnd> m_wnd;

private:
    void refreshButton();
    NewGiftPacket m_packet;
    NewGiftData m_data;
    engine::Connections m_tips;
};

// The gift window, with each start's window manager.
void registerNewGiftWindows();

} // namespace kt

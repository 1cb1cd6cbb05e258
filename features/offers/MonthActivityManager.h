#pragma once
// The monthly hero offer: a featured hero or mount sold with further rewards for one store charge
// while the server keeps it open. The server decides everything; the client keeps the offer, picks
// the hero and the resource reward it shows, recommends the offer once on the first entry into the
// main city, keeps the main screen's hero-sale button and its red dot current, and shows the
// rewards of a purchase.
#include "core/BaseManager.h"
#include "defs/RewardGetDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "protocol/activity_gift.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kt {

class MonthActivityManager;
class MonthActivityWnd;
class MonthActivityNewRecomentWnd;

class MonthActivityData {
public:
    void initData(const qz_net::month_act_init_s2c& msg);
    void updateData(const qz_net::month_act_update_s2c& msg);
    void reInitData(int32_t status, int32_t left_sec, int32_t hero_item_protoid, const std::vector<qz_net::rw>& rewards,
                    int32_t buy_tag, int32_t chargeid, int32_t is_new_hero);
    void openStateChange(int32_t status) { p_status = status; }
    void buyStateChange(int32_t status) { p_buy_tag = status; }
    // Never below 0.
    int32_t getLeftTime() const;
    // The first reward that is a hero card or a mount; their counts summed.
    std::optional<qz_net::rw> getHeroReward() const;
    std::optional<qz_net::rw> getStoneReward() const;
    int32_t getRoleNums() const;
    bool getIsNewHero() const { return p_is_new_hero == 1; }
    static bool isHeroReward(const qz_net::rw& reward);

    int32_t p_status = 0;
    int32_t m_left_sec = 0;
    int32_t m_currenttime = 0;
    int32_t p_hero_item_protoid = 0;
    std::vector<qz_net::rw> m_rewards;
    int32_t p_buy_tag = 0;
    int32_t p_chargeid = 0;
    int32_t p_is_new_hero = 0;
};

class MonthActivityPacket : public ManagerPacket<MonthActivityManager> {
public:
    explicit MonthActivityPacket(MonthActivityManager* mgr);
};

class MonthActivityManager : public BaseManager<MonthActivityManager> {
public:
    static constexpr std::string_view WND = WndNameDefine::MONTHACTIVITY_WND_NAME;
    static constexpr std::string_view RECOMMEND_WND = WndNameDefine::MONTHACTIVITY_NEW_WND_NAME;
    static constexpr int32_t REWARD_TYPE = static_cast<int32_t>(RewardGetDefine::RewardGetType::FROM_COMMON);

    MonthActivityManager();

    bool getIsOpen() const { return m_data.p_status == 1; }
    bool getIsBought() const { return m_data.p_buy_tag == 1; }
    void onFirstJoinGame();

    void recv_month_act_error_s2c(const qz_net::month_act_error_s2c& msg);
    void recv_month_act_init_s2c(const qz_net::month_act_init_s2c& msg);
    void recv_month_act_update_s2c(const qz_net::month_act_update_s2c& msg);
    void recv_month_act_status_update_s2c(const qz_net::month_act_status_update_s2c& msg);
    void recv_month_act_buy_tag_update_s2c(const qz_net::month_act_buy_tag_update_s2c& msg);
    void recv_month_act_buy_success_s2c(const qz_net::month_act_buy_success_s2c& msg);

    MonthActivityData& data() { return m_data; }
    const MonthActivityData& data() const { return m_data; }

    engine::Ref<MonthActivityWnd> m_wnd;
    engine::Ref<MonthActivityNewRecomentWnd> m_recomentwnd;

private:
    void refreshButton();
    MonthActivityPacket m_packet;
    MonthActivityData m_data;
    engine::Connections m_tips;
};

// The offer and recommendation windows, with each start's window manager.
void registerMonthActivityWindows();

} // namespace kt

#pragma once
// The gold-egg event as the server reports it: whether it runs and for how long, the normal
// smashes left before the super egg (0: the egg on show is the super egg), the free smash's
// countdown, the player's accumulated smash count and the target rewards received. The times
// count down on the device clock from the arrival of the state that carried them.
#include "core/BaseManager.h"
#include "defs/GoldEggDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "protocol/gold_egg.h"

#include <cstdint>
#include <vector>

namespace kt {

class GoldEggManager;
class GoldEggWnd;
class GoldEggRankWnd;
class CommonRewardWithGIftWnd;
class CommonGiftRewardWnd;
class GoldEggRewardPreWnd;
class GoldEggExplainWnd;

// An egg's kind, as the plain number a reward group is keyed by.
struct GoldEggKind {
    static constexpr int32_t NORMAL = static_cast<int32_t>(GoldEggDefine::GoldEggType::NORMAL);
    static constexpr int32_t SUPER = static_cast<int32_t>(GoldEggDefine::GoldEggType::SUPER);
};

class GoldEggData {
public:
    template <class Msg> void initData(const Msg& msg) {
        m_left_sec = msg.left_sec;
        p_act_tag = msg.act_tag;
        m_left_current_time = now();
        p_free_more = msg.free_more;
        m_free_after_sec = msg.free_after_sec;
        m_free_current_time = now();
        p_acc_count = msg.acc_count;
        p_recved_list = msg.recved_list;
    }
    void updateFreeData(int32_t freeMore, int32_t freeAfterSec);
    void updateAccCountData(int32_t accCount) { p_acc_count = accCount; }
    void addRecveId(int32_t id) { p_recved_list.push_back(id); }

    bool getIsInActivity() const { return p_act_tag == 1; }
    int32_t getActLeftTime() const;
    int32_t getFreeLeftTime() const;
    int32_t getLeftTimesToFree() const { return p_free_more; }
    bool getCurrentIsSuperEgg() const { return p_free_more == 0; }
    int32_t getAccCount() const { return p_acc_count; }
    bool getRewardIsGet(int32_t rewardId) const;
    // A reward not in the table is never claimable (logged).
    bool getRewardIsCanRecved(int32_t rewardId) const;

    int32_t p_act_tag = 0;
    int32_t p_free_more = 0;
    int32_t p_acc_count = 0;
    std::vector<int32_t> p_recved_list;

private:
    static int32_t now();
    int32_t m_left_sec = 0;
    int32_t m_left_current_time = 0;
    int32_t m_free_after_sec = 0;
    int32_t m_free_current_time = 0;
};

class GoldEggPacket : public ManagerPacket<GoldEggManager> {
public:
    explicit GoldEggPacket(GoldEggManager* mgr);
    void send_egg_smash_normal_c2s(int32_t grade);
    void send_egg_smash_super_c2s();
    void send_egg_query_rank_c2s();
    void send_egg_open_panel_c2s();
    void send_egg_recv_acc_rewards_c2s(int32_t id);
    void send_egg_recv_gift_c2s(int32_t giftId);
};

class GoldEggManager : public BaseManager<GoldEggManager> {
public:
    GoldEggManager();
    ~GoldEggManager() override;

    bool getIsInActivity() const { return m_data.getIsInActivity(); }
    int32_t getActLeftTime() const { return m_data.getActLeftTime(); }
    int32_t getFreeLeftTime() const { return m_data.getFreeLeftTime(); }
    int32_t getLeftTimesToFree() const { return m_data.getLeftTimesToFree(); }
    bool getCurrentIsSuperEgg() const { return m_data.getCurrentIsSuperEgg(); }
    int32_t getAccCount() const { return m_data.getAccCount(); }
    bool getRewardIsGet(int32_t rewardId) const { return m_data.getRewardIsGet(rewardId); }
    bool getRewardIsCanRecved(int32_t rewardId) const { return m_data.getRewardIsCanRecved(rewardId); }
    // The largest target strictly below the count; 0 when there is none.
    static int32_t getLastAccCount(int32_t currenttimes);
    // The rank reward band holding the place (the last such row wins); -1 when none does.
    static int32_t getMyDailyRewardId(int32_t rank);

    bool getIsFreeTipsVisible() const;
    bool getIsSuperTipsVisible() const;
    bool getIsCanGetSelfGiftVisible() const;
    bool getTipsVisible() const;

    void onOpenGoldEggWnd() { m_packet.send_egg_open_panel_c2s(); }
    void send_egg_smash_normal_c2s(int32_t grade) { m_packet.send_egg_smash_normal_c2s(grade); }
    void send_egg_smash_super_c2s() { m_packet.send_egg_smash_super_c2s(); }
    void send_egg_query_rank_c2s() { m_packet.send_egg_query_rank_c2s(); }
    void send_egg_recv_acc_rewards_c2s(int32_t id) { m_packet.send_egg_recv_acc_rewards_c2s(id); }
    void send_egg_recv_gift_c2s(int32_t giftId) { m_packet.send_egg_recv_gift_c2s(giftId); }

    void recv_egg_init_s2c(const qz_net::egg_init_s2c& msg);
    void recv_egg_reinit_s2c(const qz_net::egg_reinit_s2c& msg);
    void recv_egg_update_s2c(const qz_net::egg_update_s2c& msg);
    void recv_egg_update_free_s2c(const qz_net::egg_update_free_s2c& msg);
    void recv_egg_smash_rewards_s2c(const qz_net::egg_smash_rewards_s2c& msg);
    void recv_egg_return_rank_s2c(const qz_net::egg_return_rank_s2c& msg);
    void recv_egg_recv_acc_rewards_success_s2c(const qz_net::egg_recv_acc_rewards_success_s2c& msg);
    void recv_egg_new_gift_s2c(const qz_net::egg_new_gift_s2c& msg);
    void recv_egg_recv_gift_success_s2c(const qz_net::egg_recv_gift_success_s2c& msg);
    void recv_egg_self_rank_index_s2c(const qz_net::egg_self_rank_index_s2c& msg);
    void recv_egg_self_rank_index_update_s2c(const qz_net::egg_self_rank_index_update_s2c& msg);
    void recv_egg_acc_count_update_s2c(const qz_net::egg_acc_count_update_s2c& msg);
    void recv_egg_delete_gift_s2c(const qz_net::egg_delete_gift_s2c& msg);

    const GoldEggData& data() const { return m_data; }

    // A smash result in the titled reward window, normal rewards before super ones.
    void showEggSmashReward(const qz_net::egg_smash_rewards_s2c& msg);
    // The titled reward window of a smash closed: the egg shows whole again.
    void onCloseRewardWnd();

    engine::Ref<GoldEggWnd> m_wnd;
    engine::Ref<GoldEggRankWnd> m_rankwnd;
    engine::Ref<CommonRewardWithGIftWnd> m_targetrewardwnd;
    engine::Ref<CommonGiftRewardWnd> m_targetotherrewardwnd;
    engine::Ref<GoldEggRewardPreWnd> m_rewardprewnd;
    engine::Ref<GoldEggExplainWnd> m_explainwnd;

private:
    void updateTips();
    void refreshButton();

    GoldEggPacket m_packet;
    GoldEggData m_data;
    engine::Connections m_tips;
};

} // namespace kt

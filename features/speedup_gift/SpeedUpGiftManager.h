#pragma once
// The speed-up gift event: the server counts the seconds of speed-ups the player uses while it
// runs; each step of speedup_gift_proto that the total reaches can be claimed once, and the
// event's ranking of players by their totals comes with its rank rewards (speedup_gift_rank_proto).
// The time left is counted on the device clock from the arrival of the last state message. The
// main screen shows the event's button while it runs and its red dot while a step waits.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "protocol/sign_in_speedup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class ItemVo;
class SpeedUpGiftManager;
class SpeedUpGiftWnd;
class SpeedUpGiftPreviewWnd;

// One reward step: 0 the total is below its time, 1 claimable, 2 claimed.
struct SpeedUpContentCellVo {
    int32_t p_id = 0;
    int32_t p_time = 0;
    std::vector<std::shared_ptr<ItemVo>> p_itemlist;
    int32_t p_status = 0;
};

// One rank band's rewards.
struct SpeedUpPreviewCellVo {
    std::string p_ranktitle;
    std::vector<std::shared_ptr<ItemVo>> p_itemlist;
};

// One ranked player.
struct SpeedUpRankCellVo {
    int32_t p_rank = 0;
    std::string p_name;
    int32_t p_time = 0;
};

using SpeedUpRankList = std::shared_ptr<const std::vector<qz_net::msg_rank_info>>;

class SpeedUpGiftData {
public:
    // A state message: tag, claimed steps, time left and total; the countdown starts again now.
    void initdata(uint8_t act_tag, const std::vector<int32_t>& already_list, int32_t left_sec, int32_t total_seconds);
    void UpdateStatus(const std::vector<int32_t>& already_list) { m_already_list = already_list; }
    // Never below 0, on the device clock.
    int32_t getActivityLeftTime() const;
    int32_t getSpeedUpTotalTime() const { return m_total_sec; }
    bool hasRewarded(int32_t id) const;
    // Some step is reached and not claimed.
    bool checkReward() const;
    bool checkSpeedUpGiftOpen() const { return m_act_tag == 1; }
    std::vector<std::shared_ptr<SpeedUpContentCellVo>> getSpeedUpCellData() const;
    std::vector<std::shared_ptr<SpeedUpRankCellVo>> getSpeedUpRankData() const;
    int32_t getMyRank() const { return m_self_rank; }
    std::vector<std::shared_ptr<SpeedUpPreviewCellVo>> getSpeedUpPreviewData() const;
    void initRankData(int32_t selfindex, std::vector<qz_net::msg_rank_info> rank);
    // The ranking as last received, shared with whoever shows it.
    const SpeedUpRankList& rankInfo() const { return m_rank_info; }

private:
    int32_t m_act_tag = 0;
    std::vector<int32_t> m_already_list;
    int32_t m_left_sec = 0;
    int32_t m_total_sec = 0;
    int32_t m_syncTime = 0;
    int32_t m_self_rank = 0;
    SpeedUpRankList m_rank_info = std::make_shared<const std::vector<qz_net::msg_rank_info>>();
};

class SpeedUpGiftPacket : public ManagerPacket<SpeedUpGiftManager> {
public:
    explicit SpeedUpGiftPacket(SpeedUpGiftManager* mgr);
    void send_speedup_gift_reward_c2s(int32_t id);
    void send_speedup_gift_rank_c2s();
};

class SpeedUpGiftManager : public BaseManager<SpeedUpGiftManager> {
public:
    SpeedUpGiftManager();

    bool checkSpeedUpGiftOpen() const { return m_data->checkSpeedUpGiftOpen(); }
    bool getTipsVisiable() const { return m_data->checkReward(); }
    void rewardGift(int32_t id) { m_packet.send_speedup_gift_reward_c2s(id); }
    void send_speedup_gift_rank_c2s() { m_packet.send_speedup_gift_rank_c2s(); }
    SpeedUpGiftData& data() { return *m_data; }
    const std::shared_ptr<SpeedUpGiftData>& sharedData() const { return m_data; }

    void recv_speedup_gift_init_s2c(const qz_net::speedup_gift_init_s2c& msg);
    void recv_speedup_gift_reinit_s2c(const qz_net::speedup_gift_reinit_s2c& msg);
    void recv_speedup_gift_update_s2c(const qz_net::speedup_gift_update_s2c& msg);
    void recv_speedup_gift_reward_success_s2c(const qz_net::speedup_gift_reward_success_s2c& msg);
    void recv_speedup_gift_rank_s2c(const qz_net::speedup_gift_rank_s2c& msg);

    engine::Ref<SpeedUpGiftWnd> m_wnd;
    engine::Ref<SpeedUpGiftPreviewWnd> m_previewWnd;

private:
    void refreshButton();

    SpeedUpGiftPacket m_packet;
    std::shared_ptr<SpeedUpGiftData> m_data = std::make_shared<SpeedUpGiftData>();
    engine::Connections m_tips;
};

// The event window and the rank-reward preview, with each start's window manager.
void registerSpeedUpGiftWindows();

} // namespace kt

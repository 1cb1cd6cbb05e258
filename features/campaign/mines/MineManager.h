#pragma once
// The mine seizing of the treasure field: the rob times and reminders kept from login, the owned
// mines while the field is open, the requests of a capture, a rob, a harvest, a purchase and the
// fight records, and the replies that open the mine windows, the reward box and the replays. A rob
// won away from the mine field keeps its rewards until the field is entered again.
#include "core/BaseManager.h"
#include "defs/BuildingDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/RewardGetDefine.h"
#include "defs/RobMineDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/campaign/mines/MineData.h"
#include "features/campaign/mines/MineWindows.h"
#include "net/ManagerPacket.h"
#include "protocol/mine_seizing.h"

#include <cstdint>
#include <optional>

namespace qz_net {
struct slot_skill;
}

namespace kt {

class RobMineManager;

class RobMinePacket : public ManagerPacket<RobMineManager> {
public:
    explicit RobMinePacket(RobMineManager* mgr);
    void send_seize_join_map_c2s();
    void send_seize_refresh_map_c2s(bool needlock);
    void send_seize_capture_c2s(int32_t id);
    void send_seize_rob_c2s(int32_t id, int64_t ownerRoleId);
    void send_seize_harvest_c2s(int32_t id);
    void send_seize_buy_times_c2s(int32_t times);
    void send_seize_query_record_list_c2s();
    void send_seize_hint_c2s(int64_t recordId);
};

class RobMineManager : public BaseManager<RobMineManager>, public engine::Anchored {
public:
    using TipType = RobMineDefine::RobMineTipUpdateType;
    // The kind of the reward box a rob or a harvest opens.
    static constexpr int32_t REWARD_BOX_KIND = static_cast<int32_t>(RewardGetDefine::RewardGetType::FROM_COMMON);
    // The city building of the mines and its location.
    static constexpr int32_t MINE_BUILDING_TYPE = static_cast<int32_t>(BuildingDefine::BuildingType::ZIYUANMIJING);

    RobMineManager();
    ~RobMineManager() override;

    // Server messages.
    void recv_seize_init_s2c(const qz_net::seize_init_s2c& msg);
    void recv_seize_update_s2c(const qz_net::seize_update_s2c& msg);
    void recv_seize_update_used_times_s2c(const qz_net::seize_update_used_times_s2c& msg);
    void recv_seize_update_buy_times_s2c(const qz_net::seize_update_buy_times_s2c& msg);
    void recv_seize_buy_times_success_s2c(const qz_net::seize_buy_times_success_s2c& msg);
    void recv_seize_map_info_s2c(const qz_net::seize_map_info_s2c& msg);
    void recv_seize_refresh_map_info_s2c(const qz_net::seize_refresh_map_info_s2c& msg);
    void recv_seize_update_mine_s2c(const qz_net::seize_update_mine_s2c& msg);
    void recv_seize_rob_success_s2c(const qz_net::seize_rob_success_s2c& msg);
    void recv_seize_capture_success_s2c(const qz_net::seize_capture_success_s2c& msg);
    void recv_seize_rewards_s2c(const qz_net::seize_rewards_s2c& msg);
    void recv_seize_update_harvest_rmder_s2c(const qz_net::seize_update_harvest_rmder_s2c& msg);
    void recv_seize_update_be_robbed_rmder_s2c(const qz_net::seize_update_be_robbed_rmder_s2c& msg);
    void recv_seize_update_be_invaded_rmder_s2c(const qz_net::seize_update_be_invaded_rmder_s2c& msg);
    void recv_seize_add_mine_s2c(const qz_net::seize_add_mine_s2c& msg);
    void recv_seize_delete_mine_s2c(const qz_net::seize_delete_mine_s2c& msg);
    void recv_seize_record_list_s2c(const qz_net::seize_record_list_s2c& msg);
    void recv_seize_hint_s2c(const qz_net::seize_hint_s2c& msg);

    // Requests.
    void send_seize_join_map_c2s() { m_packet.send_seize_join_map_c2s(); }
    void send_seize_refresh_map_c2s(bool needlock) { m_packet.send_seize_refresh_map_c2s(needlock); }
    void send_seize_capture_c2s(int32_t id) { m_packet.send_seize_capture_c2s(id); }
    void send_seize_rob_c2s(int32_t id, int64_t ownerRoleId) { m_packet.send_seize_rob_c2s(id, ownerRoleId); }
    void send_seize_harvest_c2s(int32_t id) { m_packet.send_seize_harvest_c2s(id); }
    void send_seize_buy_times_c2s(int32_t times) { m_packet.send_seize_buy_times_c2s(times); }
    void send_seize_query_record_list_c2s() { m_packet.send_seize_query_record_list_c2s(); }
    void send_seize_hint_c2s(int64_t recordId) { m_packet.send_seize_hint_c2s(recordId); }

    // Reads.
    bool getMineDataIsInit() const { return m_data.p_isInit; }
    const RobMineVo* getMineDataByProtoId(int32_t id) const { return m_data.getMineDataByProtoId(id); }
    bool getIsSelfMine(int32_t id) const { return m_data.getIsSelfMine(id); }
    int32_t getLeftTimes() const { return m_data.getLeftTimes(); }
    int32_t getHadboughtTimes() const { return m_data.p_bought_times; }
    // The main screen's and the city's reminder: a harvest is ready or a mine was robbed.
    bool getTipVisible() const { return getIsHaveCanharvest() || getIsHaveBerobbed(); }
    bool getIsHaveCanharvest() const { return m_data.p_harvest_status == 1; }
    bool getIsHaveBerobbed() const { return m_data.p_be_robbed_status == 1; }
    bool getIsHaveBeinvaded() const { return m_data.p_be_invaded_status == 1; }

    // Reminders, purchases and the field.
    void updateTipVisible(TipType type);
    // The records were read: the robbed and invaded notices go out (on this client only).
    void setReadRecord();
    // The buy window: when an action needs a rob time and none is left, or from the overlay's button.
    void showBeautoBuyLeftTimes();
    void openAutoBuyWnd();
    // The chosen count is sent as it is; a count below one buys nothing and is not sent.
    void callbackBuyTimes(int32_t count);
    void onChangeEquipSkill(const qz_net::slot_skill& slot);
    void onJoinScene();
    void onSceneLeave(int32_t newMapType);
    void onShowRobResult(const qz_net::seize_rob_success_s2c& msg);
    void updateTreasureHead(int32_t id);
    void updateAllTreasureHead();
    void updateAllTreasureHeadsetProgress();

    RobMineData& data() { return m_data; }
    const RobMineData& data() const { return m_data; }
    const std::optional<qz_net::seize_rob_success_s2c>& keptRobResult() const { return m_robResult; }

    engine::Ref<RobMineUIWnd> m_uiwnd;
    engine::Ref<RobMineWnd> m_infownd;
    engine::Ref<RobMineRecordWnd> m_recordwnd;

private:
    // Opens the buy window in the given mode with the count bought so far.
    void openBuyWnd(OutPostDefine::OutPostBuyLeftType mode);

    RobMinePacket m_packet;
    RobMineData m_data;
    std::optional<qz_net::seize_rob_success_s2c> m_robResult;
    engine::Connections m_tips;
};

} // namespace kt

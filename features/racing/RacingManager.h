#pragma once
// The racing event as the server reports it: the goals (campaign outposts) with their reward
// states, the time left counted on the device clock from the last report, and whether the event is
// over. The main screen shows its racing button while the event runs and its red dot while a
// reward waits to be collected.
#include "core/BaseManager.h"
#include "defs/RacingDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "protocol/ranking_racing.h"

#include <cstdint>
#include <vector>

namespace kt {

class RacingManager;
class RacingWnd;

// A racing reward's state as the server sends it, as the plain numbers the records hold.
struct RacingRewardTag {
    using T = RacingDefine::RacingRewardType;
    static constexpr int32_t HADGET = static_cast<int32_t>(T::HADGET);
    static constexpr int32_t CATGET = static_cast<int32_t>(T::CATGET);
    static constexpr int32_t CANNOTGET = static_cast<int32_t>(T::CANNOTGET);
};

struct RacingVo {
    explicit RacingVo(const qz_net::racing_data& d) : p_outpostId(d.outpostid), p_tag(d.tag) {}
    int32_t p_outpostId = 0;
    int32_t p_tag = 0;
};

class RacingData {
public:
    void initData(const std::vector<qz_net::racing_data>& datas);
    // A second goal of the same outpost is kept; the first answers.
    void addData(const qz_net::racing_data& data) { m_racdata.emplace_back(data); }
    // Of an outpost without a goal, nothing changes.
    void updateData(const qz_net::racing_data& data);
    const RacingVo* getDataById(int32_t outpostId) const;
    int32_t getRewardType(int32_t outpostId) const;
    bool getIshaveUnGetReward() const;
    void setLeftTime(int32_t time);
    // Never below 0.
    int32_t getLeftTime() const;
    const std::vector<RacingVo>& goals() const { return m_racdata; }

    bool p_isover = true;

private:
    std::vector<RacingVo> m_racdata;
    int32_t m_leftTime = 0;
    int32_t m_timestamp = 0;
};

class RacingPacket : public ManagerPacket<RacingManager> {
public:
    explicit RacingPacket(RacingManager* mgr);
    void send_racing_query_c2s();
    void send_racing_receive_c2s(int32_t outpostId);
};

class RacingManager : public BaseManager<RacingManager> {
public:
    RacingManager();

    int32_t getRewardType(int32_t outpostId) const { return m_data.getRewardType(outpostId); }
    int32_t getLeftTime() const { return m_data.getLeftTime(); }
    bool getIsOver() const { return m_data.p_isover; }
    bool getTipVisible() const { return m_data.getIshaveUnGetReward(); }
    const RacingData& data() const { return m_data; }

    void send_racing_query_c2s() { m_packet.send_racing_query_c2s(); }
    void send_racing_receive_c2s(int32_t outpostId) { m_packet.send_racing_receive_c2s(outpostId); }

    void recv_racing_info_s2c(const qz_net::racing_info_s2c& msg);
    void recv_racing_rewards_s2c(const qz_net::racing_rewards_s2c& msg);
    void recv_racing_update_s2c(const qz_net::racing_update_s2c& msg);
    void recv_racing_init_s2c(const qz_net::racing_init_s2c& msg);
    void recv_racing_over_s2c(const qz_net::racing_over_s2c& msg);
    void recv_racing_add_s2c(const qz_net::racing_add_s2c& msg);

    engine::Ref<RacingWnd> m_wnd;

private:
    void updateTipVisible();
    void undateTime();
    void updateGetRewardTag(int32_t outpostId);
    void onRacingOver();

    RacingPacket m_packet;
    RacingData m_data;
    engine::Connections m_tips;
};

// The racing window, with each start's window manager.
void registerRacingWindows();

} // namespace kt

#pragma once
// The lucky wheel: one spin for each wheel level (a lord level listed in turntable_proto) the lord
// has reached, taken in level order. The wheel shown is the first level above the highest one
// spun; the server grants a spin and names the slot hit and the rewards. Once the largest level
// has been spun the feature is finished and its main-screen button goes.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "protocol/vip_turntable.h"

#include <cstdint>
#include <vector>

namespace kt {

class TurnTableManager;
class TurnTableWnd;
class TurnTablePreViewWnd;

class TurnTableData {
public:
    void initData(const qz_net::turntable_init_s2c& msg) { m_recved_list = msg.recved_list; }
    void addData(int32_t level) { m_recved_list.push_back(level); }

    // The wheel levels of the table, ascending (an empty table is logged once).
    static std::vector<int32_t> levels();

    // The queries for a lord level (the manager passes the lord's own).
    int32_t getCurrentLevel() const;
    int32_t getLeftTimes(int32_t lordLevel) const;
    int32_t getMaxRecvedLevel() const;
    int32_t getNextOpenLevel(int32_t lordLevel) const;
    // Finished when the largest level is spun; a wheel without levels has nothing to spin either.
    bool getIsAllFinish() const;

    const std::vector<int32_t>& recved() const { return m_recved_list; }

private:
    std::vector<int32_t> m_recved_list;
};

class TurnTablePacket : public ManagerPacket<TurnTableManager> {
public:
    explicit TurnTablePacket(TurnTableManager* mgr);
    void send_turntable_turn_c2s(int32_t level);
};

class TurnTableManager : public BaseManager<TurnTableManager> {
public:
    TurnTableManager();
    ~TurnTableManager() override;

    int32_t getCurrentLevel() const { return m_data.getCurrentLevel(); }
    int32_t getLeftTimes() const;
    int32_t getMaxRecvedLevel() const { return m_data.getMaxRecvedLevel(); }
    int32_t getNextOpenLevel() const;
    bool getIsAllFinish() const { return m_data.getIsAllFinish(); }
    static int32_t lordLevel();

    void send_turntable_turn_c2s(int32_t level) { m_packet.send_turntable_turn_c2s(level); }
    // A reward window of the wheel's type closed: the wheel turns its cells over.
    void onCloseRewardWnd();

    void recv_turntable_init_s2c(const qz_net::turntable_init_s2c& msg);
    void recv_turntable_turn_s2c(const qz_net::turntable_turn_s2c& msg);

    const TurnTableData& data() const { return m_data; }

    engine::Ref<TurnTableWnd> m_wnd;
    engine::Ref<TurnTablePreViewWnd> m_prewnd;

private:
    TurnTablePacket m_packet;
    TurnTableData m_data;
};

} // namespace kt

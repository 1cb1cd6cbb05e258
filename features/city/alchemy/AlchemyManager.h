#pragma once
// The alchemy building brews two drugs, each on a countdown the server keeps. The manager holds
// the countdowns as last sent, answers whether a drug can be collected, sends the collect and
// speed-up requests and shows their results (the collected goods fly, or the minutes cut float),
// and registers the three alchemy windows.
#include "core/BaseManager.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/city/BuildingData.h"
#include "net/ManagerPacket.h"
#include "protocol/city_area.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qz_net {
struct building_alchemy_error_s2c;
struct building_alchemy_collect_init_s2c;
struct building_alchemy_collect_reinit_s2c;
struct building_alchemy_collect_update_s2c;
} // namespace qz_net

namespace kt {

class AlchemyWnd;
class AlchemyDrugWnd;
class AlchemyBatchUseWnd;

// One drug line of the drug window.
struct AlchemyDrugCellVo {
    int32_t p_effectid = 0;
    int32_t p_itemid = 0;
    BaseBuildingVoPtr p_buildingVo;
    std::optional<qz_net::alchemy_output> p_alchemyOuput;
    bool p_isLock = false;
    int32_t p_unlockLevel = 0;
};
using AlchemyDrugCellVoPtr = std::shared_ptr<AlchemyDrugCellVo>;

class AlchemyData {
public:
    void init(const std::vector<qz_net::alchemy_output>& list);
    int32_t getAlchemyLeftTime(int32_t effectid) const;
    bool canGainDrug(int32_t effectid) const;
    std::vector<AlchemyDrugCellVoPtr> getAlchemyDataList(const BaseBuildingVoPtr& building) const;

    // Absent until the first init.
    std::optional<std::vector<qz_net::alchemy_output>> m_alchemyList;
    int32_t m_lastSyncTime = 0;

private:
    const qz_net::alchemy_output* find(int32_t effectid) const;
};

class AlchemyManager;

class AlchemyPacket : public ManagerPacket<AlchemyManager> {
public:
    explicit AlchemyPacket(AlchemyManager* mgr);
    void send_building_alchemy_collect_c2s(int32_t effect);
    void send_building_alchemy_speedup_c2s(int32_t effect, int32_t id, int32_t count);
};

class AlchemyManager : public BaseManager<AlchemyManager> {
public:
    AlchemyManager();

    int32_t getAlchemyLeftTime(int32_t effectid) const { return m_data.getAlchemyLeftTime(effectid); }
    bool canGainDrug(int32_t effectid) const { return m_data.canGainDrug(effectid); }
    bool checkCanGainAnyDurgs() const;
    void gain(int32_t effect, engine::Vector3 startPos);
    void alchemySpeedupC2s(int32_t id, int32_t count, int32_t effectid, int32_t reduceTime);
    AlchemyPacket& packet() { return m_packet; }
    AlchemyData& data() { return m_data; }

    void recv_building_alchemy_collect_init_s2c(const qz_net::building_alchemy_collect_init_s2c& msg);
    void recv_building_alchemy_collect_reinit_s2c(const qz_net::building_alchemy_collect_reinit_s2c& msg);
    void recv_building_alchemy_collect_update_s2c(const qz_net::building_alchemy_collect_update_s2c& msg);

    engine::Ref<AlchemyWnd> m_alchemywnd;
    engine::Ref<AlchemyDrugWnd> m_alchemydrugwnd;
    engine::Ref<AlchemyBatchUseWnd> m_alchemyspeedupwnd;
    int32_t m_reduceTime = 0;
    engine::Vector3 m_flyEffectStartPos;

private:
    AlchemyData m_data;
    AlchemyPacket m_packet;
};

// What the city asks of the alchemy (the building's marker and the tutorial's condition).
void installAlchemyServices();

} // namespace kt

#pragma once
// The output of the city's resource buildings, as the server pushes it: one record per building,
// the questions the city asks of it (output limit reached, storage full, anything to collect),
// the two collect requests and what a collection shows (a floating text and flying icons).
#include "core/BaseManager.h"
#include "defs/WndNameDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "protocol/records.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace qz_net {
struct building_res_error_s2c;
struct building_res_collect_init_s2c;
struct building_res_collect_reinit_s2c;
struct building_res_collect_update_s2c;
struct building_res_collect_success_s2c;
} // namespace qz_net

namespace kt {

struct BaseBuildingVo;
class BuildingResManager;
class BuildingResWnd;
class BuildingWarehouseWnd;

// One row of the resource window.
struct BuildingResInfoCellVo {
    std::string p_hintStr;
    std::string p_resSpName;
    int64_t p_amount = 0;
    bool p_showBar = false;
    float p_barValue = 0.0f;
    std::string p_barStr;
};
using BuildingResInfoCellVoPtr = std::shared_ptr<BuildingResInfoCellVo>;

class BuildingResData {
public:
    void initResData(const std::vector<qz_net::resource_output>& list);
    // Inserts or replaces each record; the locations in order.
    std::vector<int32_t> updateResInfo(const std::vector<qz_net::resource_output>& list);
    const qz_net::resource_output* getDataBylocaitonid(int32_t locationID) const;
    bool checkReachBuildingMaxLimit(int32_t locationid, int32_t buildingType, int32_t buildingLevel) const;
    bool checkReachBuildingMaxLimit(int32_t locationid, int32_t buildingType) const;
    const qz_net::resource_output* getBuildingResOutputByType(int32_t buildingtype) const;
    bool checkResCanGain(int32_t resType) const;
    bool checkResReachMaxLimit(int32_t locationid, int32_t buildingtype) const;
    std::vector<BuildingResInfoCellVoPtr> getResInfoVo(const qz_net::resource_output& record) const;

    // Hourly output of a building type at a level (-1 without its level effect), the output-hours
    // limit, and the building's output limit (their 32-bit product).
    static int32_t hourlyOutput(int32_t buildingType, int32_t level);
    static int32_t outputHoursLimit();
    static int32_t outputLimit(int32_t buildingType, int32_t level);
    static int64_t storageCapacity(int32_t resType);

private:
    std::map<int32_t, qz_net::resource_output> m_resInfoDic;
};

class BuildingResPacket : public ManagerPacket<BuildingResManager> {
public:
    explicit BuildingResPacket(BuildingResManager* mgr);
    void send_building_res_collect_c2s(int32_t location);
    void send_building_res_collect_one_key_c2s();
};

class BuildingResManager : public BaseManager<BuildingResManager> {
public:
    static constexpr std::string_view RES_WND = WndNameDefine::BUILDINGRESWND_WND_NAME;
    static constexpr std::string_view WAREHOUSE_WND = WndNameDefine::BUILDING_WAREHOUSE_WND_NAME;

    BuildingResManager();

    void gainRes(int32_t locationid, engine::Vector3 startPos);
    void send_building_res_collect_one_key_c2s() { m_packet.send_building_res_collect_one_key_c2s(); }
    bool checkResReachBuildingMaxLimit(int32_t locationid, int32_t buildingtype) const;
    bool checkResReachMaxLimit(int32_t locationid, int32_t buildingtype) const {
        return m_data.checkResReachMaxLimit(locationid, buildingtype);
    }
    bool checkResCanGain(int32_t resType) const { return m_data.checkResCanGain(resType); }
    bool getIsHaveReachBuildingMaxLimitAndNotOver() const;
    const qz_net::resource_output* getResOutputDataByBuildingtype(int32_t buildingtype) const;
    int64_t getResTotalCapacityByResType(int32_t resType) const { return BuildingResData::storageCapacity(resType); }

    void recv_building_res_collect_init_s2c(const qz_net::building_res_collect_init_s2c& msg);
    void recv_building_res_collect_reinit_s2c(const qz_net::building_res_collect_reinit_s2c& msg);
    void recv_building_res_collect_update_s2c(const qz_net::building_res_collect_update_s2c& msg);
    void recv_building_res_collect_success_s2c(const qz_net::building_res_collect_success_s2c& msg);

    BuildingResData& data() { return m_data; }
    const BuildingResData& data() const { return m_data; }
    engine::Vector3 flyStart() const { return m_flyEffectStartPos; }

    engine::Ref<BuildingResWnd> m_buildingreswnd;
    engine::Ref<BuildingWarehouseWnd> m_warehousewnd;

private:
    void registerWindows();

    BuildingResPacket m_packet;
    BuildingResData m_data;
    engine::Vector3 m_flyEffectStartPos{0.0f, 0.0f, 0.0f};
};

} // namespace kt

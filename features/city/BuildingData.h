#pragma once
// One city building's record (location, type, level, status) and the player's records by location.
// The store is filled and changed only by the building messages; everything else reads it.
// Records are shared: windows and nodes keep the record they show and see its later changes, and a
// record the store has dropped stays valid for whoever still holds it.
#include "core/OrderedMap.h"
#include "defs/BuildingDefine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qz_net {
struct building_data;
struct building_init_s2c;
struct building_reinit_s2c;
struct building_update_data_s2c;
} // namespace qz_net

namespace kt {

struct BaseBuildingVo {
    using State = BuildingDefine::BuildingState;

    BaseBuildingVo() = default;
    explicit BaseBuildingVo(const qz_net::building_data& data);
    // The building that stands at a location without being built: the location's default type at
    // level 1, idle. A location without a row gives type 0 (logged).
    explicit BaseBuildingVo(int32_t locationId);

    void updateData(const qz_net::building_data& data);

    bool getIsEmptyBuilding() const { return p_buildstatus == static_cast<int32_t>(State::EMPTY); }
    bool getIsBuilding() const { return p_buildstatus == static_cast<int32_t>(State::BUILDING); }
    bool getIsUpgrading() const { return p_buildstatus == static_cast<int32_t>(State::UPGRADEING); }
    bool getIsRemoving() const { return p_buildstatus == static_cast<int32_t>(State::REMOVING); }
    bool getIsInConstructQueue() const { return getIsBuilding() || getIsUpgrading() || getIsRemoving(); }
    // Any level from the type's maximum up.
    bool getIsArriveMaxLevel() const;

    int32_t p_locationId = 0;
    int32_t p_buildtype = 0;
    int32_t p_buildlevel = 0;
    int32_t p_buildstatus = 0;
};

using BaseBuildingVoPtr = std::shared_ptr<BaseBuildingVo>;

class BuildingData {
public:
    void initData(const qz_net::building_init_s2c& msg);
    void reinitData(const qz_net::building_reinit_s2c& msg);
    void _initData(const std::vector<qz_net::building_data>& list);
    // A location already stored keeps its record as it is.
    BaseBuildingVoPtr addBuildingData(const qz_net::building_data& data);
    // Changes the record at the message's location; an unknown location is left alone.
    void updateData(const qz_net::building_update_data_s2c& msg);
    void deleteBuildingData(int32_t location);

    bool getIsHaveBuildAtPos(int32_t location) const { return m_builddatas.contains(location); }
    BaseBuildingVoPtr getBuildDataAtPos(int32_t location) const;
    // Highest level of the type; among equal levels the first in store order.
    BaseBuildingVoPtr getMaxLevelBuildDataByType(int32_t type) const;
    // Starts from the type's first record whatever its level; a later one wins with a non-zero,
    // strictly lower level.
    BaseBuildingVoPtr getMinLevelBuildDataByType(int32_t type) const;
    int32_t getHadBuildingNumsByBuildingType(int32_t type) const;
    int32_t getMaxLevelByType(int32_t type) const;
    std::vector<BaseBuildingVoPtr> getbuildingVoByType(int32_t type) const;
    std::vector<BaseBuildingVoPtr> getAllBuildingVos() const;

private:
    OrderedMap<int32_t, BaseBuildingVoPtr> m_builddatas;
};

} // namespace kt

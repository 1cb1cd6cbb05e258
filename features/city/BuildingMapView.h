#pragma once
// What the building manager asks of the city building map while the map exists: the map is a
// behaviour on the city scene's "3DUI/BuildPanel" node, attached through CityServices.
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"
#include "engine/Signal.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kt {

class BuildingMapView : public KetravoBehaviour {
public:
    virtual void init() = 0;
    virtual void preLoadModels(bool isfirstJoin, int32_t mapstate, int32_t areaId, std::function<void()> endcall,
                               std::function<void(float)> progress) = 0;
    virtual void CreateBuildings(bool isfirstJoin, bool ishavefunc, int32_t mapstate, int32_t areaId,
                                 int32_t beatlocationId, int32_t buildinglocationId) = 0;
    virtual void toDestory() = 0;
    virtual int32_t mapState() const = 0;
    virtual int32_t areaId() const = 0;

    virtual void onClickBuildingCollider(engine::GameObject* object) = 0;
    virtual void onQuitFromArea(int32_t area) = 0;
    virtual void hideGuideRow() = 0;
    virtual void OnNewFuncOpenIds(const std::vector<int32_t>& ids) = 0;
    virtual void updateBuildingTipVisibleByBuildingType(int32_t type, int32_t location) = 0;
    virtual void MoveToMapLocation(int32_t location, std::function<void(bool)> endcall) = 0;
    virtual void MoveToMapBeforeArea(std::function<void(bool)> endcall) = 0;
    // Where a location's name shows, in world space.
    virtual engine::Vector3 getBuildingObjectNamePos(int32_t location) = 0;
};

} // namespace kt

/*
 * Turns touches on the city screen into camera and map actions: a pinch changes the field of view
 * within table limits, while drags and taps run through the base drag class first and are then
 * passed to the city map. The touch area made last registers itself on waking, so other code can
 * reach it through current(). The map is looked up anew on each event instead of being stored,
 * since it can come and go while the touch area lives. initDrag must run before pinching, as it
 * sets the limits that the zoom clamps to.
 */
#include "features/city/map/BuildingUITouch.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/BuildingDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "features/city/BuildingManager.h"
#include "features/city/map/BuildingMapControl.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/city_building.h"

#include <algorithm>

namespace kt {

namespace {
// The holder is a function-local static, so it is built on first use and does not depend on the
// start-up order of other globals.
engine::Ref<BuildingUITouch>& currentTouch() {
    static engine::Ref<BuildingUITouch> touch;
    return touch;
}
} // namespace

BuildingUITouch* BuildingUITouch::current() {
    return currentTouch().get();
}

void BuildingUITouch::_Awake() {
    Module::BaseMapDrag::_Awake();
    currentTouch() = this;
}

namespace {

constexpr float CAMERA_STOP_DISTANCE = 0.05f;
constexpr float TAP_LIMIT = 20.0f;
constexpr float PAN_RATE = 0.02f;

} // namespace

void BuildingUITouch::initDrag() {
    // The base set-up runs first so that the city's own values below have the last word.
    BaseMapDrag::initDrag();
    p_multiTouch = true;
    m_cameraminmovedis = CAMERA_STOP_DISTANCE;
    m_dragMax = TAP_LIMIT;
    m_rate = PAN_RATE;

    const auto* row =
        Proto::fixed_rows::BUILDING_COMMON_VALUE_BUILDINGMAP_FIELDOFVIEW.find("a pinch leaves the lens where it is");
    // The first value is the lower limit and the second the upper; further values are ignored.
    if (row && row->values.size() >= 2) {
        m_fieldofviewMin = static_cast<float>(row->values[0]);
        m_fieldofviewMax = static_cast<float>(row->values[1]);
    } else {
        // Without the limits a pinch would leave the lens where it is.
        if (row) {
            LoggerHelper::ErrorF("table build_com_proto row {} lacks the two field-of-view limits",
                                 Proto::fixed_rows::BUILDING_COMMON_VALUE_BUILDINGMAP_FIELDOFVIEW.key);
        }
        const float fov = m_worldCamera ? m_worldCamera->fieldOfView : 0.0f;
        // With both limits equal, the clamp in onMultiZoom yields this one value whatever the
        // pinch distance.
        m_fieldofviewMin = m_fieldofviewMax = fov;
    }

    // The city's own corners, not those of an interior loaded beside it.
    BuildingMapControl* map = BuildingMapControl::current();
    restrictToMapCorners(CornerNames::Plain, map ? map->cityThingGo() : nullptr);
}

void BuildingUITouch::onMultiZoom(float dis) {
    if (m_isLocked || !m_worldCamera) {
        return;
    }
    // A positive distance narrows the view and so zooms in: from 40, a distance of 100 takes off
    // 100 * 0.05 = 5 and gives 35. With limits of 30 and 50, a distance of -300 would reach 55 and
    // is held at 50.
    const float fov = m_worldCamera->fieldOfView - DRAG_FLY_RATE * dis;
    m_worldCamera->fieldOfView = std::max(m_fieldofviewMin, std::min(m_fieldofviewMax, fov));
}

void BuildingUITouch::onTouchMove() {
    BaseMapDrag::onTouchMove();
    if (BuildingMapControl* map = BuildingMapControl::current()) {
        map->onTouchMove();
    }
}

void BuildingUITouch::onTouchEnd() {
    // A tap on a building that leaves the city ends this area with the city.
    const engine::Ref<BuildingUITouch> self(this);
    BaseMapDrag::onTouchEnd();
    if (!self) {
        return;
    }
    // The map is fetched only after the base call, because the tap handled there may have removed
    // the one that showed before.
    if (BuildingMapControl* map = BuildingMapControl::current()) {
        map->onTouchEnd();
    }
}

void BuildingUITouch::onClickCollider(engine::GameObject* go) {
    // The building manager hands the tap to the map it made; without one, to the map that shows.
    if (Global::get<BuildingManager>() && Global::get<BuildingManager>()->getIsInMapBuildingScene()) {
        Global::get<BuildingManager>()->onClickBuildingCollider(go);
    } else if (BuildingMapControl* map = BuildingMapControl::current()) {
        map->onClickBuildingCollider(go);
    }
}

// The field of view is applied as given, without the pinch limits, so a camera flight may go
// beyond them; the next unlocked pinch brings it back into range.
void BuildingUITouch::setCameraPosAndAngleAndFieldOfView(engine::Vector3 pos, engine::Vector3 angles,
                                                         float fieldofview) {
    setCameraFromOut(pos, angles);
    if (m_worldCamera) {
        m_worldCamera->fieldOfView = fieldofview;
    }
}

} // namespace kt

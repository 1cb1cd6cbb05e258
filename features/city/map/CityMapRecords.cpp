/*
 * Answers the city map's questions by forwarding them to the building manager, the building rules
 * and the construct queues, and by reading two tables for outposts and positions. A building
 * travels to the map as a small view of plain values plus the record it came from, held in a
 * std::any; the picture and level rules unpack that record again and have an answer ready when it
 * is absent. Set-up installs the map component, the outpost question and the touch handler as
 * callbacks, which look up their managers only when called.
 */
#include "features/city/map/CityMapRecords.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/UIDefine.h"
#include "engine/GameObject.h"
#include "features/city/BuildingManager.h"
#include "features/city/BuildingUtil.h"
#include "features/city/CityServices.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/city/map/BuildingMapControl.h"
#include "features/city/map/BuildingUITouch.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/mainui/MainUITouches.h"
#include "tables/RowLookup.h"
#include "tables/city_building.h"

namespace kt {

namespace citytables {

// Gives the first condition value of the area's row. A missing row and a row without conditions
// both give 0, so callers can't tell the two apart.
int32_t areaOutpost(int32_t area) {
    const auto* row = Proto::findRow<Proto::build_area_proto>(int64_t{area});
    if (!row) {
        return 0;
    }
    // An area row without condition values opens by nothing the map can click.
    return row->contiditon_params.empty() ? 0 : row->contiditon_params[0];
}

// A missing row and a row whose outpost is 0 give the same answer; hasPosition tells them apart.
int32_t positionOutpost(int32_t location) {
    const auto* row = Proto::findRow<Proto::build_pos_proto>(location, Proto::mayLack);
    return row ? row->unlock_outpostid : 0;
}

bool hasPosition(int32_t location) {
    return Proto::findRow<Proto::build_pos_proto>(location, Proto::mayLack) != nullptr;
}

} // namespace citytables

namespace {

// The building record a map view carries, when it came from the building store.
const BaseBuildingVo* recordOf(const CityMapBuilding& b) {
    // The pointer form of any_cast returns null for an empty or differently typed value instead of
    // throwing. The match is exact: the record must have been stored as a BaseBuildingVoPtr.
    if (const auto* p = std::any_cast<BaseBuildingVoPtr>(&b.record)) {
        return p->get();
    }
    return nullptr;
}

} // namespace

namespace citymap {

// Type, level and queue state are copied at the moment of the call, so a view kept for later goes
// stale and has to be fetched again. The uiWorldPos field is left at its default here.
std::optional<CityMapBuilding> getBuildDataAtPos(int32_t location) {
    BaseBuildingVoPtr vo = Global::use<BuildingManager>().getBuildDataAtPos(location);
    if (!vo) {
        return std::nullopt;
    }
    CityMapBuilding b;
    b.location = location;
    b.type = vo->p_buildtype;
    b.level = vo->p_buildlevel;
    b.constructing = vo->getIsInConstructQueue();
    b.inConstructQueue = vo->getIsInConstructQueue();
    // Stored as the smart pointer itself, not as the object or a raw pointer, because recordOf
    // casts to exactly this type.
    b.record = vo;
    return b;
}

bool getIsUnLockAtArea(int32_t area) {
    return Global::use<BuildingManager>().getIsUnLockAtArea(area);
}

void setChooseBuildingLocation(int32_t location) {
    Global::use<BuildingManager>().setChooseBuildingLocation(location);
}

bool getBuildingTipVisibleByBuildingType(int32_t type, int32_t location) {
    return Global::use<BuildingManager>().getBuildingTipVisibleByBuildingType(type, location);
}

void onChallengeBuildingUnLock(int32_t outpost) {
    Global::use<BuildingManager>().onChallengeBuildingUnLock(outpost);
}

std::string getBuildingName(int32_t type) {
    return BuildingUtil::getBuildingName(type);
}

void setBuildingSp(engine::ui::UISprite& sprite, const CityMapBuilding& b, bool sameScale) {
    // A view with its record is drawn from the record; one without falls back to the type and
    // level it carries.
    if (const BaseBuildingVo* vo = recordOf(b)) {
        BuildingUtil::setBuildingSp(sprite, *vo, sameScale);
    } else {
        BuildingUtil::setBuildingSp(sprite, b.type, b.level, sameScale);
    }
}

void setBuildingTypeSp(engine::ui::UISprite& sprite, int32_t type, int32_t level, bool sameScale) {
    BuildingUtil::setBuildingSp(sprite, type, level, sameScale);
}

bool getIsCanLevelUp(int32_t type) {
    return BuildingUtil::getIsCanLevelUp(type);
}

// Without a record the answer is no, so a bare view is not reported as ready to level up.
bool getBuildingIsCanImmitilyLevelUp(const CityMapBuilding& b) {
    const BaseBuildingVo* vo = recordOf(b);
    return vo && BuildingUtil::getBuildingIsCanImmitilyLevelUp(*vo);
}

bool getIsArriveMaxLevel(const CityMapBuilding& b) {
    const BaseBuildingVo* vo = recordOf(b);
    // Without a record the building counts as being at its top level, which agrees with the "no"
    // of getBuildingIsCanImmitilyLevelUp.
    return !vo || BuildingUtil::getIsArriveMaxLevel(*vo);
}

bool getIsCanUnLockByOutPost(int32_t location) {
    return BuildingUtil::getIsCanUnLockByOutPost(location);
}

bool getIsCanNotUnLockFixBuildingByOutPost(int32_t location) {
    return BuildingUtil::getIsCanNotUnLockFixBuildingByOutPost(location);
}

bool getBuildQueueIsHaveFree() {
    return Global::use<ConstructQueueManager>().getBuildQueueIsHaveFree();
}

// The result holds the time left and the percentage as they stand now; a running countdown has to
// ask again. No queue at the location gives an empty optional, distinct from a queue with 0
// seconds left.
std::optional<CityMapQueue> getBuildingQueueByLocation(int32_t location) {
    ConstructQueueVoPtr q = Global::use<ConstructQueueManager>().getBuildingQueueByLocation(location);
    if (!q) {
        return std::nullopt;
    }
    return CityMapQueue{q->getLeftTime(), q->getPercentTime()};
}

} // namespace citymap

// Must run before a building panel or the main-building touch area is needed, since both are made
// through the callbacks set here.
void installCityMapServices() {
    auto& city = CityHooks::get();
    city.attachBuildingMap = [](engine::GameObject& buildPanel) -> BuildingMapView* {
        // Each call adds a new map component to the panel, so it should be called once per panel.
        return buildPanel.AddComponent<BuildingMapControl>();
    };
    city.getoutpostIdIsBeaten = [](int32_t outpost) {
        return Global::use<AreaUnlockManager>().getoutpostIdIsBeaten(outpost);
    };
    // The main screen's touch area in the main-building view is the city's.
    MainUITouches::add(UIDefine::UITYPE_MAINUI_MAIN_BUILDING, [](engine::GameObject& touchArea) -> engine::Behaviour* {
        // An existing touch component is reused here, so asking again for the same touch area does
        // not stack a second handler on it.
        return touchArea.GetOrAddComponent<BuildingUITouch>();
    });
}

} // namespace kt

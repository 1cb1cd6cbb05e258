/*
 * Fills a shared table of callbacks through which the city map asks about building records,
 * building rules, construct queues and the touch area, and also registers the map component and
 * the touch handler. Each callback captures nothing and finds its manager when it is called, so
 * installing them does not need the managers to exist yet. Building data goes out as a view of
 * copied values with the original record attached, and the rule callbacks take that record back
 * out of the view. The table helpers at the top stand apart from the callbacks and can be called
 * directly.
 */
#include "features/city/map/CityMapServices.h"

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
#include "features/mainui/UICenterManager.h"
#include "tables/city_building.h"

namespace kt {

namespace citytables {

// The outpost is the first condition value, so a row with the values 7 and 3 gives 7. A missing
// row is logged and gives 0, the same result as a row without conditions.
int32_t areaOutpost(int32_t area) {
    const auto* row = Proto::build_area_proto::Instance().Find(int64_t{area});
    if (!row) {
        LoggerHelper::ErrorF("table build_area_proto has no row {}", area);
        return 0;
    }
    // An area row without condition values opens by nothing the map can click.
    return row->contiditon_params.empty() ? 0 : row->contiditon_params[0];
}

// Unlike areaOutpost, a location without a row is not logged here: it simply has no outpost.
int32_t positionOutpost(int32_t location) {
    const auto* row = Proto::build_pos_proto::Instance().Find(int64_t{location});
    return row ? row->unlock_outpostid : 0;
}

int32_t rowId(std::string_view id) {
    // Text that decimalId does not accept becomes 0, so a caller has to treat 0 as "no row".
    return Proto::decimalId(id).value_or(0);
}

bool hasPosition(int32_t location) {
    return Proto::build_pos_proto::Instance().Find(int64_t{location}) != nullptr;
}

} // namespace citytables

namespace {

// The building record a map view carries, when it came from the building store.
const BaseBuildingVo* recordOf(const CityMapBuilding& b) {
    // Passing the address makes any_cast report a mismatch or an empty value as null rather than
    // by an exception, so a view built without a record is allowed.
    if (const auto* p = std::any_cast<BaseBuildingVoPtr>(&b.record)) {
        return p->get();
    }
    return nullptr;
}

// The map's questions answered by the building store, the building rules and the construct
// queues.
void installMapQuestions() {
    // The table is taken by reference, so the assignments below fill the shared one; running this
    // again replaces the callbacks with equal ones.
    CityMapServices& s = CityMapHooks::get();
    s.getBuildDataAtPos = [](int32_t location) -> std::optional<CityMapBuilding> {
        BaseBuildingVoPtr vo = Global::use<BuildingManager>().getBuildDataAtPos(location);
        if (!vo) {
            // An empty optional means that nothing stands at the location; the map must test for
            // it before reading any field.
            return std::nullopt;
        }
        CityMapBuilding b;
        b.location = location;
        b.type = vo->p_buildtype;
        b.level = vo->p_buildlevel;
        b.constructing = vo->getIsInConstructQueue();
        b.inConstructQueue = vo->getIsInConstructQueue();
        // The smart pointer goes into the std::any unchanged. Storing another type, such as a raw
        // pointer, would make recordOf return null and send the rule callbacks down their
        // no-record branches.
        b.record = vo;
        return b;
    };
    s.getIsUnLockAtArea = [](int32_t area) { return Global::use<BuildingManager>().getIsUnLockAtArea(area); };
    s.setChooseBuildingLocation = [](int32_t location) {
        Global::use<BuildingManager>().setChooseBuildingLocation(location);
    };
    s.getBuildingTipVisibleByBuildingType = [](int32_t type, int32_t location) {
        return Global::use<BuildingManager>().getBuildingTipVisibleByBuildingType(type, location);
    };
    s.onChallengeBuildingUnLock = [](int32_t outpost) {
        Global::use<BuildingManager>().onChallengeBuildingUnLock(outpost);
    };

    s.getBuildingName = [](int32_t type) { return BuildingUtil::getBuildingName(type); };
    s.setBuildingSp = [](engine::ui::UISprite& sprite, const CityMapBuilding& b, bool sameScale) {
        // The record is preferred over the copied values, which serve only for a view that was put
        // together without one.
        if (const BaseBuildingVo* vo = recordOf(b)) {
            BuildingUtil::setBuildingSp(sprite, *vo, sameScale);
        } else {
            BuildingUtil::setBuildingSp(sprite, b.type, b.level, sameScale);
        }
    };
    s.setBuildingTypeSp = [](engine::ui::UISprite& sprite, int32_t type, int32_t level, bool sameScale) {
        BuildingUtil::setBuildingSp(sprite, type, level, sameScale);
    };
    s.getIsCanLevelUp = [](int32_t type) { return BuildingUtil::getIsCanLevelUp(type); };
    s.getBuildingIsCanImmitilyLevelUp = [](const CityMapBuilding& b) {
        const BaseBuildingVo* vo = recordOf(b);
        // The null test comes first and short-circuits, so the rule is never given a missing
        // record and the answer is then false.
        return vo && BuildingUtil::getBuildingIsCanImmitilyLevelUp(*vo);
    };
    s.getIsArriveMaxLevel = [](const CityMapBuilding& b) {
        const BaseBuildingVo* vo = recordOf(b);
        // The opposite default from the callback above: no record means the top level is reached,
        // so neither answer suggests that a bare view can be levelled.
        return !vo || BuildingUtil::getIsArriveMaxLevel(*vo);
    };
    s.getIsCanUnLockByOutPost = [](int32_t location) { return BuildingUtil::getIsCanUnLockByOutPost(location); };
    s.getIsCanNotUnLockFixBuildingByOutPost = [](int32_t location) {
        return BuildingUtil::getIsCanNotUnLockFixBuildingByOutPost(location);
    };

    s.getBuildQueueIsHaveFree = [] { return Global::use<ConstructQueueManager>().getBuildQueueIsHaveFree(); };
    s.getBuildingQueueByLocation = [](int32_t location) -> std::optional<CityMapQueue> {
        ConstructQueueVoPtr q = Global::use<ConstructQueueManager>().getBuildingQueueByLocation(location);
        if (!q) {
            return std::nullopt;
        }
        // Both figures are read once, at the time of the question, and do not count down by
        // themselves.
        return CityMapQueue{q->getLeftTime(), q->getPercentTime()};
    };
    s.getBuildTouch = []() -> engine::Behaviour* {
        // The center manager may be absent, in which case there is no touch area and the result is
        // null; callers have to check for that.
        return Global::get<UICenterManager>() ? Global::get<UICenterManager>()->getBuildTouch() : nullptr;
    };
}

} // namespace

// Belongs to game set-up, ahead of the first city load: the map's questions, the map component and
// the touch handler are all reached through what is registered here.
void installCityMapServices() {
    installMapQuestions();
    auto& city = CityHooks::get();
    city.attachBuildingMap = [](engine::GameObject& buildPanel) -> BuildingMapView* {
        // The panel owns the new component; the caller gets a plain pointer that is good only
        // while the panel's component lives.
        return buildPanel.AddComponent<BuildingMapControl>();
    };
    city.getoutpostIdIsBeaten = [](int32_t outpost) {
        return Global::use<AreaUnlockManager>().getoutpostIdIsBeaten(outpost);
    };
    // The main screen's touch area in the main-building view is the city's.
    MainUITouches::add(UIDefine::UITYPE_MAINUI_MAIN_BUILDING, [](engine::GameObject& touchArea) -> engine::Behaviour* {
        // Get-or-add keeps a single handler per touch area, however often the view is opened on
        // the same object.
        return touchArea.GetOrAddComponent<BuildingUITouch>();
    });
}

} // namespace kt

#include "features/city/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/ui/BattleScreenView.h"
#include "core/FeatureSetup.h"
#include "core/Global.h"
#include "defs/AlchemyDefine.h"
#include "defs/BuildingDefine.h"
#include "defs/ConstructQueueDefine.h"
#include "engine/ui/UIWidget.h"
#include "features/city/BuildingManager.h"
#include "features/city/CityQueueSetup.h"
#include "features/city/CitySetup.h"
#include "features/city/SlgEffectManager.h"
#include "features/city/alchemy/AlchemyManager.h"
#include "features/city/alchemy/AttrAddManager.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/city/map/BuildingEntries.h"
#include "features/city/map/BuildingMapControl.h"
#include "features/city/map/CityMapRecords.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/city/resources/BuildingResManager.h"
#include "features/city/windows/BuildingWindows.h"
#include "features/guide/GuideServices.h"
#include "features/items/ItemServices.h"
#include "features/player/GuideTargetFinders.h"
#include "world/WorldServices.h"

#include <array>

namespace kt::features::city {
namespace {

// The tutorial's questions and moves on the city: its buildings, queues, alchemy and area unlocks,
// and the building map with its camera.
void installGuideHooks() {
    auto& guide = GuideHooks::get();
    guide.buildingCountByType = [](int32_t type) {
        return Global::use<BuildingManager>().getHadBuildingNumsByBuildingType(type);
    };
    guide.hasFreeConstruct = [](int32_t queueType) {
        return Global::use<ConstructQueueManager>().getIsHaveFreeQueueByType(
            static_cast<ConstructQueueDefine::ConstructType>(queueType));
    };
    guide.alchemyCanGain = [] { return Global::use<AlchemyManager>().checkCanGainAnyDurgs(); };
    guide.areaOutpostIsBeaten = [](int32_t outpost) {
        return Global::use<AreaUnlockManager>().getoutpostIdIsBeaten(outpost);
    };
    guide.buildingOutpostIsBeaten = [](int32_t outpost) {
        return Global::use<AreaUnlockManager>().getBuildingoutpostIdIsBeaten(outpost);
    };
    guide.areaIsChecked = [](int32_t outpost) { return Global::use<AreaUnlockManager>().getoutpostIsClicked(outpost); };
    guide.getIsInMapBuildingScene = [] {
        return Global::get<BuildingManager>() && Global::get<BuildingManager>()->getIsInMapBuildingScene();
    };
    guide.mapBuildingState = [] {
        const BuildingMapView* map =
            Global::get<BuildingManager>() ? Global::get<BuildingManager>()->p_buildingmapcontrol.get() : nullptr;
        return map ? map->mapState() : 0;
    };
    guide.MoveToMapBeforeArea = [](int32_t areaId, std::function<void(bool)> end) {
        Global::use<BuildingManager>().MoveToMapBeforeArea(areaId, std::move(end));
    };
    guide.MoveToMapLocation = [](int32_t locationId, std::function<void(bool)> end) {
        Global::use<BuildingManager>().MoveToMapLocation(locationId, std::move(end));
    };
    guide.onChooseBuildAtPos = [](int32_t locationId) {
        BuildingMapView* map =
            Global::get<BuildingManager>() ? Global::get<BuildingManager>()->p_buildingmapcontrol.get() : nullptr;
        if (auto* control = dynamic_cast<BuildingMapControl*>(map)) {
            control->onChooseBuildAtPos(locationId);
        }
    };
}

// The battle flow returns from the area and building unlock fights to the city; the battle screen
// shows the boosts' items; the items scale rewards by the main building; the world leaves the city.
void installCityHooks() {
    auto& leave = Services<BattleLeaveServices>::get();
    leave.areaUnlockBack = [](bool won) { Global::use<BuildingManager>().onBackFromAreaUnLockBattle(won); };
    leave.gridUnlockBack = [](bool won) { Global::use<BuildingManager>().onBackFromBuildingUnLockBattle(won); };
    BattleScreenHooks::get().boostItemId = [](int32_t attrId) { return AttrAddManager::getItemIdByAttrId(attrId); };
    ItemHooks::get().getFirstBuildingLevelByType = [](int32_t type) -> std::optional<int32_t> {
        const auto buildings = Global::use<BuildingManager>().getbuildingVoByType(type);
        if (buildings.empty() || !buildings.front()) {
            return std::nullopt;
        }
        return buildings.front()->p_buildlevel;
    };
    World::WorldHooks::get().leaveMainCityBuildings = [] {
        if (Global::get<BuildingManager>()) {
            Global::get<BuildingManager>()->LeaveMainCityBuildings();
        }
    };
}

// A tap on the alchemy house gains the drugs that are ready; with none ready its window opens.
void addAlchemyEntry() {
    BuildingEntries::add(static_cast<int32_t>(BuildingDefine::BuildingType::LIANJINSHI), [](const CityMapBuilding& b) {
        AlchemyManager& alchemy = Global::use<AlchemyManager>();
        const auto& drugs = AlchemyDefine::DRUG_EFFECT_IDS;
        // Every product is asked before any is gained, so one gain cannot change the other's answer.
        std::array<bool, drugs.size()> ready{};
        for (size_t i = 0; i < drugs.size(); ++i) {
            ready[i] = alchemy.canGainDrug(drugs[i]);
        }
        bool any = false;
        for (size_t i = 0; i < drugs.size(); ++i) {
            if (ready[i]) {
                alchemy.gain(drugs[i], b.uiWorldPos);
                any = true;
            }
        }
        return any;
    });
}

// The tutorial's targets in the city: on the building map (only while it shows) an area's guarding
// outpost model and a location's building or anchor, and a building type's cell in the build
// choice window.
BuildingMapControl* shownBuildingMap() {
    const auto buildings = Global::get<BuildingManager>();
    return buildings && buildings->getIsInMapBuildingScene() ? BuildingMapControl::current() : nullptr;
}

} // namespace

void installGuideTargets() {
    using Area = GuideTargets::AreaType;
    static engine::Connections targets;
    targets = {};
    targets += GuideTargets::add(Area::BUILDING_AREA_CHOOSE, [](const std::string& p) -> engine::GameObject* {
        const auto area = guide_targets::idOf(p);
        BuildingMapControl* map = area ? shownBuildingMap() : nullptr;
        engine::Transform* anchor = map ? map->getoutpostModelPosTransform(*area) : nullptr;
        return anchor ? anchor->gameObject() : nullptr;
    });
    targets += GuideTargets::add(Area::BUILDING_POS_AREA, [](const std::string& p) -> engine::GameObject* {
        const auto location = guide_targets::idOf(p);
        BuildingMapControl* map = location ? shownBuildingMap() : nullptr;
        // A location with neither a building nor an anchor has no point to show.
        if (!map || (!map->buildingAt(*location) && map->getMapLocationPos(*location) == engine::Vector3::zero())) {
            return nullptr;
        }
        return guide_targets::scenePoint(map->getTrueMapLocationPos(*location));
    });
    targets += GuideTargets::add(Area::BUILDING_CREATE_CHOOSE,
                                 guide_targets::inWindow<BuildingCreateChooseWnd>(
                                     BuildingCreateChooseWnd::WND_NAME,
                                     [](BuildingCreateChooseWnd& w, int32_t type) { return w.getGuideWidget(type); }));
}

void registerFeature(FeatureSetup& setup) {
    setup.manager<SlgEffectManager>();
    setup.manager<BuildingManager>();
    setup.manager<ConstructQueueManager>();
    setup.manager<AreaUnlockManager>();
    setup.manager<AttrAddManager>();
    setup.manager<AlchemyManager>();
    setup.provides([] {
        installCityServices();
        installAlchemyServices();
        installAttrAddServices();
        // After the tutorial's: the city adds its touch handler to the main screen's.
        installCityMapServices();
        installGuideHooks();
        installCityHooks();
        addAlchemyEntry();
    });
    setup.provides(installGuideTargets);
    // The construct queues' poll runs from every game start, also after a restart.
    setup.onGameStart([](bool) { Global::use<ConstructQueueManager>().start(); });
    // The resource buildings, and the queue and resource windows: after the city map's answers, as
    // a resource building collects on a tap.
    setup.manager<BuildingResManager>();
    setup.provides([] {
        installCityQueueServices();
        installResourceHooks();
    });
    setup.provides(installQueueGuideTargets);
    setup.windows([] { registerCityQueueWindows(); });
}

} // namespace kt::features::city

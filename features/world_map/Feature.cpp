#include "features/world_map/Feature.h"

#include "core/AppServices.h"
#include "core/FeatureSetup.h"
#include "core/Global.h"
#include "features/guide/GuideServices.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/SceneEntry.h"
#include "features/recruiting/NewBarServices.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/WorldMapServices.h"
#include "features/world_map/WorldMapSetup.h"

namespace kt::features::world_map {
namespace {

// The tavern's windows turn the city camera onto the tavern building's content and back.
void installTavernCamera() {
    auto& bar = NewBarHooks::get();
    bar.getBuilding = [](int32_t type) -> engine::GameObject* {
        WorldCityBuilding* b = Global::use<WorldManager>().getBuilding(static_cast<MainCityCameraType>(type));
        return b ? b->CityThingGo.get() : nullptr;
    };
    bar.setShowBuilding = [](int32_t type, std::function<void()> arrived) {
        Global::use<WorldManager>().setShowBuilding(static_cast<MainCityCameraType>(type), std::move(arrived), false);
    };
    bar.backToMainCity = [](bool changeMainUI) { Global::use<WorldManager>().backToMainCity(changeMainUI); };
}

// The root of the city scene: the tutorial's camera rail reads its stations and the main screen
// hangs the building plates on its anchors. None outside the city.
engine::GameObject* cityRoot() {
    if (!Global::get<WorldManager>()) {
        return nullptr;
    }
    WorldCityBuilding* city = Global::get<WorldManager>()->getBuilding(MainCityCameraType::City);
    return city ? city->CityThingGo.get() : nullptr;
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<WorldManager>();
    setup.manager<HeadManager>();
    // After the login's and the battle flow's: the world manager takes over their first entry and
    // their way back to the main city.
    setup.provides([] {
        installWorldMapServices();
        installTavernCamera();
        GuideHooks::get().cityThingRoot = [] { return cityRoot(); };
        MainUIHooks::get().cityThingGo = [] { return cityRoot(); };
        WorldMapHooks::get().restartGame = [](bool kickedOut) { restartGame(kickedOut); };
        // A refused scene entry with nothing to give back goes home as the field's home button does.
        SceneEntryHooks::get().backToMainCity = [] { Global::use<WorldManager>().backToMainCity(true); };
    });
}

} // namespace kt::features::world_map

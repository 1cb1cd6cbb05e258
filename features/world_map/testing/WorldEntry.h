#pragma once
// The world map's entry for the client test harness: the managers the game start makes for the
// main screen, the scenes, the city, the technologies and the world, with their answers to the layers
// below, so a harness boot goes on from the login to the main city:
//
//     ASSERT_TRUE(bootToCity(testing::worldEntry, testing::cityShown)) << trace();
#include "core/EventCenterManager.h"
#include "core/Global.h"
#include "features/city/BuildingManager.h"
#include "features/city/CitySetup.h"
#include "features/city/SlgEffectManager.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroSetup.h"
#include "features/mainui/MainUISetup.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerSetup.h"
#include "features/tech/TechManager.h"
#include "features/tech/TechSetup.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/WorldMapSetup.h"
#include "world/WorldWiring.h"
#include "world/camera/CameraManager.h"
#include "world/scene/SceneManager.h"

namespace kt::testing {

inline void worldEntry() {
    Global::install<EventCenterManager>();
    Global::install<MainCharManager>();
    Global::install<MainLordManager>();
    Global::install<FunctionOpenManager>();
    Global::install<UICenterManager>();
    Global::install<HeroInfoManager>();
    Global::install<SceneManager>();
    Global::install<CameraManager>();
    Global::install<SlgEffectManager>();
    Global::install<BuildingManager>();
    Global::install<ConstructQueueManager>();
    Global::install<TechManager>();
    Global::install<WorldManager>();
    installPlayerServices();
    installMainUIServices();
    installHeroServices();
    World::installWorldWiring();
    installCityServices();
    installTechServices();
    installWorldMapServices();
}

// The world manager's city show has ended.
inline bool cityShown() {
    return Global::worldMgr && !Global::worldMgr->isShowingCity();
}

} // namespace kt::testing

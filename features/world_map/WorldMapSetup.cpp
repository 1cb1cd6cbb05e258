/*
 * Fills the service tables of login, player, battle, city, main UI, lord and world code with small
 * lambdas that forward to the world, building and plate managers. Installing calls none of those
 * managers: each lambda looks its manager up through Global when it is called, so no pointer to a
 * manager is kept here. The lambdas also adapt types between the two sides, turning plain integers
 * into camera types or flags and dropping arguments that a caller has no use for.
 */
#include "features/world_map/WorldMapSetup.h"

#include "battle/flow/BattleFlowServices.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "features/city/BuildingManager.h"
#include "features/city/CityServices.h"
#include "features/login/LoginServices.h"
#include "features/lord/LordServices.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/PlayerServices.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/SceneHeads.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/WorldMapServices.h"
#include "world/WorldServices.h"

#include <algorithm>

namespace kt {

void installWorldMapServices() {
    auto& login = Services<LoginHooks>::get();
    login.sendInitModule = [] { Global::use<WorldManager>().sendInitModule(); };
    login.showMainCity = [](bool isFirst) { Global::use<WorldManager>().showMainCity(isFirst); };
    login.onFirstJoinGame = [] { Global::use<WorldManager>().onFirstJoinGame(); };

    auto& player = PlayerHooks::get();
    player.addSceneChangedFunc = [](std::function<void()> fn, SceneCallPriority priority) {
        // The pending call takes an Args, while the player feature hands over a function without
        // parameters, so the wrapper ignores the empty Args passed with it. No replace function is
        // given and needLoading stays false, both by default.
        Global::use<WorldManager>().addSceneChangedFunc([fn = std::move(fn)](const Args&) { fn(); }, {}, priority);
    };
    player.backToMainCity = [](bool changeUI) { Global::use<WorldManager>().backToMainCity(changeUI); };

    auto& leave = BattleLeaveHooks::get();
    // Zero becomes false and every other value true, so 2 and -1 both ask for the main UI change.
    leave.backToMainCity = [](int32_t arg) { Global::use<WorldManager>().backToMainCity(arg != 0); };
    leave.addSceneChangedFunc = [](std::function<void()> fn) {
        // This hook carries no priority, so battle calls are fixed at BACK_WND, the same value a
        // SceneCall starts with.
        Global::use<WorldManager>().addSceneChangedFunc([fn = std::move(fn)](const Args&) { fn(); }, {},
                                                        SceneCallPriority::BACK_WND);
    };

    // The city's building manager carries the buildings of a city show.
    auto& map = WorldMapHooks::get();
    map.preLoadModels = [](bool isfirstJoin, std::function<void()> fin, std::function<void(int32_t)> process) {
        Global::use<BuildingManager>().preLoadModels(isfirstJoin, std::move(fin),
                                                     [process = std::move(process)](float p) {
                                                         // The wrapper passed on is never empty itself, so a
                                                         // missing progress callback has to be caught here;
                                                         // calling an empty std::function throws.
                                                         if (process) {
                                                             // Clamping comes before the cast, which truncates:
                                                             // 99.9 reports 99, 130 reports 100 and -5 reports 0.
                                                             process(static_cast<int32_t>(std::clamp(p, 0.0f, 100.0f)));
                                                         }
                                                     });
    };
    map.CreateMainCityBuildings = [](bool isfirstJoin, bool hasCall) {
        BuildingManager& b = Global::use<BuildingManager>();
        b.CreateMainCityBuildings(isfirstJoin, hasCall);
        LoggerHelper::InfoF("world: {} buildings placed in the city ({})", b.getAllBuildingVos().size(),
                            b.getIsInMapBuildingScene() ? "on its building map" : "no building map");
    };
    map.getIsInOutPostBuildingMap = [] { return Global::use<BuildingManager>().getIsInOutPostBuildingMap(); };

    // What the city asks of the world manager.
    auto& city = CityHooks::get();
    city.isShowBuilding = [] { return Global::use<WorldManager>().p_isshowbuilding; };
    city.getBuilding = [](int32_t cameraType) -> engine::GameObject* {
        // The integer is cast without a range check. A type with no view yields null, so callers
        // must be ready for a null object.
        WorldCityBuilding* view = Global::use<WorldManager>().getBuilding(static_cast<MainCityCameraType>(cameraType));
        return view ? view->CityThingGo.get() : nullptr;
    };
    city.getIsHaveSceneChangedFunc = [] { return Global::use<WorldManager>().getIsHaveSceneChangedFunc(); };
    city.backToMainCity = [](bool changeUI) { Global::use<WorldManager>().backToMainCity(changeUI); };

    MainUIHooks::get().MainUIInitFinish = [] { Global::use<WorldManager>().MainUIInitFinish(); };

    // What the college asks of the world manager: its sub-building shown, and its scene object.
    auto& lord = LordHooks::get();
    lord.setShowBuilding = [](int32_t cameraType, std::function<void()> fin) {
        Global::use<WorldManager>().setShowBuilding(static_cast<MainCityCameraType>(cameraType), std::move(fin), false);
    };
    // Reuses the function assigned to city.getBuilding above, so this line has to stay after that
    // assignment.
    lord.getBuildingObject = city.getBuilding;

    World::WorldHooks::get().isShowBuilding = [] { return Global::use<WorldManager>().p_isshowbuilding; };

    // The plates of the world's creatures are made, given back and moved by the plate registry.
    auto& world = World::WorldHooks::get();
    world.createCreatureHead = [](World::GOBaseCreature* creature) -> std::shared_ptr<World::BaseCreatureHead> {
        return Global::use<HeadManager>().createCreatureHead(creature);
    };
    world.disposeHead = [](const std::shared_ptr<World::BaseCreatureHead>& head) {
        // The cast shares ownership with the caller's pointer and gives null when the head is not
        // a BaseHead, so dispose can receive null.
        Global::use<HeadManager>().dispose(std::dynamic_pointer_cast<BaseHead>(head));
    };
    world.updateHeads = [] { Global::use<HeadManager>().update(); };
}

} // namespace kt

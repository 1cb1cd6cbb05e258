#include "features/world_map/WorldMapSetup.h"

#include "battle/flow/BattleFlowServices.h"
#include "core/Global.h"
#include "features/login/LoginServices.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/PlayerServices.h"
#include "features/world_map/WorldManager.h"
#include "world/WorldServices.h"

namespace kt {

void installWorldMapServices() {
    auto& login = Services<LoginHooks>::get();
    login.sendInitModule = [] { worldManager().sendInitModule(); };
    login.showMainCity = [](bool isFirst) { worldManager().showMainCity(isFirst); };
    login.onFirstJoinGame = [] { worldManager().onFirstJoinGame(); };

    auto& player = PlayerHooks::get();
    player.addSceneChangedFunc = [](std::function<void()> fn, SceneCallPriority priority) {
        worldManager().addSceneChangedFunc([fn = std::move(fn)](const Args&) { fn(); }, {}, priority);
    };
    player.backToMainCity = [](bool changeUI) { worldManager().backToMainCity(changeUI); };

    auto& leave = Services<BattleLeaveServices>::get();
    leave.backToMainCity = [](int32_t arg) { worldManager().backToMainCity(arg != 0); };
    leave.addSceneChangedFunc = [](std::function<void()> fn) {
        worldManager().addSceneChangedFunc([fn = std::move(fn)](const Args&) { fn(); }, {},
                                           SceneCallPriority::BACK_WND);
    };

    MainUIHooks::get().MainUIInitFinish = [] { worldManager().MainUIInitFinish(); };

    World::WorldHooks::get().isShowBuilding = [] { return worldManager().p_isshowbuilding; };
}

} // namespace kt

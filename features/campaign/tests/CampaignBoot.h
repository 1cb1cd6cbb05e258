#pragma once
// The game start of the campaign's end-to-end tests, and their battle flow: the battle tables and map layouts of the
// content, scenes shown by the scene manager, and the loading overlay of the loading manager.
#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "features/campaign/CampaignSetup.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/login/LoadingManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "world/scene/SceneManager.h"

#include <functional>
#include <optional>

namespace kt::testing {

inline void installContentBattleFlow() {
    auto& fs = Services<BattleFlowServices>::get();
    fs.battleTables = [] { return contentTables(); };
    fs.mapLayout = [](int32_t mapId) -> std::optional<MapLayout> {
        const MapLayout* l = contentLayouts().find(mapId);
        return l ? std::optional<MapLayout>(*l) : std::nullopt;
    };
    fs.showScene = [](int32_t mapId, std::function<void(int32_t)> progress, std::function<void()> done) {
        sceneManager().showScene(
            mapId, [done = std::move(done)](bool) { done(); }, std::move(progress));
    };
    fs.showLoading = [](int32_t type, int32_t arg) {
        loadingManager().ShowLoading(static_cast<LoadingType>(type), Args{arg});
    };
    fs.hideLoading = [](int32_t type) { loadingManager().HideLoading(static_cast<LoadingType>(type)); };
}

// The game start of the campaign's end-to-end tests: the world entry, the battle, field and
// campaign managers, `managers` (the feature's own), the campaign's services and the battle flow.
inline std::function<void()> campaignStart(std::function<void()> managers) {
    return [managers = std::move(managers)] {
        worldEntry();
        Global::install<BattleManager>();
        Global::install<FiledManager>();
        Global::install<OutPostManager>();
        managers();
        installCampaignServices();
        installContentBattleFlow();
    };
}

} // namespace kt::testing

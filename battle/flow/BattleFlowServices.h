#pragma once
// What the battle flow asks of the features above it: whether a tutorial runs (auto-battle then
// reads as off, and a running guide step may hold the battle), the player's auto-battle setting,
// and the loading overlay under which the multi-player loading window hangs. Each owner installs
// its part at set-up as Services<BattleFlowServices>; until then no tutorial runs, auto-battle is
// off and there is no overlay to hang under.
#include "core/Services.h"

#include <functional>

namespace kt {

namespace engine {
class GameObject;
}

struct BattleFlowServices {
    std::function<bool()> getIsGuiding;
    std::function<bool()> getAutoBattleOpen;
    // The overlay window's object; none before it exists.
    std::function<engine::GameObject*()> loadingWnd;
};

} // namespace kt

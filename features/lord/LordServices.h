#pragma once
// What the lord profile, the college and the library ask of features built after them, installed
// by each owner at set-up: the world manager (showing a city sub-building and the scene object of
// a sub-building), the exchange ladder (whether a level is beaten) and the shops (the
// missing-stone dialog). Until installed, a question answers no or none and an action does
// nothing, logged once; the college then opens over the current view. The way back to the main
// city is the player state's hook.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt::engine {
class GameObject;
}

namespace kt {

struct LordServices {
    // Filled by world_map.
    // The world manager.
    Hook<void(int32_t cameraType, std::function<void()> fin)> setShowBuilding;
    Hook<engine::GameObject*(int32_t cameraType)> getBuildingObject;
    // Filled by campaign.
    // The exchange challenge ladder.
    Hook<bool(int32_t levelId)> exchangeFinished;
    // Filled by shops.
    // The shops: the dialog about missing stone.
    Hook<void(bool selfInitiated)> openBuyStoneWnd;
};

using LordHooks = Services<LordServices>;

} // namespace kt

#pragma once
// What the tower asks of a feature later in the build order: the treasure outposts' own record,
// which the tower's floor box and reward preview also show. Installed at set-up by the treasure
// feature as Services<TowerServices>; until then a treasure outpost reads as not challenged, on
// floor 0 (each logged once).
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

// Filled by treasures.
struct TowerServices {
    // The treasure outpost chain: whether an outpost was challenged, and its floor in its chain.
    Hook<bool(int32_t outpostId)> getOutPostIsChallenged;
    Hook<int32_t(int32_t outpostId)> getTreasureLevelByOutpostId;
};

using TowerHooks = Services<TowerServices>;

} // namespace kt

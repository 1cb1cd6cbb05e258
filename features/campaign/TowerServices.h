#pragma once
// What the tower asks of code that does not sit below it: the name plate over a floor model (the
// plate kinds live with the name plates) and the treasure outposts' own record, which the tower's
// floor box and reward preview also show. Installed at set-up as Services<TowerServices>; until
// then a floor has no plate, and a treasure outpost reads as not challenged on floor 0 (each
// logged once).
#include "core/Services.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace kt {

namespace World {
class BaseModel;
}

struct TowerServices {
    // The plate over a floor model: its floor number, its power and whether it is the floor to
    // fight next.
    std::function<void(const std::shared_ptr<World::BaseModel>& model, int32_t level, int64_t power, bool isTarget)>
        createPaTaHeader;
    // The treasure outpost chain: whether an outpost was challenged, and its floor in its chain.
    std::function<bool(int32_t outpostId)> getOutPostIsChallenged;
    std::function<int32_t(int32_t outpostId)> getTreasureLevelByOutpostId;
};

using TowerHooks = Services<TowerServices>;

} // namespace kt

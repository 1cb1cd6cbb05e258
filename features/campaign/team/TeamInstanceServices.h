#pragma once
// What the team instances ask of features later in the build order, installed by their owners at
// set-up: the activity hub follows the daily team boxes.
// Until installed, each does nothing (logged once).
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

// Filled by activity.
struct TeamInstanceServices {
    Hook<void(int32_t boxId)> onGroupoutpostBoxUpdate;
    // The activity hub's red dot of a kind (5 the team rewards).
    Hook<void(int32_t kind)> updateTipVisible;
};

using TeamInstanceHooks = Services<TeamInstanceServices>;

} // namespace kt

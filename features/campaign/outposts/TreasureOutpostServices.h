#pragma once
// What the outpost challenge window asks of the treasure outposts, a feature later in the build
// order: a treasure outpost's challenges left today, its challenge and sweep requests and its
// buy-challenge dialog. Installed at set-up by that feature as Services<TreasureOutpostServices>;
// until then a treasure outpost has no challenge left and its requests are not sent (each logged
// once). Whether it was challenged is the tower's question (TowerServices).
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

// Filled by treasures.
struct TreasureOutpostServices {
    Hook<int32_t(int32_t outpostId)> getLeftCount;
    Hook<void(int32_t outpostId)> sendChallenge;
    Hook<void(int32_t outpostId, int32_t times)> sendSweep;
    // `buyLeftType` an OutPostBuyLeftType.
    Hook<void(int32_t buyLeftType, int32_t outpostId)> openBuyChallengeWnd;
};

using TreasureOutpostHooks = Services<TreasureOutpostServices>;

} // namespace kt

#pragma once
// What the equipment windows ask of the features built after them: the gem-stone requests, the
// treasure and soul wearing requests. Each owner installs its call at set-up; until then the call
// logs "not available" once and sends nothing.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

struct EquipInfoServices {
    // Gem stones: level a stone up in the bag (its bag slot) or in a hole of an equipment item,
    // and take an inlaid stone out of its hole.
    std::function<void(int32_t slot)> sendGemStoneComposeInBag;
    std::function<void(int32_t equipSlot, int32_t holeIndex)> sendGemStoneComposeInEquip;
    std::function<void(int32_t equipSlot, int32_t holeIndex)> sendGemStoneRemove;
    // Treasures: move a treasure between slots (the same slot twice takes it off).
    std::function<void(int32_t srcSlot, int32_t desSlot)> sendTreasureEquip;
    // Souls: wear or take off a soul for a line-up position.
    std::function<void(int32_t srcSlot, int32_t field)> sendSoulWear;
};

using EquipInfoHooks = Services<EquipInfoServices>;

} // namespace kt

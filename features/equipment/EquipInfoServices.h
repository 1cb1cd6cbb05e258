#pragma once
// The gem-stone requests of the equipment detail windows that the shared equipment provider
// (EquipServices) does not carry yet: levelling a stone up and taking one out of its hole. Each owner installs its call
// at set-up; until then the call logs "not available" once and sends nothing.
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
};

using EquipInfoHooks = Services<EquipInfoServices>;

} // namespace kt

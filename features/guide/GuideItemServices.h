#pragma once
// What the tutorial's step conditions ask of the item feature, which is built after it: the bag's
// counts and the items the line-up wears. Installed by the item feature at set-up as
// Services<GuideItemServices>; until then the bag reads as empty and nothing as worn, so a
// condition that needs an item fails (logged once).
#include "core/Services.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace kt {

// Filled by items.
struct GuideItemServices {
    // How many items of a prototype the bag holds.
    Hook<int32_t(int32_t protoId)> itemNumByProto;
    // The role wears an item of the prototype (in the slot the prototype's row names).
    Hook<bool(int64_t roleId, int32_t protoId)> isEquipedProto;
    // The enhancement level of the item a hero wears in an equipment slot (numbered from 1, as the
    // item table's equipslot); none when the slot is empty.
    Hook<std::optional<int32_t>(int64_t heroId, int32_t equipSlot)> equipEnhanceLevel;
};

using GuideItemHooks = Services<GuideItemServices>;

} // namespace kt

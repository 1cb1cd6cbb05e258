#pragma once
// What skill tips ask of the item rules, which live above the battle: an attribute's name, whether
// an attribute key is shown as a percentage, and an attribute change as the item texts write it.
// The item rules install them at set-up as Services<BattleTipHooks>.
#include "core/Services.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kt {

// Filled by items.
struct BattleTipHooks {
    Hook<std::string(int32_t key)> getAttrOnlyStr;
    Hook<bool(int32_t key)> isPercentEffectKey;
    Hook<std::string(int32_t key, int64_t value)> getAttrEffectStr;
};

} // namespace kt

#pragma once
// What the arena asks of the rankings, which are built after it: the ranking button asks for a
// ranking list by type, and the reply opens the ranking window. Installed by the rankings' set-up
// as Services<ArenaServices>.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

// Filled by rankings.
struct ArenaServices {
    Hook<void(int32_t rankType)> send_rank_infos_c2s;
};

using ArenaHooks = Services<ArenaServices>;

} // namespace kt

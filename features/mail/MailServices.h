#pragma once
// What the foe letters ask of the cargo escort, which is built after them: the replay of a
// robbed escort's battles by its record. Installed by the escort's set-up as
// Services<MailServices>.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

// Filled by guild_escort.
struct MailServices {
    Hook<void(int64_t recordId)> escortReplay;
};

using MailHooks = Services<MailServices>;

} // namespace kt

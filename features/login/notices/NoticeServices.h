#pragma once
// What the announcement window asks of features built after it, filled at set-up.
#include "core/Services.h"

#include <functional>

namespace kt {

// Filled by gold_egg.
struct NoticeServices {
    // The server gifts' pop-up, held back while the announcements show, announced once they close.
    Hook<void()> showNewGiftTip;
};

using NoticeHooks = Services<NoticeServices>;

} // namespace kt

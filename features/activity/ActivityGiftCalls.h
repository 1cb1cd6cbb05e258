#pragma once
// What the hub's message handlers and callbacks tell the gift and fund windows, installed by their
// feature at set-up as Services<ActivityGiftCalls>. Each call reaches a window only while it is
// open; the windows' feature makes that check, since it keeps the open windows.
#include "core/Services.h"
#include "protocol/activity_gift.h"

#include <cstdint>
#include <functional>

namespace kt {

// Filled by activity_gifts.
struct ActivityGiftCalls {
    // The level gifts: the stored state of the gift of a lord level changed.
    Hook<void(int32_t level, int32_t tag)> levelGiftStateChange;
    // The food window.
    Hook<void()> foodTypeChange;
    Hook<void()> foodEatSuccess;
    // The growth fund: bought, and a level taken.
    Hook<void()> growthBuyChange;
    Hook<void(int32_t level)> growthLevelTaken;
    // The accumulated gold spending.
    Hook<void()> accCostActChange;
    Hook<void()> accCostGoldChange;
    Hook<void(int32_t grade)> accCostGradeTaken;
    // The open gift: a changed counter or state; an opening, true when an open window shows it.
    Hook<void()> openGiftChange;
    Hook<bool(const qz_net::open_gift_open_success_s2c&)> openGiftOpened;
    // The login gift, once its window is built.
    Hook<void()> loginGiftChange;
    // The callbacks of charging, VIP and the team instances.
    Hook<void()> cardUpdate;
    Hook<void()> vipExpChange;
    Hook<void(int32_t boxId)> teamBoxUpdate;
};

using ActivityGiftHooks = Services<ActivityGiftCalls>;

} // namespace kt

#pragma once
// What the quest board asks of features built after it, installed by their owners at set-up as
// Services<QuestBoardServices>. Until then the player's VIP level reads 0, no guild quest is
// finished and the purchase windows do not open; each logs "not available" once.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

struct QuestBoardServices {
    // Filled by vip.
    // The player's VIP level (VIP quests need it).
    Hook<int32_t()> getVipLevel;
    // Filled by guild.
    // Whether the player holds an accepted guild quest that is finished (the quest entry's dot).
    Hook<bool()> getIshaveMyAcceptFin;
    // Filled by shops.
    // The purchase windows of gold and money, opened when a deposit cannot be put up.
    Hook<void(bool)> openBuyGoldWnd;
    Hook<void(bool)> openBuyMoneyWnd;
};

using QuestBoardHooks = Services<QuestBoardServices>;

} // namespace kt

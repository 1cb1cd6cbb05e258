#pragma once
// What the hub's message handlers tell the activity panels, installed by the panels' feature at
// set-up as Services<ActivityPanelCalls>. Each call reaches a panel only while it is open; the
// panel's feature makes that check, since it keeps the open windows.
#include "core/Services.h"
#include "protocol/dice.h"

#include <cstdint>
#include <functional>

namespace kt {

struct ActivityPanelCalls {
    // The accumulated charge, by activity type (13 the hero reward, 20 the mount reward).
    std::function<void(int32_t type)> accChargeRewardGet;
    std::function<void(int32_t type)> accChargeDaysUpdate;
    std::function<void()> accChargeHorseDayVipExp;
    // The accumulated quests.
    std::function<void(int32_t rewardId)> accTaskGetReward;
    std::function<void()> accTaskOpenCloseUpdate;
    std::function<void(int32_t star, int32_t count)> accTaskUpdateCount;
    // The dice board.
    std::function<void()> diceReinit;
    std::function<void(const qz_net::dice_throw_s2c&)> diceThrowFinish;
    std::function<void(const qz_net::dice_rewards_s2c&)> diceSureGo;
    // Beat the boss and the ten-hero draw.
    std::function<void()> beatBossActChange;
    std::function<void()> beatBossProgressChange;
    std::function<void()> drawTenHeroActChange;
    std::function<void()> drawTenHeroProgressChange;
};

using ActivityPanelHooks = Services<ActivityPanelCalls>;

} // namespace kt

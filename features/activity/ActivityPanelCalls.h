#pragma once
// What the hub's message handlers and callbacks tell the activity panels, installed by the panels'
// features at set-up as Services<ActivityPanelCalls>. Each call reaches a panel only while it is
// open; the panel's feature makes that check, since it keeps the open windows.
#include "core/Services.h"
#include "protocol/dice.h"

#include <cstdint>
#include <functional>

namespace kt {

struct ActivityPanelCalls {
    // Filled by activity_panels.
    // The accumulated charge, by activity type (13 the hero reward, 20 the mount reward).
    Hook<void(int32_t type)> accChargeRewardGet;
    Hook<void(int32_t type)> accChargeDaysUpdate;
    Hook<void()> accChargeHorseDayVipExp;
    // The accumulated quests.
    Hook<void(int32_t rewardId)> accTaskGetReward;
    Hook<void()> accTaskOpenCloseUpdate;
    Hook<void(int32_t star, int32_t count)> accTaskUpdateCount;
    // The dice board.
    Hook<void()> diceReinit;
    Hook<void(const qz_net::dice_throw_s2c&)> diceThrowFinish;
    Hook<void(const qz_net::dice_rewards_s2c&)> diceSureGo;
    // Beat the boss and the ten-hero draw.
    Hook<void()> beatBossActChange;
    Hook<void()> beatBossProgressChange;
    Hook<void()> drawTenHeroActChange;
    Hook<void()> drawTenHeroProgressChange;
    // Filled by sign_in.
    // The monthly sign-in: a day signed, the server day changed, the month's state sent again, a
    // box taken.
    Hook<void(int32_t day)> signUpdate;
    Hook<void()> signDayChange;
    Hook<void()> signMonthChange;
    Hook<void(int32_t accId)> signAccUpdate;
};

using ActivityPanelHooks = Services<ActivityPanelCalls>;

} // namespace kt

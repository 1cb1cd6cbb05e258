#pragma once
// What the settings feature asks of the layers and features above it, installed by each owner at
// set-up as Services<SettingServices>: the launcher's restart and quality level, the bag's rename
// cards, the lord profile's card count refresh, and the game-services account of the achievements
// feature.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

struct SettingServices {
    // Filled by settings.
    // The launcher: ends the play and starts the game again in this process.
    Hook<void(bool kickedOut)> restartGame;
    // The launcher's quality level: the lowest (1), and the full level again.
    Hook<void(int32_t level)> setPerformanceLevel;
    Hook<void()> resetPerformance;

    // Filled by items.
    // The bag: how many item records are rename cards (type 0, detail type 101).
    Hook<int32_t()> changeNameCardNum;
    // Filled by lord.
    // The lord profile's name-and-gender window recounts its cards.
    Hook<void()> changeRoleOnChangeCardNum;

    // Filled by achievements.
    // The game-services account (achievements): signed in; sign in (with the waiting overlay when
    // asked) and then run the action; the two pages of the service.
    Hook<bool()> isGoogleLogin;
    Hook<void(bool showLoading, std::function<void()> done)> autoLoginGoogle;
    Hook<void()> achievementShow;
    Hook<void()> leaderboardsShow;
};

using SettingHooks = Services<SettingServices>;

} // namespace kt

#pragma once
// What the application itself offers the features: restarting and leaving the game, the launch
// window, the performance level. The launcher installs these at set-up; a feature's hooks call
// them, since no feature sees the launcher.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

// Filled by the core wiring.
struct AppServices {
    // Back to the login, or (kickedOut) back after the server ended the session.
    Hook<void(bool kickedOut)> restartGame;
    // Leaves the game; proactive when the player chose to.
    Hook<void(bool proactive)> exitGame;
    // Asks the player before a restart.
    Hook<void()> showRestartGameTips;
    // The store's review build shows a reduced game.
    Hook<bool()> isIOSReview;
    // Closes the launch window once the first scene stands.
    Hook<void()> destroyLoadWnd;
    Hook<void(int32_t level)> setPerformanceLevel;
    Hook<void()> resetPerformance;
};

inline void restartGame(bool kickedOut) {
    Services<AppServices>::call("restart", &AppServices::restartGame, kickedOut);
}

} // namespace kt

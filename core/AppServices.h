#pragma once
// What the application itself offers the features: restarting and leaving the game, the launch
// window, the performance level. The launcher installs these at set-up; a feature's hooks call
// them, since no feature sees the launcher.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

struct AppServices {
    // Back to the login, or (kickedOut) back after the server ended the session.
    std::function<void(bool kickedOut)> restartGame;
    // Leaves the game; proactive when the player chose to.
    std::function<void(bool proactive)> exitGame;
    // Asks the player before a restart.
    std::function<void()> showRestartGameTips;
    // The store's review build shows a reduced game.
    std::function<bool()> isIOSReview;
    // Closes the launch window once the first scene stands.
    std::function<void()> destroyLoadWnd;
    std::function<void(int32_t level)> setPerformanceLevel;
    std::function<void()> resetPerformance;
};

inline void restartGame(bool kickedOut) {
    Services<AppServices>::call("restart", &AppServices::restartGame, kickedOut);
}

} // namespace kt

#pragma once
// The game start's needs of the layers that fill them at set-up: the publisher channel and the
// login feature. Here, below both, so that each fills its own part.
#include "core/Services.h"

#include <functional>

namespace kt {

// What the game start asks of the layers that fill it at set-up (the channel layer and the login
// feature); each is reported once as unanswered while unset.
struct GameStartServices {
    // The publisher channel: whether it handles the back key's exit itself, and the exit message.
    std::function<bool()> exitgameHook;
    std::function<void()> exitgame;
    // Google Play edition whose device account is not bound.
    std::function<bool()> unboundGooglePlayAccount;
    // Notifications when the application pauses and quits; the customer-service chat's log-out.
    std::function<void(bool paused)> applicationPauseHook;
    std::function<void()> applicationExitHook;
    std::function<void()> customerServiceLogout;
    // The server list, the gate check and the automatic login.
    std::function<void(std::function<void()> ok, std::function<void()> failed)> startLoadServer;
    std::function<void()> startLoadLoop;
    std::function<void(std::function<void()> done)> checkServerGates;
    std::function<void()> autoLogin;
};

} // namespace kt

#pragma once
// The game start's needs of the layers that fill them at set-up: the publisher channel and the
// login feature. Here, below both, so that each fills its own part.
#include "core/Services.h"

#include <functional>

namespace kt {

// What the game start asks of the layers that fill it at set-up (the channel layer and the login
// feature); each is reported once as unanswered while unset.
struct GameStartServices {
    // Filled by the platform wiring.
    // The publisher channel: whether it handles the back key's exit itself, and the exit message.
    Hook<bool()> exitgameHook;
    Hook<void()> exitgame;
    // Filled by account_binding.
    // Google Play edition whose device account is not bound.
    Hook<bool()> unboundGooglePlayAccount;
    // Filled by the platform wiring.
    // Notifications when the application pauses and quits; the customer-service chat's log-out.
    Hook<void(bool paused)> applicationPauseHook;
    Hook<void()> applicationExitHook;
    Hook<void()> customerServiceLogout;
    // Filled by login.
    // The server list, the gate check and the automatic login.
    Hook<void(std::function<void()> ok, std::function<void()> failed)> startLoadServer;
    Hook<void()> startLoadLoop;
    Hook<void(std::function<void()> done)> checkServerGates;
    Hook<void()> autoLogin;
};

} // namespace kt

#pragma once
// What the login road asks of the layers above it and of features built after it, filled at
// set-up by their owners: the world manager carries the first entry, the battle flow the opening
// scenario.
#include "core/Hook.h"

#include <functional>
#include <string>

namespace qz_net {
struct plot_script_battle_data_s2c;
}

namespace kt {

struct LoginHooks {
    // Filled by login.
    // The launcher's store-review flag.
    Hook<bool()> isIOSReview;
    // Quits the application (the game start's exit).
    Hook<void(bool)> exitGame;
    // The game start's restart question and restart; the launcher's loading screen removed.
    Hook<void()> showRestartGameTips;
    Hook<void(bool kickedOut)> restartGame;
    Hook<void()> destroyLoadWnd;
    // Filled by world_map.
    // The world manager: the world initialisation request, the main city as the first entry, the
    // first entry itself.
    Hook<void()> sendInitModule;
    Hook<void(bool isFirst)> showMainCity;
    Hook<void()> onFirstJoinGame;
    // Filled by the core wiring.
    // The battle flow's opening scenario.
    Hook<void(const qz_net::plot_script_battle_data_s2c&)> createScenarioBattle;
    // Filled by lord.
    // Role creation, when the account has no role (a later feature).
    Hook<void()> showCreateRoleScene;
    // Filled by mainui.
    // The main screen's buttons of a tip key refreshed (the HUD coordinator).
    Hook<void(const std::string& tipKey)> updateBtnVisible;
    // Filled by activity.
    // Whether the Google activities are open (the activity manager): the account window offers
    // quick play only then.
    Hook<bool()> getGoogleActivityIsOpen;
};

} // namespace kt

#pragma once
// What the login road asks of the layers above it and of features built after it, filled at
// set-up by their owners: the world manager carries the first entry, the battle flow the opening
// scenario.
#include <functional>
#include <string>

namespace qz_net {
struct plot_script_battle_data_s2c;
}

namespace kt {

struct LoginHooks {
    // The launcher's store-review flag.
    std::function<bool()> isIOSReview;
    // Quits the application (the game start's exit).
    std::function<void(bool)> exitGame;
    // The game start's restart question and restart; the launcher's loading screen removed.
    std::function<void()> showRestartGameTips;
    std::function<void(bool kickedOut)> restartGame;
    std::function<void()> destroyLoadWnd;
    // The world manager: the world initialisation request, the main city as the first entry, the
    // first entry itself.
    std::function<void()> sendInitModule;
    std::function<void(bool isFirst)> showMainCity;
    std::function<void()> onFirstJoinGame;
    // The battle flow's opening scenario.
    std::function<void(const qz_net::plot_script_battle_data_s2c&)> createScenarioBattle;
    // Role creation, when the account has no role (a later feature).
    std::function<void()> showCreateRoleScene;
    // The main screen's buttons of a tip key refreshed (the HUD coordinator).
    std::function<void(const std::string& tipKey)> updateBtnVisible;
    // Whether the Google activities are open (the activity manager): the account window offers
    // quick play only then.
    std::function<bool()> getGoogleActivityIsOpen;
};

} // namespace kt

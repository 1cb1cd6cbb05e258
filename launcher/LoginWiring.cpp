/*
 * Connects the login managers with the game start in both directions. GameStartServices lets the
 * game start call the server list and the login manager, and LoginHooks lets the login code reach
 * the game start, the launcher and the main screen. The targets are looked up inside the lambdas,
 * so wiring touches no manager instance.
 */
#include "launcher/LoginWiring.h"

#include "core/Global.h"
#include "defs/UIDefine.h"
#include "features/login/LoginManager.h"
#include "features/login/LoginRegistGiftManager.h"
#include "features/login/LoginServices.h"
#include "features/login/NoticeManager.h"
#include "features/login/ServerListManager.h"
#include "features/mainui/UICenterManager.h"
#include "launcher/GameHook.h"
#include "launcher/GameLauncher.h"
#include "launcher/GameStart.h"

namespace kt {

void wireLoginRoad() {
    GameHook::setFiller<LoginManager>();
    GameHook::setFiller<ServerListManager>();
    GameHook::setFiller<NoticeManager>();
    GameHook::setFiller<LoginRegistGiftManager>();

    auto& start = Services<GameStartServices>::get();
    start.startLoadServer = [](std::function<void()> ok, std::function<void()> failed) {
        // The callbacks arrive by value and are moved on, so the server list manager gets them
        // without another copy; they must not be used here after this line.
        serverListManager().startLoadServer(std::move(ok), std::move(failed));
    };
    start.startLoadLoop = [] { serverListManager().startLoadLoop(); };
    start.autoLogin = [] { loginManager().autoLogin(); };

    auto& hooks = Services<LoginHooks>::get();
    // The flag is read at each call, so a value set after the wiring still counts.
    hooks.isIOSReview = [] { return GameLauncher::isIOSReview; };
    hooks.exitGame = [](bool proactive) {
        // Without a GameStart instance the request is dropped silently; the restart tips and the
        // restart below behave the same way.
        if (GameStart* gs = GameStart::Instance()) {
            gs->exit(proactive);
        }
    };
    hooks.showRestartGameTips = [] {
        if (GameStart* gs = GameStart::Instance()) {
            gs->showRestartGameTips();
        }
    };
    hooks.restartGame = [](bool kickedOut) {
        if (GameStart* gs = GameStart::Instance()) {
            gs->restartGame(kickedOut);
        }
    };
    // Until the world manager enters the city scene, the first entry opens the main screen in its
    // city look at once.
    hooks.showMainCity = [](bool) { uiCenterManager().changeMainUI(UIDefine::UITYPE_MAINUI_MAIN_CITY); };
    hooks.updateBtnVisible = [](const std::string& tipKey) { uiCenterManager().UpdateBtnVisible(tipKey); };
    hooks.destroyLoadWnd = [] {
        if (GameLauncher* l = GameLauncher::Instance()) {
            l->destroyLoadWnd();
        }
    };
}

} // namespace kt

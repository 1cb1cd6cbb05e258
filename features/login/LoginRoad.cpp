/*
 * Runs the login's opening as a chain of callbacks: the server list, then the gates, then the
 * automatic login, each started only when the step before reports back.
 */
#include "features/login/LoginRoad.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "features/login/LoadingManager.h"
#include "features/login/LoginManager.h"
#include "features/login/ServerListManager.h"
#include "net/ServerGateMgr.h"

namespace kt {

void startLoginRoad() {
    Global::gameState = GameState::LOGIN;
    LoggerHelper::Info("login: loading the server list");
    loadingManager().ShowLoading(LoadingType::CONNECT_SERVER);
    serverListManager().startLoadServer(
        [] {
            ServerGateMgr::Instance().init([] {
                loadingManager().HideLoading(LoadingType::CONNECT_SERVER);
                loginManager().autoLogin();
            });
        },
        [] {
            // The gates' callback is not reached on this path, so the overlay is taken down here
            // as well.
            loadingManager().HideLoading(LoadingType::CONNECT_SERVER);
            LoggerHelper::Warning("login: the server list could not be loaded");
        });
}

} // namespace kt

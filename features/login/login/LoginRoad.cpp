/*
 * Chains the login steps through callbacks, so the gate list is requested only after the server
 * list has loaded, and the automatic login starts only from the gate callback.
 */
#include "features/login/login/LoginRoad.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/login/LoginManager.h"
#include "features/login/serverlist/ServerListManager.h"
#include "net/ServerGateMgr.h"

namespace kt {

void startLoginRoad() {
    Global::gameState = GameState::LOGIN;
    LoggerHelper::Info("login: loading the server list");
    // Stays up across both loads; the gate callback or the server-list failure callback takes it
    // down.
    Global::use<LoadingManager>().ShowLoading(LoadingType::CONNECT_SERVER);
    Global::use<ServerListManager>().startLoadServer(
        [] {
            ServerGateMgr::Instance().init([] {
                Global::use<LoadingManager>().HideLoading(LoadingType::CONNECT_SERVER);
                Global::use<LoginManager>().autoLogin();
            });
        },
        [] {
            // The road ends here without gates or login, and gameState is left at LOGIN.
            Global::use<LoadingManager>().HideLoading(LoadingType::CONNECT_SERVER);
            LoggerHelper::Warning("login: the server list could not be loaded");
        });
}

} // namespace kt

#include "features/login/LoginRoad.h"

#include "core/Global.h"
#include "core/KetravoBehaviour.h"
#include "core/log/LoggerHelper.h"
#include "features/login/LoadingManager.h"
#include "features/login/LoginManager.h"
#include "features/login/LoginServices.h"
#include "features/login/ServerListManager.h"
#include "net/ServerGateMgr.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/UIServices.h"

namespace kt {
namespace {

void onServerListFailed() {
    loadingManager().HideLoading(LoadingType::CONNECT_SERVER);
    LoggerHelper::Warning("login: the server list could not be loaded");
    if (!Global::dialogMgr) {
        return;
    }
    DialogArgs d;
    d.info = UIUtils::lanStr("ServerListReqErrorTips");
    d.btnLeftstr = UIUtils::lanStr("ServerListReqErrorExit");
    d.btnRightstr = UIUtils::lanStr("ServerListReqRetry");
    d.btnLeftFunc = [](MessageResult) { Services<LoginHooks>::call("exit", &LoginHooks::exitGame, false); };
    d.btnRightFunc = [](MessageResult) {
        loadingManager().ShowLoading(LoadingType::CONNECT_SERVER);
        auto* gs = Services<UIFactories>::callOr("game start", &UIFactories::gameStart, nullptr);
        if (gs) {
            gs->DelayCall(5.0f, [] { serverListManager().startLoadLoop(); });
        } else {
            serverListManager().startLoadLoop();
        }
    };
    d.isAutoClose = false;
    dialogManager().ShowTopDialog(d);
}

} // namespace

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
        [] { onServerListFailed(); });
}

} // namespace kt

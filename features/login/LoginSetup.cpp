/*
 * Connects the interface, network, world and battle layers to the login's managers by filling
 * their hooks, and requests the loading overlay's layout. The hooks fetch a manager at each call,
 * so they follow whichever one is registered then. Queries that may come early test for a missing
 * manager and answer with a default.
 */
#include "features/login/LoginSetup.h"

#include "battle/flow/BattleFlowServices.h"
#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/Time.h"
#include "features/login/loading/BlackWnd.h"
#include "features/login/loading/BlurWnd.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/loading/LoadingWnd.h"
#include "features/login/login/LoginData.h"
#include "features/login/login/LoginManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "net/NetHooks.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/windows/UIServices.h"
#include "world/WorldServices.h"

namespace kt {

void installLoginServices() {
    auto& ui = Services<UIServices>::get();
    ui.ShowLoading = [](LoadingKind type, const Args& args) { Global::use<LoadingManager>().ShowLoading(type, args); };
    ui.HideLoading = [](LoadingKind type, const Args& args) { Global::use<LoadingManager>().HideLoading(type, args); };

    auto& net = Services<NetHooks>::get();
    net.showLoading = [](LoadingType type) { Global::use<LoadingManager>().ShowLoading(type); };
    net.hideLoading = [](LoadingType type) { Global::use<LoadingManager>().HideLoading(type); };
    net.isInSceneLoading = [] {
        // Without a manager the answer is false, so nobody waits for a scene that is not loading.
        return Global::get<LoadingManager>() && Global::get<LoadingManager>()->isInSceneLoading();
    };
    // Floating texts wait while a scene loads behind the loading overlay.
    Services<FlyWordHooks>::get().isInSceneLoading = [] {
        return Global::get<LoadingManager>() && Global::get<LoadingManager>()->isInSceneLoading();
    };
    // The reconnect dialog's retry: the failed address marked, the chosen server checked again.
    net.serverDiscountHook = [](const std::string& ip) { Global::use<LoginManager>().serverDiscountHook(ip); };
    net.checkServerConnected = [](std::function<void()> done) {
        // The manager reports a bool, but the network's callback takes none. The result is dropped
        // and done runs on true and false alike; an empty done is skipped.
        Global::use<LoginManager>().checkServerConnected([done = std::move(done)](bool) {
            if (done) {
                done();
            }
        });
    };
    net.accountUid = [] { return LoginData::Instance().uid; };
    net.roleId = [] { return PlayerIds::role().value(); };

    auto& world = World::WorldHooks::get();
    world.setLoadingPercent = [](int32_t percent) { Global::use<LoadingManager>().setPercent(percent); };

    BattleFlowHooks::get().loadingWnd = []() -> engine::GameObject* {
        // Null covers both a missing manager and an overlay whose layout has not arrived yet.
        LoadingWnd* wnd = Global::get<LoadingManager>() ? Global::get<LoadingManager>()->getWnd() : nullptr;
        return wnd ? wnd->gameObject() : nullptr;
    };
    world.serverHour = [] {
        // Until the manager of the server's time exists, the hour is worked out from the engine's
        // own clock.
        if (!Global::get<ServerDataTimeManager>()) {
            return TimeUtils::getDateTime(engine::Time::utcNowSeconds()).hour;
        }
        return Global::get<ServerDataTimeManager>()->getCurrentDateTime().hour;
    };

    auto& factories = Services<UIFactories>::get();
    // The window is added to the caller's object and returned as its base type, so the interface
    // layer needs no login header.
    factories.blackWnd = [](engine::GameObject& go) -> BlackWndBase* { return go.AddComponent<BlackWnd>(); };
    factories.blurWnd = [](engine::GameObject& go) -> BlurWndBase* { return go.AddComponent<BlurWnd>(); };
}

void createLoadingOverlay() {
    const std::vector<std::string> paths = Global::use<PathManager>().getWndPrefabPath(WndNameDefine::LOADING_WND);
    // The list is tested first because front() on an empty vector is undefined. Only the first
    // path is used.
    if (paths.empty() || paths.front().empty()) {
        LoggerHelper::Error("loading overlay: no template path for LoadingWnd");
        return;
    }
    Services<UIAssets>::call("interface assets", &UIAssets::getResource, paths.front(), [](const AssetObject& obj) {
        // The manager of the session of the moment; one that has its overlay already keeps it.
        if (Global::get<LoadingManager>()) {
            // The cast gives null when the asset is empty or not a game object, so
            // createLoadingLayer can receive a null template.
            Global::get<LoadingManager>()->createLoadingLayer(dynamic_cast<const engine::GameObject*>(obj.get()));
        }
    });
}

} // namespace kt

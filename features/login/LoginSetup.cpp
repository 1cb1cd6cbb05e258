#include "features/login/LoginSetup.h"

#include "battle/flow/BattleFlowServices.h"
#include "core/Global.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/Time.h"
#include "features/login/BlackWnd.h"
#include "features/login/BlurWnd.h"
#include "features/login/LoadingManager.h"
#include "features/login/LoadingWnd.h"
#include "features/login/ServerDataTimeManager.h"
#include "net/NetHooks.h"
#include "ui/windows/UIServices.h"
#include "world/WorldServices.h"

namespace kt {

void installLoginServices() {
    auto& ui = Services<UIServices>::get();
    ui.ShowLoading = [](LoadingKind type, const Args& args) { loadingManager().ShowLoading(type, args); };
    ui.HideLoading = [](LoadingKind type, const Args& args) { loadingManager().HideLoading(type, args); };

    auto& net = Services<NetHooks>::get();
    net.showLoading = [](LoadingType type) { loadingManager().ShowLoading(type); };
    net.hideLoading = [](LoadingType type) { loadingManager().HideLoading(type); };
    net.isInSceneLoading = [] { return Global::loadingMgr && Global::loadingMgr->isInSceneLoading(); };

    auto& world = World::WorldHooks::get();
    world.setLoadingPercent = [](int32_t percent) { loadingManager().setPercent(percent); };

    Services<BattleFlowServices>::get().loadingWnd = []() -> engine::GameObject* {
        LoadingWnd* wnd = Global::loadingMgr ? Global::loadingMgr->getWnd() : nullptr;
        return wnd ? wnd->gameObject() : nullptr;
    };
    world.serverHour = [] {
        if (!Global::servertimeMgr) {
            return TimeUtils::getDateTime(engine::Time::utcNowSeconds()).hour;
        }
        return Global::servertimeMgr->getCurrentDateTime().hour;
    };

    auto& factories = Services<UIFactories>::get();
    factories.blackWnd = [](engine::GameObject& go) -> BlackWndBase* { return go.AddComponent<BlackWnd>(); };
    factories.blurWnd = [](engine::GameObject& go) -> BlurWndBase* { return go.AddComponent<BlurWnd>(); };
}

void createLoadingOverlay() {
    const std::vector<std::string> paths = pathManager().getWndPrefabPath(WndNameDefine::LOADING_WND);
    if (paths.empty() || paths.front().empty()) {
        LoggerHelper::Error("loading overlay: no template path for LoadingWnd");
        return;
    }
    Services<UIAssets>::call("interface assets", &UIAssets::getResource, paths.front(), [](const AssetObject& obj) {
        // The manager of the session of the moment; one that has its overlay already keeps it.
        if (Global::loadingMgr) {
            Global::loadingMgr->createLoadingLayer(dynamic_cast<const engine::GameObject*>(obj.get()));
        }
    });
}

} // namespace kt

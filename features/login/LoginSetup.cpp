#include "features/login/LoginSetup.h"

#include "core/Global.h"
#include "engine/Time.h"
#include "features/login/BlackWnd.h"
#include "features/login/BlurWnd.h"
#include "features/login/LoadingManager.h"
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

} // namespace kt

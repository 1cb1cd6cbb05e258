/*
 * Fills in the hooks through which the window framework reaches this layer: one gate asked before
 * a window opens, and three factories for shared popups. Each factory adds its window component to
 * the given object, hands it the data and returns it as a BaseWnd.
 */
#include "features/player/PlayerSetup.h"

#include "core/Global.h"
#include "features/player/CommonResAndTimeCostWnd.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MessageBox.h"
#include "features/player/MultiUseWnd.h"
#include "ui/windows/UIServices.h"

namespace kt {

void installPlayerServices() {
    // Before the feature gate exists (the launcher's own windows) every window may open.
    Services<UIServices>::get().checkWndCanopenandFly = [](const std::string& wndname) {
        // The manager is looked up at each call, so one created or replaced after set-up is the
        // one asked.
        return !Global::get<FunctionOpenManager>() ||
               Global::get<FunctionOpenManager>()->checkWndCanopenandFly(wndname);
    };

    auto& f = Services<UIFactories>::get();
    f.messageBox = [](engine::GameObject& go, std::shared_ptr<DialogVo> vo) -> BaseWnd* {
        auto* w = go.AddComponent<MessageBox>();
        w->setData(std::move(vo));
        return w;
    };
    f.multiUseWnd = [](engine::GameObject& go, const std::any& vo, std::function<void(int32_t)> chosen,
                       std::function<void(int32_t)> changed, std::function<void()> close) -> BaseWnd* {
        auto* w = go.AddComponent<MultiUseWnd>();
        // A record that setData refuses is only logged there; the component is returned all the
        // same.
        w->setData(vo, std::move(chosen), std::move(changed), std::move(close));
        return w;
    };
    f.resAndTimeCostWnd = [](engine::GameObject& go, const std::any& data) -> BaseWnd* {
        auto* w = go.AddComponent<CommonResAndTimeCostWnd>();
        w->setData(data);
        return w;
    };
}

} // namespace kt

/*
 * Turns a layer choice into the interface root's object and copies a window's layout under it, for
 * the open handlers that the header's templates build.
 */
#include "ui/windows/WindowRegistration.h"

#include "core/log/LoggerHelper.h"
#include "engine/Instantiate.h"
#include "ui/root/UIManager.h"

#include <string>

namespace kt {

engine::GameObject* windowLayer(WindowLayer layer) {
    UIManager& ui = Global::use<UIManager>();
    // The layer is read from the root at each call, so it may be null while the root has none.
    switch (layer) {
    case WindowLayer::MainUI:
        return ui.mainUILayer.get();
    case WindowLayer::BattleFly:
        return ui.battleFlyLayer.get();
    case WindowLayer::WndBg:
        return ui.wndBgLayer.get();
    case WindowLayer::Wnd:
        return ui.wndLayer.get();
    case WindowLayer::PopWnd:
        return ui.popWndLayer.get();
    case WindowLayer::Tips:
        return ui.tipsLayer.get();
    case WindowLayer::Msg:
        return ui.msgLayer.get();
    case WindowLayer::UIEffect:
        return ui.uiEffectLayer.get();
    }
    return nullptr;
}

engine::GameObject* instantiateWindowLayout(const std::vector<engine::GameObject*>& objs, WindowLayer layer,
                                            std::string_view wndName) {
    // Only the first entry is checked, as it is the window's own layout; a caller that uses later
    // entries must test them itself.
    if (objs.empty() || !objs.front()) {
        LoggerHelper::ErrorF("window {}: its layout did not load", wndName);
        return nullptr;
    }
    return engine::Instantiate(objs.front(), windowLayer(layer));
}

} // namespace kt

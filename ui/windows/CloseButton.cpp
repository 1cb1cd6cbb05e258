#include "ui/windows/CloseButton.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <utility>

namespace kt {

void closeWindow(std::string_view wndName) {
    Services<UIServices>::call("interface sound", &UIServices::playUIEffectSound, "back.mp3", false);
    if (!wndName.empty()) {
        Global::use<PopWindowManager>().hide(wndName, {});
    }
}

void closeOnRelease(engine::GameObject* button, std::string_view wndName, std::function<void()> after) {
    if (!button) {
        return;
    }
    // The window is closed by its name, so the button itself holds the binding.
    widget::onRelease(button, button, [name = std::string(wndName), after = std::move(after)](engine::GameObject&) {
        closeWindow(name);
        if (after) {
            after();
        }
    });
}

} // namespace kt

#include "ui/windows/CloseButton.h"
#include "engine/ui/UIEventListener.h"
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
    engine::ui::UIEventListener::get(button)->onPress = [name = std::string(wndName),
                                                          after = std::move(after)](engine::GameObject*, bool pressed) {
        if (pressed) {
            return;
        }
        closeWindow(name);
        if (after) {
            after();
        }
    };
}

} // namespace kt

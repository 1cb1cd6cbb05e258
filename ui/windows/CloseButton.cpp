#include "ui/windows/CloseButton.h"
#include "defs/SoundDefine.h"
#include "engine/ui/UIEventListener.h"
#include "ui/windows/InterfaceSound.h"
#include "ui/windows/PopWindowManager.h"

#include <utility>

namespace kt {

void closeWindow(std::string_view wndName, CloseSound sound) {
    if (sound == CloseSound::Back) {
        widget::playSound(SoundDefine::BACKSOUND);
    }
    if (!wndName.empty()) {
        Global::use<PopWindowManager>().hide(wndName, {});
    }
}

void closeOnRelease(engine::GameObject* button, std::string_view wndName, std::function<void()> after,
                    CloseSound sound) {
    if (!button) {
        return;
    }
    engine::ui::UIEventListener::get(button)->onPress = [name = std::string(wndName), after = std::move(after),
                                                         sound](engine::GameObject*, bool pressed) {
        if (pressed) {
            return;
        }
        closeWindow(name, sound);
        if (after) {
            after();
        }
    };
}

} // namespace kt

/*
 * Hides a window by name through PopWindowManager, with its sound first; closeOnRelease puts that
 * same step behind a button's tap.
 */
#include "ui/windows/CloseButton.h"
#include "defs/SoundDefine.h"
#include "engine/ui/TapRelease.h"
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

void closeOnRelease(engine::GameObject* button, std::string_view wndName, CloseSound sound,
                    std::function<void()> after) {
    // The name is copied into a string because the text behind the view may be gone by the time of
    // the tap.
    engine::ui::onTapRelease(button, [name = std::string(wndName), after = std::move(after), sound] {
        closeWindow(name, sound);
        if (after) {
            after();
        }
    });
}

} // namespace kt

#pragma once
// What the settings windows share: binding a node's click or release to a window that may be gone
// by then, labels by path, and the close button's sound-then-hide.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIEventListener.h"

#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
}

namespace setting_ui {

// The label's text from a language key (nothing without a label).
void setKeyText(engine::ui::UILabel* label, const std::string& key, const std::vector<std::string>& params = {});
// Plays "back.mp3", then hides the window by its name.
void closeWithSound(std::string_view wndName);

// A click on `go` calls `fn` on the owner while the owner lives.
template <class Owner, class Fn> void onClick(engine::GameObject* go, Owner* owner, Fn fn) {
    if (!go) {
        return;
    }
    engine::Ref<Owner> self(owner);
    engine::ui::UIEventListener::get(go)->onClick = [self, fn](engine::GameObject*) {
        if (Owner* o = self.get()) {
            fn(*o);
        }
    };
}

// Close buttons act on the release of the press only.
template <class Owner, class Fn> void onRelease(engine::GameObject* go, Owner* owner, Fn fn) {
    if (!go) {
        return;
    }
    engine::Ref<Owner> self(owner);
    engine::ui::UIEventListener::get(go)->onPress = [self, fn](engine::GameObject*, bool pressed) {
        if (Owner* o = self.get(); o && !pressed) {
            fn(*o);
        }
    };
}

} // namespace setting_ui
} // namespace kt

#pragma once
// The few widget steps the team windows and panels repeat: find a child, show it, write a label,
// act on a button's release.
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"

#include <functional>
#include <string>
#include <string_view>

namespace kt::team_ui {

inline engine::GameObject* child(engine::GameObject* root, std::string_view path) {
    return root ? root->findChild(path) : nullptr;
}

inline void show(engine::GameObject* go, bool on) {
    if (go) {
        go->SetActive(on);
    }
}

inline void write(engine::GameObject* go, const std::string& text) {
    if (!go) {
        return;
    }
    auto* lb = go->GetComponent<engine::ui::UILabel>();
    (lb ? lb : go->AddComponent<engine::ui::UILabel>())->setText(text);
}

// Buttons of these windows act when the press ends.
inline void onRelease(engine::GameObject* go, std::function<void()> fn) {
    if (go) {
        engine::ui::UIEventListener::get(go)->onPress = [fn = std::move(fn)](engine::GameObject*, bool pressed) {
            if (!pressed) {
                fn();
            }
        };
    }
}

} // namespace kt::team_ui

#pragma once
// Small steps the mount tabs share: showing a node and setting a label's text, both doing nothing
// for a node the layout lacks.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"

#include <string>

namespace kt::ride_ui {

inline void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) {
        go->SetActive(on);
    }
}

inline void setText(const engine::Ref<engine::ui::UILabel>& lb, const std::string& text) {
    if (lb) {
        lb->setText(text);
    }
}

} // namespace kt::ride_ui

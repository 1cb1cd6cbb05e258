#pragma once
// Small helpers the battle screen's behaviours share: the window name their interface effects
// are grouped under, and showing or hiding a part that may be missing from a layout.
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <string>

namespace kt::battle_screen {

inline const std::string& wndName() {
    static const std::string name(WndNameDefine::BATTLE_UI);
    return name;
}

inline void setShown(engine::GameObject* go, bool shown) {
    if (go) {
        go->SetActive(shown);
    }
}

template <class T> void setShown(const engine::Ref<T>& part, bool shown) {
    if (T* t = part.get()) {
        t->gameObject()->SetActive(shown);
    }
}

} // namespace kt::battle_screen

#pragma once
// Small helpers the name plates share: their parts found by child path, local x moves, and a
// world point placed on the interface layer.
#include "engine/GameObject.h"
#include "engine/Math.h"

#include <string_view>

namespace kt {

class CameraManager;

bool worldToUiPosition(engine::Vector3 world, float lowered, engine::Vector3& out);

namespace heads {

// The interface layer the plates live on.
engine::GameObject* uiLayer();

// The installed camera manager, or the default one when none is installed.
const CameraManager& cameras();

inline engine::GameObject* child(engine::GameObject* root, std::string_view path) {
    if (!root) {
        return nullptr;
    }
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

template <class T> T* part(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = child(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

inline float localX(const engine::GameObject* go) {
    return go ? go->transform()->localPosition().x : 0.0f;
}

inline void setLocalX(engine::GameObject* go, float x) {
    if (go) {
        engine::Vector3 p = go->transform()->localPosition();
        p.x = x;
        go->transform()->setLocalPosition(p);
    }
}

inline void placeAt(engine::GameObject* go, engine::Vector3 world, float lowered) {
    engine::Vector3 ui;
    if (go && worldToUiPosition(world, lowered, ui)) {
        go->transform()->setPosition(ui);
    }
}

} // namespace heads
} // namespace kt

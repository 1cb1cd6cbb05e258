#pragma once
// What the features' tutorial-target finders share: the step's text parameter read as the id or
// index it names, the open window of a name as the class that owns the target, and a point of a
// scene handed over as an object whose position the tutorial window converts.
#include "core/Global.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "features/player/TipSources.h"
#include "ui/windows/PopWindowManager.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace kt::guide_targets {

// The whole parameter as a 32-bit integer; none for anything else (the target is then not found).
std::optional<int32_t> idOf(const std::string& param);

// The shown window of that name when it is of class W; none while it is closed or of another class.
template <class W> W* openWindow(std::string_view name) {
    const auto windows = Global::get<PopWindowManager>();
    return windows ? dynamic_cast<W*>(windows->getWndByname(name)) : nullptr;
}

inline engine::GameObject* objectOf(engine::GameObject* go) {
    return go;
}
inline engine::GameObject* objectOf(const engine::Component* c) {
    return c ? c->gameObject() : nullptr;
}

// A finder asking the open window `name` (of class W) for the widget of the step's id or index.
template <class W, class Get> GuideTargets::Finder inWindow(std::string_view name, Get get) {
    return [name, get](const std::string& param) -> engine::GameObject* {
        const std::optional<int32_t> id = idOf(param);
        W* wnd = id ? openWindow<W>(name) : nullptr;
        return wnd ? objectOf(get(*wnd, *id)) : nullptr;
    };
}

// The one marker object of the tutorial's scene points, moved to `world`; made again when the
// scene it stood in went away.
engine::GameObject* scenePoint(engine::Vector3 world);

} // namespace kt::guide_targets

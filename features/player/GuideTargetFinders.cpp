/*
 * Reads a tutorial step's parameter as a number and lends out one shared marker object for points
 * of a scene.
 */
#include "features/player/GuideTargetFinders.h"

#include "engine/Ref.h"

#include <charconv>

namespace kt::guide_targets {

std::optional<int32_t> idOf(const std::string& param) {
    int32_t v = 0;
    const char* end = param.data() + param.size();
    const auto [at, ec] = std::from_chars(param.data(), end, v);
    if (param.empty() || ec != std::errc() || at != end) {
        return std::nullopt;
    }
    return v;
}

// Callers share the marker: a second call also moves the point an earlier caller still holds.
engine::GameObject* scenePoint(engine::Vector3 world) {
    static engine::Ref<engine::GameObject> marker;
    if (!marker) {
        marker = engine::GameObject::Create("GuideScenePoint");
    }
    marker->transform()->setPosition(world);
    return marker.get();
}

} // namespace kt::guide_targets

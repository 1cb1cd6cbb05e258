/*
 * Keeps a camera's draw settings in a component on the camera's own object. The setters go through
 * a helper that adds the component on first use, while the getters only look it up and fall back
 * to defaults, so a query never changes the object.
 */
#include "engine/ui/CameraTarget.h"

#include "engine/Camera.h"
#include "engine/VisualRecorder.h"

#include <fmt/format.h>

namespace kt::engine::ui {

CameraTarget& CameraTarget::of(Camera& camera) {
    GameObject* go = camera.gameObject();
    if (auto* t = go->findComponent<CameraTarget>()) {
        return *t;
    }
    return *go->AddComponent<CameraTarget>();
}

void CameraTarget::setTargetTexture(Camera& camera, RenderTexturePtr target) {
    CameraTarget& t = of(camera);
    // Recorded before the move below, which leaves `target` null; a target 256 wide and 128 high
    // is noted as "256x128".
    VisualRecorder::record("camera.target", &camera,
                           target ? fmt::format("{}x{}", target->width(), target->height()) : std::string("none"));
    t.m_target = std::move(target);
}

RenderTexturePtr CameraTarget::targetTexture(const Camera& camera) {
    const GameObject* go = camera.gameObject();
    const auto* t = go ? go->findComponent<CameraTarget>() : nullptr;
    return t ? t->m_target : nullptr;
}

void CameraTarget::setRenderingPath(Camera& camera, RenderingPath path) {
    of(camera).m_path = path;
}

RenderingPath CameraTarget::renderingPath(const Camera& camera) {
    const GameObject* go = camera.gameObject();
    const auto* t = go ? go->findComponent<CameraTarget>() : nullptr;
    return t ? t->m_path : RenderingPath::UsePlayerSettings;
}

} // namespace kt::engine::ui

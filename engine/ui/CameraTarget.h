#pragma once
// Where a camera draws, kept on the camera's object: the screen, or a render texture it draws
// into every frame (a model camera's picture in a window), and the rendering path it asks for.
// Nothing is drawn headless; the settings are real state and binding a target is recorded
// ("camera.target", with the target's size or "none").
#include "engine/GameObject.h"
#include "engine/ui/Graphics.h"

#include <cstdint>

namespace kt::engine {

class Camera;

namespace ui {

enum class RenderingPath : int32_t { UsePlayerSettings = -1, Forward = 1, Deferred = 3 };

class CameraTarget final : public Component {
public:
    // None: the camera draws to the screen again.
    static void setTargetTexture(Camera& camera, RenderTexturePtr target);
    static RenderTexturePtr targetTexture(const Camera& camera);
    static void setRenderingPath(Camera& camera, RenderingPath path);
    static RenderingPath renderingPath(const Camera& camera);

private:
    static CameraTarget& of(Camera& camera);
    RenderTexturePtr m_target;
    RenderingPath m_path = RenderingPath::UsePlayerSettings;
};

} // namespace ui
} // namespace kt::engine

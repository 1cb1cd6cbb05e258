#pragma once
// Pictures of a camera taken once for a window's background: a blurred one (the backdrop of the
// windows that want it), cached while the camera stands still, and a grey one (the boss window of
// scripted battle scenes). And the mirror of the interface camera for right-to-left languages.
#include "core/BaseManager.h"
#include "engine/Asset.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Texture.h"

#include <cstdint>
#include <functional>

namespace kt::engine {
class Camera;
class GameObject;
} // namespace kt::engine

namespace kt::Module {

// A manager without a registry field: reached through its single instance (CaptureBG::Instance)
// and nothing else; the restart clean-up drops it with the other managers.
class CaptureBG : public BaseManager<CaptureBG> {
public:
    using Finish = std::function<void()>;

    // The blurred picture of a camera (the world or the interface camera), half the interface's
    // size, blurred at a further `iDownSample` halvings; the same texture, without rendering, while
    // the camera has not moved since the last one.
    engine::ui::TexturePtr Capture(engine::Behaviour* camera, float fBlurSize, int32_t iDownSample,
                                   int32_t iBlurIterations);
    // A new grey picture of a camera at the interface's size; the caller owns it.
    engine::ui::TexturePtr CaptureGrayTexture(engine::Behaviour* camera);

    // The full-screen plane some windows could fade over the picture; nothing sets it today.
    engine::GameObject* GetPlane() const { return m_kScreenPlane.get(); }
    void SetAlpha(float _fAlpha);
    void Clear();
    struct Mesh {
        std::vector<engine::Vector3> vertices;
        std::vector<engine::Vector2> uv;
        std::vector<int32_t> triangles;
    };
    Mesh CreateScreenPlaneMesh() const;
    std::vector<engine::Vector3> CalcVerts() const;
    static Mesh CreatePlaneMesh();

    engine::Ref<engine::GameObject> m_kScreenPlane;
    float Distance = 1.0f;
    Finish FinishFunc;
    engine::AssetRef<engine::Material> m_kRenderMaterial;

private:
    engine::AssetRef<engine::Material> m_kBlurMaterial;
    engine::ui::TexturePtr m_kBlurTexture;
    engine::Vector3 m_lastBlurPos;
};

// Flips its camera's picture left to right, once, before the first frame.
class MirrorCamera final : public engine::Behaviour {
public:
    static void MirrorFlipCamera(engine::Camera& camera);
    void Start() override;
    std::string_view typeName() const override { return "MirrorCamera"; }
};

} // namespace kt::Module

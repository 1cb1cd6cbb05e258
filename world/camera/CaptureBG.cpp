/*
 * Renders a camera into a temporary target, runs blur or grey shader passes over the picture and
 * reads the result back into a texture. The blur keeps its material, its texture and the camera
 * position of the last capture between calls, so a still camera costs no rendering; the grey path
 * builds everything anew. The remaining code computes a plane that fills the current camera's
 * view, and mirrors a camera through its projection.
 */
#include "world/camera/CaptureBG.h"

#include "core/assets/ShaderManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Physics.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISystem.h"
#include "ui/root/UIManager.h"
#include "world/camera/CameraManager.h"

#include <cmath>

namespace kt::Module {

using engine::Vector2;
using engine::Vector3;
using engine::ui::Graphics;
using engine::ui::RenderTexturePtr;

namespace {

// The last blurred picture is reused while the camera stays closer than this to where it stood.
constexpr float STILL_DISTANCE = 0.00001f;

int halfUp(int32_t v) {
    // Odd sizes round up: 1125 becomes 563.
    return static_cast<int>(std::ceil(static_cast<float>(v) * 0.5f));
}

engine::Material* materialOf(const char* shader) {
    return engine::CreateMaterial(ShaderManager::Instance().getShader(shader), nullptr, false);
}

} // namespace

engine::ui::TexturePtr CaptureBG::Capture(engine::Behaviour* camera, float fBlurSize, int32_t iDownSample,
                                          int32_t iBlurIterations) {
    if (!camera) {
        return nullptr;
    }
    const Vector3 pos = camera->transform()->position();
    // Position alone decides; rotation and the blur arguments play no part in the reuse.
    if (m_kBlurTexture && Vector3::Distance(pos, m_lastBlurPos) < STILL_DISTANCE) {
        return m_kBlurTexture;
    }
    m_lastBlurPos = pos;
    const int w = halfUp(UIScreen::Instance().getScreenW());
    const int h = halfUp(UIScreen::Instance().getScreenH());

    RenderTexturePtr source = Graphics::GetTemporary(w, h, 24);
    Graphics::Render(*camera, *source);
    Graphics::setActive(source);

    if (!m_kBlurMaterial) {
        m_kBlurMaterial = engine::AssetRef<engine::Material>(materialOf(ShaderManager::SHADER_UI_BLUR));
    }
    engine::Material* blur = m_kBlurMaterial.get();
    // The mask keeps the shift count within 0 to 31, so 33 acts as 1. A width of 960 with 2
    // halvings is blurred at 240.
    const int down = iDownSample & 31;
    const int w2 = w >> down;
    const int h2 = h >> down;
    RenderTexturePtr current = Graphics::GetTemporary(w2, h2, 0);
    Graphics::Blit(*source, *current, blur, 0);
    // Each round runs pass 1 and then pass 2 into fresh targets and releases its inputs, so
    // `current` is the one blur target alive between rounds. The parameter grows by one per round:
    // size 3 with 2 halvings gives 0.75, 1.75, 2.75. With no rounds only pass 0 applies.
    for (int32_t j = 0; j < iBlurIterations; ++j) {
        blur->properties().setFloat("_Parameter", fBlurSize / static_cast<float>(1 << down) + static_cast<float>(j));
        RenderTexturePtr vertical = Graphics::GetTemporary(w2, h2, 0);
        Graphics::Blit(*current, *vertical, blur, 1);
        Graphics::ReleaseTemporary(current);
        RenderTexturePtr horizontal = Graphics::GetTemporary(w2, h2, 0);
        Graphics::Blit(*vertical, *horizontal, blur, 2);
        Graphics::ReleaseTemporary(vertical);
        current = horizontal;
    }
    // ReadPixels takes no source and reads the active target, so the small blurred picture is
    // stretched back into `source` first, replacing the sharp one.
    Graphics::DiscardContents(*source);
    Graphics::Blit(*current, *source);
    Graphics::ReleaseTemporary(current);

    // Created once and overwritten by later captures, so whoever still holds the texture sees the
    // new picture too.
    if (!m_kBlurTexture) {
        m_kBlurTexture = std::make_shared<engine::ui::Texture>("CaptureBlur", w, h);
    }
    Graphics::ReadPixels(*m_kBlurTexture, w, h);
    // The target is deactivated before it goes back to the pool, so nothing keeps drawing into a
    // released one.
    Graphics::setActive(nullptr);
    Graphics::ReleaseTemporary(source);
    return m_kBlurTexture;
}

engine::ui::TexturePtr CaptureBG::CaptureGrayTexture(engine::Behaviour* camera) {
    if (!camera) {
        return nullptr;
    }
    const int w = UIScreen::Instance().getScreenW();
    const int h = UIScreen::Instance().getScreenH();
    auto texture = std::make_shared<engine::ui::Texture>("CaptureGray", w, h);
    RenderTexturePtr source = Graphics::GetTemporary(w, h, 24);
    Graphics::Render(*camera, *source);
    Graphics::setActive(source);

    engine::AssetRef<engine::Material> gray(materialOf(ShaderManager::SHADER_UI_GRAY));
    RenderTexturePtr grey = Graphics::GetTemporary(w, h, 0);
    Graphics::Blit(*source, *grey, gray.get(), 0);
    Graphics::DiscardContents(*source);
    Graphics::Blit(*grey, *source);
    Graphics::ReleaseTemporary(grey);

    Graphics::ReadPixels(*texture, w, h);
    Graphics::setActive(nullptr);
    Graphics::ReleaseTemporary(source);
    // The material is made on every call, so it is destroyed here rather than left to pile up.
    if (gray) {
        engine::Object::Destroy(gray.get());
    }
    return texture;
}

void CaptureBG::SetAlpha(float _fAlpha) {
    if (m_kRenderMaterial) {
        m_kRenderMaterial->properties().setFloat("_alpha", _fAlpha);
    }
}

// Only hides the plane; the cached blur picture stays.
void CaptureBG::Clear() {
    if (m_kScreenPlane) {
        m_kScreenPlane->SetActive(false);
    }
}

std::vector<Vector3> CaptureBG::CalcVerts() const {
    std::vector<Vector3> out;
    engine::Camera* cam = Global::use<CameraManager>().GetWorldCamera();
    if (!cam || !m_kScreenPlane) {
        return out;
    }
    const float sw = static_cast<float>(engine::ui::Screen::width());
    const float sh = static_cast<float>(engine::ui::Screen::height());
    const Vector3 forward = cam->forward();
    // The order is bottom left, bottom right, top left, top right, and CreateScreenPlaneMesh's uv
    // and triangles depend on it.
    for (Vector2 corner : {Vector2{0, 0}, Vector2{sw, 0}, Vector2{0, sh}, Vector2{sw, sh}}) {
        const engine::Ray ray = engine::ScreenPointToRay(*cam, corner);
        // The point `Distance` in front of the camera, measured along its view direction.
        const float along = Vector3::Dot(ray.direction, forward);
        // Dividing by `along` puts all four corners on one flat plane: a ray 60 degrees off the
        // view direction has 0.5, so Distance 1 needs 2 units along it.
        const Vector3 world = ray.origin + ray.direction * (along > 0.0f ? Distance / along : 0.0f);
        out.push_back(m_kScreenPlane->transform()->InverseTransformPoint(world));
    }
    return out;
}

CaptureBG::Mesh CaptureBG::CreateScreenPlaneMesh() const {
    // Without a camera or plane the vertices are empty while uv and triangles are still filled, so
    // check the vertices before use.
    return {CalcVerts(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {1, 0, 3, 3, 0, 2}};
}

CaptureBG::Mesh CaptureBG::CreatePlaneMesh() {
    return {{{1, 0, 1}, {1, 0, -1}, {-1, 0, 1}, {-1, 0, -1}}, {{1, 1}, {1, 0}, {0, 1}, {0, 0}}, {0, 1, 2, 2, 1, 3}};
}

void MirrorCamera::MirrorFlipCamera(engine::Camera& camera) {
    // Negates x ahead of the projection; a second call would undo the flip.
    camera.setProjectionMatrix(camera.projectionMatrix() * engine::Matrix4x4::Scale({-1, 1, 1}));
}

void MirrorCamera::Start() {
    if (auto* cam = gameObject()->GetComponent<engine::Camera>()) {
        MirrorFlipCamera(*cam);
    }
    // The toolkit's camera maps touches through its own mirror flag.
    if (auto* uiCam = gameObject()->GetComponent<engine::ui::UICamera>()) {
        uiCam->setMirrored(true);
    }
}

} // namespace kt::Module

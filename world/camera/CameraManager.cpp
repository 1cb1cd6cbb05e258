/*
 * Points one current camera at either the world camera or the main city's 3D interface camera, and
 * directs follow, move, lens, shake and black-screen work at it. The follow job and the move tween
 * both write the camera's placement, so starting a move first clears the running actions, and new
 * shakes and black screens are refused until it ends. InitCamera records the lens and placement
 * that Reset writes back, so it has to run once a current camera is set.
 */
#include "world/camera/CameraManager.h"

#include "core/KetravoBehaviour.h"
#include "core/log/LoggerHelper.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "ui/tween/TransformTween.h"
#include "world/WorldServices.h"

#include <cmath>
#include <memory>

namespace kt {

using engine::Camera;
using engine::Vector3;

CameraManager::CameraManager() = default;

CameraManager::~CameraManager() {
    endLifetime();
    // The move's tween runs on the game-start behaviour, not on this object, so without this it
    // would go on driving the camera.
    stopMove();
}

void CameraManager::updateHeads() {
    World::WorldHooks::call("creature name plates", &World::WorldServices::updateHeads);
}

float CameraManager::screenAspect() {
    return static_cast<float>(engine::ui::Screen::width()) / static_cast<float>(engine::ui::Screen::height());
}

void CameraManager::narrowViewport(Camera* camera) {
    if (!camera) {
        return;
    }
    const float r = engine::ui::UIRoot::clipRatio();
    const float a = screenAspect();
    // With a clip ratio of 1.778, a 2400x1080 screen (aspect 2.222) gives w = 0.8 and x = 0.1, a
    // centred picture with a bar on each side. On narrower screens the rect keeps whatever it had.
    if (r > 0.0f && a > r) {
        const float w = r / a;
        camera->rect = {(1.0f - w) / 2.0f, 0.0f, w, 1.0f};
    }
}

// Camera roles

void CameraManager::start() {
    engine::GameObject* go = engine::GameObject::Find(UI_ROOT_CAMERA_PATH);
    Camera* cam = go ? go->findComponent<Camera>() : nullptr;
    if (!cam) {
        LoggerHelper::ErrorF("camera manager: no camera at {}", UI_ROOT_CAMERA_PATH);
        return;
    }
    m_UIrootCamera = cam;
    narrowViewport(cam);
}

// Makes the camera current at once, even if the 3D interface camera was in use, and hands control
// back to the manager. Null is accepted and leaves no current camera.
void CameraManager::setWorldCamera(Camera* camera) {
    m_worldCamera = camera;
    m_currentCamera = camera;
    ContralByOther = false;
    if (camera) {
        camera->cullingMask &= ~engine::LayerMask::GetMask({"UI"});
        narrowViewport(camera);
    }
}

std::optional<engine::Vector3> CameraManager::worldToUI(engine::Vector3 world, const Camera* through,
                                                        float loweredPx) const {
    const Camera* cam = through ? through : GetWorldCamera();
    const Camera* root = GetUIRootCamera();
    const auto* ui = root ? root->gameObject()->GetComponent<engine::ui::UICamera>() : nullptr;
    if (!cam || !ui) {
        return std::nullopt;
    }
    const engine::Vector3 vp = cam->WorldToViewportPoint(world);
    // Written as a negation so that a NaN depth is rejected together with points behind the
    // camera.
    if (!(vp.z > 0.0f)) {
        return std::nullopt;
    }
    // Pixel y grows upwards, so lowering subtracts: viewport (0.5, 0.5) on 1920x1080 with
    // loweredPx 40 becomes (960, 500).
    const engine::Vector2 px{vp.x * static_cast<float>(engine::ui::Screen::width()),
                             vp.y * static_cast<float>(engine::ui::Screen::height()) - loweredPx};
    engine::Vector3 out = ui->screenToWorldPoint(px);
    out.z = 0.0f;
    if (!std::isfinite(out.x) || !std::isfinite(out.y)) {
        return std::nullopt;
    }
    return out;
}

// Only registers the camera; it becomes current through setCameraShowType(true). Null clears the
// flag as well.
void CameraManager::set3DUICamera(Camera* camera) {
    m_3dUIrootCamera = camera;
    m_isin3dUIRootCamrea = camera != nullptr;
    narrowViewport(camera);
}

void CameraManager::remove3DUICamera() {
    m_3dUIrootCamera.reset();
    m_isin3dUIRootCamrea = false;
}

void CameraManager::setCameraShowType(bool isshow3dUI) {
    if (isshow3dUI) {
        // Leaves before anything is switched, so the world camera stays enabled and current.
        if (!m_3dUIrootCamera) {
            LoggerHelper::Error("camera manager: the main city has no 3D interface camera; the world camera stays");
            return;
        }
        set3DUICameraShow(true);
        setWorldCameraEnable(false);
        m_currentCamera = m_3dUIrootCamera;
    } else {
        set3DUICameraShow(false);
        setWorldCameraEnable(true);
        m_currentCamera = m_worldCamera;
    }
}

namespace {
// Switching on activates the object and the component, but switching off disables only the
// component, so the object's other components keep running. A camera whose object is already
// inactive keeps its enabled flag.
void switchCamera(Camera* cam, bool on) {
    if (!cam) {
        return;
    }
    if (on) {
        if (!cam->isActiveAndEnabled()) {
            cam->gameObject()->SetActive(true);
            cam->setEnabled(true);
        }
    } else if (cam->isActiveAndEnabled()) {
        cam->setEnabled(false);
    }
}
} // namespace

void CameraManager::setWorldCameraEnable(bool isenable) {
    switchCamera(m_worldCamera.get(), isenable);
}

// Acts on the current camera, which in the main city is the 3D interface camera;
// setWorldCameraEnable is the one tied to the world camera.
void CameraManager::setWorldCameraShow(bool show) {
    switchCamera(m_currentCamera.get(), show);
}

void CameraManager::set3DUICameraShow(bool isshowshow) {
    if (m_isin3dUIRootCamrea) {
        switchCamera(m_3dUIrootCamera.get(), isshowshow);
    }
}

// Temporary model cameras

void CameraManager::setTmpCamera(Camera* camera) {
    if (!camera) {
        return;
    }
    narrowViewport(camera);
    // The depth is saved at registration and is what resumeCameraBelowUI restores, so a camera
    // must be added before its depth is lowered.
    m_modelCameras.push_back({camera->depth, camera});
}

void CameraManager::setTmpCameraBelowUI() {
    Camera* ui = m_UIrootCamera.get();
    if (!ui) {
        LoggerHelper::Error("camera manager: no interface camera to put the model cameras below");
        return;
    }
    for (TempCamera& t : m_modelCameras) {
        if (t.camera) {
            t.camera->depth = ui->depth - 1.0f;
        }
    }
}

void CameraManager::resumeCameraBelowUI() {
    for (TempCamera& t : m_modelCameras) {
        if (t.camera) {
            t.camera->depth = t.depth;
        }
    }
}

// Follow and move

void CameraManager::setFollow(engine::GameObject* target) {
    // The offset is taken from where the camera stands now, so place the camera first: camera (0,
    // 10, -8) and target (2, 0, 0) give (-2, 10, -8). A job already running is kept and simply
    // picks up the new target.
    m_followTarget = target;
    Camera* cam = m_currentCamera.get();
    if (target && cam) {
        m_targetDirect = cam->transform()->position() - target->transform()->position();
    }
    if (!m_followJob.running()) {
        m_followJob.start([this](int32_t, int32_t) { followUpdate(); }, 0, false, "camera follow");
    }
}

void CameraManager::followUpdate() {
    engine::GameObject* target = m_followTarget.get();
    Camera* cam = m_currentCamera.get();
    // The offset survives the pause, so when control returns the camera jumps straight back to
    // target plus offset.
    if (ContralByOther || !target || !cam) {
        return;
    }
    cam->transform()->setPosition(target->transform()->position() + m_targetDirect);
    updateHeads();
}

void CameraManager::stopFollow() {
    m_followTarget.reset();
    m_followJob.stop();
}

void CameraManager::setCameraMove(Vector3 pos, Vector3 eulerAnger, float time) {
    if (ContralByOther) {
        return;
    }
    // This also ends the follow, which is not resumed after the move; callers that want it must
    // call setFollow again.
    clearAllAction();
    Camera* cam = m_currentCamera.get();
    KetravoBehaviour* host = World::gameStartBehaviour();
    if (!cam || !host) {
        LoggerHelper::Error("camera manager: no camera or no game-start behaviour for a camera move");
        return;
    }
    // The finish callback is held by the tween and may run after the manager is gone, hence the
    // checked reference instead of a bare `this`.
    engine::Ref<CameraManager> self(this);
    auto tween = std::make_shared<CameraTargetMoveTween>(
        cam, pos, eulerAnger, time,
        [self] {
            if (CameraManager* m = self.get()) {
                m->m_cameraMove = {};
            }
        },
        [] { updateHeads(); });
    engine::Coroutine handle = host->StartTween(tween);
    // If the tween ends inside StartTween, its callback has run before the handle is stored;
    // keeping only a live handle avoids remembering a finished move.
    m_cameraMove = engine::Engine::instance().isRoutineRunning(handle) ? handle : engine::Coroutine{};
}

bool CameraManager::isMoving() const {
    return m_cameraMove && engine::Engine::instance().isRoutineRunning(m_cameraMove);
}

void CameraManager::stopMove() {
    if (m_cameraMove) {
        engine::Engine::instance().stopRoutine(m_cameraMove);
    }
    m_cameraMove = {};
}

// Lens and placement

void CameraManager::InitCamera(bool _bCreateBlackCamera) {
    Camera* cam = m_currentCamera.get();
    // Widened before recording, so Reset restores the adjusted value. The adjustment multiplies
    // the camera's present field of view, so on a narrow screen a repeated call widens it again.
    AdjustHorzontalFov(cam);
    if (cam) {
        m_fFieldOfView = cam->fieldOfView;
        m_fNearClipPlane = cam->nearClipPlane;
        m_fFarClipPlane = cam->farClipPlane;
        m_kCurCameraPos = cam->transform()->position();
        m_kCurCameraRot = cam->transform()->localEulerAngles();
    }
    if (_bCreateBlackCamera) {
        m_blackeffect.InitBlackCamera();
    }
}

void CameraManager::AdjustHorzontalFov(Camera* _kCamera) {
    if (!_kCamera) {
        LoggerHelper::Error("_kCamera == null");
        return;
    }
    _kCamera->fieldOfView *= GetAdjustHFovRate();
}

float CameraManager::GetAdjustHFovRate() {
    const float a = screenAspect();
    // A 4:3 screen gives 1.775 / 1.333 = 1.331, turning 60 degrees into about 79.9. Otherwise the
    // stored rate is returned, which is 1 until a narrow screen has set it.
    if (m_bAdjust && a < DESIGN_ASPECT) {
        m_fAdjustHFovRate = DESIGN_ASPECT / a;
    }
    return m_fAdjustHFovRate;
}

float CameraManager::CacleScaleFov(float _fFov, float _fMin, float _fMax) {
    const float rate = GetAdjustHFovRate();
    // The recorded field of view already contains the rate, so the limits are scaled to match:
    // with rate 1.2, recorded 72, factor 0.5 and limits 40 to 70, the value 36 is clamped to 48.
    return engine::Mathf::Clamp(m_fFieldOfView * _fFov, _fMin * rate, _fMax * rate);
}

// Position is restored in world space and rotation in local angles, as InitCamera read them.
// Without a prior InitCamera the lens becomes 60, 0.3 and 1000.
void CameraManager::Reset() {
    if (Camera* cam = m_currentCamera.get()) {
        cam->fieldOfView = m_fFieldOfView;
        cam->nearClipPlane = m_fNearClipPlane;
        cam->farClipPlane = m_fFarClipPlane;
        cam->transform()->setPosition(m_kCurCameraPos);
        cam->transform()->setLocalEulerAngles(m_kCurCameraRot);
    }
    m_blackeffect.ResetBlackCamera();
}

void CameraManager::SetPos(Vector3 _kVector3, bool _bDeault) {
    if (Camera* cam = m_currentCamera.get()) {
        cam->transform()->setPosition(_kVector3);
    }
    // The default is recorded even when there is no camera to move, and the next Reset uses it.
    if (_bDeault) {
        m_kCurCameraPos = _kVector3;
    }
}

void CameraManager::SetRot(Vector3 _kRot, bool _bDeault) {
    if (Camera* cam = m_currentCamera.get()) {
        cam->transform()->setLocalEulerAngles(_kRot);
    }
    if (_bDeault) {
        m_kCurCameraRot = _kRot;
    }
}

Vector3 CameraManager::GetPos(bool _bDeault) const {
    if (_bDeault) {
        return m_kCurCameraPos;
    }
    Camera* cam = m_currentCamera.get();
    // Zero also stands for "no camera", so callers cannot tell it from a camera at the origin.
    return cam ? cam->transform()->position() : Vector3::zero();
}

Vector3 CameraManager::GetRot(bool _bDeault) const {
    if (_bDeault) {
        return m_kCurCameraRot;
    }
    Camera* cam = m_currentCamera.get();
    return cam ? cam->transform()->localEulerAngles() : Vector3::zero();
}

// Shake and black screens

void CameraManager::ShakeScreen(int32_t type, int32_t duration, float shakeRange, int32_t shakeFrequency, bool isRandom,
                                bool isblur) {
    if (isMoving() || ContralByOther) {
        return;
    }
    Vector3 amount;
    switch (static_cast<CameraShakeEffect::ShakeType>(type)) {
    case CameraShakeEffect::ShakeType::UPANDDOWN:
        amount = {0.0f, shakeRange, 0.0f};
        break;
    case CameraShakeEffect::ShakeType::LEFTANDRIGHT:
        amount = {shakeRange, 0.0f, 0.0f};
        break;
    case CameraShakeEffect::ShakeType::FORWARD:
        amount = {0.0f, 0.0f, shakeRange};
        break;
    // RANDOM means both screen axes at once, so range 0.5 gives (0.5, 0.5, 0); random amplitudes
    // come from isRandom, for any type.
    case CameraShakeEffect::ShakeType::RANDOM:
        amount = {shakeRange, shakeRange, 0.0f};
        break;
    default:
        return;
    }
    m_shakeeffect.ShakeScreen(duration, amount, shakeFrequency, isRandom, isblur);
}

void CameraManager::BlackScreen(int32_t durationtime, std::function<void()> callback) {
    // A refused black screen drops its callback without calling it, so a caller that waits for it
    // must check isMoving first.
    if (isMoving()) {
        return;
    }
    m_blackeffect.BlackScreen(durationtime, std::move(callback));
}

void CameraManager::clearAllAction() {
    m_blackeffect.StopAllBlackScreen();
    m_shakeeffect.StopShake();
    stopMove();
    stopFollow();
}

} // namespace kt

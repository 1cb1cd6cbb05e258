#pragma once
// The cameras through which the world is shown: the interface root camera, the world camera
// (the loaded scene's main camera), the main city's 3D interface camera, the current camera
// (whichever of the last two is in use; every camera operation acts on it) and temporary model
// cameras whose draw order can be moved below the interface.
//
// It makes the current camera follow a target at a fixed offset, moves it smoothly to a given
// placement, records its default placement and lens for a later reset, widens the field of view
// on screens narrower than the design aspect (1.775), narrows the viewport of every camera it is
// given on screens wider than the interface's clip ratio (1.778), and owns the shake and the
// black screens.
#include "core/BaseManager.h"
#include "core/ScheduledJob.h"
#include "engine/Camera.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "world/camera/CameraEffects.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kt {

class CameraManager : public BaseManager<CameraManager>, public engine::Anchored {
public:
    static constexpr float DESIGN_ASPECT = 1.775f;
    static constexpr const char* UI_ROOT_CAMERA_PATH = "UIRoot/Camera";

    // The field of view is adjusted to the screen.
    static inline bool m_bAdjust = true;

    struct TempCamera {
        float depth = 0.0f;
        engine::Ref<engine::Camera> camera;
    };

    CameraManager();
    ~CameraManager() override;

    // Camera roles.
    void start();
    void setWorldCamera(engine::Camera* camera);
    // The current camera (the 3D interface camera in the main city).
    engine::Camera* GetWorldCamera() const { return m_currentCamera.get(); }
    engine::Camera* GetUIRootCamera() const { return m_UIrootCamera.get(); }
    // The interface point over a world point as `through` (the current camera when none) sees it,
    // `loweredPx` screen pixels lower; none without both cameras or for a point behind the camera.
    std::optional<engine::Vector3> worldToUI(engine::Vector3 world, const engine::Camera* through = nullptr,
                                             float loweredPx = 0.0f) const;
    void set3DUICamera(engine::Camera* camera);
    void remove3DUICamera();
    bool getIsIn3DUIRootCamera() const { return m_isin3dUIRootCamrea; }
    void setCameraShowType(bool isshow3dUI);
    void setWorldCameraEnable(bool isenable);
    void setWorldCameraShow(bool show);
    void set3DUICameraShow(bool isshowshow);
    void setIsShowLoadingBg(bool /*isshowloadingbg*/) {}

    // Temporary model cameras.
    void setTmpCamera(engine::Camera* camera);
    void removeTmpCameras() { m_modelCameras.clear(); }
    void setTmpCameraBelowUI();
    void resumeCameraBelowUI();

    // Follow and move.
    void setFollow(engine::GameObject* target);
    void stopFollow();
    void setCameraMove(engine::Vector3 pos, engine::Vector3 eulerAnger, float time);
    void stopMove();
    bool isMoving() const;

    // Lens and placement.
    void InitCamera(bool _bCreateBlackCamera);
    void AdjustHorzontalFov(engine::Camera* _kCamera);
    float GetAdjustHFovRate();
    float getOriFOV() const { return m_fFieldOfView; }
    float CacleScaleFov(float _fFov, float _fMin, float _fMax);
    void Reset();
    void SetPos(engine::Vector3 _kVector3, bool _bDeault);
    void SetRot(engine::Vector3 _kRot, bool _bDeault);
    engine::Vector3 GetPos(bool _bDeault) const;
    engine::Vector3 GetRot(bool _bDeault) const;

    // Shake and black screens. Shakes of a type outside 1-4 are refused, as are shakes and black
    // screens during a move (and shakes while another component drives the camera).
    void ShakeScreen(int32_t type, int32_t duration, float shakeRange, int32_t shakeFrequency, bool isRandom,
                     bool isblur);
    void StopShakeScreen() { m_shakeeffect.StopShake(); }
    void BlackScreen(int32_t durationtime, std::function<void()> callback);
    void StopAllBlackScreen() { m_blackeffect.StopAllBlackScreen(); }
    void onSceneLeave() { clearAllAction(); }
    void clearAllAction();

    // Narrows a camera's viewport to the interface clip ratio on wider screens.
    static void narrowViewport(engine::Camera* camera);
    static float screenAspect();

    // True while another component drives the camera: the follow pauses, moves and shakes are refused.
    bool ContralByOther = false;

    CameraShakeEffect& shakeEffect() { return m_shakeeffect; }
    CameraBlackEffect& blackEffect() { return m_blackeffect; }
    engine::Camera* worldCamera() const { return m_worldCamera.get(); }
    engine::Camera* uiCamera3D() const { return m_3dUIrootCamera.get(); }
    const std::vector<TempCamera>& tmpCameras() const { return m_modelCameras; }
    bool isFollowing() const { return m_followJob.running(); }
    int32_t followHandler() const { return m_followJob.handle(); }

private:
    void followUpdate();
    static void updateHeads();

    float m_fFieldOfView = 60.0f;
    float m_fNearClipPlane = 0.3f;
    float m_fFarClipPlane = 1000.0f;
    engine::Vector3 m_kCurCameraPos;
    engine::Vector3 m_kCurCameraRot;
    engine::Coroutine m_cameraMove;
    float m_fAdjustHFovRate = 1.0f;
    engine::Ref<engine::Camera> m_UIrootCamera;
    engine::Ref<engine::Camera> m_worldCamera;
    engine::Ref<engine::Camera> m_3dUIrootCamera;
    engine::Ref<engine::Camera> m_currentCamera;
    bool m_isin3dUIRootCamrea = false;
    std::vector<TempCamera> m_modelCameras;
    CameraBlackEffect m_blackeffect{this};
    CameraShakeEffect m_shakeeffect{this};
    engine::Ref<engine::GameObject> m_followTarget;
    engine::Vector3 m_targetDirect;
    ScheduledJob m_followJob;
};

} // namespace kt

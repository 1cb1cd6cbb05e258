#pragma once
// The two battle effects of the current camera, owned by the camera manager and stepped by the
// frame scheduler (every frame, paused with the game; times in milliseconds of frame time):
//   - a shake along up to three axes, one sine period per `shakeFrequency` ms, optionally with
//     fresh random amplitudes (the engine's display random source) each period, and optionally a
//     radial blur while it runs. Only the change of the offset is applied each frame, so the
//     camera's own movements during a shake survive and it ends where it rests.
//   - black screens: while at least one runs, a black board hangs in front of the camera and a
//     second camera draws the layer "Character" over it. Each has its own duration and callback;
//     the darkness ends with the last one. The board and the character camera are made on first
//     use and reused (made again after a scene change took them with the old camera).
#include "core/ScheduledJob.h"
#include "engine/Asset.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kt {

class CameraManager;

class CameraShakeEffect {
public:
    enum class ShakeType : int32_t { UPANDDOWN = 1, LEFTANDRIGHT = 2, FORWARD = 3, RANDOM = 4 };

    explicit CameraShakeEffect(CameraManager* owner) : m_owner(owner) {}

    void ShakeScreen(int32_t duration, engine::Vector3 amount, int32_t shakeFrequency, bool isRandom, bool isBurl);
    void StopShake();
    void onUpdate(int32_t frameTime, int32_t curTime);

    bool isShaking() const { return m_isshake; }
    engine::Vector3 delta() const { return m_delta; }
    int32_t handler() const { return m_shakehandler.handle(); }

private:
    engine::Camera* camera() const;

    CameraManager* m_owner;
    float m_durationTime = 0.0f;
    engine::Vector3 m_shakeAmount;
    float m_shakeFrequency = 0.0f;
    float m_goTime = 0.0f;
    float m_freqTime = 0.0f;
    ScheduledJob m_shakehandler;
    engine::Vector3 m_shakeMag;
    engine::Vector3 m_delta;
    bool m_isshake = false;
    bool m_isRandom = false;
};

// One running black screen.
class BlackScreenEffect {
public:
    BlackScreenEffect(int32_t gotime_, int32_t durationtime_, std::function<void()> callback_)
        : gotime(gotime_), durationtime(durationtime_), callback(std::move(callback_)) {}
    int32_t gotime;
    int32_t durationtime;
    std::function<void()> callback;
};

// Anchored: a board that arrives after the controller went is only released.
class CameraBlackEffect : public engine::Anchored {
public:
    static constexpr const char* BLACK_BG_PATH = "Prefabs/UI/BlackEffect.prefab";
    static constexpr const char* BLACK_CAMERA_NAME = "BlackCamera";
    // How far in front of the camera the board hangs.
    static constexpr float BOARD_DISTANCE = 5.0f;

    explicit CameraBlackEffect(CameraManager* owner);
    ~CameraBlackEffect();

    void BlackScreen(int32_t durationtime, std::function<void()> callback);
    void StopAllBlackScreen();
    void StopBlackScreen();
    void InitBlackCamera();
    void ResetBlackCamera();
    void EnableBlackCamera(bool _bFlag);
    void ShowBlackBg();
    void HideBlackBg();
    void LoadBlackBoard();
    void BeginBlackBg();
    void onUpdate(int32_t duration, int32_t curTime);

    bool isBlacking() const { return m_isBlacking; }
    size_t runningCount() const { return m_blackeffect.size(); }
    engine::Camera* blackCamera() const { return m_kBlackCamera.get(); }
    engine::GameObject* blackBoard() const { return m_blackBgGo.get(); }
    int32_t handler() const { return m_blackhandler.handle(); }

private:
    engine::Camera* camera() const;

    CameraManager* m_owner;
    bool m_isBlacking = false;
    engine::AssetRef<engine::Object> m_blackBgGoPrefab;
    engine::Ref<engine::GameObject> m_blackBgGo;
    engine::Ref<engine::GameObject> m_kBlackCameraObj;
    engine::Ref<engine::Camera> m_kBlackCamera;
    std::vector<std::shared_ptr<BlackScreenEffect>> m_blackeffect;
    std::vector<std::shared_ptr<BlackScreenEffect>> m_deleteblackeffect;
    ScheduledJob m_blackhandler;
    bool m_boardLoading = false;
};

} // namespace kt

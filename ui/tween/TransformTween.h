#pragma once
// Frame tweens of one transform value, and of a camera's position and angles together. Each
// step adds the frame's scaled time and interpolates linearly, the fraction clamped to [0, 1].
#include "core/BaseTween.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>

namespace kt {

class TransformTween : public BaseTween {
public:
    enum class TransfromType : int32_t {
        WORLD_POSITION = 0,
        LOCAL_POSITION = 1,
        LOCAL_EULER_ANGLES = 2,
        LOCAL_SCALE = 3
    };
    using FinishCall = std::function<void(engine::Transform*)>;
    using UpdateCall = std::function<void()>;

    TransformTween(engine::Transform* trans, TransfromType type, engine::Vector3 startValue, engine::Vector3 wantValue,
                   float time, FinishCall finCall, UpdateCall updateCall);

    bool isEnd() override;
    void onUpdate() override;
    void onFininsh() override;

private:
    engine::Ref<engine::Transform> m_transform;
    TransfromType m_transType;
    engine::Vector3 m_startValue, m_wantValue;
    FinishCall m_finCall;
    UpdateCall m_updateCall;
    float m_movetime;
    float m_time = 0.0f;
    bool m_targetLost = false;
};

class CameraTargetMoveTween : public BaseTween {
public:
    using Call = std::function<void()>;

    // Starts from the camera object's current world position and local Euler angles.
    CameraTargetMoveTween(engine::Component* camera, engine::Vector3 pos, engine::Vector3 eulerAngle, float time,
                          Call finCall, Call updateCall);

    bool isEnd() override;
    void onUpdate() override;
    void onFininsh() override;

private:
    engine::Ref<engine::Component> m_camera;
    engine::Vector3 m_startPos, m_startEulerAngle, m_wantPos, m_wantEulerAngle;
    Call m_finCall;
    Call m_updateCall;
    float m_movetime;
    float m_time = 0.0f;
    bool m_targetLost = false;
};

} // namespace kt

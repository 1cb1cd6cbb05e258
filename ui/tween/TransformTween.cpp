/*
 * Steps a transform, or a camera, from fixed start values to wanted ones and reports through
 * callbacks. Each onUpdate adds the frame time, writes the value and then runs the update
 * callback. isEnd turns true once the added time reaches the run length or onUpdate finds the
 * target gone, and in the second case onFininsh stays silent.
 */
#include "ui/tween/TransformTween.h"

#include "core/log/LoggerHelper.h"
#include "engine/Time.h"

namespace kt {
namespace {

// The share of the run done; a run of no length is done at once (never 0 / 0).
float fraction(float time, float movetime) {
    // Written as a negated test so that a NaN length also counts as done; NaN <= 0 would be false
    // and let it through.
    if (!(movetime > 0.0f)) {
        return 1.0f;
    }
    return engine::Mathf::Clamp01(time / movetime);
}

engine::Vector3 lerp(engine::Vector3 a, engine::Vector3 b, float f) {
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}

} // namespace

TransformTween::TransformTween(engine::Transform* trans, TransfromType type, engine::Vector3 startValue,
                               engine::Vector3 wantValue, float time, FinishCall finCall, UpdateCall updateCall)
    : m_transform(trans), m_transType(type), m_startValue(startValue), m_wantValue(wantValue),
      m_finCall(std::move(finCall)), m_updateCall(std::move(updateCall)), m_movetime(time) {}

bool TransformTween::isEnd() {
    // With a time of 0 this holds before the first onUpdate.
    return m_targetLost || m_movetime <= m_time;
}

void TransformTween::onUpdate() {
    engine::Transform* tf = m_transform.get();
    if (!tf) {
        m_targetLost = true;
        return;
    }
    // At 0.4 s of a 0.5 s run, a frame of 0.2 s gives 0.6 / 0.5, clamped to 1, so the last step
    // lands on the wanted value.
    m_time += static_cast<float>(engine::Time::deltaTime());
    engine::Vector3 v = lerp(m_startValue, m_wantValue, fraction(m_time, m_movetime));
    switch (m_transType) {
    case TransfromType::WORLD_POSITION:
        tf->setPosition(v);
        break;
    case TransfromType::LOCAL_POSITION:
        tf->setLocalPosition(v);
        break;
    case TransfromType::LOCAL_EULER_ANGLES:
        // Angles are mixed as plain numbers: 350 to 10 turns back through 180, not forward by 20
        // degrees.
        tf->setLocalEulerAngles(v);
        break;
    case TransfromType::LOCAL_SCALE:
        tf->setLocalScale(v);
        break;
    }
    if (m_updateCall) {
        m_updateCall();
    }
}

void TransformTween::onFininsh() {
    if (m_targetLost) {
        return;
    }
    LoggerHelper::Debug("--onFininshonFininsh------");
    if (m_finCall) {
        m_finCall(m_transform.get());
    }
}

CameraTargetMoveTween::CameraTargetMoveTween(engine::Component* camera, engine::Vector3 pos, engine::Vector3 eulerAngle,
                                             float time, Call finCall, Call updateCall)
    : m_camera(camera), m_wantPos(pos), m_wantEulerAngle(eulerAngle), m_finCall(std::move(finCall)),
      m_updateCall(std::move(updateCall)), m_movetime(time) {
    // Without a camera there is no start to read, and the first onUpdate ends the run as lost.
    if (camera && camera->transform()) {
        m_startPos = camera->transform()->position();
        m_startEulerAngle = camera->transform()->localEulerAngles();
    }
}

bool CameraTargetMoveTween::isEnd() {
    return m_targetLost || m_movetime <= m_time;
}

void CameraTargetMoveTween::onUpdate() {
    engine::Component* cam = m_camera.get();
    if (!cam || !cam->transform()) {
        m_targetLost = true;
        return;
    }
    m_time += static_cast<float>(engine::Time::deltaTime());
    float f = fraction(m_time, m_movetime);
    cam->transform()->setPosition(lerp(m_startPos, m_wantPos, f));
    cam->transform()->setLocalEulerAngles(lerp(m_startEulerAngle, m_wantEulerAngle, f));
    if (m_updateCall) {
        m_updateCall();
    }
}

void CameraTargetMoveTween::onFininsh() {
    if (m_targetLost) {
        return;
    }
    if (m_finCall) {
        m_finCall();
    }
}

} // namespace kt

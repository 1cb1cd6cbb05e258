#pragma once
// A cubic Bezier curve whose middle control points are handles relative to their end points, and
// the frame tween that moves an object along one with quadratic ease-in timing.
#include "core/BaseTween.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

#include <functional>

namespace kt {

class Bezier {
public:
    Bezier(engine::Vector3 v0, engine::Vector3 v1, engine::Vector3 v2, engine::Vector3 v3);

    // A point for t from 0 to 1. The coefficients are computed again whenever a control point
    // changed since they were last computed.
    engine::Vector3 GetPointAtTime(float t);

    engine::Vector3 p0; // start point
    engine::Vector3 p1; // first handle, relative to p0
    engine::Vector3 p2; // second handle, relative to p3
    engine::Vector3 p3; // end point
    float ti = 0.0f;

private:
    void setConstant();

    engine::Vector3 b0, b1, b2, b3;
    float Ax = 0, Ay = 0, Az = 0;
    float Bx = 0, By = 0, Bz = 0;
    float Cx = 0, Cy = 0, Cz = 0;
};

class BezierTween : public BaseTween {
public:
    using FinishCall = std::function<void(engine::Transform*)>;
    using UpdateCall = std::function<void()>;

    BezierTween(engine::Transform* trans, engine::Vector3 startValue, engine::Vector3 middleValue1,
                engine::Vector3 middleValue2, engine::Vector3 wantValue, float time, FinishCall finCall,
                UpdateCall updateCall);

    bool isEnd() override;
    void onUpdate() override;
    void onFininsh() override;

    float elapsed() const { return m_time; }

private:
    engine::Ref<engine::Transform> m_transform;
    engine::Vector3 m_startValue, m_middleValue1, m_middleValue2, m_wantValue;
    FinishCall m_finCall;
    UpdateCall m_updateCall;
    float m_movetime;
    float m_time = 0.0f;
    Bezier m_bezier;
    // Set once the moved object is gone: the task then ends without its finish call, instead of
    // running for ever on the behaviour that owns it.
    bool m_targetLost = false;
};

} // namespace kt

/*
 * Evaluates a cubic curve from cached polynomial coefficients and moves a transform along it frame
 * by frame. BezierTween adds up frame time, eases it into a curve parameter and asks its Bezier
 * for the position. Its end test and finish call both depend on whether the transform still
 * existed at the last update.
 */
#include "ui/tween/Bezier.h"

#include "engine/Time.h"
#include "ui/tween/EaseFuntion.h"

namespace kt {
namespace {

// The engine's vector inequality: nearly equal vectors count as equal.
bool differs(engine::Vector3 a, engine::Vector3 b) {
    // Compares squared lengths, so points less than about 0.00001 apart do not trigger a
    // recomputation.
    return (a - b).sqrMagnitude() >= 9.99999944e-11f;
}

} // namespace

Bezier::Bezier(engine::Vector3 v0, engine::Vector3 v1, engine::Vector3 v2, engine::Vector3 v3)
    : p0(v0), p1(v1), p2(v2), p3(v3) {}

engine::Vector3 Bezier::GetPointAtTime(float t) {
    if (differs(p0, b0) || differs(p1, b1) || differs(p2, b2) || differs(p3, b3)) {
        setConstant();
    }
    float t2 = t * t;
    float t3 = t * t * t;
    return {Ax * t3 + Bx * t2 + Cx * t + p0.x, Ay * t3 + By * t2 + Cy * t + p0.y, Az * t3 + Bz * t2 + Cz * t + p0.z};
}

// Turns the relative handles into absolute points, then into power-form coefficients. On one axis,
// p0 = 0, p1 = 1, p2 = -1 and p3 = 10 give C = 3, B = 21 and A = -14, which add up to 10 at t = 1.
void Bezier::setConstant() {
    engine::Vector3 c1 = p0 + p1;
    engine::Vector3 c2 = p3 + p2;
    Cx = 3.0f * (c1.x - p0.x);
    Bx = 3.0f * (c2.x - c1.x) - Cx;
    Ax = p3.x - p0.x - Cx - Bx;
    Cy = 3.0f * (c1.y - p0.y);
    By = 3.0f * (c2.y - c1.y) - Cy;
    Ay = p3.y - p0.y - Cy - By;
    Cz = 3.0f * (c1.z - p0.z);
    Bz = 3.0f * (c2.z - c1.z) - Cz;
    Az = p3.z - p0.z - Cz - Bz;
    // Remembers the points these coefficients belong to; GetPointAtTime compares against them.
    b0 = p0;
    b1 = p1;
    b2 = p2;
    b3 = p3;
}

BezierTween::BezierTween(engine::Transform* trans, engine::Vector3 startValue, engine::Vector3 middleValue1,
                         engine::Vector3 middleValue2, engine::Vector3 wantValue, float time, FinishCall finCall,
                         UpdateCall updateCall)
    : m_transform(trans), m_startValue(startValue), m_middleValue1(middleValue1), m_middleValue2(middleValue2),
      m_wantValue(wantValue), m_finCall(std::move(finCall)), m_updateCall(std::move(updateCall)), m_movetime(time),
      m_bezier(startValue, middleValue1, middleValue2, wantValue) {}

bool BezierTween::isEnd() {
    return m_targetLost || m_movetime <= m_time;
}

void BezierTween::onUpdate() {
    if (engine::Transform* tf = m_transform.get()) {
        m_time += static_cast<float>(engine::Time::deltaTime());
        // The easing returns 1 once the time is up, so a long last frame cannot overshoot the end
        // point. Halfway through the time, k is 0.25.
        float k = EaseFuntion::QuadEaseIn(m_time, 0.0f, 1.0f, m_movetime);
        tf->setPosition(m_bezier.GetPointAtTime(k));
    } else {
        m_targetLost = true;
    }
    // Called even in the update that finds the transform gone.
    if (m_updateCall) {
        m_updateCall();
    }
}

void BezierTween::onFininsh() {
    if (m_targetLost) {
        return;
    }
    if (m_finCall) {
        m_finCall(m_transform.get());
    }
}

} // namespace kt

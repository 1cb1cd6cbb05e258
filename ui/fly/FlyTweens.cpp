/*
 * Moves a target by the frame time: onUpdate adds deltaTime to a clock, derives the position from
 * it and writes it to the transform, while isEnd compares the clock with the total time. One tween
 * works in local space around x = 0, the other in world space between two given points.
 */
#include "ui/fly/FlyTweens.h"

#include "engine/Time.h"
#include "ui/tween/EaseFuntion.h"

namespace kt {

// The time outside the stay is split evenly between entry and exit: movetime 3 and staytime 1 give
// m_flytime 1, so the object enters until 1, holds until 2 and leaves until 3.
FlyCenterAndOutTween::FlyCenterAndOutTween(engine::Transform* trans, float movetime, float staytime, FinishCall finCall,
                                           UpdateCall updateCall)
    : m_transform(trans), m_finCall(std::move(finCall)), m_updateCall(std::move(updateCall)), m_movetime(movetime),
      m_flytime((movetime - staytime) / 2.0f) {
    if (trans) {
        m_transwd = trans->gameObject()->findComponent<engine::ui::UIWidget>();
    }
}

bool FlyCenterAndOutTween::isEnd() {
    return m_targetLost || m_time >= m_movetime;
}

void FlyCenterAndOutTween::onUpdate() {
    if (engine::Transform* tf = m_transform.get()) {
        m_time += static_cast<float>(engine::Time::deltaTime());
        const float t = m_time;
        const float f = m_flytime;
        float x = 0.0f;
        float alpha = 1.0f;
        if (t < f) {
            // The third argument is the change, not the end value: -568 plus 568 ends at 0, the
            // centre.
            x = EaseFuntion::QuadEaseIn(t, m_startX, -m_startX, f);
            alpha = EaseFuntion::QuadEaseIn(t, 0.0f, 1.0f, f);
        } else if (t > m_movetime - f) {
            // The exit gets its own clock: with a total of 3 and a flight of 1, t = 2.5 gives u =
            // 0.5.
            const float u = t - (m_movetime - f);
            x = EaseFuntion::QuadEaseIn(u, 0.0f, m_endX, f);
            alpha = EaseFuntion::QuadEaseIn(u, 1.0f, -1.0f, f);
        }
        m_currentpos = {x, 0.0f, 0.0f};
        tf->setLocalPosition(m_currentpos);
        // A target without a widget still moves, just without fading.
        if (engine::ui::UIWidget* w = m_transwd.get()) {
            w->setAlpha(alpha);
        }
    } else {
        m_targetLost = true;
    }
    if (m_updateCall) {
        m_updateCall();
    }
}

void FlyCenterAndOutTween::onFininsh() {
    if (!m_targetLost && m_finCall) {
        m_finCall(m_transform.get());
    }
}

FlyItemTween::FlyItemTween(engine::Transform* trans, engine::Vector3 startValue, engine::Vector3 wantValue, float time,
                           FinishCall finCall, UpdateCall updateCall)
    : m_transform(trans), m_startValue(startValue), m_wantValue(wantValue), m_finCall(std::move(finCall)),
      m_updateCall(std::move(updateCall)), m_movetime(time) {}

bool FlyItemTween::isEnd() {
    return m_targetLost || m_time >= m_movetime;
}

void FlyItemTween::onUpdate() {
    if (engine::Transform* tf = m_transform.get()) {
        m_time += static_cast<float>(engine::Time::deltaTime());
        if (m_movetime > 0.0f) {
            const float x = EaseFuntion::QuadEaseIn(m_time, m_startValue.x, m_wantValue.x - m_startValue.x, m_movetime);
            const float y =
                EasingEffectUtil::BackEaseIn(m_time, m_startValue.y, m_wantValue.y - m_startValue.y, m_movetime, 1.5f);
            // The z of both end points is ignored; the flight runs at world z 0.
            m_currentpos = {x, y, 0.0f};
        } else {
            // No time to fly: straight to the target.
            m_currentpos = {m_wantValue.x, m_wantValue.y, 0.0f};
        }
        tf->setPosition(m_currentpos);
    } else {
        m_targetLost = true;
    }
    // Runs on the update that finds the target gone as well, so the callback must not rely on the
    // target.
    if (m_updateCall) {
        m_updateCall();
    }
}

void FlyItemTween::onFininsh() {
    if (!m_targetLost && m_finCall) {
        m_finCall(m_transform.get());
    }
}

} // namespace kt

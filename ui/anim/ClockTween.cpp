/*
 * Turns an object to and fro in a set number of swings, then pauses and starts over. The base's
 * Update keeps the time and the pause, while each subclass's swing() sets the angle and decides
 * when a swing ends.
 */
#include "ui/anim/ClockTween.h"

#include "core/util/TimeUtils.h"
#include "engine/Time.h"
#include "engine/ui/UIProps.h"
#include "ui/tween/EaseFuntion.h"

namespace kt {

void SwingTween::Update() {
    if (m_isdelay) {
        // The swing count restarts here, not in beginPause(), and the first new swing is drawn on
        // the next update.
        if (TimeUtils::GetTime64() - m_delaylasttime >= m_delaytime) {
            m_isdelay = false;
            m_index = 0;
        }
        return;
    }
    m_movetime += static_cast<float>(engine::Time::deltaTime());
    swing();
}

void SwingTween::setAngle(float z) {
    m_rolationvec = {0, 0, z};
    transform()->setLocalEulerAngles(m_rolationvec);
}

void SwingTween::beginPause() {
    m_movetime = 0;
    m_delaylasttime = TimeUtils::GetTime64();
    m_isdelay = true;
}

void SwingTween::nextSwing() {
    m_movetime = 0;
    ++m_index;
}

void SwingTween::loadProperties(const engine::JsonValue& p) {
    namespace props = engine::ui::props;
    props::loadEnabled(*this, p);
    m_times = props::getInt(p, "times", m_times);
    m_delaytime = props::getInt(p, "delay", m_delaytime);
    m_rolation = props::getFloat(p, "rotation", m_rolation);
}

void SwingTween::saveProperties(engine::JsonValue& p) const {
    namespace props = engine::ui::props;
    props::saveEnabled(*this, p);
    p.set("times", m_times);
    p.set("delay", m_delaytime);
    p.set("rotation", static_cast<double>(m_rolation));
}

void ClockTween::swing() {
    const float r = m_rolation;
    const float signedR = m_index % 2 == 0 ? r : -r;
    // The last swing goes back to 0. With four swings the angle runs 0 to -r, to r, to -r, to 0;
    // the half sweeps take 0.1 and the full ones 0.2.
    if (m_index + 1 == m_times) {
        setAngle(EaseFuntion::QuadEaseIn(m_movetime, signedR, -signedR, 0.1f));
        if (m_movetime > 0.1f) {
            beginPause();
        }
    } else if (m_index == 0) {
        setAngle(EaseFuntion::QuadEaseOut(m_movetime, 0, -r, 0.1f));
        if (m_movetime > 0.1f) {
            nextSwing();
        }
    } else {
        setAngle(EaseFuntion::QuadEaseInOut(m_movetime, signedR, -2.0f * signedR, 0.2f));
        if (m_movetime > 0.2f) {
            nextSwing();
        }
    }
}

// Unlike ClockTween there is no opening sweep from 0: the first swing begins at the full angle r.
void RockTween::swing() {
    const float r = m_index % 2 == 0 ? m_rolation : -m_rolation;
    if (m_index + 1 == m_times) {
        setAngle(EaseFuntion::Linear(m_movetime, r, -r, 0.1f));
        if (m_movetime > 0.1f) {
            beginPause();
        }
    } else {
        setAngle(EaseFuntion::Linear(m_movetime, r, -2.0f * r, 0.2f));
        if (m_movetime > 0.2f) {
            nextSwing();
        }
    }
}

} // namespace kt

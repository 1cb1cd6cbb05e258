/*
 * Holds a tap back in onClick until the scheduled decide reports it as single or double and clears
 * the state for the next one.
 */
#include "ui/touch/DoubleClickUtils.h"

#include "core/log/LoggerHelper.h"
#include "engine/Time.h"

namespace kt {

void DoubleClickUtils::onClick(engine::GameObject* obj) {
    const auto t = static_cast<float>(engine::Time::time());
    // Zero stands for no tap pending.
    if (m_clickTime == 0.0f) {
        m_clickTime = t;
        m_clickObj = engine::Ref<engine::GameObject>(obj);
        m_isDouble = false;
    } else if (t - m_clickTime <= DOUBLE_CLICK_SECONDS) {
        if (m_clickObj.get() == obj) {
            m_isDouble = true;
            return;
        }
        m_clickObj = engine::Ref<engine::GameObject>(obj);
        m_clickTime = t;
        m_isDouble = false;
        // A tap on another object replaces the first one, which is never reported; stopping the
        // job lets the new tap start a full wait below.
        m_job.stop();
    }
    if (m_job.handle() == 0) {
        m_job.start([this](int32_t, int32_t) { decide(); }, DECISION_MS, false, "double tap");
    }
}

void DoubleClickUtils::decide() {
    // Null when the object went during the wait.
    engine::GameObject* obj = m_clickObj.get();
    const bool isDouble = m_isDouble;
    try {
        if (m_handler) {
            m_handler(obj, isDouble);
        }
    } catch (const std::exception& e) {
        LoggerHelper::Except(e, "double tap handler");
    }
    m_job.stop();
    // The handler stays: the utility decides every later tap too.
    m_clickTime = 0.0f;
    m_isDouble = false;
    m_clickObj.reset();
}

} // namespace kt

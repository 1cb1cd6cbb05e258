#include "ui/touch/DoubleClickUtils.h"

#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "core/log/LoggerHelper.h"
#include "engine/Time.h"

namespace kt {

DoubleClickUtils::~DoubleClickUtils() {
    unregisterJob();
}

void DoubleClickUtils::onClick(engine::GameObject* obj) {
    const auto t = static_cast<float>(engine::Time::time());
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
        unregisterJob();
    }
    if (m_scheIndex == 0) {
        SchedulerManager* scheduler = Global::schedulerMgr.get();
        if (!scheduler) {
            LoggerHelper::Error("double tap: there is no scheduler; the tap is not decided");
            return;
        }
        m_scheIndex = scheduler->register_([this](int32_t, int32_t) { decide(); }, DECISION_MS, false);
    }
}

void DoubleClickUtils::decide() {
    engine::GameObject* obj = m_clickObj.get();
    const bool isDouble = m_isDouble;
    try {
        if (m_handler) {
            m_handler(obj, isDouble);
        }
    } catch (const std::exception& e) {
        LoggerHelper::Except(e, "double tap handler");
    }
    unregisterJob();
    // The handler stays: the utility decides every later tap too.
    m_clickTime = 0.0f;
    m_isDouble = false;
    m_clickObj.reset();
}

void DoubleClickUtils::unregisterJob() {
    if (m_scheIndex != 0) {
        if (SchedulerManager* scheduler = Global::schedulerMgr.get()) {
            scheduler->unregister(m_scheIndex);
        }
        m_scheIndex = 0;
    }
}

} // namespace kt

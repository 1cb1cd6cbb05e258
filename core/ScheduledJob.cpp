#include "core/ScheduledJob.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"

namespace kt {

bool ScheduledJob::start(SchedulerListener listener, int32_t interval, bool notpause, const char* what) {
    stop();
    SchedulerManager* s = Global::schedulerMgr.get();
    if (!s) {
        LoggerHelper::ErrorF("{}: there is no scheduler; its job does not run", what);
        return false;
    }
    m_live = std::make_shared<bool>(true);
    std::weak_ptr<bool> live = m_live;
    m_scheduler = engine::Ref<SchedulerManager>(s);
    m_handle = s->register_(
        [live, listener = std::move(listener), what](int32_t elapsed, int32_t now) {
            if (live.lock() && listener) {
                try {
                    listener(elapsed, now);
                } catch (const std::exception& e) {
                    LoggerHelper::Except(e, what);
                }
            }
        },
        interval, notpause);
    return m_handle != 0;
}

void ScheduledJob::stop() {
    m_live.reset();
    if (SchedulerManager* s = m_scheduler.get(); s && m_handle != 0) {
        s->unregister(m_handle);
    }
    m_scheduler.reset();
    m_handle = 0;
}

} // namespace kt

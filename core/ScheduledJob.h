#pragma once
// A timer-scheduler job that belongs to the object holding it: it stops when the holder goes,
// and it never runs after that, not even later in a pass that is under way.
#include "core/SchedulerManager.h"

#include <memory>

namespace kt {

class ScheduledJob {
public:
    ScheduledJob() = default;
    ~ScheduledJob() { stop(); }
    ScheduledJob(const ScheduledJob&) = delete;
    ScheduledJob& operator=(const ScheduledJob&) = delete;

    // Registers `listener` with the registry's scheduler; false (logged, naming `what`) when there
    // is no scheduler. A running job is stopped first.
    bool start(SchedulerListener listener, int32_t interval, bool notpause, const char* what);
    void stop();
    bool running() const { return m_handle != 0 && m_scheduler; }
    int32_t handle() const { return m_handle; }

private:
    engine::Ref<SchedulerManager> m_scheduler;
    int32_t m_handle = 0;
    std::shared_ptr<bool> m_live;
};

} // namespace kt

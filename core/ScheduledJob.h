#pragma once
// A timer-scheduler job that belongs to the object holding it: it stops when the holder goes,
// and it never runs after that, not even later in a pass that is under way.
#include "core/SchedulerManager.h"
#include "engine/Signal.h"

#include <cstdint>

namespace kt {

class ScheduledJob {
public:
    ScheduledJob() = default;
    ScheduledJob(const ScheduledJob&) = delete;
    ScheduledJob& operator=(const ScheduledJob&) = delete;

    // Registers `listener` with the registry's scheduler; false (logged, naming `what`) when there
    // is no scheduler. A running job is stopped first.
    bool start(SchedulerListener listener, int32_t interval, bool notpause, const char* what);
    void stop() { m_job.disconnect(); }
    // False once stopped, and once the scheduler it was registered with is gone.
    bool running() const { return m_job.connected(); }
    // The scheduler's handle of the job; 0 once stopped.
    int32_t handle() const { return static_cast<int32_t>(m_job.id()); }

private:
    // Cut by stop() and by the holder's end; the scheduler it names is the one of the start.
    engine::Connection m_job;
};

} // namespace kt

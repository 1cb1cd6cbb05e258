/*
 * Wraps the listener before handing it to the scheduler, and keeps the connection that ties the
 * job to its holder.
 */
#include "core/ScheduledJob.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"

#include <exception>
#include <utility>

namespace kt {

bool ScheduledJob::start(SchedulerListener listener, int32_t interval, bool notpause, const char* what) {
    // Runs before the lookup, so a failed start also leaves the earlier job stopped.
    stop();
    SchedulerManager* s = Global::get<SchedulerManager>();
    if (!s) {
        LoggerHelper::ErrorF("{}: there is no scheduler; its job does not run", what);
        return false;
    }
    // The closure keeps `what` as a bare pointer, so the text must outlive the job.
    m_job = s->connect(
        [listener = std::move(listener), what](int32_t elapsed, int32_t now) {
            if (!listener) {
                return;
            }
            try {
                listener(elapsed, now);
            } catch (const std::exception& e) {
                LoggerHelper::Except(e, what);
            }
        },
        interval, notpause);
    return m_job.id() != 0;
}

} // namespace kt

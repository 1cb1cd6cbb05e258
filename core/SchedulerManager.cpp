/*
 * Runs timed jobs from loop(), which walks the job table once per call and adds time to each job's
 * counter until its interval is reached. While that walk is under way, additions and removals go
 * to two pending lists, and loop() applies them at its end. Connections reach the scheduler
 * through a weak handle and end a job with cut(), which also silences it for the rest of the
 * current walk.
 */
#include "core/SchedulerManager.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "engine/Time.h"

#include <algorithm>
#include <limits>

namespace kt {
namespace {
// Limits a 64-bit time to what listeners receive: -5 becomes 0 and 3000000000 becomes 2147483647.
int32_t clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}
} // namespace

// Watches the scheduler through a handle, so a connection kept past a destroyed scheduler cuts
// nothing, and one kept across a restart never reaches the newer scheduler.
struct SchedulerManager::Jobs final : engine::ConnectionTarget {
    explicit Jobs(engine::Ref<SchedulerManager> owner) : scheduler(std::move(owner)) {}
    void disconnectSlot(uint64_t id) override {
        if (SchedulerManager* s = scheduler.get()) {
            s->cut(static_cast<int32_t>(id));
        }
    }
    bool isSlotConnected(uint64_t id) const override {
        const SchedulerManager* s = scheduler.get();
        return s && s->holds(static_cast<int32_t>(id));
    }
    engine::Ref<SchedulerManager> scheduler;
};

// Handles run from 1 to MAX_HANDLER_INDEX and then start again at 1, passing over those in the
// table; 0 is kept to mean failure.
int32_t SchedulerManager::gen_handler() {
    // Bounded: there are at most MAX_HANDLER_INDEX handles to try.
    for (int32_t tries = 0; tries <= MAX_HANDLER_INDEX; ++tries) {
        if (m_handler_index >= MAX_HANDLER_INDEX) {
            m_handler_index = 0;
        }
        ++m_handler_index;
        if (!m_observers.contains(m_handler_index)) {
            return m_handler_index;
        }
    }
    LoggerHelper::Error("scheduler: every job handle is in use");
    return 0;
}

void SchedulerManager::addJob(JobStruct job) {
    if (m_isLooping) {
        m_delayAddJobs.push_back(std::move(job));
    } else {
        int32_t h = job.scheduler_handler;
        m_observers.put(h, std::move(job));
    }
}

int32_t SchedulerManager::register_(SchedulerListener listener, int32_t time, bool notpause) {
    int32_t handle = gen_handler();
    if (handle == 0) {
        return 0;
    }
    JobStruct job;
    job.scheduler_handler = handle;
    job.job_type = notpause ? JobType::NoPause : JobType::Normal;
    job.timeinterval = time;
    // Counting starts at zero, so a job with an interval first waits it out; an interval of 0 is
    // due on every pass.
    job.lastruntime = 0;
    job.lisenter = std::move(listener);
    addJob(std::move(job));
    return handle;
}

void SchedulerManager::unregister(int32_t handler_index) {
    if (m_isLooping) {
        m_rubbish.push_back(handler_index);
        // A job added earlier in the same pass is not in the table yet, so it must be dropped from
        // the pending list too, or it would be added after its removal.
        std::erase_if(m_delayAddJobs, [&](const JobStruct& j) { return j.scheduler_handler == handler_index; });
    } else {
        m_observers.erase(handler_index);
    }
}

engine::Connection SchedulerManager::connect(SchedulerListener listener, int32_t time, bool notpause) {
    const int32_t handle = register_(std::move(listener), time, notpause);
    if (handle == 0) {
        return {};
    }
    // Made on the first connect and shared by all later connections of this scheduler.
    if (!m_jobs) {
        m_jobs = std::make_shared<Jobs>(engine::weakSelf(this));
    }
    return engine::Connection(m_jobs, static_cast<uint64_t>(handle));
}

void SchedulerManager::cut(int32_t handle) {
    if (m_isLooping) {
        // Removal waits for the end of the pass, so the mark is what keeps a job not yet visited
        // from running in this one.
        if (JobStruct* job = m_observers.find(handle)) {
            job->cut = true;
        }
    }
    unregister(handle);
}

bool SchedulerManager::holds(int32_t handle) const {
    // A cut job counts as gone at once, though its entry stays until the pass ends; a job still
    // waiting to be added counts as held.
    if (const JobStruct* job = m_observers.find(handle)) {
        return !job->cut;
    }
    return std::any_of(m_delayAddJobs.begin(), m_delayAddJobs.end(),
                       [handle](const JobStruct& j) { return j.scheduler_handler == handle; });
}

void SchedulerManager::pauseGame() {
    engine::Time::setTimeScale(0);
    m_isPause = true;
}

void SchedulerManager::resumeGame() {
    // Sets the scale to 1, whatever it was before the pause.
    engine::Time::setTimeScale(1);
    m_isPause = false;
}

void SchedulerManager::loop() {
    if (m_isStop || m_observers.empty()) {
        return;
    }
    const int64_t now = TimeUtils::GetTimeStampMS64(true);
    m_isLooping = true;
    // Scaled frame time in whole milliseconds, rounded up; 0 while the time scale is 0.
    const int64_t frame = (engine::Time::deltaTimeMicros() + 999) / 1000;
    const int64_t elapsed = now - m_lastLoopTime;
    // Only the listeners' arguments are clamped; the counters below add the 64-bit values.
    const int32_t elapsed32 = clamp32(elapsed);
    const int32_t now32 = clamp32(now);

    // Jobs registered or removed by listeners wait in the deferred lists, so the map itself does
    // not change while it is walked. A listener that throws is logged and the pass goes on, so
    // one broken job cannot starve the jobs after it.
    m_observers.forEach([&](const int32_t& h, JobStruct& job) {
        if (job.cut) {
            return;
        }
        // NoPause jobs count clock time, the others scaled frame time. With frames of 16667
        // microseconds, counted as 17 ms, a Normal job of interval 100 stands at 85 after five
        // passes and runs on the sixth, at 102.
        job.lastruntime += job.job_type == JobType::NoPause ? elapsed : frame;
        // A zero time scale alone would not hold back a job of interval 0, which passes the next
        // test whatever its counter says.
        if (m_isPause && job.job_type == JobType::Normal) {
            return;
        }
        if (job.timeinterval != 0 && job.lastruntime < job.timeinterval) {
            return;
        }
        // Starts again from zero, so time beyond the interval is not carried over.
        job.lastruntime = 0;
        if (!job.lisenter) {
            return;
        }
        try {
            job.lisenter(elapsed32, now32);
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "scheduler job " + std::to_string(h));
        } catch (...) {
            LoggerHelper::Except(std::runtime_error("unknown exception"), "scheduler job " + std::to_string(h));
        }
    });
    // Must come before the lists are applied: unregister() and addJob() would otherwise queue the
    // same entries again.
    m_isLooping = false;
    // Removals go first, so new jobs take the freed places: if places 2 and then 5 are freed, the
    // first job added goes to 5.
    if (!m_rubbish.empty()) {
        auto removed = std::move(m_rubbish);
        m_rubbish.clear();
        for (int32_t h : removed) {
            unregister(h);
        }
    }
    if (!m_delayAddJobs.empty()) {
        auto added = std::move(m_delayAddJobs);
        m_delayAddJobs.clear();
        for (auto& j : added) {
            addJob(std::move(j));
        }
    }
    m_lastLoopTime = now;
}

} // namespace kt

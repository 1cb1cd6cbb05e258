#pragma once
// The one clock of the client. Managers, windows, the network layer, effects and the battle flow
// do their periodic work in jobs registered here; once per frame, after every update, the
// scheduler makes one pass and calls each job whose interval has elapsed.
#include "core/KetravoBehaviour.h"
#include "core/OrderedMap.h"
#include "engine/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kt {

enum class JobType : int32_t {
    Normal = 0,  // counts scaled frame time; neither advances nor fires while paused
    NoPause = 1, // counts real time and runs while paused
};

// Called with (milliseconds of real time since the previous completed pass, real milliseconds
// since start-up).
using SchedulerListener = std::function<void(int32_t elapsed, int32_t now)>;

struct JobStruct {
    int32_t scheduler_handler = 0;
    JobType job_type = JobType::Normal;
    int32_t timeinterval = 0;
    int64_t lastruntime = 0; // milliseconds accumulated since the job last fired
    SchedulerListener lisenter;
    bool cut = false; // its connection was cut during the pass under way: skipped until removed
};

class SchedulerManager : public KetravoBehaviour {
public:
    static constexpr int32_t MAX_HANDLER_INDEX = 1000000;

    // Returns the new job's handle (1 to 1,000,000). A job registered during a pass first runs in
    // the next pass.
    // (`register` itself is a C++ keyword.)
    int32_t register_(SchedulerListener listener, int32_t time, bool notpause);
    // Removes the job; during a pass the removal takes effect after it. Unknown handles are ignored.
    void unregister(int32_t handler_index);
    // The same as register_, with the job held by the connection (its id is the job's handle).
    // Cutting the connection takes the job out at once: it does not run even later in a pass
    // under way.
    engine::Connection connect(SchedulerListener listener, int32_t time, bool notpause);

    void start() { m_isStop = false; }
    void stop() { m_isStop = true; }
    void pauseGame();
    void resumeGame();

    bool isPaused() const { return m_isPause; }
    bool isStopped() const { return m_isStop; }
    bool isLooping() const { return m_isLooping; }
    size_t jobCount() const { return m_observers.size(); }
    bool hasJob(int32_t handle) const { return m_observers.contains(handle); }

    // The per-frame pass (runs at the end of the frame).
    void OnEndOfFrame() override { loop(); }
    void loop();

private:
    struct Jobs;

    int32_t gen_handler();
    void addJob(JobStruct job);
    void cut(int32_t handle);
    bool holds(int32_t handle) const;

    bool m_isPause = false;
    bool m_isStop = false;
    bool m_isLooping = false;

protected:
    int32_t m_handler_index = 0;

private:
    int64_t m_lastLoopTime = 0;
    std::vector<int32_t> m_rubbish;
    std::vector<JobStruct> m_delayAddJobs;
    OrderedMap<int32_t, JobStruct> m_observers;
    // What connections cut through (the scheduler itself is a scene component); it goes with it.
    std::shared_ptr<Jobs> m_jobs;
};

} // namespace kt

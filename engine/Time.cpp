/*
 * Keeps one process-wide set of clocks that moves only when advanceFrame() is called, once per
 * frame. That call adds the real duration to the real clock and the scaled duration to the game
 * clock, and the getters read back the sums and the last frame's values. The wall clock either
 * asks the system or counts on from a set base by the real frame clock. The fields behind the real
 * and wall clocks are atomic; the others are plain and belong to the main thread.
 */
#include "engine/Time.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace kt::engine {
namespace {

struct TimeState {
    // Read from other threads (the log stamps its entries with the wall clock).
    std::atomic<int64_t> realMicros{0};
    std::atomic<bool> systemWallClock{true};
    std::atomic<int64_t> wallBaseMs{0};
    std::atomic<int64_t> wallBaseReal{0};
    std::atomic<int32_t> wallOffset{0};
    // Main thread only.
    int64_t scaledMicros = 0;
    int64_t deltaScaledMicros = 0;
    int64_t deltaRealMicros = 0;
    double smoothDelta = 0;
    uint64_t frames = 0;
    double scale = 1.0;
    double fixedDelta = 0.02;
};

TimeState& timeState() {
    static TimeState s;
    return s;
}

int32_t systemLocalOffset() {
    std::time_t now = std::time(nullptr);
    // The offset is looked up for the present moment, so a daylight-saving change shows on the
    // next call. It is in seconds east of UTC: 3600 for UTC+1.
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int32_t>(local.tm_gmtoff);
}

} // namespace

double Time::time() {
    return static_cast<double>(timeState().scaledMicros) / 1e6;
}
int64_t Time::timeMicros() {
    return timeState().scaledMicros;
}
double Time::deltaTime() {
    return static_cast<double>(timeState().deltaScaledMicros) / 1e6;
}
int64_t Time::deltaTimeMicros() {
    return timeState().deltaScaledMicros;
}
double Time::realtimeSinceStartup() {
    return static_cast<double>(timeState().realMicros.load()) / 1e6;
}
int64_t Time::realtimeMicros() {
    return timeState().realMicros.load();
}
double Time::unscaledDeltaTime() {
    return static_cast<double>(timeState().deltaRealMicros) / 1e6;
}
double Time::smoothDeltaTime() {
    return timeState().smoothDelta;
}
uint64_t Time::frameCount() {
    return timeState().frames;
}
double Time::timeScale() {
    return timeState().scale;
}
void Time::setTimeScale(double scale) {
    // Zero, negative, infinite and NaN scales all become 0, which stops the game clock, so scaled
    // time can't run backwards.
    timeState().scale = (std::isfinite(scale) && scale > 0) ? scale : 0.0;
}
double Time::fixedDeltaTime() {
    return timeState().fixedDelta;
}
void Time::setFixedDeltaTime(double seconds) {
    // A step of 0.0001 s or less, or one that is not finite, is ignored and the former step stays.
    if (std::isfinite(seconds) && seconds > 0.0001) {
        timeState().fixedDelta = seconds;
    }
}

int64_t Time::utcNowMs() {
    TimeState& s = timeState();
    if (s.systemWallClock.load()) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    // The base is in milliseconds, the frame clock in microseconds. A base of 1,000,000 ms set at
    // 2,000,000 µs reads 1,003,500 ms once the frame clock is at 5,500,000 µs.
    return s.wallBaseMs.load() + (s.realMicros.load() - s.wallBaseReal.load()) / 1000;
}

int32_t Time::localOffsetSeconds() {
    TimeState& s = timeState();
    return s.systemWallClock.load() ? systemLocalOffset() : s.wallOffset.load();
}

void Time::setWallClock(int64_t utcMs, int32_t localOffsetSeconds) {
    TimeState& s = timeState();
    s.wallBaseMs = utcMs;
    s.wallBaseReal = s.realMicros.load();
    s.wallOffset = localOffsetSeconds;
    // Cleared last, so a thread that sees the switch away from the system clock also finds the
    // base and offset already stored.
    s.systemWallClock = false;
}

void Time::useSystemWallClock() {
    timeState().systemWallClock = true;
}

void Time::advanceFrame(int64_t realMicros) {
    TimeState& s = timeState();
    if (realMicros < 0) {
        realMicros = 0;
    }
    s.frames++;
    s.realMicros += realMicros;
    s.deltaRealMicros = realMicros;
    // Rounded to whole microseconds before it is summed, so the game clock equals the sum of the
    // reported deltas. 16667 µs at scale 0.5 gives 8334.
    s.deltaScaledMicros = static_cast<int64_t>(std::llround(static_cast<double>(realMicros) * s.scale));
    s.scaledMicros += s.deltaScaledMicros;
    double d = static_cast<double>(s.deltaScaledMicros) / 1e6;
    // The first frame sets the average outright; later ones move it a fifth of the way. From
    // 0.020, a frame of 0.030 gives 0.022.
    s.smoothDelta = s.frames == 1 ? d : s.smoothDelta + (d - s.smoothDelta) * 0.2;
}

void Time::reset() {
    TimeState& s = timeState();
    s.realMicros = 0;
    s.scaledMicros = 0;
    s.deltaScaledMicros = 0;
    s.deltaRealMicros = 0;
    s.smoothDelta = 0;
    s.frames = 0;
    s.scale = 1.0;
    s.fixedDelta = 0.02;
    // The wall base and offset can keep their old values, as they are read only after
    // setWallClock() has written them again.
    s.systemWallClock = true;
}

} // namespace kt::engine

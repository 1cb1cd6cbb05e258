#pragma once
// The engine's clocks. Frame time comes from the frame loop (a virtual clock in tests, the real
// clock in the app); the device wall clock gives UTC and the local offset that countdowns read.
#include <cstdint>

namespace kt::engine {

class Time {
public:
    // Scaled game time since start-up, seconds; stops while the time scale is 0.
    static double time();
    static int64_t timeMicros();
    // Scaled duration of the current frame.
    static double deltaTime();
    static int64_t deltaTimeMicros();
    // Real time since start-up, whatever the time scale.
    static double realtimeSinceStartup();
    static int64_t realtimeMicros();
    static double unscaledDeltaTime();
    static double smoothDeltaTime();
    static uint64_t frameCount();

    static double timeScale();
    static void setTimeScale(double scale);
    static double fixedDeltaTime();
    static void setFixedDeltaTime(double seconds);
    // Frame time beyond this is not fed to the fixed-rate updates.
    static constexpr double maximumDeltaTime = 0.3333333;

    // Device wall clock. By default the system clock; tests (and replays) set it, and it then
    // advances with the real frame time.
    static int64_t utcNowMs();
    static int64_t utcNowSeconds() { return utcNowMs() / 1000; }
    static int32_t localOffsetSeconds();
    static void setWallClock(int64_t utcMs, int32_t localOffsetSeconds);
    static void useSystemWallClock();

    // Called by the frame loop only.
    static void advanceFrame(int64_t realMicros);
    static void reset();
};

} // namespace kt::engine

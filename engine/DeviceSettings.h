#pragma once
// What the application asks of the device's display and power: frame rate, sleep, running in the
// background, the quality level, the shaders' detail and full-screen mode. Headless, these are
// only kept, so that code and tests can read what was asked for.
namespace kt::engine {

class DeviceSettings {
public:
    // The sleep timeout that keeps the screen awake.
    static constexpr int NEVER_SLEEP = -1;
    static constexpr int SYSTEM_SETTING = -2;

    // Frames per second asked for; -1 is the platform's default.
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static bool runInBackground();
    static void setRunInBackground(bool run);
    static int sleepTimeout();
    static void setSleepTimeout(int timeout);
    static int qualityLevel();
    static void SetQualityLevel(int level);
    // The highest shader level of detail used by every shader.
    static int globalMaximumLOD();
    static void setGlobalMaximumLOD(int lod);
    static bool fullScreen();
    static void setFullScreen(bool full);

    // The start values (engine reset).
    static void reset();
};

} // namespace kt::engine

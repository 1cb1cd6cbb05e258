#pragma once
// The graphics performance level (1 low, 2 medium, 10 full) and what it sets: the frame rate, the
// shaders' detail, the quality level, a lower screen resolution on Android and a limit on
// particles. The launcher sets the first level; the settings switch sets 1 or resets to 10.
#include "core/Hook.h"
#include "engine/GameObject.h"

#include <functional>

namespace kt {

class GamePerformance {
public:
    static GamePerformance& Instance();

    static constexpr int LOW_LEVEL_PARTICLE_NUM = 4;
    static constexpr int MAX_LEVEL = 10;
    // The device key of the player's low-performance switch (1: on).
    static constexpr const char* PerformanceKey = "performancekey";

    struct Resolution {
        int width = 0;
        int height = 0;
        int refreshRate = 60;
    };

    // Called after every level change made in play (the scene manager sets it).
    Hook<void()> OnPerformanceChangeCall;
    bool IsUseSceneEffect = true;
    bool IsPatricelRestrict = false;
    int m_Level = MAX_LEVEL;
    int m_LastLevel = 0;
    // The screen at the first set-up: the base of every resolution change.
    Resolution m_defaultResolution;

    // The first level for this device: by screen density and memory on Android, by memory on iOS.
    static int firstLevel();
    // `isinit`: the launcher's first call (the screen is remembered, the player's switch applies).
    void setLevel(int level, bool isinit);
    void reset() { setLevel(MAX_LEVEL, false); }
    // With the particle limit on, every active particle system of the effect and its children
    // keeps at most LOW_LEVEL_PARTICLE_NUM particles.
    void restrictParticles(engine::GameObject* effect) const;

    // The start values (tests); the performance-change call stays as installed.
    void resetForTests();

private:
    GamePerformance() = default;
};

} // namespace kt

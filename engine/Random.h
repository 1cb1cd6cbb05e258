#pragma once
// The engine's general random source, for display only (shake amplitudes, the scatter of a shown
// spell). Battles never draw from it: their outcome comes from their own seeded generator. Tests
// seed it to get a fixed sequence.
#include <cstdint>

namespace kt::engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // A float in [min, max] (min when max < min); a whole number in [min, max) for the int form
    // (min when max <= min).
    static float Range(float min, float max);
    static int32_t Range(int32_t min, int32_t max);
    // A float in [0, 1].
    static float value();
    // Seeded from the device's clock again (engine reset uses a fixed seed).
    static void reset();
};

} // namespace kt::engine

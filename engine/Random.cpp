/*
 * Draws display numbers from one shared Mersenne Twister, so a seed fixes the results only while
 * the calls come in the same order.
 */
#include "engine/Random.h"

#include <random>

namespace kt::engine {
namespace {

constexpr uint32_t kResetSeed = 5489u;

std::mt19937& gen() {
    static std::mt19937 g(kResetSeed);
    return g;
}

// 24 random bits spread over [0, 1], the same on every machine.
float unit() {
    return static_cast<float>(gen()() >> 8) / static_cast<float>((1u << 24) - 1u);
}

} // namespace

void Random::InitState(uint32_t seed) {
    gen().seed(seed);
}

float Random::Range(float min, float max) {
    if (!(max > min)) {
        return min;
    }
    return min + (max - min) * unit();
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) {
        return min;
    }
    // Subtracts in 64 bits because the widest range overflows int32_t, while its span, 4294967295,
    // still fits uint32_t. For 3 and 7 the span is 4, and a draw of 10 gives 5.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(gen()() % span));
}

float Random::value() {
    return unit();
}

void Random::reset() {
    gen().seed(kResetSeed);
}

} // namespace kt::engine

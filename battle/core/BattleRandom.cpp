#include "battle/core/BattleRandom.h"

#include "battle/core/BattleNumbers.h"

#include <cmath>
#include <fmt/format.h>

namespace kt {

void BattleRandom::seed(int32_t t1, int32_t t2, int32_t t3) {
    // Remainders of signed 32-bit values, as the states were always seeded.
    m_seed1 = t1 % (PRIME1 - 1) + 1;
    m_seed2 = t2 % (PRIME2 - 1) + 1;
    m_seed3 = t3 % (PRIME3 - 1) + 1;
    m_draws = 0;
}

Status BattleRandom::seedFromKey(std::span<const uint8_t> key) {
    if (key.size() < 3) {
        return fail(
            ErrorKind::Refused,
            fmt::format("the battle's random key has {} byte(s); at least 3 are needed to seed it", key.size()));
    }
    seed(key[0], key[1], key[2]);
    return {};
}

double BattleRandom::uniform() {
    // No product exceeds 31 bits: each state stays below its prime.
    m_seed1 = (171 * m_seed1) % PRIME1;
    m_seed2 = (172 * m_seed2) % PRIME2;
    m_seed3 = (170 * m_seed3) % PRIME3;
    ++m_draws;
    const double x = static_cast<double>(m_seed1) / 30269.0 + static_cast<double>(m_seed2) / 30307.0 +
                     static_cast<double>(m_seed3) / 30323.0;
    // x is below 3: its fractional part needs no integer conversion.
    return x - std::trunc(x);
}

int32_t BattleRandom::uniform(int32_t n) {
    const double u = uniform();
    return BattleNumbers::doubleToInt32(static_cast<double>(n) * u + 1.0);
}

int32_t BattleRandom::uniform(int32_t n, DrawSite site) {
    const int32_t v = uniform(n);
    if (m_trace) {
        m_trace->push_back(DrawRecord{site, n, v});
    }
    return v;
}

} // namespace kt

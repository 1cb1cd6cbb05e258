/*
 * Holds the slow path of the double-to-integer conversions, reached from the inline versions for
 * NaN and for values outside the target's range.
 */
#include "battle/core/BattleNumbers.h"

#include "core/log/LoggerHelper.h"

#include <atomic>
#include <cmath>
#include <limits>

namespace kt {

namespace {

std::atomic<bool> g_outOfRangeLogged{false};

void reportOutOfRange(double v) {
    // The exchange lets one thread through, once per process and for both widths; later values are
    // saturated silently.
    if (!g_outOfRangeLogged.exchange(true)) {
        LoggerHelper::ErrorF("battle: the value {} does not fit its integer; it is saturated", v);
    }
}

template <class I> I truncate(double v) {
    if (std::isnan(v)) {
        reportOutOfRange(v);
        return 0;
    }
    // Truncating before the range test keeps -2147483648.7 valid: it becomes -2147483648, which
    // int32_t holds, and nothing is reported.
    const double t = std::trunc(v);
    // Both bounds are powers of two, exact in double.
    constexpr auto hi = -static_cast<double>(std::numeric_limits<I>::min());
    constexpr auto lo = static_cast<double>(std::numeric_limits<I>::min());
    if (t >= hi) {
        reportOutOfRange(v);
        return std::numeric_limits<I>::max();
    }
    if (t < lo) {
        reportOutOfRange(v);
        return std::numeric_limits<I>::min();
    }
    return static_cast<I>(t);
}

} // namespace

int32_t BattleNumbers::doubleToInt32Checked(double v) {
    return truncate<int32_t>(v);
}

int64_t BattleNumbers::doubleToInt64Checked(double v) {
    return truncate<int64_t>(v);
}

} // namespace kt

/*
 * Computes the capped, doubling pause: the default policy gives 1, 2, 4, 8, 16 and then 30
 * seconds.
 */
#include "core/util/Retry.h"

#include <algorithm>
#include <cmath>

namespace kt {

float RetryPolicy::delayAfter(int n) const {
    const float d = firstDelay * std::pow(2.0f, static_cast<float>(std::max(0, n - 1)));
    return std::min(d, maxDelay);
}

} // namespace kt

#pragma once
// Whether a "goes before" relation is a strict weak order over a set of values: irreflexive,
// asymmetric, transitive, and with "neither goes before" transitive too. std::sort with anything
// else is undefined; this check finds the break on the data of a test, duplicates included.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace kt::testing {

template <class T, class Less>::testing::AssertionResult isStrictWeakOrder(const std::vector<T>& v, Less less) {
    const size_t n = v.size();
    auto equiv = [&](size_t a, size_t b) { return !less(v[a], v[b]) && !less(v[b], v[a]); };
    for (size_t a = 0; a < n; ++a) {
        if (less(v[a], v[a])) {
            return ::testing::AssertionFailure() << "element " << a << " goes before itself";
        }
        for (size_t b = 0; b < n; ++b) {
            if (less(v[a], v[b]) && less(v[b], v[a])) {
                return ::testing::AssertionFailure() << "elements " << a << " and " << b << " go before each other";
            }
            for (size_t c = 0; c < n; ++c) {
                if (less(v[a], v[b]) && less(v[b], v[c]) && !less(v[a], v[c])) {
                    return ::testing::AssertionFailure() << "not transitive: " << a << " < " << b << " < " << c;
                }
                if (equiv(a, b) && equiv(b, c) && !equiv(a, c)) {
                    return ::testing::AssertionFailure() << "ties not transitive: " << a << " ~ " << b << " ~ " << c;
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace kt::testing

#pragma once
// The battle's arithmetic where C++ and the rules part ways: 32-bit sums and products wrap, and
// a floating value becomes an integer only through these checked conversions (truncation toward
// zero as the rules convert, NaN to 0, and a value beyond the target saturated and logged,
// rather than undefined behaviour).
#include "core/util/Vector3Ext.h"

#include <cstdint>

namespace kt {

class BattleNumbers {
public:
    static int32_t wrapAdd(int32_t a, int32_t b) { return Vector3Ext::wrapAdd(a, b); }
    static int32_t wrapSub(int32_t a, int32_t b) { return Vector3Ext::wrapSub(a, b); }
    static int32_t wrapMul(int32_t a, int32_t b) { return Vector3Ext::wrapMul(a, b); }
    static int64_t wrapAdd64(int64_t a, int64_t b) {
        return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
    }
    static int64_t wrapSub64(int64_t a, int64_t b) {
        return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
    }
    static int64_t wrapMul64(int64_t a, int64_t b) {
        return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
    }
    // a / b truncating, 0 for b = 0, and the one overflowing quotient (min / -1) wrapped.
    static int32_t divOrZero(int32_t a, int32_t b);
    static int64_t divOrZero(int64_t a, int64_t b);

    // Truncation toward zero.
    static int32_t doubleToInt32(double v);
    static int64_t doubleToInt64(double v);
    // floor(v), saturating, NaN to 0: how float positions become millimetres.
    static int32_t floorToInt32(float v) { return Vector3Ext::floorToInt(v); }
};

} // namespace kt

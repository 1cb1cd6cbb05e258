#pragma once
// The battle's arithmetic where C++ and the rules part ways: 32-bit sums and products wrap, and
// a floating value becomes an integer only through these checked conversions (truncation toward
// zero as the rules convert, NaN to 0, and a value beyond the target saturated and logged,
// rather than undefined behaviour).
#include "core/util/Vector3Ext.h"

#include <cstdint>
#include <cstdlib>
#include <string>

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
    // Inline: the damage and attack-speed rules divide many times per step.
    static int32_t divOrZero(int32_t a, int32_t b) {
        if (b == 0) {
            return 0;
        }
        if (b == -1) {
            return wrapSub(0, a);
        }
        return a / b;
    }
    static int64_t divOrZero(int64_t a, int64_t b) {
        if (b == 0) {
            return 0;
        }
        if (b == -1) {
            return static_cast<int64_t>(0ULL - static_cast<uint64_t>(a));
        }
        return a / b;
    }

    // Truncation toward zero. A value inside the target's range converts inline (the conversion
    // truncates as std::trunc does); NaN and values beyond it take the checked path.
    static int32_t doubleToInt32(double v) {
        if (v >= -2147483648.0 && v < 2147483648.0) {
            return static_cast<int32_t>(v);
        }
        return doubleToInt32Checked(v);
    }
    static int64_t doubleToInt64(double v) {
        if (v >= -9223372036854775808.0 && v < 9223372036854775808.0) {
            return static_cast<int64_t>(v);
        }
        return doubleToInt64Checked(v);
    }
    static int32_t doubleToInt32Checked(double v);
    static int64_t doubleToInt64Checked(double v);
    // floor(v), saturating, NaN to 0: how float positions become millimetres.
    static int32_t floorToInt32(float v) { return Vector3Ext::floorToInt(v); }
    // A number a table gives as text (a skill's effect ids): every hit reads one, so the plain
    // digits of the tables are read here, anything else as the C library reads it.
    static int32_t textToInt32(const std::string& text) {
        if (!text.empty() && text.size() <= 9) {
            int32_t id = 0;
            for (const char c : text) {
                if (c < '0' || c > '9') {
                    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
                }
                id = id * 10 + (c - '0');
            }
            return id;
        }
        return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
    }
};

} // namespace kt

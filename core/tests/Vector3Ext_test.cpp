/*
 * Pins the integer results of a vector type that stores thousandths of a unit, and of the 64-bit
 * scaling helpers beside it. The expected numbers are exact, rounding and wrap-around included, so
 * a change of precision or of the order of operations shows up here. The tests share no state and
 * can run in any order.
 */
#include "core/util/Vector3Ext.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using kt::MathUtil;
using kt::Vector3Ext;
using V = Vector3Ext;

TEST(Vector3Ext, FloatConversionFloorsInSinglePrecision) {
    // Scaled by 1000 and floored, not truncated: 1.2345 becomes 1234, and -0.0005 becomes -0.5 and
    // then -1.
    EXPECT_EQ(V(kt::engine::Vector3(1.2345f, 0.3f, -0.0005f)), V(1234, 300, -1));
    // In double these would floor to 699, 2099 and 899.
    EXPECT_EQ(V(kt::engine::Vector3(0.7f, 2.1f, 0.9f)), V(700, 2100, 900));
    // Out of range saturates, NaN gives 0.
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(V(kt::engine::Vector3(3e6f, -inf, std::numeric_limits<float>::quiet_NaN())), V(INT32_MAX, INT32_MIN, 0));
    kt::engine::Vector3 f = V(1500, -250, 1).toVector3();
    EXPECT_FLOAT_EQ(f.x, 1.5f);
    EXPECT_FLOAT_EQ(f.y, -0.25f);
    EXPECT_FLOAT_EQ(f.z, 0.001f);
}

TEST(Vector3Ext, LengthsAndDirectionsReproduceTheOddCases) {
    struct Case {
        V v;
        int32_t magnitude;
        int32_t distanceFromOrigin;
    };
    // The squares are summed in 32 bits: 46341 squared is 2147488281, past INT32_MAX, and the
    // length comes out as 0, while two squares of 30000 still fit. The last vector's squares sum
    // to 982258219, only 62 short of 31341 squared, so Magnitude gives 31341 and Distance 31340.
    for (const Case& c : {Case{{3, 4, 0}, 5, 5}, Case{{0, 0, 0}, 0, 0}, Case{{46341, 0, 0}, 0, 0},
                          Case{{30000, 30000, 0}, 42426, 42426}, Case{{17355, 11087, -23625}, 31341, 31340}}) {
        EXPECT_EQ(V::Magnitude(c.v), c.magnitude) << c.v.ToString();
        EXPECT_EQ(c.v.magnitude(), c.magnitude);
        EXPECT_EQ(V::Distance(c.v, V::zero()), c.distanceFromOrigin) << c.v.ToString();
    }
    // A unit vector has length 1000 here: {1, 2, 2} has magnitude 3, and 1000 / 3 and 2000 / 3
    // lose their fractions.
    EXPECT_EQ(V::Normalize({1, 2, 2}), V(333, 666, 666));
    EXPECT_EQ(V::Normalize({-7, 0, 0}), V(-1000, 0, 0));
    EXPECT_EQ(V::Normalize({0, 0, 0}), V::zero());
    EXPECT_EQ(V(0, 0, 1).normalized(), V(0, 0, 1000));
}

TEST(Vector3Ext, ArithmeticWrapsAndFloors) {
    // -3.5 floors to -4, where truncation would give -3.
    EXPECT_EQ(V(7, -7, 0) * 0.5f, V(3, -4, 0));
    EXPECT_EQ(0.5f * V(7, -7, 0), V(3, -4, 0));
    EXPECT_EQ(V(7, -7, 0) / 2.0f, V(3, -4, 0));
    // Division by zero goes through float: the infinities saturate and 0 / 0, a NaN, gives 0.
    EXPECT_EQ(V(5, -5, 0) / 0.0f, V(INT32_MAX, INT32_MIN, 0));
    EXPECT_EQ(V(INT32_MAX, 0, 0) + V(1, 0, 0), V(INT32_MIN, 0, 0));
    EXPECT_EQ(-V(INT32_MIN, 1, 0), V(INT32_MIN, -1, 0));
    // 2500000000 less 2^32 is -1794967296.
    EXPECT_EQ(V::Dot({50000, 0, 0}, {50000, 0, 0}), -1794967296);
}

TEST(Vector3Ext, IndexerTextAndEquality) {
    V v(1, -2, 3);
    EXPECT_EQ(v.ToString(), "{vector3ext,1,-2,3}");
    EXPECT_EQ(v.ToString("F2"), "(1, -2, 3)");
    v[1] = 9;
    EXPECT_EQ(v[1], 9);
    for (int bad : {-1, 3}) {
        try {
            v[bad] = 1;
            FAIL() << "index " << bad;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Invalid Vector3 index!");
        }
    }
    EXPECT_EQ(v, V(1, 9, 3));
    // Changing the returned vector must not alter what the next call of one() gives.
    V o = V::one();
    o[0] = 5;
    EXPECT_EQ(V::one(), V(1000, 1000, 1000));
}

TEST(MathUtil, ScalingAndLimits) {
    struct Case {
        int64_t x;
        int32_t p, b;
        int64_t want;
    };
    // With x at 100000001 the expected value is that of dividing first, 50000000 * 3; multiplying
    // first would give 150000001. At 100000000 both orders agree. A divisor of 0 gives 0, and
    // INT64_MIN / -1 wraps back to itself.
    for (const Case& c :
         {Case{5, 1, 3, 1}, Case{-5, 1, 3, -1}, Case{100000001, 3, 2, 150000000}, Case{100000000, 3, 2, 150000000},
          Case{77, 5, 0, 0}, Case{100000001, 5, 0, 0}, Case{INT64_MIN, 1, -1, INT64_MIN}}) {
        EXPECT_EQ(MathUtil::GetCalFinalValue(c.x, c.p, c.b), c.want) << c.x << "*" << c.p << "/" << c.b;
    }
    EXPECT_EQ(MathUtil::Abs(INT64_MIN), INT64_MIN);
    EXPECT_EQ(MathUtil::Abs(-4), 4);
    EXPECT_EQ(MathUtil::Min(3, 3), 3);
    EXPECT_EQ(MathUtil::Max(int64_t(-1), int64_t(2)), 2);
}

/*
 * Does fixed-point vector arithmetic on 32-bit integers in thousandths, plus 64-bit percentage
 * scaling. Float results come back to integers through floorToInt, while sums and products of
 * components go through the wrapping helpers, so overflow is defined. Length, distance and
 * normalising build on these two. Changing the order of conversions or the width of a step changes
 * results.
 */
#include "core/util/Vector3Ext.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace kt {

// Casting a float outside the int32_t range, or NaN, is undefined in C++, so those cases are
// settled before the cast.
int32_t Vector3Ext::floorToInt(float v) {
    if (std::isnan(v)) {
        return 0;
    }
    float f = std::floor(v);
    // The largest int32_t has no exact float, so the test uses 2^31, the first value that does not
    // fit. The lower bound -2^31 is exact and does fit, hence the strict comparison there.
    if (f >= 2147483648.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (f < -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(f);
}

// Flooring goes towards minus infinity: 1.5 becomes 1500, and -0.0005 becomes -1, not 0.
Vector3Ext::Vector3Ext(engine::Vector3 v)
    : x(floorToInt(v.x * 1000.0f)), y(floorToInt(v.y * 1000.0f)), z(floorToInt(v.z * 1000.0f)) {}

int32_t Vector3Ext::operator[](int index) const {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw std::out_of_range("Invalid Vector3 index!");
    }
}

int32_t& Vector3Ext::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw std::out_of_range("Invalid Vector3 index!");
    }
}

// A float holds integers exactly up to 16,777,216, so larger components may lose their last digits
// here.
engine::Vector3 Vector3Ext::toVector3() const {
    return {static_cast<float>(x) / 1000.0f, static_cast<float>(y) / 1000.0f, static_cast<float>(z) / 1000.0f};
}

Vector3Ext operator+(const Vector3Ext& a, const Vector3Ext& b) {
    return {Vector3Ext::wrapAdd(a.x, b.x), Vector3Ext::wrapAdd(a.y, b.y), Vector3Ext::wrapAdd(a.z, b.z)};
}

Vector3Ext operator-(const Vector3Ext& a, const Vector3Ext& b) {
    return {Vector3Ext::wrapSub(a.x, b.x), Vector3Ext::wrapSub(a.y, b.y), Vector3Ext::wrapSub(a.z, b.z)};
}

Vector3Ext operator-(const Vector3Ext& a) {
    return {Vector3Ext::wrapSub(0, a.x), Vector3Ext::wrapSub(0, a.y), Vector3Ext::wrapSub(0, a.z)};
}

// Flooring is not symmetric: -3 * 0.5 gives -2, while 3 * 0.5 gives 1.
Vector3Ext operator*(const Vector3Ext& a, float d) {
    return {Vector3Ext::floorToInt(static_cast<float>(a.x) * d), Vector3Ext::floorToInt(static_cast<float>(a.y) * d),
            Vector3Ext::floorToInt(static_cast<float>(a.z) * d)};
}

// Dividing by zero does not trap: a positive component saturates to the largest integer, a
// negative one to the smallest, and 0 / 0 gives 0.
Vector3Ext operator/(const Vector3Ext& a, float d) {
    return {Vector3Ext::floorToInt(static_cast<float>(a.x) / d), Vector3Ext::floorToInt(static_cast<float>(a.y) / d),
            Vector3Ext::floorToInt(static_cast<float>(a.z) / d)};
}

// The sum is widened only after wrapping, so the 64-bit result stays within 32-bit range. 50000 *
// 50000 contributes -1,794,967,296, not 2,500,000,000.
int64_t Vector3Ext::Dot(const Vector3Ext& l, const Vector3Ext& r) {
    int32_t s = wrapAdd(wrapAdd(wrapMul(l.x, r.x), wrapMul(l.y, r.y)), wrapMul(l.z, r.z));
    return static_cast<int64_t>(s);
}

// (3000, 4000, 0) sums to 25,000,000 and gives 5000. A negative sum yields NaN, which floorToInt
// turns into 0.
int32_t Vector3Ext::Magnitude(const Vector3Ext& a) {
    int32_t s = wrapAdd(wrapAdd(wrapMul(a.x, a.x), wrapMul(a.y, a.y)), wrapMul(a.z, a.z));
    int32_t n = floorToInt(static_cast<float>(s));
    double root = std::sqrt(static_cast<double>(n)); // NaN for a wrapped, negative sum
    return floorToInt(static_cast<float>(root));
}

// On a single axis, 46,340 is the largest gap whose square fits in 32 bits.
int32_t Vector3Ext::Distance(const Vector3Ext& a, const Vector3Ext& b) {
    Vector3Ext d = a - b;
    int32_t s = wrapAdd(wrapAdd(wrapMul(d.x, d.x), wrapMul(d.y, d.y)), wrapMul(d.z, d.z));
    double root = std::sqrt(static_cast<double>(s));
    return floorToInt(static_cast<float>(root));
}

// (3000, 4000, 0) has length 5000; scaling gives 3,000,000 and 4,000,000, and dividing gives (600,
// 800, 0). The length test also prevents a division by zero.
Vector3Ext Vector3Ext::Normalize(const Vector3Ext& v) {
    int32_t m = Magnitude(v);
    if (m < 1) {
        return zero();
    }
    Vector3Ext w = v * 1000.0f;
    return w / static_cast<float>(m);
}

std::string Vector3Ext::ToString() const {
    return "{vector3ext," + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + "}";
}

std::string Vector3Ext::ToString(const std::string& /*format*/) const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

int64_t MathUtil::Abs(int64_t x) {
    if (x == std::numeric_limits<int64_t>::min()) {
        return x;
    }
    return x < 0 ? -x : x;
}

int64_t MathUtil::GetCalFinalValue(int64_t x, int32_t percent, int32_t basepercent) {
    if (basepercent == 0) {
        return 0;
    }
    const auto p = static_cast<int64_t>(percent);
    const auto b = static_cast<int64_t>(basepercent);
    // 64-bit products wrap rather than overflow; the one quotient that cannot be represented
    // (the most negative value over -1) wraps to itself.
    auto wrapMul64 = [](int64_t a, int64_t c) {
        return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(c));
    };
    auto div64 = [](int64_t a, int64_t c) { return (a == std::numeric_limits<int64_t>::min() && c == -1) ? a : a / c; };
    // Small values multiply first to keep precision: 250 at 30 / 100 is 7500 / 100 = 75. Above the
    // threshold the remainder is lost: 200,000,050 at 30 / 100 gives 2,000,000 * 30 = 60,000,000.
    // Negative values of any size take the first branch.
    if (x < 100000001) {
        return div64(wrapMul64(x, p), b);
    }
    return wrapMul64(div64(x, b), p);
}

} // namespace kt

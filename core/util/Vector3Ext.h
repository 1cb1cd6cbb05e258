#pragma once
// The integer 3D vector in thousandths of a world unit in which battles keep every position.
// Every step's width, conversion order and rounding is fixed, so that a battle played from the
// same seed gives the same positions on every device: 32-bit integer arithmetic wraps,
// single-precision products and quotients floor (saturating, NaN to 0).
#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace kt {

class Vector3Ext {
public:
    static constexpr float kEpsilon = 0.00001f;

    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    constexpr Vector3Ext() = default;
    constexpr Vector3Ext(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3Ext(int32_t x_, int32_t y_) : x(x_), y(y_), z(0) {}
    // Each component floor(c * 1000) in single precision.
    explicit Vector3Ext(engine::Vector3 v);

    // 0, 1, 2 for x, y, z; any other index throws std::out_of_range("Invalid Vector3 index!").
    int32_t operator[](int index) const;
    int32_t& operator[](int index);

    engine::Vector3 toVector3() const;
    Vector3Ext normalized() const { return Normalize(*this); }
    int32_t magnitude() const { return Magnitude(*this); }

    static constexpr Vector3Ext zero() { return {0, 0, 0}; }
    static constexpr Vector3Ext one() { return {1000, 1000, 1000}; }
    static constexpr Vector3Ext forward() { return {0, 0, 1000}; }
    static constexpr Vector3Ext back() { return {0, 0, -1000}; }
    static constexpr Vector3Ext up() { return {0, 1000, 0}; }
    static constexpr Vector3Ext down() { return {0, -1000, 0}; }
    static constexpr Vector3Ext left() { return {-1000, 0, 0}; }
    static constexpr Vector3Ext right() { return {1000, 0, 0}; }

    friend Vector3Ext operator+(const Vector3Ext& a, const Vector3Ext& b);
    friend Vector3Ext operator-(const Vector3Ext& a, const Vector3Ext& b);
    friend Vector3Ext operator-(const Vector3Ext& a);
    friend Vector3Ext operator*(const Vector3Ext& a, float d);
    friend Vector3Ext operator*(float d, const Vector3Ext& a) { return a * d; }
    friend Vector3Ext operator/(const Vector3Ext& a, float d);
    friend bool operator==(const Vector3Ext& a, const Vector3Ext& b) { return a.Equals(b); }

    // 32-bit wrapping sum of products, sign-extended.
    static int64_t Dot(const Vector3Ext& lhs, const Vector3Ext& rhs);
    // The squared sum passes through single precision and is floored before the root.
    static int32_t Magnitude(const Vector3Ext& a);
    // The squared sum goes straight to double precision; may differ from Magnitude by one.
    static int32_t Distance(const Vector3Ext& a, const Vector3Ext& b);
    // The direction scaled to 1000, each component floored twice; zero below a length of 1.
    static Vector3Ext Normalize(const Vector3Ext& v);

    bool Equals(const Vector3Ext& other) const { return x == other.x && y == other.y && z == other.z; }
    // "{vector3ext,x,y,z}"
    std::string ToString() const;
    // "(x, y, z)"; the format is not used.
    std::string ToString(const std::string& format) const;

    // The conversion rules, shared with the battle code.
    static int32_t floorToInt(float v);
    static int32_t wrapAdd(int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    }
    static int32_t wrapSub(int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
    }
    static int32_t wrapMul(int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
    }
};

class MathUtil {
public:
    static int32_t Min(int32_t x, int32_t y) { return x > y ? y : x; }
    static int32_t Max(int32_t x, int32_t y) { return x < y ? y : x; }
    static int64_t Min(int64_t x, int64_t y) { return x > y ? y : x; }
    static int64_t Max(int64_t x, int64_t y) { return x < y ? y : x; }
    // The most negative value comes back unchanged.
    static int64_t Abs(int64_t x);
    // x scaled by percent / basepercent in 64 bits; above 100,000,000 the division comes first.
    // A basepercent of 0 gives 0.
    static int64_t GetCalFinalValue(int64_t x, int32_t percent, int32_t basepercent);
};

} // namespace kt

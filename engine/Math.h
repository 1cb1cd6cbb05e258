/*
 * Small value types for points, rotations, colours and matrices, with the scalar helpers they
 * share. Angles go in and come out in degrees and are turned into radians only for the
 * trigonometric calls. Turning and inverting by a quaternion assume unit length: the builders here
 * give that, but the four-number constructor stores what it is given. Vector3::normalized returns
 * zero for a very short vector, and the rotation builders test for that zero to fall back to the
 * identity.
 */
#pragma once
// Single-precision vector maths of the engine (the float world the Parts' geometry lives in).
#include <algorithm>
#include <cmath>

namespace kt::engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    // t is held to [0, 1], so the result does not run past either end; LerpUnclamped extrapolates
    // instead.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger operand but does not drop below about 9.5e-7, so
        // values near zero can still match. For 1000 and 1000.0005 it is about 0.001, and they
        // count as equal.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.0f);
    }
};

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    // Exact comparison of each part; use Mathf::Approximately on the parts where rounding may
    // differ.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return a * s; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The zero vector when the length is too small to divide by.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // Degrees between two directions, 0 when either is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to) {
        // One root of the product of squared lengths spares a second root; neither input has to be
        // normalised.
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) {
            return 0.0f;
        }
        // Rounding can push the cosine of parallel vectors just past 1, where acos would give NaN.
        float d = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
        return std::acos(d) * Mathf::Rad2Deg;
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {}; }

    // The product a * b turns a vector by b first and then by a, so the order of the factors
    // matters.
    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    // Turns v without building a matrix; right only for a unit q. For 90 degrees about y and v =
    // (0, 0, 1), t is (1.414, 0, 0), t * w adds (1, 0, 0) and the last cross product adds (0, 0,
    // -1), which leaves (1, 0, 0).
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        Vector3 u{q.x, q.y, q.z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    // Negating the vector part gives the inverse only at unit length; nothing is divided by the
    // squared length here.
    Quaternion inverse() const { return {-x, -y, -z, w}; }
    // Compares the four numbers, so q and -q differ although both stand for the same rotation.
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    // Rotation by `angle` degrees about `axis` (normalised here; none for a zero axis).
    static Quaternion AngleAxis(float angle, Vector3 axis) {
        Vector3 n = axis.normalized();
        if (n == Vector3::zero()) {
            return identity();
        }
        // A quaternion holds the sine and cosine of half the angle: 90 degrees about y gives y = w
        // = 0.7071.
        float h = angle * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    // The shortest rotation that turns direction `from` onto direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to) {
        Vector3 a = from.normalized();
        Vector3 b = to.normalized();
        if (a == Vector3::zero() || b == Vector3::zero()) {
            return identity();
        }
        float d = Mathf::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
        // Near half a turn the cross product of a and b shrinks towards zero and no longer gives a
        // usable axis, so one is chosen here.
        if (d < -0.999999f) {
            // Opposite directions: half a turn about any axis at right angles to `from`.
            Vector3 axis = Vector3::Cross(Vector3::right(), a);
            // When `from` lies along x, its cross product with right() vanishes; up() is then at
            // right angles to it.
            if (axis.sqrMagnitude() < 1e-6f) {
                axis = Vector3::Cross(Vector3::up(), a);
            }
            return AngleAxis(180.0f, axis);
        }
        // For equal directions the cross product is zero, and AngleAxis answers with the identity.
        return AngleAxis(std::acos(d) * Mathf::Rad2Deg, Vector3::Cross(a, b));
    }
    // Euler angles in degrees, each in [0, 360), for the z-x-y order of Euler().
    Vector3 eulerAngles() const {
        auto wrap = [](float deg) {
            float r = std::fmod(deg, 360.0f);
            // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
            if (r < 0.0f) {
                r += 360.0f;
            }
            // A tiny negative angle plus 360 can round to exactly 360, which would leave the
            // half-open range.
            return r >= 360.0f ? 0.0f : r;
        };
        // The sine of the x turn; it decides which of the two cases below applies.
        float sinX = 2.0f * (w * x - y * z);
        float ex;
        float ey;
        float ez;
        // Within about a quarter of a degree of 90, the y and z turns share an axis and the
        // general formulas lose their meaning. Euler(90, 30, 10) reads back as (90, 20, 0), which
        // is the same rotation. The limit also keeps asin below within its domain.
        if (std::fabs(sinX) >= 0.99999f) {
            // Looking straight up or down: the z turn folds into the y turn.
            ex = std::copysign(90.0f, sinX);
            ey = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
            ez = 0.0f;
        } else {
            ex = std::asin(sinX) * Mathf::Rad2Deg;
            ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
            ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
        }
        return {wrap(ex), wrap(ey), wrap(ez)};
    }
    // Rotation by Euler angles in degrees, applied z, then x, then y (the engine's convention).
    static Quaternion Euler(Vector3 e) {
        auto axis = [](float deg, float ax, float ay, float az) {
            float h = deg * Mathf::Deg2Rad * 0.5f;
            float s = std::sin(h);
            return Quaternion{ax * s, ay * s, az * s, std::cos(h)};
        };
        // The rightmost factor acts on a vector first, so the z turn is written last.
        return axis(e.y, 0, 1, 0) * axis(e.x, 1, 0, 0) * axis(e.z, 0, 0, 1);
    }
};

// Starts as opaque white, where the vectors start at zero; alpha is 1 when left out.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    friend constexpr bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

// A 4 x 4 matrix, rows by columns, acting on column vectors.
struct Matrix4x4 {
    // Starts as the identity, so the builders below set only the cells that differ from it.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Scale(Vector3 s) {
        Matrix4x4 r;
        r.m[0][0] = s.x;
        r.m[1][1] = s.y;
        r.m[2][2] = s.z;
        return r;
    }
    // The perspective projection of a lens (vertical field of view in degrees) onto clip space.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
        // The scale that takes the edge of the view to 1: a field of view of 90 degrees gives 1.
        const float f = 1.0f / std::tan(fovDegrees * 0.5f * Mathf::Deg2Rad);
        Matrix4x4 r;
        r.m[0][0] = f / aspect;
        r.m[1][1] = f;
        // Together with the cell below, this takes z = -zNear to depth -1 and z = -zFar to 1 after
        // the divide by w. With zNear = 1 and zFar = 3 the cells are -2 and -3: z = -1 gives -1 /
        // 1 and z = -3 gives 3 / 3. The two planes must differ, or this divides by zero.
        r.m[2][2] = (zFar + zNear) / (zNear - zFar);
        r.m[2][3] = 2.0f * zFar * zNear / (zNear - zFar);
        // Makes w equal to -z, so the view looks down the negative z axis; the identity's 1 in the
        // last cell has to go for that.
        r.m[3][2] = -1.0f;
        r.m[3][3] = 0.0f;
        return r;
    }
    // On column vectors, a * b applies b first. The sum goes into a fresh matrix, so a product may
    // be assigned back to one of its operands.
    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                float v = 0.0f;
                for (int k = 0; k < 4; ++k) {
                    v += a.m[i][k] * b.m[k][j];
                }
                r.m[i][j] = v;
            }
        }
        return r;
    }
};

} // namespace kt::engine

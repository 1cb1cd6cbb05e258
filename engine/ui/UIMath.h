#pragma once
// Small value types of the widget toolkit: a four-component vector (clip regions, draw regions),
// the nine pivots and their offsets, and rectangle helpers in a widget's local space.
#include "engine/Math.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kt::engine::ui {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    friend constexpr bool operator==(Vector4 a, Vector4 b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

// Where a widget's local position sits on its rectangle. The order is the one layouts store.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as a fraction of the size: (0, 0) is the bottom-left corner, (1, 1) the top-right.
constexpr Vector2 pivotOffset(Pivot p) {
    switch (p) {
    case Pivot::TopLeft:
        return {0.0f, 1.0f};
    case Pivot::Top:
        return {0.5f, 1.0f};
    case Pivot::TopRight:
        return {1.0f, 1.0f};
    case Pivot::Left:
        return {0.0f, 0.5f};
    case Pivot::Center:
        return {0.5f, 0.5f};
    case Pivot::Right:
        return {1.0f, 0.5f};
    case Pivot::BottomLeft:
        return {0.0f, 0.0f};
    case Pivot::Bottom:
        return {0.5f, 0.0f};
    case Pivot::BottomRight:
        return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

// Corners in the order the toolkit reports them: bottom-left, top-left, top-right, bottom-right.
using Corners = std::array<Vector3, 4>;

// Float to int for sizes and positions that content can make NaN or huge: NaN gives 0 and the
// value is clamped into the int range before the conversion.
inline int32_t toIntSafe(double v) {
    if (!std::isfinite(v)) {
        return std::isnan(v) ? 0 : (v > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min());
    }
    if (v >= 2147483647.0) {
        return std::numeric_limits<int32_t>::max();
    }
    if (v <= -2147483648.0) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(v);
}
inline int32_t roundToInt(double v) {
    return toIntSafe(std::floor(v + 0.5));
}
inline int32_t ceilToInt(double v) {
    return toIntSafe(std::ceil(v));
}

} // namespace kt::engine::ui

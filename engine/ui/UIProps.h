#pragma once
// Reading and writing the properties of toolkit components in prefabs. Every read takes a
// fallback: a missing key or a value of the wrong type keeps the component's current value, and
// numbers from content are checked (no NaN, sizes bounded) before they are used.
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/ui/UIMath.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace kt::engine::ui::props {

float getFloat(const JsonValue& p, std::string_view key, float fallback);
int getInt(const JsonValue& p, std::string_view key, int fallback);
bool getBool(const JsonValue& p, std::string_view key, bool fallback);
std::string getString(const JsonValue& p, std::string_view key, std::string_view fallback);
// [x, y] / [x, y, z] / [x, y, z, w] arrays of numbers.
Vector2 getVec2(const JsonValue& p, std::string_view key, Vector2 fallback);
Vector3 getVec3(const JsonValue& p, std::string_view key, Vector3 fallback);
Vector4 getVec4(const JsonValue& p, std::string_view key, Vector4 fallback);
// [r, g, b] or [r, g, b, a] in 0..1, or "RRGGBB" / "RRGGBBAA" hexadecimal text.
Color getColor(const JsonValue& p, std::string_view key, Color fallback);
// Parses "RRGGBB" or "RRGGBBAA"; false for anything else.
bool parseHexColor(std::string_view text, Color& out);

// An enumeration stored by name (or by its number); unknown names keep the fallback.
template <class E, size_t N>
E getEnum(const JsonValue& p, std::string_view key, E fallback, const std::array<std::string_view, N>& names) {
    const JsonValue* v = p.get(key);
    if (!v) {
        return fallback;
    }
    if (v->isString()) {
        for (size_t i = 0; i < N; ++i) {
            if (names[i] == v->asString()) {
                return static_cast<E>(i);
            }
        }
        return fallback;
    }
    if (v->isIntegral()) {
        int64_t i = v->asInt(-1);
        if (i >= 0 && static_cast<size_t>(i) < N) {
            return static_cast<E>(i);
        }
    }
    return fallback;
}
template <class E, size_t N> std::string_view enumName(E value, const std::array<std::string_view, N>& names) {
    auto i = static_cast<size_t>(value);
    return i < N ? names[i] : std::string_view{};
}

JsonValue vec2(Vector2 v);
JsonValue vec3(Vector3 v);
JsonValue vec4(Vector4 v);
JsonValue color(Color c);

// A behaviour's enabled flag ("enabled", written only when off).
void loadEnabled(Behaviour& b, const JsonValue& p);
void saveEnabled(const Behaviour& b, JsonValue& p);

// Links to other objects of the same prefab (see PrefabLinks): "key" names the object.
void loadLink(const JsonValue& p, std::string_view key, std::function<void(GameObject*)> set);
void saveLink(JsonValue& p, std::string_view key, const GameObject* target);

inline constexpr std::array<std::string_view, 9> PIVOT_NAMES = {
    "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};

} // namespace kt::engine::ui::props

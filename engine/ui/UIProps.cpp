/*
 * Reads typed component properties out of JSON and writes them back. The getters return the
 * caller's fallback when a value is missing, of the wrong type or out of range, so a loader that
 * passes its current field keeps it on bad content. Vectors are accepted or refused as a whole,
 * never mixed element by element. Links to other objects go through PrefabLinks as paths.
 */
#include "engine/ui/UIProps.h"
#include "engine/Text.h"

#include "engine/Prefab.h"

#include <algorithm>
#include <cmath>

namespace kt::engine::ui::props {

namespace {
// On failure, out is left untouched.
bool finiteNumber(const JsonValue* v, double& out) {
    if (!v || !v->isNumber()) {
        return false;
    }
    double d = v->asDouble();
    if (!std::isfinite(d)) {
        return false;
    }
    out = d;
    return true;
}

// Floats outside this range are treated as broken content.
constexpr double LIMIT = 1e9;

// The caller's buffer must hold maxCount floats. A failure part of the way through leaves earlier
// elements written, so the buffer counts only when the result is true.
bool readFloats(const JsonValue* v, float* out, size_t minCount, size_t maxCount) {
    if (!v || !v->isArray() || v->size() < minCount || v->size() > maxCount) {
        return false;
    }
    for (size_t i = 0; i < v->size(); ++i) {
        double d;
        if (!finiteNumber(v->at(i), d) || std::fabs(d) > LIMIT) {
            return false;
        }
        out[i] = static_cast<float>(d);
    }
    return true;
}

} // namespace

float getFloat(const JsonValue& p, std::string_view key, float fallback) {
    double d;
    if (!finiteNumber(p.get(key), d) || std::fabs(d) > LIMIT) {
        return fallback;
    }
    return static_cast<float>(d);
}

int getInt(const JsonValue& p, std::string_view key, int fallback) {
    double d;
    // The range is checked first because converting a double that does not fit an int is
    // undefined. Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (!finiteNumber(p.get(key), d) || std::fabs(d) > 2147483647.0) {
        return fallback;
    }
    return static_cast<int>(d);
}

bool getBool(const JsonValue& p, std::string_view key, bool fallback) {
    const JsonValue* v = p.get(key);
    return v && v->isBool() ? v->asBool() : fallback;
}

std::string getString(const JsonValue& p, std::string_view key, std::string_view fallback) {
    const JsonValue* v = p.get(key);
    return v && v->isString() ? v->asString() : std::string(fallback);
}

Vector2 getVec2(const JsonValue& p, std::string_view key, Vector2 fallback) {
    float f[2];
    return readFloats(p.get(key), f, 2, 2) ? Vector2{f[0], f[1]} : fallback;
}

Vector3 getVec3(const JsonValue& p, std::string_view key, Vector3 fallback) {
    float f[3] = {0, 0, 0};
    const JsonValue* v = p.get(key);
    if (!readFloats(v, f, 2, 3)) {
        return fallback;
    }
    // A two-number array sets x and y and keeps the fallback's z.
    return {f[0], f[1], v->size() == 3 ? f[2] : fallback.z};
}

Vector4 getVec4(const JsonValue& p, std::string_view key, Vector4 fallback) {
    float f[4];
    return readFloats(p.get(key), f, 4, 4) ? Vector4{f[0], f[1], f[2], f[3]} : fallback;
}

bool parseHexColor(std::string_view text, Color& out) {
    // These lengths mean three or four bytes, which is what keeps the copy below within its four
    // slots.
    if (text.size() != 6 && text.size() != 8) {
        return false;
    }
    auto read = engine::text::fromHex(text);
    if (!read) {
        return false;
    }
    // Alpha starts opaque for the six-digit form: "ff8000" gives about (1, 0.502, 0, 1).
    int bytes[4] = {0, 0, 0, 255};
    std::copy(read->begin(), read->end(), bytes);
    out = Color(bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f);
    return true;
}

Color getColor(const JsonValue& p, std::string_view key, Color fallback) {
    const JsonValue* v = p.get(key);
    if (!v) {
        return fallback;
    }
    if (v->isString()) {
        Color c;
        return parseHexColor(v->asString(), c) ? c : fallback;
    }
    // An array of three numbers leaves alpha at 1. Components are not clamped to 0..1.
    float f[4] = {1, 1, 1, 1};
    if (!readFloats(v, f, 3, 4)) {
        return fallback;
    }
    return {f[0], f[1], f[2], f[3]};
}

void loadEnabled(Behaviour& b, const JsonValue& p) {
    b.setEnabled(getBool(p, "enabled", b.enabled()));
}

void saveEnabled(const Behaviour& b, JsonValue& p) {
    // Only the disabled state is written; on loading, a missing key leaves the component's state
    // alone.
    if (!b.enabled()) {
        p.set("enabled", false);
    }
}

void loadLink(const JsonValue& p, std::string_view key, std::function<void(GameObject*)> set) {
    const JsonValue* v = p.get(key);
    // Outside an active PrefabLinks scope, or with an empty path, the setter is not called and the
    // old link stays.
    if (v && v->isString() && !v->asString().empty() && PrefabLinks::active()) {
        PrefabLinks::resolve(v->asString(), std::move(set));
    }
}

void saveLink(JsonValue& p, std::string_view key, const GameObject* target) {
    // A null target writes no key, which loadLink in turn skips.
    if (target) {
        p.set(std::string(key), PrefabLinks::pathOf(target));
    }
}

JsonValue vec2(Vector2 v) {
    return JsonValue::numbers({v.x, v.y});
}

JsonValue vec3(Vector3 v) {
    return JsonValue::numbers({v.x, v.y, v.z});
}

JsonValue vec4(Vector4 v) {
    return JsonValue::numbers({v.x, v.y, v.z, v.w});
}

JsonValue color(Color c) {
    return JsonValue::numbers({c.r, c.g, c.b, c.a});
}

} // namespace kt::engine::ui::props

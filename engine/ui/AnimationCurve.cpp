/*
 * Evaluates a keyframed curve and converts it to and from JSON. The constructor sorts the keys by
 * time, and evaluate() relies on that order for its binary search. Loading goes through the same
 * constructor, so keys read from JSON are sorted too.
 */
#include "engine/ui/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace kt::engine::ui {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    // Stable, so keys with equal times keep the order they were given in.
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::easeInOut() {
    return AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
}

float AnimationCurve::evaluate(float t) const {
    // The identity is not clamped: 2 gives 2.
    if (m_keys.empty()) {
        return t;
    }
    // A NaN would fail both range checks and send the search below to the end of the list, past
    // the last key.
    if (!std::isfinite(t) || t <= m_keys.front().time) {
        return m_keys.front().value;
    }
    if (t >= m_keys.back().time) {
        return m_keys.back().value;
    }
    // Finds the first key later than t. The checks above guarantee one exists and that another
    // comes before it, so hi - 1 is valid.
    auto hi = std::upper_bound(m_keys.begin(), m_keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& k1 = *hi;
    const Key& k0 = *(hi - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0) {
        return k1.value;
    }
    float s = (t - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, while s runs from 0 to 1, so they are scaled by dt.
    // With flat tangents from 0 to 1, s = 0.25 gives 0.15625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

bool AnimationCurve::fromJson(const JsonValue& v) {
    if (!v.isArray()) {
        return false;
    }
    // Collected apart from the curve, so a bad key late in the list cannot leave it half loaded.
    std::vector<Key> keys;
    for (const JsonValue& k : v.items()) {
        if (!k.isArray() || k.size() != 4) {
            return false;
        }
        float f[4];
        for (size_t i = 0; i < 4; ++i) {
            double d = k.at(i)->asDouble(NAN);
            if (!k.at(i)->isNumber() || !std::isfinite(d) || std::fabs(d) > 1e6) {
                return false;
            }
            f[i] = static_cast<float>(d);
        }
        keys.push_back({f[0], f[1], f[2], f[3]});
    }
    *this = AnimationCurve(std::move(keys));
    return true;
}

JsonValue AnimationCurve::toJson() const {
    JsonValue a = JsonValue::array();
    for (const Key& k : m_keys) {
        JsonValue e = JsonValue::array();
        e.push(static_cast<double>(k.time));
        e.push(static_cast<double>(k.value));
        e.push(static_cast<double>(k.inTangent));
        e.push(static_cast<double>(k.outTangent));
        a.push(std::move(e));
    }
    return a;
}

} // namespace kt::engine::ui

#pragma once
// A timing curve of keyframes (time, value, in and out tangents), evaluated by cubic Hermite
// interpolation between keys and held flat outside them. The default curve is the identity.
#include "engine/Json.h"

#include <vector>

namespace kt::engine::ui {

class AnimationCurve {
public:
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };

    AnimationCurve() = default; // the identity 0..1
    // Keys are sorted by time; an empty list is the identity.
    explicit AnimationCurve(std::vector<Key> keys);

    float evaluate(float t) const;
    const std::vector<Key>& keys() const { return m_keys; }
    bool isIdentity() const { return m_keys.empty(); }

    static AnimationCurve easeInOut();

    // [[time, value, in, out], ...]; false (curve unchanged) for anything else.
    bool fromJson(const JsonValue& v);
    JsonValue toJson() const;

private:
    std::vector<Key> m_keys;
};

} // namespace kt::engine::ui

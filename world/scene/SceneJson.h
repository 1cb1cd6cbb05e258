#pragma once
// Reading and writing the lists that scene templates carry on their behaviours.
#include "engine/Json.h"
#include "engine/Math.h"

#include <string_view>

namespace kt::scenejson {

// Three numbers; the fallback for a missing or short list.
inline engine::Vector3 vec3(const engine::JsonValue& obj, std::string_view key, engine::Vector3 fallback) {
    const engine::JsonValue* v = obj.get(key);
    if (!v || !v->isArray() || v->size() < 3) {
        return fallback;
    }
    return {static_cast<float>(v->at(0)->asDouble()), static_cast<float>(v->at(1)->asDouble()),
            static_cast<float>(v->at(2)->asDouble())};
}

inline engine::JsonValue vec3(engine::Vector3 v) {
    engine::JsonValue a = engine::JsonValue::array();
    a.push(static_cast<double>(v.x));
    a.push(static_cast<double>(v.y));
    a.push(static_cast<double>(v.z));
    return a;
}

} // namespace kt::scenejson

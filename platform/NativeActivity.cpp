/*
 * Turns a native value of the wrong kind into a fallback instead of an error: each typed read
 * tests which kind the variant holds, while nativeShape spells an argument list as one letter per
 * element.
 */
#include "platform/NativeActivity.h"

namespace kt {

std::string nativeString(const NativeValue& v, std::string fallback) {
    if (const auto* s = std::get_if<std::string>(&v)) {
        return *s;
    }
    return fallback;
}

int32_t nativeInt(const NativeValue& v, int32_t fallback) {
    if (const auto* i = std::get_if<int32_t>(&v)) {
        return *i;
    }
    return fallback;
}

bool nativeBool(const NativeValue& v, bool fallback) {
    if (const auto* b = std::get_if<bool>(&v)) {
        return *b;
    }
    return fallback;
}

std::string nativeShape(const NativeArgs& args) {
    std::string shape;
    for (const NativeValue& a : args) {
        if (std::holds_alternative<std::string>(a)) {
            shape += 's';
        } else if (std::holds_alternative<int32_t>(a)) {
            shape += 'i';
        } else if (std::holds_alternative<bool>(a)) {
            shape += 'b';
        } else {
            // An empty value still takes a place, so positions hold: "a", 3, true and an empty
            // value give "sib-".
            shape += '-';
        }
    }
    return shape;
}

} // namespace kt

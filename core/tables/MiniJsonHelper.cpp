#include "core/tables/MiniJsonHelper.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <limits>
#include <simdjson.h>

namespace kt {

namespace {

enum class Kind { Absent, Bool, Int, UInt, Double, String, Array, Object };

// Uniform read access to the two value representations.
template <class V> struct Access;

template <> struct Access<engine::JsonValue> {
    using V = engine::JsonValue;
    static Kind kind(const V* v) {
        if (v == nullptr) {
            return Kind::Absent;
        }
        switch (v->type()) {
        case V::Type::Null:
            return Kind::Absent;
        case V::Type::Bool:
            return Kind::Bool;
        case V::Type::Int:
            return Kind::Int;
        case V::Type::UInt:
            return Kind::UInt;
        case V::Type::Double:
            return Kind::Double;
        case V::Type::String:
            return Kind::String;
        case V::Type::Array:
            return Kind::Array;
        case V::Type::Object:
            return Kind::Object;
        }
        return Kind::Absent;
    }
    static bool boolean(const V& v) { return v.asBool(); }
    static int64_t i64(const V& v) { return v.asInt(); }
    static uint64_t u64(const V& v) { return v.asUInt(); }
    static double dbl(const V& v) { return v.asDouble(); }
    static std::string_view str(const V& v) { return v.asString(); }
    template <class F> static bool forEachItem(const V& v, F&& f) {
        size_t i = 0;
        for (const auto& item : v.items()) {
            if (!f(&item, i++)) {
                return false;
            }
        }
        return true;
    }
    static size_t itemCount(const V& v) { return v.items().size(); }
    // Objects are already resolved to one value per key.
    static const V* member(const V& v, std::string_view key) { return v.get(key); }
};

template <> struct Access<simdjson::dom::element> {
    using V = simdjson::dom::element;
    static Kind kind(const V* v) {
        if (v == nullptr) {
            return Kind::Absent;
        }
        using simdjson::dom::element_type;
        switch (v->type()) {
        case element_type::NULL_VALUE:
            return Kind::Absent;
        case element_type::BOOL:
            return Kind::Bool;
        case element_type::INT64:
            return Kind::Int;
        case element_type::UINT64:
            return Kind::UInt;
        case element_type::DOUBLE:
            return Kind::Double;
        case element_type::STRING:
            return Kind::String;
        case element_type::ARRAY:
            return Kind::Array;
        case element_type::OBJECT:
            return Kind::Object;
        }
        return Kind::Absent;
    }
    static bool boolean(const V& v) { return v.get_bool().value_unsafe(); }
    static int64_t i64(const V& v) { return v.get_int64().value_unsafe(); }
    static uint64_t u64(const V& v) { return v.get_uint64().value_unsafe(); }
    static double dbl(const V& v) { return v.get_double().value_unsafe(); }
    static std::string_view str(const V& v) { return v.get_string().value_unsafe(); }
    template <class F> static bool forEachItem(const V& v, F&& f) {
        size_t i = 0;
        simdjson::dom::array arr = v.get_array().value_unsafe();
        for (simdjson::dom::element item : arr) {
            if (!f(&item, i++)) {
                return false;
            }
        }
        return true;
    }
    static size_t itemCount(const V& v) {
        simdjson::dom::array arr = v.get_array().value_unsafe();
        return arr.size();
    }
    // A repeated key: the last value counts, as in the engine tree.
    static const V* member(const V& v, std::string_view key, V& slot) {
        bool found = false;
        simdjson::dom::object obj = v.get_object().value_unsafe();
        for (auto field : obj) {
            if (field.key == key) {
                slot = field.value;
                found = true;
            }
        }
        return found ? &slot : nullptr;
    }
};

void fail(JsonError& err, JsonErrorKind kind, std::string message) {
    err.kind = kind;
    err.message = std::move(message);
}

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Array:
        return "an array";
    case Kind::Object:
        return "an object";
    default:
        return "a value";
    }
}

bool isWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trimWhite(std::string_view s) {
    while (!s.empty() && isWhite(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isWhite(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Shortest round-trip digits of `d` fit in 15: then its 15-digit text reads back as `d` itself.
bool fitsFifteenDigits(double d) {
    std::array<char, 64> buf{};
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), d, std::chars_format::scientific);
    int digits = 0;
    for (const char* p = buf.data(); p != r.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            ++digits;
        }
    }
    return digits <= 15;
}

template <class T> bool parseInteger(std::string_view text, T& out, JsonError& err, const char* width) {
    std::string_view s = trimWhite(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) {
        fail(err, JsonErrorKind::Format, fmt::format("'{}' is not an integer", text));
        return false;
    }
    using U = std::make_unsigned_t<T>;
    const U limit = negative ? U(U(std::numeric_limits<T>::max()) + 1U) : U(std::numeric_limits<T>::max());
    U acc = 0;
    bool overflow = false;
    for (char c : s) {
        if (c < '0' || c > '9') {
            fail(err, JsonErrorKind::Format, fmt::format("'{}' is not an integer", text));
            return false;
        }
        U digit = U(c - '0');
        if (!overflow && (acc > (limit - digit) / 10U)) {
            overflow = true;
        }
        if (!overflow) {
            acc = U(acc * 10U + digit);
        }
    }
    if (overflow) {
        fail(err, JsonErrorKind::Overflow, fmt::format("'{}' is outside the {} range", text, width));
        return false;
    }
    // Negation through unsigned arithmetic keeps the most negative value defined.
    out = negative ? T(U(U(0) - acc)) : T(acc);
    return true;
}

// A double's text form read back as an integer of type T (whole doubles below 1e15 print
// exactly, so they skip the text).
template <class T> bool doubleToInteger(double d, T& out, JsonError& err, const char* width) {
    if (d == std::floor(d) && std::fabs(d) < 1e15) {
        auto v = static_cast<int64_t>(d);
        if (v < int64_t(std::numeric_limits<T>::min()) || v > int64_t(std::numeric_limits<T>::max())) {
            fail(err, JsonErrorKind::Overflow, fmt::format("'{}' is outside the {} range", v, width));
            return false;
        }
        out = static_cast<T>(v);
        return true;
    }
    return parseInteger<T>(MiniJsonHelper::doubleText(d), out, err, width);
}

template <class V, class T> bool toInteger(const V* v, T& out, JsonError& err, const char* width) {
    using A = Access<V>;
    Kind k = A::kind(v);
    switch (k) {
    case Kind::Absent:
        fail(err, JsonErrorKind::NullObject, "null value");
        return false;
    case Kind::Int: {
        int64_t i = A::i64(*v);
        if (i < int64_t(std::numeric_limits<T>::min()) || i > int64_t(std::numeric_limits<T>::max())) {
            fail(err, JsonErrorKind::Overflow, fmt::format("'{}' is outside the {} range", i, width));
            return false;
        }
        out = static_cast<T>(i);
        return true;
    }
    case Kind::UInt:
        fail(err, JsonErrorKind::Overflow, fmt::format("'{}' is outside the {} range", A::u64(*v), width));
        return false;
    case Kind::Double:
        return doubleToInteger<T>(A::dbl(*v), out, err, width);
    case Kind::String:
        return parseInteger<T>(A::str(*v), out, err, width);
    case Kind::Bool:
        fail(err, JsonErrorKind::Format, fmt::format("'{}' is not an integer", A::boolean(*v) ? "True" : "False"));
        return false;
    case Kind::Array:
    case Kind::Object:
        break;
    }
    fail(err, JsonErrorKind::Type, fmt::format("{} has no text form", kindName(k)));
    return false;
}

template <class V> bool toFloat(const V* v, float& out, JsonError& err) {
    using A = Access<V>;
    Kind k = A::kind(v);
    switch (k) {
    case Kind::Absent:
        fail(err, JsonErrorKind::NullObject, "null value");
        return false;
    case Kind::Int:
        out = MiniJsonHelper::narrowToFloat(static_cast<double>(A::i64(*v)));
        return true;
    case Kind::UInt:
        out = MiniJsonHelper::narrowToFloat(static_cast<double>(A::u64(*v)));
        return true;
    case Kind::Double: {
        double d = A::dbl(*v);
        if (fitsFifteenDigits(d)) {
            out = MiniJsonHelper::narrowToFloat(d);
            return true;
        }
        return MiniJsonHelper::parseFloat(MiniJsonHelper::doubleText(d), out, err);
    }
    case Kind::String:
        return MiniJsonHelper::parseFloat(A::str(*v), out, err);
    case Kind::Bool:
        fail(err, JsonErrorKind::Format, fmt::format("'{}' is not a number", A::boolean(*v) ? "True" : "False"));
        return false;
    case Kind::Array:
    case Kind::Object:
        break;
    }
    fail(err, JsonErrorKind::Type, fmt::format("{} has no text form", kindName(k)));
    return false;
}

template <class V> bool toText(const V* v, std::string& out, JsonError& err) {
    using A = Access<V>;
    Kind k = A::kind(v);
    switch (k) {
    case Kind::Absent:
        fail(err, JsonErrorKind::NullObject, "null value");
        return false;
    case Kind::Int: {
        std::array<char, 24> buf{};
        auto r = std::to_chars(buf.data(), buf.data() + buf.size(), A::i64(*v));
        out.assign(buf.data(), r.ptr);
        return true;
    }
    case Kind::UInt: {
        std::array<char, 24> buf{};
        auto r = std::to_chars(buf.data(), buf.data() + buf.size(), A::u64(*v));
        out.assign(buf.data(), r.ptr);
        return true;
    }
    case Kind::Double:
        out = MiniJsonHelper::doubleText(A::dbl(*v));
        return true;
    case Kind::String:
        out.assign(A::str(*v));
        return true;
    case Kind::Bool:
        out = A::boolean(*v) ? "True" : "False";
        return true;
    case Kind::Array:
    case Kind::Object:
        break;
    }
    fail(err, JsonErrorKind::Type, fmt::format("{} has no text form", kindName(k)));
    return false;
}

void prefixElement(JsonError& err, size_t index) {
    err.message = fmt::format("element {}: {}", index, err.message);
}

// The three flat lists: absent gives an empty list, an array one element per item, any other
// single value a one-element list.
template <class V, class T, class Conv> bool toList(const V* v, std::vector<T>& out, JsonError& err, Conv conv) {
    using A = Access<V>;
    out.clear();
    Kind k = A::kind(v);
    if (k == Kind::Absent) {
        return true;
    }
    if (k != Kind::Array) {
        T one{};
        if (!conv(v, one, err)) {
            return false;
        }
        out.push_back(std::move(one));
        return true;
    }
    out.reserve(A::itemCount(*v));
    return A::forEachItem(*v, [&](const V* item, size_t i) {
        T one{};
        if (!conv(item, one, err)) {
            prefixElement(err, i);
            return false;
        }
        out.push_back(std::move(one));
        return true;
    });
}

template <class V> bool toIntListList(const V* v, MiniJsonHelper::IntListList& out, JsonError& err) {
    using A = Access<V>;
    out.clear();
    if (A::kind(v) != Kind::Array) {
        return true;
    }
    out.reserve(A::itemCount(*v));
    return A::forEachItem(*v, [&](const V* item, size_t i) {
        if (A::kind(item) != Kind::Array) {
            out.emplace_back(std::nullopt);
            return true;
        }
        std::vector<int32_t> inner;
        if (!toList(item, inner, err,
                    [](const V* x, int32_t& o, JsonError& e) { return toInteger(x, o, e, "32-bit"); })) {
            prefixElement(err, i);
            return false;
        }
        out.emplace_back(Proto::IntegerList::WrapIntegerList(std::move(inner)));
        return true;
    });
}

template <class V> bool toStringListList(const V* v, MiniJsonHelper::StringListList& out, JsonError& err) {
    using A = Access<V>;
    out.clear();
    if (A::kind(v) != Kind::Array) {
        return true;
    }
    out.reserve(A::itemCount(*v));
    return A::forEachItem(*v, [&](const V* item, size_t i) {
        if (A::kind(item) == Kind::Absent) {
            out.emplace_back(std::nullopt);
            return true;
        }
        std::vector<std::string> inner;
        if (!toList(item, inner, err, [](const V* x, std::string& o, JsonError& e) { return toText(x, o, e); })) {
            prefixElement(err, i);
            return false;
        }
        out.emplace_back(Proto::StringList::WrapStringList(std::move(inner)));
        return true;
    });
}

float vectorComponent(const engine::JsonValue* obj, std::string_view key) {
    if (obj == nullptr || !obj->isObject()) {
        return 0.0f;
    }
    float f = 0.0f;
    JsonError err;
    return toFloat(obj->get(key), f, err) ? f : 0.0f;
}

float vectorComponent(const simdjson::dom::element* obj, std::string_view key) {
    using A = Access<simdjson::dom::element>;
    if (A::kind(obj) != Kind::Object) {
        return 0.0f;
    }
    simdjson::dom::element slot;
    float f = 0.0f;
    JsonError err;
    return toFloat(A::member(*obj, key, slot), f, err) ? f : 0.0f;
}

} // namespace

std::string MiniJsonHelper::doubleText(double d) {
    std::array<char, 40> buf{};
    int n = std::snprintf(buf.data(), buf.size(), "%.15G", d);
    if (n <= 0) {
        return "0";
    }
    return {buf.data(), static_cast<size_t>(n)};
}

bool MiniJsonHelper::parseInt32(std::string_view text, int32_t& out, JsonError& err) {
    return parseInteger<int32_t>(text, out, err, "32-bit");
}

bool MiniJsonHelper::parseInt64(std::string_view text, int64_t& out, JsonError& err) {
    return parseInteger<int64_t>(text, out, err, "64-bit");
}

float MiniJsonHelper::narrowToFloat(double d) {
    if (std::isnan(d)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    // Half an ulp above the largest float: from there on round-to-nearest gives infinity.
    constexpr double kOverflow = 3.4028235677973366e38;
    constexpr auto kMax = static_cast<double>(std::numeric_limits<float>::max());
    double a = std::fabs(d);
    if (a >= kOverflow) {
        return d < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
    if (a > kMax) {
        return d < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    }
    return static_cast<float>(d);
}

bool MiniJsonHelper::parseFloat(std::string_view text, float& out, JsonError& err) {
    std::string_view s = trimWhite(text);
    // Grammar check first: sign, digits with an optional point, an optional exponent.
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    size_t numberStart = i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    bool ok = digits > 0;
    if (ok && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        size_t expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++expDigits;
        }
        ok = expDigits > 0;
    }
    if (!ok || i != s.size()) {
        fail(err, JsonErrorKind::Format, fmt::format("'{}' is not a number", text));
        return false;
    }
    std::string_view number = s.substr(numberStart);
    double d = 0.0;
    auto r = std::from_chars(number.data(), number.data() + number.size(), d);
    if (r.ec == std::errc::result_out_of_range) {
        // Tell an overflow from an underflow; an underflow reads as zero.
        std::string copy(number);
        errno = 0;
        d = std::strtod(copy.c_str(), nullptr);
        if (std::isinf(d)) {
            fail(err, JsonErrorKind::Overflow, fmt::format("'{}' is outside the range of a number", text));
            return false;
        }
    } else if (r.ec != std::errc() || r.ptr != number.data() + number.size()) {
        fail(err, JsonErrorKind::Format, fmt::format("'{}' is not a number", text));
        return false;
    }
    out = narrowToFloat(negative ? -d : d);
    return true;
}

std::optional<engine::JsonValue> MiniJsonHelper::ToObject(std::string_view json, JsonError* err) {
    auto r = engine::parseJson(json);
    if (!r) {
        if (err != nullptr) {
            fail(*err, JsonErrorKind::Parse, r.error().message);
        }
        return std::nullopt;
    }
    if (!r->isObject()) {
        if (err != nullptr) {
            fail(*err, JsonErrorKind::Type, "the top level is not an object");
        }
        return std::nullopt;
    }
    return std::move(*r);
}

// engine JSON tree
bool MiniJsonHelper::ToInt(const Value* v, int32_t& out, JsonError& err) {
    return toInteger(v, out, err, "32-bit");
}
bool MiniJsonHelper::ToInt64(const Value* v, int64_t& out, JsonError& err) {
    return toInteger(v, out, err, "64-bit");
}
bool MiniJsonHelper::ToFloat(const Value* v, float& out, JsonError& err) {
    return toFloat(v, out, err);
}
bool MiniJsonHelper::ToString(const Value* v, std::string& out, JsonError& err) {
    return toText(v, out, err);
}
engine::Vector2 MiniJsonHelper::ToVector2(const Value* obj) {
    return {vectorComponent(obj, "x"), vectorComponent(obj, "y")};
}
bool MiniJsonHelper::ToIntList(const Value* v, std::vector<int32_t>& out, JsonError& err) {
    return toList(v, out, err, [](const Value* x, int32_t& o, JsonError& e) { return toInteger(x, o, e, "32-bit"); });
}
bool MiniJsonHelper::ToFloatList(const Value* v, std::vector<float>& out, JsonError& err) {
    return toList(v, out, err, [](const Value* x, float& o, JsonError& e) { return toFloat(x, o, e); });
}
bool MiniJsonHelper::ToStringList(const Value* v, std::vector<std::string>& out, JsonError& err) {
    return toList(v, out, err, [](const Value* x, std::string& o, JsonError& e) { return toText(x, o, e); });
}
bool MiniJsonHelper::ToIntListList(const Value* v, IntListList& out, JsonError& err) {
    return toIntListList(v, out, err);
}
bool MiniJsonHelper::ToStringListList(const Value* v, StringListList& out, JsonError& err) {
    return toStringListList(v, out, err);
}

// simdjson document
bool MiniJsonHelper::ToInt(const Element* v, int32_t& out, JsonError& err) {
    return toInteger(v, out, err, "32-bit");
}
bool MiniJsonHelper::ToInt64(const Element* v, int64_t& out, JsonError& err) {
    return toInteger(v, out, err, "64-bit");
}
bool MiniJsonHelper::ToFloat(const Element* v, float& out, JsonError& err) {
    return toFloat(v, out, err);
}
bool MiniJsonHelper::ToString(const Element* v, std::string& out, JsonError& err) {
    return toText(v, out, err);
}
engine::Vector2 MiniJsonHelper::ToVector2(const Element* obj) {
    return {vectorComponent(obj, "x"), vectorComponent(obj, "y")};
}
bool MiniJsonHelper::ToIntList(const Element* v, std::vector<int32_t>& out, JsonError& err) {
    return toList(v, out, err, [](const Element* x, int32_t& o, JsonError& e) { return toInteger(x, o, e, "32-bit"); });
}
bool MiniJsonHelper::ToFloatList(const Element* v, std::vector<float>& out, JsonError& err) {
    return toList(v, out, err, [](const Element* x, float& o, JsonError& e) { return toFloat(x, o, e); });
}
bool MiniJsonHelper::ToStringList(const Element* v, std::vector<std::string>& out, JsonError& err) {
    return toList(v, out, err, [](const Element* x, std::string& o, JsonError& e) { return toText(x, o, e); });
}
bool MiniJsonHelper::ToIntListList(const Element* v, IntListList& out, JsonError& err) {
    return toIntListList(v, out, err);
}
bool MiniJsonHelper::ToStringListList(const Element* v, StringListList& out, JsonError& err) {
    return toStringListList(v, out, err);
}

} // namespace kt

#include "core/tables/MiniJsonHelper.h"

#include <algorithm>
#include <array>
#include <bit>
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

using Input = MiniJsonHelper::Input;
// A null pointer and a JSON null are both absent: Type::Null.
using Type = engine::JsonValue::Type;

// One value as the converters see it: its type and, for a scalar, what it holds.
struct Scalar {
    Type type = Type::Null;
    bool b = false;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0.0;
    std::string_view s;
};

// The two representations, read the same way.

Type typeOf(Input v) {
    if (v.tree() != nullptr) {
        return v.tree()->type();
    }
    if (v.element() == nullptr) {
        return Type::Null;
    }
    using simdjson::dom::element_type;
    switch (v.element()->type()) {
    case element_type::NULL_VALUE:
        return Type::Null;
    case element_type::BOOL:
        return Type::Bool;
    case element_type::INT64:
        return Type::Int;
    case element_type::UINT64:
        return Type::UInt;
    case element_type::DOUBLE:
        return Type::Double;
    case element_type::STRING:
        return Type::String;
    case element_type::ARRAY:
        return Type::Array;
    case element_type::OBJECT:
        return Type::Object;
    }
    return Type::Null;
}

Scalar scalarOf(Input v) {
    Scalar out;
    out.type = typeOf(v);
    const engine::JsonValue* t = v.tree();
    const simdjson::dom::element* e = v.element();
    switch (out.type) {
    case Type::Bool:
        out.b = t ? t->asBool() : e->get_bool().value_unsafe();
        break;
    case Type::Int:
        out.i = t ? t->asInt() : e->get_int64().value_unsafe();
        break;
    case Type::UInt:
        out.u = t ? t->asUInt() : e->get_uint64().value_unsafe();
        break;
    case Type::Double:
        out.d = t ? t->asDouble() : e->get_double().value_unsafe();
        break;
    case Type::String:
        out.s = t ? std::string_view(t->asString()) : e->get_string().value_unsafe();
        break;
    default:
        break;
    }
    return out;
}

// Calls f(item) for each item of an array; the first item that fails ends the walk, its error
// prefixed with the item's place.
template <class F> bool forEachItem(Input v, JsonError& err, F&& f) {
    size_t i = 0;
    auto one = [&](Input item) {
        if (!f(item)) {
            err.message = fmt::format("element {}: {}", i, err.message);
            return false;
        }
        ++i;
        return true;
    };
    if (v.tree() != nullptr) {
        const auto& items = v.tree()->items();
        return std::all_of(items.begin(), items.end(), [&](const engine::JsonValue& item) { return one(&item); });
    }
    const simdjson::dom::array items = v.element()->get_array().value_unsafe();
    for (simdjson::dom::element item : items) {
        if (!one(&item)) {
            return false;
        }
    }
    return true;
}

// An object's member; a repeated key gives its last value, in the document as in the tree.
Input member(Input v, std::string_view key, simdjson::dom::element& slot) {
    if (v.tree() != nullptr) {
        return v.tree()->get(key);
    }
    const simdjson::dom::element* found = nullptr;
    const simdjson::dom::object fields = v.element()->get_object().value_unsafe();
    for (auto field : fields) {
        if (field.key == key) {
            slot = field.value;
            found = &slot;
        }
    }
    return found;
}

void fail(JsonError& err, JsonErrorKind kind, std::string message) {
    err.kind = kind;
    err.message = std::move(message);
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

using u128 = unsigned __int128;

u128 powerOfTen(int s) {
    static constexpr uint64_t kPow10[] = {1ULL,
                                          10ULL,
                                          100ULL,
                                          1000ULL,
                                          10000ULL,
                                          100000ULL,
                                          1000000ULL,
                                          10000000ULL,
                                          100000000ULL,
                                          1000000000ULL,
                                          10000000000ULL,
                                          100000000000ULL,
                                          1000000000000ULL,
                                          10000000000000ULL,
                                          100000000000000ULL,
                                          1000000000000000ULL,
                                          10000000000000000ULL,
                                          100000000000000000ULL,
                                          1000000000000000000ULL,
                                          10000000000000000000ULL};
    return s <= 19 ? u128{kPow10[s]} : u128{kPow10[19]} * kPow10[s - 19];
}

// The digit test in exact integer arithmetic, for the doubles tables hold (about 4e-9 to 1e15):
// 1 when a decimal of at most 15 significant digits reads back as `d`, 0 when none does, -1
// outside that range. A double reads back from every decimal in its rounding interval (the ends
// included when its mantissa is even); the interval is scaled to the 15-digit grid of the
// double's decade and searched for a grid point.
int fitsFifteenDigitsExact(double d) {
    const uint64_t bits = std::bit_cast<uint64_t>(d) & ~(uint64_t{1} << 63);
    if (bits == 0) {
        return 1;
    }
    const int biased = static_cast<int>(bits >> 52);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    const uint64_t m = fraction | (uint64_t{1} << 52);
    const int e = biased - 1075; // |d| = m * 2^e
    if (e > -3 || e < -80) {
        return -1;
    }
    // p = floor(log10 |d|): estimated, then settled against exact powers of ten.
    const int shift = -e;
    auto atLeastPowerOfTen = [&](int q) {
        if (q >= 0) {
            // 10^q * 2^shift <= m; beyond 2^53 nothing is.
            return q <= 19 && shift <= 53 && (u128{powerOfTen(q)} << shift) <= u128{m};
        }
        return -q > 22 || (u128{1} << shift) <= u128{m} * powerOfTen(-q);
    };
    // floor(log10 |d|) from the binary exponent (1233 / 4096 is just above log10 2), at most one off.
    int p = ((e + 52) * 1233) >> 12;
    while (!atLeastPowerOfTen(p)) {
        --p;
    }
    while (atLeastPowerOfTen(p + 1)) {
        ++p;
    }
    const int s = 14 - p; // the grid is 10^-s
    if (s < 0 || s > 20) {
        return -1;
    }
    // The interval in units of 2^(e-2): from 4m - 2 (4m - 1 below a power of two, whose lower
    // neighbour is closer) to 4m + 2; scaled by 10^s it is searched for a multiple of 2^(2-e).
    const bool powerOfTwo = fraction == 0 && biased > 1;
    const u128 scale = powerOfTen(s);
    const u128 low = u128{4 * m - (powerOfTwo ? 1 : 2)} * scale;
    const u128 high = u128{4 * m + 2} * scale;
    const bool inclusive = (m & 1) == 0;
    const int k = 2 - e;
    const u128 unit = u128{1} << k;
    u128 n = low >> k;
    if ((low & (unit - 1)) != 0 || !inclusive) {
        ++n;
    }
    const u128 at = n << k;
    return (inclusive ? at <= high : at < high) ? 1 : 0;
}

} // namespace

bool MiniJsonHelper::fitsFifteenDigits(double d) {
    if (const int exact = fitsFifteenDigitsExact(d); exact >= 0) {
        return exact == 1;
    }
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

namespace {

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

// The text form of a scalar: the base of every conversion.
bool toText(const Scalar& v, std::string& out, JsonError& err) {
    switch (v.type) {
    case Type::Null:
        fail(err, JsonErrorKind::NullObject, "null value");
        return false;
    case Type::Bool:
        out = v.b ? "True" : "False";
        return true;
    case Type::Int:
        out = std::to_string(v.i);
        return true;
    case Type::UInt:
        out = std::to_string(v.u);
        return true;
    case Type::Double:
        out = MiniJsonHelper::doubleText(v.d);
        return true;
    case Type::String:
        out.assign(v.s);
        return true;
    case Type::Array:
        fail(err, JsonErrorKind::Type, "an array has no text form");
        return false;
    case Type::Object:
        break;
    }
    fail(err, JsonErrorKind::Type, "an object has no text form");
    return false;
}

// Integers and floats skip the text where it cannot change the outcome: a JSON integer, a whole
// double below 1e15 (it prints exactly), a double whose shortest digits fit in 15.
template <class T> bool toInteger(const Scalar& v, T& out, JsonError& err, const char* width) {
    const bool exact =
        v.type == Type::Int || (v.type == Type::Double && v.d == std::floor(v.d) && std::fabs(v.d) < 1e15);
    if (exact) {
        const int64_t i = v.type == Type::Int ? v.i : static_cast<int64_t>(v.d);
        if (i < int64_t(std::numeric_limits<T>::min()) || i > int64_t(std::numeric_limits<T>::max())) {
            fail(err, JsonErrorKind::Overflow, fmt::format("'{}' is outside the {} range", i, width));
            return false;
        }
        out = static_cast<T>(i);
        return true;
    }
    if (v.type == Type::String) {
        return parseInteger<T>(v.s, out, err, width);
    }
    std::string text;
    return toText(v, text, err) && parseInteger<T>(text, out, err, width);
}

bool toInt32(const Scalar& v, int32_t& out, JsonError& err) {
    return toInteger(v, out, err, "32-bit");
}

bool toFloat(const Scalar& v, float& out, JsonError& err) {
    if (v.type == Type::Int || v.type == Type::UInt ||
        (v.type == Type::Double && MiniJsonHelper::fitsFifteenDigits(v.d))) {
        const double d = v.type == Type::Int    ? static_cast<double>(v.i)
                         : v.type == Type::UInt ? static_cast<double>(v.u)
                                                : v.d;
        out = MiniJsonHelper::narrowToFloat(d);
        return true;
    }
    if (v.type == Type::String) {
        return MiniJsonHelper::parseFloat(v.s, out, err);
    }
    std::string text;
    return toText(v, text, err) && MiniJsonHelper::parseFloat(text, out, err);
}

template <class T> using Converter = bool (*)(const Scalar&, T&, JsonError&);

// Flat lists: absent gives an empty list, an array one element per item, any other single value
// a one-element list.
template <class T> bool toList(Input v, std::vector<T>& out, JsonError& err, Converter<T> conv) {
    out.clear();
    auto add = [&](Input item) {
        T one{};
        if (!conv(scalarOf(item), one, err)) {
            return false;
        }
        out.push_back(std::move(one));
        return true;
    };
    switch (typeOf(v)) {
    case Type::Null:
        return true;
    case Type::Array:
        return forEachItem(v, err, add);
    default:
        return add(v);
    }
}

// Lists of lists: anything but an array gives no entries; each item gives one entry, none for an
// item without a list (`hasList`), else its flat list.
template <class T, class L>
bool toListOfLists(Input v, std::vector<std::optional<L>>& out, JsonError& err, bool (*hasList)(Type),
                   Converter<T> conv, L (*wrap)(std::vector<T>)) {
    out.clear();
    return typeOf(v) != Type::Array || forEachItem(v, err, [&](Input item) {
               if (!hasList(typeOf(item))) {
                   out.emplace_back(std::nullopt);
                   return true;
               }
               std::vector<T> inner;
               if (!toList(item, inner, err, conv)) {
                   return false;
               }
               out.emplace_back(wrap(std::move(inner)));
               return true;
           });
}

float vectorComponent(Input obj, std::string_view key) {
    if (typeOf(obj) != Type::Object) {
        return 0.0f;
    }
    simdjson::dom::element slot;
    float f = 0.0f;
    JsonError err;
    return toFloat(scalarOf(member(obj, key, slot)), f, err) ? f : 0.0f;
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

bool MiniJsonHelper::ToInt(Input v, int32_t& out, JsonError& err) {
    return toInt32(scalarOf(v), out, err);
}
bool MiniJsonHelper::ToInt64(Input v, int64_t& out, JsonError& err) {
    return toInteger(scalarOf(v), out, err, "64-bit");
}
bool MiniJsonHelper::ToFloat(Input v, float& out, JsonError& err) {
    return toFloat(scalarOf(v), out, err);
}
bool MiniJsonHelper::ToString(Input v, std::string& out, JsonError& err) {
    return toText(scalarOf(v), out, err);
}
engine::Vector2 MiniJsonHelper::ToVector2(Input obj) {
    return {vectorComponent(obj, "x"), vectorComponent(obj, "y")};
}
bool MiniJsonHelper::ToIntList(Input v, std::vector<int32_t>& out, JsonError& err) {
    return toList(v, out, err, toInt32);
}
bool MiniJsonHelper::ToFloatList(Input v, std::vector<float>& out, JsonError& err) {
    return toList(v, out, err, toFloat);
}
bool MiniJsonHelper::ToStringList(Input v, std::vector<std::string>& out, JsonError& err) {
    return toList(v, out, err, toText);
}
// An item that is not an array has no int list; only an absent item has no string list.
bool MiniJsonHelper::ToIntListList(Input v, IntListList& out, JsonError& err) {
    return toListOfLists(
        v, out, err, [](Type t) { return t == Type::Array; }, toInt32, Proto::IntegerList::WrapIntegerList);
}
bool MiniJsonHelper::ToStringListList(Input v, StringListList& out, JsonError& err) {
    return toListOfLists(
        v, out, err, [](Type t) { return t != Type::Null; }, toText, Proto::StringList::WrapStringList);
}

} // namespace kt

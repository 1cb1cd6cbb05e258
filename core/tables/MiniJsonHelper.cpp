#include "core/tables/MiniJsonHelper.h"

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
template <class F> Status forEachItem(Input v, F&& f) {
    size_t i = 0;
    auto one = [&](Input item) -> Status {
        if (Status st = f(item); !st) {
            return fail(st.error().kind, fmt::format("element {}: {}", i, st.error().message));
        }
        ++i;
        return {};
    };
    if (v.tree() != nullptr) {
        for (const engine::JsonValue& item : v.tree()->items()) {
            KT_TRY(one(&item));
        }
        return {};
    }
    const simdjson::dom::array items = v.element()->get_array().value_unsafe();
    for (simdjson::dom::element item : items) {
        KT_TRY(one(&item));
    }
    return {};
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

template <class T> Expected<T> parseInteger(std::string_view text, const char* width) {
    std::string_view s = trimWhite(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) {
        return fail(ErrorKind::Format, fmt::format("'{}' is not an integer", text));
    }
    using U = std::make_unsigned_t<T>;
    const U limit = negative ? U(U(std::numeric_limits<T>::max()) + 1U) : U(std::numeric_limits<T>::max());
    U acc = 0;
    bool overflow = false;
    for (char c : s) {
        if (c < '0' || c > '9') {
            return fail(ErrorKind::Format, fmt::format("'{}' is not an integer", text));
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
        return fail(ErrorKind::Range, fmt::format("'{}' is outside the {} range", text, width));
    }
    // Negation through unsigned arithmetic keeps the most negative value defined.
    return negative ? T(U(U(0) - acc)) : T(acc);
}

// The text form of a scalar: the base of every conversion.
Expected<std::string> toText(const Scalar& v) {
    switch (v.type) {
    case Type::Null:
        return fail(ErrorKind::Unavailable, "null value");
    case Type::Bool:
        return std::string(v.b ? "True" : "False");
    case Type::Int:
        return std::to_string(v.i);
    case Type::UInt:
        return std::to_string(v.u);
    case Type::Double:
        return MiniJsonHelper::doubleText(v.d);
    case Type::String:
        return std::string(v.s);
    case Type::Array:
        return fail(ErrorKind::Refused, "an array has no text form");
    case Type::Object:
        break;
    }
    return fail(ErrorKind::Refused, "an object has no text form");
}

// Integers and floats skip the text where it cannot change the outcome: a JSON integer, a whole
// double below 1e15 (it prints exactly), a double whose shortest digits fit in 15.
template <class T> Expected<T> toInteger(const Scalar& v, const char* width) {
    const bool exact =
        v.type == Type::Int || (v.type == Type::Double && v.d == std::floor(v.d) && std::fabs(v.d) < 1e15);
    if (exact) {
        const int64_t i = v.type == Type::Int ? v.i : static_cast<int64_t>(v.d);
        if (i < int64_t(std::numeric_limits<T>::min()) || i > int64_t(std::numeric_limits<T>::max())) {
            return fail(ErrorKind::Range, fmt::format("'{}' is outside the {} range", i, width));
        }
        return static_cast<T>(i);
    }
    if (v.type == Type::String) {
        return parseInteger<T>(v.s, width);
    }
    KT_TRY_ASSIGN(const std::string text, toText(v));
    return parseInteger<T>(text, width);
}

Expected<int32_t> toInt32(const Scalar& v) {
    return toInteger<int32_t>(v, "32-bit");
}

Expected<float> toFloat(const Scalar& v) {
    if (v.type == Type::Int || v.type == Type::UInt ||
        (v.type == Type::Double && MiniJsonHelper::fitsFifteenDigits(v.d))) {
        const double d = v.type == Type::Int    ? static_cast<double>(v.i)
                         : v.type == Type::UInt ? static_cast<double>(v.u)
                                                : v.d;
        return MiniJsonHelper::narrowToFloat(d);
    }
    if (v.type == Type::String) {
        return MiniJsonHelper::parseFloat(v.s);
    }
    KT_TRY_ASSIGN(const std::string text, toText(v));
    return MiniJsonHelper::parseFloat(text);
}

template <class T> using Converter = Expected<T> (*)(const Scalar&);

// Flat lists: absent gives an empty list, an array one element per item, any other single value
// a one-element list.
template <class T> Expected<std::vector<T>> toList(Input v, Converter<T> conv) {
    std::vector<T> out;
    auto add = [&](Input item) -> Status {
        KT_TRY_ASSIGN(T one, conv(scalarOf(item)));
        out.push_back(std::move(one));
        return {};
    };
    switch (typeOf(v)) {
    case Type::Null:
        break;
    case Type::Array:
        KT_TRY(forEachItem(v, add));
        break;
    default:
        KT_TRY(add(v));
        break;
    }
    return out;
}

// Lists of lists: anything but an array (absent, a lone value, an object) gives no entries, so a
// column a designer left without its brackets reads as empty and its row keeps its other columns;
// an array gives one entry per item, none for an item without a list (`hasList`), else its flat
// list.
template <class T, class L>
Expected<std::vector<std::optional<L>>> toListOfLists(Input v, bool (*hasList)(Type), Converter<T> conv,
                                                      L (*wrap)(std::vector<T>)) {
    std::vector<std::optional<L>> out;
    if (typeOf(v) != Type::Array) {
        return out;
    }
    auto add = [&](Input item) -> Status {
        if (!hasList(typeOf(item))) {
            out.emplace_back(std::nullopt);
            return {};
        }
        KT_TRY_ASSIGN(std::vector<T> inner, toList(item, conv));
        out.emplace_back(wrap(std::move(inner)));
        return {};
    };
    KT_TRY(forEachItem(v, add));
    return out;
}

float vectorComponent(Input obj, std::string_view key) {
    if (typeOf(obj) != Type::Object) {
        return 0.0f;
    }
    simdjson::dom::element slot;
    return toFloat(scalarOf(member(obj, key, slot))).valueOr(0.0f);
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

Expected<int32_t> MiniJsonHelper::parseInt32(std::string_view text) {
    return parseInteger<int32_t>(text, "32-bit");
}

Expected<int64_t> MiniJsonHelper::parseInt64(std::string_view text) {
    return parseInteger<int64_t>(text, "64-bit");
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

Expected<float> MiniJsonHelper::parseFloat(std::string_view text) {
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
        return fail(ErrorKind::Format, fmt::format("'{}' is not a number", text));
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
            return fail(ErrorKind::Range, fmt::format("'{}' is outside the range of a number", text));
        }
    } else if (r.ec != std::errc() || r.ptr != number.data() + number.size()) {
        return fail(ErrorKind::Format, fmt::format("'{}' is not a number", text));
    }
    return narrowToFloat(negative ? -d : d);
}

Expected<engine::JsonValue> MiniJsonHelper::ToObject(std::string_view json) {
    auto r = engine::parseJson(json);
    if (!r) {
        return fail(ErrorKind::Format, r.error().message);
    }
    if (!r->isObject()) {
        return fail(ErrorKind::Refused, "the top level is not an object");
    }
    return std::move(r).value();
}

Expected<int32_t> MiniJsonHelper::ToInt(Input v) {
    return toInt32(scalarOf(v));
}
Expected<int64_t> MiniJsonHelper::ToInt64(Input v) {
    return toInteger<int64_t>(scalarOf(v), "64-bit");
}
Expected<float> MiniJsonHelper::ToFloat(Input v) {
    return toFloat(scalarOf(v));
}
Expected<std::string> MiniJsonHelper::ToString(Input v) {
    return toText(scalarOf(v));
}
engine::Vector2 MiniJsonHelper::ToVector2(Input obj) {
    return {vectorComponent(obj, "x"), vectorComponent(obj, "y")};
}
Expected<std::vector<int32_t>> MiniJsonHelper::ToIntList(Input v) {
    return toList<int32_t>(v, toInt32);
}
Expected<std::vector<float>> MiniJsonHelper::ToFloatList(Input v) {
    return toList<float>(v, toFloat);
}
Expected<std::vector<std::string>> MiniJsonHelper::ToStringList(Input v) {
    return toList<std::string>(v, toText);
}
// An item that is not an array has no int list; only an absent item has no string list.
Expected<MiniJsonHelper::IntListList> MiniJsonHelper::ToIntListList(Input v) {
    return toListOfLists<int32_t, Proto::IntegerList>(
        v, [](Type t) { return t == Type::Array; }, toInt32, Proto::IntegerList::WrapIntegerList);
}
Expected<MiniJsonHelper::StringListList> MiniJsonHelper::ToStringListList(Input v) {
    return toListOfLists<std::string, Proto::StringList>(
        v, [](Type t) { return t != Type::Null; }, toText, Proto::StringList::WrapStringList);
}

} // namespace kt

/*
 * Converts dynamically typed attribute values to integers and text, compares them, and wraps
 * protocol values in them. Both integer reads go through one routine that switches on the stored
 * kind, with the target's bounds passed in twice: as integers for integer and text input, as
 * doubles for floats. Text goes on to the decimal parser and floats to the shared rounding
 * function, which reports failure by its result so that the caller raises the error. Scalars are
 * held directly, other protocol kinds behind a shared pointer to a constant copy.
 */
#include "world/data/AttrValue.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace kt::World {
namespace {

// The lower bounds belong to the range, the upper ones do not. The largest 64-bit integer, 2^63 -
// 1, has no exact double, while 2^63 has, so only "below 2^63" can be tested exactly.
constexpr double kInt32Lo = -2147483648.0;
constexpr double kInt32HiEx = 2147483648.0;
constexpr double kInt64Lo = -9223372036854775808.0;
constexpr double kInt64HiEx = 9223372036854775808.0;

[[noreturn]] void overflow(const char* target) {
    throw ConvertError(ConvertError::Kind::Overflow,
                       fmt::format("Value was either too large or too small for an {}.", target));
}

// A decimal integer with optional white space around it and an optional sign.
int64_t parseDecimal(const std::string& s, int64_t lo, int64_t hi, const char* target) {
    size_t b = 0;
    size_t e = s.size();
    // The cast matters: isspace is undefined for a negative char, which a byte above 127 can be.
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) {
        ++b;
    }
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) {
        --e;
    }
    bool negative = false;
    if (b < e && (s[b] == '+' || s[b] == '-')) {
        negative = s[b] == '-';
        ++b;
    }
    if (b == e) {
        throw ConvertError(ConvertError::Kind::Format, "Input string was not in a correct format.");
    }
    // Accumulate as a negative number, which reaches one further than the positive side.
    int64_t acc = 0;
    bool tooBig = false;
    for (size_t i = b; i < e; ++i) {
        char c = s[i];
        if (c < '0' || c > '9') {
            throw ConvertError(ConvertError::Kind::Format, "Input string was not in a correct format.");
        }
        int64_t d = c - '0';
        // After an overflow the loop goes on only to look at the characters, so a long number with
        // a bad character at its end is still reported as Format, not Overflow.
        if (!tooBig) {
            // Division truncates towards zero, which is exact at the edge: with acc at
            // -922337203685477580 a digit 8 passes and gives the minimum, while a digit 9 makes
            // the limit -922337203685477579 and is refused.
            if (acc < (std::numeric_limits<int64_t>::min() + d) / 10) {
                tooBig = true;
            } else {
                acc = acc * 10 - d;
            }
        }
    }
    if (tooBig) {
        overflow(target);
    }
    if (!negative) {
        // The minimum has no positive counterpart: "-9223372036854775808" parses, the same digits
        // without the sign overflow.
        if (acc == std::numeric_limits<int64_t>::min()) {
            overflow(target);
        }
        acc = -acc;
    }
    if (acc < lo || acc > hi) {
        overflow(target);
    }
    return acc;
}

// The kinds up to Int32 are returned unchecked because both callers' ranges hold them; a caller
// with a narrower target would need checks there. A float that is not a number comes out as
// Overflow too, since the rounding refuses it.
int64_t convert(const AttrValue& v, int64_t lo, int64_t hi, double dlo, double dhiEx, const char* target) {
    int64_t r = 0;
    switch (v.type()) {
    case AttrValue::Type::Null:
        return 0;
    case AttrValue::Type::Bool:
        return *v.get_if<bool>() ? 1 : 0;
    case AttrValue::Type::UInt8:
        return *v.get_if<uint8_t>();
    case AttrValue::Type::Int16:
        return *v.get_if<int16_t>();
    case AttrValue::Type::Int32:
        return *v.get_if<int32_t>();
    case AttrValue::Type::Int64:
        r = *v.get_if<int64_t>();
        if (r < lo || r > hi) {
            overflow(target);
        }
        return r;
    case AttrValue::Type::Float:
        if (!roundHalfEven(static_cast<double>(*v.get_if<float>()), dlo, dhiEx, r)) {
            overflow(target);
        }
        return r;
    case AttrValue::Type::Double:
        if (!roundHalfEven(*v.get_if<double>(), dlo, dhiEx, r)) {
            overflow(target);
        }
        return r;
    case AttrValue::Type::String:
        return parseDecimal(*v.get_if<std::string>(), lo, hi, target);
    case AttrValue::Type::Compound:
        break;
    }
    throw ConvertError(ConvertError::Kind::InvalidCast,
                       fmt::format("Unable to cast a list, pair or triple to an {}.", target));
}

// Text elements are joined without quotes or escapes, so the result cannot be split back reliably.
// No elements give "[]".
template <class T> std::string join(const std::vector<T>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) {
            out += ", ";
        }
        if constexpr (std::is_same_v<T, std::string>) {
            out += items[i];
        } else if constexpr (std::is_same_v<T, bool>) {
            out += items[i] ? "True" : "False";
        } else if constexpr (std::is_same_v<T, uint8_t>) {
            out += std::to_string(static_cast<int>(items[i]));
        } else if constexpr (std::is_integral_v<T>) {
            out += std::to_string(items[i]);
        } else {
            out += fmt::format("{}", items[i]);
        }
    }
    return out + "]";
}

} // namespace

// Floor plus a fraction from 0 up to 1 treats both signs alike: 2.5 has the even floor 2 and stays
// there, 3.5 goes up to 4, and -2.5 has the odd floor -3 and goes up to -2.
bool roundHalfEven(double v, double lo, double hiExclusive, int64_t& out) {
    if (std::isnan(v)) {
        return false;
    }
    double f = std::floor(v);
    // Exact for |v| >= 1; between -1 and 0 its rounding never carries it across one half.
    double frac = v - f;
    double r = f;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(f, 2.0) != 0.0)) {
        r = f + 1.0;
    }
    // The range is tested after rounding, so for Int32 2147483647.4 fits and 2147483647.5 does
    // not. Infinity fails here as well, before the cast, which is undefined for a value out of
    // range.
    if (!(r >= lo && r < hiExclusive)) {
        return false;
    }
    out = static_cast<int64_t>(r);
    return true;
}

AttrValue AttrValue::fromKv(const qz_net::KvValue& v) {
    if (const auto* p = v.get_if<bool>()) {
        return AttrValue(*p);
    }
    if (const auto* p = v.get_if<uint8_t>()) {
        return AttrValue(*p);
    }
    if (const auto* p = v.get_if<int16_t>()) {
        return AttrValue(*p);
    }
    if (const auto* p = v.get_if<int32_t>()) {
        return AttrValue(*p);
    }
    if (const auto* p = v.get_if<int64_t>()) {
        return AttrValue(*p);
    }
    if (const auto* p = v.get_if<std::string>()) {
        return AttrValue(*p);
    }
    if (!v.has_value()) {
        return AttrValue();
    }
    // What remains is copied once; copies of the AttrValue then share that constant object.
    AttrValue out;
    out.m_v = std::make_shared<const qz_net::KvValue>(v);
    return out;
}

const qz_net::KvValue* AttrValue::compound() const {
    const auto* p = std::get_if<std::shared_ptr<const qz_net::KvValue>>(&m_v);
    return p ? p->get() : nullptr;
}

int32_t AttrValue::toInt32() const {
    return static_cast<int32_t>(convert(*this, INT32_MIN, INT32_MAX, kInt32Lo, kInt32HiEx, "Int32"));
}

int64_t AttrValue::toInt64() const {
    return convert(*this, INT64_MIN, INT64_MAX, kInt64Lo, kInt64HiEx, "Int64");
}

std::string AttrValue::toString() const {
    switch (type()) {
    case Type::Null:
        return {};
    case Type::Bool:
        return *get_if<bool>() ? "True" : "False";
    case Type::UInt8:
        return std::to_string(static_cast<int>(*get_if<uint8_t>()));
    case Type::Int16:
        return std::to_string(*get_if<int16_t>());
    case Type::Int32:
        return std::to_string(*get_if<int32_t>());
    case Type::Int64:
        return std::to_string(*get_if<int64_t>());
    case Type::Float:
        return fmt::format("{}", *get_if<float>());
    case Type::Double:
        return fmt::format("{}", *get_if<double>());
    case Type::String:
        return *get_if<std::string>();
    case Type::Compound:
        break;
    }
    const qz_net::KvValue* kv = compound();
    if (!kv) {
        return {};
    }
    if (const auto* p = kv->get_if<std::vector<bool>>()) {
        return join(*p);
    }
    if (const auto* p = kv->get_if<std::vector<uint8_t>>()) {
        return join(*p);
    }
    if (const auto* p = kv->get_if<std::vector<int16_t>>()) {
        return join(*p);
    }
    if (const auto* p = kv->get_if<std::vector<int32_t>>()) {
        return join(*p);
    }
    if (const auto* p = kv->get_if<std::vector<int64_t>>()) {
        return join(*p);
    }
    if (const auto* p = kv->get_if<std::vector<std::string>>()) {
        return join(*p);
    }
    return fmt::format("(kind {})", kv->kind());
}

bool operator==(const AttrValue& a, const AttrValue& b) {
    // Kinds must match first, so an Int32 5 and an Int64 5 are unequal.
    if (a.type() != b.type()) {
        return false;
    }
    if (a.type() == AttrValue::Type::Compound) {
        // Compared by content: the variant's own comparison would only tell whether both share one
        // object.
        const qz_net::KvValue* x = a.compound();
        const qz_net::KvValue* y = b.compound();
        return x && y ? *x == *y : x == y;
    }
    return a.m_v == b.m_v;
}

} // namespace kt::World

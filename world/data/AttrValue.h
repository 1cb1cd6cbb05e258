#pragma once
// A dynamically typed attribute value: null, a boolean, an unsigned 8-bit or a signed 16-, 32-
// or 64-bit integer, a single or double float, a text, or a list, pair or triple as the protocol
// decodes them. A value keeps the kind it was stored with; the typed reads convert by the
// runtime's standard rules: a boolean gives 1 or 0, integers widen, a float rounds half to even,
// a text is parsed as a decimal number, and a value outside the target's range is an overflow.
#include "protocol/kvobject.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

namespace kt::World {

// A read that cannot convert the stored value.
class ConvertError : public std::runtime_error {
public:
    enum class Kind { Overflow, Format, InvalidCast };
    ConvertError(Kind kind, const std::string& what) : std::runtime_error(what), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

class AttrValue {
public:
    enum class Type { Null, Bool, UInt8, Int16, Int32, Int64, Float, Double, String, Compound };

    AttrValue() = default;
    AttrValue(std::nullptr_t) {}
    AttrValue(bool v) : m_v(v) {}
    AttrValue(uint8_t v) : m_v(v) {}
    AttrValue(int16_t v) : m_v(v) {}
    AttrValue(int32_t v) : m_v(v) {}
    AttrValue(int64_t v) : m_v(v) {}
    AttrValue(float v) : m_v(v) {}
    AttrValue(double v) : m_v(v) {}
    AttrValue(std::string v) : m_v(std::move(v)) {}
    AttrValue(const char* v) : m_v(std::string(v ? v : "")) {}
    // A list, pair or triple (any protocol kind; a scalar kind becomes its plain value).
    static AttrValue fromKv(const qz_net::KvValue& v);

    Type type() const { return static_cast<Type>(m_v.index()); }
    bool isNull() const { return type() == Type::Null; }
    template <class T> const T* get_if() const { return std::get_if<T>(&m_v); }
    // The protocol value of a list, pair or triple; none for other kinds.
    const qz_net::KvValue* compound() const;

    // Conversions; each throws ConvertError where the value cannot convert. Null gives 0.
    int32_t toInt32() const;
    int64_t toInt64() const;
    // Decimal for numbers, "True"/"False" for booleans, the shortest exact text for floats.
    std::string toString() const;

    // Same kind and same value.
    friend bool operator==(const AttrValue& a, const AttrValue& b);

private:
    std::variant<std::monostate, bool, uint8_t, int16_t, int32_t, int64_t, float, double, std::string,
                 std::shared_ptr<const qz_net::KvValue>>
        m_v;
};

// The runtime's rounding of a double to an integer: to the nearest, half to even. False (out
// unchanged) when the rounded value lies outside [lo, hiExclusive) or the value is not a number.
bool roundHalfEven(double v, double lo, double hiExclusive, int64_t& out);

} // namespace kt::World

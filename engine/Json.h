#pragma once
// JSON documents as values: read with simdjson, kept as an ordered tree (objects keep the order
// of their keys; a repeated key keeps its first place and its last value), written back as text
// with nlohmann-json.
#include "engine/Expected.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kt::engine {

class JsonValue {
public:
    enum class Type { Null, Bool, Int, UInt, Double, String, Array, Object };
    using Array = std::vector<JsonValue>;
    using Member = std::pair<std::string, JsonValue>;
    using Object = std::vector<Member>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool b) : m_v(b) {}
    JsonValue(int v) : m_v(static_cast<int64_t>(v)) {}
    JsonValue(int64_t v) : m_v(v) {}
    JsonValue(uint64_t v);
    JsonValue(double v) : m_v(v) {}
    JsonValue(const char* s) : m_v(std::string(s)) {}
    JsonValue(std::string s) : m_v(std::move(s)) {}
    JsonValue(std::string_view s) : m_v(std::string(s)) {}
    static JsonValue array() { return JsonValue(Array{}); }
    // An array of numbers: the form of vectors and colours in documents.
    static JsonValue numbers(std::initializer_list<double> values) {
        return JsonValue(Array(values.begin(), values.end()));
    }
    static JsonValue object() { return JsonValue(Object{}); }

    Type type() const { return static_cast<Type>(m_v.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Int || type() == Type::UInt || type() == Type::Double; }
    bool isIntegral() const { return type() == Type::Int || type() == Type::UInt; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Typed reads; a value of another type answers the fallback.
    bool asBool(bool fallback = false) const;
    int64_t asInt(int64_t fallback = 0) const;
    uint64_t asUInt(uint64_t fallback = 0) const;
    double asDouble(double fallback = 0.0) const;
    const std::string& asString() const; // empty for a non-string
    std::string stringOr(std::string_view fallback) const;

    const Array& items() const;    // empty for a non-array
    const Object& members() const; // empty for a non-object
    size_t size() const;
    const JsonValue* get(std::string_view key) const; // object member, or none
    const JsonValue* at(size_t i) const;              // array element, or none

    // Building.
    JsonValue& set(std::string key, JsonValue v); // object: replaces in place or appends
    JsonValue& push(JsonValue v);                 // array
    Array& mutableItems();
    Object& mutableMembers();

    friend bool operator==(const JsonValue& a, const JsonValue& b) { return a.m_v == b.m_v; }

private:
    explicit JsonValue(Array a) : m_v(std::move(a)) {}
    explicit JsonValue(Object o) : m_v(std::move(o)) {}
    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Object> m_v;
};

// Strips a UTF-8 byte-order mark; invalid UTF-8 or a syntax error fails as Format, nesting deeper
// than 256 levels as Range, each with a message.
kt::Expected<JsonValue> parseJson(std::string_view text);
// Compact text, keys in their order. Non-finite numbers are written as null, a whole double below
// 1e16 as the integer it holds, and a bad UTF-8 byte in a string as U+FFFD.
std::string toJsonText(const JsonValue& v);

// Where a text's first syntax error lies, for reports that must point a person at it.
struct JsonSyntaxError {
    size_t line = 1;    // from 1
    size_t column = 1;  // from 1, in bytes
    std::string topKey; // the member of the top-level object being read there; empty for none
    std::string message;
};
// None when the text is well-formed JSON (a byte-order mark is allowed).
std::optional<JsonSyntaxError> locateJsonSyntaxError(std::string_view text);

} // namespace kt::engine

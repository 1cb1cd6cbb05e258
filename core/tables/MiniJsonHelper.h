#pragma once
// Conversions from parsed JSON values to the typed fields of configuration tables. Every scalar
// goes through the value's text form (an integer in decimal, a double with at most 15
// significant digits, true and false as "True" and "False"), so 12, "12" and 12.0 all read as 12.
//
// Values come either as engine JSON trees or straight from the table reader's simdjson
// document; a null pointer and a JSON null both stand for an absent value. Conversions report
// failure through their result and an error, never by throwing.
#include "core/tables/ListTypes.h"
#include "engine/Json.h"
#include "engine/Math.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simdjson::dom {
class element;
}

namespace kt {

enum class JsonErrorKind { None, NullObject, Format, Overflow, Type, Parse };

struct JsonError {
    JsonErrorKind kind = JsonErrorKind::None;
    std::string message;
    explicit operator bool() const { return kind != JsonErrorKind::None; }
};

class MiniJsonHelper {
public:
    using Value = engine::JsonValue;
    using Element = simdjson::dom::element;
    using IntListList = std::vector<std::optional<Proto::IntegerList>>;
    using StringListList = std::vector<std::optional<Proto::StringList>>;

    // What a converter reads: a node of an engine tree or an element of a simdjson document, or
    // none (a null pointer).
    class Input {
    public:
        Input(std::nullptr_t) {}
        Input(const Value* tree) : m_tree(tree) {}
        Input(const Element* element) : m_element(element) {}
        const Value* tree() const { return m_tree; }
        const Element* element() const { return m_element; }

    private:
        const Value* m_tree = nullptr;
        const Element* m_element = nullptr;
    };

    // The top-level object of a JSON text (byte-order mark stripped); none for malformed text or
    // another top-level value.
    static std::optional<Value> ToObject(std::string_view json, JsonError* err = nullptr);

    static bool ToInt(Input v, int32_t& out, JsonError& err);
    static bool ToInt64(Input v, int64_t& out, JsonError& err);
    static bool ToFloat(Input v, float& out, JsonError& err);
    static bool ToString(Input v, std::string& out, JsonError& err);
    static engine::Vector2 ToVector2(Input obj);
    static bool ToIntList(Input v, std::vector<int32_t>& out, JsonError& err);
    static bool ToFloatList(Input v, std::vector<float>& out, JsonError& err);
    static bool ToStringList(Input v, std::vector<std::string>& out, JsonError& err);
    static bool ToIntListList(Input v, IntListList& out, JsonError& err);
    static bool ToStringListList(Input v, StringListList& out, JsonError& err);

    // Text-form helpers, shared with the table reader.
    // A double written with at most 15 significant digits, no trailing zeros ("3", "2.5", "1E+20").
    static std::string doubleText(double d);
    // White space, an optional sign, decimal digits, white space; false (kind Format or Overflow)
    // otherwise.
    static bool parseInt32(std::string_view text, int32_t& out, JsonError& err);
    static bool parseInt64(std::string_view text, int64_t& out, JsonError& err);
    // A decimal number with optional fraction and exponent, narrowed to float.
    static bool parseFloat(std::string_view text, float& out, JsonError& err);
    // Narrows a double to the nearest float, out-of-range values to infinity, without the
    // undefined behaviour of a plain cast.
    static float narrowToFloat(double d);
    // The shortest text that reads back as `d` has at most 15 significant digits, so its 15-digit
    // text form reads back as `d` itself: a float conversion may then skip the text.
    static bool fitsFifteenDigits(double d);
};

} // namespace kt

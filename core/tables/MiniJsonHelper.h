#pragma once
// Conversions from parsed JSON values to the typed fields of configuration tables. Every scalar
// goes through the value's text form (an integer in decimal, a double with at most 15
// significant digits, true and false as "True" and "False"), so 12, "12" and 12.0 all read as 12.
//
// Values come either as engine JSON trees or straight from the table reader's simdjson
// document; a null pointer and a JSON null both stand for an absent value. Conversions answer
// their value or an error, never throw. The error's kind tells the failures apart:
//   Unavailable  an absent value (a null pointer or a JSON null) where one is needed
//   Format       text that is not a number of the asked kind, or JSON text that does not parse
//   Range        a number outside the asked type's range
//   Refused      a value of a kind that has no such form (an array or object for a scalar, a
//                top level that is not an object)
#include "core/tables/ListTypes.h"
#include "engine/Expected.h"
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
    static Expected<Value> ToObject(std::string_view json);

    static Expected<int32_t> ToInt(Input v);
    static Expected<int64_t> ToInt64(Input v);
    static Expected<float> ToFloat(Input v);
    static Expected<std::string> ToString(Input v);
    static engine::Vector2 ToVector2(Input obj);
    static Expected<std::vector<int32_t>> ToIntList(Input v);
    static Expected<std::vector<float>> ToFloatList(Input v);
    static Expected<std::vector<std::string>> ToStringList(Input v);
    static Expected<IntListList> ToIntListList(Input v);
    static Expected<StringListList> ToStringListList(Input v);

    // Text-form helpers, shared with the table reader.
    // A double written with at most 15 significant digits, no trailing zeros ("3", "2.5", "1E+20").
    static std::string doubleText(double d);
    // White space, an optional sign, decimal digits, white space; a failure of kind Format or
    // Range otherwise.
    static Expected<int32_t> parseInt32(std::string_view text);
    static Expected<int64_t> parseInt64(std::string_view text);
    // A decimal number with optional fraction and exponent, narrowed to float.
    static Expected<float> parseFloat(std::string_view text);
    // Narrows a double to the nearest float, out-of-range values to infinity, without the
    // undefined behaviour of a plain cast.
    static float narrowToFloat(double d);
    // The shortest text that reads back as `d` has at most 15 significant digits, so its 15-digit
    // text form reads back as `d` itself: a float conversion may then skip the text.
    static bool fitsFifteenDigits(double d);
};

} // namespace kt

#pragma once
// Conversions of list columns to and from other forms: a bracketed text ("[1,2]",
// "[[1,2],[3]]") and nodes of the engine's JSON document tree. A conversion answers its value or
// an error (the kinds are MiniJsonHelper's), never throws.
#include "core/tables/ListTypes.h"
#include "core/tables/MiniJsonHelper.h"
#include "engine/Expected.h"
#include "engine/Json.h"
#include "engine/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Proto {

class ListFieldHelper {
public:
    using IntListList = std::vector<std::optional<IntegerList>>;
    using StrListList = std::vector<std::optional<StringList>>;

    static std::string FromIntList(const std::vector<int32_t>& intList);
    static kt::Expected<std::vector<int32_t>> ToIntList(std::string_view intList);
    // Elements with at most 7 significant digits.
    static std::string FromFloatList(const std::vector<float>& floatList);
    static kt::Expected<std::vector<float>> ToFloatList(std::string_view floatList);
    // No quoting: a string holding "[", "]" or "," does not come back unchanged.
    static std::string FromStringList(const std::vector<std::string>& strList);
    static std::vector<std::string> ToStringList(std::string_view strList);
    // An absent entry fails (kind Unavailable).
    static kt::Expected<std::string> FromIntListList(const IntListList& intListList);
    static kt::Expected<IntListList> ToIntListList(std::string_view intListList);
    static kt::Expected<std::string> FromStringListList(const StrListList& strListList);
    static StrListList ToStringListList(std::string_view strList);

private:
    static std::vector<std::string_view> SplitStringList(std::string_view input, std::string_view token);
    static std::vector<std::string_view> pieces(std::string_view text);
};

class JsonFieldHelper {
public:
    using Node = kt::engine::JsonValue;
    using IntListList = std::vector<std::optional<IntegerList>>;
    using StrListList = std::vector<std::optional<StringList>>;

    static kt::Expected<int32_t> ToInt(const Node* intobj);
    static kt::Expected<float> ToFloat(const Node* fltobj);
    static kt::Expected<std::string> ToString(const Node* strobj);
    // Never fails: a missing or unusable component is 0.
    static kt::engine::Vector2 ToVector2(const Node* pointobj);
    static kt::Expected<std::vector<int32_t>> ToIntList(const Node* intList);
    static kt::Expected<std::vector<float>> ToFloatList(const Node* floatList);
    static kt::Expected<std::vector<std::string>> ToStringList(const Node* strList);
    static kt::Expected<IntListList> ToIntListList(const Node* intListList);
    static kt::Expected<StrListList> ToStringListList(const Node* strListList);
};

} // namespace Proto

#pragma once
// Conversions of list columns to and from other forms: a bracketed text ("[1,2]",
// "[[1,2],[3]]") and nodes of the engine's JSON document tree. Failures are reported through the
// result and an error, never by throwing.
#include "core/tables/ListTypes.h"
#include "core/tables/MiniJsonHelper.h"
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
    static bool ToIntList(std::string_view intList, std::vector<int32_t>& out, kt::JsonError& err);
    // Elements with at most 7 significant digits.
    static std::string FromFloatList(const std::vector<float>& floatList);
    static bool ToFloatList(std::string_view floatList, std::vector<float>& out, kt::JsonError& err);
    // No quoting: a string holding "[", "]" or "," does not come back unchanged.
    static std::string FromStringList(const std::vector<std::string>& strList);
    static std::vector<std::string> ToStringList(std::string_view strList);
    // An absent entry fails (kind NullObject).
    static bool FromIntListList(const IntListList& intListList, std::string& out, kt::JsonError& err);
    static bool ToIntListList(std::string_view intListList, IntListList& out, kt::JsonError& err);
    static bool FromStringListList(const StrListList& strListList, std::string& out, kt::JsonError& err);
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

    static bool ToInt(const Node* intobj, int32_t& out, kt::JsonError& err);
    static bool ToFloat(const Node* fltobj, float& out, kt::JsonError& err);
    static bool ToString(const Node* strobj, std::string& out, kt::JsonError& err);
    // Never fails: a missing or unusable component is 0.
    static kt::engine::Vector2 ToVector2(const Node* pointobj);
    static bool ToIntList(const Node* intList, std::vector<int32_t>& out, kt::JsonError& err);
    static bool ToFloatList(const Node* floatList, std::vector<float>& out, kt::JsonError& err);
    static bool ToStringList(const Node* strList, std::vector<std::string>& out, kt::JsonError& err);
    static bool ToIntListList(const Node* intListList, IntListList& out, kt::JsonError& err);
    static bool ToStringListList(const Node* strListList, StrListList& out, kt::JsonError& err);
};

} // namespace Proto

/*
 * Converts list columns between vectors, bracketed text and JSON nodes. Writing text goes through
 * shared templates that take a per-element formatter; reading it cuts the text into views with the
 * two splitting helpers, then parses or copies each piece. The JSON side walks nodes with a
 * per-element converter passed as a function pointer, and the list-of-lists walk reuses the flat
 * one for its inner lists. Errors pass up through KT_TRY and KT_TRY_ASSIGN, so a failed element
 * discards the whole result.
 */
#include "tables/ListFieldHelper.h"

#include <array>
#include <cstdio>
#include <fmt/format.h>

namespace Proto {

using kt::ErrorKind;
using kt::Expected;
using kt::MiniJsonHelper;
using kt::Status;

namespace {

// Seven significant digits switch to an exponent from 1e7 up: 0.1f gives "0.1", 16777216.0f gives
// "1.677722E+07". The longest such text is well under 32 characters, so n stays within the buffer.
std::string floatText(float f) {
    std::array<char, 32> buf{};
    int n = std::snprintf(buf.data(), buf.size(), "%.7G", static_cast<double>(f));
    return n > 0 ? std::string(buf.data(), static_cast<size_t>(n)) : std::string("0");
}

// The elements of a bracketed text, each piece read by `parse`; the first piece that fails ends it.
template <class T>
Expected<std::vector<T>> parsedPieces(const std::vector<std::string_view>& pieces,
                                      Expected<T> (*parse)(std::string_view)) {
    std::vector<T> out;
    out.reserve(pieces.size());
    for (std::string_view p : pieces) {
        KT_TRY_ASSIGN(T v, parse(p));
        out.push_back(v);
    }
    return out;
}

// "[" the lists' texts, comma-separated, "]"; an absent entry fails.
template <class L, class F> Expected<std::string> bracketedLists(const std::vector<std::optional<L>>& lists, F&& text) {
    std::string out = "[";
    for (size_t i = 0; i < lists.size(); ++i) {
        // JsonFieldHelper's list-of-lists readers can yield absent entries, and the bracketed form
        // has no spelling for one. Writing "[]" instead would read back as a present, empty list.
        if (!lists[i]) {
            return kt::fail(ErrorKind::Unavailable, fmt::format("entry {} is absent", i));
        }
        out += (i > 0 ? "," : "") + text(lists[i]->list);
    }
    out += ']';
    return out;
}

template <class T, class F> std::string bracketed(const std::vector<T>& items, F&& text) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += text(items[i]);
    }
    out += ']';
    return out;
}

} // namespace

// Gives at least one piece, and keeps empty ones, unlike pieces(). The results are views into
// `input`, so its characters must outlive them.
std::vector<std::string_view> ListFieldHelper::SplitStringList(std::string_view input, std::string_view token) {
    std::vector<std::string_view> out;
    // An empty token would match at `pos` without moving it forward, and the loop below would
    // never end.
    if (token.empty()) {
        out.push_back(input);
        return out;
    }
    size_t pos = 0;
    while (true) {
        size_t hit = input.find(token, pos);
        if (hit == std::string_view::npos) {
            out.push_back(input.substr(pos));
            return out;
        }
        out.push_back(input.substr(pos, hit - pos));
        pos = hit + token.size();
    }
}

// The non-empty pieces between "[", "]" and ",".
std::vector<std::string_view> ListFieldHelper::pieces(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // Runs one step past the last character so that the end of the text closes a final piece as a
    // delimiter does; the size test comes first to keep text[i] in range.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '[' || text[i] == ']' || text[i] == ',') {
            // Adjacent delimiters leave nothing between them, so "[[1,2" gives "1" and "2", and
            // "[]" gives no pieces. Spaces are kept as part of a piece.
            if (i > start) {
                out.push_back(text.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    return out;
}

std::string ListFieldHelper::FromIntList(const std::vector<int32_t>& intList) {
    return bracketed(intList, [](int32_t v) { return std::to_string(v); });
}

Expected<std::vector<int32_t>> ListFieldHelper::ToIntList(std::string_view intList) {
    return parsedPieces<int32_t>(pieces(intList), MiniJsonHelper::parseInt32);
}

std::string ListFieldHelper::FromFloatList(const std::vector<float>& floatList) {
    return bracketed(floatList, floatText);
}

Expected<std::vector<float>> ListFieldHelper::ToFloatList(std::string_view floatList) {
    return parsedPieces<float>(pieces(floatList), MiniJsonHelper::parseFloat);
}

// Empty strings are written but not read back: {"a", "", "b"} becomes "[a,,b]", which ToStringList
// reads as two elements.
std::string ListFieldHelper::FromStringList(const std::vector<std::string>& strList) {
    return bracketed(strList, [](const std::string& s) { return s; });
}

std::vector<std::string> ListFieldHelper::ToStringList(std::string_view strList) {
    std::vector<std::string> out;
    for (std::string_view p : pieces(strList)) {
        // Copies the view, so the result does not depend on the caller's text.
        out.emplace_back(p);
    }
    return out;
}

Expected<std::string> ListFieldHelper::FromIntListList(const IntListList& intListList) {
    return bracketedLists(intListList, FromIntList);
}

Expected<ListFieldHelper::IntListList> ListFieldHelper::ToIntListList(std::string_view intListList) {
    IntListList out;
    // The split eats the inner brackets at each seam and leaves the outer ones: "[[1,2],[3]]"
    // becomes "[[1,2" and "3]]". ToIntList ignores stray brackets, so these read as {1, 2} and
    // {3}. The token must match exactly; a space after the comma would merge two lists into one.
    auto parts = SplitStringList(intListList, "],[");
    // Tells an empty outer list from one holding an empty list: "[]" gives no entries, while
    // "[[]]" goes on to the loop and gives one empty entry.
    if (parts.size() == 1 && parts[0] == "[]") {
        return out;
    }
    for (std::string_view p : parts) {
        KT_TRY_ASSIGN(std::vector<int32_t> inner, ToIntList(p));
        out.emplace_back(IntegerList::WrapIntegerList(std::move(inner)));
    }
    return out;
}

Expected<std::string> ListFieldHelper::FromStringListList(const StrListList& strListList) {
    return bracketedLists(strListList, FromStringList);
}

ListFieldHelper::StrListList ListFieldHelper::ToStringListList(std::string_view strList) {
    StrListList out;
    auto parts = SplitStringList(strList, "],[");
    // Same distinction as in ToIntListList: without this return, "[]" would give one entry with an
    // empty list.
    if (parts.size() == 1 && parts[0] == "[]") {
        return out;
    }
    for (std::string_view p : parts) {
        out.emplace_back(StringList::WrapStringList(ToStringList(p)));
    }
    return out;
}

// JSON document tree nodes

Expected<int32_t> JsonFieldHelper::ToInt(const Node* intobj) {
    // ToInt, ToFloat and ToString also serve as the element converters that nodeList calls through
    // a function pointer, so their signatures must stay in step with its `conv` parameter.
    return MiniJsonHelper::ToInt(intobj);
}

Expected<float> JsonFieldHelper::ToFloat(const Node* fltobj) {
    return MiniJsonHelper::ToFloat(fltobj);
}

Expected<std::string> JsonFieldHelper::ToString(const Node* strobj) {
    return MiniJsonHelper::ToString(strobj);
}

kt::engine::Vector2 JsonFieldHelper::ToVector2(const Node* pointobj) {
    return MiniJsonHelper::ToVector2(pointobj);
}

namespace {

// A flat list of a node: none for an absent node, one element for a lone value of the list's own
// kind (`isLone`), else one element per item of an array or member value of an object in order;
// a scalar of another kind cannot be walked.
template <class T>
Expected<std::vector<T>> nodeList(const JsonFieldHelper::Node* n, bool (*isLone)(const JsonFieldHelper::Node&),
                                  Expected<T> (*conv)(const JsonFieldHelper::Node*)) {
    std::vector<T> out;
    if (n == nullptr || n->isNull()) {
        return out;
    }
    auto add = [&](const JsonFieldHelper::Node* item) -> Status {
        KT_TRY_ASSIGN(T v, conv(item));
        out.push_back(std::move(v));
        return {};
    };
    // The caller's test for a lone value comes before the container checks; array items and member
    // values skip it and go straight to `conv`.
    if (isLone(*n)) {
        KT_TRY(add(n));
    } else if (n->isArray()) {
        for (const auto& item : n->items()) {
            KT_TRY(add(&item));
        }
    } else if (n->isObject()) {
        for (const auto& m : n->members()) {
            KT_TRY(add(&m.second));
        }
    } else {
        return kt::fail(ErrorKind::Refused, "a scalar cannot be walked by index");
    }
    return out;
}

// A list of lists of a node: none unless it is an array; an item that is not a list (`isList`)
// gives an absent entry.
template <class T, class L>
Expected<std::vector<std::optional<L>>>
nodeListOfLists(const JsonFieldHelper::Node* n, bool (*isList)(const JsonFieldHelper::Node&),
                Expected<std::vector<T>> (*inner)(const JsonFieldHelper::Node*), L (*wrap)(std::vector<T>)) {
    std::vector<std::optional<L>> out;
    if (n == nullptr || !n->isArray()) {
        return out;
    }
    for (const auto& item : n->items()) {
        // An absent entry keeps its place, so later entries stay at the index they have in the
        // array. An item that passes the test but fails in `inner` fails the whole conversion
        // instead.
        if (!isList(item)) {
            out.emplace_back(std::nullopt);
            continue;
        }
        KT_TRY_ASSIGN(std::vector<T> list, inner(&item));
        out.emplace_back(wrap(std::move(list)));
    }
    return out;
}

} // namespace

Expected<std::vector<int32_t>> JsonFieldHelper::ToIntList(const Node* intList) {
    // A lone 5 gives {5}; a lone 2.5 is not integral and is refused.
    return nodeList<int32_t>(
        intList, [](const Node& n) { return n.isIntegral(); }, ToInt);
}

Expected<std::vector<float>> JsonFieldHelper::ToFloatList(const Node* floatList) {
    // Only a node of type Double counts as a lone value here; a lone scalar of any other type but
    // null is refused, even a whole number.
    return nodeList<float>(
        floatList, [](const Node& n) { return n.type() == Node::Type::Double; }, ToFloat);
}

Expected<std::vector<std::string>> JsonFieldHelper::ToStringList(const Node* strList) {
    return nodeList<std::string>(
        strList, [](const Node& n) { return n.isString(); }, ToString);
}

Expected<JsonFieldHelper::IntListList> JsonFieldHelper::ToIntListList(const Node* intListList) {
    // Only arrays count as lists: [[1],5,[2]] gives {1}, an absent entry and {2}.
    return nodeListOfLists<int32_t, IntegerList>(
        intListList, [](const Node& n) { return n.isArray(); }, ToIntList, IntegerList::WrapIntegerList);
}

Expected<JsonFieldHelper::StrListList> JsonFieldHelper::ToStringListList(const Node* strListList) {
    // Looser than the integer version: only null gives an absent entry, and a lone string becomes
    // a list of one. ["a",null,["b"]] gives {"a"}, absent, {"b"}, while a bare number among the
    // items is refused by ToStringList and fails the whole call.
    return nodeListOfLists<std::string, StringList>(
        strListList, [](const Node& n) { return !n.isNull(); }, ToStringList, StringList::WrapStringList);
}

} // namespace Proto

#include "tables/ListFieldHelper.h"

#include <array>
#include <cstdio>
#include <fmt/format.h>

namespace Proto {

using kt::JsonError;
using kt::JsonErrorKind;
using kt::MiniJsonHelper;

namespace {

std::string floatText(float f) {
    std::array<char, 32> buf{};
    int n = std::snprintf(buf.data(), buf.size(), "%.7G", static_cast<double>(f));
    return n > 0 ? std::string(buf.data(), static_cast<size_t>(n)) : std::string("0");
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

std::vector<std::string_view> ListFieldHelper::SplitStringList(std::string_view input, std::string_view token) {
    std::vector<std::string_view> out;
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
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '[' || text[i] == ']' || text[i] == ',') {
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

bool ListFieldHelper::ToIntList(std::string_view intList, std::vector<int32_t>& out, JsonError& err) {
    out.clear();
    for (std::string_view p : pieces(intList)) {
        int32_t v = 0;
        if (!MiniJsonHelper::parseInt32(p, v, err)) {
            return false;
        }
        out.push_back(v);
    }
    return true;
}

std::string ListFieldHelper::FromFloatList(const std::vector<float>& floatList) {
    return bracketed(floatList, floatText);
}

bool ListFieldHelper::ToFloatList(std::string_view floatList, std::vector<float>& out, JsonError& err) {
    out.clear();
    for (std::string_view p : pieces(floatList)) {
        float v = 0;
        if (!MiniJsonHelper::parseFloat(p, v, err)) {
            return false;
        }
        out.push_back(v);
    }
    return true;
}

std::string ListFieldHelper::FromStringList(const std::vector<std::string>& strList) {
    return bracketed(strList, [](const std::string& s) { return s; });
}

std::vector<std::string> ListFieldHelper::ToStringList(std::string_view strList) {
    std::vector<std::string> out;
    for (std::string_view p : pieces(strList)) {
        out.emplace_back(p);
    }
    return out;
}

bool ListFieldHelper::FromIntListList(const IntListList& intListList, std::string& out, JsonError& err) {
    out = "[";
    for (size_t i = 0; i < intListList.size(); ++i) {
        if (!intListList[i]) {
            err.kind = JsonErrorKind::NullObject;
            err.message = fmt::format("entry {} is absent", i);
            return false;
        }
        out += (i > 0 ? "," : "") + FromIntList(intListList[i]->list);
    }
    out += ']';
    return true;
}

bool ListFieldHelper::ToIntListList(std::string_view intListList, IntListList& out, JsonError& err) {
    out.clear();
    auto parts = SplitStringList(intListList, "],[");
    if (parts.size() == 1 && parts[0] == "[]") {
        return true;
    }
    for (std::string_view p : parts) {
        std::vector<int32_t> inner;
        if (!ToIntList(p, inner, err)) {
            return false;
        }
        out.emplace_back(IntegerList::WrapIntegerList(std::move(inner)));
    }
    return true;
}

bool ListFieldHelper::FromStringListList(const StrListList& strListList, std::string& out, JsonError& err) {
    out = "[";
    for (size_t i = 0; i < strListList.size(); ++i) {
        if (!strListList[i]) {
            err.kind = JsonErrorKind::NullObject;
            err.message = fmt::format("entry {} is absent", i);
            return false;
        }
        out += (i > 0 ? "," : "") + FromStringList(strListList[i]->list);
    }
    out += ']';
    return true;
}

ListFieldHelper::StrListList ListFieldHelper::ToStringListList(std::string_view strList) {
    StrListList out;
    auto parts = SplitStringList(strList, "],[");
    if (parts.size() == 1 && parts[0] == "[]") {
        return out;
    }
    for (std::string_view p : parts) {
        out.emplace_back(StringList::WrapStringList(ToStringList(p)));
    }
    return out;
}

// JSON document tree nodes

bool JsonFieldHelper::ToInt(const Node* intobj, int32_t& out, JsonError& err) {
    return MiniJsonHelper::ToInt(intobj, out, err);
}

bool JsonFieldHelper::ToFloat(const Node* fltobj, float& out, JsonError& err) {
    return MiniJsonHelper::ToFloat(fltobj, out, err);
}

bool JsonFieldHelper::ToString(const Node* strobj, std::string& out, JsonError& err) {
    return MiniJsonHelper::ToString(strobj, out, err);
}

kt::engine::Vector2 JsonFieldHelper::ToVector2(const Node* pointobj) {
    return MiniJsonHelper::ToVector2(pointobj);
}

namespace {

// Walks a node by index: an array's items, or an object's member values in order; a scalar of
// another kind cannot be walked.
template <class F> bool walkItems(const JsonFieldHelper::Node& n, JsonError& err, F&& f) {
    if (n.isArray()) {
        for (const auto& item : n.items()) {
            if (!f(&item)) {
                return false;
            }
        }
        return true;
    }
    if (n.isObject()) {
        for (const auto& m : n.members()) {
            if (!f(&m.second)) {
                return false;
            }
        }
        return true;
    }
    err.kind = JsonErrorKind::Type;
    err.message = "a scalar cannot be walked by index";
    return false;
}

} // namespace

bool JsonFieldHelper::ToIntList(const Node* intList, std::vector<int32_t>& out, JsonError& err) {
    out.clear();
    if (intList == nullptr || intList->isNull()) {
        return true;
    }
    if (intList->isIntegral()) {
        int32_t v = 0;
        if (!ToInt(intList, v, err)) {
            return false;
        }
        out.push_back(v);
        return true;
    }
    return walkItems(*intList, err, [&](const Node* item) {
        int32_t v = 0;
        if (!ToInt(item, v, err)) {
            return false;
        }
        out.push_back(v);
        return true;
    });
}

bool JsonFieldHelper::ToFloatList(const Node* floatList, std::vector<float>& out, JsonError& err) {
    out.clear();
    if (floatList == nullptr || floatList->isNull()) {
        return true;
    }
    if (floatList->type() == Node::Type::Double) {
        float v = 0;
        if (!ToFloat(floatList, v, err)) {
            return false;
        }
        out.push_back(v);
        return true;
    }
    return walkItems(*floatList, err, [&](const Node* item) {
        float v = 0;
        if (!ToFloat(item, v, err)) {
            return false;
        }
        out.push_back(v);
        return true;
    });
}

bool JsonFieldHelper::ToStringList(const Node* strList, std::vector<std::string>& out, JsonError& err) {
    out.clear();
    if (strList == nullptr || strList->isNull()) {
        return true;
    }
    if (strList->isString()) {
        out.push_back(strList->asString());
        return true;
    }
    return walkItems(*strList, err, [&](const Node* item) {
        std::string v;
        if (!ToString(item, v, err)) {
            return false;
        }
        out.push_back(std::move(v));
        return true;
    });
}

bool JsonFieldHelper::ToIntListList(const Node* intListList, IntListList& out, JsonError& err) {
    out.clear();
    if (intListList == nullptr || !intListList->isArray()) {
        return true;
    }
    for (const auto& item : intListList->items()) {
        if (!item.isArray()) {
            out.emplace_back(std::nullopt);
            continue;
        }
        std::vector<int32_t> inner;
        if (!ToIntList(&item, inner, err)) {
            return false;
        }
        out.emplace_back(IntegerList::WrapIntegerList(std::move(inner)));
    }
    return true;
}

bool JsonFieldHelper::ToStringListList(const Node* strListList, StrListList& out, JsonError& err) {
    out.clear();
    if (strListList == nullptr || !strListList->isArray()) {
        return true;
    }
    for (const auto& item : strListList->items()) {
        if (item.isNull()) {
            out.emplace_back(std::nullopt);
            continue;
        }
        std::vector<std::string> inner;
        if (!ToStringList(&item, inner, err)) {
            return false;
        }
        out.emplace_back(StringList::WrapStringList(std::move(inner)));
    }
    return true;
}

} // namespace Proto

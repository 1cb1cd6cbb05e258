#pragma once
// The element types of list-of-lists columns: one wrapped list each. A column holding such
// lists keeps one entry per item of its array; an item that was not an array is an absent entry.
#include "core/log/LoggerHelper.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Proto {

// Element `i` of a list of integers, or `fallback` (logged) when the list is shorter: content can
// break the shapes its readers expect, and a short list must never be read past its end.
template <class List> int32_t integerAt(const List& list, size_t i, int32_t fallback) {
    if (i < list.size()) {
        return list[i];
    }
    kt::LoggerHelper::WarningF("IntegerList: element {} asked of a list of {}", i, list.size());
    return fallback;
}

class IntegerList {
public:
    std::vector<int32_t> list;

    IntegerList() = default;
    // Takes the given list over (moved, never copied).
    static IntegerList WrapIntegerList(std::vector<int32_t> intList) {
        IntegerList l;
        l.list = std::move(intList);
        return l;
    }
    // Element `i`, or `fallback` (logged) when the list is shorter.
    int32_t at(size_t i, int32_t fallback = 0) const { return integerAt(list, i, fallback); }
    size_t size() const { return list.size(); }
    friend bool operator==(const IntegerList&, const IntegerList&) = default;
};

class StringList {
public:
    std::vector<std::string> list;

    StringList() = default;
    static StringList WrapStringList(std::vector<std::string> strList) {
        StringList l;
        l.list = std::move(strList);
        return l;
    }
    size_t size() const { return list.size(); }
    friend bool operator==(const StringList&, const StringList&) = default;
};

} // namespace Proto

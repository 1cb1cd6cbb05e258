#pragma once
// The data objects of the grid lists, the ids under which windows find cells, and the grid's
// events. An item is either a shared reference to one of the owner's values, compared by
// identity (the same object), or a plain value (a number or a text, such as an id), compared by
// value: two items holding the id 7 are the same item, whoever made them.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace kt {

class GridData {
public:
    GridData() = default;
    GridData(std::nullptr_t) {}
    template <class T>
    GridData(std::shared_ptr<T> p)
        : m_ptr(std::const_pointer_cast<std::remove_const_t<T>>(std::move(p))), m_type(typeid(std::remove_const_t<T>)) {
        if (!m_ptr) {
            m_type = typeid(void);
        }
    }
    // Plain values. Every integer width is the same number (int32 7 equals int64 7).
    template <std::integral T>
    requires(!std::same_as<T, bool>) GridData(T v) : m_value(static_cast<int64_t>(v)) {}
    GridData(std::string v) : m_value(std::move(v)) {}
    GridData(std::string_view v) : m_value(std::string(v)) {}
    GridData(const char* v) : m_value(v ? std::string(v) : std::string()) {}

    // The referenced value when it is a T (exactly), else none.
    template <class T> std::shared_ptr<T> as() const {
        if (!m_ptr || m_type != typeid(std::remove_const_t<T>)) {
            return nullptr;
        }
        return std::static_pointer_cast<T>(m_ptr);
    }
    template <class T> bool is() const { return m_ptr && m_type == typeid(std::remove_const_t<T>); }
    // The referenced object; none for a plain value.
    const void* get() const { return m_ptr.get(); }
    // The plain number or text; none when the item holds another kind.
    std::optional<int64_t> asNumber() const {
        if (const auto* n = std::get_if<int64_t>(&m_value)) {
            return *n;
        }
        return std::nullopt;
    }
    const std::string* asText() const { return std::get_if<std::string>(&m_value); }
    bool isPlain() const { return !std::holds_alternative<std::monostate>(m_value); }

    explicit operator bool() const { return m_ptr != nullptr || isPlain(); }
    friend bool operator==(const GridData& a, const GridData& b) {
        if (a.isPlain() || b.isPlain()) {
            return a.m_value == b.m_value;
        }
        return a.m_ptr == b.m_ptr;
    }
    // Agrees with ==.
    size_t hash() const {
        if (const auto* n = std::get_if<int64_t>(&m_value)) {
            return std::hash<int64_t>{}(*n);
        }
        if (const auto* s = std::get_if<std::string>(&m_value)) {
            return std::hash<std::string>{}(*s) ^ 0x9e3779b97f4a7c15ULL;
        }
        return std::hash<const void*>{}(m_ptr.get());
    }

private:
    std::shared_ptr<void> m_ptr;
    std::type_index m_type = typeid(void);
    std::variant<std::monostate, int64_t, std::string> m_value;
};

struct GridDataHash {
    size_t operator()(const GridData& d) const { return d.hash(); }
};

using GridDataList = std::vector<GridData>;

// A list of typed values (shared references, numbers or texts) as grid data.
template <class T> GridDataList toGridData(const std::vector<T>& values) {
    GridDataList out;
    out.reserve(values.size());
    for (const auto& v : values) {
        out.emplace_back(v);
    }
    return out;
}

// The id a cell gives for its data: none, a number or a text. None never matches.
using GridDataId = std::variant<std::monostate, int64_t, std::string>;

// A strict "comes before" over data objects.
using GridDataLess = std::function<bool(const GridData&, const GridData&)>;

} // namespace kt

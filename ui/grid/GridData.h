#pragma once
// The data objects of the grid lists: shared references to the owner's values, compared by
// identity (the same object), the ids under which windows find cells, and the grid's events.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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

    // The value when it is a T (exactly), else none.
    template <class T> std::shared_ptr<T> as() const {
        if (!m_ptr || m_type != typeid(std::remove_const_t<T>)) {
            return nullptr;
        }
        return std::static_pointer_cast<T>(m_ptr);
    }
    template <class T> bool is() const { return m_ptr && m_type == typeid(std::remove_const_t<T>); }
    const void* get() const { return m_ptr.get(); }
    explicit operator bool() const { return m_ptr != nullptr; }
    friend bool operator==(const GridData& a, const GridData& b) { return a.m_ptr == b.m_ptr; }

private:
    std::shared_ptr<void> m_ptr;
    std::type_index m_type = typeid(void);
};

using GridDataList = std::vector<GridData>;

// A list of typed values as grid data.
template <class T> GridDataList toGridData(const std::vector<std::shared_ptr<T>>& values) {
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

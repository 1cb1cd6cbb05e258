#pragma once
// The data objects of the grid lists: shared references to the owner's values, compared by
// identity (the same object), the ids under which windows find cells, and the grid's events.
#include "core/log/LoggerHelper.h"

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

// A multicast event; a failing handler is logged and the next one still runs.
template <class... A> class GridEvent {
public:
    using Fn = std::function<void(A...)>;
    int add(Fn fn) {
        m_handlers.emplace_back(++m_nextId, std::move(fn));
        return m_nextId;
    }
    bool remove(int id) {
        for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
            if (it->first == id) {
                m_handlers.erase(it);
                return true;
            }
        }
        return false;
    }
    void clear() { m_handlers.clear(); }
    bool empty() const { return m_handlers.empty(); }
    size_t size() const { return m_handlers.size(); }
    void raise(const char* where, A... args) {
        if (m_handlers.empty()) {
            return;
        }
        // A copy: handlers may add or remove handlers while the event runs.
        auto handlers = m_handlers;
        for (auto& h : handlers) {
            try {
                h.second(args...);
            } catch (const std::exception& e) {
                LoggerHelper::Except(e, where);
            }
        }
    }

private:
    std::vector<std::pair<int, Fn>> m_handlers;
    int m_nextId = 0;
};

} // namespace kt

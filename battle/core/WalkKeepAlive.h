#pragma once
// A walk over a list whose callbacks may remove entries, the entry being visited among them. While
// any walk of the list runs, an entry that leaves it is kept in the list's `left` store, so a walk
// needs no reference of its own per visited entry (two atomic counts per visit). The outermost walk
// to end, by return or by exception, releases them.
#include <cstdint>
#include <vector>

namespace kt {

template <class Ptr> class KeepAliveScope {
public:
    KeepAliveScope(int32_t& depth, std::vector<Ptr>& left) : m_depth(depth), m_left(left) { ++m_depth; }
    ~KeepAliveScope() {
        if (--m_depth == 0 && !m_left.empty()) {
            m_left.clear();
        }
    }
    KeepAliveScope(const KeepAliveScope&) = delete;
    KeepAliveScope& operator=(const KeepAliveScope&) = delete;

private:
    int32_t& m_depth;
    std::vector<Ptr>& m_left;
};

} // namespace kt

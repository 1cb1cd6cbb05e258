#pragma once
// An event with any number of handlers, as windows subscribe to a tab bar's or a bar's events:
// handlers are added (keeping those already there), removed by the id they were given, or set as
// the only one. Raising runs the handlers present when it starts; a handler that throws is logged
// and the next one still runs.
#include "core/Guarded.h"

#include <functional>
#include <utility>
#include <vector>

namespace kt {

template <class... A> class UISignal {
public:
    using Fn = std::function<void(A...)>;

    // Appends a handler; 0 (nothing added) for an empty one.
    int add(Fn fn) {
        if (!fn) {
            return 0;
        }
        m_entries.push_back({m_nextId, std::move(fn)});
        return m_nextId++;
    }
    bool remove(int id) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->id == id) {
                m_entries.erase(it);
                return true;
            }
        }
        return false;
    }
    // Replaces every handler with this one (an empty one leaves none).
    int set(Fn fn) {
        m_entries.clear();
        return add(std::move(fn));
    }
    void clear() { m_entries.clear(); }
    bool empty() const { return m_entries.empty(); }
    size_t size() const { return m_entries.size(); }

    // `where` names the event in the log when a handler throws.
    void raise(const char* where, A... args) const {
        // A copy: a handler may change the list or destroy the signal's owner.
        std::vector<Entry> run = m_entries;
        for (auto& e : run) {
            guardedCall(where, [&] { e.fn(args...); });
        }
    }

private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> m_entries;
    int m_nextId = 1;
};

} // namespace kt

#pragma once
// The queue of layout loads behind the window and panel managers: requests wait in order, the one
// at the head loads alone, and every load gets a number, so a completion that is no longer the
// load in flight (after a reset or a restart of the manager) is told apart and ignored.
#include "core/OrderedMap.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace kt {

// `Request` has a `name`: the layout set it loads.
template <class Request> class LayoutQueue {
public:
    using Requests = std::deque<std::shared_ptr<Request>>;

    void push(std::shared_ptr<Request> request) { m_requests.push_back(std::move(request)); }
    bool empty() const { return m_requests.empty(); }
    size_t size() const { return m_requests.size(); }
    const Requests& requests() const { return m_requests; }
    Requests& requests() { return m_requests; }
    const std::shared_ptr<Request>& head() const { return m_requests.front(); }
    void dropHead() { m_requests.pop_front(); }

    // A load is in flight (for the head).
    bool isLoading() const { return m_inflight != 0; }
    // A load was started for `name` and has not completed.
    bool isLoading(const std::string& name) const { return m_loading.contains(name); }

    // Starts the head's load; the number its completion brings back.
    uint64_t startHead() {
        m_loading.put(m_requests.front()->name, true);
        m_inflight = ++m_next;
        return m_inflight;
    }
    // The request load `load` was for, taken off the queue; none when that load is no longer the
    // one in flight.
    std::shared_ptr<Request> finish(uint64_t load) {
        if (load == 0 || load != m_inflight || m_requests.empty()) {
            return nullptr;
        }
        std::shared_ptr<Request> done = m_requests.front();
        m_requests.pop_front();
        m_inflight = 0;
        m_loading.erase(done->name);
        return done;
    }
    // Forgets every request; the load in flight, if any, is ignored when it completes.
    void clear() {
        m_requests.clear();
        m_loading.clear();
        m_inflight = 0;
    }

private:
    Requests m_requests;
    OrderedMap<std::string, bool> m_loading;
    uint64_t m_next = 0;
    uint64_t m_inflight = 0;
};

} // namespace kt

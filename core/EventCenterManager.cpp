/*
 * Delivers typed events to listeners kept in one map by integer handle, each dispatch walking the
 * map and calling those whose type matches. While a dispatch runs, m_depth is above zero and the
 * map is left alone: new listeners wait in m_loopAdd and removals in m_loopDel until the outermost
 * dispatch ends. Connections sit on top, with m_handleOfConnection mapping a connection's id to
 * its listener's handle.
 */
#include "core/EventCenterManager.h"

#include "core/log/LoggerHelper.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace kt {

struct EventCenterManager::Handles final : engine::ConnectionTarget {
    explicit Handles(EventCenterManager& owner) : bus(owner) {}
    // An id is forgotten on its first disconnect, so a repeat finds nothing and returns.
    void disconnectSlot(uint64_t id) override {
        auto it = bus.m_handleOfConnection.find(id);
        if (it == bus.m_handleOfConnection.end()) {
            return;
        }
        const int32_t handle = it->second;
        bus.m_handleOfConnection.erase(it);
        bus.unregister(handle);
    }
    bool isSlotConnected(uint64_t id) const override {
        auto it = bus.m_handleOfConnection.find(id);
        return it != bus.m_handleOfConnection.end() && bus.holds(it->second);
    }
    EventCenterManager& bus;
};

EventCenterManager::EventCenterManager() : m_handles(std::make_shared<Handles>(*this)) {}

const Args& EventCenterManager::emptyArgs() {
    static const Args empty;
    return empty;
}

// Returns the next handle not in the map, or 0 when none is free, so 0 is never a valid handle. If
// MAX_HANDLER_INDEX were 3, handles would run 1 to 4; the counter at 4 then resets to 0 and the
// search goes on from 1.
int32_t EventCenterManager::GetHandlerIndex() {
    for (int64_t tries = 0; tries <= static_cast<int64_t>(MAX_HANDLER_INDEX) + 1; ++tries) {
        if (m_hander_index > MAX_HANDLER_INDEX) {
            m_hander_index = 0;
        }
        ++m_hander_index;
        if (!m_observers.contains(m_hander_index)) {
            return m_hander_index;
        }
    }
    LoggerHelper::Error("event bus: every listener handle is in use");
    return 0;
}

// Answers as if the waiting changes were already applied: a pending removal counts as gone, a
// pending addition as present.
bool EventCenterManager::holds(int32_t handle) const {
    if (std::find(m_loopDel.begin(), m_loopDel.end(), handle) != m_loopDel.end()) {
        return false;
    }
    return m_observers.contains(handle) ||
           std::any_of(m_loopAdd.begin(), m_loopAdd.end(), [&](const EventJobStruct& j) { return j.p_handler == handle; });
}

int32_t EventCenterManager::register_(EventCenterType evnettype, ObserverListener listener) {
    int32_t handle = GetHandlerIndex();
    if (handle == 0) {
        return 0;
    }
    // A free handle may still be named by the connection of a listener unregistered by number;
    // forget it, so that connection cannot cut the listener that gets the handle now.
    std::erase_if(m_handleOfConnection, [handle](const auto& entry) { return entry.second == handle; });
    EventJobStruct job{handle, evnettype, std::move(listener)};
    if (m_depth > 0) {
        m_loopAdd.push_back(std::move(job));
    } else {
        m_observers.put(handle, std::move(job));
    }
    return handle;
}

engine::Connection EventCenterManager::connect(EventCenterType evnettype, ObserverListener listener) {
    const int32_t handle = register_(evnettype, std::move(listener));
    if (handle == 0) {
        return {};
    }
    // Connections have ids of their own because handles are reused after a listener leaves.
    const uint64_t id = m_nextConnection++;
    m_handleOfConnection.emplace(id, handle);
    return engine::Connection(m_handles, id);
}

void EventCenterManager::unregister(int32_t handler) {
    if (m_depth > 0) {
        // The listener stays in the map for now, but the running dispatch checks this list and no
        // longer calls it.
        m_loopDel.push_back(handler);
    } else {
        m_observers.erase(handler);
    }
}

void EventCenterManager::disPatch(EventCenterType eventtype, const Args& list) {
    ++m_depth;
    m_observers.forEach([&](const int32_t& h, EventJobStruct& job) {
        if (job.p_eventtype != eventtype || !job.p_listener) {
            return;
        }
        if (std::find(m_loopDel.begin(), m_loopDel.end(), h) != m_loopDel.end()) {
            return;
        }
        // One broken listener must not keep the others from hearing the event.
        try {
            job.p_listener(list);
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "event listener " + std::to_string(h));
        } catch (...) {
            LoggerHelper::Except(std::runtime_error("unknown exception"), "event listener " + std::to_string(h));
        }
    });
    // Listeners may dispatch again, taking the depth from 1 to 2; the inner call returns here at 1
    // and leaves the waiting lists to the outer one. Since every exception is caught above, a
    // throwing listener cannot leave the count raised.
    if (--m_depth > 0) {
        return;
    }
    // Additions first, then removals: a listener added and removed in one dispatch ends up absent.
    auto added = std::move(m_loopAdd);
    m_loopAdd.clear();
    for (auto& job : added) {
        if (!m_observers.contains(job.p_handler)) {
            int32_t h = job.p_handler;
            m_observers.put(h, std::move(job));
        }
    }
    // The list is moved out first, so a removal made while entries are destroyed cannot disturb
    // the one being walked.
    auto removed = std::move(m_loopDel);
    m_loopDel.clear();
    for (int32_t h : removed) {
        m_observers.erase(h);
    }
}

} // namespace kt

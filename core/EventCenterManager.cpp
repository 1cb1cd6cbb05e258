#include "core/EventCenterManager.h"

#include "core/log/LoggerHelper.h"

#include <algorithm>

namespace kt {

const Args& EventCenterManager::emptyArgs() {
    static const Args empty;
    return empty;
}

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

int32_t EventCenterManager::register_(EventCenterType evnettype, ObserverListener listener) {
    int32_t handle = GetHandlerIndex();
    if (handle == 0) {
        return 0;
    }
    EventJobStruct job{handle, evnettype, std::move(listener)};
    if (m_depth > 0) {
        m_loopAdd.push_back(std::move(job));
    } else {
        m_observers.put(handle, std::move(job));
    }
    return handle;
}

void EventCenterManager::unregister(int32_t handler) {
    if (m_depth > 0) {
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
    auto removed = std::move(m_loopDel);
    m_loopDel.clear();
    for (int32_t h : removed) {
        m_observers.erase(h);
    }
}

} // namespace kt

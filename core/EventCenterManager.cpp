#include "core/EventCenterManager.h"

#include "core/log/LoggerHelper.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace kt {

// Connection ids are signal slots, never reused, so a connection kept after its handle was
// unregistered by number cannot cut a later listener that got the same handle.
struct EventCenterManager::Handles final : engine::ConnectionTarget {
    explicit Handles(EventCenterManager& owner) : bus(owner) {}
    void disconnectSlot(uint64_t id) override { bus.removeSlot(id); }
    bool isSlotConnected(uint64_t id) const override { return bus.m_signal.contains(id); }
    EventCenterManager& bus;
};

EventCenterManager::EventCenterManager() : m_handles(std::make_shared<Handles>(*this)) {}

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
        if (!m_slotOfHandle.contains(m_hander_index)) {
            return m_hander_index;
        }
    }
    LoggerHelper::Error("event bus: every listener handle is in use");
    return 0;
}

int32_t EventCenterManager::add(EventCenterType type, ObserverListener listener, uint64_t& slot) {
    const int32_t handle = GetHandlerIndex();
    if (handle == 0) {
        return 0;
    }
    slot = m_signal.add([handle, type, listener = std::move(listener)](EventCenterType fired, const Args& list) {
        if (fired != type || !listener) {
            return;
        }
        // One broken listener must not keep the others from hearing the event.
        try {
            listener(list);
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "event listener " + std::to_string(handle));
        } catch (...) {
            LoggerHelper::Except(std::runtime_error("unknown exception"), "event listener " + std::to_string(handle));
        }
    });
    m_slotOfHandle.emplace(handle, slot);
    m_handleOfSlot.emplace(slot, handle);
    return handle;
}

int32_t EventCenterManager::register_(EventCenterType evnettype, ObserverListener listener) {
    uint64_t slot = 0;
    return add(evnettype, std::move(listener), slot);
}

engine::Connection EventCenterManager::connect(EventCenterType evnettype, ObserverListener listener) {
    uint64_t slot = 0;
    if (add(evnettype, std::move(listener), slot) == 0) {
        return {};
    }
    return engine::Connection(m_handles, slot);
}

void EventCenterManager::unregister(int32_t handler) {
    if (auto it = m_slotOfHandle.find(handler); it != m_slotOfHandle.end()) {
        removeSlot(it->second);
    }
}

void EventCenterManager::removeSlot(uint64_t slot) {
    auto it = m_handleOfSlot.find(slot);
    if (it == m_handleOfSlot.end()) {
        return;
    }
    m_slotOfHandle.erase(it->second);
    m_handleOfSlot.erase(it);
    m_signal.remove(slot);
}

void EventCenterManager::disPatch(EventCenterType eventtype, const Args& list) {
    ++m_depth;
    m_signal.emit(eventtype, list);
    --m_depth;
}

} // namespace kt

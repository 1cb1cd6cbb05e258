#pragma once
// The event bus: a feature announces a change of city or bag data to whatever windows are open,
// without knowing them. Dispatch is synchronous on the main thread.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "core/EventCenterDefine.h"
#include "engine/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace kt {

using ObserverListener = std::function<void(const Args& list)>;

class EventCenterManager : public BaseManager<EventCenterManager> {
public:
    const int32_t MAX_HANDLER_INDEX = 10000000;

    EventCenterManager();

    // (`register` itself is a C++ keyword.) Handles run from 1 up and wrap, skipping handles in
    // use; 0 when every handle is taken. A listener registered during a dispatch is first called
    // by the next dispatch, also when dispatches nest.
    int32_t register_(EventCenterType evnettype, ObserverListener listener);
    // A listener unregistered during a dispatch is not called for the rest of it.
    void unregister(int32_t handler);
    // The same as register_, with the listener held by the connection: it goes when the connection
    // does.
    engine::Connection connect(EventCenterType evnettype, ObserverListener listener);
    // Calls every listener of the type with `list`, all with the same array, in registration order.
    void disPatch(EventCenterType eventtype, const Args& list);
    void disPatch(EventCenterType eventtype) { disPatch(eventtype, emptyArgs()); }

    size_t listenerCount() const { return m_slotOfHandle.size(); }
    bool isLooping() const { return m_depth > 0; }
    static const Args& emptyArgs();

    // The handle the next registration counts on from.
    void setHandlerIndexForTests(int32_t index) { m_hander_index = index; }

private:
    struct Handles;

    int32_t GetHandlerIndex();
    // The handle of a registration and its slot in the signal, or 0.
    int32_t add(EventCenterType type, ObserverListener listener, uint64_t& slot);
    void removeSlot(uint64_t slot);

    // Every listener of every type in one signal, so that registration order and the deferral of
    // new listeners hold across types, also when a listener dispatches another type.
    engine::Signal<EventCenterType, const Args&> m_signal{"event bus"};
    // A handle is in use while it is here.
    std::unordered_map<int32_t, uint64_t> m_slotOfHandle;
    std::unordered_map<uint64_t, int32_t> m_handleOfSlot;
    // What connections cut through; it goes with the bus.
    std::shared_ptr<Handles> m_handles;
    int32_t m_hander_index = 0;
    int m_depth = 0;
};

} // namespace kt

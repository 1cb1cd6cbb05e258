#pragma once
// The event bus: a feature announces a change of city or bag data to whatever windows are open,
// without knowing them. Dispatch is synchronous on the main thread.
//
// The bus keeps its own ordered table rather than a plain signal: listeners are visited in the
// table's order, where a listener put in after removals takes the most recently freed place, and
// windows may rely on that order.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "core/EventCenterDefine.h"
#include "core/OrderedMap.h"
#include "engine/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kt {

using ObserverListener = std::function<void(const Args& list)>;

struct EventJobStruct {
    int32_t p_handler = 0;
    EventCenterType p_eventtype{};
    ObserverListener p_listener;
};

class EventCenterManager : public BaseManager<EventCenterManager> {
public:
    const int32_t MAX_HANDLER_INDEX = 10000000;

    EventCenterManager();

    // (`register` itself is a C++ keyword.) A listener registered during a dispatch is first called
    // by the next dispatch.
    int32_t register_(EventCenterType evnettype, ObserverListener listener);
    // A listener unregistered during a dispatch is not called for the rest of it.
    void unregister(int32_t handler);
    // register_ with the listener held by the connection: it is unregistered when the connection
    // goes. A connection never cuts a later listener that was given the same handle.
    engine::Connection connect(EventCenterType evnettype, ObserverListener listener);
    // Calls every listener of the type with `list`, all with the same array.
    void disPatch(EventCenterType eventtype, const Args& list);
    void disPatch(EventCenterType eventtype) { disPatch(eventtype, emptyArgs()); }

    size_t listenerCount() const { return m_observers.size(); }
    bool isLooping() const { return m_depth > 0; }
    static const Args& emptyArgs();

    // The handle the next registration counts on from.
    void setHandlerIndexForTests(int32_t index) { m_hander_index = index; }

private:
    struct Handles;

    int32_t GetHandlerIndex();
    bool holds(int32_t handle) const;

    OrderedMap<int32_t, EventJobStruct> m_observers;
    int32_t m_hander_index = 0;
    // A depth rather than a flag, so a dispatch started by a listener does not apply the pending
    // lists while the outer dispatch is still walking the map.
    int m_depth = 0;
    std::vector<EventJobStruct> m_loopAdd;
    std::vector<int32_t> m_loopDel;

    // Connections are numbered apart from handles (handles are reused), and cut through this.
    std::shared_ptr<Handles> m_handles;
    std::unordered_map<uint64_t, int32_t> m_handleOfConnection;
    uint64_t m_nextConnection = 1;
};

} // namespace kt

#pragma once
// The event bus: a feature announces a change of city or bag data to whatever windows are open,
// without knowing them. Dispatch is synchronous on the main thread.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "core/EventCenterDefine.h"
#include "core/OrderedMap.h"

#include <cstdint>
#include <functional>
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

    // (`register` itself is a C++ keyword.) A listener registered during a dispatch is first
    // called by the next dispatch.
    int32_t register_(EventCenterType evnettype, ObserverListener listener);
    // A listener unregistered during a dispatch is not called for the rest of it.
    void unregister(int32_t handler);
    // Calls every listener of the type with `list`, all with the same array.
    void disPatch(EventCenterType eventtype, const Args& list);
    void disPatch(EventCenterType eventtype) { disPatch(eventtype, emptyArgs()); }

    size_t listenerCount() const { return m_observers.size(); }
    bool isLooping() const { return m_depth > 0; }
    static const Args& emptyArgs();

private:
    int32_t GetHandlerIndex();

    OrderedMap<int32_t, EventJobStruct> m_observers;
    int32_t m_hander_index = 0;
    // A depth rather than a flag, so a dispatch started by a listener does not apply the pending
    // lists while the outer dispatch is still walking the map.
    int m_depth = 0;
    std::vector<EventJobStruct> m_loopAdd;
    std::vector<int32_t> m_loopDel;
};

} // namespace kt

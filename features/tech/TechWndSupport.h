#pragma once
// What the technology windows share: event-bus listeners held by handle (registered only while the
// handle is 0, dropped with the handle set back to 0), the guide flags of the internal quests, and
// the arguments of the queue events.
#include "core/Args.h"
#include "core/EventCenterManager.h"
#include "engine/Ref.h"
#include "features/city/CityEvents.h"
#include "features/tech/TechServices.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kt::tech_wnd {

using EventType = EventCenterDefine::EventCenterType;

template <class Owner>
void listen(int32_t& handle, EventType type, Owner* owner, std::function<void(Owner&, const Args&)> fn) {
    if (handle != 0) {
        return;
    }
    engine::Ref<Owner> self(owner);
    handle = cityEventCenter().register_(type, [self, fn = std::move(fn)](const Args& a) {
        if (Owner* o = self.get()) {
            fn(*o, a);
        }
    });
}

inline void unlisten(int32_t& handle) {
    if (handle != 0) {
        cityEventCenter().unregister(handle);
        handle = 0;
    }
}

inline bool techLevelUpGuideOn() {
    return TechHooks::callOr("internal quest guide", &TechServices::getIsTechLevelUpGuide, false);
}

inline void resetAchieveTaskGuide() {
    TechHooks::call("internal quest guide", &TechServices::resetAchieveTaskGuide);
}

// The first argument of an event as a 32-bit id; none when it is missing or of another kind.
inline std::optional<int32_t> firstId(const Args& a) {
    if (!argIs<int32_t>(a, 0)) {
        return std::nullopt;
    }
    return argAt<int32_t>(a, 0, 0);
}

// A deleted queue [id, type, extra data]: whether it was the research queue of the technology.
inline bool isResearchQueueOf(const Args& a, int32_t techId) {
    if (!argIs<int32_t>(a, 1) || argAt<int32_t>(a, 1, 0) != 3 || !argIs<std::vector<int32_t>>(a, 2)) {
        return false;
    }
    const auto extra = argAt<std::vector<int32_t>>(a, 2, {});
    return !extra.empty() && extra.front() == techId;
}

} // namespace kt::tech_wnd

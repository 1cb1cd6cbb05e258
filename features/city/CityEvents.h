#pragma once
// The city's announcements on the event bus: the registry's bus when set, else the singleton.
#include "core/Args.h"
#include "core/EventCenterDefine.h"
#include "core/EventCenterManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <functional>

namespace kt {

void cityDispatch(EventCenterDefine::EventCenterType type, const Args& args = {});

// A listener of `owner` on the city's bus, kept in the owner's connections: cut when they go, and
// silent once the owner's lifetime has ended.
template <class Owner>
engine::Connection cityListen(EventCenterDefine::EventCenterType type, Owner* owner,
                              std::function<void(Owner&, const Args&)> fn) {
    return Global::use<EventCenterManager>().connect(
        type, [self = engine::Ref<Owner>(owner), fn = std::move(fn)](const Args& a) {
            if (Owner* o = self.get()) {
                fn(*o, a);
            }
        });
}

} // namespace kt

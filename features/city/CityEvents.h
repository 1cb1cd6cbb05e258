#pragma once
// The city's announcements on the event bus: the registry's bus when set, else the singleton.
#include "core/Args.h"
#include "core/EventCenterDefine.h"

namespace kt {

class EventCenterManager;

EventCenterManager& cityEventCenter();
void cityDispatch(EventCenterDefine::EventCenterType type, const Args& args = {});

} // namespace kt

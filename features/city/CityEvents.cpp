/*
 * Sends city announcements through the same EventCenterManager on which cityListen connects its
 * listeners.
 */
#include "features/city/CityEvents.h"

#include "core/EventCenterManager.h"
#include "core/Global.h"

namespace kt {

void cityDispatch(EventCenterDefine::EventCenterType type, const Args& args) {
    Global::use<EventCenterManager>().disPatch(type, args);
}

} // namespace kt

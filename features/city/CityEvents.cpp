#include "features/city/CityEvents.h"

#include "core/EventCenterManager.h"
#include "core/Global.h"

namespace kt {

EventCenterManager& cityEventCenter() {
    if (Global::eventcenterMgr) {
        return *Global::eventcenterMgr;
    }
    return *EventCenterManager::Instance();
}

void cityDispatch(EventCenterDefine::EventCenterType type, const Args& args) {
    cityEventCenter().disPatch(type, args);
}

} // namespace kt

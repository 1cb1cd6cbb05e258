/*
 * Points four entries of the shared TechHooks table at the city code. The lambdas capture nothing
 * and find their target when called, so installing them touches no manager.
 */
#include "features/tech/TechSetup.h"

#include "features/city/BuildingUtil.h"
#include "features/city/SlgEffectManager.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/tech/TechServices.h"

namespace kt {

void installTechServices() {
    auto& h = TechHooks::get();
    h.getEffectValue = [](int32_t id, int32_t arg) { return Global::use<SlgEffectManager>().getEffectValue(id, arg); };
    h.getIsHaveFreeQueueByType = [](int32_t type) {
        return Global::use<ConstructQueueManager>().getIsHaveFreeQueueByType(
            static_cast<ConstructQueueDefine::ConstructType>(type));
    };
    h.getIsCanUseFreeSpeedupTime = [](int32_t type) { return BuildingUtil::getIsCanUseFreeSpeedupTime(type); };
    // Brace initialisation widens the time to 64 bits and would reject a narrowing source.
    h.getConstructFreeTime = [] { return int64_t{BuildingUtil::getConstructFreeTime()}; };
}

} // namespace kt

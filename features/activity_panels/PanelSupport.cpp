/*
 * Answers both questions from ActivityManager's state, using the horse getters for
 * ACC_CHARGE_HORSE alone; every other type value, even one of an unrelated activity, gets the
 * plain charge getters.
 */
#include "features/activity_panels/PanelSupport.h"

#include "features/activity/ActivityManager.h"

namespace kt::activity_panels {

int32_t accChargeDays(int32_t type) {
    return type == ACC_CHARGE_HORSE ? Global::use<ActivityManager>().getAccChargeHorseDays()
                                    : Global::use<ActivityManager>().getAccChargeDays();
}

bool accChargeBoxTaken(int32_t type, int32_t box) {
    return type == ACC_CHARGE_HORSE ? Global::use<ActivityManager>().getAccChargeHorseIsGetbyType(box)
                                    : Global::use<ActivityManager>().getAccChargeIsGetbyType(box);
}

} // namespace kt::activity_panels

#pragma once
// What the activity panels share beside the widgets of every activity window (the
// stamina-money-gold bar along their top, item cells): the accumulated charge variants' state.
#include "defs/ActivityDefine.h"
#include "engine/GameObject.h"
#include "features/activity/ActivityWidgets.h"

#include <cstdint>
#include <functional>

namespace kt {
namespace engine::ui {
class UILabel;
}
} // namespace kt

namespace kt::activity_panels {

// The accumulated charge panels come as the horse variant and the plain one, told apart by their
// activity type; the charged days and whether the box of `box` days was taken, of the type's
// variant.
inline constexpr int32_t ACC_CHARGE_HORSE = static_cast<int32_t>(ActivityDefine::ActivityType::ACCCHARGEHORSE);
int32_t accChargeDays(int32_t type);
bool accChargeBoxTaken(int32_t type, int32_t box);

} // namespace kt::activity_panels

#pragma once
// What the activity panels share: the stamina-money-gold bar along their top, the
// accumulated charge variants' state, and the count-down that redraws once per device second
// until the activity's time is up.
#include "defs/ActivityDefine.h"
#include "engine/GameObject.h"

#include <cstdint>
#include <functional>

namespace kt {
class BaseItem;
namespace engine::ui {
class UILabel;
}
} // namespace kt

namespace kt::activity_panels {

// A copy of the window manager's title-bar template under `holder`, showing stamina, money and
// gold. Nothing without a holder or a template (logged).
void addTopBar(engine::GameObject* holder, const char* wnd);

// A copy of the item-cell template (a blank cell without one) under `parent`, shown at scale 1,
// with its item component.
BaseItem* addItemCell(engine::GameObject* itemTemplate, engine::GameObject* parent);
// Shows the table-only item of a prototype in the cell; a prototype that cannot be shown is
// logged by `wnd`.
void showItem(BaseItem* cell, int32_t protoId, int32_t count, const char* wnd);

// The accumulated charge panels come as the horse variant and the plain one, told apart by their
// activity type; the charged days and whether the box of `box` days was taken, of the type's
// variant.
inline constexpr int32_t ACC_CHARGE_HORSE = static_cast<int32_t>(ActivityDefine::ActivityType::ACCCHARGEHORSE);
int32_t accChargeDays(int32_t type);
bool accChargeBoxTaken(int32_t type, int32_t box);

} // namespace kt::activity_panels

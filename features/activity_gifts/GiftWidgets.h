#pragma once
// What the gift and fund windows share beside the widgets of every activity window (close on
// release, the resource bar, item cells): the activity's title and the glow of a take button.
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "features/activity/ActivityWidgets.h"

#include <cstdint>
#include <string>

namespace kt {

class QVSpriteAnimation;

namespace gifts {

// The `name` of the activity's row; empty (logged) without one.
std::string activityTitle(int32_t type);
// The glow of a take button: shown and playing at the button rate, or hidden and paused.
void setButtonGlow(QVSpriteAnimation* glow, bool on);

} // namespace gifts
} // namespace kt

#pragma once
// The touch area of the treasure outpost scene: a touch on a floor model highlights it and, when
// the finger comes up close to where it went down, opens that outpost's challenge window.
#include "features/campaign/tower/FloorTouch.h"
#include "features/treasures/GemManager.h"

#include <string_view>

namespace kt {

class GemTouch : public FloorTouchOf<GemManager, GemLevelModel> {
public:
    std::string_view typeName() const override { return "GemTouch"; }
};

} // namespace kt

#pragma once
// What the tavern asks of features built after it: the score-table activity (the ten-draw
// discount in thousandths) and the activity hub (its score-table red dot, and refreshing its red
// dots of a kind); the city's building tip is the player state's hook; the world manager's scene
// object of a city building (by camera type); the mounts (whether a prototype is a mount, and
// opening the information window of a table-only mount record, false when none can be built).
// Installed by each owner at set-up; until then the discount is none (1000), the red dot is off,
// a refresh does nothing, there is no building, nothing is a mount and nothing opens, logged once.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt::engine {
class GameObject;
}

namespace kt {

struct NewBarServices {
    std::function<int32_t(int32_t drawType)> getTenRecruitDisCount;
    std::function<bool()> getScoreTableTipsVisible;
    std::function<void(int32_t tipKind)> activityUpdateTipVisible;
    std::function<engine::GameObject*(int32_t cameraType)> getBuilding;
    std::function<bool(int32_t protoId)> getIsRideByProtoId;
    std::function<bool(int32_t protoId)> openRideInfoOfProto;
};

using NewBarHooks = Services<NewBarServices>;

} // namespace kt

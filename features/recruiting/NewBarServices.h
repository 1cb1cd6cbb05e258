#pragma once
// What the tavern asks of features built after it: the score-table activity (the ten-draw
// discount in thousandths) and the activity hub (its score-table red dot, and refreshing its red
// dots of a kind); the city's building tip is the player state's hook; the world manager's scene
// object of a city building (by camera type), the camera turned onto it and back; the mounts
// (whether a prototype is a mount, opening the information window of a table-only mount record,
// false when none can be built, and new mounts in their collection). Installed by each owner at
// set-up; until then the discount is none (1000), the red dot is off, a refresh does nothing, there
// is no building, the camera is at once where it should be, nothing is a mount, nothing opens and
// nothing projects, logged once.
#include "core/Services.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace kt::engine {
class Behaviour;
class GameObject;
} // namespace kt::engine

namespace kt {

struct NewBarServices {
    // Filled by score_table.
    Hook<int32_t(int32_t drawType)> getTenRecruitDisCount;
    Hook<bool()> getScoreTableTipsVisible;
    // Filled by activity.
    Hook<void(int32_t tipKind)> activityUpdateTipVisible;
    // Filled by world_map.
    Hook<engine::GameObject*(int32_t cameraType)> getBuilding;
    // Filled by mounts.
    Hook<bool(int32_t protoId)> getIsRideByProtoId;
    Hook<bool(int32_t protoId)> openRideInfoOfProto;
    // Filled by world_map.
    // The world manager: turns the city camera onto a building (camera type), `arrived` once it is
    // there; and the city back in its normal view (hiding every window).
    Hook<void(int32_t cameraType, std::function<void()> arrived)> setShowBuilding;
    Hook<void(bool changeMainUI)> backToMainCity;
    // Filled by recruiting.
    // A world point seen by a camera of the scene carried into interface space (none: not seen).
    Hook<std::optional<engine::Vector3>(engine::Behaviour* camera, engine::Vector3 world)> cameraToUI;
    // Filled by score_table.
    // The score-table activity: whether it runs, and its sequence window opened from a source.
    Hook<bool()> getScoreTableInActivity;
    Hook<void(int32_t source)> onOpenScoreTableSeqWnd;
    // Filled by mounts.
    // The mounts: whether the mount collection has new mounts.
    Hook<bool()> getIsHaveNewRide;
};

using NewBarHooks = Services<NewBarServices>;

} // namespace kt

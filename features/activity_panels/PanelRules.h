#pragma once
// The rules the activity panels draw by: the accumulated-charge boxes and reward rows, the dice
// board's squares, connectors and walk, and the progress bars of the quest and boss panels.
#include "engine/Math.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kt::activity_panels {

// --- Accumulated charge (hero and mount variants share the boxes).
enum class BoxState { Locked, Claimable, Claimed };

struct BoxLook {
    BoxState state;
    std::string_view sprite;
    bool glow;
};

// A box of `size` charged days (3 or 7). The days are tested first: a claim flag that arrives
// while the days are short still shows the box locked.
BoxLook accChargeBox(int32_t size, int32_t days, bool claimed);
// The day mark the current-day marker sits on (0-based); none with no charged day.
std::optional<int32_t> accChargeMarkerIndex(int32_t days);
// The x of reward cell `index` of `count` in the 3-day box window.
int32_t accChargeRewardX(size_t count, size_t index);

// --- Dice board.
inline constexpr int32_t DICE_CELL_SIZE = 132;
// A square's place on the board from its 1-based grid row and column.
engine::Vector3 diceSquarePosition(int32_t row, int32_t col);

struct Connector {
    engine::Vector3 position;
    engine::Vector3 rotation;
};
// The connector of the square at `to`, reached from `from`: it points along the path and sits 32
// units from the square's centre towards the previous one.
Connector diceConnector(const engine::Vector3& from, const engine::Vector3& to);

// One step of a walk: the marker leaves `from` for `from` + 1 at `at` seconds.
struct WalkStep {
    float at;
    int32_t from;
};
struct WalkPlan {
    std::vector<WalkStep> steps;
    float arrival; // seconds until the marker stands on the target
};
inline constexpr float DICE_STEP_SECONDS = 0.5f;
// The walk from `current` to the server's `target` on a board of `lastSquare` squares. A target
// outside (current, lastSquare] would step past the board or never arrive: no walk, logged.
std::optional<WalkPlan> diceWalk(int32_t current, int32_t target, int32_t lastSquare);

// --- Progress bars, always within 0..1; a zero span shows an empty bar.
// The quest panel's bar of one star level: finished over the level's greatest target.
float questBar(int32_t finished, int32_t maxTarget);
// The boss panel's bar of the box of `count` wins, with `prev` the box count below it (0 when
// none).
float bossBar(int32_t wins, int32_t count, int32_t prev);

} // namespace kt::activity_panels

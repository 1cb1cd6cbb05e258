/*
 * Pure functions that turn server counts into what the panels draw: sprites, positions, angles,
 * walk timings and bar fills. They keep no state, so equal input gives equal output, and only
 * diceWalk has a side effect, the log line for a refused walk.
 */
#include "features/activity_panels/PanelRules.h"

#include "core/log/LoggerHelper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kt::activity_panels {

BoxLook accChargeBox(int32_t size, int32_t days, bool claimed) {
    const bool three = size == 3;
    if (days < size) {
        return {BoxState::Locked, three ? "jinbaoxiang1" : "zibaoxiang1", false};
    }
    if (!claimed) {
        return {BoxState::Claimable, three ? "jinbaoxiang2" : "zibaoxiang2", true};
    }
    return {BoxState::Claimed, three ? "jinbaoxiang3" : "zibaoxiang3", false};
}

// Days past the seventh stay on the last mark: 9 gives min(9, 7) - 1 = 6.
std::optional<int32_t> accChargeMarkerIndex(int32_t days) {
    if (days <= 0) {
        return std::nullopt;
    }
    return std::min(days, 7) - 1;
}

// Two cells land at -82 and 88, three at -120, -20 and 80; a fourth would go on to 180.
int32_t accChargeRewardX(size_t count, size_t index) {
    const auto i = static_cast<int32_t>(index);
    if (count <= 1) {
        return 0;
    }
    if (count == 2) {
        return -82 + 170 * i;
    }
    return -120 + 100 * i;
}

// Rows grow downwards: row 2, column 3 gives (264, -132, 0).
engine::Vector3 diceSquarePosition(int32_t row, int32_t col) {
    return {static_cast<float>(DICE_CELL_SIZE * (col - 1)), static_cast<float>(-DICE_CELL_SIZE * (row - 1)), 0.f};
}

Connector diceConnector(const engine::Vector3& from, const engine::Vector3& to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // The unsigned angle to +x (0 for a zero step), turned to a full circle below the axis.
    float theta = len > 0.f ? std::acos(std::clamp(dx / len, -1.f, 1.f)) * 180.f / std::numbers::pi_v<float> : 0.f;
    // acos covers only 0 to 180. Straight down gives 90, turned here to 270, and the offset
    // becomes (0, 32), back up towards the previous square.
    if (dy < 0.f) {
        theta = 360.f - theta;
    }
    const float rad = theta * std::numbers::pi_v<float> / 180.f;
    return {{-32.f * std::cos(rad), -32.f * std::sin(rad), 0.f}, {0.f, 0.f, theta}};
}

std::optional<WalkPlan> diceWalk(int32_t current, int32_t target, int32_t lastSquare) {
    if (target <= current || target > lastSquare) {
        LoggerHelper::ErrorF("dice board: a walk from square {} to {} leaves the board of {} squares; it is skipped",
                             current, target, lastSquare);
        return std::nullopt;
    }
    // From 3 to 6 the steps leave squares 3, 4 and 5 at 0, 0.5 and 1 seconds, with arrival at 1.5.
    WalkPlan plan;
    for (int32_t from = current; from < target; ++from) {
        plan.steps.push_back({DICE_STEP_SECONDS * static_cast<float>(from - current), from});
    }
    plan.arrival = DICE_STEP_SECONDS * static_cast<float>(target - current);
    return plan;
}

namespace {
float unit(float v) {
    return std::clamp(v, 0.f, 1.f);
}
} // namespace

float questBar(int32_t finished, int32_t maxTarget) {
    if (maxTarget <= 0) {
        return 0.f;
    }
    return unit(static_cast<float>(finished) / static_cast<float>(maxTarget));
}

float bossBar(int32_t wins, int32_t count, int32_t prev) {
    if (wins >= count) {
        return 1.f;
    }
    // Past this check the divisor is positive. With 7 wins, count 10 and prev 5 the bar is 2 / 5 =
    // 0.4.
    if (count <= prev) {
        return 0.f;
    }
    return unit(static_cast<float>(wins - prev) / static_cast<float>(count - prev));
}

} // namespace kt::activity_panels

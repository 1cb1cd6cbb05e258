/*
 * Calculates list positions, steps and texts from the arguments alone, without any shared state.
 * Positions count from 1, and each function has a fallback value for when no entry fits.
 */
#include "features/activity_gifts/GiftRules.h"

#include <algorithm>

#include <fmt/format.h>

namespace kt::gifts {

int32_t growthStartPos(const std::vector<int32_t>& levels, const std::vector<int32_t>& taken) {
    for (size_t i = 0; i < levels.size(); ++i) {
        // The first gap counts, not the highest level taken: levels 10, 20, 30 with 10 and 30
        // taken give 2.
        if (std::find(taken.begin(), taken.end(), levels[i]) == taken.end()) {
            return static_cast<int32_t>(i) + 1;
        }
    }
    return 0;
}

std::vector<int32_t> sortedGrades(std::vector<int32_t> grades) {
    std::stable_sort(grades.begin(), grades.end());
    return grades;
}

int32_t accCostStartPos(const std::vector<int32_t>& grades, const std::vector<bool>& claimable) {
    for (size_t i = 0; i < grades.size() && i < claimable.size(); ++i) {
        if (claimable[i]) {
            return static_cast<int32_t>(i) + 1;
        }
    }
    return 1;
}

int32_t openGiftNextStep(int32_t opened, int32_t steps) {
    // With 3 steps, 0 gives 1, 2 gives 3, and 3 or a negative count gives 1.
    return opened >= 0 && opened < steps ? opened + 1 : 1;
}

std::string mealSpan(int32_t startHour, int32_t durationSec) {
    // Part hours are dropped: 12 and 5400 seconds give "12-13".
    return fmt::format("{}-{}", startHour, startHour + durationSec / 3600);
}

} // namespace kt::gifts

namespace kt::gifts {

int32_t teamBoxStartPos(const std::vector<int32_t>& secondsLeft) {
    for (size_t i = 0; i < secondsLeft.size(); ++i) {
        if (secondsLeft[i] <= 0) {
            return static_cast<int32_t>(i) + 1;
        }
    }
    return 0;
}

} // namespace kt::gifts

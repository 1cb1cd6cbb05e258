#pragma once
// The drawing rules of the gift and fund windows that are worth stating on their own: where a
// list opens, which open-gift step comes next, the food window's meal times.
#include <cstdint>
#include <string>
#include <vector>

namespace kt::gifts {

// The growth fund's list opens at the 1-based position of the first level not taken; 0, the
// top, when every level was taken.
int32_t growthStartPos(const std::vector<int32_t>& levels, const std::vector<int32_t>& taken);

// The spending grades in ascending order, and the 1-based position of the first one claimable (1
// when none is).
std::vector<int32_t> sortedGrades(std::vector<int32_t> grades);
int32_t accCostStartPos(const std::vector<int32_t>& sortedGrades, const std::vector<bool>& claimable);

// The open gift's next step after `opened` of `steps` (1 again once all were opened); its left
// text's numbers: none once all were opened.
int32_t openGiftNextStep(int32_t opened, int32_t steps);

// One meal's hours "s-e" from its start hour and its open seconds, counted in whole hours.
std::string mealSpan(int32_t startHour, int32_t durationSec);

} // namespace kt::gifts

namespace kt::gifts {

// The team boxes' list opens at the 1-based position of the first box with no time left (a locked
// box has none); 0, the top, when every box is cooling.
int32_t teamBoxStartPos(const std::vector<int32_t>& secondsLeft);

} // namespace kt::gifts

#pragma once
// Reward kinds and their language keys.
#include <array>
#include <cstdint>
#include <string_view>

namespace kt {

class RewardDefine {
public:
    static constexpr int32_t EXP = 1;
    static constexpr int32_t MONEY = 2;
    static constexpr std::array<std::string_view, 2> REWARD_STR_ARR = {"Reward_text_10001", "Reward_text_10002"};
};

} // namespace kt

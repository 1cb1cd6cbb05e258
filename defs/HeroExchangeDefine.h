#pragma once
// Hero exchange limits.
#include <cstdint>

namespace kt {

class HeroExchangeDefine {
public:
    static constexpr int32_t HERO_EXCHANGE_MAX_CHOOSE_NUM = 5;
};

} // namespace kt

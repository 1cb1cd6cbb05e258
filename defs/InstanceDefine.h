#pragma once
// Kinds of instance: the campaign, the exchange challenge, player battles, online groups and
// fighting another player.
#include <cstdint>

namespace kt {

class InstanceDefine {
public:
    static constexpr int32_t FIELD_INSTANCE = 1;
    static constexpr int32_t EXCHANGE_INSTANCE = 2;
    static constexpr int32_t PVP = 3;
    static constexpr int32_t ONLINE_GROUP = 4;
    static constexpr int32_t PKOTHER = 5;
};

} // namespace kt

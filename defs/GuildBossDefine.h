#pragma once
// The guild boss: how many roles its window shows, and the sweep counts.
#include <cstdint>

namespace kt {

class GuildBossDefine {
public:
    static constexpr int32_t UIONLYSHOWROLENUM = 3;

    // Number of fights of one sweep.
    enum class GuildBossSwipType : int32_t {
        ONE = 1,
        FIVE = 5,
    };
};

} // namespace kt

#pragma once
// The arena: recorded-battle and win flags, the arena shop's tabs and the battle result.
#include <cstdint>

namespace kt {

class ArenaDefine {
public:
    enum class ArenaVideoTag : int32_t {
        NOTHAVE = 0,
        HAVE = 1,
    };

    enum class ArenaHadWinTag : int32_t {
        NOWIN = 0,
        HADWIN = 1,
    };

    // Tabs of the arena shop.
    enum class ArenaShopType : int32_t {
        NORMAL = 1,
        WEEK = 2,
        MONTH = 3,
        ONCE = 4,
    };

    // The loss is 0, not 2.
    enum class ArenaResultType : int32_t {
        WIN = 1,
        LOSE = 0,
    };
};

} // namespace kt

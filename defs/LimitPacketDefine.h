#pragma once
// Limited packs: bought or not.
#include <cstdint>

namespace kt {

class LimitPacketDefine {
public:
    enum class LIMITPACKET_BUYTYPE : int32_t {
        UNBOUGHT = 0,
        BOUGHT = 1,
    };
};

} // namespace kt

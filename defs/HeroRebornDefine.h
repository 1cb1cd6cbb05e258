#pragma once
// Hero reborn kinds.
#include <cstdint>

namespace kt {

class HeroRebornDefine {
public:
    enum class HERO_REBORN_TYPE : int32_t {
        UNPACK = 1,
        TRANSFER = 2,
    };
};

} // namespace kt

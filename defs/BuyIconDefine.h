#pragma once
// Head icons that the lord can take or buy.
#include <cstdint>

namespace kt {

class BuyIconDefine {
public:
    // Whether an icon costs.
    enum class BuyIconIsCharge : int32_t {
        FREE = 0,
        CHARGE = 1,
    };

    // Which lords may use an icon.
    enum class BuyIconSex : int32_t {
        GIRL = 0,
        BOY = 1,
        ALL = 2,
        SYS = 3,
    };
};

} // namespace kt

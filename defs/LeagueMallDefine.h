#pragma once
// The league's normal shop.
#include <cstdint>

namespace kt {

class LeagueMallDefine {
public:
    // Limited and normal goods.
    enum class NORMAL_SHOP_TYPE : int32_t {
        LIMIT = 1,
        NORMAL = 2,
    };
};

} // namespace kt

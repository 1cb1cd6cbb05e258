#pragma once
// The new-player gift: its one tip kind.
#include <cstdint>

namespace kt {

class NewGiftDefine {
public:
    enum class NewGiftTipUpdateType : int32_t {
        HAVECANGETGIFT = 1,
    };
};

} // namespace kt

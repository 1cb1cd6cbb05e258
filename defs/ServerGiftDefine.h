#pragma once
// Server-wide gifts of two events.
#include <cstdint>

namespace kt {

class ServerGiftDefine {
public:
    enum class ServerGiftType : int32_t {
        GOLDEGG = 1,
        SCORETABLE = 2,
    };
};

} // namespace kt

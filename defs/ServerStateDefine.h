#pragma once
// States of a game server in the server list (unsigned 32-bit): stopped, normal, under
// maintenance, test and busy.
#include <cstdint>

namespace kt {

class ServerStateDefine {
public:
    static constexpr uint32_t SERVER_STATE_STOP = 0;
    static constexpr uint32_t SERVER_STATE_NOR = 1;
    static constexpr uint32_t SERVER_STATE_MAINTAINED = 2;
    static constexpr uint32_t SERVER_STATE_TEST = 3;
    static constexpr uint32_t SERVER_STATE_HOT = 4;
};

} // namespace kt

#pragma once
// Ids of the player's team options (unsigned 32-bit): invite automatically, and refuse
// applications.
#include <cstdint>

namespace kt::Module {

class UserOptionDefine {
public:
    static constexpr uint32_t TEAM_AUTO_INVITE = 201;
    static constexpr uint32_t TEAM_REFUSE_APPLY = 202;
};

} // namespace kt::Module

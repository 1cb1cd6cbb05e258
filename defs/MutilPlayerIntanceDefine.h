#pragma once
// Team instances.
#include <cstdint>

namespace kt::Module {

class MutilPlayerIntanceDefine {
public:
    // The most members of a team-instance team; its windows show and fill member slots 1 to 3.
    static constexpr int32_t MaxMemberNum = 3;
};

} // namespace kt::Module

#pragma once
// Guild bounties: bounty states and the verdicts of a bounty check. The rows of the guild bounty
// common table guild_bounty_common_proto are entries of the fixed-row list (tables/FixedRows.h).
#include <cstdint>
#include <string_view>

namespace kt {

class GuildDissuasionDefine {
public:
    // State of a bounty.
    enum class GuildDissuasionTag : int32_t {
        GOING = 0,
        PUBLISH = 1,
        PENDINT = 2,
        CANREWARD = 3,
    };

    // Verdict on a finished bounty.
    enum class GuildDissuasionVerifyType : int32_t {
        PASS = 1,
        REFUSE = 2,
    };
};

} // namespace kt

#pragma once
// Guild bounties: row keys of the guild bounty common table guild_bounty_common_proto, bounty
// states and the verdicts of a bounty check.
#include <cstdint>
#include <string_view>

namespace kt {

class GuildDissuasionDefine {
public:
    // Row keys of guild_bounty_common_proto.
    static constexpr std::string_view GUILDBOUNTY_REFRESH_COST_KEY = "2";
    static constexpr std::string_view GUILDBOUNTY_REFRESH_TIME_KEY = "3";
    static constexpr std::string_view GUILDBOUNTY_PUBLISH_VIPLEVEL_KEY = "5";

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

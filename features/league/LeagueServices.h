#pragma once
// What the league asks of the league war, which is built after it: the way to a war gathering the
// league was invited to help (the war map focused on the gathering's city, the gathering asked
// for). Installed by the league war's set-up as Services<LeagueServices>. The conversation with a
// member is the friend list's: its friend or stranger record of the member, else a stranger
// record made from the member's row.
#include "core/Services.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kt {

struct LeagueServices {
    // Filled by league_war.
    Hook<void(int32_t gatherId, int32_t cityId)> goToGathering;
    // Filled by friends.
    Hook<void(int64_t roleId, const std::string& roleName, int32_t level, int32_t icon, int32_t frame, int32_t title,
              int64_t fightforce, bool online)>
        openMemberChat;
    // Filled by shops.
    // The purchase of more of a resource (the league shops' resource bar).
    Hook<void(int32_t restype)> buyResByType;
};

using LeagueHooks = Services<LeagueServices>;

} // namespace kt

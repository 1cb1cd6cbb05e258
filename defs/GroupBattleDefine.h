#pragma once
// Kinds of group battle shared by the guild war and the league war.
#include <cstdint>

namespace kt {

class GroupBattleDefine {
public:
    enum class GroupBattleType : int32_t {
        GuildBattle = 1,
        LeagueWar = 2,
    };
};

} // namespace kt

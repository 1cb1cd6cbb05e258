#pragma once
// The guild war over map points: the object name prefix of map points, the time before a battle,
// point states and kinds, sides and results.
#include <cstdint>
#include <string_view>

namespace kt {

class GuildBattleDefine {
public:
    static constexpr std::string_view GUILD_BATTLE_TAG_STR = "GuildBattle_";
    static constexpr int32_t TIME_TO_GOBATTLE = 60;

    // A map point as the player's guild sees it.
    enum class GUILD_POINT_STATE : int32_t {
        UNAPPLY = 1,
        OWNGUILD = 2,
        HADAPPLY = 3,
        GETAPPLY = 4,
        UNGETAPPLY = 5,
    };

    // Attacking and defending side.
    enum class GUILD_AKT_DEF_TYPE : int32_t {
        ATTACK = 1,
        DEF = 2,
    };

    // Sizes of map points.
    enum class GUILD_POINT_TYPE : int32_t {
        LITTLE = 1,
        MIDDLE = 2,
        BIG = 3,
    };

    enum class GUILD_RESULT_TYPE : int32_t {
        WIN = 1,
        LOSE = 2,
    };

    enum class GUILDBATTLE_POINT_ISINBATTLE_TYPE : int32_t {
        INBATTLE = 1,
        NOTINBATTLE = 0,
    };

    enum class GUILDBATTLE_CHECKRESULT_TAG : int32_t {
        GUILD = 0,
        SELF = 1,
    };
};

} // namespace kt

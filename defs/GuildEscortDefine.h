#pragma once
// The guild cargo escort: the limit of escort teams, cargo car states, sides, results, robbery
// kinds, tips and record tabs. The single row of the guild common table guild_common_proto is an
// entry of the fixed-row list (tables/FixedRows.h).
#include <cstdint>
#include <string_view>

namespace kt {

class GuildEscortDefine {
public:
    static constexpr int32_t MAX_TEAM_NUM = 50;

    // State of a cargo car.
    enum class CAR_STATE : int32_t {
        NOGOOD = 1,
        HADGOOD_NOTEAM = 2,
        WAITINTTEAM = 3,
        GOING = 4,
        FINISH_NOGET = 5,
    };

    // Side of an escort team.
    enum class TeamPos : int32_t {
        LEFT = 1,
        RIGHT = 2,
    };

    enum class RESULT : int32_t {
        WIN = 1,
        LOST = 2,
    };

    // Who robbed whom.
    enum class ROBOTTYPE : int32_t {
        MYROBOTOTHER = 1,
        OTHERROBOTMY = 2,
    };

    // Whose cargo a result is about.
    enum class RESULTTYPE : int32_t {
        MY_GOODS_RESULT = 1,
        MY_ROBOT_GOODS_RESULT = 2,
    };

    enum class HAVETIPS : int32_t {
        HADTIPS = 1,
        UNHAVETIPS = 0,
    };

    // Tabs of the record window.
    enum class RECORD_TAG : int32_t {
        MYRECORD = 0,
        GUILDRECORD = 1,
    };

    // The background sprite of a cargo of the given quality.
    static std::string_view GetGoodsBgSp(int32_t quality);
};

} // namespace kt

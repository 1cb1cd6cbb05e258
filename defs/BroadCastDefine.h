#pragma once
// System broadcasts: the game-master marker, the two markers of a broadcast text part, the keys of
// the typed values in a broadcast's parameters, the kinds of parameter and the places where a
// broadcast is shown.
#include <cstdint>
#include <string_view>

namespace kt {

class BroadCastDefine {
public:
    // Markers.
    static constexpr int32_t BROADCASTGMTAG = -1;
    static constexpr std::string_view BROADCASTMESSAGETYPE_NORMAL = "N";
    static constexpr std::string_view BROADCASTMESSAGETYPE_LINK = "L";

    // Keys of the typed parameter values (3001 to 4000 32-bit numbers, 4001 to 5000 64-bit numbers, 5001 to 6000
    // texts).
    static constexpr int32_t SYSTEM_BROAD_TYPE_GROUP_OUTPOST_KEY_OUTPOST_ID = 3001;
    static constexpr int32_t SYSTEM_BROAD_TYPE_GROUP_OUTPOST_KEY_GROUP_ID = 3002;
    static constexpr int32_t SYSTEM_BROAD_TYPE_GROUP_OUTPOST_KEY_GUILDPOINT_ID = 3003;
    static constexpr int32_t SYSTEM_BROAD_TYPE_WAR_CITY_ID = 3004;
    static constexpr int32_t SYSTEM_BROAD_TYPE_GATHER_ID = 3005;
    static constexpr int32_t SYSTEM_BROAD_TYPE_KEY_DEFAULT_INT = 3101;
    static constexpr int32_t SYSTEM_BROAD_TYPE_KEY_DEFAULT_STRING = 5101;
    static constexpr int32_t SYSTEM_BROAD_TYPE_KEY_DEFAULT_INT64 = 4101;

    // Kind of a broadcast parameter.
    enum class BroadCastType : int32_t {
        ROLE = 1,
        STRING = 2,
        NUM = 3,
        TEAM = 4,
        OUTPOST = 5,
        GUILDPOINT = 6,
        WARCITY = 7,
        GATHER = 8,
        LEAGUE = 9,
    };

    // Where a broadcast is shown; TOPFLY is the banner that flies across the top of the screen.
    enum class BroadCastPosType : int32_t {
        CHATWORLD = 1,
        GUILD = 2,
        TEAM = 3,
        LEAGUE = 4,
        FORCE = 5,
        TOPFLY = 6,
    };
};

} // namespace kt

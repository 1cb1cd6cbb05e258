#pragma once
// Resource and currency types 1 to 26, stamina limits, the server codes of a missing resource and
// the resources that buildings produce. Rewards, prices and costs name a resource by this number.
#include "core/Services.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kt {

class ResourceTypeDefine {
public:
    static constexpr int32_t MAXVALUE = 30;                      // bound of the resource type numbers
    static constexpr int32_t MAXPHYVALUE = 150;                  // stamina (PHYSICAL) cap
    static constexpr int32_t PHY_RECOVE_TIME_SEC = 360;          // seconds per regained stamina point
    static constexpr int32_t MAXBUYPHYVALUE = 20;                // stamina purchase value
    static constexpr int32_t MONEY_NOT_ENOUGH = 10032;           // server error code: not enough money
    static constexpr int32_t PHYSICAL_NOT_ENOUGH = 10036;        // not enough stamina
    static constexpr int32_t CHALLENGE_TIMES_NOT_ENOUGH = 10443; // no challenges left
    static constexpr int32_t STONE_NOT_ENOUGH = 10051;           // not enough stones
    static constexpr int32_t GOLD_NOT_ENOUGH = 10035;            // not enough gold
    static constexpr int32_t SCORE_NOT_ENOUGH = 10070;           // not enough score
    static constexpr int32_t BUILDINGQUEUE_NOT_ENOUGH = 11691;   // no free building queue

    static constexpr int32_t EXPRES = 1;
    static constexpr int32_t FOLLOWER_EXPRES = 2;
    static constexpr int32_t MONEY = 3;
    static constexpr int32_t GOLD = 4;
    static constexpr int32_t CREDIT = 5;
    static constexpr int32_t PHYSICAL = 6;
    static constexpr int32_t FUSHI = 7;
    static constexpr int32_t HONOR = 8;
    static constexpr int32_t MAIN_EXP = 9;
    static constexpr int32_t CONTRIBUTE = 10;
    static constexpr int32_t GUILDEXP = 11;
    static constexpr int32_t LEGEND = 12;
    static constexpr int32_t SOUL = 13;
    static constexpr int32_t WOOD = 14;
    static constexpr int32_t ROCK = 15;
    static constexpr int32_t IRON = 16;
    static constexpr int32_t GRAIN = 17;
    static constexpr int32_t CRYSTAL = 18;
    static constexpr int32_t ADDTIME = 19;
    static constexpr int32_t SCORE = 20;
    static constexpr int32_t MEDAL = 21;
    static constexpr int32_t FORCEMEDAL = 22;
    static constexpr int32_t ACTION = 23;
    static constexpr int32_t ENERGY = 24;
    static constexpr int32_t AURUM = 25;
    static constexpr int32_t SILVER = 26;

    // The resources buildings produce, in the order the lord information window lists them.
    static constexpr std::array<int32_t, 6> BUILD_RES_TYPE_ARR = {17, 14, 15, 16, 18, 7};
    // The produced resources that have a storage limit.
    static constexpr std::array<int32_t, 5> BUILD_RES_TYPE_HAD_LIMIT = {17, 14, 15, 16, 18};

    // The sprite name of a resource type's small icon, from its resource table row; empty when
    // there is no such row.
    static std::string getRespath(int32_t type);
    // The player attribute key that holds the amount of a resource type; 0 for none.
    static int32_t getTabType(int32_t type);
    // Whether buildings produce the resource type.
    static bool IsBuildingRes(int32_t type);
};

// What the constants read from the table layer, installed at set-up as
// Services<ResourceTypeServices>: the small icon of a resource type's table row, none for no row.
// Filled by the core wiring.
struct ResourceTypeServices {
    Hook<std::optional<std::string>(int32_t type)> resIcon;
};

} // namespace kt

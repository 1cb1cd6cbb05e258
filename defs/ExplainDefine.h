#pragma once
// Ids of the explanation texts of the features. An id written in decimal is the row key of the
// explanation table explain_proto, whose des column holds the text.
#include <cstdint>

namespace kt {

class ExplainDefine {
public:
    // Explanation ids, numbered from 3.
    enum class ExplainType : int32_t {
        ADDPOINT = 3,
        GUILDTASK = 4,
        GUILDESCORT = 5,
        ROBMINE = 6,
        GUILDBATTLE = 7,
        GUILDBOSS = 8,
        YAOSHAIZI = 9,
        TREASURECOMPOSE = 10,
        GUILDDIS = 11,
        EVALUATE = 12,
        GOLDEGG = 13,
        DUNGEON = 14,
        HERO_UNPACK = 15,
        HERO_TRANSFER = 16,
        HERO_EXCHANGE = 17,
        HERO_ATTR_EXCHANGE = 18,
        GUILD_HELP = 19,
        NIGHTMARE_EXPLAIN = 20,
        MAINLAND_EXPLAIN = 21,
        GATHER_EXPLAIN = 22,
        GATHERJOIN_EXPLAIN = 23,
        LEAGUEWAR_TASK = 24,
    };
};

} // namespace kt

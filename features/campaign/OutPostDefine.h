/*
 * Holds compile-time values and no state. The enumerators carry fixed int32_t numbers because the
 * manager casts between them and the raw integers in table rows and server messages, so
 * renumbering one changes which rows and results match. isSingleChain works on such a raw number
 * too.
 */
#pragma once
// The campaign's constants and kinds: levels, their players, rewards, tries and boxes.
#include <cstdint>

namespace kt {

struct OutPostDefine {
    // Upper end of the clamp in send_outpost_sweep_c2s, whose result is cast to uint8_t, so it
    // must stay at 255 or below.
    static constexpr int32_t MAX_SWAP_TIMES = 100;
    static constexpr int32_t BuyChallengeCount = 1;
    // The row of common_data_proto that holds the daily cap of nightmare wins.
    static constexpr int32_t COMMON_NIGHTMARE_MAXCHANLLENGE_VALUE = 6;

    // Matched against wild_outpost_proto's type column; a win on a SUPERBOSS level is what makes
    // the manager look for newly opened scenes.
    enum class OutPostType : int32_t { NORMAL = 1, ELITE = 2, BOSS = 3, SUPERBOSS = 4 };
    enum class OutPostIsUseFul : int32_t { UNUSEFUL = 0, USEFUL = 1 };
    enum class OutPostResultType : int32_t { SUCCESS = 1, FAIL = 2, TIE = 3 };
    enum class OutPostSwipType : int32_t { ONE = 1, FIVE = 5, TEN = 10 };
    enum class OutPostBuyLeftType : int32_t { AUTO = 1, BEAUTO = 2 };
    enum class OutPostRewardType : int32_t { NONE = 0, FIRST = 1, NORMAL = 2, RANDOM = 3, FIRSTEXCEPT = 4, TASK = 5 };
    enum class OutPostLevelPlayerType : int32_t {
        FIELD_SINGLE = 1,
        FIELD_GROUP = 2,
        EXCHANGE = 3,
        PATA = 4,
        FIELD_DIFFICULTY_SINGLE = 5,
        TREASURE = 6,
        AREA_UNLOCK = 7,
        BUILDING_UNLOCK = 8,
        FIELD_NIGHTMARE_SINGLE = 9,
        WILD_OUTPOST_KIND_REAL = 10,
    };
    // Not interchangeable with OutPostLevelPlayerType: 1, 3, 5 and 6 carry the same names in both,
    // but 7 is ARENE here and AREA_UNLOCK there.
    enum class BUY_TIMES_TYPE : int32_t {
        FIELD_SINGLE = 1,
        EXCHANGE = 3,
        FIELD_DIFFICULTY_SINGLE = 5,
        TREASURE = 6,
        ARENE = 7,
        BLACKCOLLEGE = 8,
        ROBMINE = 9,
        BUY_ATTR_POINT = 10,
        BUY_POTENTIAL_POINT = 11,
        BUY_GUILD_MAX_WIN_TIMES = 12,
        TREASURE_ROB = 13,
        SOUL_CHIP = 14,
        SLG_BUY = 15,
        LEAGUEMALL_NORMALSHOP = 16,
    };
    enum class OutPostVideoType : int32_t { FIELD_SINGLE_VIDEO = 1, EXCHANGE_VIDEO = 2 };
    enum class OutPostBoxType : int32_t { SINGLE_BOX = 1, MUL_BOX = 2 };
    enum class OutPostResultSelfType : int32_t { ATTACK = 1, DEFENCE = 2, WATCH = 3 };
    enum class OutPostDifficultyType : int32_t { NORMAL = 0, DIFFICULTY = 1, NIGHTMARE = 2, REAL = 3 };

    // The single-player chains: the normal, difficult, nightmare and real-mode campaigns.
    static constexpr bool isSingleChain(int32_t playerType) {
        // The literals must follow OutPostLevelPlayerType: 1, 5, 9 and 10 pass, while 4 (PATA)
        // does not.
        return playerType == 1 || playerType == 5 || playerType == 9 || playerType == 10;
    }
};

// Kinds of the field scenes and of what stands on them.
struct FieldDefine {
    enum class FieldType : int32_t { MAIN_FIELD = 1, SENCOND_FIELD = 2, TREASURE_FIELD = 3, TOWER = 4 };
    enum class FieldObjectType : int32_t { MONSTER = 1, BOX = 2, TREASURE = 3 };
    enum class HeadTargetType : int32_t { NULL_TARGET = 0, POINTER_TARGET = 1, RECOMMENT_TARGET = 2, ENEMY_TARGET = 3 };
};

} // namespace kt

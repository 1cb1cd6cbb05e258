/*
 * Names the numbers that describe an achievement: its progress, its kind, the finer detail kind
 * and the display group. The enums are scoped with an int32_t base, so a raw number must be cast
 * to compare with them, and a cast does not check that the number is a listed one.
 */
#pragma once
// Achievements: states, the fixed tag, the achievement kinds, their detail kinds and the groups in
// which they are shown.
#include <cstdint>

namespace kt {

class AchievementDefine {
public:
    // A zero-initialised state reads as UNFINISH.
    enum class AchievementState : int32_t {
        UNFINISH = 0,
        FINISH = 1,
    };

    enum class AchievementFixTag : int32_t {
        UNFIX = 0,
        FIX = 1,
    };

    // Kinds of achievement.
    enum class AchievementType : int32_t {
        LEVEL_UP = 1,
        STRENGTH = 2,
        EQUIPMAGIC = 3,
        GETASSISTANT = 4,
        CHALLENGE = 5,
        FUNCADVENTURE = 6,
        GRADUATE = 7,
        MUTILPLAYER = 8,
        ZHUANZHI = 9,
        MORESTRONG = 10,
        SINGLEPLAYER = 11,
    };

    // Detail kinds of achievement.
    enum class AchievementDetailType : int32_t {
        // Up to 801 and in the 901 and 1001 blocks, a detail is its kind times 100 plus a running
        // number: FUNC_ARENA is 6 * 100 + 7 = 607.
        LEVEL_UP = 101,
        STRENGTH = 201,
        EQUIPMAGIC = 301,
        GETASSISTANT = 401,
        CHALLENGE = 501,
        FUNC_LEARNAUTOMAGIC = 601,
        FUNC_CHECKSTARGTE = 602,
        FUNC_JOIN_GUILD = 603,
        FUNC_LEARNBEAUTOMAGIC = 604,
        FUNC_LEARNLIBRARY = 605,
        FUNC_ADDPOINT = 606,
        FUNC_ARENA = 607,
        FUNC_FINISHFIVETASK = 608,
        FUNC_LEARNMIDDLEMAGIC = 609,
        FUNC_OPENMAP = 610,
        FUNC_FACEBOOK = 611,
        FUNC_ROBMINE = 612,
        GRADUATE = 701,
        MUTILPLAYER = 801,
        ZHUANZHI = 901,
        MORESTRONG_JOIN_GUILD = 1001,
        MORESTRONG_TEN_DRAW = 1002,
        MORESTRONG_FIX_EQUIP = 1003,
        MORESTRONG_SINGLE_GRAW = 1004,
        MORESTRONG_HERO_ADVANCE = 1005,
        MORESTRONG_LEARN_OLD_SKILL = 1006,
        ADD_FRIEND = 802,
        // Breaks the pattern: 803 / 100 gives 8, MUTILPLAYER, while the SINGLEPLAYER kind is 11.
        SINGLEPLAYER = 803,
        // From here on the hundreds (13 to 16) match no AchievementType, so a kind cannot be found
        // by division.
        MAX_BUILDING_LEVEL_UP = 1301,
        TECH_LEVEL_UP = 1401,
        AREA_UNLOCK = 1501,
        RES_OUTPUT = 1601,
        RES_TOTAL_OUTPUT = 1602,
    };

    // Groups in which achievements are shown.
    enum class AchievementShowType : int32_t {
        NORNAL = 1,
        DUNGEON = 2,
        BUILDING_TASK = 3,
    };
};

} // namespace kt

#pragma once
// Campaign outposts and the battles fought at them: sweep limits, the reward cell template,
// outpost kinds, results, sweep counts, reward kinds, the kinds of level a battle belongs to, the
// kinds of purchasable attempts, recorded battles, boxes and difficulties.
#include <cstdint>
#include <string_view>

namespace kt {

class OutPostDefine {
public:
    static constexpr int32_t MAX_SWAP_TIMES = 100;
    static constexpr int32_t BuyChallengeCount = 1;
    static constexpr std::string_view REWARD_CELL_PATH = "Prefabs/UI/Field/rewardCell.prefab";

    // Kinds of outpost.
    enum class OutPostType : int32_t {
        NORMAL = 1,
        ELITE = 2,
        BOSS = 3,
        SUPERBOSS = 4,
    };

    enum class OutPostIsUseFul : int32_t {
        USEFUL = 1,
        UNUSEFUL = 0,
    };

    // Battle results.
    enum class OutPostResultType : int32_t {
        SUCCESS = 1,
        FAIL = 2,
        TIE = 3,
    };

    // Number of fights of one sweep.
    enum class OutPostSwipType : int32_t {
        ONE = 1,
        FIVE = 5,
        TEN = 10,
    };

    enum class OutPostBuyLeftType : int32_t {
        AUTO = 1,
        BEAUTO = 2,
    };

    // Kinds of outpost reward.
    enum class OutPostRewardType : int32_t {
        NONE = 0,
        FIRST = 1,
        NORMAL = 2,
        RANDOM = 3,
        FIRSTEXCEPT = 4,
        TASK = 5,
    };

    // The kind of level a battle is played on.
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

    // What a purchase of extra attempts is for.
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

    // Kinds of recorded battle.
    enum class OutPostVideoType : int32_t {
        FIELD_SINGLE_VIDEO = 1,
        EXCHANGE_VIDEO = 2,
    };

    // Single-player and team boxes.
    enum class OutPostBoxType : int32_t {
        SINGLE_BOX = 1,
        MUL_BOX = 2,
    };

    // The player's part in a battle.
    enum class OutPostResultSelfType : int32_t {
        ATTACK = 1,
        DEFENCE = 2,
        WATCH = 3,
    };

    // Difficulties.
    enum class OutPostDifficultyType : int32_t {
        REAL = 3,
        NIGHTMARE = 2,
        DIFFICULTY = 1,
        NORMAL = 0,
    };
};

} // namespace kt

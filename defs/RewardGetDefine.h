#pragma once
// The sources from which a reward window is opened.
#include <cstdint>

namespace kt {

class RewardGetDefine {
public:
    enum class RewardGetType : int32_t {
        FROME_BOX = 1,
        FROM_EMAIL = 2,
        FROM_RACING = 3,
        FROME_EVERYDAY_BOX = 4,
        FROME_LEVELGIFT = 5,
        FROM_GIFT_CODE = 6,
        FROM_USE_ITEM = 7,
        FROM_COMMON = 8,
        FROM_VIP_EXP = 9,
        FROM_TURNTABLE = 10,
        FROM_SERVER_GIFT = 11,
        FROM_LIMIT_PACKET = 12,
    };

    enum class RewardWithTitleGetType : int32_t {
        FROME_TITLE_COMMON = 101,
        FROME_TITLE_GOLDEGG = 102,
    };

    // FROM_SCORE_SEQ_BOX has the value of FROM_DUNGEON_BOX, so the two cannot be told apart.
    enum class BoxRewardGetType : int32_t {
        FROM_BEATBOSS = 1,
        FROM_DUNGEON_BOX = 2,
        FROM_DUNGEON_BOX_PRE = 3,
        FROM_SCORE_SEQ_BOX = 2,
    };

    enum class BoxWithGiftRewardType : int32_t {
        FROM_GOLD_EGG = 1,
        FORM_SCORE_TABLE = 2,
    };
};

} // namespace kt

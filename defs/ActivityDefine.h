#pragma once
// The activity hub and its panels: row keys of activity tables, the activity kinds, red-dot tip
// kinds and the states of the single activities.
#include <cstdint>
#include <string_view>

namespace kt {

class ActivityDefine {
public:
    // The food activity's row key, which no feature reads; the rows of the growth, login gift and
    // dice tables are entries of the fixed-row list (tables/FixedRows.h).
    static constexpr std::string_view ACTIVITYFOODTITLENUM = "1";

    // Kinds of activity; 37 is not used.
    enum class ActivityType : int32_t {
        LEVELGIFT = 1,
        NOTICE = 2,
        FOOD = 3,
        CARD = 4,
        VIPEXP = 5,
        TEAM = 6,
        FACEBOOK = 7,
        REETRICTGIFT = 8,
        LIMITTIME = 9,
        GOOGLE = 10,
        GROWTHUP = 11,
        HEROSELL = 12,
        ACCCHARGE = 13,
        FACEPAGE = 14,
        ACCTASK = 15,
        FREETENDRAW = 16,
        BUYPHYDISCOUNT = 17,
        EXPRUSHDISCOUNT = 18,
        COLLECTSHOPDISCOUNT = 19,
        ACCCHARGEHORSE = 20,
        SING_UP = 21,
        BUY_MONEY = 22,
        VIPEXP_DOUBLE = 23,
        HEROEXPCRIT = 24,
        YAOSHAIZI = 25,
        BEATBOSS = 26,
        DRAWREWARD = 27,
        BARDISCOUNT = 28,
        ACCCOST = 29,
        CROSS_LIMIT = 30,
        GOLD_EGG = 31,
        CHRISTMAS_GIFT = 32,
        CHRISTMAS_LOGIN = 33,
        LIMIT_ONCE = 34,
        LIMIT_PACKET = 35,
        FUNC_OPEN = 36,
        CHARGE_SEND_GOLD = 38,
        SCORE_TABLE = 39,
    };

    // State of a level gift.
    enum class ActivityLevelGiftType : int32_t {
        HADGET = 1,
        CANGET = 2,
        CANNOTGET = 3,
    };

    // The meal times of the food activity.
    enum class ActivityFoodType : int32_t {
        CANNOTEAT = 0,
        LUNCH = 1,
        DINNER = 2,
        NIGHT = 3,
    };

    // Kinds of red-dot tip update of the activities; -1 updates all.
    enum class ActivityTipUpdateType : int32_t {
        ALL = -1,
        LEVELGIFT = 1,
        FOOD = 2,
        CARD = 3,
        VIPEXP = 4,
        TEAM = 5,
        RESTRICT = 6,
        CHECKRESTRICT = 7,
        GOOGLE = 8,
        GROWTHCANGE = 9,
        ACCCHARGE = 13,
        FACEPAGE = 14,
        ACCTASK = 15,
        FREETENDRAW = 16,
        BUYPHYDISCOUNT = 17,
        EXPRUSHDISCOUNT = 18,
        COLLECTSHOPDISCOUNT = 19,
        ACCCHARGEHORSE = 20,
        SING_UP = 21,
        BUY_MONEY = 22,
        VIPEXP_DOUBLE = 23,
        HEROEXPCRIT = 24,
        YAOSHAIZI = 25,
        BEATBOSS = 26,
        DRAWREWARD = 27,
        BARDISCOUNT = 28,
        ACCCOST = 29,
        CHRISTMAS_GIFT = 32,
        CHRISTMAS_LOGIN = 33,
        CHARGE_SEND_GOLD = 38,
        SCORE_TABLE = 39,
    };

    enum class ActivityAttentionType : int32_t {
        FACEBOOK = 1,
    };

    enum class ActivityGrowthUpType : int32_t {
        HADGET = 1,
        ONGET = 0,
    };

    // The 3-day and 7-day accumulated charge.
    enum class ActivityAccChargeType : int32_t {
        THREE = 3,
        SEVEN = 7,
    };

    // Social pages to follow.
    enum class ActivityFacePageType : int32_t {
        FACEBOOK = 1,
        APPS = 2,
        VK = 3,
    };

    // Star grades of accumulated tasks.
    enum class ActivityAccTaskType : int32_t {
        STAR_3 = 3,
        STAR_4 = 4,
        STAR_5 = 5,
    };

    // Where a choice of hero or mount comes from.
    enum class ActivityChooseHeroOrRideType : int32_t {
        FROM_ACCCHARGEHERO = 1,
        FROM_ACCCHARGERIDE = 2,
        FROM_ITEMRIDE_FIVE = 3,
        FROM_ITEMRIDE_SIX = 4,
    };

    // The three groups of activities in the hub.
    enum class ActivityShowType : int32_t {
        WONDERFULL_ACTIVITY = 1,
        CHARGE_ACTIVIYT = 2,
        DAILY_ACTIVIYT = 3,
    };
};

} // namespace kt

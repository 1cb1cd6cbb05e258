#pragma once
// The tavern of hero and mount recruiting: draw types, collection tabs by star count, tip kinds,
// the tab opened first, and the star sprites.
#include <cstdint>
#include <string_view>

namespace kt {

class NewBarDefine {
public:
    // Counts and flags.
    static constexpr int32_t NEWBAR_TEM_NUM = 10;
    static constexpr int32_t NEED_SHOW_IB_BAR = 1;

    // Sprites.
    static constexpr std::string_view BAR_TAB_SECELT_PATH = "jg_yeqian_jh";
    static constexpr std::string_view BAR_TAB_NORMAL_PATH = "jg_yeqian_wjh";
    static constexpr std::string_view XINGXING_NORMAL = "xingxing";
    static constexpr std::string_view XINGXING_RED = "xingxinghong";
    static constexpr std::string_view XINGXING_ZI = "xingxingzi";

    enum class NewBarDrawType : int32_t {
        NORMAL = 1,
        SPECIAL = 2,
    };

    // Collection tabs: all heroes, or those of one star count.
    enum class NewBarTagType : int32_t {
        ALL = 0,
        SIX = 6,
        FIVE = 5,
        FOUR = 4,
        THREE = 3,
        TWO = 2,
    };

    // Kinds of red-dot tips of the tavern.
    enum class NewBarTipUpdateType : int32_t {
        FREE_RECRUIT = 1,
        NEW_HERO = 2,
        HAVE_DISCOUNT = 3,
        HAVE_FREEDRAWACTIVITY = 4,
        NEW_RIDE = 5,
        SCORE_TABLE_DISCOUNT = 6,
    };

    // The tab opened first.
    enum class NewBarFirstOpenIndex : int32_t {
        NULL_ = 0, // NULL, which the language reserves
        RECURT = 1,
        SELL = 2,
        COLLECT = 3,
        TEHUI = 4,
    };

    enum class NewBarFirstCostDraw : int32_t {
        UNCOSTDRAW = 0,
        COSTDRAW = 1,
    };

    enum class NewBarActivityState : int32_t {
        INACTIVITY = 1,
        NOTINACTIVITY = 0,
    };

    // What is sold back.
    enum class NewBarRecycleTag : int32_t {
        HERO = 0,
        RIDE = 1,
    };

    // Where a hero or mount can come from.
    enum class NewBarGetFromType : int32_t {
        FROMDROP = 0,
        FROMVIP = 1,
        FROMSCORETABLE = 2,
    };
};

} // namespace kt

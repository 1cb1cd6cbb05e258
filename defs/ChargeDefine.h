#pragma once
// Store charging and offers: the row key of the limited activity, the id of the restricted offer,
// sprite names of the charge window, first-charge states, charge kinds, card, restriction and
// limit states, the payment platform of an offer, and the tabs of the SLG shop panel.
#include <cstdint>
#include <string_view>

namespace kt {

class ChargeDefine {
public:
    // Keys and ids.
    static constexpr std::string_view LimitActivityProtoID = "1";
    static constexpr int32_t ChargeRestrictID = 10002;

    // Sprite names.
    static constexpr std::string_view VIP_EXP_CANGET = "cz_shouchongjiangli_biao";
    static constexpr std::string_view VIP_EXP_HADGET = "cz_yilingqu_biao";
    static constexpr std::string_view RENMINBI = "cz_renminbi_biao";
    static constexpr std::string_view MEIYUAN = "cz_meiyuan_biao";

    enum class FirstChargeState : int32_t {
        NOFIRSTCHARGE = 0,
        HAVEFIRSTCHARGE = 1,
        HADGETFIRSTCHARGE = 2,
    };

    // Kinds of charge offer.
    enum class ChargeType : int32_t {
        NORMAL = 0,
        MONTH = 1,
        SURPER = 2,
        EVERYDAY = 5,
        EVERYWEEK = 6,
        EVERYMONTH = 7,
        PHY_CARD = 13,
    };

    enum class ChargeCardType : int32_t {
        NOCARD = 0,
        CANGET = 1,
        HADGET = 2,
    };

    enum class ChargeRestrictType : int32_t {
        NORESTRICT = 0,
        CANRESTRICT = 1,
        HADRESTRICT = 2,
    };

    // The payment platform an offer belongs to.
    enum class ChargePlatFromType : int32_t {
        NORMAL = 0,
        MYCARD = 1,
        BLUEPAY = 2,
    };

    enum class ChargeLimitType : int32_t {
        FIRSTCHARGE = 1,
        LIMITTYPE = 2,
    };

    // Tabs of the SLG shop panel.
    enum class SLG_Shop_Tag : int32_t {
        GEMSTONE = 0,
        RES = 1,
        TIMESPEED = 2,
    };
};

} // namespace kt

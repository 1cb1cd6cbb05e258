#pragma once
// Row keys of the common value table and tab sprites.
#include <cstdint>
#include <string_view>

namespace kt {

class CommonValueDefine {
public:
    // Row keys of common_data_proto (its value column), each row under one name: the client reads
    // the table through these only.
    static constexpr std::string_view COMMON_BUY_CHANGE_NAME_CARD_VALUE = "1";
    // The highest level of the lord, and of any other hero.
    static constexpr std::string_view COMMON_DATA_PROTO_MAXLORDLEVEL = "2";
    static constexpr std::string_view COMMON_DATA_PROTO_MAXHEROLEVEL = "3";
    static constexpr std::string_view COMMON_PHY_OVER_TIP_VALUE = "4";
    static constexpr std::string_view COMMON_EQUIP_ENHANCE_TIP_VALUE = "5";
    static constexpr std::string_view COMMON_NIGHTMARE_MAXCHANLLENGE_VALUE = "6";
    // The lord's uses of its active skills in a three-wave or outpost battle on the attacking side.
    static constexpr std::string_view COMMON_NIGHTMARE_USESKILL_TIMES_VALUE = "7";
    // The cooldown (in hours) of unpacking and of the hero exchange, which share it, and the price
    // of clearing all of it.
    static constexpr std::string_view COMMON_HERO_UNPACK_EXCHANGE_CD_TIME = "101";
    static constexpr std::string_view COMMON_HERO_UNPACK_EXCHANGE_FORCE_COST = "102";
    // The same for the transfer.
    static constexpr std::string_view COMMON_HERO_TRANSFER_CD_TIME = "103";
    static constexpr std::string_view COMMON_HERO_TRANSFER_FORCE_COST = "104";

    // Tab and button sprites.
    static constexpr std::string_view LEFT_TAB_BG_SEL_PATH = "zuoyeqian_dangqian";
    static constexpr std::string_view LEFT_TAB_BG_NOR_PATH = "zuoyeqian_changtai";
    static constexpr std::string_view LEFT_ER_TAB_SEL_PATH = "2ji_yeqian_di";
    static constexpr std::string_view LEFT_ER_TAB_NOR_PATH = "jiugongge_touming_di";
    static constexpr std::string_view CHUCHU_NORMAL_PATH = "jiugongge_chuchu";
    static constexpr std::string_view CHUCHU_SELECT_PATH = "jiugongge_chuchu1";
};

} // namespace kt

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

    // Tab and button sprites.
    static constexpr std::string_view LEFT_TAB_BG_SEL_PATH = "zuoyeqian_dangqian";
    static constexpr std::string_view LEFT_TAB_BG_NOR_PATH = "zuoyeqian_changtai";
    static constexpr std::string_view LEFT_ER_TAB_SEL_PATH = "2ji_yeqian_di";
    static constexpr std::string_view LEFT_ER_TAB_NOR_PATH = "jiugongge_touming_di";
    static constexpr std::string_view CHUCHU_NORMAL_PATH = "jiugongge_chuchu";
    static constexpr std::string_view CHUCHU_SELECT_PATH = "jiugongge_chuchu1";
};

} // namespace kt

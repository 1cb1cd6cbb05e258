#pragma once
// Tab sprites. The rows of the common value table common_data_proto are entries of the fixed-row
// list (tables/FixedRows.h).
#include <cstdint>
#include <string_view>

namespace kt {

class CommonValueDefine {
public:
    // Tab and button sprites.
    static constexpr std::string_view LEFT_TAB_BG_SEL_PATH = "zuoyeqian_dangqian";
    static constexpr std::string_view LEFT_TAB_BG_NOR_PATH = "zuoyeqian_changtai";
    static constexpr std::string_view LEFT_ER_TAB_SEL_PATH = "2ji_yeqian_di";
    static constexpr std::string_view LEFT_ER_TAB_NOR_PATH = "jiugongge_touming_di";
    static constexpr std::string_view CHUCHU_NORMAL_PATH = "jiugongge_chuchu";
    static constexpr std::string_view CHUCHU_SELECT_PATH = "jiugongge_chuchu1";
};

} // namespace kt

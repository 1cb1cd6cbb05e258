#pragma once
// Constants of the tavern's recruit windows: the cell template, the tab sprites and the star
// counts of heroes.
#include <cstdint>
#include <string_view>

namespace kt {

class BarDefine {
public:
    // Templates and sprites.
    static constexpr std::string_view BAR_CELL_PATH = "Bar/BarCell";
    static constexpr std::string_view BAR_TAB_SECELT_PATH = "jiugongge_zuoyeqian_dq";
    static constexpr std::string_view BAR_TAB_NORMAL_PATH = "jiugongge_zuoyeqian_ct";

    // Flags and star counts.
    static constexpr int32_t NEED_SHOW_IB_BAR = 1;
    static constexpr int32_t ASSISTANT_ZI_STAR_NUM = 5;
    static constexpr int32_t ASSISTANT_JIN_STAR_NUM = 6;
    static constexpr int32_t ASSISTANT_MAX_STAR = 6;

    enum class BarRecurtHeroType : int32_t {
        NORMAL = 1,
        SPECIAL = 2,
    };

    // What pays for a recruit.
    enum class BarRecurtIsUseCard : int32_t {
        NOTUSE = 0,
        USE = 1,
        FROMACCCHARGE = 2,
        ITEM = 3,
    };
};

} // namespace kt

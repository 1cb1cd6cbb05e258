#pragma once
// Interface kinds and main-screen modes; the two groups are separate value spaces. The modes 1 to 7
// are the type with which the interface centre switches the main screen.
#include <cstdint>
#include <string_view>

namespace kt {

class UIDefine {
public:
    // Normal interface.
    static constexpr int32_t NORMAL_UI = 1;
    // Battle interface.
    static constexpr int32_t BATTLE_UI = 2;
    // Main screen mode: main city.
    static constexpr int32_t UITYPE_MAINUI_MAIN_CITY = 1;
    // Main screen mode: world map.
    static constexpr int32_t UITYPE_MAINUI_WORLD_MAP = 2;
    // Field interface.
    static constexpr int32_t UITYPE_WNDUI_FILED = 3;
    // Battle interface (loads the battle screen instead of the main screen).
    static constexpr int32_t UITYPE_WNDUI_BATTLE = 4;
    // Main screen mode: main building.
    static constexpr int32_t UITYPE_MAINUI_MAIN_BUILDING = 5;
    // Main screen mode: camp map.
    static constexpr int32_t UITYPE_MAINUI_CAMP = 6;
    // Main screen mode: camp throne.
    static constexpr int32_t UITYPE_MAINUI_CAMPKING = 7;
    // Sprite of a tab button in its normal state.
    static constexpr std::string_view NORMAL_TAB_PATH = "liaotian_anniu";
    // Sprite of a tab button in its selected state.
    static constexpr std::string_view SELECT_TAB_PATH = "liaotian_anniuxuanzhong";
};

} // namespace kt

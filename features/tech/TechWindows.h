#pragma once
#include "defs/WndNameDefine.h"
// The technology windows' names and their registration with the window framework: each open
// handler hands the window its open argument (a technology record, or the technology building's
// record) and the layouts loaded after its own.
#include <string_view>

namespace kt {

struct TechWndNames {
    static constexpr std::string_view BUILDING = WndNameDefine::TECHBUILDINGWND_WND_NAME;
    static constexpr std::string_view HERO_LIST = WndNameDefine::TECHHEROLIST_WND_NAME;
    static constexpr std::string_view LEVEL_UP = WndNameDefine::TECH_LEVELUP_WND_NAME;
    static constexpr std::string_view INFO = WndNameDefine::TECH_INFO_WND_NAME;
    static constexpr std::string_view DETAIL = WndNameDefine::TECH_DETAIL_WND;
};

void registerTechWindows();

} // namespace kt

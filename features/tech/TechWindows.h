#pragma once
// The technology windows' names and their registration with the window framework: each open
// handler hands the window its open argument (a technology record, or the technology building's
// record) and the layouts loaded after its own.
#include <string_view>

namespace kt {

struct TechWndNames {
    static constexpr std::string_view BUILDING = "TechBuildingWnd";
    static constexpr std::string_view HERO_LIST = "TechHeroListWnd";
    static constexpr std::string_view LEVEL_UP = "TechLevelUpWnd";
    static constexpr std::string_view INFO = "TechInfoWnd";
    static constexpr std::string_view DETAIL = "TechDetailWnd";
};

void registerTechWindows();

} // namespace kt

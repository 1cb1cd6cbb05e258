#pragma once
// The technology windows as the manager registers them: each keeps what it was opened with (a
// technology record, or the technology building's record) and the layouts loaded after its own.
// The windows' own content builds on this.
#include "core/Args.h"
#include "features/tech/TechVo.h"
#include "ui/windows/BaseWnd.h"

#include <any>
#include <string_view>
#include <vector>

namespace kt {

struct TechWndNames {
    static constexpr std::string_view BUILDING = "TechBuildingWnd";
    static constexpr std::string_view HERO_LIST = "TechHeroListWnd";
    static constexpr std::string_view LEVEL_UP = "TechLevelUpWnd";
    static constexpr std::string_view INFO = "TechInfoWnd";
    static constexpr std::string_view DETAIL = "TechDetailWnd";
};

class TechWnd : public NewBaseWnd {
public:
    std::string_view typeName() const override { return "TechWnd"; }
    // The layouts after the window's own, and the open argument: a record (none when the argument
    // was anything else) or the building record as given.
    void setTechData(std::vector<engine::GameObject*> cells, TechVoPtr tech, std::any building);

    std::vector<engine::Ref<engine::GameObject>> p_cells;
    TechVoPtr p_tech;
    std::any p_building;
};

void registerTechWindows();

} // namespace kt

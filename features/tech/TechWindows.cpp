#include "features/tech/TechWindows.h"

#include "features/tech/TechManager.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

void TechWnd::setTechData(std::vector<engine::GameObject*> cells, TechVoPtr tech, std::any building) {
    p_cells.clear();
    for (engine::GameObject* go : cells) {
        p_cells.emplace_back(go);
    }
    p_tech = std::move(tech);
    p_building = std::move(building);
}

namespace {

enum class OpenArg { None, Tech, Building };

void registerOne(std::string_view name, engine::Ref<TechWnd> TechManager::*slot, OpenArg arg) {
    LayoutWindowCalls<TechWnd> calls;
    calls.opened = [arg](TechWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        std::vector<engine::GameObject*> cells(objs.size() > 1 ? objs.begin() + 1 : objs.end(), objs.end());
        TechVoPtr tech;
        std::any building;
        if (arg == OpenArg::Tech && argIs<TechVoPtr>(list, 0)) {
            tech = std::any_cast<TechVoPtr>(list[0]);
        } else if (arg == OpenArg::Building && !list.empty()) {
            building = list[0];
        }
        wnd.setTechData(std::move(cells), std::move(tech), std::move(building));
    };
    registerWindow<TechWnd>(name, WindowLayer::Wnd, slot, std::move(calls));
}

} // namespace

void registerTechWindows() {
    using N = TechWndNames;
    using M = TechManager;
    registerOne(N::BUILDING, &M::m_techbuildingwnd, OpenArg::Building);
    registerOne(N::HERO_LIST, &M::m_herolistwnd, OpenArg::None);
    registerOne(N::LEVEL_UP, &M::m_levelupwnd, OpenArg::Tech);
    registerOne(N::INFO, &M::m_techinfownd, OpenArg::Tech);
    registerOne(N::DETAIL, &M::m_techdetailwnd, OpenArg::Tech);
}

} // namespace kt

/*
 * Builds the hero picker's grid once and fills it with the player's heroes. Loading binds the
 * close button, sets up the two-column grid and then calls updateWnd, which takes the roster,
 * drops the lord, sorts the rest and hands them to the grid. The update can be called again at any
 * time and does nothing until the grid exists.
 */
#include "features/hero_window/select/RoleSelectWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "features/hero_window/RoleListCell.h"
#include "features/hero_window/RoleManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/player/MainLordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/CloseButton.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;

void RoleSelectWnd::onLoadFin() {
    RoleWindow::onLoadFin();
    // A repeated load must not add a second grid or bind the close button twice.
    if (m_isInit) {
        return;
    }
    engine::GameObject* root = gameObject();
    engine::GameObject* host = root->findChild("content/contentview/content");
    engine::GameObject* cellTmpl = root->findChild("RoleSelectCell");
    widget::onRelease(root->findChild("toppanel/btnClose"), this, [](RoleSelectWnd& w) { w.onCloseWnd(); });
    // The close button is already bound here, so the window can still be closed. Marking it as
    // initialised keeps a later load from trying again, and with m_rolegrid unset updateWnd
    // returns early.
    if (!host || !cellTmpl) {
        LoggerHelper::Error("RoleSelectWnd: no \"content/contentview/content\" or no \"RoleSelectCell\"");
        m_isInit = true;
        return;
    }
    auto* grid = host->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 520,
                      .cellH = 160,
                      .colNum = 2,
                      .rowNum = 1,
                      .startX = 6,
                      .startY = -4,
                      .changePageDis = 150,
                      .cellPrefabObj = cellTmpl,
                      .dampen = GridSetup::Dampen{15, 70, 50}});
    engine::Ref<RoleSelectWnd> self(this);
    // Added before the grid's init so that no cell is created without its parent. The handler
    // holds a Ref and checks it, as the grid may call it when the window is gone.
    grid->OnCreateCell.add([self](engine::GameObject* go) {
        if (!self || !go) {
            return;
        }
        auto* cell = go->GetComponent<RoleSelectCell>();
        if (!cell) {
            cell = go->AddComponent<RoleSelectCell>();
        }
        cell->p_parent = self->gameObject();
    });
    grid->init();
    m_rolegrid = grid;
    m_isInit = true;
    updateWnd();
}

void RoleSelectWnd::updateWnd() {
    if (!m_rolegrid || !Global::get<HeroInfoManager>()) {
        return;
    }
    // The vector is local, so erasing and sorting leave the manager's own order alone; the hero
    // records themselves are shared.
    std::vector<World::BaseDataPtr> heroes = Global::use<HeroInfoManager>().getAllHeroData();
    const World::BaseDataPtr& lord = Global::use<MainLordManager>().getMainLordData();
    const int64_t lordId = lord ? lord->getValueInt64(A::ATTR_ID) : 0;
    auto it = std::find_if(heroes.begin(), heroes.end(), [lordId](const World::BaseDataPtr& d) {
        return d && d->getValueInt64(A::ATTR_ID) == lordId;
    });
    if (it != heroes.end()) {
        heroes.erase(it);
    }
    // A negative result puts the first hero ahead. Heroes that compare equal keep their roster
    // order, so the list does not shuffle between updates.
    std::stable_sort(heroes.begin(), heroes.end(), [](const World::BaseDataPtr& a, const World::BaseDataPtr& b) {
        return RoleManager::CompareFunc(a.get(), b.get()) < 0;
    });
    GridDataList items;
    for (const World::BaseDataPtr& d : heroes) {
        items.emplace_back(d);
    }
    m_rolegrid->SetData(std::move(items));
}

void RoleSelectWnd::onCloseWnd() {
    closeWindow(WndNameDefine::SELECT_ROLE_WND_NAME);
}

} // namespace kt

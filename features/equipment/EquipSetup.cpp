/*
 * Connects the equipment windows and cells to the registries through which other features create
 * them. installEquipWindows fills the by-name window factories, the source-panel and slot-cell
 * hooks and one tutorial target, none of which opens a window by itself. registerEquipWindows
 * gives the stone-change window to the pop-window manager, so that manager must exist by then. The
 * registration and openGemStoneChangeWnd share one static reference, which is how the open window
 * is found.
 */
#include "features/equipment/EquipSetup.h"

#include "features/equipment/EquipGemStoneChangeWnd.h"
#include "features/equipment/EquipInfoSourcePanel.h"
#include "features/equipment/EquipInfoWnd.h"
#include "features/equipment/EquipSelectWnd.h"
#include "features/equipment/NewItemTipsWnd.h"
#include "features/equipment/RoleEquipCell.h"
#include "features/hero_window/RoleManager.h"
#include "features/hero_window/RoleWindow.h"
#include "features/hero_window/RoleWnd.h"
#include "features/items/ItemWindow.h"
#include "features/items/sources/TaskObtainWnd.h"
#include "features/player/TipSources.h"

#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "features/equipment/EquipCommon.h"
#include "tables/TableCells.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

namespace {

// A function-local static because the registration is given its address: the reference has to
// outlive registerEquipWindows.
engine::Ref<EquipGemStoneChangeWnd>& gemStoneChangeSlot() {
    static engine::Ref<EquipGemStoneChangeWnd> slot;
    return slot;
}

engine::Connection& guideTarget() {
    static engine::Connection connection;
    return connection;
}

// The tutorial's step into the selection window: the wear button of the candidate at the 1-based
// position the step names.
engine::GameObject* selectEquipWidget(const std::string& param) {
    // Tested before `use`, since a tutorial step may ask while there is no hero manager. A
    // different window, no window, or a parameter that gives no number also ends in null.
    if (!Global::get<RoleManager>()) {
        return nullptr;
    }
    auto* wnd = dynamic_cast<EquipSelectWnd*>(Global::use<RoleManager>().m_equipselectwnd.get());
    const auto index = Proto::decimalId(param);
    return wnd && index ? wnd->getHeroWidgetByIndex(*index) : nullptr;
}

// The source panel under `parent`: the one made before, else a copy of the template.
void showSourcePanel(engine::GameObject* parent, engine::GameObject* tmpl, int32_t goalId, bool canshowgo,
                     bool istask) {
    if (!parent) {
        LoggerHelper::ErrorF("source panel: no parent node");
        return;
    }
    EquipInfoSourcePanel* panel = nullptr;
    // Looks at direct children and stops at the first source panel, so repeated calls under one
    // parent refresh that panel instead of stacking copies. The template is needed just for the
    // first call.
    for (size_t i = 0; i < parent->childCount() && !panel; ++i) {
        panel = parent->child(i)->GetComponent<EquipInfoSourcePanel>();
    }
    if (!panel) {
        if (!tmpl) {
            LoggerHelper::ErrorF("source panel: no layout");
            return;
        }
        engine::GameObject* go = engine::Instantiate(tmpl, parent);
        go->SetActive(true);
        panel = go->AddComponent<EquipInfoSourcePanel>();
    }
    panel->setData(goalId, canshowgo, istask);
}

} // namespace

void installEquipWindows() {
    auto& items = Services<ItemWindowFactories>::get().byName;
    // Both names share this factory, yet each call adds a component to the object it is given, so
    // the item window and the stone window are separate instances.
    auto info = [](engine::GameObject& go) -> ItemWindow* { return go.AddComponent<EquipInfoWnd>(); };
    items[std::string(EquipInfoWnd::EQUIP_INFO_WND)] = info;
    items[std::string(EquipInfoWnd::GEMSTONE_INFO_WND)] = info;
    items[std::string(WndNameDefine::UN_EQUIP_WND_NAME)] = [](engine::GameObject& go) -> ItemWindow* {
        return go.AddComponent<NewItemTipsWnd>();
    };
    Services<RoleWindowFactories>::get().byName[std::string(WndNameDefine::SELECT_EQUIP_WND_NAME)] =
        [](engine::GameObject& go) -> RoleWindow* { return go.AddComponent<EquipSelectWnd>(); };
    ItemSourceHooks::get().showSourcePanel = showSourcePanel;
    // The hero window's equipment slots, and its treasure and soul tabs, drive these cells.
    Services<RoleWndEquipCells>::install(RoleWndEquipCells::of<RoleEquipCell>());
    RoleSlotCellHooks::get().attachSlotCell = [](engine::GameObject* go,
                                                 RoleDefine::RoleEquipType kind) -> RoleSlotCell* {
        if (!go) {
            return nullptr;
        }
        switch (kind) {
        case RoleDefine::RoleEquipType::SOUL:
            return go->AddComponent<RoleSoulEquipCell>();
        case RoleDefine::RoleEquipType::TREASURE:
            return go->AddComponent<RoleTreasureEquipCell>();
        // Plain equipment gets no cell from this hook, so callers have to accept null for it as
        // for a missing object.
        default:
            return nullptr;
        }
    };
    guideTarget() = GuideTargets::add(GuideTargets::AreaType::ROLE_SELECT_EQUIP, selectEquipWidget);
}

void registerEquipWindows() {
    LayoutWindowCalls<EquipGemStoneChangeWnd> calls;
    calls.opened = [](EquipGemStoneChangeWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // The type is tested first, so a missing or differently typed argument becomes a null
        // item. That is logged, and the window is still given its data, with the hole defaulting
        // to 0.
        const ItemVoPtr item = argIs<ItemVoPtr>(list, 0) ? argAt<ItemVoPtr>(list, 0) : nullptr;
        const int32_t hole = argAt<int32_t>(list, 1, 0);
        if (!item) {
            LoggerHelper::ErrorF("{}: opened without an equipment item", WndNameDefine::EQUIP_GEM_STONE_WND_NAME);
        }
        // Index 0 is not passed on; 1 and 2 are the extra layouts. With two loaded objects the
        // window gets objs[1] and null, not a read past the end.
        wnd.setData(item, hole, objs.size() > 1 ? objs[1] : nullptr, objs.size() > 2 ? objs[2] : nullptr);
    };
    registerWindow<EquipGemStoneChangeWnd, EquipGemStoneChangeWnd>(
        Global::use<PopWindowManager>(), WndNameDefine::EQUIP_GEM_STONE_WND_NAME, WindowLayer::Wnd,
        [] { return &gemStoneChangeSlot(); }, std::move(calls));
}

EquipGemStoneChangeWnd* openGemStoneChangeWnd() {
    return gemStoneChangeSlot().get();
}

} // namespace kt

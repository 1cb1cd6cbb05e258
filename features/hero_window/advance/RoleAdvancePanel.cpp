/*
 * Fills the advance tab from a hero record and guards the way to the advance window. setData
 * stores the record through the base class, builds the widgets once and then refreshes button, tip
 * and grade list for each record given. Whether a hero can advance is decided by its ATTR_PROTOID,
 * on refresh and again when the button is pressed.
 */
#include "features/hero_window/advance/RoleAdvancePanel.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/HeroAdvanceDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "features/hero_window/RoleManager.h"
#include "features/heroes/HeroAdvanceManager.h"
#include "features/heroes/HeroOrder.h"
#include "features/heroes/RoleAdvanceCell.h"
#include "features/items/ItemPopupSupport.h"
#include "features/player/FunctionOpenManager.h"
#include "tables/RowLookup.h"
#include "tables/map_scene.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

namespace kt {

using engine::GameObject;

void RoleAdvancePanel::setData(const World::BaseDataPtr& heroData) {
    // A null record changes nothing, so a hero shown earlier stays on display.
    if (!heroData) {
        LoggerHelper::Error("RoleAdvancePanel: given no hero; nothing shown");
        return;
    }
    RoleBasePanel::setData(heroData);
    is_havedata = true;
    // Widgets are looked up once, before initWnd, which fills the ones found here.
    if (!is_init) {
        build();
    }
    initWnd();
}

void RoleAdvancePanel::build() {
    GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "titlebgsp/introceLb"), lan("HERO_UPGRADE_LANGUAGE_TOP_TITLE_STR"));
    m_goBtn = root->findChild("goBtn");
    widget::setText(widget::labelAt(root, "goBtn/btnLb"), lan("HERO_UPGRADE_LANGUAGE_GO_ADVANCE_BTN_STR"));
    widget::onClick(m_goBtn.get(), this, [](RoleAdvancePanel& p) { p.onGoAdvance(); });
    m_tipLb = widget::labelAt(root, "tipLb");
    widget::setText(m_tipLb.get(), lan("HERO_UPGRADE_LANGUAGE_CANNOT_ADVANCE_TIP_STR"));
    GameObject* content = root->findChild("contentview/content");
    GameObject* tmpl = root->findChild("AdvanceCell");
    if (content && tmpl) {
        m_grid = makeAdvanceStepGrid(content, tmpl, 104, -18);
    } else {
        LoggerHelper::Error("RoleAdvancePanel: no list (contentview/content or AdvanceCell missing)");
    }
    // Set even when the list could not be made, so the error is logged once and the button and tip
    // go on working without a grid.
    is_init = true;
}

void RoleAdvancePanel::initWnd() {
    const int32_t proto = static_cast<int32_t>(roleAttr(*p_heroData, AttrKeyDefine::ATTR_PROTOID));
    const bool can = HeroAdvanceManager::getIsCanAdvance(proto);
    // Button and tip are not opposites: a hero that can advance, seen in a display-only window,
    // shows neither.
    widget::show(m_goBtn.get(), !Global::use<RoleManager>().getIsOnlyShow() && can);
    widget::show(m_tipLb ? m_tipLb->gameObject() : nullptr, !can);
    if (!m_grid) {
        return;
    }
    // For a kind that cannot advance the list stays empty but is still handed to the grid, which
    // clears the grades of the hero shown before.
    GridDataList grades;
    if (can) {
        for (int32_t g = 1; g <= HeroAdvanceDefine::HEROMAXADCANCE_LEVEL; ++g) {
            grades.emplace_back(std::make_shared<RoleAdcanceData>(p_heroData, g));
        }
    }
    m_grid->SetData(std::move(grades));
}

// Checks the kind, then the function, then the scene, and stops at the first that fails. The kind
// is checked again although its button is hidden, because the method is public and can be called
// without a press.
void RoleAdvancePanel::onGoAdvance() {
    if (!p_heroData) {
        return;
    }
    const int32_t proto = static_cast<int32_t>(roleAttr(*p_heroData, AttrKeyDefine::ATTR_PROTOID));
    if (!HeroAdvanceManager::getIsCanAdvance(proto)) {
        Global::use<FlyWordManager>().showSystemTips(lan("HERO_UPGRADE_LANGUAGE_CANNOT_ADVANCE_TIP_STR"));
        return;
    }
    // No tip is added on this path, since checkandFlyTip shows the function's own.
    if (!Global::use<FunctionOpenManager>().checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_TRANSFER)) {
        return;
    }
    // Only from the world map and the two field scenes; a scene without a map row does not stop it.
    const auto& scenes = Services<RoleAdvanceServices>::get();
    const int32_t scene = scenes.currentSceneId ? scenes.currentSceneId() : Global::use<SceneManager>().SceneId();
    if (const auto* map = Proto::findRow<Proto::map_proto>(scene, Proto::mayLack)) {
        // Map types 1, 2 and 3 pass; a battle scene of type 0, for example, ends here with the
        // tip.
        if (map->maptype != 1 && map->maptype != 2 && map->maptype != 3) {
            Global::use<FlyWordManager>().showSystemTips(lan("HERO_UPGRADE_LANGUAGE_CANADVANCE_INSCENE_STR"));
            return;
        }
    }
    // The open windows are hidden first; in the reverse order hideAll would also reach the advance
    // window just opened.
    Global::use<PopWindowManager>().hideAll();
    Global::use<PopWindowManager>().open(WndNameDefine::HEROADVANCE_WND_NAME, {p_heroData});
}

} // namespace kt

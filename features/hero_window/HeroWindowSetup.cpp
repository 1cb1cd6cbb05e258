// The hero window feature's set-up beside Feature.cpp: the coordinator's answers to the features
// below it, and the window classes and tab panels of the feature's folders, which only the set-up
// sees.
#include "core/Global.h"
#include "core/Services.h"
#include "defs/PanelNameDefine.h"
#include "defs/WndNameDefine.h"
#include "features/hero_window/RoleManager.h"
#include "features/hero_window/RoleTabFrame.h"
#include "features/hero_window/RoleWnd.h"
#include "features/hero_window/advance/RoleAdvancePanel.h"
#include "features/hero_window/attributes/RoleAttrPanel.h"
#include "features/hero_window/books/RoleMagicAndBookPanel.h"
#include "features/hero_window/exp/HeroExpItemWnd.h"
#include "features/hero_window/exp/HeroExpSwapWnd.h"
#include "features/hero_window/points/RoleAddPointPanel.h"
#include "features/hero_window/points/RolePointResetWnd.h"
#include "features/hero_window/profile/RoleInfoWnd.h"
#include "features/hero_window/select/RoleSelectWnd.h"
#include "features/hero_window/skills/RoleSkillPanel.h"
#include "features/hero_window/slots/RoleSlotPanels.h"
#include "features/heroes/HeroServices.h"
#include "features/items/ItemServices.h"
#include "protocol/exp_rush.h"

namespace kt {

using engine::GameObject;

namespace {

// The hero growth windows the coordinator opens by name, each made as its own class.
void installHeroGrowthWindows() {
    // Nothing is created here: a maker runs only when it is called for its window, and adds the
    // component to the object passed in. The makers capture nothing, so they stay valid for as
    // long as the table keeps them. Names left out of byName fall to the make fallback, which
    // Feature.cpp sets to refuse them.
    auto& byName = Services<RoleWindowFactories>::get().byName;
    byName[std::string(WndNameDefine::HERO_EXP_ITEM_WND_NAME)] = [](GameObject& go) -> RoleWindow* {
        return go.AddComponent<HeroExpItemWnd>();
    };
    byName[std::string(WndNameDefine::HERO_EXP_SWAP_WND_NAME)] = [](GameObject& go) -> RoleWindow* {
        return go.AddComponent<HeroExpSwapWnd>();
    };
    byName[std::string(WndNameDefine::HERO_EXP_SWAP_TIP_WND_NAME)] = [](GameObject& go) -> RoleWindow* {
        return go.AddComponent<HeroExpSwapTipWnd>();
    };
    byName[std::string(WndNameDefine::ROLE_POINT_RESET_WND_NAME)] = [](GameObject& go) -> RoleWindow* {
        return go.AddComponent<RolePointResetWnd>();
    };
    byName[std::string(WndNameDefine::SELECT_ROLE_WND_NAME)] = [](GameObject& go) -> RoleWindow* {
        return go.AddComponent<RoleSelectWnd>();
    };
    byName[std::string(WndNameDefine::ROLE_INFO_WND_NAME)] = [](GameObject& go) -> RoleWindow* {
        return go.AddComponent<RoleInfoWnd>();
    };
    byName[std::string(WndNameDefine::ROLE_RESINFO_WND_NAME)] = [](GameObject& go) -> RoleWindow* {
        return go.AddComponent<RoleResInfoWnd>();
    };
}

// The growth panels of the hero window's tab table, in its tab order.
void installRoleTabPanels() {
    // The class is a template argument, so each panel's header has to be included above; a new
    // panel needs its include and its line at its place in the order.
    addRoleTabPanel<RoleAttrPanel>(PanelNameDefine::ROLE_ATTR_PANEL);
    addRoleTabPanel<RoleAddPointPanel>(PanelNameDefine::ROLE_ADDPOINT_PANEL);
    addRoleTabPanel<RoleAdvancePanel>(PanelNameDefine::ROLE_ADVANCE_PANEL);
    addRoleTabPanel<RoleMagicAndBookPanel>(PanelNameDefine::ROLE_MAGIC_PANEL);
    addRoleTabPanel<RoleSkillPanel>(PanelNameDefine::ROLE_SKILL_PANEL);
    addRoleTabPanel<RoleTreasurePanel>(PanelNameDefine::ROLE_TREASURE_PANEL);
    addRoleTabPanel<RoleSoulPanel>(PanelNameDefine::ROLE_SOUL_PANEL);
}

} // namespace

// Each hook looks RoleManager up when it is called, not now, so this can run before the manager
// exists. Global::use yields a reference and nothing is tested here, so the manager has to be
// installed before a hook fires. The features below call these slots without including the hero
// window, which keeps the dependency pointing one way.
void installHeroWindowServices() {
    auto& h = HeroHooks::get();
    h.updateOnRoleAttrChange = [](int64_t id, int32_t key, const World::AttrValue& n, const World::AttrValue& o) {
        Global::use<RoleManager>().updateOnRoleAttrChange(id, key, n, o);
    };
    h.updateTipVisible = [](RoleDefine::RoleTipUpdateType t) { Global::use<RoleManager>().updateTipVisible(t); };
    // attrs is a pointer and goes on untested, so RoleManager is the one to deal with a null;
    // updateEquipWnd below gets references, where a list can be empty but not absent.
    h.updateHeroPoint = [](int64_t id, const std::vector<int32_t>& types, const std::vector<qz_net::kvobject>* attrs) {
        Global::use<RoleManager>().updateHeroPoint(id, types, attrs);
    };
    h.updateHeroLeftPoint = [](int64_t id, int32_t type) { Global::use<RoleManager>().updateHeroLeftPoint(id, type); };
    h.onExpRushSuccess = [] { Global::use<RoleManager>().onExpRushSuccess(); };
    h.onExpAdd = [](int64_t exp) { Global::use<RoleManager>().onExpAdd(exp); };
    h.onDisCountTagChange = [] { Global::use<RoleManager>().onDisCountTagChange(); };
    // The message belongs to the caller and is lent for the call; whatever is needed later has to
    // be copied in RoleManager.
    h.onExpRushCri = [](const qz_net::exp_rush_cri_result_s2c& m) { Global::use<RoleManager>().onExpRushCri(m); };
    h.onExpRushCriActChange = [] { Global::use<RoleManager>().onExpRushCriActChange(); };

    auto& items = ItemHooks::get();
    // Items reach the same updateTipVisible as the hero hook above, so a tip type means the same
    // from either side; both already carry RoleTipUpdateType and need no cast.
    items.roleUpdateTipVisible = [](RoleDefine::RoleTipUpdateType t) {
        Global::use<RoleManager>().updateTipVisible(t);
    };
    items.onExpItemUpdateChange = [](int32_t proto) { Global::use<RoleManager>().onExpItemUpdateChange(proto); };
    items.onExpItemdelete = [](const ItemVo& item) { Global::use<RoleManager>().onExpItemdelete(item); };
    items.updateEquipWnd = [](const std::vector<int32_t>& slots, const std::vector<qz_net::kvobject>& attrs) {
        Global::use<RoleManager>().updateEquipWnd(slots, attrs);
    };
    items.onEquipEnhanceSuccess = [] { Global::use<RoleManager>().onEquipEnhanceSuccess(); };
    items.onEquipEnchantUpdate = [] { Global::use<RoleManager>().onEquipEnchantUpdate(); };
    items.onTreasuerEnhanceSuccess = [] { Global::use<RoleManager>().onTreasuerEnhanceSuccess(); };
    items.onSoulEnhanceSuccess = [](int32_t advance) { Global::use<RoleManager>().onSoulEnhanceSuccess(advance); };
    // Feature.cpp sets the make fallback after this function returns; that is a separate member
    // from byName, so the makers entered here stay.
    installHeroGrowthWindows();
    installRoleWnd();
    installRoleTabPanels();
}

} // namespace kt

#include "features/hero_window/Feature.h"

#include "battle/flow/lineup/LineupServices.h"
#include "core/FeatureSetup.h"
#include "core/Global.h"
#include "defs/WndNameDefine.h"
#include "features/guide/GuideServices.h"
#include "features/hero_window/RoleManager.h"
#include "features/hero_window/RoleWindow.h"
#include "features/hero_window/RoleWnd.h"
#include "features/hero_window/advance/RoleAdvancePanel.h"
#include "features/hero_window/exp/HeroExpItemWnd.h"
#include "features/player/GuideTargetFinders.h"
#include "world/scene/SceneManager.h"

namespace kt::features::hero_window {
namespace {

// The tutorial presses a hero cell's go button in the open hero window; the advance button judges
// the scene the player is in; a hero window name without a window class of its own is refused.
void installHeroWindowHooks() {
    GuideHooks::get().onChooseHeroGoBtn = [](int32_t index) {
        auto* wnd =
            Global::get<RoleManager>() ? dynamic_cast<RoleWnd*>(Global::get<RoleManager>()->m_wnd.get()) : nullptr;
        if (wnd) {
            wnd->onChooseHeroGoBtn(index);
        }
    };
    Services<RoleAdvanceServices>::get().currentSceneId = [] {
        return Global::get<SceneManager>() ? Global::get<SceneManager>()->SceneId() : 0;
    };
    Services<RoleWindowFactories>::get().make = &refuseRoleWindow;
}

} // namespace

// The tutorial's targets in the hero window (a hero cell, its go-to-line-up button) and in the
// experience item window (an item cell), each by its 1-based index.
void installGuideTargets() {
    using Area = GuideTargets::AreaType;
    using W = WndNameDefine;
    static engine::Connections targets;
    targets = {};
    targets += GuideTargets::add(Area::ROLE_UI_AREA,
                                 guide_targets::inWindow<RoleWnd>(W::ROLE_WND_NAME, [](RoleWnd& w, int32_t index) {
                                     return w.getHeroWidgetByIndex(index);
                                 }));
    targets += GuideTargets::add(Area::HERO_EMBATTLE,
                                 guide_targets::inWindow<RoleWnd>(W::ROLE_WND_NAME, [](RoleWnd& w, int32_t index) {
                                     return w.getHeroGoBtnWidget(index);
                                 }));
    targets += GuideTargets::add(
        Area::HERO_EXP_RUSH_ITEM,
        guide_targets::inWindow<HeroExpItemWnd>(
            W::HERO_EXP_ITEM_WND_NAME, [](HeroExpItemWnd& w, int32_t index) { return w.getGuideWidget(index); }));
}

void registerFeature(FeatureSetup& setup) {
    setup.manager<RoleManager>();
    setup.provides([] {
        installHeroWindowServices();
        installHeroWindowHooks();
        // A line-up change updates the heroes' field records and the hero window's red dots.
        auto& h = LineupHooks::get();
        h.updateFieldInfo = [](const qz_net::field& f, const std::vector<qz_net::kvobject>* attrs) {
            if (Global::get<RoleManager>()) {
                Global::get<RoleManager>()->updateFieldInfo(f, attrs);
            }
        };
        h.updateRoleTip = [](int32_t type) {
            if (Global::get<RoleManager>()) {
                Global::get<RoleManager>()->updateTipVisible(static_cast<RoleManager::TipType>(type));
            }
        };
    });
    setup.provides(installGuideTargets);
}

} // namespace kt::features::hero_window

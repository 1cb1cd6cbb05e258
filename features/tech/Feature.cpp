#include "features/tech/Feature.h"

#include "core/FeatureSetup.h"
#include "engine/ui/UISprite.h"
#include "features/guide/GuideServices.h"
#include "features/player/GuideTargetFinders.h"
#include "features/tech/TechBuildingWnd.h"
#include "features/tech/TechHeroListWnd.h"
#include "features/tech/TechManager.h"
#include "features/tech/TechSetup.h"
#include "features/tech/TechWindows.h"

namespace kt::features::tech {
// The tutorial's targets in the technology windows: the type cell of a building type in the
// building's window, and a technology's cell in the hero technology tree.
void installGuideTargets() {
    using Area = GuideTargets::AreaType;
    static engine::Connections targets;
    targets = {};
    targets += GuideTargets::add(Area::TECH_BIG_TYPE_CHOOSE,
                                 guide_targets::inWindow<TechBuildingWnd>(
                                     WndNameDefine::TECHBUILDINGWND_WND_NAME,
                                     [](TechBuildingWnd& w, int32_t type) { return w.getGuideWidget(type); }));
    targets += GuideTargets::add(Area::TECH_ID_CHOOSE,
                                 guide_targets::inWindow<TechHeroListWnd>(
                                     WndNameDefine::TECHHEROLIST_WND_NAME,
                                     [](TechHeroListWnd& w, int32_t tech) { return w.getGuideWidget(tech); }));
}

void registerFeature(FeatureSetup& setup) {
    setup.manager<TechManager>();
    setup.provides([] {
        installTechServices();
        // The tutorial compares the level of the player's record of a technology.
        GuideHooks::get().techLevel = [](int32_t techId) -> std::optional<int32_t> {
            const TechVoPtr tech = Global::use<TechManager>().getTechDataByTechId(techId);
            if (!tech) {
                return std::nullopt;
            }
            return tech->p_level;
        };
    });
    setup.provides(installGuideTargets);
}

} // namespace kt::features::tech

#include "features/hero_window/Feature.h"

#include "battle/flow/lineup/LineupServices.h"
#include "core/FeatureSetup.h"
#include "core/Global.h"
#include "features/hero_window/RoleManager.h"

namespace kt::features::hero_window {

void registerFeature(FeatureSetup& setup) {
    setup.manager<RoleManager>();
    setup.provides([] {
        installHeroWindowServices();
        // A line-up change updates the heroes' field records and the hero window's red dots.
        auto& h = LineupHooks::get();
        h.updateFieldInfo = [](const qz_net::field& f, const std::vector<qz_net::kvobject>* attrs) {
            if (Global::roleMgr) {
                Global::roleMgr->updateFieldInfo(f, attrs);
            }
        };
        h.updateRoleTip = [](int32_t type) {
            if (Global::roleMgr) {
                Global::roleMgr->updateTipVisible(static_cast<RoleManager::TipType>(type));
            }
        };
    });
}

} // namespace kt::features::hero_window

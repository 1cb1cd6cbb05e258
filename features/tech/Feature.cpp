#include "features/tech/Feature.h"

#include "core/FeatureSetup.h"
#include "features/guide/GuideServices.h"
#include "features/tech/TechManager.h"
#include "features/tech/TechSetup.h"

namespace kt::features::tech {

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
}

} // namespace kt::features::tech

#include "features/mounts/Feature.h"

#include "core/FeatureSetup.h"
#include "features/mounts/MountsSetup.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RideUtil.h"
#include "features/settings/TipsServices.h"

namespace kt::features::mounts {

void registerFeature(FeatureSetup& setup) {
    setup.manager<RideManager>();
    setup.provides([] {
        installMountServices();
        // The mount skill tip shows a skill's effect at a level and at the next one.
        auto& tips = TipsHooks::get();
        tips.getRideSkillEffect = [](int32_t skillId, int32_t level) -> std::optional<std::string> {
            const auto skill = RideUtil::getRideSkillData(skillId, level);
            if (!skill) {
                return std::nullopt;
            }
            return skill->m_skillEffectDesc;
        };
        tips.getRideMaxSkillLevel = [] { return RideUtil::getRideMaxSkillLevel(); };
    });
}

} // namespace kt::features::mounts

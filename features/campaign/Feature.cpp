#include "features/campaign/Feature.h"

#include "core/FeatureSetup.h"
#include "features/campaign/CampaignSetup.h"
#include "features/campaign/ExChangeManager.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/MineManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/PataManager.h"
#include "features/campaign/TeamInstanceManager.h"

namespace kt::features::campaign {

void registerFeature(FeatureSetup& setup) {
    setup.manager<OutPostManager>();
    setup.manager<FiledManager>();
    setup.manager<PataManager>();
    setup.manager<MutilPlayerInstanceManager>();
    setup.manager<RobMineManager>();
    setup.manager<ExChangeManager>();
    // After the world map's own: the campaign fills the world map's field questions.
    setup.provides([] { installCampaignServices(); });
}

} // namespace kt::features::campaign

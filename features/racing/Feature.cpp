#include "features/racing/Feature.h"

#include "core/FeatureSetup.h"
#include "features/guide/GuideServices.h"
#include "features/mainui/MainUIServices.h"
#include "features/racing/RacingManager.h"

namespace kt::features::racing {

void registerFeature(FeatureSetup& setup) {
    setup.manager<RacingManager>();
    setup.windows([] { registerRacingWindows(); });
    // The main screen's racing button and the tutorial's racing conditions.
    setup.provides([] {
        auto& main = MainUIHooks::get();
        main.racingIsOver = [] { return Global::use<RacingManager>().getIsOver(); };
        main.send_racing_query_c2s = [] { Global::use<RacingManager>().send_racing_query_c2s(); };
        auto& guide = GuideHooks::get();
        guide.isInRacing = [] { return !Global::use<RacingManager>().getIsOver(); };
        guide.raceRewardType = [](int32_t outpostId) { return Global::use<RacingManager>().getRewardType(outpostId); };
    });
}

} // namespace kt::features::racing

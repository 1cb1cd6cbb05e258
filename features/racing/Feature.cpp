/*
 * Plugs the racing event into the client through its set-up entry: the manager, the window, the
 * hooks that the main screen and the tutorial call, and the tutorial's target. The hooks look the
 * manager up at each call and hold no pointer to it.
 */
#include "features/racing/Feature.h"

#include "core/FeatureSetup.h"
#include "defs/WndNameDefine.h"
#include "features/guide/GuideServices.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/GuideTargetFinders.h"
#include "features/racing/RacingManager.h"
#include "features/racing/RacingWnd.h"

namespace kt::features::racing {
// The tutorial's target in the racing window: the go button of a goal's row.
void installGuideTargets() {
    // Static, so the handle outlives this call; a repeated call assigns over it and does not keep
    // a second one.
    static engine::Connection target;
    target = GuideTargets::add(GuideTargets::AreaType::RACE_TYPE,
                               guide_targets::inWindow<RacingWnd>(WndNameDefine::RACING_WND_NAME,
                                                                  [](RacingWnd& w, int32_t goal) {
                                                                      return w.getGuideWidget(goal);
                                                                  }));
}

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
        // An outpost missing from the manager's list reads as CANNOTGET, so the tutorial needs no
        // check of its own.
        guide.raceRewardType = [](int32_t outpostId) { return Global::use<RacingManager>().getRewardType(outpostId); };
    });
    setup.provides(installGuideTargets);
}

} // namespace kt::features::racing

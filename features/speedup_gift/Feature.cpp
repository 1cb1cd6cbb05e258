#include "features/speedup_gift/Feature.h"

#include "core/FeatureSetup.h"
#include "features/mainui/MainUIServices.h"
#include "features/speedup_gift/SpeedUpGiftManager.h"

namespace kt::features::speedup_gift {

void registerFeature(FeatureSetup& setup) {
    setup.manager<SpeedUpGiftManager>();
    setup.windows([] { registerSpeedUpGiftWindows(); });
    // The main screen's event button asks for the ranking, whose answer opens the window.
    setup.provides([] {
        MainUIHooks::get().send_speedup_gift_rank_c2s = [] {
            Global::use<SpeedUpGiftManager>().send_speedup_gift_rank_c2s();
        };
    });
}

} // namespace kt::features::speedup_gift

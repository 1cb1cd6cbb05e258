#include "features/gold_egg/Feature.h"

#include "core/FeatureSetup.h"
#include "features/gold_egg/GoldEggManager.h"
#include "features/gold_egg/ServerGiftManager.h"
#include "features/mainui/MainUIServices.h"
#include "features/world_map/WorldMapServices.h"

namespace kt::features::gold_egg {

void registerFeature(FeatureSetup& setup) {
    setup.manager<ServerGiftManager>();
    setup.manager<GoldEggManager>();
    // The main screen's gold-egg button asks for the event's panel; a finished scene change lets a
    // waiting server gift be announced.
    setup.provides([] {
        MainUIHooks::get().goldEggOpenWnd = [] { goldEggManager().onOpenGoldEggWnd(); };
        WorldMapHooks::get().serverGiftOnChangeSceneFin = [] { serverGiftManager().OnChangeSceneFin(); };
    });
}

} // namespace kt::features::gold_egg

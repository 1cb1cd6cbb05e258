#include "features/charging/Feature.h"

#include "core/FeatureSetup.h"
#include "features/charging/ChargeManager.h"
#include "features/city/CityServices.h"
#include "features/items/TaskObtainWnd.h"
#include "features/mainui/MainUIServices.h"
#include "features/tech/TechServices.h"
#include "features/world_map/WorldMapServices.h"

namespace kt::features::charging {

void registerFeature(FeatureSetup& setup) {
    setup.manager<ChargeManager>();
    setup.windows([] { registerChargeWindows(); });
    // The ways into the charge window from the main screen, the city, the technologies and the
    // item sources, and the city's question whether a card is held.
    setup.provides([] {
        auto open = [](int32_t chargeId, int32_t tab, int32_t extra) {
            chargeManager().onOpenChargeWnd(chargeId, tab, extra);
        };
        MainUIHooks::get().onOpenChargeWnd = open;
        ItemSourceHooks::get().onOpenChargeWnd = open;
        TechHooks::get().onOpenChargeWnd = open;
        auto& city = CityHooks::get();
        city.onOpenChargeWnd = open;
        city.getIshaveCard = [](int32_t type) { return chargeManager().getIshaveCard(type); };
        // The store prices load when the main city shows.
        WorldMapHooks::get().initLocalItemPrice = [] { chargeManager().initLocalItemPrice(); };
    });
}

} // namespace kt::features::charging

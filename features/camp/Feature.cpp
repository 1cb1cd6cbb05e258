#include "features/camp/Feature.h"

#include "core/FeatureSetup.h"
#include "features/camp/CampManager.h"
#include "features/chat/ChatServices.h"
#include "features/mainui/MainUIServices.h"

namespace kt::features::camp {

void registerFeature(FeatureSetup& setup) {
    setup.manager<CampManager>();
    // The chat's camp channel and the main screen's camp position button.
    setup.provides([] {
        ChatHooks::get().isHaveForce = [] { return Global::use<CampManager>().getIsHaveForce(); };
        MainUIHooks::get().send_force_query_position_list_c2s = [] {
            Global::use<CampManager>().send_force_query_position_list_c2s();
        };
    });
}

} // namespace kt::features::camp

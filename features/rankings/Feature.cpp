#include "features/rankings/Feature.h"

#include "core/FeatureSetup.h"
#include "features/arena/ArenaServices.h"
#include "features/guide/GuideServices.h"
#include "features/rankings/RankManager.h"

namespace kt::features::rankings {

void registerFeature(FeatureSetup& setup) {
    setup.manager<RankManager>();
    setup.windows([] { registerRankWindows(); });
    // The city's ranking building asks for the player's own places; the reply opens the overview.
    setup.provides([] {
        GuideHooks::get().send_rank_query_self_indexs_c2s = [] {
            Global::use<RankManager>().send_rank_query_self_indexs_c2s();
        };
        // The arena's ranking button asks for the arena list; the reply opens its window.
        ArenaHooks::get().send_rank_infos_c2s = [](int32_t type) {
            Global::use<RankManager>().send_rank_infos_c2s(type);
        };
    });
}

} // namespace kt::features::rankings

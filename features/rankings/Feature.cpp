#include "features/rankings/Feature.h"

#include "core/FeatureSetup.h"
#include "defs/BuildingDefine.h"
#include "features/arena/ArenaServices.h"
#include "features/city/map/BuildingEntries.h"
#include "features/guide/GuideServices.h"
#include "features/rankings/RankManager.h"

namespace kt::features::rankings {
namespace {

// A tap on the ranking building asks for the player's own places; the reply opens the overview.
void addRankingEntry() {
    BuildingEntries::add(static_cast<int32_t>(BuildingDefine::BuildingType::PAIHANGBANG), [](const CityMapBuilding&) {
        Global::use<RankManager>().send_rank_query_self_indexs_c2s();
        return true;
    });
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<RankManager>();
    setup.windows([] { registerRankWindows(); });
    setup.provides([] { addRankingEntry(); });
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

#include "features/city_queues/Feature.h"

#include "core/FeatureSetup.h"
#include "features/city/BuildingUtil.h"
#include "features/city_queues/BuildingResManager.h"
#include "features/city_queues/CityQueueSetup.h"
#include "features/guide/GuideServices.h"
#include "features/mainui/MainUIServices.h"
#include "features/settings/SimpleWndManager.h"

namespace kt::features::city_queues {
namespace {

// The resource buildings' output and storage, for the tutorial, the resource bars and the lord's
// information window.
void installResourceHooks() {
    GuideHooks::get().resCanGain = [](int32_t resType) {
        return Global::use<BuildingResManager>().checkResCanGain(resType);
    };
    auto& main = MainUIHooks::get();
    main.getIsHaveReachBuildingMaxLimitAndNotOver = [] {
        return Global::use<BuildingResManager>().getIsHaveReachBuildingMaxLimitAndNotOver();
    };
    // The resource bar's one-key collect.
    main.send_building_res_collect_one_key_c2s = [] {
        Global::use<BuildingResManager>().send_building_res_collect_one_key_c2s();
    };
    auto& simple = SimpleWndHooks::get();
    simple.getResHourOutput = [](int32_t resType) -> std::optional<int64_t> {
        const auto* output = Global::use<BuildingResManager>().getResOutputDataByBuildingtype(
            BuildingUtil::getBuildingTypeByResType(resType));
        if (!output) {
            return std::nullopt;
        }
        return output->hour_total_output;
    };
    simple.getResTotalCapacityByResType = [](int32_t resType) {
        return Global::use<BuildingResManager>().getResTotalCapacityByResType(resType);
    };
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<BuildingResManager>();
    // After the city map's: resource buildings collect on a tap.
    setup.provides([] {
        installCityQueueServices();
        installResourceHooks();
    });
    setup.windows([] { registerCityQueueWindows(); });
}

} // namespace kt::features::city_queues

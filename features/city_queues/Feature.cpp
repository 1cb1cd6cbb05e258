#include "features/city_queues/Feature.h"

#include "core/FeatureSetup.h"
#include "features/city/BuildingUtil.h"
#include "features/city_queues/BuildingResManager.h"
#include "features/city_queues/CityQueueSetup.h"
#include "features/city_queues/ConstructSpeedUpWnd.h"
#include "features/guide/GuideServices.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/GuideTargetFinders.h"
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

// The tutorial's target in the speed-up window: the use button of an item prototype's cell.
void installGuideTargets() {
    static engine::Connection target;
    target = GuideTargets::add(GuideTargets::AreaType::CONSTRUCT_SEPPD_UP_CHOOSE,
                               guide_targets::inWindow<ConstructSpeedUpWnd>(
                                   ConstructSpeedUpWnd::WND,
                                   [](ConstructSpeedUpWnd& w, int32_t proto) { return w.getGuideWidget(proto); }));
}

void registerFeature(FeatureSetup& setup) {
    setup.manager<BuildingResManager>();
    // After the city map's: resource buildings collect on a tap.
    setup.provides([] {
        installCityQueueServices();
        installResourceHooks();
    });
    setup.provides(installGuideTargets);
    setup.windows([] { registerCityQueueWindows(); });
}

} // namespace kt::features::city_queues

#include "features/shops/Feature.h"

#include "core/FeatureSetup.h"
#include "features/city/CityServices.h"
#include "features/items/ItemPopupServices.h"
#include "features/shops/BlackMarketManager.h"

namespace kt::features::shops {

void registerFeature(FeatureSetup& setup) {
    setup.manager<BlackMarketManager>();
    setup.windows([] { registerBlackMarketWindows(); });
    // The card window's prices and the purchases it pays for, and the city's discount tip over the
    // market building.
    setup.provides([] {
        auto& popup = ItemPopupHooks::get();
        popup.getCollegeShopGoodPrice = [](int32_t id) { return blackMarketManager().getCollegeShopGoodPrice(id); };
        popup.getResBoughtTimes = [](int32_t id) { return blackMarketManager().getResBoughtTimes(id); };
        popup.send_bm_college_buy_c2s = [](int32_t id, int32_t count, int32_t slot) {
            blackMarketManager().send_bm_college_buy_c2s(id, count, slot);
        };
        popup.send_bm_sundry_buy_c2s = [](int32_t id, int32_t slot) {
            blackMarketManager().send_bm_sundry_buy_c2s(id, slot);
        };
        popup.send_bm_res_buy_c2s = [](int32_t id, int32_t slot) {
            blackMarketManager().send_bm_res_buy_c2s(id, slot);
        };
        CityHooks::get().collegeDiscountTag = [] { return blackMarketManager().data().m_college_discount_act_tag; };
    });
}

} // namespace kt::features::shops

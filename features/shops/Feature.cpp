#include "features/shops/Feature.h"

#include "core/FeatureSetup.h"
#include "core/Global.h"
#include "features/city/CityServices.h"
#include "features/items/ItemPopupServices.h"
#include "features/league/LeagueServices.h"
#include "features/lord/LordServices.h"
#include "features/mainui/MainUIServices.h"
#include "features/quests/QuestBoardServices.h"
#include "features/shops/BlackMarketManager.h"
#include "features/shops/BlackMarketUIWnd.h"
#include "features/world_map/WorldCityBuilding.h"
#include "features/world_map/WorldManager.h"
#include "features/shops/BuyresMananger.h"
#include "features/shops/CrossLimit.h"
#include "ui/fly/FlyWordHooks.h"

namespace kt::features::shops {

void registerFeature(FeatureSetup& setup) {
    setup.manager<BlackMarketManager>();
    setup.manager<BuyresMananger>();
    setup.manager<CrossLimitManager>();
    setup.windows([] {
        registerBlackMarketWindows();
        registerBuyResWindows();
        registerCrossLimitWindows();
    });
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
        // The market hall stands in the city's market building.
        auto& hall = MarketHallHooks::get();
        hall.showMarketBuilding = [](std::function<void()> ready) {
            worldManager().setShowBuilding(MainCityCameraType::BLACKMARKET, std::move(ready), false);
        };
        hall.marketBuilding = []() -> engine::GameObject* {
            WorldCityBuilding* b = Global::worldMgr ? worldManager().getBuilding(MainCityCameraType::BLACKMARKET)
                                                    : nullptr;
            return b ? b->CityGo.get() : nullptr;
        };
    });
    // The ways to get more of a resource: the server's shortfall errors, the main screen's resource
    // bar, the quest board's deposit, the college's stone and the league shops' resource bar.
    setup.provides([] {
        auto& fly = Services<FlyWordHooks>::get();
        fly.openBuyMoneyWnd = [](bool own) { buyResManager().openBuyMoneyWnd(own); };
        fly.openBuyGoldWnd = [](bool own) { buyResManager().openBuyGoldWnd(own); };
        fly.openBuyPhysicalWnd = [](bool own) { buyResManager().openBuyPhysicalWnd(own); };
        fly.openBuyStoneWnd = [](bool own) { buyResManager().openBuyStoneWnd(own); };
        fly.openGetScoreTipWnd = [](bool own) { buyResManager().openGetScoreTipWnd(own); };
        auto& main = MainUIHooks::get();
        main.openBuyMoneyWnd = [](bool isauto) { buyResManager().openBuyMoneyWnd(isauto); };
        main.openBuyPhysicalWnd = [](bool isauto) { buyResManager().openBuyPhysicalWnd(isauto); };
        main.openBuyStoneWnd = [](bool self) { buyResManager().openBuyStoneWnd(self); };
        main.crossLimitOpenWnd = [] { crossLimitManager().openWnd(); };
        auto& quests = QuestBoardHooks::get();
        quests.openBuyGoldWnd = [](bool self) { buyResManager().openBuyGoldWnd(self); };
        quests.openBuyMoneyWnd = [](bool isauto) { buyResManager().openBuyMoneyWnd(isauto); };
        LordHooks::get().openBuyStoneWnd = [](bool self) { buyResManager().openBuyStoneWnd(self); };
        LeagueHooks::get().buyResByType = [](int32_t restype) { buyResManager().onBuyResByType(restype); };
    });
}

} // namespace kt::features::shops

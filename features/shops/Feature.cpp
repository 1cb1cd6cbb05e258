/*
 * Connects the shops to the rest of the game. registerFeature hands FeatureSetup the three shop
 * managers and a callback that registers their windows, then fills the hook objects through which
 * other features reach the shops without calling the managers directly. The hooks capture nothing
 * and look their manager up when they are called, so filling them needs no manager to exist yet.
 * Most simply forward their arguments.
 */
#include "features/shops/Feature.h"

#include "core/FeatureSetup.h"
#include "core/Global.h"
#include "features/campaign/CampaignServices.h"
#include "features/camp/CampServices.h"
#include "features/city/CityServices.h"
#include "features/items/ItemPopupServices.h"
#include "features/league/LeagueServices.h"
#include "features/lord/LordServices.h"
#include "features/mainui/MainUIServices.h"
#include "features/quests/QuestBoardServices.h"
#include "features/shops/BlackMarketManager.h"
#include "features/shops/BlackMarketUIWnd.h"
#include "features/shops/BuyresMananger.h"
#include "features/shops/CrossLimit.h"
#include "features/world_map/WorldCityBuilding.h"
#include "features/world_map/WorldManager.h"
#include "ui/fly/FlyWordHooks.h"

namespace kt::features::shops {

void registerFeature(FeatureSetup& setup) {
    setup.manager<BlackMarketManager>();
    setup.manager<BuyresMananger>();
    setup.manager<CrossLimitManager>();
    // The registrations are wrapped in a callback, so when they run is up to FeatureSetup.
    setup.windows([] {
        registerBlackMarketWindows();
        registerBuyResWindows();
        registerCrossLimitWindows();
    });
    // The card window's prices and the purchases it pays for, and the city's discount tip over the
    // market building.
    setup.provides([] {
        // Held by reference: the assignments below must reach the shared hook object, not a copy
        // of it.
        auto& popup = ItemPopupHooks::get();
        popup.getCollegeShopGoodPrice = [](int32_t id) {
            return Global::use<BlackMarketManager>().getCollegeShopGoodPrice(id);
        };
        popup.getResBoughtTimes = [](int32_t id) { return Global::use<BlackMarketManager>().getResBoughtTimes(id); };
        // Only the college purchase carries a count, placed between id and slot. The sundry and
        // resource purchases below take id and slot alone, so the argument orders are not
        // interchangeable.
        popup.send_bm_college_buy_c2s = [](int32_t id, int32_t count, int32_t slot) {
            Global::use<BlackMarketManager>().send_bm_college_buy_c2s(id, count, slot);
        };
        popup.send_bm_sundry_buy_c2s = [](int32_t id, int32_t slot) {
            Global::use<BlackMarketManager>().send_bm_sundry_buy_c2s(id, slot);
        };
        popup.send_bm_res_buy_c2s = [](int32_t id, int32_t slot) {
            Global::use<BlackMarketManager>().send_bm_res_buy_c2s(id, slot);
        };
        // Reads the tag anew on each call, so the city sees a changed discount without being told
        // about it.
        CityHooks::get().collegeDiscountTag = [] {
            return Global::use<BlackMarketManager>().data().m_college_discount_act_tag;
        };
        // The market hall stands in the city's market building.
        auto& hall = MarketHallHooks::get();
        // The callback is moved on to WorldManager, so this hook must not use it afterwards.
        hall.showMarketBuilding = [](std::function<void()> ready) {
            Global::use<WorldManager>().setShowBuilding(MainCityCameraType::BLACKMARKET, std::move(ready), false);
        };
        hall.marketBuilding = []() -> engine::GameObject* {
            // Gives null both when there is no WorldManager and when it has no such building, so
            // callers have to check the result. The test with get comes first because the hook may
            // be called without a WorldManager.
            WorldCityBuilding* b = Global::get<WorldManager>()
                                       ? Global::use<WorldManager>().getBuilding(MainCityCameraType::BLACKMARKET)
                                       : nullptr;
            return b ? b->CityGo.get() : nullptr;
        };
    });
    // The ways to get more of a resource: the server's shortfall errors, the main screen's resource
    // bar, the quest board's deposit, the college's stone, the league shops' resource bar and the camp
    // donation window's resource bar.
    setup.provides([] {
        auto& fly = Services<FlyWordHooks>::get();
        fly.openBuyMoneyWnd = [](bool own) { Global::use<BuyresMananger>().openBuyMoneyWnd(own); };
        fly.openBuyGoldWnd = [](bool own) { Global::use<BuyresMananger>().openBuyGoldWnd(own); };
        fly.openBuyPhysicalWnd = [](bool own) { Global::use<BuyresMananger>().openBuyPhysicalWnd(own); };
        fly.openBuyStoneWnd = [](bool own) { Global::use<BuyresMananger>().openBuyStoneWnd(own); };
        fly.openGetScoreTipWnd = [](bool own) { Global::use<BuyresMananger>().openGetScoreTipWnd(own); };
        auto& main = MainUIHooks::get();
        main.openBuyMoneyWnd = [](bool isauto) { Global::use<BuyresMananger>().openBuyMoneyWnd(isauto); };
        main.openBuyPhysicalWnd = [](bool isauto) { Global::use<BuyresMananger>().openBuyPhysicalWnd(isauto); };
        main.openBuyStoneWnd = [](bool self) { Global::use<BuyresMananger>().openBuyStoneWnd(self); };
        // Returns before any window is there: it only asks the server for the pool, and the window
        // opens when that arrives.
        main.crossLimitOpenWnd = [] { Global::use<CrossLimitManager>().openWnd(); };
        auto& quests = QuestBoardHooks::get();
        quests.openBuyGoldWnd = [](bool self) { Global::use<BuyresMananger>().openBuyGoldWnd(self); };
        quests.openBuyMoneyWnd = [](bool isauto) { Global::use<BuyresMananger>().openBuyMoneyWnd(isauto); };
        LordHooks::get().openBuyStoneWnd = [](bool self) { Global::use<BuyresMananger>().openBuyStoneWnd(self); };
        // League, campaign and camp pass a resource type and leave the choice of window to
        // BuyresMananger, while the hooks above name one window each. The campaign's member is
        // called onBuyResByType, the other two buyResByType.
        LeagueHooks::get().buyResByType = [](int32_t restype) {
            Global::use<BuyresMananger>().onBuyResByType(restype);
        };
        CampaignHooks::get().onBuyResByType = [](int32_t restype) {
            Global::use<BuyresMananger>().onBuyResByType(restype);
        };
        CampHooks::get().buyResByType = [](int32_t restype) { Global::use<BuyresMananger>().onBuyResByType(restype); };
    });
}

} // namespace kt::features::shops

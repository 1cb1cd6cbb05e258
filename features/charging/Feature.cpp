#include "features/charging/Feature.h"

#include "core/FeatureSetup.h"
#include "features/charging/ChargeManager.h"
#include "features/charging/ChargeStore.h"
#include "features/charging/StoreFlows.h"
#include "features/city/CityServices.h"
#include "features/items/sources/TaskObtainWnd.h"
#include "features/mainui/MainUIServices.h"
#include "features/tech/TechServices.h"
#include "features/world_map/WorldMapServices.h"

namespace kt::features::charging {

namespace {

// The store flows are made with the charge manager (and here again should the native bridge they
// ride on have come later); a flow the build's switches leave out answers as a refused purchase.
void installStoreHooks() {
    auto& flows = StoreFlowHooks::get();
    flows.iosBuy = [](const std::string& productId, const std::string& chargeId, std::function<void(bool)> done) {
        installStoreFlows();
        IosStoreFlow::instance()->Buy(productId, chargeId, std::move(done));
    };
    flows.iosProductPrice = [](const std::string& productId) {
        installStoreFlows();
        return IosStoreFlow::instance()->getProductPrice(productId).value_or("");
    };
    auto myCard = [](const std::string& chargeId, std::function<void(bool)> done, bool own) {
        installStoreFlows();
        MyCardFlow* flow = MyCardFlow::instance();
        if (!flow) {
            if (done) {
                done(false);
            }
            return;
        }
        own ? flow->BuyMyCard(chargeId, std::move(done)) : flow->Buy(chargeId, std::move(done));
    };
    flows.myCardBuy = [myCard](const std::string& id, std::function<void(bool)> done) { myCard(id, done, false); };
    flows.myCardBuyMyCard = [myCard](const std::string& id, std::function<void(bool)> done) { myCard(id, done, true); };
    flows.myCardPrice = [](int32_t chargeId) { return MyCardFlow::price(std::to_string(chargeId)); };
    flows.myCardIsInActivity = [] { return MyCardFlow::isInActivity(); };
    flows.myCardCheckActivity = [] {
        installStoreFlows();
        MyCardFlow::checkActivity();
    };
    flows.oneStoreBuy = [](int32_t chargeId, std::function<void(bool)> done) {
        installStoreFlows();
        OneStoreFlow* flow = OneStoreFlow::instance();
        if (!flow) {
            if (done) {
                done(false);
            }
            return;
        }
        flow->Buy(chargeId, std::move(done));
    };
    flows.oneStorePrice = [](int32_t chargeId) { return OneStoreFlow::price(std::to_string(chargeId)); };
    auto bluePay = [](bool coins) {
        installStoreFlows();
        if (BluePayFlow* flow = BluePayFlow::instance()) {
            coins ? flow->blueCoins() : flow->pay();
        }
    };
    flows.bluePay = [bluePay] { bluePay(false); };
    flows.blueCoins = [bluePay] { bluePay(true); };
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<ChargeManager>();
    setup.windows([] { registerChargeWindows(); });
    // The ways into the charge window from the main screen, the city, the technologies and the
    // item sources, and the city's question whether a card is held.
    setup.provides([] {
        auto open = [](int32_t chargeId, int32_t tab, int32_t extra) {
            Global::use<ChargeManager>().onOpenChargeWnd(chargeId, tab, extra);
        };
        MainUIHooks::get().onOpenChargeWnd = open;
        ItemSourceHooks::get().onOpenChargeWnd = open;
        TechHooks::get().onOpenChargeWnd = open;
        auto& city = CityHooks::get();
        city.onOpenChargeWnd = open;
        city.getIshaveCard = [](int32_t type) { return Global::use<ChargeManager>().getIshaveCard(type); };
        // The store prices load when the main city shows.
        WorldMapHooks::get().initLocalItemPrice = [] { Global::use<ChargeManager>().initLocalItemPrice(); };
        installStoreHooks();
    });
}

} // namespace kt::features::charging

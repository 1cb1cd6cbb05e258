// Against the loopback peer: the login gift of a day reached is taken and its gold arrives; a
// time-limited pack bought in the store (the recording activity's "purchase", the adapter's order
// submitted to the peer's order server) is credited as the game server would: the charge, then
// the pack marked bought with its rewards shown and its gold given.
#include "defs/AttrKeyDefine.h"
#include "features/charging/ChargeManager.h"
#include "features/offers/LimitPacketManager.h"
#include "features/offers/LimitPacketWnd.h"
#include "features/offers/MonthActivityManager.h"
#include "features/offers/MonthActivityWnd.h"
#include "features/offers/NewGiftManager.h"
#include "features/offers/NewGiftWnd.h"
#include "features/player/MainCharManager.h"
#include "platform/AndroidBridge.h"
#include "platform/FakeActivity.h"
#include "platform/PlatformAdapters.h"
#include "tools/peer/OfferAnswers.h"
#include "tools/peer/testing/ShopHarness.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Both ids are rows of recharge_proto. 8 is also the row of time_limit_pack_proto, and 21 is the
// charge id the monthly offer is given below. The peer's charge side and its offer side are set up
// under the same ids, which is how a charge for pack_8 ends as credit for pack 8.
constexpr int32_t PACK = 8;
constexpr int32_t OFFER = 21;

// Runs the client against a peer that holds two worlds: shops knows what can be charged, offers
// knows what a charge or a claim gives. A test boots, acts through a window, then checks the
// client's managers and both worlds.
class OffersEndToEndTest : public testing::ShopHarness {
protected:
    // The order matters: the tables come first, then the shops, then the offer answers built on
    // them, then the contents of both worlds, and last the store and the push connection.
    void SetUp() override {
        ShopHarness::SetUp();
        // The offers' windows tapped here are the shipped ones, on their own layouts.
        useShippedContent();
        // Only the tables the purchases need are fed. No login gift rows are among them, so the
        // first test meets the packaged ones. Each goolgleplay_id has to equal the SKU given to
        // the peer's worlds further down, or the product bought and the product credited would not
        // match.
        tables.feed(R"({
          "recharge_proto": {"8": {"type": 20, "price": 6, "us_price": 0.99, "itemdes": "Pack 8", "vipexp": 60,
                                   "goolgleplay_id": "pack_8"},
                             "21": {"type": 21, "price": 30, "us_price": 4.99, "itemdes": "Hero offer",
                                    "vipexp": 300, "goolgleplay_id": "hero_21"}},
          "time_limit_pack_proto": {"8": {"type": 1, "percent": 300, "rewards": [[4, 100]], "order": 1}},
          "time_limit_pack_type_proto": {"1": {"direction": 1, "roletextpath": "tex_a", "isturn": 0,
                                               "rect": [400, 500], "texturepos": [0, 0], "color": [255, 0, 0],
                                               "bgcolor": [0, 0, 0]}}})");
        // The offer answers take pointers to the items, channels and shops, and shops is
        // dereferenced just below, so this has to come before them.
        openShops();
        offers = std::make_unique<peer::OfferAnswers>(*peer, &world, items.get(), channels.get(), shops.get());
        shops->with([](peer::PeerShopWorld& w) {
            w.packs[PACK] = {"pack_8", 0, 0};
            w.packs[OFFER] = {"hero_21", 0, 0};
        });
        // With two days reached and day 1 received, day 2 is the one day to claim and day 3 is
        // still locked. The gold rewards differ for each test: starting from 100, the gift's 20
        // makes 120, the pack's 100 makes 200 and the monthly offer's 50 makes 150, so a sum tells
        // which reward arrived.
        offers->with([](peer::PeerOfferWorld& w) {
            w.loginDays = 2;
            w.received = {1};
            w.giftRewards[2] = {qz_net::rw(4, 20)};
            w.packActive = 1;
            w.packs = {{PACK, "pack_8", 0, 3600, {qz_net::rw(4, 100)}}};
            w.monthStatus = 1;
            w.monthLeftSec = 3600;
            w.monthHero = 300100;
            w.monthRewards = {qz_net::rw(4, 50)};
            w.monthChargeId = OFFER;
            w.monthSku = "hero_21";
        });
        // Kept under its concrete type because the tests call charge_cb on it to play the store's
        // answer; the same object is the channel the client buys through.
        store = std::make_shared<PlatformAndroidGooglePlay>();
        useChannel(store);
        announcePushConnection();
    }
    // The answers were built on the peer and on plain pointers to the items, channels and shops,
    // which do not keep those alive. This override lets the harness drop them while the things
    // they point to still exist.
    void dropFeatureAnswers() override { offers.reset(); }
    std::unique_ptr<peer::OfferAnswers> offers;
    std::shared_ptr<PlatformAndroidGooglePlay> store;
};

TEST_F(OffersEndToEndTest, TheLoginGiftOfADayReachedIsTaken) {
    // Has to come before the window opens, since the checks at the end read the recorded arguments
    // of that opening.
    watchOpens("BoxSuccessWnd");
    ASSERT_TRUE(bootToWorld()) << trace();
    NewGiftManager& gift = Global::use<NewGiftManager>();
    ASSERT_TRUE(runUntil([&] { return gift.getIsCanGetReward(2); })) << "the world start carries the days";
    EXPECT_TRUE(gift.getIsHadGetReward(1));
    EXPECT_FALSE(gift.getIsCanGetReward(3));
    // Opening takes some frames: m_wnd is empty until the window is there, and cellOf gives null
    // until the day's page is built. The wait below covers both and leaves the cell in day.
    Global::use<PopWindowManager>().open(NewGiftManager::WND, {});
    NewGiftCell* day = nullptr;
    ASSERT_TRUE(runUntil([&] {
        day = gift.m_wnd ? gift.m_wnd->cellOf(2) : nullptr;
        return day != nullptr;
    })) << trace();
    ASSERT_TRUE(tap(day->gameObject()->findChild("getBtn"))) << trace();
    // Waits for the received mark and the gold together, so it does not matter which of the two
    // reaches the client first.
    ASSERT_TRUE(runUntil([&] { return gift.getIsHadGetReward(2) && gold() == 120; })) << trace();
    ASSERT_TRUE(runUntil([&] { return !opensOf("BoxSuccessWnd").empty(); }));
    // The first index picks the first opening and the second its first argument, the reward type
    // that tells the reward window which feature opened it.
    EXPECT_EQ(std::any_cast<int32_t>(opensOf("BoxSuccessWnd")[0][0]), NewGiftManager::REWARD_TYPE);
    EXPECT_FALSE(gift.getIsAllGet()) << "the packaged table has more days";
    offers->with([](peer::PeerOfferWorld& w) { EXPECT_EQ(w.received, (std::vector<int32_t>{1, 2})); });
    // A second claim of the same day is refused by the server and changes nothing.
    gift.send_fresh_gift_reward_c2s(2);
    // The condition never holds, so this runs to its limit of 300 and gives the server's answer
    // time to arrive. The result is ignored on purpose; the checks that follow show that neither
    // the list nor the gold moved.
    runUntil([] { return false; }, 300);
    EXPECT_EQ(gift.data().p_recved_list, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(gold(), 120);
}

TEST_F(OffersEndToEndTest, APackBoughtInTheStoreIsMarkedBought) {
    watchOpens("BoxSuccessWnd");
    ASSERT_TRUE(bootToWorld()) << trace();
    // The credit comes from the server after the order, not from the tap, so the test makes sure
    // of the push connection before it buys anything.
    ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
    LimitPacketManager& packs = Global::use<LimitPacketManager>();
    ASSERT_TRUE(runUntil([&] { return packs.getIsInActivity(); }));
    EXPECT_FALSE(packs.getLimitPacketIsCharged(PACK));
    Global::use<PopWindowManager>().open(LimitPacketManager::WND, {});
    LimitPacketCell* cell = nullptr;
    ASSERT_TRUE(runUntil([&] {
        cell = packs.m_wnd ? packs.m_wnd->cellOf(PACK) : nullptr;
        return cell != nullptr;
    })) << trace();
    FakeActivity* activity = AndroidBridge::fakeActivity();
    ASSERT_TRUE(activity);
    ASSERT_TRUE(tap(cell->gameObject()->findChildExact("node/rolepanel/content/buyBtn"))) << trace();
    // The tap has to end in a "purchase" call on the activity whose first argument is the SKU from
    // the recharge row, not the charge id.
    const FakeActivity::Call* purchase = activity->last("purchase");
    ASSERT_TRUE(purchase);
    EXPECT_EQ(nativeString(purchase->args.at(0)), "pack_8");
    // The test plays the store's answer itself. The productId repeats the SKU just asked for, and
    // from here the order goes to the peer, which credits pack 8.
    store->charge_cb({R"({"productId":"pack_8","orderId":"GPA.8"})"});
    ASSERT_TRUE(runUntil([&] { return packs.getLimitPacketIsCharged(PACK) && gold() == 200; })) << trace();
    ASSERT_TRUE(runUntil([&] { return !opensOf("BoxSuccessWnd").empty(); }));
    EXPECT_EQ(std::any_cast<int32_t>(opensOf("BoxSuccessWnd")[0][0]), LimitPacketManager::REWARD_TYPE);
    // The notice is let go when the reward window of its type closes. That window is still open
    // here, so the notice has to be there.
    ASSERT_TRUE(packs.pendingBuy()) << "the notice waits for the reward window";
    EXPECT_EQ(packs.pendingBuy()->buy_id, PACK);
    // Comparing with a list of one entry also catches a double credit: {8, 8} would fail. Both
    // worlds are asked because one records the charge and the other what the offer gave.
    offers->with([](peer::PeerOfferWorld& w) { EXPECT_EQ(w.credited, std::vector<int32_t>{PACK}); });
    shops->with([](peer::PeerShopWorld& w) { EXPECT_EQ(w.credited, std::vector<int32_t>{PACK}); });
    // The open window shows the pack bought.
    ASSERT_TRUE(packs.m_wnd);
    // Looked up again instead of using cell, as a refresh of the list may have given the page to
    // another pack.
    LimitPacketCell* shown = packs.m_wnd->cellOf(PACK);
    ASSERT_TRUE(shown);
    engine::GameObject* mark = widget::childAt(shown->gameObject(), "node/rolepanel/content/hadbuy");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->activeSelf());
}

// Follows the same road as the pack, with charge id 21 and SKU hero_21, but the offer's window
// also keeps a waiting state from the tap until the store answers.
TEST_F(OffersEndToEndTest, TheMonthlyOfferBoughtInTheStoreShowsBought) {
    watchOpens("BoxSuccessWnd");
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
    MonthActivityManager& month = Global::use<MonthActivityManager>();
    ASSERT_TRUE(runUntil([&] { return month.getIsOpen(); }));
    EXPECT_FALSE(month.getIsBought());
    Global::use<PopWindowManager>().open(MonthActivityManager::WND, {});
    ASSERT_TRUE(runUntil([&] { return bool(month.m_wnd); })) << trace();
    FakeActivity* activity = AndroidBridge::fakeActivity();
    ASSERT_TRUE(activity);
    ASSERT_TRUE(tap(month.m_wnd->gameObject()->findChildExact("sellform/buyBtn"))) << trace();
    const FakeActivity::Call* purchase = activity->last("purchase");
    ASSERT_TRUE(purchase);
    EXPECT_EQ(nativeString(purchase->args.at(0)), "hero_21");
    // Checked before charge_cb is called, while the purchase has been asked for and nothing has
    // answered it yet.
    EXPECT_TRUE(month.m_wnd->waitingStore());
    store->charge_cb({R"({"productId":"hero_21","orderId":"GPA.21"})"});
    // 100 gold at the start and 50 from the offer make 150. Both the buy tag and the gold have to
    // arrive.
    ASSERT_TRUE(runUntil([&] { return month.getIsBought() && gold() == 150; })) << trace();
    ASSERT_TRUE(runUntil([&] { return !opensOf("BoxSuccessWnd").empty(); }));
    EXPECT_EQ(std::any_cast<int32_t>(opensOf("BoxSuccessWnd")[0][0]), MonthActivityManager::REWARD_TYPE);
    ASSERT_TRUE(month.m_wnd);
    engine::GameObject* mark = widget::childAt(month.m_wnd->gameObject(), "sellform/hadbuyform");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->activeSelf());
    offers->with([](peer::PeerOfferWorld& w) { EXPECT_EQ(w.credited, std::vector<int32_t>{OFFER}); });
}

} // namespace
} // namespace kt

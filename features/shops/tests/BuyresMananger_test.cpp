// The resource purchase prompts: the stamina price row and its discount, the dialogs and what their
// buttons do, the dispatch by resource type, the shortfall errors, and the purchase and activity
// reports.
#include "defs/SceneDefine.h"
#include "engine/Time.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/TipSources.h"
#include "features/shops/BlackMarketUIWnd.h"
#include "features/shops/BuyMoneyWnd.h"
#include "features/shops/tests/ShopTestSupport.h"
#include "protocol/offer_fund_giftcard.h"
#include "protocol/role_stamina.h"
#include "tools/peer/testing/ShippedTables.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

// The second element of physical_price is the gold price. The rows are picked to cover the cases:
// row "3" and the rows past "5" are missing, row "1" at 80 % gives a whole 8, row "2" at 80 %
// falls below 1, and row "5" has no second element.
constexpr const char* PROMPT_TABLES = R"({
  "times_price_proto": {"0": {"physical_price": [0, 100]}, "1": {"physical_price": [0, 10]},
                        "2": {"physical_price": [0, 1]}, "4": {"physical_price": [0, 40]},
                        "5": {"physical_price": [7]}},
  "misc_common_proto": {"1": {"buyphy_num": 120}},
  "activity_discount_proto": {"17": {"discount": 80}}
})";

class BuyresTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        tables.feed(PROMPT_TABLES);
        for (const char* name : {"BarWnd", "StoneShopWnd", "ResUseAddWnd", "CampSupplementWnd", "BarRecycleWnd"}) {
            registerWnd(name);
        }
    }
    void reportBought(uint16_t times) {
        qz_net::physical_buy_times_s2c m;
        m.buy_times = times;
        receive(m);
    }
    static void setClock(int64_t seconds) { engine::Time::setWallClock(seconds * 1000, 0); }
    // The fixture's own set-up shows no scene, so a test that has not called this yet counts as
    // outside the main city.
    void enterScene(int32_t id) {
        tables.feed(shippedTables({"map_proto"}));
        Global::install<SceneManager>();
        Global::use<SceneManager>().showSceneNoTable(id, "Scenes/MainCity", "", nullptr, nullptr);
        for (int i = 0; i < 10; ++i) {
            frame();
        }
    }
    void phyAct(uint8_t tag, int32_t left) {
        qz_net::physical_act_update_s2c m;
        m.act_tag = tag;
        m.left_sec = left;
        receive(m);
    }
};

// The price of the next purchase is its own row's, else row "0"'s; the discount floors in single
// precision and never goes below 1. The counter shows the purchases made as reported, -1 before the
// first report and past the limit of 20 alike.
TEST_F(BuyresTest, TheNextStaminaPurchaseIsPricedByItsRowOrRowZero) {
    struct Case {
        int32_t bought; // -1: no report yet
        uint8_t discount;
        int32_t price;
        const char* counter;
    };
    const Case cases[] = {
        {-1, 0, 100, "-1/20"},                        // -1 + 1 is row "0"
        {3, 0, 40, "3/20"},    {20, 0, 100, "20/20"}, // row "21" is missing
        {0, 1, 8, "0/20"},                            // 10 at 80 %
        {1, 1, 1, "1/20"},                            // 1 at 80 % floors to 0, and is 1
        {2, 0, 100, "2/20"},                          // row "3" missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bought);
        // Each case starts with no report received, so the count of the case before cannot be
        // mistaken for its own.
        prompts().getBuyData() = BuyresData{};
        if (c.bought >= 0) {
            reportBought(static_cast<uint16_t>(c.bought));
        }
        phyAct(c.discount, 600);
        const auto offer = prompts().physicalOffer();
        ASSERT_TRUE(offer);
        // Traced for 0 bought under the discount: the next purchase is number 1, row "1" asks 10,
        // and 80 % of it is 8. With 20 bought, row "21" is missing and row "0" gives 100; the
        // limit of 20 shows in the counter but does not stop the offer.
        EXPECT_EQ(offer->price, c.price);
        EXPECT_EQ(offer->amount, 120);
        EXPECT_EQ(offer->counter, c.counter);
        EXPECT_EQ(offer->discounted, c.discount == 1);
    }
}

TEST_F(BuyresTest, AStaminaPriceRowWithoutItsGoldPriceOffersNothing) {
    // A row that is missing falls back to row "0", but one that is there and too short does not:
    // after 4 purchases row "5" is used and there is no offer, so no dialog opens and the log
    // names the table.
    reportBought(4); // row "5" has one element only
    EXPECT_FALSE(prompts().physicalOffer());
    prompts().openBuyPhysicalWnd(true);
    EXPECT_EQ(shownDialog(), nullptr);
    EXPECT_NE(logText().find("times_price_proto has no stamina price"), std::string::npos);
}

TEST_F(BuyresTest, TheStaminaDialogNamesPriceAmountAndCountAndItsConfirmBuys) {
    reportBought(0);
    prompts().openBuyPhysicalWnd(true);
    MessageBox* box = shownDialog();
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "Spend 10 gold to buy 120 stamina? (Bought today: 0/20)");
    const size_t mark = logMark();
    box->onLeft();
    EXPECT_TRUE(sentFrom(mark, "physical_buy_c2s"));
}

TEST_F(BuyresTest, TheShortageDialogLeadsWithTheGoldIconAndTheDiscountAddsALine) {
    reportBought(0);
    phyAct(1, 0); // running by its tag, whatever is left
    prompts().openBuyPhysicalWnd(false);
    MessageBox* box = shownDialog();
    ASSERT_TRUE(box && box->data());
    // <4> is the text tag for the icon of resource 4, gold. Row "1" asks 10, which the discount
    // takes to 8, and the sale notice follows on a line of its own.
    EXPECT_EQ(box->data()->info,
              "Not enough stamina. Spend <4>8 to buy 120 stamina? (Bought today: 0/20)\nStamina is on sale!");
    const size_t mark = logMark();
    box->onRight();
    EXPECT_FALSE(sentFrom(mark, "physical_buy_c2s"));
}

TEST_F(BuyresTest, TheFirstBuyCountReportIsSilentAndLaterOnesPlayTheSound) {
    // The first report tells the count so far and is no purchase. The next one repeats the count 0
    // and still plays the sound, so what matters is that a report came before, not that the number
    // grew.
    reportBought(0);
    EXPECT_TRUE(callsLike("sound buy_success.mp3").empty());
    reportBought(0);
    reportBought(1);
    EXPECT_EQ(callsLike("sound buy_success.mp3").size(), 2u);
    EXPECT_EQ(prompts().getBuyData().p_physicalBuyTime, 1);
}

TEST_F(BuyresTest, ActivitiesRunByTheirTagAndCountDownFromTheirReport) {
    setClock(1000);
    // Tag and time are kept apart: this stopped activity still reads 300 seconds left, while the
    // other one, reported at 1000 with 10 seconds, reads 6 at 1004 and 0 at 1100 and keeps running
    // by its tag.
    phyAct(0, 300);
    EXPECT_FALSE(prompts().getIsInPhyAct());
    EXPECT_EQ(prompts().getPhyActLeftTime(), 300);
    qz_net::gold_to_money_activity_update_s2c gtm;
    gtm.act_tag = 1;
    gtm.left_sec = 10;
    receive(gtm);
    setClock(1004);
    EXPECT_TRUE(prompts().getIsInGTMAct());
    EXPECT_EQ(prompts().getGTMActLeftTime(), 6);
    setClock(1100);
    EXPECT_EQ(prompts().getGTMActLeftTime(), 0);
    EXPECT_TRUE(prompts().getIsInGTMAct());
    // The main screen's sale marks follow the two activities.
    EXPECT_FALSE(TipSources::getTipVisible("BuyPhyTip"));
    EXPECT_TRUE(TipSources::getTipVisible("MoneyCritTip"));
}

TEST_F(BuyresTest, EachResourceTypeHasItsWay) {
    std::vector<std::string> charge;
    MainUIHooks::get().onOpenChargeWnd = [&](int32_t a, int32_t b, int32_t c) {
        charge.push_back(std::to_string(a) + std::to_string(b) + std::to_string(c));
    };
    prompts().onBuyResByType(4);
    EXPECT_EQ(charge, std::vector<std::string>{"-1-1-1"});
    // Each opening is the window's own (the first closed before the second).
    for (int32_t type : {14, 18}) {
        prompts().onBuyResByType(type);
        for (int i = 0; i < 5; ++i) {
            frame();
        }
        pw->hide("ResUseAddWnd", {});
    }
    ASSERT_EQ(openArgs["ResUseAddWnd"].size(), 2u);
    // The window is told which resource it was opened for: its first argument is the type.
    EXPECT_EQ(argAt<int32_t>(openArgs["ResUseAddWnd"][1], 0, 0), 18);
    for (int32_t type : {23, 24}) {
        prompts().onBuyResByType(type);
        for (int i = 0; i < 5; ++i) {
            frame();
        }
        pw->hide("CampSupplementWnd", {});
    }
    EXPECT_EQ(openArgs["CampSupplementWnd"].size(), 2u);
    for (int32_t type : {5, 19, 0}) {
        prompts().onBuyResByType(type);
    }
    // openArgs has one entry per window name, so 2 means that types 5, 19 and 0 opened nothing
    // beyond the two windows before.
    EXPECT_EQ(openArgs.size(), 2u);
    EXPECT_EQ(shownDialog(), nullptr);
    prompts().onBuyResByType(3);
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    ASSERT_TRUE(prompts().m_buymoneyWnd);
    EXPECT_FALSE(prompts().m_buymoneyWnd->m_isunenough);
    // The hook captures charge, a local of this test, by reference and must be gone before the
    // test ends.
    MainUIHooks::reset();
}

TEST_F(BuyresTest, TheGoldAndScoreDialogsLeadToChargingAndTheTavern) {
    int32_t charged = 0;
    int32_t toBar = 0;
    MainUIHooks::get().onOpenChargeWnd = [&](int32_t, int32_t, int32_t) { ++charged; };
    BuyResHooks::get().onGoToBarToDraw = [&] { ++toBar; };
    prompts().openBuyGoldWnd(false);
    MessageBox* box = shownDialog();
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "Not enough gold. Top up now?");
    box->onLeft();
    EXPECT_EQ(charged, 1);
    // The gold dialog has to be gone before the next is opened, or the score text could be looked
    // for in the old box.
    for (int i = 0; i < 30 && Global::use<DialogManager>().commonDialog(); ++i) {
        frame();
    }
    prompts().openGetScoreTipWnd(true);
    box = shownDialog();
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "You do not have enough points. Draw at the tavern to earn more?");
    box->onLeft();
    EXPECT_EQ(toBar, 1);
    MainUIHooks::reset();
}

// The stone dialog's routes: outside the main city only a tip; with the target open only the dialog
// goes; otherwise everything closes and the stone keeper or the tavern's sell page opens.
TEST_F(BuyresTest, TheStoneRoutesDependOnTheSceneAndWhatIsOpen) {
    // Opens the stone dialog, picks the shop (left) or the tavern (right) and waits for the dialog
    // to go, so that the next pick finds a new box. A failed ASSERT here leaves the lambda only,
    // not the test.
    auto pick = [&](bool shop) {
        prompts().openBuyStoneWnd(true);
        MessageBox* box = shownTopDialog();
        ASSERT_TRUE(box && box->data());
        EXPECT_EQ(box->data()->info, "You do not have enough runes. Get more?");
        shop ? box->onLeft() : box->onRight();
        for (int i = 0; i < 30 && Global::use<DialogManager>().topDialog(); ++i) {
            frame();
        }
    };
    pick(true);
    EXPECT_EQ(tips(), std::vector<std::string>{"Return to your city to visit the Black Market."});
    EXPECT_FALSE(market().m_uiwnd);

    enterScene(SceneDefine::SCENE_ID_MAINCITY);
    // With the stone shop already open, the shop route leaves it as it is and does not open the
    // hall.
    openShown("StoneShopWnd");
    pick(true);
    EXPECT_TRUE(pw->isOpen("StoneShopWnd"));
    EXPECT_FALSE(market().m_uiwnd);

    // The tavern route closes the stone shop, and the last pick relies on that: with the shop
    // still open the hall would not be opened. The 2 given to BarWnd asks for its sell page.
    pick(false);
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_FALSE(pw->isOpen("StoneShopWnd"));
    ASSERT_EQ(openArgs["BarWnd"].size(), 1u);
    EXPECT_EQ(argAt<int32_t>(openArgs["BarWnd"][0], 0, 0), 2);
    pick(true);
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    ASSERT_TRUE(market().m_uiwnd);
    EXPECT_EQ(market().m_uiwnd->m_preOpenDetail, 2) << "the hall goes to the stone keeper";
}

TEST_F(BuyresTest, RefusalsShowTheServersError) {
    // The two refusals come in different messages and end in the same way, as a tip with the text
    // of their err_no.
    qz_net::physical_error_s2c p;
    p.err_no = 22503;
    receive(p);
    qz_net::gold_to_money_error_s2c g;
    g.err_no = 10002;
    receive(g);
    EXPECT_EQ(tips(), (std::vector<std::string>{"Not enough stamina.", "Not enough gold."}));
}

} // namespace
} // namespace kt::testing

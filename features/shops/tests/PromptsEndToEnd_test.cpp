// Against the loopback peer: the stamina prompt's confirm buys stamina, which the peer pays from
// the role's gold and adds to its stamina, then reports the new count, so the next prompt is priced
// by the next row; the buy-money window's ten exchanges are paid in gold and give money, and the
// critical multiples the peer answers with rise from the window. Short of gold, the peer refuses and
// the client opens the gold dialog. While the stamina discount runs, the prompt takes the package's
// rate off, and half when the package gives the activity no rate of its own.
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/player/MainCharManager.h"
#include "features/player/MessageBox.h"
#include "features/shops/BuyMoneyWnd.h"
#include "features/shops/BuyresMananger.h"
#include "tools/peer/ShopAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/ShippedTables.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class PromptsEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The prompt and the buy-money window tapped here are the shipped ones, on their layouts.
        useShippedContent();
        tables.feed(R"({"times_price_proto": {"0": {"physical_price": [0, 50]}, "1": {"physical_price": [0, 10]},
                                              "2": {"physical_price": [0, 20]}},
                        "misc_common_proto": {"1": {"buyphy_num": 120}},
                        "gold_to_money_proto": {"1": {"goldnum": 2, "ratio": 1, "basenum": 100},
                                                "2": {"goldnum": 3, "ratio": 1, "basenum": 100}}})");
        shops = std::make_unique<peer::ShopAnswers>(*peer, &world, nullptr, channels.get());
        shops->with([](peer::PeerShopWorld& w) {
            w.staminaPrices = {10, 20};
            w.staminaPerBuy = 120;
            // The client's table at level 1: row 1 costs 2 and gives 200, row 2 costs 3 and gives 300.
            w.moneyRows = {{2, 200}, {3, 300}};
            w.crits = {2, 3};
        });
        std::lock_guard lock(world.mu);
        world.rolesOf("1001").front().gold = 100;
    }
    void TearDown() override {
        ClientHarness::TearDown();
        shops.reset();
    }
    static int64_t attr(int32_t key) { return Global::use<MainCharManager>().getAttrValueInt64(key); }
    MessageBox* dialog() {
        runUntil([] { return Global::use<DialogManager>().commonDialog() != nullptr; });
        return dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    }
    std::unique_ptr<peer::ShopAnswers> shops;
};

TEST_F(PromptsEndToEndTest, StaminaIsBoughtFromThePromptAndTheNextIsPricedByTheNextRow) {
    ASSERT_TRUE(bootToWorld()) << trace();
    BuyresMananger& prompts = Global::use<BuyresMananger>();
    ASSERT_TRUE(runUntil([&] { return prompts.getBuyData().p_physicalBuyTime == 0; })) << trace();
    const int64_t stamina = attr(AttrKeyDefine::ATTR_SELF_PHYSICAL);

    prompts.openBuyPhysicalWnd(true);
    MessageBox* box = dialog();
    ASSERT_TRUE(box && box->data()) << trace();
    EXPECT_EQ(box->data()->info, "Spend 10 gold to buy 120 stamina? (Bought today: 0/20)");
    ASSERT_TRUE(tap(box->m_leftBtn.get())) << trace();
    ASSERT_TRUE(runUntil([&] {
        return attr(AttrKeyDefine::ATTR_SELF_GOLD) == 90 && attr(AttrKeyDefine::ATTR_SELF_PHYSICAL) == stamina + 120 &&
               prompts.getBuyData().p_physicalBuyTime == 1;
    })) << trace();
    {
        std::lock_guard lock(world.mu);
        EXPECT_EQ(world.rolesOf("1001").front().gold, 90);
        EXPECT_EQ(world.rolesOf("1001").front().stamina, stamina + 120);
    }
    auto offer = prompts.physicalOffer();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->price, 20);
    EXPECT_EQ(offer->counter, "1/20");
}

TEST_F(PromptsEndToEndTest, TheStaminaDiscountSellsAtItsRateAndAtHalfPriceWithoutOne) {
    shops->with([](peer::PeerShopWorld& w) { w.staminaActTag = 1; });
    ASSERT_TRUE(bootToWorld()) << trace();
    BuyresMananger& prompts = Global::use<BuyresMananger>();
    ASSERT_TRUE(runUntil([&] { return prompts.getBuyData().p_physicalBuyTime == 0 && prompts.getIsInPhyAct(); }))
        << trace();
    const engine::JsonValue rates = testing::shippedRows("activity_discount_proto");
    const engine::JsonValue* shipped = rates.get("17");
    ASSERT_TRUE(shipped && shipped->get("discount")) << "the package gives the stamina discount a rate";
    const int64_t rate = shipped->get("discount")->asInt();
    ASSERT_NE(rate, 50);

    struct Case {
        const char* what;
        bool withRate;
        int64_t price; // of the first purchase, 10 in full
    };
    const Case cases[] = {
        {"the package's rate", true, 10 * rate / 100},
        {"no rate of its own: half price", false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tables.feed(c.withRate ? testing::shippedTables({"activity_discount_proto"})
                               : testing::shippedTableWithout("activity_discount_proto", {"17"}));
        const auto offer = prompts.physicalOffer();
        ASSERT_TRUE(offer);
        EXPECT_TRUE(offer->discounted);
        EXPECT_EQ(offer->price, c.price);
        prompts.openBuyPhysicalWnd(true);
        MessageBox* box = dialog();
        ASSERT_TRUE(box && box->data()) << trace();
        EXPECT_NE(box->data()->info.find(std::to_string(c.price)), std::string::npos) << box->data()->info;
        ASSERT_TRUE(tap(box->m_rightBtn.get())) << trace();
        ASSERT_TRUE(runUntil([] { return Global::use<DialogManager>().commonDialog() == nullptr; })) << trace();
    }
    // A missing rate is an ordinary answer: nothing is logged of it.
    EXPECT_EQ(logText().find("activity_discount_proto has no row"), std::string::npos);
}

TEST_F(PromptsEndToEndTest, MoneyIsBoughtFromTheBuyMoneyWindow) {
    ASSERT_TRUE(bootToWorld()) << trace();
    const int64_t money = attr(AttrKeyDefine::ATTR_SELF_COPPER);
    Global::use<BuyresMananger>().openBuyMoneyWnd(false);
    ASSERT_TRUE(runUntil([] { return bool(Global::use<BuyresMananger>().m_buymoneyWnd); })) << trace();
    BuyMoneyWnd* w = Global::use<BuyresMananger>().m_buymoneyWnd.get();
    // The second choice is of ten exchanges.
    ASSERT_TRUE(tap(w->m_chooseCells[1]->m_bgSp->gameObject())) << trace();
    // Row 1, then row 2 nine times: the last row repeats.
    EXPECT_EQ(w->m_glodLb->text(), std::to_string(2 + 9 * 3));
    EXPECT_EQ(w->m_moneyLb->text(), std::to_string(200 + 9 * 300));
    ASSERT_TRUE(tap(w->m_sureBtn.get())) << trace();
    ASSERT_TRUE(runUntil([&] {
        return attr(AttrKeyDefine::ATTR_SELF_GOLD) == 100 - 29 &&
               attr(AttrKeyDefine::ATTR_SELF_COPPER) == money + 2900 &&
               Global::use<BuyresMananger>().getBuyData().p_goldBuyTime == 10;
    })) << trace();
    EXPECT_EQ(w->m_glodLb->text(), std::to_string(10 * 3));
    // The two critical multiples rise one after the other.
    ASSERT_TRUE(runUntil([&] { return w->m_critnums.empty() && w->m_flypos->childCount() == 3; })) << trace();
    shops->with([](peer::PeerShopWorld& s) { EXPECT_EQ(s.moneyBought, 10); });

    // Short of gold: the peer refuses and the gold dialog opens.
    ASSERT_TRUE(tap(w->m_chooseCells[2]->m_bgSp->gameObject())) << trace();
    ASSERT_TRUE(tap(w->m_sureBtn.get())) << trace();
    MessageBox* box = dialog();
    ASSERT_TRUE(box && box->data()) << trace();
    EXPECT_EQ(box->data()->info, "Not enough gold. Top up now?");
    EXPECT_EQ(attr(AttrKeyDefine::ATTR_SELF_COPPER), money + 2900);
}

} // namespace
} // namespace kt

// The stone shop window: one cell per currency priced by the purchases made in it (row "0" past the
// table), the bought counts moving on with the server's counts, the credit amount, and a buy that
// sends the currency at once.
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/shops/StoneShopWnd.h"
#include "features/shops/tests/ShopTestSupport.h"
#include "protocol/black_market.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

constexpr const char* STONE_TABLES = R"({
  "stone_mall_common_proto": {"1": {"money_count": 10, "credit_count": 20, "gold_count": 30}},
  "times_price_proto": {"0": {"money_to_stone": [3, 999], "creidt_to_stone": [5, 888], "gold_to_stone": [4, 777]},
                        "1": {"money_to_stone": [3, 100], "creidt_to_stone": [5, 50], "gold_to_stone": [4, 5]},
                        "5": {"money_to_stone": [3, 500], "creidt_to_stone": [5, 60], "gold_to_stone": [4, 9]}},
  "refresh_time_proto": {"5": {"time": 4}}
})";

class StoneShopTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        tables.feed(STONE_TABLES);
    }
    void counts(int32_t money, int32_t credit, int32_t gold) {
        qz_net::bm_stone_item_details_s2c m;
        m.copper_buy_times = money;
        m.credit_buy_times = credit;
        m.gold_buy_times = gold;
        receive(m);
    }
    StoneShopCell* cell(StoneShopWnd& w, int32_t res) {
        return dynamic_cast<StoneShopCell*>(w.m_itemgrid->GetCellById(GridDataId(int64_t{res})));
    }
};

TEST_F(StoneShopTest, EachCurrencyIsPricedByThePurchasesMadeInIt) {
    const struct {
        int32_t res, bought, price;
    } cases[] = {{3, 0, 100}, {3, 4, 500}, {3, 7, 999}, {5, 0, 50}, {4, 4, 9}, {4, 1, 777}};
    for (const auto& c : cases) {
        EXPECT_EQ(stoneBuyCost(c.res, c.bought), c.price) << c.res << " after " << c.bought;
    }
    EXPECT_EQ(stoneBuyCount(3), 10);
    EXPECT_EQ(stoneBuyCount(5), 20);
    EXPECT_EQ(stoneBuyCount(4), 30);
}

TEST_F(StoneShopTest, TheCellsFollowTheCountsAndTheCreditAndBuyAtOnce) {
    setAttr(3007, 40);
    counts(0, 0, 0);
    openWnd(StoneShopWnd::NAME);
    StoneShopWnd* w = market().m_stonewnd.get();
    ASSERT_TRUE(w && w->m_itemgrid);
    EXPECT_EQ(w->m_stoneLb->text(), "40");
    EXPECT_EQ(w->m_refreshTimeLb->text(), "Restocks daily at 4:00");
    StoneShopCell* money = cell(*w, 3);
    ASSERT_TRUE(money);
    EXPECT_EQ(money->m_priceLb->text(), "100");
    EXPECT_EQ(money->m_hadbuytimeLb->text(), "Bought today: 0");
    EXPECT_EQ(money->m_pricestrLb->text(), "Price:");

    counts(4, 0, 0);
    EXPECT_EQ(money->m_priceLb->text(), "500");
    EXPECT_EQ(money->m_hadbuytimeLb->text(), "Bought today: 4");
    setAttr(3007, 12);
    EXPECT_EQ(w->m_stoneLb->text(), "12");
    const size_t mark = logMark();
    ASSERT_TRUE(tap(money->m_buyBtn.get()));
    EXPECT_TRUE(sentFrom(mark, "bm_stone_buy_c2s"));
}

// The three currencies stand side by side in the view, each buy button and price icon where a player
// can tap it.
TEST_F(StoneShopTest, EachCurrencyOfTheLineIsBoughtByATapOnItsButton) {
    setAttr(3007, 40);
    counts(0, 0, 0);
    openWnd(StoneShopWnd::NAME);
    StoneShopWnd* w = market().m_stonewnd.get();
    ASSERT_TRUE(w && w->m_itemgrid);
    for (int32_t res : {3, 5, 4}) {
        SCOPED_TRACE(res);
        StoneShopCell* c = cell(*w, res);
        ASSERT_TRUE(c);
        const size_t mark = logMark();
        ASSERT_TRUE(tap(c->m_buyBtn.get()));
        EXPECT_TRUE(sentFrom(mark, "bm_stone_buy_c2s"));
        // The price's icon shows its currency's tip under the finger.
        EXPECT_TRUE(tap(c->m_resSp->gameObject()));
    }
    // So does the credit's icon beside the player's credit.
    EXPECT_TRUE(tap(w->m_stoneSp->gameObject()));
}

} // namespace
} // namespace kt::testing

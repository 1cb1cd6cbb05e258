// The limit merchant window: the goods of the merchant's scene in table order, each sold once (the
// sold-out mark after the bought id arrives), the current price coloured by the player's amount,
// and a tap that opens the buy dialog as a limit-merchant purchase.
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/shops/BlackBuyWnd.h"
#include "features/shops/LimitShopWnd.h"
#include "features/shops/tests/ShopTestSupport.h"
#include "protocol/activity_gift.h"
#include "protocol/black_market.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

constexpr const char* LIMIT_TABLES = R"({
  "limit_merchant_goods_proto": {
    "7": {"goods_id": 100, "goods_num": 1, "price_type": 4, "price_origion": 50, "price_now": 20, "own_scene": 1},
    "3": {"goods_id": 100, "goods_num": 2, "price_type": 4, "price_origion": 90, "price_now": 40, "own_scene": 3},
    "9": {"goods_id": 100, "goods_num": 3, "price_type": 4, "price_origion": 10, "price_now": 5, "own_scene": 1},
    "5": {"goods_id": 100, "goods_num": 4, "price_type": 4, "price_origion": 70, "price_now": 30, "own_scene": 3},
    "21": {"goods_id": 100, "goods_num": 1, "price_type": 4, "price_origion": 9, "price_now": 8, "own_scene": 2},
    "22": {"goods_id": 100, "goods_num": 2, "price_type": 4, "price_origion": 9, "price_now": 8, "own_scene": 2},
    "23": {"goods_id": 100, "goods_num": 3, "price_type": 4, "price_origion": 9, "price_now": 8, "own_scene": 2},
    "24": {"goods_id": 100, "goods_num": 4, "price_type": 4, "price_origion": 9, "price_now": 8, "own_scene": 2},
    "25": {"goods_id": 100, "goods_num": 5, "price_type": 4, "price_origion": 9, "price_now": 8, "own_scene": 2}}
})";

class LimitShopTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        tables.feed(LIMIT_TABLES);
    }
};

TEST_F(LimitShopTest, AScenesGoodsAreItsRowsInTableOrder) {
    EXPECT_EQ(limitMerchantGoods(3), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(limitMerchantGoods(1), (std::vector<int32_t>{7, 9}));
    EXPECT_TRUE(limitMerchantGoods(4).empty());
}

// A merchant with more goods than a line of three: the second line's prices lie below the view
// until a finger drags the grid up, and then its goods are bought as the first line's are.
TEST_F(LimitShopTest, TheGoodsPastTheFirstLineAreDraggedIntoReachAndBought) {
    setAttr(3005, 100);
    openWnd(LimitShopWnd::NAME, Args{int32_t{2}});
    LimitShopWnd* w = market().m_limitwnd.get();
    ASSERT_TRUE(w && w->m_itemgrid);
    auto cellOf = [&](int32_t id) {
        return dynamic_cast<LimitShopCell*>(w->m_itemgrid->GetCellById(GridDataId(int64_t{id})));
    };
    LimitShopCell* first = cellOf(21);
    LimitShopCell* last = cellOf(25);
    ASSERT_TRUE(first && last && last->m_itemcell && last->m_nowpriceSp);
    dragIntoReachAndOpen(*w->m_itemgrid, first->m_nowpriceSp->gameObject(), last->m_nowpriceSp->gameObject(),
                         last->m_itemcell->m_iconGo.get(), 25);
    ASSERT_TRUE(market().m_buywnd);
    EXPECT_EQ(market().m_buywnd->m_shoptype, BuyGoodsKind::LIMIT);
}

TEST_F(LimitShopTest, AGoodsIsSoldOnceAndItsCurrentPriceFollowsTheGold) {
    setAttr(3005, 100);
    openWnd(LimitShopWnd::NAME, Args{int32_t{3}});
    LimitShopWnd* w = market().m_limitwnd.get();
    ASSERT_TRUE(w && w->m_itemgrid);
    auto* cell = dynamic_cast<LimitShopCell*>(w->m_itemgrid->GetCellById(GridDataId(int64_t{5})));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->m_origionpriceLb->text(), "70");
    EXPECT_EQ(cell->m_nowpriceLb->text(), "30");
    const engine::Color enough = cell->m_nowpriceLb->color();
    const engine::Color full = cell->m_origionpriceLb->color();
    setAttr(3005, 10);
    EXPECT_NE(cell->m_nowpriceLb->color(), enough);
    EXPECT_EQ(cell->m_origionpriceLb->color(), full);

    // Both prices' icons show their currency's tip under the finger, and a tap on the cell's
    // background, clear of the goods' icon (where the full price's caption stands), opens the
    // purchase as the icon does.
    EXPECT_TRUE(tap(cell->m_origionpriceSp->gameObject()));
    EXPECT_TRUE(tap(cell->m_nowpriceSp->gameObject()));
    const engine::GameObject* caption = cell->m_bgBtn->findChildExact("origion/captionLb");
    ASSERT_TRUE(caption);
    engine::ui::PlayerTap finger(1);
    ASSERT_TRUE(finger.begin(cell->m_bgBtn.get(), engine::ui::PlayerTap::aim(caption).at)) << finger.missed();
    frame();
    finger.end();
    frame();
    for (int i = 0; i < 5 && !market().m_buywnd; ++i) {
        frame();
    }
    ASSERT_TRUE(market().m_buywnd);
    EXPECT_EQ(market().m_buywnd->m_goodsId, 5);
    pw->hide(BlackBuyWnd::NAME, {});
    ASSERT_TRUE(framesUntilGone("BuyGoodsWnd(Clone)"));

    ASSERT_TRUE(tap(cell->m_itemcell->m_iconGo.get()));
    for (int i = 0; i < 5 && !market().m_buywnd; ++i) {
        frame();
    }
    ASSERT_TRUE(market().m_buywnd);
    EXPECT_EQ(market().m_buywnd->m_shoptype, BuyGoodsKind::LIMIT);
    EXPECT_EQ(market().m_buywnd->m_goodsId, 5);

    qz_net::limit_merchant_add_bought_s2c bought;
    bought.goods_id = 5;
    receive(bought);
    qz_net::limit_merchant_purchase_success_s2c ok;
    ok.goods_id = 5;
    receive(ok);
    EXPECT_TRUE(cell->m_selloutform->activeSelf());
    for (int i = 0; i < 30 && market().m_buywnd; ++i) {
        frame();
    }
    EXPECT_FALSE(market().m_buywnd);
    ASSERT_TRUE(framesUntilGone("BuyGoodsWnd(Clone)"));
    tips();
    ASSERT_TRUE(tap(cell->m_itemcell->m_iconGo.get()));
    EXPECT_EQ(tips(), std::vector<std::string>{"You have already bought this."});
}

} // namespace
} // namespace kt::testing

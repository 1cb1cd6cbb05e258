// The resource shop window: entries shown at their tier (the last one under the sold-out mark once
// the tiers run out), the purchases left today, the refresh priced with the resource shop's own free
// count, and a tap that opens the buy dialog as a resource-shop purchase or says the entry is sold.
#include "engine/ui/UILabel.h"
#include "features/shops/BlackBuyWnd.h"
#include "features/shops/ResShopWnd.h"
#include "features/shops/tests/ShopTestSupport.h"
#include "protocol/black_market.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

// Feeds the resource shop its tables and server messages, then checks the open window against
// them. The item_count and need_rescount lists run in parallel, one entry per tier, so tier 2
// sells 20 for 3. The sundry shop's free count is set to a different value, 5, so that using the
// wrong table would show as a refresh that is still free.
constexpr const char* RES_TABLES = R"({
  "bm_res_mall_common_proto": {"1": {"free_time": 2, "maxlimit": 10}},
  "sundry_mall_common_proto": {"1": {"free_time": 5}},
  "bm_res_mall_goods_proto": {"61": {"protoId": 100, "item_count": [5, 10, 20], "need_restype": 4,
                                     "need_rescount": [1, 2, 3]}},
  "times_price_proto": {"0": {"mallrefresh_price": [4, 100]}, "2": {"mallrefresh_price": [4, 40]}}
})";

class ResShopTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        tables.feed(RES_TABLES);
    }
    // Sends the shop's full state with entry 61 alone; today counts purchases across the shop,
    // bought those of the entry.
    void goods(int32_t refreshes, int32_t today, int32_t bought) {
        qz_net::bm_res_item_details_s2c m;
        m.bought_times_today = today;
        m.refresh_times = refreshes;
        m.left_sec = 60;
        qz_net::bm_res_i i;
        i.id = 61;
        i.bought_times = bought;
        m.items = {i};
        receive(m);
    }
};

TEST_F(ResShopTest, AnEntryShowsItsTierAndTheLastOneOnceSold) {
    // The tier is the bought count held between 0 and the last index: 9 of 3 gives 2 and -1 gives
    // 0. With no tiers at all the result is -1.
    const struct {
        int32_t bought;
        size_t tiers;
        int32_t tier;
    } cases[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, 2}, {9, 3, 2}, {-1, 3, 0}, {0, 0, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(resShopTier(c.bought, c.tiers), c.tier) << c.bought << " of " << c.tiers;
    }
}

TEST_F(ResShopTest, TheWindowShowsTiersTheDailyLeftAndTheRefresh) {
    goods(3, 4, 2);
    openWnd(ResShopWnd::NAME);
    ResShopWnd* w = market().m_resshopwnd.get();
    ASSERT_TRUE(w && w->m_itemgrid);
    // The daily limit of 10 less the 4 bought today.
    EXPECT_EQ(w->m_totalleftLb->text(), "[F7B528]Purchases left today: [85BB5A]6[-][-]");
    EXPECT_TRUE(w->m_costform->activeSelf()) << "the resource shop's own free count (2) is used up";
    // Three refreshes are done and two were free, so the next is the second paid one and takes row
    // 2, priced 40.
    EXPECT_EQ(w->m_priceLb->text(), "40");
    auto* cell = dynamic_cast<ResShopCell*>(w->m_itemgrid->GetCellById(GridDataId(int64_t{61})));
    ASSERT_TRUE(cell);
    // Two purchases made put the entry at its last tier, which is still for sale.
    EXPECT_EQ(cell->m_priceLb->text(), "3");
    EXPECT_FALSE(cell->m_selloutform->activeSelf());
    ASSERT_TRUE(tap(cell->m_itemcell->m_iconGo.get()));
    // The dialog may take some frames to appear; the bound makes a missing one fail the assertion
    // below instead of hanging.
    for (int i = 0; i < 5 && !market().m_buywnd; ++i) {
        frame();
    }
    ASSERT_TRUE(market().m_buywnd);
    EXPECT_EQ(market().m_buywnd->m_shoptype, BuyGoodsKind::RES);
    pw->hide(BlackBuyWnd::NAME, {});
    for (int i = 0; i < 30 && market().m_buywnd; ++i) {
        frame();
    }
    // The dialog has to be off the screen before the cell beneath is tapped again.
    ASSERT_TRUE(framesUntilGone("BuyGoodsWnd(Clone)"));

    qz_net::bm_res_item_update_s2c up;
    up.left_sec = 50;
    up.item.id = 61;
    // The third purchase uses up the three tiers.
    up.item.bought_times = 3;
    receive(up);
    EXPECT_TRUE(cell->m_selloutform->activeSelf());
    ASSERT_TRUE(tap(cell->m_itemcell->m_iconGo.get()));
    EXPECT_EQ(tips(), std::vector<std::string>{"This item is sold out."});

    qz_net::bm_res_update_bought_times_today_s2c today;
    today.bought_times_today = 9;
    receive(today);
    EXPECT_EQ(w->m_totalleftLb->text(), "[F7B528]Purchases left today: [85BB5A]1[-][-]");
    // Marked just before the click, so only the request it causes can match.
    const size_t mark = logMark();
    click(w->m_refreshBtn.get());
    EXPECT_TRUE(sentFrom(mark, "bm_res_refresh_c2s"));
}

} // namespace
} // namespace kt::testing

// The sundry shop window: the free or priced refresh, the renewal countdown, the refresh price's
// colour, the goods cells with their sold-out marks, and a tap that opens the buy dialog or says the
// goods are bought.
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "features/shops/BlackBuyWnd.h"
#include "features/shops/MallShopWnd.h"
#include "features/shops/tests/ShopTestSupport.h"
#include "protocol/black_market.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

constexpr const char* MALL_TABLES = R"({
  "sundry_mall_common_proto": {"1": {"free_time": 3}},
  "sundry_mall_goods_proto": {"11": {"protoId": 100, "count": 2, "needres_type": 4, "needres_count": 30},
                              "12": {"protoId": 100, "count": 1, "needres_type": 4, "needres_count": 5},
                              "13": {"protoId": 100, "count": 3, "needres_type": 4, "needres_count": 5},
                              "14": {"protoId": 100, "count": 4, "needres_type": 4, "needres_count": 5}},
  "times_price_proto": {"0": {"mallrefresh_price": [4, 100]}, "1": {"mallrefresh_price": [4, 20]},
                        "2": {"mallrefresh_price": [4, 40]}}
})";

class MallShopTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        tables.feed(MALL_TABLES);
        engine::Time::setWallClock(1'700'000'000'000, 0);
    }
    void goods(int32_t refreshes, int32_t left, std::vector<std::pair<int32_t, uint8_t>> items) {
        qz_net::bm_sundry_item_details_s2c m;
        m.refresh_times = refreshes;
        m.left_sec = left;
        for (auto [id, canBuy] : items) {
            qz_net::sundry_i i;
            i.id = id;
            i.can_buy = canBuy;
            m.items.push_back(i);
        }
        receive(m);
    }
    MallShopWnd* open() {
        openWnd(MallShopWnd::NAME);
        return market().m_mallshopwnd.get();
    }
    MallShopCell* cell(MallShopWnd& w, int32_t id) {
        return dynamic_cast<MallShopCell*>(w.m_itemgrid->GetCellById(GridDataId(int64_t{id})));
    }
};

TEST_F(MallShopTest, RefreshesAreFreeThenPricedByTheirRowOrRowZero) {
    const struct {
        int32_t done;
        bool free;
        const char* freeText;
        int32_t price;
    } cases[] = {
        {0, true, "3/3", 0}, {1, true, "2/3", 0}, {3, false, "", 20}, {4, false, "", 40}, {12, false, "", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.done);
        const MallRefreshOffer o = mallRefreshOffer(c.done, 3);
        EXPECT_EQ(o.free, c.free);
        EXPECT_EQ(o.freeText, c.freeText);
        if (!c.free) {
            EXPECT_EQ(o.resType, 4);
            EXPECT_EQ(o.price, c.price);
        }
    }
}

TEST_F(MallShopTest, TheWindowShowsTheRefreshTheCountdownAndTheGoods) {
    setAttr(3005, 50);
    goods(3, 90061, {{11, 1}, {12, 0}});
    MallShopWnd* w = open();
    ASSERT_TRUE(w && w->m_itemgrid);
    EXPECT_FALSE(w->m_freecountLb->gameObject()->activeSelf());
    EXPECT_TRUE(w->m_costform->activeSelf());
    EXPECT_EQ(w->m_priceLb->text(), "20");
    EXPECT_EQ(w->m_refreshTimeLb->text(), "25:01:01");
    const engine::Color enough = w->m_priceLb->color();
    setAttr(3005, 10);
    EXPECT_NE(w->m_priceLb->color(), enough) << "short of the refresh price";
    engine::Time::setWallClock(1'700'000'001'000, 0);
    frame();
    EXPECT_EQ(w->m_refreshTimeLb->text(), "25:01:00");

    MallShopCell* buyable = cell(*w, 11);
    MallShopCell* bought = cell(*w, 12);
    ASSERT_TRUE(buyable && bought);
    EXPECT_FALSE(buyable->m_selloutform->activeSelf());
    EXPECT_TRUE(bought->m_selloutform->activeSelf());
    EXPECT_EQ(buyable->m_priceLb->text(), "30");
    ASSERT_TRUE(tap(bought->m_itemcell->m_iconGo.get()));
    EXPECT_EQ(tips(), std::vector<std::string>{"You have already bought this."});
    ASSERT_TRUE(tap(buyable->m_itemcell->m_iconGo.get()));
    for (int i = 0; i < 5 && !market().m_buywnd; ++i) {
        frame();
    }
    ASSERT_TRUE(market().m_buywnd);
    EXPECT_EQ(market().m_buywnd->m_goodsId, 11);
    EXPECT_EQ(market().m_buywnd->m_shoptype, BuyGoodsKind::SUNDRY);

    // The entry is bought: its cell is marked.
    qz_net::bm_sundry_item_update_s2c up;
    up.left_sec = 100;
    up.item.id = 11;
    up.item.can_buy = 0;
    receive(up);
    EXPECT_TRUE(buyable->m_selloutform->activeSelf());
    // The buy dialog closes; it leaves the screen at the frame's end.
    EXPECT_FALSE(pw->isOpen(BlackBuyWnd::NAME));
    frame();

    // A new set while open: free refreshes left again, no countdown at 0.
    goods(1, 0, {{12, 1}});
    EXPECT_TRUE(w->m_freecountLb->gameObject()->activeSelf());
    EXPECT_EQ(w->m_freecountLb->text(), "Free refreshes: 2/3");
    EXPECT_FALSE(w->m_costform->activeSelf());
    EXPECT_EQ(w->m_refreshTimeLb->text(), "00:00:00");
    EXPECT_FALSE(w->m_iscounttime);
    const size_t mark = logMark();
    click(w->m_refreshBtn.get());
    EXPECT_TRUE(sentFrom(mark, "bm_sundry_refresh_c2s"));
}

// A set of four: the fourth goods stands on the second line, its price below the view, until a
// finger drags the grid up; then a tap on it opens its purchase.
TEST_F(MallShopTest, TheSecondLineOfTheSetIsDraggedIntoReach) {
    setAttr(3005, 50);
    goods(0, 100, {{11, 1}, {12, 1}, {13, 1}, {14, 1}});
    MallShopWnd* w = open();
    ASSERT_TRUE(w && w->m_itemgrid);
    MallShopCell* first = cell(*w, 11);
    MallShopCell* fourth = cell(*w, 14);
    ASSERT_TRUE(first && fourth && fourth->m_itemcell && fourth->m_priceSp);
    dragIntoReachAndOpen(*w->m_itemgrid, first->m_priceSp->gameObject(), fourth->m_priceSp->gameObject(),
                         fourth->m_itemcell->m_iconGo.get(), 14);
}

} // namespace
} // namespace kt::testing

// Against the loopback peer: the sundry shop's set arrives on its query; the buy-goods dialog shows
// a goods and its price, and Buy sends the purchase, which the peer pays from the role's gold,
// puts into the bag and pushes before marking the entry bought, so the dialog closes on the
// player's new gold and goods. The same goods bought again is refused and the refusal closes the
// dialog.
#include "defs/AttrKeyDefine.h"
#include "engine/ui/UILabel.h"
#include "features/items/ItemManager.h"
#include "features/player/MainCharManager.h"
#include "features/shops/BlackBuyWnd.h"
#include "features/shops/BlackMarketManager.h"
#include "features/shops/BlackMarketUIWnd.h"
#include "features/shops/MallShopWnd.h"
#include "protocol/black_market.h"
#include "tools/peer/testing/ShopHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt {
namespace {

constexpr int32_t GOODS = 11;
constexpr int32_t ITEM = 300044;

class ShopEndToEndTest : public testing::ShopHarness {
protected:
    void SetUp() override {
        ShopHarness::SetUp();
        // The market's windows tapped here are the shipped ones, on their own layouts.
        useShippedContent();
        tables.feed(R"({"sundry_mall_goods_proto": {"11": {"protoId": 300044, "count": 2, "needres_type": 4,
                                                         "needres_count": 30}}})");
        openShops();
        shops->with([](peer::PeerShopWorld& w) { w.sundry[GOODS] = {ITEM, 2, 30}; });
    }
    void TearDown() override {
        if (Global::get<PopWindowManager>()) {
            Global::get<PopWindowManager>()->hideAll();
            frames(5);
        }
        ShopHarness::TearDown();
    }
    BlackBuyWnd* openDialog() {
        Global::use<PopWindowManager>().open(BlackBuyWnd::NAME, Args{GOODS, int32_t{1}});
        runUntil([] { return bool(Global::use<BlackMarketManager>().m_buywnd); });
        return Global::use<BlackMarketManager>().m_buywnd.get();
    }
};

TEST_F(ShopEndToEndTest, AGoodsIsBoughtWithGoldAndReachesTheBag) {
    ASSERT_TRUE(bootToWorld()) << trace();
    EXPECT_EQ(gold(), 100);
    BlackMarketManager& market = Global::use<BlackMarketManager>();
    market.send_bm_sundry_query_item_c2s();
    ASSERT_TRUE(runUntil([&] { return market.getMallIsCanBuy(GOODS); })) << trace();

    BlackBuyWnd* dialog = openDialog();
    ASSERT_TRUE(dialog) << trace();
    ASSERT_TRUE(dialog->m_buyLb);
    EXPECT_EQ(dialog->m_buyLb->text(), "30");
    const int32_t before = Global::use<ItemManager>().getItemNumByProto(ITEM);
    ASSERT_TRUE(tap(dialog->m_buyBtn.get())) << trace();
    ASSERT_TRUE(runUntil([&] {
        return !Global::use<PopWindowManager>().isOpen(BlackBuyWnd::NAME) && gold() == 70 &&
               Global::use<ItemManager>().getItemNumByProto(ITEM) == before + 2;
    })) << trace();
    EXPECT_FALSE(market.getMallIsCanBuy(GOODS));
    EXPECT_TRUE(runUntil([&] { return tipSeen("Purchase successful"); }));
    shops->with([](peer::PeerShopWorld& w) { EXPECT_EQ(w.sundryBought, std::vector<int32_t>{GOODS}); });
    {
        std::lock_guard lock(world.mu);
        EXPECT_EQ(world.rolesOf("1001").front().gold, 70);
    }

    // Bought already: the peer refuses, the refusal closes the dialog and nothing is paid.
    dialog = openDialog();
    ASSERT_TRUE(dialog) << trace();
    ASSERT_TRUE(tap(dialog->m_buyBtn.get())) << trace();
    ASSERT_TRUE(runUntil([&] { return !Global::use<PopWindowManager>().isOpen(BlackBuyWnd::NAME); })) << trace();
    EXPECT_EQ(gold(), 70);
    EXPECT_EQ(Global::use<ItemManager>().getItemNumByProto(ITEM), before + 2);
}

// The market hall's sundry keeper: the hall asks for the set once the market building shows, the
// camera flies to the keeper and the sundry window opens; a cell's dialog buys the goods, the cell
// turns sold out, and closing the window flies the camera back to the hall.
TEST_F(ShopEndToEndTest, TheSundryKeeperOfTheMarketHallSellsAGoods) {
    // The market hall's scene comes from the package too, as the camera flies through it.
    ASSERT_TRUE(bootToWorld()) << trace();
    BlackMarketManager& market = Global::use<BlackMarketManager>();
    Global::use<PopWindowManager>().open(BlackMarketUIWnd::NAME, Args{int32_t{1}});
    ASSERT_TRUE(runUntil([&] { return bool(market.m_mallshopwnd) && market.m_mallshopwnd->m_itemgrid; }, 5000))
        << trace();
    ASSERT_TRUE(market.m_uiwnd);
    EXPECT_TRUE(market.m_uiwnd->m_isDetail);
    shops->with([](peer::PeerShopWorld& w) {
        EXPECT_EQ(std::count(w.answered.begin(), w.answered.end(), qz_net::bm_sundry_query_item_c2s::MSG_ID), 1);
    });
    MallShopWnd* mall = market.m_mallshopwnd.get();
    auto* cell = dynamic_cast<MallShopCell*>(mall->m_itemgrid->GetCellById(GridDataId(int64_t{GOODS})));
    ASSERT_TRUE(cell) << trace();
    EXPECT_EQ(cell->m_priceLb->text(), "30");
    ASSERT_TRUE(tap(cell->m_itemcell->m_iconGo.get())) << trace();
    ASSERT_TRUE(runUntil([&] { return bool(market.m_buywnd); })) << trace();
    const int32_t before = Global::use<ItemManager>().getItemNumByProto(ITEM);
    ASSERT_TRUE(tap(market.m_buywnd->m_buyBtn.get())) << trace();
    ASSERT_TRUE(runUntil([&] {
        return !Global::use<PopWindowManager>().isOpen(BlackBuyWnd::NAME) && gold() == 70 &&
               Global::use<ItemManager>().getItemNumByProto(ITEM) == before + 2;
    })) << trace();
    EXPECT_TRUE(cell->m_selloutform->activeSelf());

    Global::use<PopWindowManager>().hide(MallShopWnd::NAME, {});
    ASSERT_TRUE(runUntil([&] { return market.m_uiwnd && !market.m_uiwnd->m_isDetail; }, 3000)) << trace();
    EXPECT_FALSE(market.m_mallshopwnd);
}

} // namespace
} // namespace kt

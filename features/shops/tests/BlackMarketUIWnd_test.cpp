// The market hall: the keeper to go to is asked for once, when both the opening and the building are
// there; the queries by keeper; the flight to a keeper opens the shop's window and a second one is
// ignored; the way back shows the hall again; the discount sign; closing.
#include "engine/ui/UILabel.h"
#include "features/shops/BlackMarketUIWnd.h"
#include "features/shops/StoneShopWnd.h"
#include "features/shops/tests/ShopTestSupport.h"
#include "protocol/black_market.h"
#include "ui/utils/WidgetAccess.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

// showMarketBuilding only stores its callback, so each test decides when the building is ready by
// calling ready(). That separates the opening of the hall from the arrival of the building, the
// two things the hall waits for.
class HallTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Registered so that an opening would be recorded in openArgs; a test below checks that
        // there was none.
        for (const char* name : {"ResShopWnd"}) {
            registerWnd(name);
        }
        building = engine::GameObject::Create("blackmarket");
        MarketHallHooks::get().showMarketBuilding = [this](std::function<void()> ready) { pending = std::move(ready); };
        MarketHallHooks::get().marketBuilding = [this] { return building.get(); };
    }
    void TearDown() override {
        // The hooks hold lambdas that capture this fixture, so they must go before it does.
        MarketHallHooks::reset();
        ShopTest::TearDown();
    }
    BlackMarketUIWnd* open(const Args& args) {
        pw->open(BlackMarketUIWnd::NAME, args);
        // The market may know the hall only some frames after the call. If it is not there after
        // 10 frames, null is returned, which the tests assert against.
        for (int i = 0; i < 10 && !market().m_uiwnd; ++i) {
            frame();
        }
        return market().m_uiwnd.get();
    }
    void ready() {
        ASSERT_TRUE(pending);
        // Moved out before the call: should a new callback be stored while this one runs, the one
        // running is not destroyed.
        auto fn = std::move(pending);
        fn();
    }
    static size_t count(const std::string& request, size_t from) {
        size_t n = 0;
        // A request that does not go out is logged as "is not sent", and that line is what is
        // counted here.
        for (size_t at = logText().find(request + " is not sent", from); at != std::string::npos;
             at = logText().find(request + " is not sent", at + 1)) {
            ++n;
        }
        return n;
    }
    engine::Ref<engine::GameObject> building;
    std::function<void()> pending;
};

TEST_F(HallTest, TheKeeperToGoToIsAskedForOnceTheBuildingIsReady) {
    size_t mark = logMark();
    BlackMarketUIWnd* w = open(Args{int32_t{2}});
    ASSERT_TRUE(w);
    EXPECT_EQ(count("bm_stone_query_item_c2s", mark), 0u) << "not before the building shows";
    EXPECT_FALSE(w->m_closeform->activeSelf());
    ready();
    EXPECT_TRUE(w->m_closeform->activeSelf());
    EXPECT_EQ(count("bm_stone_query_item_c2s", mark), 1u);
    EXPECT_EQ(w->m_shopTitle.size(), 4u);
    EXPECT_EQ(widget::labelAt(w->gameObject(), "StoneShop/Label")->text(), "Rune Merchant");

    // A title asks for its keeper's shop.
    mark = logMark();
    click(w->m_shopTitle[0].get());
    click(w->m_shopTitle[1].get());
    EXPECT_EQ(count("bm_college_query_item_c2s", mark), 1u);
    EXPECT_EQ(count("bm_sundry_query_item_c2s", mark), 1u);
}

TEST_F(HallTest, OpeningWithoutAKeeperAsksForNothing) {
    for (const Args& args : {Args{}, Args{int32_t{-1}}}) {
        const size_t mark = logMark();
        BlackMarketUIWnd* w = open(args);
        ASSERT_TRUE(w);
        ready();
        // The ending shared by the query names finds a query whichever keeper it is for.
        EXPECT_EQ(logText().find("_query_item_c2s is not sent", mark), std::string::npos);
        pw->hide(BlackMarketUIWnd::NAME, {});
        // The old hall must be gone before the next round, or open() would return it at once
        // instead of waiting for the new one.
        for (int i = 0; i < 30 && market().m_uiwnd; ++i) {
            frame();
        }
    }
}

TEST_F(HallTest, AShopsGoodsOpenItsWindowAndItsClosingBringsTheHallBack) {
    // Shop types and keeper places are numbered differently: type 1 stands at place 0 and type 3
    // at place 1. Type 0 goes to place 3, as type 4 does.
    const struct { int32_t type, keeper; } kinds[] = {{1, 0}, {3, 1}, {2, 2}, {4, 3}, {0, 3}};
    for (const auto& k : kinds) {
        EXPECT_EQ(BlackMarketUIWnd::keeperOf(k.type), k.keeper) << k.type;
    }
    BlackMarketUIWnd* w = open(Args{});
    ASSERT_TRUE(w);
    ready();
    // Without a world camera there is no flight: the window opens at once.
    w->onOpenShoper(BlackMarketManager::STONE_SHOP);
    EXPECT_TRUE(w->m_isDetail);
    EXPECT_FALSE(w->m_closeform->activeSelf());
    EXPECT_FALSE(w->m_shopTitle[0]->activeSelf());
    w->onOpenShoper(BlackMarketManager::RES_SHOP);
    // The frames give a window that was asked for time to open, so an empty openArgs means the
    // second shop was refused and not merely late.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_TRUE(market().m_stonewnd);
    EXPECT_TRUE(openArgs["ResShopWnd"].empty()) << "a second shop while one is shown is ignored";
    EXPECT_EQ(w->m_chooseIndex, 2);
    EXPECT_FALSE(callsLike("sound fushishangren.mp3").empty());

    // The stone window's closing brings the hall back.
    pw->hide("StoneShopWnd", {});
    for (int i = 0; i < 30 && market().m_stonewnd; ++i) {
        frame();
    }
    EXPECT_FALSE(w->m_isDetail);
    EXPECT_TRUE(w->m_closeform->activeSelf());
    EXPECT_TRUE(w->m_shopTitle[3]->activeSelf());
}

TEST_F(HallTest, TheDiscountSignFollowsTheTagAndCloseLeavesTheHall) {
    BlackMarketUIWnd* w = open(Args{});
    ASSERT_TRUE(w);
    ready();
    EXPECT_FALSE(w->m_discountform->activeSelf());
    qz_net::bm_college_discount_update_s2c m;
    // A running tag with 0 seconds left still shows the sign; the time plays no part.
    m.college_discount_act_tag = 1;
    m.college_discount_left_sec = 0;
    receive(m);
    EXPECT_TRUE(w->m_discountform->activeSelf());
    EXPECT_EQ(w->m_discountLb->text(), "Sale");
    m.college_discount_act_tag = 0;
    receive(m);
    EXPECT_FALSE(w->m_discountform->activeSelf());

    release(w->m_closetBtn.get());
    for (int i = 0; i < 30 && market().m_uiwnd; ++i) {
        frame();
    }
    EXPECT_FALSE(market().m_uiwnd);
    EXPECT_FALSE(callsLike("sound back.mp3").empty());
}

} // namespace
} // namespace kt::testing

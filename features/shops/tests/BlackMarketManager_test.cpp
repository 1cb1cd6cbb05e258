// The market's state and rules: the college price under the discount, the half-price card path of
// each purchase, the replies that fill and update the shops (updates for goods not held are
// skipped), what a purchase's success does by shop, and times left that never go below 0.
#include "defs/AttrKeyDefine.h"
#include "defs/OutPostDefine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "features/campaign/outposts/BuyCountWnd.h"
#include "features/items/ItemPopupServices.h"
#include "features/items/ItemWindow.h"
#include "features/shops/tests/ShopTestSupport.h"
#include "protocol/activity_gift.h"
#include "protocol/black_market.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::ShopTest;

// The tag and the time left are set independently, so a test can pair a running discount with no
// time left and see which of the two the market goes by.
qz_net::bm_discount_reinit_s2c discount(uint8_t tag, int32_t left) {
    qz_net::bm_discount_reinit_s2c m;
    m.college_discount_act_tag = tag;
    m.college_discount_left_sec = left;
    return m;
}

TEST(CollegePriceTest, TheDiscountIsWorkedInSinglePrecisionAndNeverBelowOne) {
    struct Case {
        int32_t price;
        bool discounted;
        int32_t discount;
        int64_t paid;
    };
    // 25 at 50 gives 12.5, cut to 12; 1 at 50 and 80 at 0 both come to 0 and are lifted to 1. 300
    // at 21 is 63 in whole-number arithmetic, but single precision puts the product just below it
    // and the cut leaves 62. The lowest price of 1 belongs to the discount alone: a price of 0
    // becomes 1 with it and stays 0 without it.
    for (const Case& c : {Case{25, true, 50, 12}, Case{1, true, 50, 1}, Case{300, true, 21, 62}, Case{0, true, 50, 1},
                          Case{80, true, 0, 1}, Case{0, false, 50, 0}, Case{300, false, 21, 300}}) {
        EXPECT_EQ(collegePrice(c.price, c.discounted, c.discount), c.paid) << c.price << " at " << c.discount;
    }
}

class BlackMarketManagerTest : public ShopTest {};

TEST_F(BlackMarketManagerTest, TheCollegePriceFollowsTheDiscountTagAndItsTableRow) {
    EXPECT_EQ(market().getCollegeShopGoodPrice(501), 25);
    receive(discount(1, 0));
    // No row for the college discount: half price, rounded down.
    EXPECT_EQ(market().getCollegeShopGoodPrice(501), 12);
    EXPECT_EQ(market().getCollegeShopGoodPrice(504), 1);
    // The row is fed after the discount was reported and still counts at once, so the price is
    // worked out when it is asked for and not kept from the report. 503 costs 300, and at 21 it
    // comes to 62.
    tables.feed(R"({"activity_discount_proto": {"19": {"discount": 21}}})");
    EXPECT_EQ(market().getCollegeShopGoodPrice(503), 62);
    // The tag alone decides, whatever time is left.
    receive(discount(0, 500));
    EXPECT_EQ(market().getCollegeShopGoodPrice(503), 300);
    EXPECT_EQ(market().getCollegeShopGoodPrice(999), 0);
}

TEST_F(BlackMarketManagerTest, AFreeBatchGoodNeverDividesInTheCountWindow) {
    // The count window prices a college good by the market's rule: free without the discount, 1
    // under it. Neither divides the balance by 0.
    setAttr(AttrKeyDefine::ATTR_SELF_GOLD, 500);
    struct Case {
        uint8_t tag;
        int64_t unit;
        int32_t most;
    };
    // With tag 0 good 504 costs 0 and the most that can be bought is 0; with tag 1 it costs 1, and
    // a balance of 500 buys 500.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 500}}) {
        receive(discount(c.tag, 0));
        // The window is put on a bare object instead of being opened, so its kind, good and price
        // source are set by hand. p_bought carries the good's id here, and collegePrice asks the
        // live market, which is how the tag reported above reaches the window.
        engine::GameObject* go = engine::GameObject::Create("count");
        auto* w = go->AddComponent<FiledBuyLeftCountWnd>();
        w->p_buyType = static_cast<int32_t>(OutPostDefine::BUY_TIMES_TYPE::BLACKCOLLEGE);
        w->p_bought = 504;
        w->p_ctx.amount = [](int32_t) { return int64_t{500}; };
        w->p_ctx.collegePrice = [this](int32_t id) { return market().getCollegeShopGoodPrice(id); };
        EXPECT_EQ(w->getMoneyByTimes(1), c.unit) << int(c.tag);
        EXPECT_EQ(w->getMaxBuyCount(), c.most) << int(c.tag);
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(BlackMarketManagerTest, APurchaseAsksTheCardWindowWhenTheBagHoldsAHalfPriceCard) {
    size_t from = logMark();
    market().onBmcollegebuy(501, 2);
    market().onBmsundrybuy(11);
    market().onBmResbuy(61);
    EXPECT_TRUE(sentFrom(from, "bm_college_buy_c2s"));
    EXPECT_TRUE(sentFrom(from, "bm_sundry_buy_c2s"));
    EXPECT_TRUE(sentFrom(from, "bm_res_buy_c2s"));
    EXPECT_FALSE(pw->isOpen("CarduseWnd"));

    // The card window's arguments: where the purchase comes from, the card, the goods (and count).
    const auto cardArgs = [this]() -> Args {
        frames(20);
        auto* w = dynamic_cast<ItemWindow*>(pw->getWndByname("CarduseWnd"));
        return w ? w->m_open.args : Args{};
    };
    // A college card counts for the college only; a market card for all three.
    addToBag({testing::itemRec(1, 2071, 1, 10001)});
    // A new mark is needed, because the purchase without a card has already logged
    // bm_college_buy_c2s and the check that nothing was sent would find it.
    from = logMark();
    market().onBmcollegebuy(501, 2);
    Args college = cardArgs();
    ASSERT_EQ(college.size(), 4u);
    EXPECT_EQ(std::any_cast<int32_t>(college[0]), 4);
    EXPECT_EQ(std::any_cast<int32_t>(college[2]), 501);
    EXPECT_EQ(std::any_cast<int32_t>(college[3]), 2);
    EXPECT_FALSE(sentFrom(from, "bm_college_buy_c2s"));
    pw->hideAll();
    frames(20);
    market().onBmsundrybuy(11);
    EXPECT_TRUE(sentFrom(from, "bm_sundry_buy_c2s"));

    addToBag({testing::itemRec(1, 2071, 1, 10001), testing::itemRec(2, 2072, 1, 10002)});
    market().onBmResbuy(61);
    Args res = cardArgs();
    ASSERT_EQ(res.size(), 3u);
    EXPECT_EQ(std::any_cast<int32_t>(res[0]), 11);
    EXPECT_EQ(std::any_cast<int32_t>(res[2]), 61);
}

TEST_F(BlackMarketManagerTest, RepliesFillTheShopsAndUpdatesSkipGoodsNotHeld) {
    qz_net::bm_sundry_item_details_s2c sundry;
    sundry.refresh_times = 2;
    sundry.left_sec = 100;
    for (int32_t id : {11, 12}) {
        qz_net::sundry_i i;
        i.id = id;
        i.can_buy = 1;
        sundry.items.push_back(i);
    }
    receive(sundry);
    EXPECT_TRUE(market().getMallIsCanBuy(11));
    EXPECT_EQ(market().getMallRefreshtimes(), 2);
    qz_net::bm_sundry_item_update_s2c up;
    up.left_sec = 50;
    up.item.id = 11;
    up.item.can_buy = 0;
    // 11 is held and takes the new can_buy; 99 is not, and its update adds nothing, so the shop
    // still has two goods and 99 reads as not for sale.
    receive(up);
    up.item.id = 99;
    receive(up);
    EXPECT_FALSE(market().getMallIsCanBuy(11));
    EXPECT_TRUE(market().getMallIsCanBuy(12));
    EXPECT_FALSE(market().getMallIsCanBuy(99));
    EXPECT_EQ(market().getAllMallShopData().size(), 2u);
    // An empty set empties the shop.
    sundry.items.clear();
    receive(sundry);
    EXPECT_TRUE(market().getAllMallShopData().empty());

    qz_net::bm_res_item_details_s2c res;
    res.bought_times_today = 5;
    qz_net::bm_res_i r;
    r.id = 61;
    r.bought_times = 2;
    res.items.push_back(r);
    receive(res);
    EXPECT_TRUE(market().getResIsCanBuy(61));
    // This figure is not held at 0: 5 purchases today give -2, so a caller has to test for more
    // than 0 and not just for a value other than 0.
    EXPECT_EQ(market().getTodayBoughtLefttimes(), -2);
    qz_net::bm_res_item_update_s2c rup;
    rup.item.id = 61;
    rup.item.bought_times = 3;
    receive(rup);
    EXPECT_FALSE(market().getResIsCanBuy(61));
    EXPECT_EQ(market().getResBoughtTimes(61), 3);
    EXPECT_EQ(market().getResBoughtTimes(62), 0);

    qz_net::bm_stone_item_details_s2c stone;
    stone.copper_buy_times = 1;
    stone.credit_buy_times = 2;
    stone.gold_buy_times = 3;
    receive(stone);
    // The three counts differ so that a mix-up would show. 3 reads the copper count and 4 the gold
    // count; 5 and the unknown 9 both read the credit count.
    EXPECT_EQ(market().getHadBuyCount(3), 1);
    EXPECT_EQ(market().getHadBuyCount(4), 3);
    EXPECT_EQ(market().getHadBuyCount(5), 2);
    EXPECT_EQ(market().getHadBuyCount(9), 2);

    // A limit-merchant id reported twice stands twice and still reads bought.
    qz_net::limit_merchant_add_bought_s2c bought;
    bought.goods_id = 7;
    receive(bought);
    receive(bought);
    EXPECT_EQ(market().data().p_limit_bought_ids, (std::vector<int32_t>{7, 7}));
    EXPECT_TRUE(market().getLimitDataIsBought(7));

    // The college goods read in their table order.
    qz_net::bm_college_item_details_s2c college;
    // The reply's order (503, 501, 502) and the order of the ids both differ from the expected
    // 502, 501, 503, so neither of them can pass for the table's order.
    for (int32_t id : {503, 501, 502}) {
        qz_net::bm_college_good g;
        g.protoid = id;
        g.left_count = 1;
        college.goods.push_back(g);
    }
    receive(college);
    std::vector<int32_t> order;
    for (const auto& g : market().getAllCollegeShopGoodsData()) {
        order.push_back(g.p_itemprotoId);
    }
    EXPECT_EQ(order, (std::vector<int32_t>{502, 501, 503}));
}

TEST_F(BlackMarketManagerTest, TimesLeftReadWhatIsLeftNowAndNeverBelowZero) {
    engine::Time::setWallClock(1'700'000'000'000, 0);
    receive(discount(1, 30));
    // The clock is in milliseconds: 10 seconds after a report of 30 leave 20, and 45 seconds after
    // it the difference would be -15 and reads 0. The discount still runs then, because its tag
    // has not changed.
    engine::Time::setWallClock(1'700'000'010'000, 0);
    EXPECT_EQ(market().getCollegeDisCountActLefttime(), 20);
    engine::Time::setWallClock(1'700'000'045'000, 0);
    EXPECT_EQ(market().getCollegeDisCountActLefttime(), 0);
    EXPECT_TRUE(market().getIsInCollegeDisCountAct());
}

TEST_F(BlackMarketManagerTest, ASuccessHidesTheCardWindowAndTellsThePlayerWhateverTheShop) {
    for (uint8_t type : {uint8_t{1}, uint8_t{4}, uint8_t{5}, uint8_t{0}}) {
        openShown("CarduseWnd");
        openShown("FieldBuyLeftCountWnd");
        // Reading the tips also empties them, so the check below sees just what this success
        // shows.
        tips();
        qz_net::bm_buy_success_s2c m;
        m.bm_type = type;
        receive(m);
        frames(20);
        EXPECT_FALSE(pw->isOpen("CarduseWnd")) << int(type);
        // Type 1 is the college, whose goods can go through the count window, so its success
        // closes that window too; for the other types it stays open.
        EXPECT_EQ(pw->isOpen("FieldBuyLeftCountWnd"), type != 1) << int(type);
        EXPECT_EQ(tips(), std::vector<std::string>{"Purchase successful"}) << int(type);
        pw->hideAll();
        frames(20);
    }
}

} // namespace
} // namespace kt

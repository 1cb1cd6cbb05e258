// The buy-goods dialog on the layout the shops ship: what each shop kind shows and costs, the
// price's colour against the balance as it changes, and what Buy does by kind (the card path, the
// soul shortfall, the count window whose count closes both windows and buys).
#include "defs/AttrKeyDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemInfoPanel.h"
#include "features/items/ItemVo.h"
#include "features/shops/BlackBuyWnd.h"
#include "features/shops/tests/ShopTestSupport.h"
#include "protocol/black_market.h"

#include <gtest/gtest.h>

#include <functional>

namespace kt {
namespace {

using testing::ShopTest;

class BlackBuyWndTest : public ShopTest {
protected:
    BlackBuyWnd* openBuy(int32_t id, int32_t kind) {
        return dynamic_cast<BlackBuyWnd*>(openWnd(BlackBuyWnd::NAME, Args{id, kind}));
    }
    static engine::Color colourOf(BlackBuyWnd* w) { return w->m_buyLb ? w->m_buyLb->color() : engine::Color(); }
    static constexpr engine::Color SHORT{240 / 255.0f, 72 / 255.0f, 72 / 255.0f, 1};
    static constexpr engine::Color ENOUGH{253 / 255.0f, 203 / 255.0f, 104 / 255.0f, 1};
};

TEST_F(BlackBuyWndTest, EachKindReadsItsGoodsAndPriceAndOtherKindsReadNothing) {
    struct Case {
        int32_t kind;
        int32_t id;
        int32_t bought;
        std::optional<std::array<int64_t, 4>> terms; // proto, count, price type, price
    };
    using T = std::array<int64_t, 4>;
    const Case cases[] = {
        {0, 11, 0, std::nullopt},
        {11, 11, 0, std::nullopt},
        {1, 11, 0, T{100, 2, 4, 30}},
        {1, 12, 0, std::nullopt}, // no row
        {4, 41, 0, T{100, 1, 13, 5}},
        {5, 51, 0, T{100, 1, 4, 12000}},
        // The resource shop's next purchase, the last step once the steps run out.
        {6, 61, 0, T{100, 5, 4, 1}},
        {6, 61, 2, T{100, 20, 4, 3}},
        {6, 61, 3, T{100, 20, 4, 3}},
        {6, 61, 9, T{100, 20, 4, 3}},
        {7, 71, 0, std::nullopt}, // league goods without their object
    };
    for (const Case& c : cases) {
        const auto t = buyGoodsTerms(c.kind, c.id, {}, c.bought);
        ASSERT_EQ(t.has_value(), c.terms.has_value()) << c.kind << "/" << c.id;
        if (t) {
            EXPECT_EQ((T{t->protoId, t->count, t->priceType, t->price}), *c.terms) << c.kind << "/" << c.bought;
        }
    }
}

TEST_F(BlackBuyWndTest, ThePriceTurnsRedBelowTheBalanceAndFollowsItsChanges) {
    setAttr(AttrKeyDefine::ATTR_SELF_GOLD, 29);
    BlackBuyWnd* w = openBuy(11, 1);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->m_baseiteminfo);
    ASSERT_TRUE(w->m_itemdata);
    EXPECT_EQ(w->m_itemdata->int64Or(ItemAttrKey::ITEM_ATTR_PROTO), 100);
    EXPECT_EQ(w->m_buyLb->text(), "30");
    EXPECT_EQ(w->m_buyBtnLb->text(), "Buy");
    EXPECT_EQ(colourOf(w), SHORT);
    setAttr(AttrKeyDefine::ATTR_SELF_GOLD, 30);
    EXPECT_EQ(colourOf(w), ENOUGH);
    setAttr(AttrKeyDefine::ATTR_SELF_GOLD, 3);
    EXPECT_EQ(colourOf(w), SHORT);
    // A second opening while it shows keeps the first goods.
    pw->open(BlackBuyWnd::NAME, Args{int32_t{61}, int32_t{6}});
    frames(2);
    EXPECT_EQ(w->m_goodsId, 11);

    // The item information shows none of the bag panels' actions, which would lie over the
    // dialog's own; the price's icon takes the tap of its resource's tip.
    for (const char* theirs : {"sellBtn", "useBtn", "equipBtn", "composeBtn", "levelUpBtn", "sale"}) {
        EXPECT_FALSE(w->m_baseiteminfo->gameObject()->findChild(theirs)->activeSelf()) << theirs;
    }
    EXPECT_TRUE(tap(w->m_buySp->gameObject()));

    // Buy goes the card path (no card: the sundry purchase), and the market's error closes it.
    const size_t from = logMark();
    click(w->m_buyBtn.get());
    EXPECT_TRUE(sentFrom(from, "bm_sundry_buy_c2s"));
    qz_net::bm_error_s2c err;
    err.err_no = 10032;
    receive(err);
    frames(20);
    EXPECT_FALSE(pw->isOpen(BlackBuyWnd::NAME));
    EXPECT_FALSE(market().m_buywnd);
}

TEST_F(BlackBuyWndTest, AKindOutsideTheShopsShowsAnEmptyItemAndBuysNothing) {
    for (int32_t kind : {0, 11}) {
        BlackBuyWnd* w = openBuy(11, kind);
        ASSERT_TRUE(w) << kind;
        EXPECT_FALSE(w->m_terms) << kind;
        EXPECT_EQ(w->m_price, 0);
        EXPECT_EQ(colourOf(w), ENOUGH);
        const size_t from = logMark();
        click(w->m_buyBtn.get());
        frames(2);
        EXPECT_EQ(testing::CoreTest::logText().find("is not sent", from), std::string::npos) << kind;
        EXPECT_TRUE(openArgs["FieldBuyLeftCountWnd"].empty());
        release(w->m_closeBtn.get());
        frames(20);
        EXPECT_FALSE(pw->isOpen(BlackBuyWnd::NAME)) << kind;
    }
}

TEST_F(BlackBuyWndTest, SoulGoodsNeedAFragmentAndTheFragmentGoodsAreBoughtByCount) {
    BlackBuyWnd* w = openBuy(41, 4);
    ASSERT_TRUE(w);
    size_t from = logMark();
    click(w->m_buyBtn.get());
    EXPECT_EQ(tips(), std::vector<std::string>{"Not enough soul shards"});
    EXPECT_FALSE(sentFrom(from, "soul_mall_buy_c2s"));
    // One fragment against a price of 5: one piece is asked for, the shortfall is the server's.
    setAttr(AttrKeyDefine::ATTR_SELF_SOUL_CHIP, 1);
    from = logMark();
    click(w->m_buyBtn.get());
    EXPECT_TRUE(sentFrom(from, "soul_mall_buy_c2s"));
    EXPECT_TRUE(pw->isOpen(BlackBuyWnd::NAME));
    pw->hideAll();
    frames(20);

    w = openBuy(42, 4);
    ASSERT_TRUE(w);
    click(w->m_buyBtn.get());
    frames(3);
    ASSERT_EQ(openArgs["FieldBuyLeftCountWnd"].size(), 1u);
    const Args& a = openArgs["FieldBuyLeftCountWnd"][0];
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(std::any_cast<int32_t>(a[0]), 42);
    EXPECT_EQ(std::any_cast<int32_t>(a[2]), 14);
    EXPECT_EQ(std::any_cast<int32_t>(std::any_cast<Args>(a[4])[0]), 5);
}

TEST_F(BlackBuyWndTest, GemShopGoodsGoThroughTheCountWindowWhoseCountClosesBothAndBuys) {
    BlackBuyWnd* w = openBuy(51, 5);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_price, 12000);
    click(w->m_buyBtn.get());
    frames(3);
    ASSERT_EQ(openArgs["FieldBuyLeftCountWnd"].size(), 1u);
    const Args& a = openArgs["FieldBuyLeftCountWnd"][0];
    EXPECT_EQ(std::any_cast<int32_t>(a[1]), 1);
    EXPECT_EQ(std::any_cast<int32_t>(a[2]), 15);
    EXPECT_EQ(std::any_cast<int32_t>(std::any_cast<Args>(a[4])[0]), 12000);
    const size_t from = logMark();
    std::any_cast<std::function<void(int32_t)>>(a[3])(3);
    frames(20);
    EXPECT_TRUE(sentFrom(from, "slg_mall_buy_c2s"));
    EXPECT_FALSE(pw->isOpen(BlackBuyWnd::NAME));
    EXPECT_FALSE(pw->isOpen("FieldBuyLeftCountWnd"));
}

} // namespace
} // namespace kt

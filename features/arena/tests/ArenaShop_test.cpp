// The arena's honour shop on the layout the arena ships: the sections in their order (the weekly
// one only with weekly goods on sale), goods laid out four to a row ordered by the table, the
// normal section's free, paid and closed refresh by the count used, the pushes that reach only the
// normal section while the shop shows, the sold mark, the honour as it changes, and the quiet close.
#include "core/assets/PathManager.h"
#include "core/testing/CoreFixture.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "features/arena/ArenaManager.h"
#include "features/arena/ArenaShop.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"
#include "ui/tests/CloseTaps.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace arena_shop_test {
namespace {

// The goods' "type" picks their section and "order" their place in it. In type 1 the order
// disagrees with the ids (11 is third, 12 first, 13 second), so sorting by id would be noticed.
// Type 2 has five goods, one more than fills a row. Each price row has its own amount, so a price
// shown tells which row was read.
constexpr const char* ARENA_SHOP_TABLES = R"({
  "arena_common_proto": {"1": {"freetimes": 5, "shopfreetimes": 2, "shopcosttimes": 3}},
  "times_price_proto": {"0": {"arena_mall_count_price": [4, 500]}, "1": {"arena_mall_count_price": [4, 20]},
                        "2": {"arena_mall_count_price": [4, 40]}, "3": {"arena_mall_count_price": [4, 80]},
                        "4": {"arena_mall_count_price": [4, 160]}, "5": {"arena_mall_count_price": [4, 320]}},
  "arena_mall_proto": {
    "11": {"order": 3, "protoId": 100, "count": 1, "pricetype": 8, "pricenum": 10, "type": 1},
    "12": {"order": 1, "protoId": 100, "count": 1, "pricetype": 8, "pricenum": 10, "type": 1},
    "13": {"order": 2, "protoId": 100, "count": 1, "pricetype": 8, "pricenum": 10, "type": 1},
    "21": {"order": 1, "protoId": 100, "count": 1, "pricetype": 8, "pricenum": 10, "type": 2},
    "22": {"order": 2, "protoId": 100, "count": 1, "pricetype": 8, "pricenum": 10, "type": 2},
    "23": {"order": 3, "protoId": 100, "count": 1, "pricetype": 8, "pricenum": 10, "type": 2},
    "24": {"order": 4, "protoId": 100, "count": 1, "pricetype": 8, "pricenum": 10, "type": 2},
    "25": {"order": 5, "protoId": 100, "count": 1, "pricetype": 8, "pricenum": 10, "type": 2},
    "31": {"order": 1, "protoId": 100, "count": 1, "pricetype": 8, "pricenum": 10, "type": 3},
    "41": {"order": 1, "protoId": 100, "count": 1, "pricetype": 8, "pricenum": 10, "type": 4}}
})";

TEST(ArenaShopRulesTest, TheRefreshBlockFollowsTheCountUsed) {
    using K = ArenaRefreshState::Kind;
    // One refresh count with the number of price rows, and the state expected for it. The free
    // text is empty unless a refresh is free, and the price row is 0 unless a paid refresh has a
    // row of its own.
    struct Case {
        int32_t count;
        int32_t priceRows;
        K kind;
        std::string freeText;
        int64_t priceRow;
    };
    // Two free refreshes and three paid ones; the price table has six rows unless told.
    for (const Case& c : {Case{0, 6, K::Free, "2/2", 0}, Case{1, 6, K::Free, "1/2", 0}, Case{2, 6, K::Paid, "", 1},
                          Case{4, 6, K::Paid, "", 3}, Case{5, 6, K::Max, "", 0},
                          // From the table's row count minus one on, the row "0" prices a refresh.
                          Case{3, 4, K::Paid, "", 0}, Case{2, 4, K::Paid, "", 1}}) {
        // With 2 free and 3 paid refreshes, counts 0 and 1 are free, 2 to 4 are paid and 5 is
        // closed. A paid count uses row count - 2 + 1, so 2 reads row 1 and 4 reads row 3. With
        // only four price rows, count 3 reaches 4 - 1 and falls back to row 0, while count 2 still
        // reads row 1.
        const ArenaRefreshState s = arenaRefreshState(c.count, 2, 3, c.priceRows);
        EXPECT_EQ(s.kind, c.kind) << c.count << " of " << c.priceRows;
        EXPECT_EQ(s.freeText, c.freeText) << c.count;
        EXPECT_EQ(s.priceRow, c.priceRow) << c.count << " of " << c.priceRows;
    }
    // The hour is padded to two digits: 9 becomes "09", while 10 stays as it is.
    EXPECT_EQ(arenaRefreshHourText(8), "08:00:00");
    EXPECT_EQ(arenaRefreshHourText(9), "09:00:00");
    EXPECT_EQ(arenaRefreshHourText(10), "10:00:00");
    // A section is 56 high plus 229 for each started row of four. No goods leave the bare 56, four
    // goods fill one row for 285, and a fifth starts a second row for 514.
    EXPECT_EQ(arenaShopSectionHeight(0), 56);
    EXPECT_EQ(arenaShopSectionHeight(4), 229 + 56);
    EXPECT_EQ(arenaShopSectionHeight(5), 2 * 229 + 56);
}

class ArenaShopTest : public testing::CloseTaps<testing::PlayerTest> {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The tables must be in place before a shop opens, because a goods id in the server's
        // message says nothing of its section, order or price by itself.
        tables.feed(ARENA_SHOP_TABLES);
        Global::install<ArenaManager>();
        registerArenaWindows();
        const std::vector<std::string> paths = Global::use<PathManager>().getWndPrefabPath("ArenaShopWnd");
        ASSERT_FALSE(paths.empty());
        auto parsed = testing::uiLayout("Arena", "ArenaShopWnd");
        ASSERT_TRUE(parsed) << parsed.error().message;
        assets->templates[paths[0]] = *parsed;
        // Only the first path carries the shop's layout; the others are filled with blanks so that
        // a lookup of any listed path finds a template.
        for (size_t k = 1; k < paths.size(); ++k) {
            assets->templates[paths[k]] = engine::PrefabIO::blank(paths[k]);
        }
    }
    ArenaManager& arena() { return Global::use<ArenaManager>(); }
    // Opens the shop the way the server does, by a goods message, and returns the window, or null
    // if it has not come up within ten frames, so callers assert on the result first. The pointer
    // is borrowed from the manager and must not be used after the shop closes.
    ArenaShopWnd* openWith(std::vector<int32_t> goods, int32_t refreshes = 0, std::vector<int32_t> bought = {}) {
        qz_net::arena_mall_info_s2c m;
        m.goodsid_list = std::move(goods);
        m.bought_goodsid_list = std::move(bought);
        m.refresh_times = refreshes;
        m.next_refresh_hour = 9;
        // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second. More than a day is needed for
        // the countdown to have a day part, which the weekly test looks for.
        m.week_next_re_left_sec = 90061;
        receive(m);
        for (int i = 0; i < 10 && !arena().m_shopWnd; ++i) {
            frame();
        }
        return arena().m_shopWnd.get();
    }
    // Returns null when the shop has no section of that type. The tests use this both to find a
    // section and to show that the weekly one is absent.
    static ArenaShopBigCell* section(ArenaShopWnd& w, int32_t type) {
        for (ArenaShopBigCell* s : w.sections()) {
            if (s->m_type == type) {
                return s;
            }
        }
        return nullptr;
    }
    static std::vector<int32_t> goodsOf(const ArenaShopBigCell& s) {
        std::vector<int32_t> ids;
        for (const auto& c : s.m_cells) {
            // An empty cell is listed as -1 instead of being skipped, so a gap shows up at its
            // place and does not shift the goods after it.
            ids.push_back(c ? c->m_goodsId : -1);
        }
        return ids;
    }
    static bool shown(engine::GameObject* root, std::string_view path) {
        // A wrong path reads as hidden, so an expectation that something is hidden rests on the
        // layout test below, which checks that these nodes exist.
        engine::GameObject* go = root ? root->findChildExact(path) : nullptr;
        return go && go->activeInHierarchy();
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* lb = UIUtils::componentAt<engine::ui::UILabel>(root, path);
        return lb ? lb->text() : std::string("<none>");
    }
};

TEST(ArenaShopLayoutTest, TheLayoutHoldsWhatTheShopFinds) {
    auto parsed = testing::uiLayout("Arena", "ArenaShopWnd");
    ASSERT_TRUE(parsed) << parsed.error().message;
    for (const char* p :
         {"titleLb", "closeBtn", "honourCaptionLb", "honourLb", "list/content", "bigCellTmpl/titleLb",
          "bigCellTmpl/countdownLb", "bigCellTmpl/normal/nextLb", "bigCellTmpl/normal/freeLb",
          "bigCellTmpl/normal/cost/costIcon", "bigCellTmpl/normal/cost/costLb", "bigCellTmpl/normal/maxLb",
          "bigCellTmpl/normal/refreshBtn/btnLb", "bigCellTmpl/goods", "shopCellTmpl/bg", "shopCellTmpl/itemPos",
          "shopCellTmpl/priceIcon", "shopCellTmpl/priceLb", "shopCellTmpl/sold/soldLb"}) {
        EXPECT_TRUE((*parsed)->findChildExact(p)) << "ArenaShopWnd lacks " << p;
    }
}

TEST_F(ArenaShopTest, WithoutWeeklyGoodsThereAreThreeSectionsAndGoodsGoInTheTablesOrder) {
    ArenaShopWnd* w = openWith({11, 12, 13, 31, 41});
    ASSERT_TRUE(w);
    // None of the goods sent is of type 2, so the weekly section is left out and the others keep
    // their falling order of type: 4, 3, 1.
    EXPECT_EQ(w->sectionTypes(), (std::vector<int32_t>{4, 3, 1}));
    ArenaShopBigCell* normal = section(*w, ArenaShopType::NORMAL);
    ASSERT_TRUE(normal);
    // The message lists 11, 12, 13, but their table orders are 3, 1 and 2, which gives 12, 13, 11.
    EXPECT_EQ(goodsOf(*normal), (std::vector<int32_t>{12, 13, 11}));
    EXPECT_EQ(text(normal->gameObject(), "normal/nextLb"), "Refreshes at 09:00:00");
    EXPECT_TRUE(shown(normal->gameObject(), "normal/freeLb"));
    EXPECT_FALSE(shown(normal->gameObject(), "countdownLb"));
}

TEST_F(ArenaShopTest, FiveWeeklyGoodsMakeTwoRowsAndTheSectionCountsDown) {
    ArenaShopWnd* w = openWith({21, 22, 23, 24, 25, 11});
    ASSERT_TRUE(w);
    // Only goods of types 2 and 1 were sent, yet sections 4 and 3 are there as well, without
    // goods. The weekly section alone depends on having goods.
    EXPECT_EQ(w->sectionTypes(), (std::vector<int32_t>{4, 3, 2, 1}));
    ArenaShopBigCell* week = section(*w, ArenaShopType::WEEK);
    ASSERT_TRUE(week);
    ASSERT_EQ(week->m_cells.size(), 5u);
    // Columns are 219 apart and rows 229, going down in negative y. The fourth cell stands at 3 *
    // 219 = 657 and the fifth wraps back to x 0 at y -229.
    const std::vector<std::pair<float, float>> at{{0, 0}, {219, 0}, {438, 0}, {657, 0}, {0, -229}};
    for (size_t i = 0; i < at.size(); ++i) {
        const engine::Vector3 p = week->m_cells[i]->gameObject()->transform()->localPosition();
        EXPECT_FLOAT_EQ(p.x, at[i].first) << i;
        EXPECT_FLOAT_EQ(p.y, at[i].second) << i;
    }
    // Two rows and the section's fixed part: 2 * 229 + 56 = 514.
    EXPECT_EQ(week->GetContentHeight(), 514);
    EXPECT_TRUE(shown(week->gameObject(), "countdownLb"));
    // The refresh block belongs to the normal section, so the weekly one hides it whole and shows
    // the countdown in its place.
    EXPECT_FALSE(shown(week->gameObject(), "normal"));
    EXPECT_NE(text(week->gameObject(), "countdownLb").find("d "), std::string::npos);
}

TEST_F(ArenaShopTest, TheRefreshBlockGoesPaidThenClosedAndBackToFreeOnTheCountsPush) {
    ArenaShopWnd* w = openWith({11}, 2);
    ASSERT_TRUE(w);
    ArenaShopBigCell* normal = section(*w, ArenaShopType::NORMAL);
    ASSERT_TRUE(normal);
    engine::GameObject* root = normal->gameObject();
    EXPECT_TRUE(shown(root, "normal/cost"));
    EXPECT_FALSE(shown(root, "normal/freeLb"));
    // Two refreshes used are exactly the free ones, so the third is the first paid one and reads
    // price row 1, which costs 20.
    EXPECT_EQ(text(root, "normal/cost/costLb"), "20");

    qz_net::arena_mall_refresh_times_update_s2c times;
    // Five is the 2 free plus the 3 paid refreshes, the first count at which nothing is left. The
    // button and the cost must both go, not just the cost.
    times.refresh_times = 5;
    receive(times);
    EXPECT_TRUE(shown(root, "normal/maxLb"));
    EXPECT_FALSE(shown(root, "normal/refreshBtn"));
    EXPECT_FALSE(shown(root, "normal/cost"));

    // Back at 0, the block has to undo what the closed state hid. The same nodes are checked
    // again, since the section is updated in place and not rebuilt.
    times.refresh_times = 0;
    receive(times);
    EXPECT_FALSE(shown(root, "normal/maxLb"));
    EXPECT_TRUE(shown(root, "normal/refreshBtn"));
    EXPECT_EQ(text(root, "normal/freeLb"), "Free refreshes: 2/2");
}

TEST_F(ArenaShopTest, WhileTheShopShowsOnlyTheNormalSectionTakesNewGoods) {
    ArenaShopWnd* w = openWith({11, 31});
    ASSERT_TRUE(w);
    ArenaShopWnd* first = w;
    // The same shop again, now with weekly goods and other normal goods: no new window, only the
    // normal section changes, and no weekly section appears.
    qz_net::arena_mall_info_s2c again;
    // The new list has goods for each section but the monthly one: 12 and 13 normal, 21 weekly and
    // 41 of type 4. The checks below can therefore tell an ignored part from one that was simply
    // not sent.
    again.goodsid_list = {12, 13, 21, 41};
    receive(again);
    // Gives a second window time to open, if the message were to cause one, before the pointers
    // are compared.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    ASSERT_EQ(arena().m_shopWnd.get(), first);
    EXPECT_EQ(section(*w, ArenaShopType::WEEK), nullptr);
    EXPECT_EQ(goodsOf(*section(*w, ArenaShopType::NORMAL)), (std::vector<int32_t>{12, 13}));
    // The monthly section keeps 31 although the new list lacks it, and the type 4 section stays
    // empty although 41 was sent: neither takes anything from a message that arrives while the
    // shop shows.
    EXPECT_EQ(goodsOf(*section(*w, ArenaShopType::MONTH)), (std::vector<int32_t>{31}));
    EXPECT_TRUE(goodsOf(*section(*w, ArenaShopType::ONCE)).empty());
}

TEST_F(ArenaShopTest, APurchaseMarksItsGoodsSoldAndAnUnknownOneChangesNoCell) {
    ArenaShopWnd* w = openWith({11, 12});
    ASSERT_TRUE(w);
    ArenaShopBigCell* normal = section(*w, ArenaShopType::NORMAL);
    ASSERT_TRUE(normal);
    // Reads the marks from the cells on each call, in the order shown, so the same helper serves
    // before and after each push.
    auto soldOf = [&] {
        std::vector<bool> out;
        for (const auto& c : normal->m_cells) {
            out.push_back(shown(c->gameObject(), "sold"));
        }
        return out;
    };
    EXPECT_EQ(soldOf(), (std::vector<bool>{false, false}));
    qz_net::arena_mall_add_bought_s2c bought;
    // 99 is neither in the table nor in the shop. The purchase is still recorded by the manager,
    // but it must pass over the cells without touching any mark.
    bought.bought_goodsid = 99;
    receive(bought);
    EXPECT_EQ(soldOf(), (std::vector<bool>{false, false}));
    EXPECT_TRUE(arena().getIsBought(99));
    bought.bought_goodsid = 11;
    receive(bought);
    // Ordered 12 then 11.
    EXPECT_EQ(soldOf(), (std::vector<bool>{false, true}));
}

TEST_F(ArenaShopTest, AnHonourChangeShowsAtOnce) {
    ArenaShopWnd* w = openWith({11});
    ASSERT_TRUE(w);
    // The label is read right after the attribute changes, with no frame run by the test in
    // between, so the shop has to react to the change itself and not on a later update.
    Global::use<MainCharManager>().getMainCharData()->update(AttrKeyDefine::ATTR_HONOUR, World::AttrValue(321));
    EXPECT_EQ(text(w->gameObject(), "honourLb"), "321");
}

TEST_F(ArenaShopTest, TheCloseClosesTheShopQuietlyOnATapAndNotOnADrag) {
    ArenaShopWnd* w = openWith({11, 12, 13});
    ASSERT_TRUE(w);
    // The helper shared with other windows' tests does the tap and the drag; this shop adds only
    // its window name, its button and the demand that closing makes no sound.
    expectClosesOnTapOnly("ArenaShopWnd", w->gameObject()->findChildExact("closeBtn"), CloseSound::None);
}

} // namespace
} // namespace arena_shop_test
} // namespace kt

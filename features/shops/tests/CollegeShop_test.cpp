// The college shop and its purchase feed: the feeds' trimming, links only in the full feed, the
// shown price under the discount, the limits lines, the buy button against the waiting countdown
// and the stock, the preview of boxes, buying one or a count (a free good without the count
// window), and the manager's calls while the window is open.
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "features/chat/RichTextView.h"
#include "features/shops/CollegeShop.h"
#include "features/shops/tests/ShopTestSupport.h"
#include "protocol/black_market.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/PlayerTextChecks.h"
#include "ui/tests/ShownParts.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

// Plays the server to a real shop window: messages built by the fixture go in through receive(),
// and the checks read the widgets and data they change. These tables give each of the five goods a
// different mix of limit, count, batch flag and price, so that one good can stand for one case.
// SetUp feeds them and sets the clock; a test then delivers goods and past purchases with
// details(), calls open() and works on the window the market manager holds. Later messages reach
// that open window, and countdowns move when a test sets the clock and runs a frame.
constexpr const char* COLLEGE_TABLES = R"({
  "item_proto": {"501": {"name": "Sword", "type": 1, "quality": 3, "herotype": 2},
                 "502": {"name": "Potion", "type": 5, "quality": 2},
                 "503": {"name": "Chest", "type": 0, "detailtype": 61, "quality": 4},
                 "504": {"name": "Scroll", "type": 5, "quality": 2},
                 "505": {"name": "Ring", "type": 5, "quality": 2}},
  "college_mall_goods_proto": {
    "501": {"singlelimit": 1, "buycount": 5, "batchbuy": 1, "pricetype": 4, "price": 25, "order": 1},
    "502": {"singlelimit": 0, "nosinglelimit": 3, "buycount": 0, "pricetype": 4, "price": 10, "order": 2},
    "503": {"singlelimit": 0, "buycount": 1, "pricetype": 4, "price": 1, "order": 3},
    "504": {"singlelimit": 0, "buycount": -1, "batchbuy": 1, "pricetype": 4, "price": 0, "order": 4},
    "505": {"singlelimit": 0, "buycount": -1, "pricetype": 4, "price": 5, "order": 5}},
  "college_mall_common_proto": {"1": {"dealcount": 10}},
  "refresh_time_proto": {"4": {"time": 21}},
  "activity_discount_proto": {"19": {"discount": 70}}
})";

class CollegeShopTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        tables.feed(COLLEGE_TABLES);
        // The clock takes milliseconds, so 1'700'000'003'000 in a later test is three seconds
        // after this start.
        engine::Time::setWallClock(1'700'000'000'000, 0);
    }
    // A positive wait is the number of seconds until the good's buy button appears, and 0 means no
    // waiting: good(501, 3, 5) has three left and becomes buyable after five seconds.
    static qz_net::bm_college_good good(int32_t id, int32_t left, int32_t wait = 0) {
        qz_net::bm_college_good g;
        g.protoid = id;
        g.left_count = left;
        g.left_sec = wait;
        return g;
    }
    // Purchases are listed oldest first: with deals = 14 the names run from buyer0 to buyer13, and
    // the last one is the newest. Their role ids start at 9000 and so never meet the 42 that
    // newDeal() uses.
    void details(std::vector<qz_net::bm_college_good> goods, int deals = 0) {
        qz_net::bm_college_item_details_s2c m;
        m.goods = std::move(goods);
        for (int i = 0; i < deals; ++i) {
            qz_net::deal_details d;
            d.roleid = 9000 + i;
            d.rolename = "buyer" + std::to_string(i);
            d.protoid = 502;
            m.deal_list.push_back(d);
        }
        receive(m);
    }
    void newDeal(const std::string& name) {
        qz_net::bm_college_add_buy_detail_s2c m;
        m.deal_detail.roleid = 42;
        m.deal_detail.rolename = name;
        m.deal_detail.protoid = 501;
        receive(m);
    }
    // A tag of 1 turns the discount on and 0 turns it off, although 600 seconds are sent as left
    // in both cases. The rate is not in the message: it comes from the tables, where 70 means that
    // 70 percent of the price is paid.
    void discount(uint8_t tag) {
        qz_net::bm_college_discount_update_s2c m;
        m.college_discount_act_tag = tag;
        m.college_discount_left_sec = 600;
        receive(m);
    }
    // The pointer is borrowed from the manager's reference and is null when the window did not
    // open. Assert it before use, and do not touch it once the window has closed.
    CollegeShopWnd* open() {
        openWnd(CollegeShopWnd::NAME);
        return market().m_collegetshopwnd.get();
    }
    // Counts rows of data rather than cells, so lines scrolled out of view are included. A null
    // grid, or one without data, counts as 0.
    static size_t lines(const engine::Ref<QVGridList>& grid) {
        return grid && grid->getDatas() ? grid->getDatas()->size() : 0;
    }
    // Selects as a player does, by tapping the icon inside the good's cell, so the window's own
    // handling runs. A failed ASSERT leaves only this helper and not the calling test; the
    // streamed id tells which good was missing.
    void select(CollegeShopWnd& w, int32_t id) {
        auto* cell = dynamic_cast<CollegeShopCell*>(w.m_itemgrid->GetCellById(GridDataId(int64_t{id})));
        ASSERT_TRUE(cell && cell->m_itemcell) << id;
        ASSERT_TRUE(tap(cell->m_itemcell->m_iconGo.get())) << id;
    }
    // A null reference yields false, so a true result proves both that the part exists and that it
    // is switched on.
    static bool shown(const engine::Ref<engine::ui::UILabel>& l) { return l && l->gameObject()->activeSelf(); }
    static bool shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
};

// The oldest line goes only if the feed was already above its limit before the purchase. With a
// limit of 10, a feed of 10 grows to 11 and a feed of 11 stays at 11. One line at most is dropped
// for each purchase, so 15 stays 15 and is not cut back to the limit.
TEST_F(CollegeShopTest, AFeedListDropsItsOldestOnlyWhenLongerThanItsLimit) {
    const struct {
        int32_t lines, limit, after;
    } cases[] = {{10, 10, 11}, {11, 10, 11}, {2, 3, 3}, {3, 3, 4}, {4, 3, 4}, {15, 10, 15}, {0, 3, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(feedLengthAfterAdd(c.lines, c.limit), c.after) << c.lines << " of " << c.limit;
    }
}

TEST_F(CollegeShopTest, TheFeedsGrowToOneAboveTheirLimitsAndKeepLongerLists) {
    details({good(501, 3)}, 2);
    CollegeShopWnd* w = open();
    ASSERT_TRUE(w && w->m_leftinfo);
    CollegeShopLeft& feed = *w->m_leftinfo;
    EXPECT_EQ(lines(feed.m_grid), 2u);
    EXPECT_EQ(lines(feed.m_smallgrid), 2u);
    EXPECT_TRUE(feed.m_smallform->activeSelf());
    EXPECT_FALSE(feed.m_allform->activeSelf());
    std::vector<size_t> full, small;
    // The small feed has a limit of 3 and the full one a limit of 10. Starting from two lines, the
    // small feed reaches 4 on the second purchase and the full feed reaches 11 on the ninth; from
    // there each new line pushes out an old one.
    for (int i = 0; i < 11; ++i) {
        newDeal("new" + std::to_string(i));
        full.push_back(lines(feed.m_grid));
        small.push_back(lines(feed.m_smallgrid));
    }
    EXPECT_EQ(small, (std::vector<size_t>{3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(full, (std::vector<size_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 11}));
    // The data keeps every purchase.
    EXPECT_EQ(market().getAllCollegeShopDealData().size(), 13u);

    // Only the full feed's names are links.
    for (QVBaseCell* c : feed.m_grid->GetAllCells()) {
        // Cells that carry no purchase are skipped, as they have no name that could be a link.
        if (auto* cell = dynamic_cast<CollegeShopDealCell*>(c); cell && cell->m_data) {
            EXPECT_TRUE(cell->p_needaction);
        }
    }
    for (QVBaseCell* c : feed.m_smallgrid->GetAllCells()) {
        if (auto* cell = dynamic_cast<CollegeShopDealCell*>(c); cell && cell->m_data) {
            EXPECT_FALSE(cell->p_needaction);
        }
    }
    click(feed.m_smallBtn.get());
    EXPECT_TRUE(feed.m_allform->activeSelf());
    release(feed.m_closeBtn.get());
    EXPECT_TRUE(feed.m_smallform->activeSelf());
}

// A buyer's name in the purchase feed shows as the buyer wrote it, link or not.
// Both feeds end on the newest purchase: the strip stands at it and the full feed is dragged to
// it, and in either the line shows whole, down to its foot.
TEST_F(CollegeShopTest, TheNewestPurchaseShowsWholeAtTheFootOfEitherFeed) {
    // Fourteen purchases are more than either limit, and the newest is buyer13, the name the
    // lookup below searches for.
    details({good(501, 3)}, 14);
    CollegeShopWnd* w = open();
    ASSERT_TRUE(w && w->m_leftinfo);
    CollegeShopLeft& feed = *w->m_leftinfo;
    frames(5);
    const auto newest = [](QVGridList& grid) -> const engine::GameObject* {
        for (QVBaseCell* c : grid.GetAllCells()) {
            if (auto* cell = dynamic_cast<CollegeShopDealCell*>(c); cell && cell->m_data &&
                                                                    cell->m_data->p_rolename == "buyer13") {
                return cell->gameObject();
            }
        }
        return nullptr;
    };
    // A missing line returns a text instead of an empty list, so the comparison with an empty list
    // fails with that reason rather than passing because nothing was found outside the view.
    const auto outside = [&](QVGridList& grid) {
        const engine::GameObject* line = newest(grid);
        return line ? partsOutsideView(line, *grid.gameObject()->parent())
                    : std::vector<std::string>{"no line of the newest purchase"};
    };
    EXPECT_EQ(outside(*feed.m_smallgrid), std::vector<std::string>{});

    ASSERT_TRUE(tap(feed.m_smallBtn.get()));
    ASSERT_TRUE(feed.m_allform->activeSelf());
    // A finger on the first line's text drags the feed.
    const std::vector<QVBaseCell*> lines = feed.m_grid->GetAllCells();
    ASSERT_FALSE(lines.empty());
    ASSERT_TRUE(drag(lines.front()->gameObject()->findChildExact("content"), {0.0f, 600.0f}));
    // The feed can go on moving after the finger lifts, so its position is judged once tweening
    // and coasting have ended. The cap of 300 frames keeps a feed that never settles from hanging
    // the test.
    for (int i = 0; i < 300 && (feed.m_grid->isTweening() || feed.m_grid->isCoasting()); ++i) {
        frame();
    }
    EXPECT_EQ(outside(*feed.m_grid), std::vector<std::string>{});
}

TEST_F(CollegeShopTest, ABuyersNameShowsAsWritten) {
    details({good(501, 3)}, 0);
    CollegeShopWnd* w = open();
    ASSERT_TRUE(w && w->m_leftinfo);
    const std::string name = std::string(testing::MARKUP_NAME) + "B";
    newDeal(name);
    int seen = 0;
    // Both feeds are searched because the same name is a link in the full feed and plain text in
    // the small one, and neither way of drawing it may change it.
    for (QVGridList* grid : {w->m_leftinfo->m_grid.get(), w->m_leftinfo->m_smallgrid.get()}) {
        for (QVBaseCell* c : grid->GetAllCells()) {
            auto* cell = dynamic_cast<CollegeShopDealCell*>(c);
            if (!cell || !cell->m_data || cell->m_data->p_rolename != name || !cell->m_richText) {
                continue;
            }
            // A long name may wrap over several labels: what they draw together is the name.
            std::string drawn;
            for (const auto& label : cell->m_richText->placedLabels()) {
                drawn += testing::drawnText(*label);
            }
            // The line holds more than the name, so the name is looked for inside the joined text
            // instead of being compared with all of it.
            EXPECT_NE(drawn.find(name), std::string::npos) << drawn;
            ++seen;
        }
    }
    // Without this count the test would pass when no cell matched and nothing had been compared.
    EXPECT_GT(seen, 0) << "the feed shows the purchase";
}

// Fifteen lines are above both limits, yet neither feed is trimmed to its limit: the late purchase
// comes in, one old line goes out, and the length stays at 15 instead of falling to 11 or 4.
TEST_F(CollegeShopTest, PurchasesReceivedBeforeOpeningStayAtTheirLength) {
    details({good(501, 3)}, 15);
    CollegeShopWnd* w = open();
    ASSERT_TRUE(w && w->m_leftinfo);
    newDeal("late");
    EXPECT_EQ(lines(w->m_leftinfo->m_grid), 15u);
    EXPECT_EQ(lines(w->m_leftinfo->m_smallgrid), 15u);
}

// The discounted price is 70 percent, but at least 1 for a good that costs something: 10 gives 7,
// 300 gives 210, and 1 would come to 0.7 but shows 1. A price of 0 is exempt from that minimum,
// otherwise a free good would seem to cost 1.
TEST_F(CollegeShopTest, TheShownPriceFollowsTheDiscountButAFreeGoodShowsNothingToPay) {
    discount(1);
    const struct {
        int32_t price;
        int64_t shown;
    } cases[] = {{0, 0}, {1, 1}, {10, 7}, {300, 210}};
    for (const auto& c : cases) {
        EXPECT_EQ(collegeCostPrice(c.price), c.shown) << c.price;
    }
    discount(0);
    EXPECT_EQ(collegeCostPrice(10), 10);
}

TEST_F(CollegeShopTest, TheDetailsShowTheLimitsAndThePreviewOfBoxes) {
    details({good(501, 3), good(502, 2), good(503, 1), good(504, 9)});
    CollegeShopWnd* w = open();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->p_selectGood, 501) << "the first good by table order is selected";
    // Good 501 has singlelimit 1, which goes with the left form and its count of 3 instead of the
    // once label. "(Mage)" belongs to the item's herotype 2, and 21:00 to the time 21 in the
    // refresh row.
    EXPECT_TRUE(shown(w->m_leftform));
    EXPECT_EQ(w->m_leftCountLb->text(), "3");
    EXPECT_FALSE(shown(w->m_onceLb));
    EXPECT_TRUE(shown(w->m_typeLb));
    EXPECT_EQ(w->m_typeLb->text(), "(Mage)");
    EXPECT_EQ(w->m_priceLb->text(), "25");
    EXPECT_EQ(w->m_refreshLb->text(), "Restocks daily at 21:00");

    struct Case {
        int32_t id;
        bool leftform, once;
        const char* onceText;
        bool preview;
    };
    // None of these goods has singlelimit 1, so the left form must go away. 502, with
    // nosinglelimit 3 and buycount 0, reads as limited; 503, with buycount 1, as one per purchase;
    // 504, with buycount -1, shows no such line. Only 503 is an item of type 0 with detailtype 61,
    // and only it offers the preview.
    const Case cases[] = {
        {502, false, true, "Limited purchase", false},
        {503, false, true, "Limit one per purchase", true},
        {504, false, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        select(*w, c.id);
        EXPECT_EQ(shown(w->m_leftform), c.leftform);
        EXPECT_EQ(shown(w->m_onceLb), c.once);
        if (c.once) {
            EXPECT_EQ(w->m_onceLb->text(), c.onceText);
        }
        EXPECT_EQ(shown(w->m_previewBtn), c.preview);
        // These items have no herotype, so the "(Mage)" shown for 501 must not linger after the
        // selection changes.
        EXPECT_FALSE(shown(w->m_typeLb));
    }
    // The loop ended on 504, which has no preview button, so the box is selected again before the
    // click.
    select(*w, 503);
    click(w->m_previewBtn.get());
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_TRUE(pw->isOpen("BoxPreviewWnd"));
}

TEST_F(CollegeShopTest, ALongDescriptionScrollsInItsAreaAndAShortOneKeepsTheLeastHeight) {
    // Inside a raw string each \n stays as two characters, and it is the JSON parser that turns
    // them into the line breaks giving 502 its twelve lines.
    tables.feed(R"({"item_proto": {"501": {"name": "Sword", "type": 1, "quality": 3, "herotype": 2},
                                   "502": {"name": "Potion", "type": 5, "quality": 2,
                                           "des": "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12"},
                                   "504": {"name": "Scroll", "type": 5, "quality": 2, "des": "short"}}})");
    details({good(501, 3), good(502, 2), good(504, 9)});
    CollegeShopWnd* w = open();
    ASSERT_TRUE(w);
    QVGridList* area = w->m_introGridList.get();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->gameObject(), w->gameObject()->findChild("info/introform/content"));
    EXPECT_EQ(area->direction, QVGridList::ScrollDirection::VERTICAL);
    EXPECT_EQ(w->m_introLb->gameObject()->parent(), area->gameObject()) << "the text moves with the area";
    select(*w, 502);
    // The scrolled content is as high as the text plus 20, but never lower than 100. Twelve lines
    // go past that minimum and follow the label's height, while the one-word text of 504 ends at
    // exactly 100.
    const int tall = w->m_introLb->height() + 20;
    EXPECT_GT(tall, 120) << "twelve lines are more than the view shows";
    EXPECT_EQ(area->container()->width(), 586);
    EXPECT_EQ(area->container()->height(), tall);
    select(*w, 504);
    EXPECT_EQ(area->container()->height(), 100);
}

TEST_F(CollegeShopTest, AWaitingGoodCountsDownToItsBuyButtonAndASoldOutOneNeverShowsIt) {
    // 501 has stock but five seconds to wait, and 502 has a wait of 100 but no stock, which sets
    // the two rules against each other: being sold out wins, so 502 shows neither countdown nor
    // buy button.
    details({good(501, 3, 5), good(502, 0, 100)});
    CollegeShopWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(w->m_buyBtn));
    EXPECT_TRUE(shown(w->m_timeLb));
    EXPECT_EQ(w->m_timeLb->text(), "00:00:05");
    engine::Time::setWallClock(1'700'000'003'000, 0);
    frame();
    EXPECT_EQ(w->m_timeLb->text(), "00:00:02");
    // Exactly five seconds after the start the wait is 0, and the button takes the label's place
    // in that same frame, without a new message or selection.
    engine::Time::setWallClock(1'700'000'005'000, 0);
    frame();
    EXPECT_TRUE(shown(w->m_buyBtn));
    EXPECT_FALSE(shown(w->m_timeLb));

    select(*w, 502);
    EXPECT_TRUE(shown(w->m_selloutLb));
    EXPECT_FALSE(shown(w->m_buyBtn));
    EXPECT_FALSE(shown(w->m_timeLb));
    auto* cell = dynamic_cast<CollegeShopCell*>(w->m_itemgrid->GetCellById(GridDataId(int64_t{502})));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(shown(cell->m_selloutGo));

    // The server sells the first good out while it is shown: its cell and the details follow.
    select(*w, 501);
    qz_net::bm_college_item_details_update_s2c up;
    up.goods = {good(501, 0)};
    receive(up);
    auto* first = dynamic_cast<CollegeShopCell*>(w->m_itemgrid->GetCellById(GridDataId(int64_t{501})));
    ASSERT_TRUE(first);
    EXPECT_TRUE(shown(first->m_selloutGo));
    EXPECT_TRUE(shown(w->m_selloutLb));
    EXPECT_FALSE(shown(w->m_buyBtn));
}

// A good sold in counts goes through the count window, except one that costs nothing now: the
// count window would divide the balance by its unit price of 0, so it is bought one at a time.
TEST_F(CollegeShopTest, ABatchGoodAsksForACountButAFreeOneIsBoughtSingly) {
    details({good(501, 3), good(502, 2), good(504, 9)});
    CollegeShopWnd* w = open();
    ASSERT_TRUE(w);
    click(w->m_buyBtn.get());
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    // The window's arguments are read by position: the good's id at 0 and, at 3, the callback that
    // receives the chosen count. Opening the window buys nothing by itself; the request goes out
    // when the callback runs.
    ASSERT_EQ(openArgs["FieldBuyLeftCountWnd"].size(), 1u);
    const Args& count = openArgs["FieldBuyLeftCountWnd"][0];
    EXPECT_EQ(argAt<int32_t>(count, 0, 0), 501);
    EXPECT_EQ(argAt<int32_t>(count, 2, 0), 8);
    size_t mark = logMark();
    auto buy = argAt<std::function<void(int32_t)>>(count, 3, nullptr);
    ASSERT_TRUE(buy);
    buy(4);
    EXPECT_TRUE(sentFrom(mark, "bm_college_buy_c2s"));

    // The two goods skip the count window for different reasons: 504 has batchbuy set but a price
    // of 0, while 502 has a price of 10 but no batchbuy. The mark is taken anew for each, so an
    // earlier request cannot satisfy the check.
    for (int32_t id : {504, 502}) {
        SCOPED_TRACE(id);
        select(*w, id);
        mark = logMark();
        click(w->m_buyBtn.get());
        for (int i = 0; i < 5; ++i) {
            frame();
        }
        EXPECT_TRUE(sentFrom(mark, "bm_college_buy_c2s"));
        EXPECT_EQ(openArgs["FieldBuyLeftCountWnd"].size(), 1u) << "no further count window";
    }
}

TEST_F(CollegeShopTest, TheSaleSignFollowsTheDiscountAndClosingTellsTheServer) {
    details({good(501, 3)});
    CollegeShopWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(w->m_saleLb));
    // The sign reacts to the message at once, but the price text is worked out on selection.
    // Selecting 501 again gives 25 * 70 / 100 = 17.5, shown as 17 because the fraction is dropped.
    discount(1);
    EXPECT_TRUE(shown(w->m_saleLb));
    EXPECT_EQ(w->m_priceLb->text(), "25") << "the shown price changes with the next selection";
    select(*w, 501);
    EXPECT_EQ(w->m_priceLb->text(), "17");
    discount(0);
    EXPECT_FALSE(shown(w->m_saleLb));

    // Short of gold the price is red, and turns gold-coloured when the gold arrives.
    setAttr(3005, 0);
    select(*w, 501);
    const engine::Color shortColor = w->m_priceLb->color();
    // No selection follows this change, so the new colour proves that the open window listens to
    // the attribute itself. With the discount off the price is 25, which 1000 covers.
    setAttr(3005, 1000);
    EXPECT_NE(w->m_priceLb->color(), shortColor);

    const size_t mark = logMark();
    release(w->m_closeBtn.get());
    // Closing may take several frames, so the loop waits until the manager lets go of the window,
    // for 30 frames at most. From here on w may point to a destroyed window.
    for (int i = 0; i < 30 && market().m_collegetshopwnd; ++i) {
        frame();
    }
    EXPECT_FALSE(market().m_collegetshopwnd);
    EXPECT_TRUE(sentFrom(mark, "bm_college_close_wnd_c2s"));
}

} // namespace
} // namespace kt::testing

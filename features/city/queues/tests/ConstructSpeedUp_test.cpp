// The speed-up window's offers and cells, and the batch-use count rules and window.
#include "features/city/queues/tests/CityQueueTestSupport.h"

#include "defs/ItemAttrKey.h"

#include "features/city/CityQueueSetup.h"
#include "features/city/queues/ConstructBatchUseTimeWnd.h"
#include "features/city/queues/ConstructQueueBar.h"
#include "features/city/queues/ConstructSpeedUpWnd.h"
#include "features/mainui/ConstructQueueView.h"
#include "features/player/tests/GuideTargetCases.h"
#include "protocol/bag_equipment.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::bagRec;
using testing::queueRec;
using M = ConstructSpeedUpMothod;

// Turns offers into short words so that a whole list, order included, is compared at once and a
// mismatch prints readably. "use" is followed by the item's prototype, "buy" by the shop good's
// id: "buy 1" stands for good 1, which sells item 503.
std::vector<std::string> offersOf(const std::vector<ConstructSpeedUpCellDataPtr>& offers) {
    std::vector<std::string> out;
    for (const auto& o : offers) {
        switch (o->p_mothod) {
        case M::IMMIDIATELY:
            out.push_back("gold");
            break;
        case M::FREETIME:
            out.push_back("free");
            break;
        case M::USEITEM:
            out.push_back("use " + std::to_string(o->p_itemdata->int32Or(ItemAttrKey::ITEM_ATTR_PROTO)));
            break;
        case M::BUYANDUSEITEM:
            out.push_back("buy " + std::to_string(o->p_goodsId));
            break;
        }
    }
    return out;
}

// Adds nothing to the shared set-up; it gives these tests a suite name of their own.
class ConstructSpeedUpTest : public testing::CityQueueTest {};

TEST_F(ConstructSpeedUpTest, OffersFollowTheQueueTypeTheTimeLeftAndTheBag) {
    struct Case {
        const char* name;
        int32_t type;
        int32_t left;
        int32_t freeTime;
        // Item prototypes in the bag, one piece of each.
        std::vector<int32_t> held;
        std::vector<int32_t> noFreeTypes; // row "6"
        std::vector<std::string> offers;
    };
    // In the first case 501 takes off 300 s, too little for 2000, so the list goes on to 502,
    // whose 3600 s cover it, and stops there. Where the type has no free time, or the queue is
    // already within it, neither items nor purchases are offered.
    const std::vector<Case> cases = {
        // Owned up to the first that covers 2000 s; the 8-hour item, owned or not, only as a purchase.
        {"covering", 1, 2000, 0, {501, 502, 503}, {2}, {"gold", "free", "use 501", "use 502", "buy 1"}},
        {"no free time for the type", 2, 2000, 0, {501}, {2}, {"gold"}},
        {"within the free time", 1, 300, 300, {501}, {2}, {"gold", "free"}},
        // Equal seconds: the building-only item before the item for any queue.
        {"tie", 1, 5000, 0, {502, 511}, {2}, {"gold", "free", "use 511", "use 502", "buy 1"}},
        {"research skips building items",
         3,
         2000,
         0,
         {501, 511, 521},
         {2},
         {"gold", "free", "use 501", "use 521", "buy 1"}},
        {"quests take items for any queue", 2, 2000, 0, {511, 521, 502}, {}, {"gold", "free", "use 502", "buy 1"}},
        // An item whose seconds cannot be read is never offered.
        {"unreadable item", 1, 2000, 0, {599}, {2}, {"gold", "free", "buy 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds the row's JSON list without its closing bracket, which the text fed below
        // supplies: {2} becomes [2] and an empty list becomes [].
        std::string six = "[";
        for (size_t i = 0; i < c.noFreeTypes.size(); ++i) {
            six += (i ? "," : "") + std::to_string(c.noFreeTypes[i]);
        }
        // Only the building constants are fed anew; the items and shop goods still come from the
        // set-up.
        tables.feed(R"({"build_com_proto": {"5": {"values": [10]}, "6": {"values": )" + six + "]}}}");
        setEffects({testing::kavOf(12, 0, c.freeTime)});
        std::vector<qz_net::i> bag;
        for (size_t i = 0; i < c.held.size(); ++i) {
            // Record ids count up from 100 and slots from 1, so no two records of a case share
            // either.
            bag.push_back(bagRec(100 + static_cast<int64_t>(i), c.held[i], 1, static_cast<int32_t>(i + 1)));
        }
        addToBag(bag);
        setQueues({queueRec(7, c.type, c.left, {10})});
        EXPECT_EQ(offersOf(buildSpeedUpOffers(queue(7))), c.offers);
        // The bag outlives the case, so its records are deleted here; otherwise the next case
        // would be offered items it does not list as held.
        for (const auto& rec : bag) {
            receive(qz_net::delete_item_s2c(rec.itemid, 0));
        }
    }
}

TEST_F(ConstructSpeedUpTest, TheWindowShowsTheQueueItsCostEverySecondAndItsItems) {
    setEffects({testing::kavOf(12, 0, 0)});
    // One piece of 501 and three of 502, to show the batch button both hidden and shown.
    addToBag({bagRec(100, 501, 1, 4), bagRec(101, 502, 3, 5)});
    setBuildings({testing::buildingRec(10, 31, 2, 3)});
    // One second over two hours, so that the price changes on the very next second.
    setQueues({queueRec(7, 1, 7201, {10}, 8000)});
    auto* w = open<ConstructSpeedUpWnd>(ConstructSpeedUpWnd::WND, {queue(7)});
    ASSERT_TRUE(w);
    engine::GameObject* node = at(w, "Node");
    EXPECT_EQ(textAt(node, "titleLb"), "Speed Up Building");
    ASSERT_TRUE(w->m_constructqueue);
    EXPECT_EQ(textAt(w->m_constructqueue->gameObject(), "lefttimeLb"), "02:00:01");
    auto cells = cellsOf<ConstructSpeedUpCell>(w->m_grid.get());
    ASSERT_EQ(cells.size(), 5u); // gold, free, 5 min, 1 h, and the 8 h item from the shop
    engine::GameObject* gold = cells[0]->gameObject();
    EXPECT_TRUE(shown(gold, "immitily"));
    EXPECT_FALSE(shown(gold, "haditem"));
    // Two hours of shop packs and one more for the second left over.
    EXPECT_EQ(textAt(gold, "immitily/immitilyBtn/costLb"), "180");
    advanceClock(1);
    frame();
    // At 7200 s two one-hour packs at 60 gold are enough, where 7201 s took three: part of a pack
    // is charged as a whole one.
    EXPECT_EQ(textAt(gold, "immitily/immitilyBtn/costLb"), "120");
    EXPECT_EQ(textAt(w->m_constructqueue->gameObject(), "lefttimeLb"), "02:00:00");

    engine::GameObject* free = cells[1]->gameObject();
    EXPECT_TRUE(shown(free, "item/special"));
    // With a free time of 0 s and 7200 s left, the row is listed but its button shows the locked
    // look in place of the free label.
    EXPECT_TRUE(shown(free, "freetime/freeBtn/lucksp")); // not free yet
    EXPECT_FALSE(shown(free, "freetime/freeBtn/freeLb"));

    engine::GameObject* once = cells[2]->gameObject();
    EXPECT_EQ(textAt(once, "titleLb"), "5 min");
    EXPECT_EQ(textAt(once, "item/owncountLb"), "Owned: 1");
    EXPECT_FALSE(shown(once, "haditem/batchuseBtn")); // held once: no batch
    EXPECT_TRUE(shown(cells[3]->gameObject(), "haditem/batchuseBtn"));
    // The tutorial asks the open window for the use button of an item prototype's cell.
    installQueueGuideTargets();
    // 503 has a cell, but as a purchase, so it has no use button to point at. "5O2" is spelled
    // with the letter O and is no number, so it must find nothing rather than the cell of item 5
    // or 502.
    testing::expectGuideTargets(GuideTargets::AreaType::CONSTRUCT_SEPPD_UP_CHOOSE,
                                {{"501", once->findChild("haditem/useBtn")},
                                 {"502", cells[3]->gameObject()->findChild("haditem/useBtn")},
                                 {"503", nullptr},
                                 {"5O2", nullptr}});

    // Sending is observed through the client's log, which names the request.
    click(once->findChild("haditem/useBtn"));
    EXPECT_NE(logText().find("construct queue request 3277"), std::string::npos);
}

TEST_F(ConstructSpeedUpTest, TheWindowFollowsItsOwnQueueOnly) {
    setEffects({testing::kavOf(12, 0, 0)});
    addToBag({bagRec(100, 501, 2, 4)});
    setQueues({queueRec(7, 1, 2000, {10}), queueRec(8, 1, 2000, {11})});
    auto* w = open<ConstructSpeedUpWnd>(ConstructSpeedUpWnd::WND, {queue(7)});
    ASSERT_TRUE(w);
    auto before = cellsOf<ConstructSpeedUpCell>(w->m_grid.get());
    // The address of the first offer's data marks the current list: a rebuild makes new offer
    // objects, so an unchanged address means that nothing was rebuilt.
    const void* firstOffer = before.at(0)->m_data.get();

    receive(qz_net::construct_queue_speedup_success_s2c(8, 300)); // another queue: nothing rebuilt
    EXPECT_EQ(cellsOf<ConstructSpeedUpCell>(w->m_grid.get()).at(0)->m_data.get(), firstOffer);
    // Counted before the message, so that the check covers just the one guide step that the
    // window's own queue causes.
    const size_t guideSteps = callsLike("guide.next").size();
    receive(qz_net::construct_queue_speedup_success_s2c(7, 300));
    EXPECT_NE(cellsOf<ConstructSpeedUpCell>(w->m_grid.get()).at(0)->m_data.get(), firstOffer);
    EXPECT_EQ(callsLike("guide.next").size(), guideSteps + 1);

    // Opened again while open, it keeps the queue it shows.
    pw->open(ConstructSpeedUpWnd::WND, {queue(8)});
    // The second open is given some frames to take effect before the queue shown is checked.
    frames(3);
    EXPECT_EQ(w->m_queuedata->p_id, 7);

    receive(qz_net::construct_queue_delete_data_s2c(8));
    frames(3);
    EXPECT_TRUE(queues().m_speedupwnd);
    // Deleting the queue on show closes the window, while deleting queue 8 left it open. The 20
    // frames leave time for the closing to finish.
    receive(qz_net::construct_queue_delete_data_s2c(7));
    frames(20);
    EXPECT_FALSE(queues().m_speedupwnd);

    // The main screen hands over its copy of the queue: the window shows the running record.
    ConstructQueueView view;
    view.p_id = 8;
    w = open<ConstructSpeedUpWnd>(ConstructSpeedUpWnd::WND, {view});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_queuedata, queue(8));
}

// The count starts at the smaller of what is useful and what is held. For 7200 s left, 300 free
// and 3600 per item, 6900 / 3600 rounds up to 2, so ten held still start at 2; for 36000 s ten
// would be useful, but three are held.
TEST_F(ConstructSpeedUpTest, BatchCountsStayWithinWhatIsUsefulAndWhatIsHeld) {
    struct Case {
        const char* name;
        int32_t left, freeTime, seconds, held;
        int32_t start;
        std::vector<std::pair<std::string, int32_t>> steps; // button, count after it
    };
    const std::vector<Case> cases = {
        {"two useful of ten", 7200, 300, 3600, 10, 2, {{"+1", 2}, {"+10", 2}, {"-1", 1}}},
        {"three held", 36000, 0, 3600, 3, 3, {{"+10", 3}, {"-10", 1}, {"-1", 1}}},
        {"within the free time", 200, 300, 3600, 5, 0, {{"+1", 0}, {"-10", 1}}},
        // An item that takes off nothing is never useful; no division by zero.
        {"no seconds", 7200, 0, 0, 5, 0, {{"+1", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchUseCount n;
        n.S = c.seconds;
        n.H = c.held;
        n.M = BatchUseCount::largestUseful(c.left, c.freeTime, c.seconds);
        int32_t count = n.start();
        EXPECT_EQ(count, c.start);
        // The steps are chained: every button acts on the count the one before it left.
        for (const auto& [button, after] : c.steps) {
            // Adding stops at the useful and held limits. Reducing is given nothing but the count
            // and stops at 1, so "-10" turns a count of 0 into 1 even when no item is useful; a
            // count above 0 is therefore no proof that one is.
            count = button == "+1"    ? n.add(count, 1)
                    : button == "+10" ? n.add(count, 10)
                    : button == "-1"  ? BatchUseCount::reduceOne(count)
                                      : BatchUseCount::reduceTen(count);
            EXPECT_EQ(count, after) << button;
        }
    }
}

TEST_F(ConstructSpeedUpTest, TheBatchWindowShowsTheTotalAndTheTimeBeyondTheFreeTime) {
    setEffects({testing::kavOf(12, 0, 300)});
    addToBag({bagRec(100, 502, 10, 6)});
    setQueues({queueRec(7, 1, 7200, {10}, 8000), queueRec(8, 2, 7200, {3})});
    auto data = std::make_shared<ConstructBatchUseTimeData>();
    // The lookup takes the bag record's id, 100, and not the item prototype, 502.
    data->p_itemdata = Global::use<ItemManager>().getItemData(100);
    data->p_constructdata = queue(7);
    auto* w = open<ConstructBatchUseTimeWnd>(ConstructBatchUseTimeWnd::WND, {data});
    ASSERT_TRUE(w);
    engine::GameObject* node = at(w, "Node");
    // 7200 s less 300 free leaves 6900, which takes two one-hour items.
    EXPECT_EQ(textAt(node, "buttonnode/numbgsp/numLb"), "2");
    EXPECT_EQ(textAt(node, "totaltimeLb"), "Total time saved: 02:00:00");
    // Two items take off all 7200 s, more than the 6900 needed, and the line stops at 00:00 rather
    // than going negative.
    EXPECT_EQ(textAt(node, "freetimeLeftLb"), "Free finish in 00:00");
    click(node->findChild("buttonnode/reduceonebtn"));
    // Exactly one hour is written as 60:00, without an hours part, while two hours get one.
    EXPECT_EQ(textAt(node, "totaltimeLb"), "Total time saved: 60:00");
    // 7200 - 300 - 3600 = 3300 s, or 55 minutes until the rest is free.
    EXPECT_EQ(textAt(node, "freetimeLeftLb"), "Free finish in 55:00");
    click(node->findChild("bottom/usebtn"));
    EXPECT_NE(logText().find("construct queue request 3277"), std::string::npos);
    // Using the items also closes the window, which has to be gone before it is opened again for
    // another queue below.
    frames(20);
    EXPECT_FALSE(queues().m_batchusetimewnd);

    // A quest queue may not use free time here: the line is hidden.
    tables.feed(R"({"build_com_proto": {"5": {"values": [10]}, "6": {"values": [2]}}})");
    // The same data object is pointed at queue 8, whose type 2 is listed in row "6".
    data->p_constructdata = queue(8);
    w = open<ConstructBatchUseTimeWnd>(ConstructBatchUseTimeWnd::WND, {data});
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(at(w, "Node"), "freetimeLeftLb"));
}

// Counts the places where the text occurs. The search resumes one character after each hit, so
// overlapping hits count too: "aa" is found twice in "aaa".
size_t countOf(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

TEST_F(ConstructSpeedUpTest, OffersAndBatchCountsFollowTheTimeLeftAndNoCountBelowOneIsSent) {
    setEffects({testing::kavOf(12, 0, 300)}); // five minutes free
    addToBag({bagRec(100, 501, 3, 4), bagRec(101, 502, 10, 6)});
    setQueues({queueRec(7, 1, 4000, {10}, 8000)});
    auto* w = open<ConstructSpeedUpWnd>(ConstructSpeedUpWnd::WND, {queue(7)});
    ASSERT_TRUE(w);
    // Reads the cells again on each call, because the window replaces its offers as time runs down
    // and an earlier copy would go stale.
    auto offersShown = [&] {
        std::vector<ConstructSpeedUpCellDataPtr> out;
        for (auto* c : cellsOf<ConstructSpeedUpCell>(w->m_grid.get())) {
            out.push_back(c->m_data);
        }
        return offersOf(out);
    };
    const auto first = offersShown();
    // Must stop the test when it fails: the next check takes the first four entries by iterator,
    // which would run past the end of a shorter list.
    ASSERT_GE(first.size(), 4u);
    // The purchases that follow are left out of the comparison.
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 4),
              (std::vector<std::string>{"gold", "free", "use 501", "use 502"}));

    // A batch of the hour items: 3700 s beyond the free time take two; once the queue has run
    // down to one hour, one is enough and the count follows.
    auto batch = std::make_shared<ConstructBatchUseTimeData>();
    batch->p_itemdata = Global::use<ItemManager>().getItemData(101);
    batch->p_constructdata = queue(7);
    auto* b = open<ConstructBatchUseTimeWnd>(ConstructBatchUseTimeWnd::WND, {batch});
    ASSERT_TRUE(b);
    engine::GameObject* node = at(b, "Node");
    EXPECT_EQ(textAt(node, "buttonnode/numbgsp/numLb"), "2");
    // 3500 s remain, 3200 of them beyond the free time, so one item of 3600 s covers the rest and
    // the count drops from 2 without a click.
    advanceClock(500);
    frames(2);
    EXPECT_EQ(textAt(node, "buttonnode/numbgsp/numLb"), "1");
    EXPECT_EQ(textAt(node, "totaltimeLb"), "Total time saved: 60:00");

    // Within the free time no item is useful: the offers drop them, and the batch window's count
    // falls to none, which it never sends.
    advanceClock(3300);
    frames(2);
    // The speed-up window stays open behind the batch window and has to refresh its list there as
    // well.
    EXPECT_EQ(offersShown(), (std::vector<std::string>{"gold", "free"}));
    EXPECT_EQ(textAt(node, "buttonnode/numbgsp/numLb"), "0");
    // With a count of 0 the button sends no request but still closes the window.
    click(node->findChild("bottom/usebtn"));
    EXPECT_EQ(countOf(logText(), "construct queue request 3277"), 0u);
    frames(20);
    EXPECT_FALSE(queues().m_batchusetimewnd);
    // Opened on a stale offer, it sends nothing either.
    b = open<ConstructBatchUseTimeWnd>(ConstructBatchUseTimeWnd::WND, {batch});
    ASSERT_TRUE(b);
    click(at(b, "Node")->findChild("bottom/usebtn"));
    EXPECT_EQ(countOf(logText(), "construct queue request 3277"), 0u);
}

} // namespace
} // namespace kt

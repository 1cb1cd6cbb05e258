// The queue and resource windows against the loopback peer through the client harness: a running
// construct queue is finished with a time item from the speed-up window; a shortfall is made up
// by buying a resource good from the shortfall window; a resource building's output is collected.
#include "features/city/tests/CityTestSupport.h"

#include "defs/ResourceTypeDefine.h"
#include "features/city/BuildingUtil.h"
#include "features/city/CityEvents.h"
#include "features/city/CityQueueSetup.h"
#include "features/city/queues/ConstructSpeedUpWnd.h"
#include "features/city/queues/tests/CityQueueTestSupport.h"
#include "features/city/resources/BuildingResManager.h"
#include "features/city/resources/ResUnenougthWnds.h"
#include "features/items/ItemManager.h"
#include "tools/peer/CityAnswers.h"
#include "tools/peer/CityQueueAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/fly/FlyWordManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::buildingRec;
using testing::kavOf;

// The held clock and the peer's clock both start at this second, so a queue ending at T0 + 600 has
// exactly 600 seconds left when a test begins.
constexpr int64_t T0 = 1767225600;

// Boots a client against a peer whose city holds one building at location 11, with one queue
// running on it, stored output and a shop good. Each test changes that world only through the
// client and then checks both sides.
class CityQueueEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The windows on the layouts the package ships, where a finger meets what a player's does.
        useShippedContent();
        holdClock(T0);
        tables.feed(testing::CITY_QUEUE_TABLES);
        testing::loadCityQueueLayouts(*assets);
        city = std::make_unique<peer::CityAnswers>(*peer, &world);
        // The queue answers take a raw pointer to the city answers, so the city object must be
        // made first and destroyed last.
        queues = std::make_unique<peer::CityQueueAnswers>(*peer, &world, city.get());
        city->with([](peer::PeerCityWorld& w) {
            w.buildings = {buildingRec(11, 31, 2, 3)};
            w.effects = {kavOf(12, 0, 0), kavOf(11, 17, 5000)};
            w.now = T0;
            // One time item takes off 900 seconds and the queue has 600 left, so a single use is
            // enough to end it.
            w.itemSeconds = 900;
            peer::PeerCityQueue q;
            q.q = testing::queueRec(101, 1, 600, {11}, 600);
            q.end = T0 + 600;
            w.queues = {q};
        });
        // The key is shared by the collect entry and the shop good below, so both ways of gaining
        // resource 17 feed the same stock.
        grainKey = static_cast<uint32_t>(ResourceTypeDefine::getTabType(17));
        queues->with([this](peer::PeerCityQueueWorld& w) {
            w.outputs = {testing::outputRec(11, 50, 10)};
            w.collects[11] = {17, grainKey};
            w.goods[4] = peer::PeerCityGood{0, 17, grainKey, 100};
        });
        // Records the first argument of each finished level-up, the building's location, so a test
        // can check which building finished and how often.
        addSetUp([this] {
            m_events += Global::use<EventCenterManager>().connect(
                EventCenterDefine::EventCenterType::LEVEL_UP_BUILDING_FINISH,
                [this](const Args& a) { finished.push_back(argAt<int32_t>(a, 0, 0)); });
        });
    }
    void TearDown() override {
        // The listener captures the fixture, so it is cut before the harness goes down. After that
        // the queue answers go before the city answers they point to.
        m_events.clear();
        ClientHarness::TearDown();
        queues.reset();
        city.reset();
    }
    // Opens a window and waits until the manager knows it. The result is null if it never appears
    // or is of another type, so callers assert on it before use.
    template <class W> W* openShownWnd(std::string_view name, const Args& args) {
        Global::use<PopWindowManager>().open(name, args);
        runUntil([&] { return Global::use<PopWindowManager>().getWndByname(name) != nullptr; });
        return dynamic_cast<W*>(Global::use<PopWindowManager>().getWndByname(name));
    }

    std::unique_ptr<peer::CityAnswers> city;
    std::unique_ptr<peer::CityQueueAnswers> queues;
    uint32_t grainKey = 0;
    std::vector<int32_t> finished;
    engine::Connections m_events;
};

TEST_F(CityQueueEndToEndTest, ATimeItemFromTheSpeedUpWindowFinishesTheQueue) {
    ASSERT_TRUE(bootToWorld()) << trace();
    ConstructQueueManager& q = *Global::get<ConstructQueueManager>();
    // Found by location 11, the detail id given to the queue in SetUp.
    ConstructQueueVoPtr running = q.getBuildingQueueByLocation(11);
    ASSERT_TRUE(running);
    qz_net::init_onhands_item_s2c bag;
    bag.items = {testing::bagRec(300, 501, 2, 7)};
    // The bag is dispatched straight to the client, and before the window opens, because the
    // offers are built from the held items at that moment.
    QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(bag);

    auto* w = openShownWnd<ConstructSpeedUpWnd>(ConstructSpeedUpWnd::WND, {running});
    ASSERT_TRUE(w) << trace();
    ConstructSpeedUpCell* use = nullptr;
    for (QVBaseCell* c : w->m_grid->GetAllCells()) {
        auto* cell = dynamic_cast<ConstructSpeedUpCell*>(c);
        if (cell && cell->m_data && cell->m_data->p_mothod == ConstructSpeedUpMothod::USEITEM) {
            use = cell;
        }
    }
    ASSERT_TRUE(use);
    ASSERT_TRUE(tap(use->getGuideWidget()));

    // The item took more than was left: the poll fetches the end and the window closes with it.
    ASSERT_TRUE(runUntil([&] { return !finished.empty(); }, 5000)) << trace();
    // Comparing the whole list also proves that the finish was reported once, not twice.
    EXPECT_EQ(finished, std::vector<int32_t>{11});
    EXPECT_EQ(Global::get<BuildingManager>()->getBuildDataAtPos(11)->p_buildlevel, 3);
    // The window is waited for rather than checked at once, as its closing may come after the
    // finish event.
    EXPECT_TRUE(runUntil([&] { return !q.m_speedupwnd; })) << trace();
    city->with([](peer::PeerCityWorld& w) {
        // Looks for the message among all those answered, so other requests to the city peer do
        // not matter here.
        EXPECT_NE(std::find(w.answered.begin(), w.answered.end(), qz_net::construct_queue_speedup_c2s::MSG_ID),
                  w.answered.end());
        EXPECT_TRUE(w.queues.empty());
    });
}

TEST_F(CityQueueEndToEndTest, ABoughtResourceGoodFillsTheShortfall) {
    ASSERT_TRUE(bootToWorld()) << trace();
    EXPECT_EQ(BuildingUtil::heldAmount(17), 0);
    auto* w = openShownWnd<ResUnenougthWnd>(ResUnenougthWnd::WND, {int32_t{17}, int64_t{100}});
    ASSERT_TRUE(w) << trace();
    // Nothing held: the shop goods of both grain items, in shop order.
    std::vector<ResUnenougthCell*> cells;
    for (QVBaseCell* c : w->m_grid->GetAllCells()) {
        if (auto* cell = dynamic_cast<ResUnenougthCell*>(c)) {
            cells.push_back(cell);
        }
    }
    // The cells are put in row order first, so that cells[1] is the second row whatever order the
    // grid returns them in.
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->index < b->index; });
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(cells[1]->m_data->p_ishaveitem);
    EXPECT_EQ(cells[1]->m_data->p_goodsId, 4);
    engine::GameObject* buy = cells[1]->gameObject()->findChild("unhaditem/buyBtn");
    ASSERT_TRUE(buy);
    ASSERT_TRUE(tap(buy));

    // The stock starts at 0 and good 4 brings 100, so reaching exactly 100 means one purchase was
    // credited.
    ASSERT_TRUE(runUntil([] { return BuildingUtil::heldAmount(17) == 100; })) << trace();
    queues->with([](peer::PeerCityQueueWorld& pw) {
        // An exact match: the purchase must go out as one combined buy-and-use request and nothing
        // else may reach the queue peer.
        EXPECT_EQ(pw.answered, std::vector<uint32_t>{qz_net::construct_queue_slg_res_buy_use_c2s::MSG_ID});
    });
    EXPECT_TRUE(tipSeen("Bought."));
}

TEST_F(CityQueueEndToEndTest, CollectingABuildingEmptiesItsOutputIntoTheStock) {
    ASSERT_TRUE(bootToWorld()) << trace();
    BuildingResManager& r = *Global::get<BuildingResManager>();
    ASSERT_TRUE(r.data().getDataBylocaitonid(11));
    // Output of 50 is waiting, so resource 17 can be gained. After the collection the 50 are in
    // the stock, the output is 0 and the same check turns false.
    EXPECT_TRUE(r.checkResCanGain(17));
    r.gainRes(11, {});
    ASSERT_TRUE(runUntil([] { return BuildingUtil::heldAmount(17) == 50; })) << trace();
    EXPECT_EQ(r.data().getDataBylocaitonid(11)->output, 0);
    EXPECT_FALSE(r.checkResCanGain(17));
}

} // namespace
} // namespace kt

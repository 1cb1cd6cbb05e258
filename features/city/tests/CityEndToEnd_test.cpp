// The city against the loopback peer through the client harness: the world initialisation fills
// the buildings, the queues and the city effects; a level-up runs its queue to the end on the
// device clock, the poll fetches the end, and the building stands at its new level.
#include "features/city/tests/CityTestSupport.h"

#include "features/city/CityEvents.h"

#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/CityAnswers.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::buildingRec;
using testing::kavOf;

class CityEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The device clock and the peer's world start at the same second. The time left of a queue
        // depends on both, so a gap between them would shift it.
        holdClock(1767225600);
        city = std::make_unique<peer::CityAnswers>(*peer, &world);
        // The peer's world is changed and read only through with(), here and in the tests below.
        city->with([](peer::PeerCityWorld& w) {
            w.buildings = {buildingRec(10, 1, 3), buildingRec(11, 31, 2)};
            w.effects = {kavOf(12, 0, 20)};
            w.buildSeconds = 60;
            w.now = 1767225600;
        });
        addSetUp([this] {
            m_events += Global::use<EventCenterManager>().connect(
                EventCenterDefine::EventCenterType::LEVEL_UP_BUILDING_FINISH,
                [this](const Args& a) { finished.push_back(argAt<int32_t>(a, 0, 0)); });
        });
    }
    void TearDown() override {
        // The connection is dropped before the harness goes down, so the handler is not called
        // during the teardown.
        m_events.clear();
        ClientHarness::TearDown();
        city.reset();
    }
    // Moves both clocks by the same amount, so that the client and the peer agree on when a queue
    // ends.
    void later(int32_t s) {
        moveClockOn(s);
        city->with([s](peer::PeerCityWorld& w) { w.now += s; });
    }

    std::unique_ptr<peer::CityAnswers> city;
    std::vector<int32_t> finished;
    engine::Connections m_events;
};

TEST_F(CityEndToEndTest, ALevelUpRunsItsQueueToTheEndAndTheBuildingStandsAtItsNewLevel) {
    ASSERT_TRUE(bootToWorld()) << trace();
    BuildingManager& b = *Global::get<BuildingManager>();
    ConstructQueueManager& q = *Global::get<ConstructQueueManager>();
    ASSERT_EQ(b.getAllBuildingVos().size(), 2u);
    EXPECT_EQ(Global::get<SlgEffectManager>()->getEffectValue(12, 0), 20);

    b.send_building_upgrade_c2s(11, 0);
    // The command has been answered once a queue exists for the place; the record is read only
    // after that.
    ASSERT_TRUE(runUntil([&] { return q.getBuildingQueueByLocation(11) != nullptr; })) << trace();
    // The pointer is kept to the end of the test. The later checks on it show that the finished
    // level-up updates this same record.
    BaseBuildingVoPtr rec = b.getBuildDataAtPos(11);
    EXPECT_TRUE(rec->getIsUpgrading());
    // The frames of the boot move the device clock on by less than a second.
    EXPECT_NEAR(q.getBuildingQueueLeftTime(11), 60, 1);

    later(30);
    EXPECT_NEAR(q.getBuildingQueueLeftTime(11), 30, 1);
    later(30);
    ASSERT_TRUE(runUntil([&] { return !finished.empty(); })) << trace();
    // The event carries the place of the building, not its type.
    EXPECT_EQ(finished, std::vector<int32_t>{11});
    EXPECT_EQ(rec->p_buildlevel, 3);
    EXPECT_EQ(rec->p_buildstatus, 1);
    EXPECT_FALSE(q.getBuildingQueueByLocation(11));
    city->with([](peer::PeerCityWorld& w) {
        EXPECT_TRUE(w.queues.empty());
        // At least one poll reached the peer, so the end was fetched and not merely counted down
        // by the client.
        EXPECT_GE(w.polls, 1);
    });
}

TEST_F(CityEndToEndTest, ANewBuildingFinishesWithFreeTimeAndALevelUpAtOnce) {
    ASSERT_TRUE(bootToWorld()) << trace();
    BuildingManager& b = *Global::get<BuildingManager>();
    ConstructQueueManager& q = *Global::get<ConstructQueueManager>();

    // The type comes first and the place second: type 32 at place 12.
    b.send_building_construct_c2s(32, 12, 0);
    ASSERT_TRUE(runUntil([&] { return q.getBuildingQueueByLocation(12) != nullptr; })) << trace();
    BaseBuildingVoPtr built = b.getBuildDataAtPos(12);
    ASSERT_TRUE(built);
    EXPECT_TRUE(built->getIsBuilding());
    // The clock is not moved in this test, so the queue ends through this request and not because
    // its 60 s ran out.
    q.onFreeTimeBuilding(*built);
    ASSERT_TRUE(runUntil([&] { return !q.getBuildingQueueByLocation(12); })) << trace();
    EXPECT_EQ(built->p_buildlevel, 1);
    EXPECT_EQ(built->p_buildstatus, 1);

    b.sendImmidility(*b.getBuildDataAtPos(10));
    ASSERT_TRUE(runUntil([&] { return !finished.empty(); })) << trace();
    // Only place 10 is listed: finishing the new building at 12 must not raise the level-up event.
    EXPECT_EQ(finished, std::vector<int32_t>{10});
    EXPECT_EQ(b.getBuildDataAtPos(10)->p_buildlevel, 4);
}

} // namespace
} // namespace kt

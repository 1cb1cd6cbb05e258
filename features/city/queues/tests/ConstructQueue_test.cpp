// The construct queue records and store: countdowns on the device clock, free time, capacity by
// city effect 18, first-wins ties, detail-id lookups, the manager's announcements, and the
// technology building's tip refresh on research queues only.
#include "features/city/tests/CityTestSupport.h"
#include "features/city/tests/FakeBuildingMap.h"

#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "features/player/CommonResAndTimeCostWnd.h"
#include "features/player/MessageBox.h"

#include <gtest/gtest.h>

#include <limits>

namespace kt {
namespace {

using testing::kavOf;
using testing::queueRec;

// Tests here change queues by feeding server messages through receive, so the message handlers run
// as they do in play; store() serves for reading the result.
class ConstructQueueTest : public testing::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // Row "6" lists type 2 as having no free time, and the 50 in row "7" is the percentage the
        // cancel question shows. Tech 501 has type 4, which the lookups by tech type go through,
        // and its name key resolves to "Sharp Blades".
        tables.feed(R"({"build_com_proto": {"6": {"values": [2]}, "7": {"values": [50, 1]}},
                        "tech_proto": {"501": {"namekey": "TECH_NAME_101", "type": 4}}})");
    }
    void add(const qz_net::construct_q& q) {
        qz_net::construct_queue_add_data_s2c m;
        m.data = q;
        receive(m);
    }
    void remove(int32_t id) {
        qz_net::construct_queue_delete_data_s2c m;
        m.id = id;
        receive(m);
    }
    ConstructQueueData& store() { return queues().data(); }
};

TEST_F(ConstructQueueTest, CountdownRunsOnTheDeviceClockAndStopsAtZero) {
    // The second queue arrives with -5 seconds left and must read 0 rather than a negative time.
    setQueues({queueRec(1, 1, 90, {10}), queueRec(2, 1, -5, {11})});
    // The record is held across the clock changes, so the countdown is worked out on each read and
    // needs no tick or message to move it.
    auto q = store().getAllQueue()[0];
    EXPECT_EQ(q->getLeftTime(), 90);
    advanceClock(60);
    EXPECT_EQ(q->getLeftTime(), 30);
    advanceClock(30);
    EXPECT_EQ(q->getLeftTime(), 0);
    advanceClock(1000);
    EXPECT_EQ(q->getLeftTime(), 0);
    EXPECT_EQ(store().getAllQueue()[1]->getLeftTime(), 0);
    // A server's extreme left time must not wrap into a finished queue.
    setQueues({queueRec(3, 1, std::numeric_limits<int32_t>::max(), {12})});
    // Turning the clock back 10 s would put the time left at the int32 maximum plus 10. The result
    // has to be pinned to the maximum, since a wrapped sum would be negative and read as 0, that
    // is, as finished.
    advanceClock(-10);
    EXPECT_EQ(store().getAllQueue()[0]->getLeftTime(), std::numeric_limits<int32_t>::max());
}

TEST_F(ConstructQueueTest, FreeTimeCoversWhatIsLeftInclusively) {
    setEffects({kavOf(12, 0, 300)});
    // With 300 s free, 300 s left is already free and leaves 0, while 301 s is not and leaves 1.
    // The third queue has only 10 s left, so its type is the one thing that can keep it from being
    // free.
    setQueues({queueRec(1, 1, 300, {10}), queueRec(2, 1, 301, {11}), queueRec(3, 2, 10, {1})});
    const auto all = store().getAllQueue();
    EXPECT_TRUE(all[0]->getIsCanFree());
    EXPECT_EQ(all[0]->getLeftWithFreeTime(), 0);
    EXPECT_FALSE(all[1]->getIsCanFree());
    EXPECT_EQ(all[1]->getLeftWithFreeTime(), 1);
    // Quests are listed in row "6": never free, the free time is not taken off.
    EXPECT_FALSE(all[2]->getIsCanFree());
    EXPECT_EQ(all[2]->getLeftWithFreeTime(), 10);
    EXPECT_EQ(all[0]->getConstructActionSpriteName(), "jz_mianfeianniu");
    EXPECT_EQ(all[0]->getConstructProgressSpriteName(true), "jiugongge_jz_zi");
    // A quest is never helped and always shows the running sprites.
    CityHooks::get().GetIsHaveGuild = [] { return true; };
    // With a guild present and no help asked for yet, the type alone decides: the quest is
    // refused, the building queue one second past the free time is allowed.
    CityHooks::get().getQueueIsHadApplyHelp = [](int32_t) { return false; };
    EXPECT_FALSE(all[2]->getIsCanApplyHelp());
    EXPECT_EQ(all[2]->getConstructProgressSpriteName(true), "jiugongge_jz_zong");
    EXPECT_EQ(all[2]->getConstructProgressSpriteName(false), "jiugongge_dadutiao_tiaohuang");
    EXPECT_EQ(all[2]->getConstructActionSpriteName(), "jz_zonganniu");
    EXPECT_TRUE(all[1]->getIsCanApplyHelp());
    EXPECT_EQ(all[1]->getConstructActionSpriteName(), "jz_lananniu");
}

TEST_F(ConstructQueueTest, CapacityIsOnePlusTheEffectAndOutOfRangeCountsArePinned) {
    EXPECT_EQ(store().getQueueMaxNumByType(CT::BUILD), 1);
    // Type 1 gets 1 + 2 = 3 places. For the other two, the sum must neither overflow in 64 bits
    // nor be cut down to 32: a huge effect gives the int32 maximum, a hugely negative one the
    // minimum.
    setEffects({kavOf(18, 1, 2), kavOf(18, 3, std::numeric_limits<int64_t>::max()),
                kavOf(18, 2, std::numeric_limits<int64_t>::min())});
    EXPECT_EQ(store().getQueueMaxNumByType(CT::BUILD), 3);
    EXPECT_EQ(store().getQueueMaxNumByType(CT::SCENE), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store().getQueueMaxNumByType(CT::TASK), std::numeric_limits<int32_t>::min());
    // Two of the three building places are taken, so one is free; the queue added below fills the
    // last.
    setQueues({queueRec(1, 1, 50, {10}), queueRec(2, 1, 50, {11})});
    EXPECT_TRUE(queues().getBuildQueueIsHaveFree());
    add(queueRec(3, 1, 50, {12}));
    EXPECT_FALSE(queues().getBuildQueueIsHaveFree());
}

TEST_F(ConstructQueueTest, LookupsByTypeAndDetail) {
    // With no queue of the type, the least time is 0, the same as for a finished queue. The null
    // from the queue lookup tells the two apart.
    EXPECT_EQ(store().getQueueMinLeftTimeByType(CT::BUILD), 0);
    EXPECT_FALSE(store().getQueueMinLeftTimeQueue(CT::BUILD));
    // Queue 5 stands at 0 and so hides the tie between 3 and 4, both at 40 s, until it is removed.
    // Queue 2 also has 40 s but is of another type and must not be picked for buildings.
    setQueues({queueRec(1, 1, 80, {10}), queueRec(2, 3, 40, {501}), queueRec(3, 1, 40, {11}), queueRec(4, 1, 40, {12}),
               queueRec(5, 1, 0, {})});
    EXPECT_EQ(store().getQueueMinLeftTimeByType(CT::BUILD), 0);
    EXPECT_EQ(store().getQueueMinLeftTimeQueue(CT::SCENE)->p_id, 2);
    remove(5);
    EXPECT_EQ(store().getQueueMinLeftTimeQueue(CT::BUILD)->p_id, 3); // ties: the first added
    EXPECT_EQ(queues().getBuildingQueueLeftTime(10), 80);
    // -1 means that no queue works on this building; 0, as checked after the clock moves on by 80
    // s, means that one does and its time has run out.
    EXPECT_EQ(queues().getBuildingQueueLeftTime(99), -1);
    EXPECT_TRUE(queues().getIsHaveQueueByTechId(501));
    EXPECT_TRUE(queues().getIsHaveQueueByTechType(4));
    EXPECT_FALSE(queues().getIsHaveQueueByTechType(5));
    EXPECT_EQ(queues().getQueueByTechId(501)->getConstructName(), "Sharp Blades");
    advanceClock(80);
    EXPECT_EQ(queues().getBuildingQueueLeftTime(10), 0);
    // A record without detail ids matches nothing.
    add(queueRec(6, 1, 10, {}));
    // Detail id 0 is the telling case: an empty list must not be read as if its first entry were
    // 0.
    EXPECT_FALSE(queues().getQueueByTyepAndDetailid(CT::BUILD, 0));
    EXPECT_TRUE(store().getAllQueue().back()->getConstructName().empty());
}

TEST_F(ConstructQueueTest, MessagesChangeTheStoreFirstThenAnnounce) {
    auto* go = engine::Instantiate(engine::PrefabIO::blank("BuildPanel").get(), wndLayer());
    auto* map = go->AddComponent<testing::FakeBuildingMap>();
    // The fake map records the calls made to it, so the tip refreshes can be compared at the end.
    buildings().p_buildingmapcontrol = map;

    add(queueRec(7, 3, 30, {501}));
    add(queueRec(8, 1, 30, {10}));
    qz_net::construct_queue_update_data_s2c upd;
    // An update for an id the store does not hold adds nothing: the size stays 2.
    upd.data = queueRec(99, 1, 5, {10});
    receive(upd);
    EXPECT_EQ(store().getAllQueue().size(), 2u);
    // An update for a held id changes the record in place, yet neither update shows up in the list
    // of events below.
    upd.data = queueRec(8, 1, 5, {10});
    receive(upd);
    EXPECT_EQ(store().getAllQueue()[1]->getLeftTime(), 5);
    remove(7);
    remove(8);
    // Deleting an unknown id is still announced, with type 0 and no details.
    remove(42);
    qz_net::construct_queue_reinit_s2c re;
    receive(re);
    qz_net::construct_queue_cancel_success_s2c quit;
    quit.type = 1;
    quit.extra_data = {10};
    receive(quit);
    // The delete events for 7 and 8 carry the type and detail ids of records already gone from the
    // store, so these must be taken from the record before it is dropped.
    EXPECT_EQ(events,
              (std::vector<std::string>{"event 9: 7 3", "event 9: 8 1", "event 11: 7 3 [501]", "event 11: 8 1 [10]",
                                        "event 11: 42 0 0", "event 14:", "event 12: 1 10"}));
    // Only the research queues refresh the technology building's tip.
    EXPECT_EQ(map->calls, (std::vector<std::string>{"tip 2 0", "tip 2 0"}));
    engine::GameObject::DestroyImmediate(go);
}

TEST_F(ConstructQueueTest, CancelAsksFirstWithTheRefundPercent) {
    setQueues({queueRec(1, 3, 30, {501})});
    queues().onQueueQuitGrade(*store().getAllQueue()[0]);
    // The dialog may need some frames to appear; the loop stops as soon as it does and gives up
    // after ten.
    for (int i = 0; i < 10 && !Global::use<DialogManager>().commonDialog(); ++i) {
        frame();
    }
    auto* box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "Cancel? 50% of the resources will be returned.");
}

} // namespace
} // namespace kt

namespace kt {
namespace {

TEST_F(ConstructQueueTest, FinishingForGoldAsksWithTheTimeLessTheFreeTimeUnlessTheTickIsSet) {
    // The cost window prices the time it is given.
    std::vector<int64_t> priced;
    PlayerHooks::get().getTimeCostGold = [&](int64_t seconds) {
        priced.push_back(seconds);
        return int64_t{0};
    };
    setEffects({testing::kavOf(12, 0, 100)});
    setQueues({testing::queueRec(1, 1, 400, {10})});
    queues().onQueueClealCd(*store().getAllQueue()[0]);
    for (int i = 0; i < 10 && !pw->getWndByname("CommonResAndTimeCostWnd"); ++i) {
        frame();
    }
    ASSERT_TRUE(pw->getWndByname("CommonResAndTimeCostWnd"));
    ASSERT_FALSE(priced.empty());
    // 400 s left less 100 s free is 300. The last price is compared because the window may ask
    // more than once.
    EXPECT_EQ(priced.back(), 300);

    pw->hide("CommonResAndTimeCostWnd", {});
    frame();
    // Prices from the first window are dropped, so that anything recorded from here on comes from
    // the second request.
    priced.clear();
    Global::use<DialogManager>().setResAndTimeTagChoose(true);
    queues().onQueueClealCd(*store().getAllQueue()[0]);
    // Absence can't be waited for, so a few frames pass to let a window that was wrongly opened
    // come up.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_FALSE(pw->getWndByname("CommonResAndTimeCostWnd"));
    EXPECT_TRUE(priced.empty());
}

} // namespace
} // namespace kt

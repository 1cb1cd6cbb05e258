// The gold-egg event: its state and countdowns from the server's messages, the red dots that
// only show while the event runs, the target reward thresholds and rank reward bands, and the
// server gifts that arrive with its messages (the oldest first, a removal taking the first match).
#include "features/gold_egg/GoldEggManager.h"
#include "features/gold_egg/ServerGiftManager.h"

#include "defs/MainUIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Time.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/player/TipSources.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/WorldMapServices.h"

#include <functional>
#include <gtest/gtest.h>

namespace kt {
namespace {

// Every test begins with three target rows, three rank bands, both managers installed and the
// clock at 2,000,000 seconds. State enters through received messages, so the checks see what the
// managers' own handlers made of them.
class GoldEggTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        tables.feed(R"({
          "goldegg_target_reward_proto": {"1": {"target": 10}, "2": {"target": 30}, "3": {"target": 60}},
          "goldegg_rank_reward_proto": {"1": {"rankarea": [1, 1]}, "2": {"rankarea": [2, 10]},
                                        "3": {"rankarea": [5, 20]}}
        })");
        Global::install<ServerGiftManager>();
        Global::install<GoldEggManager>();
        setNow(2'000'000);
    }
    GoldEggManager& egg() { return *Global::get<GoldEggManager>(); }
    // Tests count in seconds and the clock takes them times 1000, so 2,000,040 goes in as
    // 2,000,040,000.
    static void setNow(int64_t seconds) { engine::Time::setWallClock(seconds * 1000, 0); }
    // The event's 500 seconds and the single gift 7 are the same in each call; a test varies only
    // what decides the dots and rewards.
    void init(uint8_t tag, int32_t freeMore, int32_t freeAfter, int32_t acc, std::vector<int32_t> recved) {
        qz_net::egg_init_s2c m;
        m.act_tag = tag;
        m.left_sec = 500;
        m.free_more = freeMore;
        m.free_after_sec = freeAfter;
        m.acc_count = acc;
        m.recved_list = std::move(recved);
        qz_net::server_gift g;
        g.gift_id = 7;
        g.gift_type = 1;
        m.gift_list = {g};
        receive(m);
    }
};

// The free dot needs a finished countdown, the super dot needs free_more at 0, and the gift dot
// needs a target reached but not yet taken. Each is checked alone and then through the combined
// answer.
TEST_F(GoldEggTest, RedDotsShowOnlyWhileTheEventRuns) {
    struct Case {
        const char* what;
        uint8_t tag;
        int32_t freeMore, freeAfter, acc;
        std::vector<int32_t> recved;
        bool free, super, gift, any;
    };
    // A count of 30 reaches targets 10 and 30 but not 60. With {1} received, reward 2 is still
    // open; with {1, 2} nothing is left. The closed row has free_more 0, no wait and a count above
    // every target, so the tag alone keeps its dots dark.
    const Case cases[] = {
        {"nothing to do", 1, 3, 100, 5, {}, false, false, false, false},
        {"free smash now", 1, 3, 0, 5, {}, true, false, false, true},
        {"super egg", 1, 0, 100, 5, {}, false, true, false, true},
        {"target reached", 1, 3, 100, 30, {1}, false, false, true, true},
        {"targets all taken", 1, 3, 100, 30, {1, 2}, false, false, false, false},
        {"event closed", 0, 0, 0, 90, {}, false, false, false, false},
    };
    // All rows go through the same manager with no reset between them, so each init message has to
    // replace the state left by the row before.
    for (const Case& c : cases) {
        init(c.tag, c.freeMore, c.freeAfter, c.acc, c.recved);
        EXPECT_EQ(egg().getIsFreeTipsVisible(), c.free) << c.what;
        EXPECT_EQ(egg().getIsSuperTipsVisible(), c.super) << c.what;
        EXPECT_EQ(egg().getIsCanGetSelfGiftVisible(), c.gift) << c.what;
        EXPECT_EQ(egg().getTipsVisible(), c.any) << c.what;
        EXPECT_EQ(TipSources::getTipVisible(MainUIDefine::GOLDEGGTIP), c.any) << c.what;
        // The button's own key follows the event tag and not the dots: in the first row the button
        // shows although there is nothing to do.
        EXPECT_EQ(TipSources::getTipVisible(MainUITipKeys::button(std::string(MainUIDefine::GOLDEGGTIP))), c.tag == 1)
            << c.what;
    }
    // The closed row was the last one received, so free_more is still 0 here. This getter does not
    // look at the tag, while the super dot above does.
    EXPECT_TRUE(egg().getCurrentIsSuperEgg()) << "free_more 0 is the super egg, open or not";
}

TEST_F(GoldEggTest, CountdownsRunOnTheDeviceClock) {
    init(1, 3, 40, 0, {});
    EXPECT_EQ(egg().getActLeftTime(), 500);
    EXPECT_EQ(egg().getFreeLeftTime(), 40);
    // No message arrives here, only the clock moves: 40 seconds after the init the wait has run
    // out and the free dot lights by itself.
    setNow(2'000'040);
    EXPECT_EQ(egg().getFreeLeftTime(), 0);
    EXPECT_TRUE(egg().getIsFreeTipsVisible());
    // This is 9,000 seconds after the init, far past the event's 500, so a plain subtraction would
    // go negative.
    setNow(2'009'000);
    EXPECT_EQ(egg().getActLeftTime(), 0) << "never below 0";
    qz_net::egg_update_free_s2c f;
    f.free_more = 2;
    f.free_after_sec = 30;
    // The new wait counts from the moment its message arrives, at 2,009,000, and not from the
    // init.
    receive(f);
    EXPECT_EQ(egg().getFreeLeftTime(), 30);
    EXPECT_EQ(egg().getLeftTimesToFree(), 2);
}

TEST_F(GoldEggTest, TargetsAndRankBands) {
    struct Count {
        int32_t times, last;
    };
    // The result is the highest target strictly below the count, or 0 when there is none: 10 still
    // gives 0, 11 gives 10, and 60 gives 30.
    for (const Count& c : {Count{0, 0}, Count{10, 0}, Count{11, 10}, Count{60, 30}, Count{61, 60}}) {
        EXPECT_EQ(GoldEggManager::getLastAccCount(c.times), c.last) << c.times;
    }
    struct Band {
        int32_t rank, id;
    };
    // Bands 2..10 and 5..20 overlap: the later row wins.
    for (const Band& b : {Band{0, -1}, Band{1, 1}, Band{4, 2}, Band{5, 3}, Band{20, 3}, Band{21, -1}}) {
        // Ranks 0 and 21 lie outside every band and give -1. Rank 4 is only in 2..10 and gets id
        // 2, while rank 5 is in both bands and gets 3.
        EXPECT_EQ(GoldEggManager::getMyDailyRewardId(b.rank), b.id) << b.rank;
    }
    // The count equals the target of reward 2, and being equal is enough; reward 3 still needs 60.
    init(1, 3, 100, 30, {});
    EXPECT_TRUE(egg().getRewardIsCanRecved(2));
    EXPECT_FALSE(egg().getRewardIsCanRecved(3));
    EXPECT_FALSE(egg().getRewardIsCanRecved(99)) << "a reward not in the table";
    qz_net::egg_recv_acc_rewards_success_s2c ok;
    ok.id = 2;
    // The count stays at 30, so the reward closes only because it is now marked as taken.
    receive(ok);
    EXPECT_TRUE(egg().getRewardIsGet(2));
    EXPECT_FALSE(egg().getRewardIsCanRecved(2));
    qz_net::egg_acc_count_update_s2c acc;
    acc.acc_count = 60;
    receive(acc);
    EXPECT_TRUE(egg().getRewardIsCanRecved(3));
}

// The list goes from 7 to 7, 8, 7 as gifts arrive. Removing 7 takes out the first one and leaves
// 8, 7, so 8 becomes the gift shown.
TEST_F(GoldEggTest, GiftsKeepArrivalOrder) {
    init(1, 3, 100, 0, {});
    ServerGiftManager& gifts = *Global::get<ServerGiftManager>();
    EXPECT_EQ(gifts.getCurrentShowGiftId(), 7);
    auto added = [&](int32_t id) {
        qz_net::egg_new_gift_s2c m;
        m.gift_id = id;
        m.gift_type = 2;
        receive(m);
    };
    auto deleted = [&](int32_t id) {
        qz_net::egg_delete_gift_s2c m;
        m.gift_id = id;
        receive(m);
    };
    added(8);
    added(7);
    deleted(7);
    EXPECT_EQ(gifts.getCurrentShowGiftId(), 8);
    // This has to be an ASSERT: with a shorter list the test must stop before index 1 is read.
    ASSERT_EQ(gifts.data().p_giftlist.size(), 2u);
    EXPECT_EQ(gifts.data().p_giftlist[1].p_gift_id, 7) << "a repeat id stays until its own removal";
    // Removing an id that is not in the list changes nothing, so the next two removals are what
    // empties it.
    deleted(99);
    deleted(8);
    deleted(7);
    EXPECT_FALSE(gifts.getIsHaveCanGetGift());
    EXPECT_EQ(gifts.getCurrentShowGiftId(), 0);
    EXPECT_FALSE(gifts.getCurrentShowGift());
}

TEST_F(GoldEggTest, GiftsAreAnnouncedOnlyWhenThePlayerIsFree) {
    Global::install<WorldManager>();
    const std::string take(WndNameDefine::SERVERGIFT_ROB_WND_NAME);
    const std::string notice(WndNameDefine::NOTICE);
    registerWnd(take);
    registerWnd(notice);
    // The hook below captures this by reference, so a later step can free the player just by
    // changing it.
    bool busy = true;
    WorldMapHooks::get().getIsInOutPostBuildingMap = [&] { return busy; };
    ServerGiftManager& gifts = *Global::get<ServerGiftManager>();
    // Gives the gift id passed to the latest opening of the window, or 0 if it was never opened.
    // The type is checked first because any_cast by value throws on a mismatch.
    auto shownGift = [&]() -> int32_t {
        const auto& opens = openArgs[take];
        if (opens.empty() || !argIs<std::shared_ptr<const ServerGiftVo>>(opens.back(), 0)) {
            return 0;
        }
        return std::any_cast<std::shared_ptr<const ServerGiftVo>>(opens.back()[0])->p_gift_id;
    };
    // Runs five frames, so that an opening which takes a few frames is counted too, and returns
    // the total since the test began.
    auto opens = [&] {
        for (int i = 0; i < 5; ++i) {
            frame();
        }
        return openArgs[take].size();
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        size_t opens;
        int32_t shown;
    };
    // The steps build on each other and the expected openings are running totals, so their order
    // matters. An unchanged total means that the step opened nothing.
    const Step steps[] = {
        {"three gifts while busy",
         [&] {
             gifts.addNewGiftId(1, 1);
             gifts.addNewGiftId(2, 1);
             gifts.addNewGiftId(3, 2);
         },
         0, 0},
        {"scene change while busy", [&] { gifts.OnChangeSceneFin(); }, 0, 0},
        {"scene change when free: the oldest",
         [&] {
             busy = false;
             gifts.OnChangeSceneFin();
         },
         1, 1},
        {"a new gift keeps the open window on its gift", [&] { gifts.addNewGiftId(4, 1); }, 1, 1},
        {"taken, and the announcement up at the scene change",
         [&] {
             // Gift 1 is gone and its window closed, but the notice is up when the scene change
             // comes, so nothing opens. The expected 1, 1 is still the earlier opening.
             gifts.removeGiftId(1);
             pw->hide(take, {});
             frame();
             pw->open(notice, {});
             frame();
             gifts.OnChangeSceneFin();
         },
         1, 1},
        {"the announcement's clean-up brings the next",
         [&] {
             // With the notice closed, ShowNewGiftTip opens the window for gift 2, now the oldest
             // of 2, 3 and 4.
             pw->hide(notice, {});
             frame();
             gifts.ShowNewGiftTip();
         },
         2, 2},
    };
    for (const Step& st : steps) {
        st.act();
        // opens() runs the frames, so it must come before shownGift(), which only reads what has
        // been recorded.
        EXPECT_EQ(opens(), st.opens) << st.what;
        EXPECT_EQ(shownGift(), st.shown) << st.what;
    }
    // The hook outlives this test but refers to its local flag; left in place, a later call would
    // read a variable that no longer exists.
    WorldMapHooks::get().getIsInOutPostBuildingMap = nullptr;
}

} // namespace
} // namespace kt

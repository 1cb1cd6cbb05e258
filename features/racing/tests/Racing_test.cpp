// The racing event: over until the first state, goals as the server reports them (an update of an
// outpost without a goal changes nothing, a second goal of an outpost answers from the first), the
// red dot and the button, and the time left on the device clock, never below 0.
#include "features/racing/RacingManager.h"

#include "defs/MainUIDefine.h"
#include "engine/Time.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/player/TipSources.h"
#include "features/player/tests/PlayerTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace kt {
namespace {

qz_net::racing_data goal(int32_t outpost, uint8_t tag) {
    qz_net::racing_data d;
    d.outpostid = outpost;
    d.tag = tag;
    return d;
}

class RacingTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Global::install<RacingManager>();
        setNow(1'000'000);
    }
    RacingManager& racing() { return *Global::racingMgr; }
    static void setNow(int64_t seconds) { engine::Time::setWallClock(seconds * 1000, 0); }
    static bool button() {
        return TipSources::getTipVisible(MainUITipKeys::button(std::string(MainUIDefine::RACINGBTN)));
    }
    static bool redDot() { return TipSources::getTipVisible(MainUIDefine::RACINGBTN); }
};

TEST_F(RacingTest, GoalsAndEventStateFollowTheServer) {
    EXPECT_TRUE(racing().getIsOver());
    EXPECT_FALSE(racing().getTipVisible());
    EXPECT_EQ(racing().getRewardType(11), RacingDefine::CANNOTGET);
    EXPECT_FALSE(button());

    struct Step {
        const char* what;
        std::function<void()> act;
        bool over;
        bool dot;
        int32_t type11;
        int32_t type12;
        size_t goals;
    };
    const Step steps[] = {
        {"init",
         [&] {
             qz_net::racing_init_s2c m;
             m.left_sec = 100;
             m.list = {goal(11, 3), goal(12, 1)};
             receive(m);
         },
         false, false, 3, 1, 2},
        {"update of an outpost without a goal",
         [&] {
             qz_net::racing_update_s2c m;
             m.data = goal(99, 2);
             receive(m);
         },
         false, false, 3, 1, 2},
        {"goal beaten",
         [&] {
             qz_net::racing_update_s2c m;
             m.data = goal(11, 2);
             receive(m);
         },
         false, true, 2, 1, 2},
        {"a second goal of the same outpost",
         [&] {
             qz_net::racing_add_s2c m;
             m.data = goal(12, 2);
             receive(m);
         },
         false, true, 2, 1, 3},
        {"over: the reward still waits", [&] { receive(qz_net::racing_over_s2c{}); }, true, true, 2, 1, 3},
        {"a new init starts again",
         [&] {
             qz_net::racing_init_s2c m;
             m.left_sec = 50;
             m.list = {goal(12, 3)};
             receive(m);
         },
         false, false, 3, 3, 1},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(racing().getIsOver(), s.over) << s.what;
        EXPECT_EQ(button(), !s.over) << s.what;
        EXPECT_EQ(racing().getTipVisible(), s.dot) << s.what;
        EXPECT_EQ(redDot(), s.dot) << s.what;
        EXPECT_EQ(racing().getRewardType(11), s.type11) << s.what;
        EXPECT_EQ(racing().getRewardType(12), s.type12) << s.what;
        EXPECT_EQ(racing().data().goals().size(), s.goals) << s.what;
    }
}

TEST_F(RacingTest, TimeLeftCountsOnTheDeviceClockAndStopsAtZero) {
    qz_net::racing_init_s2c init;
    init.left_sec = 100;
    receive(init);
    struct Case {
        int64_t later;
        int32_t left;
    };
    for (const Case& c : {Case{0, 100}, Case{40, 60}, Case{100, 0}, Case{5000, 0}}) {
        setNow(1'000'000 + c.later);
        EXPECT_EQ(racing().getLeftTime(), c.left) << c.later;
    }
    qz_net::racing_info_s2c info;
    info.left_sec = 30;
    receive(info);
    setNow(1'005'010);
    EXPECT_EQ(racing().getLeftTime(), 20) << "counted from the newest report";
}

} // namespace
} // namespace kt

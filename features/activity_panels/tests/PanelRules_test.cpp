// The panels' drawing rules: box states, reward rows, board squares and connectors, the walk and
// its guard, and the progress bars.
#include "features/activity_panels/PanelRules.h"

#include <gtest/gtest.h>

namespace kt::activity_panels {
namespace {

// Checks the rules as plain functions, without windows, tables or a fixture: numbers go in, and a
// look, a place, a walk or a bar's fill comes out. Most tests run a list of cases that holds the
// ordinary values together with the limits on both sides. The panels' own tests rely on the same
// numbers.
TEST(PanelRules, AccChargeBoxStates) {
    struct Case {
        int32_t size, days;
        bool claimed;
        BoxState state;
        const char* sprite;
        bool glow;
    };
    // The days are compared with the box's size first, and the claim flag counts only once they
    // suffice. Size 7 with 9 days is therefore claimable, while size 3 with 2 days stays locked
    // even when flagged. Only a claimable box glows.
    const Case cases[] = {
        {3, 0, false, BoxState::Locked, "jinbaoxiang1", false},
        {3, 2, true, BoxState::Locked, "jinbaoxiang1", false}, // a claim flag ahead of the days
        {3, 3, false, BoxState::Claimable, "jinbaoxiang2", true},
        {3, 3, true, BoxState::Claimed, "jinbaoxiang3", false},
        {7, 3, false, BoxState::Locked, "zibaoxiang1", false},
        {7, 9, false, BoxState::Claimable, "zibaoxiang2", true},
        {7, 7, true, BoxState::Claimed, "zibaoxiang3", false},
    };
    for (const Case& c : cases) {
        const BoxLook look = accChargeBox(c.size, c.days, c.claimed);
        EXPECT_EQ(look.state, c.state) << c.size << "/" << c.days;
        EXPECT_EQ(look.sprite, c.sprite) << c.size << "/" << c.days;
        EXPECT_EQ(look.glow, c.glow) << c.size << "/" << c.days;
    }
}

TEST(PanelRules, AccChargeMarkerAndRewardRow) {
    EXPECT_EQ(accChargeMarkerIndex(0), std::nullopt);
    EXPECT_EQ(accChargeMarkerIndex(1), 0);
    // The index is the days less one and stops at the seventh place: 9 days would give 8 but stay
    // at 6. No days means no marker at all.
    EXPECT_EQ(accChargeMarkerIndex(9), 6);
    struct Case {
        size_t count;
        std::vector<int32_t> xs;
    };
    // One and two rewards have places of their own. From three on the row starts at -120 with
    // steps of 100, so the fourth cell stands at -120 + 300 = 180.
    const Case cases[] = {{1, {0}}, {2, {-82, 88}}, {3, {-120, -20, 80}}, {4, {-120, -20, 80, 180}}};
    for (const Case& c : cases) {
        for (size_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(accChargeRewardX(c.count, i), c.xs[i]) << c.count << " rewards, cell " << i;
        }
    }
}

TEST(PanelRules, DiceSquaresAndConnectors) {
    // The row comes first and the column second, both from 1; swapping them would give (264,
    // -132).
    EXPECT_EQ(diceSquarePosition(3, 2), engine::Vector3(132, -264, 0));
    EXPECT_EQ(diceSquarePosition(1, 1), engine::Vector3(0, 0, 0));
    struct Case {
        engine::Vector3 from, to;
        float theta, x, y;
    };
    // The angle runs from 0 up to 360, and the place is -32 times its cosine and sine. At 315
    // degrees that is -32 * 0.7071 and -32 * -0.7071, so (-22.627, 22.627).
    const Case cases[] = {
        {{0, 0, 0}, {132, 0, 0}, 0, -32, 0},   // to the right
        {{0, 0, 0}, {0, -132, 0}, 270, 0, 32}, // straight below
        {{0, -132, 0}, {0, 0, 0}, 90, 0, -32}, // straight above
        {{132, 0, 0}, {0, 0, 0}, 180, 32, 0},  // to the left
        {{0, 0, 0}, {132, -132, 0}, 315, -22.627f, 22.627f},
    };
    for (const Case& c : cases) {
        const Connector k = diceConnector(c.from, c.to);
        EXPECT_NEAR(k.rotation.z, c.theta, 1e-3) << c.theta;
        EXPECT_NEAR(k.position.x, c.x, 1e-3) << c.theta;
        EXPECT_NEAR(k.position.y, c.y, 1e-3) << c.theta;
        EXPECT_EQ(k.position.z, 0.f);
        EXPECT_EQ(k.rotation.x, 0.f);
        EXPECT_EQ(k.rotation.y, 0.f);
    }
}

TEST(PanelRules, DiceWalkTimingAndGuard) {
    // Three squares give three steps, half a second apart, each naming the square it leaves. The
    // arrival comes half a second after the last one, at 3 * 0.5.
    const auto walk = diceWalk(4, 7, 20);
    ASSERT_TRUE(walk);
    ASSERT_EQ(walk->steps.size(), 3u);
    const std::pair<float, int32_t> steps[] = {{0.f, 4}, {0.5f, 5}, {1.0f, 6}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(walk->steps[i].at, steps[i].first);
        EXPECT_EQ(walk->steps[i].from, steps[i].second);
    }
    EXPECT_FLOAT_EQ(walk->arrival, 1.5f);
    EXPECT_TRUE(diceWalk(0, 20, 20)) << "the last square is reachable";
    // Behind, on, or past the end of the board: no walk.
    for (auto [cur, target] : {std::pair{4, 4}, {4, 2}, {4, 21}, {0, -1}}) {
        EXPECT_FALSE(diceWalk(cur, target, 20)) << cur << " -> " << target;
    }
}

TEST(PanelRules, ProgressBars) {
    struct Case {
        int32_t wins, count, prev;
        float bar;
    };
    // Boxes 3, 10, 25 with 12 wins; boxes 3, 10 with 2 wins.
    const Case boss[] = {
        {12, 3, 0, 1.f},      {12, 10, 3, 1.f}, {12, 25, 10, 2.f / 15.f},
        {2, 3, 0, 2.f / 3.f}, {2, 10, 3, 0.f}, // below the box before it: empty
        {0, 0, 0, 1.f},       {5, 8, 8, 0.f},  // no span between boxes
    };
    for (const Case& c : boss) {
        EXPECT_NEAR(bossBar(c.wins, c.count, c.prev), c.bar, 1e-5) << c.wins << " of " << c.count;
    }
    EXPECT_FLOAT_EQ(questBar(3, 12), 0.25f);
    EXPECT_FLOAT_EQ(questBar(5, 0), 0.f) << "no target of the star: an empty bar";
    // More than the target, 20 of 12, stops at a full bar.
    EXPECT_FLOAT_EQ(questBar(20, 12), 1.f);
}

} // namespace
} // namespace kt::activity_panels

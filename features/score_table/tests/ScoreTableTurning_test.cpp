// The turning of the prize ring: where each run starts and ends on a ring of 8, the slots the
// highlight passes, when it stops and when the whole turning ends, and the results with nothing
// to run round.
#include "features/score_table/ScoreTableTurning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace {

struct Played {
    std::vector<std::pair<int32_t, int32_t>> runs; // start, end of each run
    std::vector<float> stops;                      // time of each stop
    std::vector<std::vector<int32_t>> slots;       // slots highlighted during each run
    float finishedAt = -1;
};

// Feeds frames of 1/100 s from time 0 until the turning ends (or 30 s).
Played play(int32_t ring, std::vector<int32_t> list) {
    ScoreTableTurning t;
    Played out;
    float now = 0;
    bool moving = false;
    t.onSelect = [&](int32_t slot, int32_t) {
        if (out.slots.size() < out.runs.size()) {
            out.slots.emplace_back();
        }
        out.slots.back().push_back(slot);
    };
    t.onStop = [&](int32_t) { out.stops.push_back(now); };
    t.onFinish = [&] { out.finishedAt = now; };
    auto noteRun = [&] {
        if (t.isMoving() && !moving) {
            out.runs.emplace_back(t.runStart(), t.runEnd());
        }
        moving = t.isMoving();
    };
    // The run is noted before the first frame is fed so its first slot is counted with it.
    t.onSelect = [&, inner = t.onSelect](int32_t slot, int32_t prev) {
        noteRun();
        inner(slot, prev);
    };
    t.start(ring, std::move(list), now);
    noteRun();
    for (int i = 1; i <= 3000 && t.isPlaying(); ++i) {
        now = static_cast<float>(i) / 100;
        t.update(now);
        noteRun();
    }
    return out;
}

std::string str(const std::vector<int32_t>& v) {
    std::string s;
    for (int32_t x : v) {
        s += std::to_string(x) + " ";
    }
    return s;
}

TEST(ScoreTableTurning, RunsOnARingOfEight) {
    struct Case {
        std::vector<int32_t> list;
        std::vector<std::pair<int32_t, int32_t>> runs;
        std::vector<int32_t> lastSlots; // where each run rests
        float finish;
    };
    const Case cases[] = {
        {{3}, {{1, 27}}, {3}, 4.6F + 0.3F},
        {{5, 2}, {{1, 29}, {5, 10}}, {5, 2}, 4.6F + 0.6F + 2 * 0.3F},
        {{4, 4}, {{1, 28}, {4, 12}}, {4, 4}, 4.6F + 0.6F + 2 * 0.3F},
    };
    for (const Case& c : cases) {
        const Played p = play(8, c.list);
        EXPECT_EQ(p.runs, c.runs) << str(c.list);
        ASSERT_EQ(p.slots.size(), c.list.size()) << str(c.list);
        for (size_t k = 0; k < c.list.size(); ++k) {
            EXPECT_EQ(p.slots[k].back(), c.lastSlots[k]) << str(c.list) << " run " << k;
        }
        EXPECT_NEAR(p.stops.front(), 4.6F, 0.011F) << str(c.list);
        EXPECT_NEAR(p.finishedAt, c.finish, 0.03F) << str(c.list);
    }
}

TEST(ScoreTableTurning, LaterRunsPassEverySlotOnTheWayForward) {
    const Played p = play(8, {5, 2});
    EXPECT_EQ(str(p.slots[1]), "5 6 7 8 1 2 "); // the stop it starts from lights again first
    const Played same = play(8, {4, 4});
    EXPECT_EQ(str(same.slots[1]), "4 5 6 7 8 1 2 3 4 ");
}

TEST(ScoreTableTurning, TenTurnsTakeThirteenSeconds) {
    const Played p = play(8, {1, 2, 3, 4, 5, 6, 7, 8, 1, 2});
    EXPECT_EQ(p.stops.size(), 10u);
    EXPECT_NEAR(p.finishedAt, 13.0F, 0.25F); // each run and pause may end a frame late
}

TEST(ScoreTableTurning, NothingToRunRoundFinishesAtOnce) {
    struct Case {
        const char* what;
        int32_t ring;
        std::vector<int32_t> list;
    };
    const Case cases[] = {{"empty result", 8, {}}, {"empty ring", 0, {3, 5}}};
    for (const Case& c : cases) {
        const Played p = play(c.ring, c.list);
        EXPECT_EQ(p.finishedAt, 0.0F) << c.what;
        EXPECT_TRUE(p.stops.empty()) << c.what;
        EXPECT_TRUE(p.slots.empty()) << c.what;
    }
}

TEST(ScoreTableTurning, ALongFrameStopsOnThePrizeNotBackDownTheEase) {
    ScoreTableTurning t;
    int32_t last = 0;
    t.onSelect = [&](int32_t slot, int32_t) { last = slot; };
    t.start(8, {3}, 0);
    t.update(9.0F); // twice the run's duration in one frame
    EXPECT_EQ(last, 3);
    EXPECT_FALSE(t.isMoving());
}

TEST(ScoreTableTurning, EaseRoundsHalvesToEven) {
    struct Case {
        float x, b, c, d;
        int32_t p;
    };
    const Case cases[] = {
        {0, 1, 26, 4.6F, 1}, {4.6F, 1, 26, 4.6F, 27}, {2.3F, 1, 26, 4.6F, 14}, {0.5F, 0, 1, 2, 0}, // 0.25 rounds down
        {1, 0, 5, 2, 2},                                                                           // 2.5 rounds to 2
        {1, 0, 7, 2, 4},                                                                           // 3.5 rounds to 4
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreTableTurning::easedPosition(c.x, c.b, c.c, c.d), c.p) << c.x << " " << c.c;
    }
}

} // namespace
} // namespace kt

/*
 * Gives quest board tests a fixed clock, a small quest table and a fresh manager, so that left
 * times and conditions come out the same on each run. Tests build server records with questRec,
 * feed them in as messages or straight into the data, and read the outcome from the manager and
 * the collected tips. Clock and hooks are global state, so the fixture puts both back after each
 * test.
 */
#pragma once
// The quest board's manager on the player state's test set-up, with a few quest rows and helpers
// that make the server's quest records.
#include "features/player/tests/PlayerTestSupport.h"
#include "features/quests/QuestBoardManager.h"
#include "features/quests/QuestBoardServices.h"

#include "engine/Time.h"
#include "protocol/quest.h"

#include <string>
#include <vector>

namespace kt::testing {

// The defaults describe a running quest that nobody holds, without progress values and with 600
// seconds left.
inline qz_net::q questRec(int64_t id, int32_t proto, int32_t state = 2, std::vector<int32_t> values = {},
                          int64_t owner = 0, int32_t leftsec = 600) {
    qz_net::q r;
    r.questid = id;
    r.protoid = proto;
    r.ownerid = owner;
    r.state = state;
    r.values = std::move(values);
    r.leftsec = leftsec;
    return r;
}

class QuestTest : public PlayerTest {
protected:
    static constexpr int64_t T0 = 1767225600;

    void SetUp() override {
        PlayerTest::SetUp();
        // The clock takes milliseconds and T0 is in seconds. It stands still until later moves it.
        engine::Time::setWallClock(T0 * 1000, 0);
        Global::install<TaskManager>();
        // The hook reads the member at each call, so a test can change the level midway. It
        // captures the fixture, so TearDown has to reset it.
        QuestBoardHooks::get().getVipLevel = [this] { return vipLevel; };
        // 1: common, two goals, deposit of money; 2: VIP 2, three rewards; 3: a tutorial quest;
        // 4: a quest kind the board files with the VIP quests.
        tables.feed(R"({"quest_proto": {
            "1": {"name": "Q1", "type": 1, "quality": 3, "recommentlevel": 5, "area": 1,
                  "goal_1": 501, "goalnum_1": 10, "goal_2": 502, "goalnum_2": 2,
                  "margintype": 3, "marginnum": 50, "rewardtype_1": 3, "rewardnum_1": 100,
                  "rewardtype_2": 4, "rewardnum_2": 5},
            "2": {"name": "Q2", "type": 2, "quality": 4, "recommentlevel": 5, "viplevel": 2,
                  "goal_2": 503, "goalnum_2": 1, "margintype": 4, "marginnum": 1000,
                  "rewardtype_2": 7, "rewardnum_2": 1, "rewardtype_3": 8, "rewardnum_3": 2},
            "3": {"name": "Q3", "type": 3, "quality": 2, "recommentlevel": 1, "goal_1": 501, "goalnum_1": 1},
            "4": {"name": "Q4", "type": 5, "quality": 5, "recommentlevel": 9}}})");
    }
    void TearDown() override {
        QuestBoardHooks::reset();
        PlayerTest::TearDown();
        engine::Time::useSystemWallClock();
    }
    TaskManager& mgr() { return *Global::get<TaskManager>(); }
    TaskData& data() { return mgr().data(); }
    // Widening to 64 bits before multiplying keeps large steps from overflowing.
    void later(int32_t s) { engine::Time::setWallClock(engine::Time::utcNowMs() + int64_t{s} * 1000, 0); }
    // Returns the tips gathered since the last call and clears them.
    std::vector<std::string> tips() {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }

    int32_t vipLevel = 0;
};

} // namespace kt::testing

// The dungeon's table rules and state: the best bonus fate (ties count), the bar segment between
// box milestones, the box states, the drawn fate waiting for confirmation, what each state message
// replaces, and the fate text by its kind.
#include "features/dungeon/DunGeonData.h"
#include "features/dungeon/DunGeonManager.h"
#include "features/player/tests/PlayerTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace dungeon_rules_test {
namespace {

// The rows are chosen to tell the rules apart. Fates 2 and 3 tie at 20 percent, fate 4 has a
// larger number but another type, fate 5 has no effect and fate 6 has a type no other row uses.
// The boxes are listed out of order, and there are three level rows against a total of 15 in the
// common table.
constexpr const char* DUN_GEON_RULES_TABLES = R"({
  "dungeon_common_proto": {"1": {"value": 20}, "2": {"value": 15}, "7": {"value": 50}},
  "dungeon_fate_proto": {"1": {"type": 1, "percent": 10, "name": "DUNGEON_FATE_NAME_1"}, "2": {"type": 1, "percent": 20, "name": "DUNGEON_FATE_NAME_2"},
                         "3": {"type": 1, "percent": 20, "name": "DUNGEON_FATE_NAME_1"}, "4": {"type": 2, "percent": 90, "name": "DUNGEON_FATE_NAME_2"},
                         "5": {"type": 0, "percent": 0, "name": "DUNGEON_FATE_NAME_1"}, "6": {"type": 7, "percent": 5, "name": "DUNGEON_FATE_NAME_1"}},
  "dungeon_box_proto": {"15": {"hadgetpath": "got"}, "5": {"hadgetpath": "got"}, "10": {"hadgetpath": "got"}},
  "dungeon_outpost_reward_proto": {"1": {"modelId": 3, "modelscal": 150}, "2": {"modelId": 4, "modelscal": 100},
                                   "3": {"modelId": 5, "modelscal": 100}}
})";

class DunGeonRulesTest : public testing::PlayerTest {
protected:
    // The base set-up runs first, and the rows are fed before a test body asks for them.
    void SetUp() override {
        PlayerTest::SetUp();
        tables.feed(DUN_GEON_RULES_TABLES);
    }
};

TEST_F(DunGeonRulesTest, TheBestBonusFateCountsTiesAndNeverAMalus) {
    struct Case {
        int32_t fate;
        bool best;
    };
    // Bonuses of 10, 20 and 20 percent; a malus of 90; a plain fate; an unknown one.
    for (const Case c : {Case{1, false}, Case{2, true}, Case{3, true}, Case{4, false}, Case{5, false}, Case{6, false},
                         Case{99, false}}) {
        // Fate 4 shows that a bare maximum over percent would be wrong: 90 is the largest number
        // in the table, yet the best is 20. Fate 99 has no row and must give false.
        EXPECT_EQ(dungeon::isBestFate(c.fate), c.best) << "fate " << c.fate;
    }
}

TEST_F(DunGeonRulesTest, ABarSegmentFillsFromThePreviousBoxToItsOwn) {
    struct Case {
        int32_t last;
        int32_t box;
        float fraction;
    };
    // Boxes at 5, 10 and 15 (listed out of order in the table).
    for (const Case c : {Case{7, 5, 1.0f}, Case{7, 10, 0.4f}, Case{7, 15, 0.0f}, Case{0, 5, 0.0f}, Case{5, 5, 1.0f},
                         Case{12, 15, 0.4f}, Case{15, 15, 1.0f}}) {
        // For 12 beaten and box 15 the segment starts at 10, so (12 - 10) / (15 - 10) = 0.4.
        // Results outside the segment are held to its ends: 7 beaten gives 1 for box 5 and 0 for
        // box 15.
        EXPECT_FLOAT_EQ(dungeon::boxFraction(c.last, c.box), c.fraction) << c.last << " beaten, box " << c.box;
    }
    // The first box has no predecessor, so its segment starts at level 0.
    EXPECT_EQ(dungeon::lastBoxId(5), 0);
    EXPECT_EQ(dungeon::lastBoxId(15), 10);
    EXPECT_EQ(dungeon::boxIds(), (std::vector<int32_t>{5, 10, 15}));
}

TEST_F(DunGeonRulesTest, BoxStatesFollowTheLastLevelBeatenAndTheClaimedList) {
    DunGeonData d;
    d.m_last_beaten_index = 10;
    EXPECT_TRUE(d.getBoxIsCanGet(10));
    EXPECT_FALSE(d.getBoxIsCanGet(15));
    d.addBoxId(10);
    EXPECT_TRUE(d.getBoxIsHadGet(10));
    // Having been claimed outranks being reached: level 10 is still beaten, but the box can no
    // longer be claimed.
    EXPECT_FALSE(d.getBoxIsCanGet(10));
    // Claimed stays claimed whatever the index.
    d.m_last_beaten_index = 0;
    EXPECT_TRUE(d.getBoxIsHadGet(10));
    // An empty list replaces the claimed ones and is not merged with them, so box 10 is forgotten.
    d.updateBoxs({});
    EXPECT_FALSE(d.getBoxIsHadGet(10));
}

TEST_F(DunGeonRulesTest, StateMessagesReplaceWhatTheyCarry) {
    DunGeonData d;
    qz_net::dungeon_init_s2c init;
    init.fate = 0;
    init.suspend_fate = 3;
    init.last_beaten_index = 4;
    init.recved_box = {5};
    init.can_change_rival_times = 2;
    init.is_click_dungeon = 1;
    init.reset_times_today = 0;
    d.initData(init);
    // No fate is confirmed (0) while fate 3 is drawn, so the drawn one waits.
    EXPECT_TRUE(d.getIsHadSureSuspendFate());
    EXPECT_TRUE(d.getIsclickdungeon());
    EXPECT_TRUE(d.getdungeonIsCanReset());
    // A confirmed fate: the drawn one no longer waits.
    qz_net::dungeon_update_s2c up;
    up.fate = 2;
    up.suspend_fate = 3;
    up.last_beaten_index = 6;
    up.reset_times_today = 1;
    d.updateData(up);
    EXPECT_FALSE(d.getIsHadSureSuspendFate());
    EXPECT_EQ(d.getSureFateId(), 2);
    EXPECT_EQ(d.getLastBeatIndex(), 6);
    // The update left its box list empty, and that empty list took the place of the {5} from the
    // first message.
    EXPECT_TRUE(d.m_recved_box.empty());
    EXPECT_FALSE(d.getdungeonIsCanReset());
    // The update carries no click flag.
    EXPECT_TRUE(d.getIsclickdungeon());
    qz_net::dungeon_reinit_s2c re;
    // A default message is enough to clear the click flag, unlike the update before it.
    d.reinitData(re);
    EXPECT_FALSE(d.getIsclickdungeon());
}

TEST_F(DunGeonRulesTest, PassedAllComparesWithTheLevelRowsNotTheTotalShown) {
    Global::install<DunGeonManager>();
    DunGeonManager& mgr = Global::use<DunGeonManager>();
    mgr.data().updateLastBeatenIndex(3);
    EXPECT_TRUE(mgr.getIsPassedAll());
    mgr.data().updateLastBeatenIndex(15);
    // With three level rows, 3 counts as passed and 15 does not. The match is therefore with that
    // exact number and not with reaching at least it, although 15 is the total the screen shows.
    EXPECT_FALSE(mgr.getIsPassedAll());
    EXPECT_EQ(mgr.getChangeRivalTotalTimes(), 3);
    // The table holds the scale in percent: 150 becomes 1.5.
    EXPECT_FLOAT_EQ(dungeon::levelModelScale(1), 1.5f);
}

TEST_F(DunGeonRulesTest, TheFateTextNamesTheFateThenItsEffect) {
    EXPECT_EQ(dungeon::fateText(1), "[78AACA]Fortune[-] [EEC47E]Damage +10%[-]");
    EXPECT_EQ(dungeon::fateText(4), "[78AACA]Misfortune[-] [EEC47E]Damage -90%[-]");
    // Type 7 is neither a bonus nor plain, and its 5 percent is written with a minus, like the
    // malus of fate 4.
    EXPECT_EQ(dungeon::fateText(6), "[78AACA]Fortune[-] [EEC47E]Damage -5%[-]");
    EXPECT_EQ(dungeon::fateText(5), "[78AACA]Fortune[-] [EEC47E]No effect[-]");
    // A fate without a row gives an empty text instead of half a line.
    EXPECT_EQ(dungeon::fateText(99), "");
}

} // namespace
} // namespace dungeon_rules_test
} // namespace kt

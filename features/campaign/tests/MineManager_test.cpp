// The mine seizing's counters, mine list and reminders, and what its replies leave behind: a rob
// won away from the mine field waits for the next entry, a replay plays only with its battle, and
// leaving the field keeps the list only for a mine battle.
#include "defs/MainUIDefine.h"
#include "features/campaign/tests/MineTestSupport.h"
#include "features/player/TipSources.h"
#include "world/WorldServices.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

constexpr int64_t SELF = testing::MINE_SELF;
// Only has to differ from SELF, so that a mine with this owner is never counted as the player's.
constexpr int64_t OTHER = 88;

using testing::ownedMine;

// Messages go in through receive(); their effect is read back through mines(), which answers
// questions, and data(), which exposes the stored list itself.
class RobMineTest : public testing::MineTest {
protected:
    RobMineData& data() { return mineData(); }
};

TEST_F(RobMineTest, LeftRobTimesAreTheDailyTimesPlusBoughtMinusUsedNeverBelowZero) {
    struct Case {
        int32_t bought;
        int32_t used;
        int32_t left;
    };
    // The last case gives the daily allowance, 5. Then 2 bought and 3 used leave 5 + 2 - 3 = 4,
    // while 2 bought and 9 used would give -2 and must read as 0.
    for (const Case& c : std::vector<Case>{{2, 9, 0}, {2, 3, 4}, {0, 5, 0}, {0, 0, 5}}) {
        qz_net::seize_init_s2c init;
        init.bought_times = c.bought;
        init.used_times = c.used;
        receive(init);
        EXPECT_EQ(mines().getLeftTimes(), c.left) << c.bought << " bought, " << c.used << " used";
    }
    // The counters change one at a time too.
    receive(qz_net::seize_update_buy_times_s2c(3));
    // The loop ended with both counters at 0, so the 7 expected below is 5 + 3 - 1: each push must
    // set its own counter and leave the other alone.
    receive(qz_net::seize_update_used_times_s2c(1));
    EXPECT_EQ(mines().getHadboughtTimes(), 3);
    EXPECT_EQ(mines().getLeftTimes(), 7);
}

TEST_F(RobMineTest, ThePushesPatchTheMineListByIdAndTheOwnMineIsThePlayers) {
    // The player's mine comes second, so taking the first entry of the list as their own would
    // fail here.
    mapInfo({ownedMine(1, OTHER, 100), ownedMine(2, SELF, 50)});
    EXPECT_TRUE(mines().getMineDataIsInit());
    ASSERT_TRUE(data().getSelfMineData());
    EXPECT_EQ(data().getSelfMineData()->p_id, 2);
    EXPECT_TRUE(mines().getIsSelfMine(2));
    EXPECT_FALSE(mines().getIsSelfMine(1));
    EXPECT_FALSE(mines().getIsSelfMine(9));

    // An update of a mine the list does not hold changes nothing; one it holds is replaced in place.
    receive(qz_net::seize_update_mine_s2c(ownedMine(9, OTHER, 1)));
    receive(qz_net::seize_update_mine_s2c(ownedMine(1, OTHER, 7)));
    ASSERT_EQ(data().p_minedates.size(), 2u);
    EXPECT_EQ(data().p_minedates[0].p_id, 1);
    EXPECT_EQ(data().p_minedates[0].p_left_sec, 7);
    // An add appends even an id already held; a delete removes the first of that id.
    receive(qz_net::seize_add_mine_s2c(ownedMine(1, SELF, 3)));
    ASSERT_EQ(data().p_minedates.size(), 3u);
    // Two mines now share id 1, and the lookup returns the earlier one, with 7 seconds left rather
    // than the added one's 3.
    EXPECT_EQ(mines().getMineDataByProtoId(1)->p_left_sec, 7);
    receive(qz_net::seize_delete_mine_s2c(1));
    ASSERT_EQ(data().p_minedates.size(), 2u);
    // The owner tells the two apart: SELF is left only if the delete took the older entry, which
    // belonged to OTHER.
    EXPECT_EQ(mines().getMineDataByProtoId(1)->p_owner.roleid, SELF);
    receive(qz_net::seize_delete_mine_s2c(42));
    EXPECT_EQ(data().p_minedates.size(), 2u);

    // A refresh replaces the whole list and keeps it entered.
    qz_net::seize_refresh_map_info_s2c refresh;
    refresh.mine_list = {ownedMine(5, OTHER, 10)};
    receive(refresh);
    ASSERT_EQ(data().p_minedates.size(), 1u);
    EXPECT_TRUE(mines().getMineDataIsInit());
    // The mines of SELF went with the old list, so the own mine must be looked up in the new one,
    // not remembered.
    EXPECT_FALSE(data().getSelfMineData());

    // Before the player is known no mine is theirs, even one without an owner's id.
    mapInfo({ownedMine(3, 0, 10)});
    // With the player's id at 0 it equals the owner id of mine 3, so a bare comparison of ids
    // would wrongly match.
    mainCharManager().getMainCharData()->init(AttrKeyDefine::ATTR_ID, int64_t{0});
    EXPECT_FALSE(data().getSelfMineData());
    EXPECT_FALSE(mines().getIsSelfMine(3));
}

TEST_F(RobMineTest, ProductionAndRecordAgesCountFromTheirArrival) {
    // The second argument is the arrival time: at 1030, 30 of the 100 seconds have passed, and at
    // 5000 the result stops at 0 instead of going negative.
    RobMineVo vo(ownedMine(1, OTHER, 100), 1000);
    EXPECT_EQ(vo.getLeftTime(1000), 100);
    EXPECT_EQ(vo.getLeftTime(1030), 70);
    EXPECT_EQ(vo.getLeftTime(5000), 0);

    std::vector<qz_net::s_m_record> records(3);
    const int32_t ages[] = {50, 3, 1200};
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].recordid = static_cast<int64_t>(i + 1);
        records[i].time = ages[i];
    }
    // Youngest first: ages 50, 3 and 1200 come out as records 2, 1, 3. An age keeps growing after
    // arrival, so the last one, read 10 seconds later, is 1210.
    const auto sorted = sortedRecords(records, 2000);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].getRecordTime(2000), 3);
    EXPECT_EQ(sorted[1].getRecordTime(2000), 50);
    EXPECT_EQ(sorted[2].getRecordTime(2010), 1210);
    EXPECT_EQ(sorted[0].p_recordid, 2);
}

TEST_F(RobMineTest, TheReminderIsAHarvestOrARobbedMineAndReadingTheRecordsClearsTheNotices) {
    struct Case {
        uint8_t harvest, robbed, invaded;
        bool tip;
    };
    // Each message overwrites all three flags, so a robbery from the first case must not keep the
    // reminder up in the second, where an invasion alone raises none.
    for (const Case& c : std::vector<Case>{{0, 1, 0, true}, {0, 0, 1, false}, {1, 0, 0, true}, {0, 0, 0, false}}) {
        qz_net::seize_update_s2c m;
        m.harvest_status = c.harvest;
        m.be_robbed_status = c.robbed;
        m.be_invaded_status = c.invaded;
        receive(m);
        EXPECT_EQ(mines().getTipVisible(), c.tip);
        EXPECT_EQ(TipSources::getTipVisible(MainUIDefine::ROBMINE), c.tip);
        EXPECT_EQ(mines().getIsHaveBeinvaded(), c.invaded == 1);
    }
    receive(qz_net::seize_update_be_robbed_rmder_s2c(1));
    receive(qz_net::seize_update_be_invaded_rmder_s2c(1));
    receive(qz_net::seize_update_harvest_rmder_s2c(1));
    mines().setReadRecord();
    EXPECT_FALSE(mines().getIsHaveBerobbed());
    EXPECT_FALSE(mines().getIsHaveBeinvaded());
    // The harvest flag is not a notice from the records, so reading them must leave it set.
    EXPECT_TRUE(mines().getIsHaveCanharvest());
}

TEST_F(RobMineTest, ARobWonAwayFromTheMineFieldShowsItsRewardsOnceAtTheNextEntry) {
    qz_net::seize_rob_success_s2c first;
    first.id = 1;
    first.rewards = {qz_net::rw(7, 10)};
    receive(first);
    qz_net::seize_rob_success_s2c later = first;
    later.rewards = {qz_net::rw(7, 25)};
    receive(later);
    ASSERT_TRUE(mines().keptRobResult());
    // The later result replaces the kept one; the rewards are not added up to 35.
    EXPECT_EQ(mines().keptRobResult()->rewards.front().count, 25);
    // Windows open over several frames, so checking at once could miss one that was on its way.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_FALSE(pw->getWndByname(CampaignWndNames::BOX_SUCCESS));

    mines().onJoinScene();
    // The kept result is given up on entry itself, before the window is up, which is what prevents
    // a second showing.
    EXPECT_FALSE(mines().keptRobResult());
    for (int i = 0; i < 10 && !pw->getWndByname(CampaignWndNames::BOX_SUCCESS); ++i) {
        frame();
    }
    EXPECT_TRUE(pw->getWndByname(CampaignWndNames::BOX_SUCCESS));
    // Closed first, so that a window found after the second entry could only be a new one.
    pw->hide(CampaignWndNames::BOX_SUCCESS, {});
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    mines().onJoinScene();
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_FALSE(pw->getWndByname(CampaignWndNames::BOX_SUCCESS));
}

TEST_F(RobMineTest, AReplayPlaysItsFirstBattleAsAChallengeOrAReplayAndNothingWithoutOne) {
    std::vector<BattleType> asked;
    // Notes the battle type at the moment the tables are requested, so one entry in the list means
    // one battle was begun, with its type already set.
    Services<BattleFlowServices>::get().battleTables = [&]() -> std::shared_ptr<const BattleTables> {
        asked.push_back(Global::battleMgr->p_battleType);
        return nullptr;
    };
    qz_net::seize_hint_s2c none;
    none.replay_type = 1;
    receive(none);
    EXPECT_TRUE(asked.empty());
    EXPECT_NE(logText().find("a replay arrived without its battle"), std::string::npos);

    for (const auto& [type, replay] : std::vector<std::pair<uint8_t, ReplayType>>{
             {1, ReplayType::SERVER_CHALLENGE}, {0, ReplayType::SERVER_REPLAY}, {2, ReplayType::SERVER_REPLAY}}) {
        // A fresh manager for each case keeps the previous replay's type and state from satisfying
        // the checks.
        Global::install<BattleManager>();
        asked.clear();
        qz_net::seize_hint_s2c m;
        // Two battles are sent but a single request is expected. Of the types tried, 1 alone makes
        // a challenge; 0 and 2 both make a plain replay.
        m.replay_data.resize(2);
        m.replay_type = type;
        receive(m);
        EXPECT_EQ(asked, std::vector<BattleType>{BattleType::ROBMINE}) << int(type);
        EXPECT_EQ(Global::battleMgr->p_replayType, replay) << int(type);
    }
    // The hook refers to the local list of requests, so it must be gone before the test returns;
    // an ASSERT above would skip this line on failure.
    Services<BattleFlowServices>::reset();
}

TEST_F(RobMineTest, LeavingTheFieldEmptiesTheListExceptForAMineBattle) {
    mapInfo({ownedMine(1, OTHER, 100)});
    // The call that keeps the list has to come first, since the second one clears both the list
    // and its entered flag.
    mines().onSceneLeave(static_cast<int32_t>(World::MapType::BATTLE));
    EXPECT_TRUE(mines().getMineDataIsInit());
    EXPECT_EQ(data().p_minedates.size(), 1u);
    mines().onSceneLeave(static_cast<int32_t>(World::MapType::WORLD));
    EXPECT_FALSE(mines().getMineDataIsInit());
    EXPECT_TRUE(data().p_minedates.empty());
}

} // namespace
} // namespace kt

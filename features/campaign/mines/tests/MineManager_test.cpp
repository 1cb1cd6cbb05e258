// The mine seizing's counters, mine list and reminders, and what its replies leave behind: a rob
// won away from the mine field waits for the next entry, a replay plays only with its battle, and
// leaving the field keeps the list only for a mine battle.
#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/lineup/LineupServices.h"
#include "core/PlayerIds.h"
#include "defs/MainUIDefine.h"
#include "engine/ui/UIText.h"
#include "features/campaign/CampaignSetup.h"
#include "features/campaign/mines/tests/MineTestSupport.h"
#include "features/city/CityServices.h"
#include "features/city/map/BuildingEntries.h"
#include "features/city/map/CityMapRecords.h"
#include "features/guide/GuideServices.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/TipSources.h"
#include "features/world_map/HeadServices.h"
#include "features/world_map/WorldMapServices.h"
#include "ui/fly/FlyWordHooks.h"
#include "world/WorldServices.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Drives the mine manager with server messages and direct calls, then reads back its counters,
// list and reminders, without a server answering. Messages go in through receive, while mapInfo
// writes the list straight into RobMineData, so it sets up state without the effects of a reply. A
// request the manager tries to make shows up as an "is not sent" line in the log, which is how the
// tests tell asking from staying silent. The log keeps growing during a test, so a check that a
// line is absent has to come before the step that writes it. The second fixture adds the campaign
// services, through which the city building and the mine plates reach the manager.
constexpr int64_t SELF = testing::MINE_SELF;
constexpr int64_t OTHER = 88;

using testing::ownedMine;

// Starts from MineTest: five rob times a day and a player with role id 77, the value of SELF.
class RobMineTest : public testing::MineTest {
protected:
    RobMineData& data() { return mineData(); }
};

// The result is 5 daily + bought - used, held at zero. With 2 bought and 9 used the sum is -2 and
// 0 is reported; with 2 bought and 3 used it is 4.
TEST_F(RobMineTest, LeftRobTimesAreTheDailyTimesPlusBoughtMinusUsedNeverBelowZero) {
    struct Case {
        int32_t bought;
        int32_t used;
        int32_t left;
    };
    for (const Case& c : std::vector<Case>{{2, 9, 0}, {2, 3, 4}, {0, 5, 0}, {0, 0, 5}}) {
        qz_net::seize_init_s2c init;
        init.bought_times = c.bought;
        init.used_times = c.used;
        receive(init);
        EXPECT_EQ(mines().getLeftTimes(), c.left) << c.bought << " bought, " << c.used << " used";
    }
    // The counters change one at a time too.
    receive(qz_net::seize_update_buy_times_s2c(3));
    // The last case left both counters at 0, so these two messages give 5 + 3 - 1 = 7. Each one
    // carries the new total of its own counter and leaves the other alone.
    receive(qz_net::seize_update_used_times_s2c(1));
    EXPECT_EQ(mines().getHadboughtTimes(), 3);
    EXPECT_EQ(mines().getLeftTimes(), 7);
}

// Follows one list through update, add, delete and refresh. Ids need not be unique in it, so
// lookups and deletes work on the first match, and the order of the entries matters.
TEST_F(RobMineTest, ThePushesPatchTheMineListByIdAndTheOwnMineIsThePlayers) {
    mapInfo({ownedMine(1, OTHER, 100), ownedMine(2, SELF, 50)});
    EXPECT_TRUE(mines().getMineDataIsInit());
    ASSERT_TRUE(data().getSelfMineData());
    EXPECT_EQ(data().getSelfMineData()->p_id, 2);
    EXPECT_TRUE(mines().getIsSelfMine(2));
    EXPECT_FALSE(mines().getIsSelfMine(1));
    // Id 9 is not in the list; asking about an unknown mine answers false.
    EXPECT_FALSE(mines().getIsSelfMine(9));

    // An update of a mine the list does not hold changes nothing; one it holds is replaced in place.
    receive(qz_net::seize_update_mine_s2c(ownedMine(9, OTHER, 1)));
    // The order is checked as well as the value: mine 1 keeps index 0 with its seconds changed
    // from 100 to 7.
    receive(qz_net::seize_update_mine_s2c(ownedMine(1, OTHER, 7)));
    ASSERT_EQ(data().p_minedates.size(), 2u);
    EXPECT_EQ(data().p_minedates[0].p_id, 1);
    EXPECT_EQ(data().p_minedates[0].p_left_sec, 7);
    // An add appends even an id already held; a delete removes the first of that id.
    receive(qz_net::seize_add_mine_s2c(ownedMine(1, SELF, 3)));
    // The list is now mine 1 (OTHER, 7 s), mine 2, mine 1 (SELF, 3 s). The lookup returns the
    // first, hence 7. Deleting id 1 takes that one out and uncovers the second, which is why the
    // owner then reads as SELF.
    ASSERT_EQ(data().p_minedates.size(), 3u);
    EXPECT_EQ(mines().getMineDataByProtoId(1)->p_left_sec, 7);
    receive(qz_net::seize_delete_mine_s2c(1));
    ASSERT_EQ(data().p_minedates.size(), 2u);
    EXPECT_EQ(mines().getMineDataByProtoId(1)->p_owner.roleid, SELF);
    // Deleting an id that is not held leaves the list as it was.
    receive(qz_net::seize_delete_mine_s2c(42));
    EXPECT_EQ(data().p_minedates.size(), 2u);

    // A refresh replaces the whole list and keeps it entered.
    qz_net::seize_refresh_map_info_s2c refresh;
    // The new list has one mine and it belongs to OTHER, so the player's own mine, present before,
    // must be gone too.
    refresh.mine_list = {ownedMine(5, OTHER, 10)};
    receive(refresh);
    ASSERT_EQ(data().p_minedates.size(), 1u);
    EXPECT_TRUE(mines().getMineDataIsInit());
    EXPECT_FALSE(data().getSelfMineData());

    // Before the player is known no mine is theirs, even one without an owner's id.
    mapInfo({ownedMine(3, 0, 10)});
    // The player's id is kept both as a character attribute and in PlayerIds. Both are cleared,
    // just as the fixture set both, so that neither still says 77.
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_ID, int64_t{0});
    PlayerIds::joined(RoleId());
    EXPECT_FALSE(data().getSelfMineData());
    EXPECT_FALSE(mines().getIsSelfMine(3));
}

TEST_F(RobMineTest, APurchaseOfRobTimesSendsOnlyACountOfAtLeastOne) {
    for (int32_t count : {0, -3}) {
        mines().callbackBuyTimes(count);
    }
    // This must be checked before the purchase of 2 below, which writes the very line looked for
    // here.
    EXPECT_EQ(logText().find("the rob times purchase is not sent"), std::string::npos);
    EXPECT_NE(logText().find("a purchase of -3 rob times buys nothing"), std::string::npos);
    mines().callbackBuyTimes(2);
    EXPECT_NE(logText().find("the rob times purchase is not sent"), std::string::npos);
}

// Times arrive as durations and are turned into values that depend on the arrival second, so the
// tests pass the clock in. A mine with 100 s left at 1000 has 70 at 1030, and 0 rather than a
// negative number at 5000.
TEST_F(RobMineTest, ProductionAndRecordAgesCountFromTheirArrival) {
    RobMineVo vo(ownedMine(1, OTHER, 100), 1000);
    EXPECT_EQ(vo.getLeftTime(1000), 100);
    EXPECT_EQ(vo.getLeftTime(1030), 70);
    EXPECT_EQ(vo.getLeftTime(5000), 0);

    std::vector<qz_net::s_m_record> records(3);
    // Given out of order to exercise the sort: ids 1, 2, 3 are 50, 3 and 1200 seconds old.
    // Youngest first gives ids 2, 1, 3.
    const int32_t ages[] = {50, 3, 1200};
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].recordid = static_cast<int64_t>(i + 1);
        records[i].time = ages[i];
    }
    const auto sorted = sortedRecords(records, 2000);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].getRecordTime(2000), 3);
    EXPECT_EQ(sorted[1].getRecordTime(2000), 50);
    // An age goes on growing after arrival: 1200 s at second 2000 is 1210 s at 2010.
    EXPECT_EQ(sorted[2].getRecordTime(2010), 1210);
    EXPECT_EQ(sorted[0].p_recordid, 2);
}

TEST_F(RobMineTest, TheReminderIsAHarvestOrARobbedMineAndReadingTheRecordsClearsTheNotices) {
    struct Case {
        uint8_t harvest, robbed, invaded;
        bool tip;
    };
    // An invasion alone raises no reminder, though it is still recorded and can be read through
    // getIsHaveBeinvaded.
    for (const Case& c : std::vector<Case>{{0, 1, 0, true}, {0, 0, 1, false}, {1, 0, 0, true}, {0, 0, 0, false}}) {
        qz_net::seize_update_s2c m;
        m.harvest_status = c.harvest;
        m.be_robbed_status = c.robbed;
        m.be_invaded_status = c.invaded;
        receive(m);
        EXPECT_EQ(mines().getTipVisible(), c.tip);
        // The main UI asks through TipSources, so its answer has to agree with the manager's own.
        EXPECT_EQ(TipSources::getTipVisible(MainUIDefine::ROBMINE), c.tip);
        EXPECT_EQ(mines().getIsHaveBeinvaded(), c.invaded == 1);
    }
    receive(qz_net::seize_update_be_robbed_rmder_s2c(1));
    receive(qz_net::seize_update_be_invaded_rmder_s2c(1));
    receive(qz_net::seize_update_harvest_rmder_s2c(1));
    // The three notices are raised first so that the difference shows: reading the records clears
    // the robbed and invaded ones, but a harvest is still waiting and its notice stays.
    mines().setReadRecord();
    EXPECT_FALSE(mines().getIsHaveBerobbed());
    EXPECT_FALSE(mines().getIsHaveBeinvaded());
    EXPECT_TRUE(mines().getIsHaveCanharvest());
}

TEST_F(RobMineTest, ARobWonAwayFromTheMineFieldShowsItsRewardsOnceAtTheNextEntry) {
    qz_net::seize_rob_success_s2c first;
    first.id = 1;
    first.rewards = {qz_net::rw(7, 10)};
    receive(first);
    // A second win before the field is entered replaces the first. The rewards are not added up:
    // 25 is kept, not 35.
    qz_net::seize_rob_success_s2c later = first;
    later.rewards = {qz_net::rw(7, 25)};
    receive(later);
    ASSERT_TRUE(mines().keptRobResult());
    EXPECT_EQ(mines().keptRobResult()->rewards.front().count, 25);
    // Windows open over some frames, so the absence of the reward window means something only
    // after a few have run.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_FALSE(pw->getWndByname(WndNameDefine::BOX_REWARD_SUCCESS_WND));

    // Entering the field hands the kept result over and clears it at once, before the window has
    // appeared.
    mines().onJoinScene();
    EXPECT_FALSE(mines().keptRobResult());
    for (int i = 0; i < 10 && !pw->getWndByname(WndNameDefine::BOX_REWARD_SUCCESS_WND); ++i) {
        frame();
    }
    EXPECT_TRUE(pw->getWndByname(WndNameDefine::BOX_REWARD_SUCCESS_WND));
    pw->hide(WndNameDefine::BOX_REWARD_SUCCESS_WND, {});
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    // A second entry finds nothing kept, so the window hidden above must not come back.
    mines().onJoinScene();
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_FALSE(pw->getWndByname(WndNameDefine::BOX_REWARD_SUCCESS_WND));
}

TEST_F(RobMineTest, AReplayPlaysItsFirstBattleAsAChallengeOrAReplayAndNothingWithoutOne) {
    std::vector<BattleType> asked;
    // The battle asks for its tables as it starts, which makes this hook the place to see that a
    // battle was begun and of which type. It returns no tables.
    BattleFlowHooks::get().battleTables = [&]() -> std::shared_ptr<const BattleTables> {
        asked.push_back(Global::get<BattleManager>()->p_battleType);
        return nullptr;
    };
    // The replay list is empty here. The type alone must not start a battle, so the hook stays
    // uncalled.
    qz_net::seize_hint_s2c none;
    none.replay_type = 1;
    receive(none);
    EXPECT_TRUE(asked.empty());
    EXPECT_NE(logText().find("a replay arrived without its battle"), std::string::npos);

    // Type 1 is played as a challenge; 0 and 2 both come out as a plain replay.
    for (const auto& [type, replay] : std::vector<std::pair<uint8_t, ReplayType>>{
             {1, ReplayType::SERVER_CHALLENGE}, {0, ReplayType::SERVER_REPLAY}, {2, ReplayType::SERVER_REPLAY}}) {
        // A fresh manager for each case, so that a replay type left by the case before cannot
        // satisfy the check.
        Global::install<BattleManager>();
        asked.clear();
        qz_net::seize_hint_s2c m;
        // Two battles are sent, yet the hook must have been called exactly once.
        m.replay_data.resize(2);
        m.replay_type = type;
        receive(m);
        EXPECT_EQ(asked, std::vector<BattleType>{BattleType::ROBMINE}) << int(type);
        EXPECT_EQ(Global::get<BattleManager>()->p_replayType, replay) << int(type);
    }
    // The hook holds a reference to the local `asked`, so it has to be removed before the test
    // returns.
    BattleFlowHooks::reset();
}

// BATTLE goes first because it must leave the list intact for the second half. WORLD then clears
// both the entries and the flag that says a list is held, and without that flag the mine building
// asks the server again.
TEST_F(RobMineTest, LeavingTheFieldEmptiesTheListExceptForAMineBattle) {
    mapInfo({ownedMine(1, OTHER, 100)});
    mines().onSceneLeave(static_cast<int32_t>(World::MapType::BATTLE));
    EXPECT_TRUE(mines().getMineDataIsInit());
    EXPECT_EQ(data().p_minedates.size(), 1u);
    mines().onSceneLeave(static_cast<int32_t>(World::MapType::WORLD));
    EXPECT_FALSE(mines().getMineDataIsInit());
    EXPECT_TRUE(data().p_minedates.empty());
}

// Adds the services that connect the manager to the city and the head plates, for tests that enter
// through those hooks.
class RobMineSetupTest : public RobMineTest {
protected:
    void SetUp() override {
        RobMineTest::SetUp();
        tables.feed(R"({"out_scene_proto": {"100001": {"fieldtype": 3, "mapid": 12009, "rolelevel_restrict": 1}}})");
        installCampaignServices();
    }
    void TearDown() override {
        // These hooks are static and outlive the fixture, so a handler left in one would reach
        // into the next test. The loop works because the reset functions share one signature.
        for (auto reset : {&BattleLeaveHooks::reset, &WorldMapHooks::reset, &World::WorldHooks::reset,
                           &MainUIHooks::reset, &HeadHooks::reset, &CityHooks::reset, &GuideHooks::reset,
                           &LineupHooks::reset, &Services<FlyWordHooks>::reset}) {
            reset();
        }
        RobMineTest::TearDown();
    }
    // Counts entry requests over the whole log so far. An unchanged count after a step therefore
    // means that step asked for nothing.
    static size_t joinsAsked(const std::string& log) {
        size_t n = 0;
        for (size_t at = log.find("the mine field entry is not sent"); at != std::string::npos;
             at = log.find("the mine field entry is not sent", at + 1)) {
            ++n;
        }
        return n;
    }
};

// The first run has no list, so it asks once and the field id stays 0. The second finds the list
// and opens field 100001 itself.
TEST_F(RobMineSetupTest, TheMineBuildingAsksForTheListOnceAndThenShowsTheFieldWithoutAFocus) {
    ASSERT_TRUE(BuildingEntries::has(107));
    const auto entry = [](int32_t type, const CityMapBuilding& b) { return BuildingEntries::run(type, b); };
    CityMapBuilding building;
    building.type = 107;
    EXPECT_TRUE(entry(107, building));
    EXPECT_EQ(joinsAsked(logText()), 1u);
    EXPECT_EQ(Global::use<FiledManager>().FieldId(), 0);

    // With the list held the field opens at once, on no mine, and nothing is asked.
    mapInfo({ownedMine(1, SELF, 10)});
    EXPECT_TRUE(entry(107, building));
    EXPECT_EQ(joinsAsked(logText()), 1u);
    EXPECT_EQ(Global::use<FiledManager>().FieldId(), 100001);
    EXPECT_EQ(Global::use<FiledManager>().targetLevelId(), 0);
}

// Square brackets start colour markup in labels, so a player's name must be escaped before a plate
// shows it.
TEST_F(RobMineSetupTest, AMinePlateGetsItsOwnersNameAsTextNotMarkup) {
    qz_net::s_mine held = ownedMine(1, OTHER, 10);
    held.owner.rolename = "[ff0000]Mal";
    mapInfo({held});
    const auto record = HeadHooks::get().mineRecord(1);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ownerRoleId, OTHER);
    EXPECT_EQ(record->ownerName, engine::ui::text::escapeMarkup("[ff0000]Mal"));
    // Guards the check above, which would also hold if escapeMarkup returned its input unchanged.
    EXPECT_NE(record->ownerName, "[ff0000]Mal");
    // A mine absent from the list has no owner to show and gives no record.
    EXPECT_FALSE(HeadHooks::get().mineRecord(2));
}

} // namespace
} // namespace kt

/*
 * Drives the battle manager frame by frame through a battle's life: loading, the clock, the time
 * limit, the end show, the result window and the way back. No server is connected; messages are
 * handed straight to the manager, and hooks record the windows, times and return calls it asks
 * for. Where a whole fight is played, its digest and step count are compared with a headless run
 * or a stored golden. Several tests skip the fight and set the manager's state directly, to check
 * one decision for many battle types.
 */
#include "battle/core/HeadlessBattle.h"
#include "battle/core/tests/BattleBenchFixtures.h"
#include "battle/flow/scenario/ScenarioHost.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "core/PlayerIds.h"
#include "protocol/arena.h"
#include "protocol/city_area.h"
#include "protocol/dungeon.h"
#include "protocol/exchange_ladder.h"
#include "protocol/frame_function_ctrl.h"
#include "protocol/team_instance.h"
#include "protocol/treasure_outpost_tower.h"
#include "tables/tests/FedTables.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using Statu = BattleMgrStatu;
using Level = BattleFlowDefine::BattleLevelType;
using Finish = BattleFlowDefine::BattleIsFinish;
using CoreStatu = BattleCoreEnums::BattleStatu;

// Adds a quick way to start a live battle and to wait until its core is fighting. The scheduler,
// the recorded hooks and the clean-up come from the base fixture.
class BattleManagerTest : public BattleFlowTest {
protected:
    // The fixture supplies the teams, while the type given here replaces its own, so one file
    // serves many battle types. The battle starts loading on return; frames must run before it
    // fights.
    void startLive(const std::string& fixture, BattleType type) {
        BattleInput in = battleInput(fixture);
        in.type = type;
        mgr->createBattle(initMessage(in));
    }
    // Waits on the core's state, not the manager's. The pointer is tested first because there may
    // be no core to ask.
    bool fighting() {
        return runUntil([&] { return mgr->p_BattleCore && mgr->p_BattleCore->Statu() == CoreStatu::BATTLE; });
    }
};

// A run of the job moves the battle on by 30 ms. Nine frames of 10 ms make three runs and 90 ms;
// four frames of 250 ms make four runs and 120 ms, although a full second has passed. Long frames
// slow the battle down instead of making it catch up.
TEST_F(BattleManagerTest, TheClockStepsTheCoreOncePerRunWhateverTheFrameTime) {
    startLive("battle_plain.json", BattleType::FEILD_1V1);
    ASSERT_TRUE(fighting());
    struct Case {
        double frameMs;
        int frames;
        int32_t advance;
    };
    // Short frames run the job every third frame; long frames still run it once.
    for (const Case c : {Case{10.0, 9, 90}, Case{30.0, 5, 150}, Case{100.0, 5, 150}, Case{250.0, 4, 120}}) {
        // The cases continue one battle, so each measures its advance from its own starting time.
        const int32_t before = mgr->p_BattleCore->BattleTime();
        frames(c.frames, c.frameMs);
        EXPECT_EQ(mgr->p_BattleCore->BattleTime() - before, c.advance) << c.frameMs << " ms frames";
    }
}

TEST_F(BattleManagerTest, LoadingThatIsCompleteAtTheFirstRunStartsAtOnceAndNeverShows100) {
    std::vector<int32_t> shown;
    // Set before the battle is created, so the first percentage is caught as well.
    Services<BattleFlowServices>::get().setLoadingPercent = [&](int32_t p) { shown.push_back(p); };
    startLive("battle_plain.json", BattleType::FEILD_1V1);
    EXPECT_EQ(mgr->m_statu, Statu::CREATING);
    // One frame is enough here: the recorder's scene and interface hooks finish at once and its
    // preload reports 100.
    frame(30.0);
    EXPECT_EQ(mgr->m_statu, Statu::FIGHTING);
    // The jump to fighting leaves 50 as the last value shown; a full bar is not displayed on the
    // way.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 100), 0);
    EXPECT_EQ(shown.back(), 50);

    // The server's loading message with no teams counts as all loaded.
    mgr->cleanBattle();
    // With the preload stuck at 0 a frame no longer completes the loading, so the change of state
    // below can only come from the server's message.
    Services<BattleFlowServices>::get().preloadPercent = [] { return 0; };
    startLive("battle_plain.json", BattleType::FEILD_1V1);
    frame(30.0);
    EXPECT_EQ(mgr->m_statu, Statu::CREATING);
    mgr->recv_update_loading_s2c(qz_net::update_loading_s2c());
    EXPECT_EQ(mgr->m_statu, Statu::FIGHTING);
}

TEST_F(BattleManagerTest, TheTimeLimitAndTheFlagsFollowTheBattleType) {
    struct Case {
        BattleType type;
        int32_t limit;
        bool lookOnly;
        bool canQuit;
    };
    // Limits are in seconds. Among these types the three-wave and real outpost battles get 300 and
    // the others 180; the arena is the one that cannot be quit, and the single guild battle the
    // one that is only watched.
    for (const Case c : {Case{BattleType::FEILD_1V1, 180, false, true}, Case{BattleType::FEILD_3WAVE, 300, false, true},
                         Case{BattleType::REAL_OUTPOST, 300, false, true}, Case{BattleType::ARENA, 180, false, false},
                         Case{BattleType::GUILDBATTLE_SINGLE, 180, true, true}}) {
        // Emptied for each case, so that the first entry is the opening time of this battle and
        // not of the one before.
        leftTimes.clear();
        startLive("battle_plain.json", c.type);
        ASSERT_TRUE(fighting()) << static_cast<int32_t>(c.type);
        EXPECT_EQ(mgr->GetBattleTotalTime(), c.limit);
        ASSERT_FALSE(leftTimes.empty());
        EXPECT_EQ(leftTimes.front(), c.limit);
        EXPECT_EQ(mgr->p_isLookOnlyBattle, c.lookOnly);
        EXPECT_EQ(mgr->p_isCanQuitBattle, c.canQuit);
        mgr->cleanBattle();
        // cleanBattle is followed by a clean of the flow data, which drops the recorded casts and
        // the result, so the next type starts without them.
        mgr->p_data.onClean();
    }
}

TEST_F(BattleManagerTest, AStalledBattleTimesOutAtTheLimitWithTheHeadlessDigest) {
    startLive("battle_stall.json", BattleType::FEILD_1V1);
    // The limit of 180 s takes 6000 steps of 30 ms, so 8000 frames leave room for loading.
    ASSERT_TRUE(runUntil([&] { return mgr->m_statu == Statu::ENDSHOW; }, 8000));
    EXPECT_EQ(mgr->p_BattleCore->BattleTime(), 180000);
    // Time running out counts as a win for the defence.
    EXPECT_EQ(mgr->p_BattleCore->WinFaction, BattleCoreEnums::AttackStatu::FACTION_DEFENCE);
    ASSERT_FALSE(leftTimes.empty());
    EXPECT_EQ(leftTimes.back(), 0);
    // With the last value also 0, this shows that the countdown stops at zero and does not go
    // negative.
    EXPECT_EQ(*std::min_element(leftTimes.begin(), leftTimes.end()), 0);
    auto headless = runHeadlessBattle(contentTables(), contentLayouts(), coreFixture("battle_stall.json"), true);
    ASSERT_TRUE(headless);
    // Equal digests and equal step counts together show that the frame-driven battle took the same
    // course as the headless one.
    EXPECT_EQ(mgr->digest().hex(), headless->digest);
    EXPECT_EQ(mgr->digest().steps(), headless->steps);
}

TEST_F(BattleManagerTest, HeroesWithSkillAdditionsFightTheUpgradedHeadlessBattle) {
    // Replaces the content tables before the battle is created. The input and the headless run use
    // the same tables, as a digest comparison needs identical data on both sides.
    Services<BattleFlowServices>::get().battleTables = [] { return benchdata::zooTables(); };
    auto in = readBattleInput(coreFixture("bench_upgraded.json"), *benchdata::zooTables());
    ASSERT_TRUE(in) << in.error().message;
    mgr->createBattle(initMessage(*in));
    ASSERT_TRUE(runUntil([&] { return mgr->m_statu == Statu::ENDSHOW; }, 8000));
    auto headless =
        runHeadlessBattle(benchdata::zooTables(), contentLayouts(), coreFixture("bench_upgraded.json"), true);
    ASSERT_TRUE(headless) << headless.error().message;
    EXPECT_EQ(mgr->digest().hex(), headless->digest);
    EXPECT_EQ(mgr->digest().steps(), headless->steps);
}

TEST_F(BattleManagerTest, TheEndShowSlowsTimeThenReportsAndLeavesWhenNoAnswerComes) {
    std::vector<std::string> sounds;
    // Caught in a local list, since the recorder keeps no sounds.
    Services<BattleFlowServices>::get().playSceneSound = [&](const std::string& s) { sounds.push_back(s); };
    startLive("battle_normal5v5.json", BattleType::FEILD_1V1);
    ASSERT_TRUE(runUntil([&] { return mgr->m_statu == Statu::ENDSHOW; }, 8000));
    // Game time runs at a fifth of its speed until the first step of the end show restores it.
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0.2);
    EXPECT_EQ(mgr->m_endStep, 0);
    // Real time decides the end show's steps, not the slowed game time.
    frames(30, 30.0);
    EXPECT_EQ(mgr->m_endStep, 0);
    frames(5, 30.0);
    // Step 1 starts the end walk; units already standing let step 2 follow in the same run.
    EXPECT_GE(mgr->m_endStep, 1);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1.0);
    // At step 4 the sound has played but no window is open, because the window waits for the
    // server's result.
    ASSERT_TRUE(runUntil([&] { return mgr->m_endStep == 4; }, 200));
    const bool won = mgr->p_BattleCore->WinFaction == BattleCoreEnums::AttackStatu::FACTION_ATTACK;
    EXPECT_EQ(sounds, std::vector<std::string>{won ? "win01.mp3" : "lose01.mp3"});
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(mgr->m_statu, Statu::ENDSHOW);
    // The result was sent (here to no server): after 30 s of waiting the battle is left.
    frames(30 * 33 - 10, 30.0);
    EXPECT_EQ(mgr->m_statu, Statu::ENDSHOW);
    frames(40, 30.0);
    EXPECT_EQ(mgr->m_statu, Statu::NULL_STATU);
    EXPECT_EQ(calls, std::vector<std::string>{"backToMainCity"});
    // A late answer opens nothing over the scene the player went back to.
    mgr->onBattleResultRecv(std::make_shared<qz_net::outpost_result_s2c>(), true);
    EXPECT_TRUE(windows.empty());
}

TEST_F(BattleManagerTest, ASecondBattleWhileOneRunsIsRefused) {
    startLive("battle_plain.json", BattleType::FEILD_1V1);
    ASSERT_TRUE(fighting());
    const int32_t t = mgr->p_BattleCore->BattleTime();
    // Kept to compare identity: the same address, type and time show that the running battle was
    // left alone, not replaced by a similar one.
    BattleCore* core = mgr->p_BattleCore.get();
    // Both the fixture and the type differ from the running battle's, so a replacement would show
    // in the checks below.
    startLive("battle_stall.json", BattleType::ARENA);
    EXPECT_EQ(mgr->p_BattleCore.get(), core);
    EXPECT_EQ(mgr->p_battleType, BattleType::FEILD_1V1);
    EXPECT_EQ(mgr->p_BattleCore->BattleTime(), t);
    EXPECT_NE(logText().find("battle_data_init_s2c reinit!"), std::string::npos);
}

TEST_F(BattleManagerTest, ServerBattleDataWithTwoUnitsInOnePositionIsRefusedAndTheBattleLeft) {
    BattleInput in = battleInput("battle_plain.json");
    in.type = BattleType::FEILD_1V1;
    // Position 2 already belongs to unit 202, and this moves unit 204 onto it. The refusal names
    // both units, so the log check also covers which pair was found.
    in.data.p_defense[0].members[3].location = 2;
    mgr->createBattle(initMessage(in));
    // The refusal comes while frames run, not from createBattle itself, so the test waits for the
    // manager to return to NULL_STATU.
    ASSERT_TRUE(runUntil([&] { return mgr->m_statu == Statu::NULL_STATU; }, 200));
    EXPECT_FALSE(mgr->p_BattleCore);
    EXPECT_NE(logText().find("the battle data is refused (refused: team 2, wave 1: position 2 is given to unit 202 "
                             "and to unit 204); the battle is left"),
              std::string::npos)
        << logText();
}

TEST_F(BattleManagerTest, AScenarioBattleHasNoTimeLimitAndStepsWhileNoActionRuns) {
    startLive("battle_plain.json", BattleType::SCENARIO);
    ASSERT_TRUE(runUntil([&] { return mgr->m_statu == Statu::FIGHTING; }));
    const int32_t before = mgr->p_BattleCore->BattleTime();
    frames(100, 30.0);
    // 100 frames of 30 ms give the full 3000 ms: with no script action running, the scenario holds
    // back no step.
    EXPECT_EQ(mgr->p_BattleCore->BattleTime() - before, 3000);
    // The full time shown once at the start, never counted down.
    EXPECT_EQ(leftTimes.size(), 1u);
}

TEST_F(BattleManagerTest, AScriptedBattleFightsItsLeaderAloneUntilTheScriptShowsTheRest) {
    // The script brings the defence's other units back at 3 s of battle time.
    Proto::testing::FedTables script;
    // The script rows must be in the tables before the battle starts. The object stays in scope
    // for the whole test because the script is still needed in the middle of the fight.
    script.feed(fixtureText("scenario_hide_show.json"));
    ScenarioHooks::reset();
    // Connects the script's show request to the manager, which brings the hidden units back. The
    // reset before it clears hooks set earlier.
    ScenarioHooks::get().scenarioShow = [this] { mgr->scenarioShow(); };
    startLive("battle_normal5v5.json", BattleType::SCENARIO);
    ASSERT_TRUE(runUntil([&] { return mgr->m_statu == Statu::FIGHTING; }));
    BattleCore& core = *mgr->p_BattleCore;
    // Lists the defenders the core iterates over at the moment of the call, so hidden units are
    // missing from it until the script shows them.
    auto defenders = [&] {
        std::vector<int64_t> ids;
        core.teamMembersForeachByFaction([&](BattleBaseController& u) { ids.push_back(u.id()); },
                                         BattleCoreEnums::Faction::DEFENCE);
        return ids;
    };
    // Of the five defenders four are hidden, which leaves the leader alone.
    ASSERT_EQ(core.scenarioHides().size(), 4u);
    const std::vector<int64_t> leaderOnly = defenders();
    ASSERT_EQ(leaderOnly.size(), 1u);
    EXPECT_TRUE(core.getCreatureById(leaderOnly[0])->p_isLeader);
    // 2970 ms is one step short of the script's 3 s. Checking here and again after a single frame
    // pins the return to the exact step.
    ASSERT_TRUE(runUntil([&] { return core.BattleTime() >= 2970; }));
    EXPECT_EQ(defenders(), leaderOnly);
    frame(30.0);
    EXPECT_EQ(core.BattleTime(), 3000);
    EXPECT_TRUE(core.scenarioHides().empty());
    EXPECT_EQ(defenders().size(), 5u);

    ASSERT_TRUE(runUntil([&] { return mgr->m_statu == Statu::ENDSHOW; }, 12000));
    // Packs the manager's outcome into the headless result type, so the same golden comparison can
    // be used for a battle played through frames.
    HeadlessResult r;
    r.winFaction = core.WinFaction;
    r.battleTime = core.BattleTime();
    r.steps = mgr->digest().steps();
    r.digest = mgr->digest().hex();
    expectGolden(r, "battle_scenario_hide_show.golden");
    // The hook captures this test object, and the base TearDown resets only the flow and leave
    // hooks.
    ScenarioHooks::reset();
}

// The result is made when the replay is created, from the type, the winning faction and the
// player's role, so no frame is run. A dungeon gives 1 even when faction 2 won. Types without a
// result message of their own get one with id 0, which matches none of the casts below and leaves
// the result at -1.
TEST_F(BattleManagerTest, AServerReplayMakesTheResultOfItsType) {
    struct Case {
        BattleType type;
        int32_t winFaction;
        int64_t role;
        uint32_t msgid;
        int32_t result;
    };
    // Role 7 attacks in the fixture; role 99 takes no part.
    const std::vector<Case> cases = {
        {BattleType::FEILD_1V1, 1, 0, qz_net::outpost_result_s2c::MSG_ID, 1},
        {BattleType::FEILD_3WAVE, 2, 0, qz_net::outpost_result_s2c::MSG_ID, 2},
        {BattleType::EXCHANGE_1V1, 2, 0, qz_net::exchange_result_s2c::MSG_ID, 2},
        {BattleType::ARENA, 1, 7, qz_net::arena_battle_result_s2c::MSG_ID, 1},
        {BattleType::ARENA, 2, 7, qz_net::arena_battle_result_s2c::MSG_ID, 2},
        {BattleType::ARENA, 1, 99, qz_net::arena_battle_result_s2c::MSG_ID, 1},
        {BattleType::PATA, 1, 0, qz_net::tower_result_s2c::MSG_ID, 1},
        {BattleType::TREASURE_OUTPOST, 2, 0, qz_net::treasure_outpost_challenge_result_s2c::MSG_ID, 2},
        {BattleType::DUNGEON, 2, 0, qz_net::dungeon_battle_result_s2c::MSG_ID, 1},
        {BattleType::PKOTHER, 1, 0, 0, -1},
        {BattleType::GUILDBOSS, 1, 0, 0, -1},
    };
    const qz_net::battle_data data = replayData(battleInput("battle_plain.json"));
    for (const Case& c : cases) {
        // Sets who is watching, which matters for the arena cases: role 7 attacks, so it gets 1
        // when faction 1 wins and 2 when faction 2 does.
        PlayerIds::joined(RoleId(c.role));
        mgr->createReplyFromServer(1, data, c.type, c.winFaction, ReplayType::SERVER_REPLAY);
        const qz_net::MessagePtr& r = mgr->p_data.p_result;
        ASSERT_TRUE(r);
        EXPECT_EQ(r->msgid, c.msgid) << static_cast<int32_t>(c.type);
        // Stays at -1 unless one of the message types below is recognised, so an unexpected type
        // fails the comparison.
        int32_t result = -1;
        if (auto* m = dynamic_cast<qz_net::outpost_result_s2c*>(r.get())) {
            result = m->result;
            EXPECT_EQ(m->outpost_id, 1201);
        } else if (auto* e = dynamic_cast<qz_net::exchange_result_s2c*>(r.get())) {
            result = e->result;
        } else if (auto* a = dynamic_cast<qz_net::arena_battle_result_s2c*>(r.get())) {
            result = a->result;
        } else if (auto* t = dynamic_cast<qz_net::tower_result_s2c*>(r.get())) {
            result = t->result;
            EXPECT_EQ(t->outpostid, 1201);
        } else if (auto* g = dynamic_cast<qz_net::treasure_outpost_challenge_result_s2c*>(r.get())) {
            result = g->result;
        } else if (auto* d = dynamic_cast<qz_net::dungeon_battle_result_s2c*>(r.get())) {
            result = d->result;
            EXPECT_TRUE(d->rewards_add.empty());
        }
        EXPECT_EQ(result, c.result) << static_cast<int32_t>(c.type) << " role " << c.role;
        // A battle was created along with the result, and while it exists the next case would be
        // refused.
        mgr->cleanBattle();
    }
}

// Walks a table of battle type, way of leaving and remembered scenes, and compares the recorded
// return calls in order. Clicking level-up or learn-skill takes a field battle to the main city,
// while the enhance click still returns to the last field. With no last field, shown as 0, the
// main city is the fallback.
TEST_F(BattleManagerTest, LeavingReturnsToWhereEachBattleTypeStarted) {
    struct Case {
        BattleType type;
        Level way;
        int32_t lastField;
        int32_t inspection;
        std::vector<std::string> expected;
    };
    // These builders give the few types whose return call depends on the outcome a message to read
    // it from: result 1 is reported as won, 2 as lost.
    auto area = [](uint8_t result) {
        auto m = std::make_shared<qz_net::area_unlock_result_s2c>();
        m->result = result;
        return m;
    };
    auto grid = [](uint8_t result) {
        auto m = std::make_shared<qz_net::grid_unlock_result_s2c>();
        m->result = result;
        return m;
    };
    auto dungeon = [](int32_t result) {
        auto m = std::make_shared<qz_net::dungeon_battle_result_s2c>();
        m->result = result;
        return m;
    };
    const std::vector<std::pair<Case, qz_net::MessagePtr>> cases = {
        {{BattleType::FEILD_1V1, Level::NORMAL, 5, 0, {"showLastField"}}, nullptr},
        {{BattleType::FEILD_1V1, Level::CLICKLEVELUP, 5, 0, {"backToMainCity"}}, nullptr},
        {{BattleType::FEILD_1V1, Level::NORMAL, 0, 0, {"backToMainCity"}}, nullptr},
        {{BattleType::FEILD_3WAVE, Level::CLICKEHANCE, 5, 0, {"showLastField"}}, nullptr},
        {{BattleType::REAL_OUTPOST, Level::CLICKLEARNSKILL, 5, 0, {"backToMainCity"}}, nullptr},
        {{BattleType::ONLINE3V1, Level::NORMAL, 5, 0, {"showLastField"}}, nullptr},
        {{BattleType::EXCHANGE_1V1, Level::NORMAL, 5, 0, {"backToMainCity", "window ExchangeWnd"}}, nullptr},
        {{BattleType::PKOTHER, Level::NORMAL, 0, 0, {"backToMainCity", "onPKBack"}}, nullptr},
        {{BattleType::PKOTHER, Level::NORMAL, 0, 9, {"showField 9", "onPKBack"}}, nullptr},
        {{BattleType::ARENA, Level::NORMAL, 5, 0, {"backToMainCity", "arenaOpenWnd"}}, nullptr},
        {{BattleType::SCENARIO, Level::NORMAL, 5, 0, {"showField 2"}}, nullptr},
        {{BattleType::GUILD_SCROT, Level::NORMAL, 5, 0, {"escortGoCargoMap"}}, nullptr},
        {{BattleType::ROBMINE, Level::NORMAL, 5, 0, {"showLastField", "robMineRefreshMap"}}, nullptr},
        {{BattleType::ROBMINE, Level::NORMAL, 0, 0, {"backToMainCity"}}, nullptr},
        {{BattleType::PATA, Level::NORMAL, 0, 0, {"joinLastTowerScene"}}, nullptr},
        {{BattleType::PATA, Level::CLICKLEVELUP, 0, 0, {"backToMainCity"}}, nullptr},
        {{BattleType::GUILDBATTLE_SINGLE, Level::NORMAL, 0, 0, {"joinLastGuildBattleScene"}}, nullptr},
        {{BattleType::GUILDCHANGE_POS, Level::CLICKLEARNSKILL, 0, 0, {"backToMainCity"}}, nullptr},
        {{BattleType::GUILDCHANGE_POS, Level::NORMAL, 0, 0, {"guildChangePosBack"}}, nullptr},
        {{BattleType::GUILDBOSS, Level::NORMAL, 0, 0, {"guildBossEnterMap"}}, nullptr},
        {{BattleType::TREASURE_OUTPOST, Level::NORMAL, 0, 0, {"gemJoinLastTowerScene"}}, nullptr},
        {{BattleType::TREASURE_ROB, Level::NORMAL, 0, 0, {"gemBackFromRob"}}, nullptr},
        {{BattleType::DUNGEON, Level::NORMAL, 0, 0, {"dungeonBack lost"}}, dungeon(2)},
        {{BattleType::DUNGEON, Level::CLICKLEVELUP, 0, 0, {"backToMainCity"}}, dungeon(1)},
        {{BattleType::AREAOPEN, Level::CLICKLEVELUP, 0, 0, {"areaUnlockBack won"}}, area(1)},
        {{BattleType::GRID_UNLOCK_OUTPOST, Level::NORMAL, 0, 0, {"gridUnlockBack lost"}}, grid(2)},
        {{BattleType::LEAGUE_WAR, Level::NORMAL, 0, 0, {"joinLeagueWarCamp"}}, nullptr},
        {{BattleType::LEAGUE_WAR, Level::CLICKLEVELUP, 0, 0, {"backToMainCity"}}, nullptr},
    };
    // Windows go into the same list as the return calls, so the order between them is checked too,
    // as for the exchange battle, which goes to the city first and opens its window after.
    Services<BattleFlowServices>::get().openWindow = [this](const std::string& n, const Args&) {
        calls.push_back("window " + n);
    };
    for (const auto& [c, result] : cases) {
        calls.clear();
        lastField = c.lastField;
        inspectionField = c.inspection;
        // No battle is played. The manager is put straight into the state at the end of one, which
        // keeps each case to the choice of destination.
        mgr->m_statu = Statu::ENDSHOW;
        mgr->p_battleType = c.type;
        // A server replay is left without asking the server, so the whole return happens within
        // the call below.
        mgr->p_replayType = ReplayType::SERVER_REPLAY;
        mgr->p_data.p_result = result;
        mgr->onLeaveBattle(Finish::FINISH, c.way);
        EXPECT_EQ(mgr->m_statu, Statu::NULL_STATU);
        // Runs what was put off until the next scene is there; the expected lists include those
        // calls, so the comparison has to come after.
        changeScene();
        EXPECT_EQ(calls, c.expected) << static_cast<int32_t>(c.type) << " way " << static_cast<int32_t>(c.way);
    }
}

TEST_F(BattleManagerTest, AReplayedDungeonIsAlwaysWonAndLeavingAReplaySendsNothing) {
    // The winning faction is 2, the defence, and yet the dungeon's return call below says won.
    mgr->createReplyFromServer(1, replayData(battleInput("battle_plain.json")), BattleType::DUNGEON, 2,
                               ReplayType::SERVER_REPLAY);
    ASSERT_TRUE(fighting());
    // Left in the middle of the fight: even an unfinished replay goes at once, without the
    // EXITTING wait of a live battle.
    mgr->onLeaveBattle(Finish::UNFINISH, Level::NORMAL);
    EXPECT_EQ(mgr->m_statu, Statu::NULL_STATU);
    EXPECT_EQ(calls, std::vector<std::string>{"dungeonBack won"});
    // Nothing went to the network: there is none, and nothing complained of it.
    EXPECT_EQ(logText().find("not sent"), std::string::npos);
}

TEST_F(BattleManagerTest, TheResultWindowReadsTheMessageOrTheCoreByType) {
    PlayerIds::joined(RoleId(7));
    startLive("battle_plain.json", BattleType::FEILD_1V1);
    ASSERT_TRUE(fighting());
    // Forces the core's winner, so the checks below do not depend on how the fight would have
    // ended.
    mgr->p_BattleCore->WinFaction = BattleCoreEnums::AttackStatu::FACTION_ATTACK;

    // A team instance shows the core's winner whatever the message says.
    mgr->p_battleType = BattleType::ONLINE3V1;
    auto group = std::make_shared<qz_net::group_outpost_result_s2c>();
    // Deliberately contradicts the core: the message says 2 and the window must show 1. The
    // outpost id is still taken from the message.
    group->result = 2;
    group->outpostid = 31;
    mgr->p_data.p_result = group;
    mgr->showResultWnd();
    ASSERT_EQ(windows, std::vector<std::string>{"FieldResultWnd"});
    EXPECT_EQ(resultData.result, 1);
    EXPECT_EQ(resultData.outpostId, 31);
    // Role 7 is the attacker here, which gives watch type 1 and makes the defender the other role.
    EXPECT_EQ(resultData.watchType, 1);
    EXPECT_EQ(resultData.otherRoleId, mgr->p_data.getDefenceRoleId());

    // Without a message: a core-winner type still opens, a message type does not.
    windows.clear();
    mgr->p_data.p_result.reset();
    mgr->p_battleType = BattleType::ROBMINE;
    mgr->showResultWnd();
    EXPECT_EQ(windows, std::vector<std::string>{"FieldResultWnd"});
    windows.clear();
    // The tower takes its outcome from the message, so without one it opens no window and logs the
    // reason instead.
    mgr->p_battleType = BattleType::PATA;
    mgr->showResultWnd();
    EXPECT_TRUE(windows.empty());
    EXPECT_NE(logText().find("BattleManager showResultWnd but null!"), std::string::npos);

    // Outpost rewards come wrapped, stars looked up by outpost; a spectator watches the attacker.
    PlayerIds::joined(RoleId(99));
    // Gives stars to outpost 12 alone, so the 3 expected below shows that the lookup used the
    // message's outpost id.
    Services<BattleLeaveServices>::get().outpostStars = [](int32_t id) { return id == 12 ? 3 : 0; };
    mgr->p_battleType = BattleType::FEILD_1V1;
    auto outpost = std::make_shared<qz_net::outpost_result_s2c>();
    outpost->result = 1;
    outpost->outpost_id = 12;
    // Comes out as the window's guide flag.
    outpost->is_first_lose = 1;
    outpost->rewards = {qz_net::rw(5, 2), qz_net::rw(6, 1)};
    // Goes through the receiving call instead of setting p_result and calling showResultWnd, so
    // taking in the message and filling the window are checked together.
    mgr->onBattleResultRecv(outpost, true);
    ASSERT_EQ(resultData.rewards.size(), 2u);
    EXPECT_EQ(resultData.rewards[1].reward.protoid, 6);
    // The plain rewards carry no bonus, so the wrapper's percentage is 0.
    EXPECT_EQ(resultData.rewards[1].add_percent, 0);
    EXPECT_EQ(resultData.stars, 3);
    EXPECT_TRUE(resultData.guideFlag);
    EXPECT_EQ(resultData.watchType, 3);
    EXPECT_EQ(resultData.otherRoleId, 7);
}

} // namespace
} // namespace kt::testing

// The battle loop: set-up, the step, deaths and outcomes, pause, units joining during the fight
// and the wave change.
#include "BattleTestSupport.h"

#include "battle/core/BattleStatuMachine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/GameValueDefine.h"

namespace kt::testing {

using A = AttrKeyDefine;
using Statu = BattleCoreEnums::BattleStatu;
using Win = BattleCoreEnums::AttackStatu;
using Faction = BattleCoreEnums::Faction;

namespace {

int32_t attr32(BattleBaseController& u, int32_t key) {
    return u.p_creature->p_Data->getValueInt32(key);
}

std::vector<int32_t> teamOrder(BattleCore& core) {
    std::vector<int32_t> out;
    core.teamsForeach([&](TeamInfo& t) { out.push_back(t.p_index); });
    return out;
}

// The step in which the battle ends, counted from now (0 when it never does in `limit` steps).
int stepsToEnd(TestBattle& b, int limit = 10) {
    for (int i = 1; i <= limit; ++i) {
        b.battle->step();
        if (b.core().Statu() == Statu::END) {
            return i;
        }
    }
    return 0;
}

qz_net::hero_bdata summon(int64_t id, int32_t location) {
    return monster(id, location);
}

} // namespace

TEST(BattleCore, SetUpGivesDelaysNamesLordsAndLeaders) {
    BattleInput in = input({heroes(1, 100)}, {monsters(2, 200)});
    in.data.p_defense[0].members[0] = monster(201, 1, FINAL_BOSS); // a boss row at position 1: its delay
    in.data.p_defense[0].members[4].skillids = {2};                // the boss's AI skill
    in.lookOnly = true;
    TestBattle b(std::move(in));
    ASSERT_TRUE(b.battle->start());
    for (int32_t p = 1; p <= 5; ++p) {
        EXPECT_EQ(attr32(b.unit(100 + p), A::ATTR_FIRST_ATTACK_CD), p == 5 ? 0 : (p - 1) * 500) << p;
    }
    EXPECT_EQ(attr32(b.unit(201), A::ATTR_FIRST_ATTACK_CD), 1000); // from its creature row
    EXPECT_EQ(attr32(b.unit(202), A::ATTR_FIRST_ATTACK_CD), 0);
    EXPECT_EQ(b.unit(202).p_creature->p_Data->getValueString(A::ATTR_NAME), "Goblin");
    EXPECT_FALSE(b.unit(102).p_creature->p_Data->has(A::ATTR_NAME));
    // The attacking leader is the player's lord, also when the battle plays itself.
    EXPECT_EQ(b.core().getPlayerController().get(), &b.unit(105));
    EXPECT_TRUE(b.unit(105).p_isPlayerControll);
    EXPECT_TRUE(b.unit(105).IsAIController());
    // The defending final boss plays its AI skills.
    EXPECT_TRUE(b.core().IsBoosBattle());
    EXPECT_TRUE(b.unit(205).IsAIController());
    EXPECT_EQ(b.unit(205).aiSkills(), (std::vector<int32_t>{2}));
    // Models done: every unit starts with full HP and AP 0, or the AP the server sent.
    EXPECT_EQ(b.unit(101).hp(), 1000);
    EXPECT_EQ(b.unit(101).ap(), 0);
    EXPECT_EQ(b.core().updateInitPercent(), 100);
}

TEST(BattleCore, ServerStartValuesSetHpAndAp) {
    qz_net::team_bdata t = heroes(1, 100);
    t.members[0].hero_info.attrs.emplace_back(A::ATTR_SELF_HP_PERCEN, int32_t{500});
    t.members[1].hero_info.attrs.emplace_back(A::ATTR_SELF_HP_PERCEN, int32_t{1200});
    t.members[2].hero_info.attrs.emplace_back(A::ATTR_AP, int32_t{70});
    t.members[3].hero_info.attrs.emplace_back(A::ATTR_HP, int64_t{5000});
    TestBattle b(input({t}, {monsters(2, 200)}));
    ASSERT_TRUE(b.battle->start());
    EXPECT_EQ(b.unit(101).hp(), 500);
    EXPECT_EQ(b.unit(102).hp(), 1000); // never above the maximum
    EXPECT_EQ(b.unit(103).ap(), 70);
    EXPECT_EQ(b.unit(104).hp(), 1000);
}

TEST(BattleCore, LoadingWaitsForEveryModel) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    b.display->holdModels = true;
    ASSERT_TRUE(b.core().prepareBattle(BattleCoreEnums::CombatType::TYPE_1v1, false));
    b.battle->context().deferred().flush();
    EXPECT_EQ(b.core().updateInitPercent(), 0);
    for (int64_t id : {101, 102, 103, 104, 105}) {
        b.display->release(id);
    }
    b.battle->context().deferred().flush();
    EXPECT_EQ(b.core().updateInitPercent(), 50);
    EXPECT_FALSE(b.unit(101).p_creature->p_Data->has(A::ATTR_HP)); // not told yet
    for (int64_t id : {201, 202, 203, 204, 205}) {
        b.display->release(id);
    }
    b.battle->context().deferred().flush();
    EXPECT_EQ(b.core().updateInitPercent(), 100);
    EXPECT_EQ(b.unit(201).hp(), 100);
}

TEST(BattleCore, FightStartsAtThirtyAndTheTeamsCloseIn) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    b.startFight();
    EXPECT_EQ(b.core().BattleTime(), 0);
    b.steps(1);
    EXPECT_EQ(b.core().BattleTime(), 30);
    for (int64_t id : {101, 105, 201, 205}) {
        EXPECT_EQ(b.unit(id).statu(), BattleStatu::STATU_MOVE) << id;
    }
    b.steps(100);
    for (int64_t id : {101, 102, 103, 104, 105, 201, 202, 203, 204, 205}) {
        BattleBaseController& u = b.unit(id);
        // Arrived: idle, or already attacking.
        EXPECT_TRUE(u.statu() == BattleStatu::STATU_IDLE || u.statu() == BattleStatu::STATU_SKILL) << id;
        EXPECT_LE(u.getDistanceToAttackMM(), 999) << id;
        EXPECT_FALSE(u.m_moveToTargetTag) << id;
    }
    EXPECT_EQ(b.unit(101).m_defaultTarget.get(), &b.unit(201));
    EXPECT_EQ(b.unit(102).m_defaultTarget.get(), &b.unit(202));
    // The lines face each other: the attackers northwards, the defenders southwards.
    EXPECT_GT(b.unit(101).p_movedir.z, 0);
    EXPECT_LT(b.unit(201).p_movedir.z, 0);
}

// Team walks follow the team table (insertion order, a freed place taken by the next team added);
// inside a team the step and most walks run positions 1 to 7, the member walk 7 to 1.
TEST(BattleCore, WalksRunInTableOrderAndByPosition) {
    qz_net::team_bdata t = heroes(1, 100);
    t.members.pop_back(); // no unit at 5
    TestBattle b(input({t}, {monsters(2, 200)}));
    ASSERT_TRUE(b.battle->start());
    std::vector<int64_t> down, up, step;
    b.core().teamMembersForeach([&](BattleBaseController& u) { down.push_back(u.id()); });
    b.core().teamMembersForeachByFaction([&](BattleBaseController& u) { up.push_back(u.id()); }, Faction::DEFENCE);
    b.core().unitsInStepOrder([&](const BattleBaseController& u) { step.push_back(u.id()); });
    EXPECT_EQ(down, (std::vector<int64_t>{104, 103, 102, 101, 205, 204, 203, 202, 201}));
    EXPECT_EQ(up, (std::vector<int64_t>{201, 202, 203, 204, 205}));
    EXPECT_EQ(step, (std::vector<int64_t>{101, 102, 103, 104, 201, 202, 203, 204, 205}));
}

TEST(BattleCore, TheLastWaveWonEndsAtTheStartOfTheNextStep) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    b.startFight();
    b.steps(3);
    b.killTeam(2);
    b.steps(1);
    EXPECT_EQ(b.core().WinFaction, Win::FACTION_ATTACK);
    EXPECT_EQ(b.core().Statu(), Statu::BATTLE);
    const int32_t decided = b.core().BattleTime();
    b.steps(1);
    EXPECT_EQ(b.core().Statu(), Statu::END);
    EXPECT_EQ(b.core().BattleTime(), decided + 30);
    for (int64_t id : {101, 105}) {
        EXPECT_EQ(b.unit(id).statu(), BattleStatu::STATU_BATTLEEND);
    }
    // The dead were logged in the order they were reported.
    ASSERT_EQ(b.core().deadList().size(), 5u);
    EXPECT_EQ(b.core().deadList()[0].id, 201);
    EXPECT_EQ(b.core().deadList()[4].id, 205);
    // Nothing changes the outcome once it is decided, not even the time limit.
    b.core().procBattleTimeOut();
    EXPECT_EQ(b.core().WinFaction, Win::FACTION_ATTACK);
}

TEST(BattleCore, TiesGoByTheOrderOfDeaths) {
    // Last wave: the defence goes down first, so the attack wins.
    {
        TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
        b.startFight();
        b.killTeam(2);
        b.killTeam(1);
        EXPECT_EQ(stepsToEnd(b), 2);
        EXPECT_EQ(b.core().WinFaction, Win::FACTION_ATTACK);
    }
    // An earlier wave: the wave is won, then the attack's loss decides the battle.
    {
        TestBattle b(input({heroes(1, 100)}, {monsters(2, 200, 1), monsters(2, 300, 2)}));
        b.startFight();
        b.killTeam(2);
        b.killTeam(1);
        EXPECT_EQ(stepsToEnd(b), 2);
        EXPECT_EQ(b.core().WinFaction, Win::FACTION_DEFENCE);
        EXPECT_EQ(b.core().waveWinFaction, Win::FACTION_DEFENCE);
    }
}

TEST(BattleCore, AFixedWinnerWinsEveryEnding) {
    for (int ending = 0; ending < 3; ++ending) {
        BattleInput in = input({heroes(1, 100)}, {monsters(2, 200)});
        in.data.p_winfaction = 2;
        TestBattle b(std::move(in));
        b.startFight();
        if (ending == 0) {
            b.killTeam(2);
            stepsToEnd(b);
        } else if (ending == 1) {
            b.core().procBattleEndFromServer(1);
        } else {
            b.core().procBattleTimeOut();
        }
        EXPECT_EQ(b.core().Statu(), Statu::END) << ending;
        EXPECT_EQ(b.core().WinFaction, Win::FACTION_DEFENCE) << ending;
    }
}

// A server end, called or as message 220, follows one rule: it ends the battle at once with the
// side it names, or with the battle data's fixed winner whatever it names; naming no side without
// a fixed winner is refused and the battle goes on. A second end changes nothing.
TEST(BattleCore, AServerEndTakesItsSideOrTheFixedWinnerAndNeverEndsWithNoSide) {
    struct Case {
        int32_t named;
        uint8_t fixed;
        bool ends;
        Win winner;
    };
    const Case cases[] = {
        {1, 0, true, Win::FACTION_ATTACK},  {2, 0, true, Win::FACTION_DEFENCE}, {0, 0, false, Win::FIGHTING},
        {3, 0, false, Win::FIGHTING},       {-1, 0, false, Win::FIGHTING},      {0, 2, true, Win::FACTION_DEFENCE},
        {1, 2, true, Win::FACTION_DEFENCE}, {7, 1, true, Win::FACTION_ATTACK},
    };
    for (const Case& c : cases) {
        for (bool asMessage : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "named " << c.named << ", fixed " << int(c.fixed)
                                              << (asMessage ? ", message 220" : ", call"));
            BattleInput in = input({heroes(1, 100)}, {monsters(2, 200)});
            in.data.p_winfaction = c.fixed;
            TestBattle b(std::move(in));
            b.startFight();
            b.steps(3);
            auto end = [&](int32_t named) {
                if (asMessage) {
                    qz_net::be_battle_end_s2c m;
                    m.winfaction = named;
                    b.core().procBattleMsg(m);
                } else {
                    b.core().procBattleEndFromServer(named);
                }
            };
            end(c.named);
            EXPECT_EQ(b.core().Statu(), c.ends ? Statu::END : Statu::BATTLE);
            EXPECT_EQ(b.core().WinFaction, c.winner);
            if (!c.ends) {
                // Refused: the fight goes on as before.
                const int32_t t = b.core().BattleTime();
                b.steps(2);
                EXPECT_EQ(b.core().BattleTime(), t + 60);
                continue;
            }
            end(c.winner == Win::FACTION_ATTACK ? 2 : 1);
            EXPECT_EQ(b.core().WinFaction, c.winner) << "a second end changed the outcome";
        }
    }
}

TEST(BattleCore, TheTimeLimitOverridesAWinInTheSameRun) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    b.startFight();
    while (b.core().BattleTime() < 180000 - 30) {
        b.steps(1);
    }
    b.killTeam(2);
    b.steps(1); // reaches 180 s: the attack wins the wave, then the flow's time limit strikes
    EXPECT_EQ(b.core().BattleTime(), 180000);
    EXPECT_EQ(b.core().Statu(), Statu::END);
    EXPECT_EQ(b.core().WinFaction, Win::FACTION_DEFENCE);
}

TEST(BattleCore, CallUnitsNeverKeepATeamStanding) {
    qz_net::team_bdata calls = team(2, 1, {monster(206, 6), monster(207, 7)});
    TestBattle b(input({heroes(1, 100)}, {calls}));
    b.startFight();
    b.steps(5);
    EXPECT_FALSE(b.core().getTeamInfo(2)->p_isDown); // no death yet
    b.kill(206);
    b.steps(1);
    EXPECT_TRUE(b.core().getTeamInfo(2)->p_isDown);
    EXPECT_EQ(b.core().WinFaction, Win::FACTION_ATTACK);
    EXPECT_FALSE(b.unit(207).isDead());
}

TEST(BattleCore, ServerEndAndPauses) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    b.startFight();
    b.steps(2);
    b.core().resumeBattle(); // not paused: nothing
    EXPECT_EQ(b.core().Statu(), Statu::BATTLE);
    b.core().pauseBattle(true);
    EXPECT_EQ(b.core().Statu(), Statu::GAME_PAUSE);
    EXPECT_TRUE(b.unit(101).p_creature->isPause());
    b.steps(10);
    EXPECT_EQ(b.core().BattleTime(), 60); // the clock stands still
    b.core().pauseBattle(false);          // already paused: nothing
    EXPECT_EQ(b.core().Statu(), Statu::GAME_PAUSE);
    b.core().resumeBattle();
    EXPECT_EQ(b.core().Statu(), Statu::BATTLE);
    EXPECT_FALSE(b.unit(101).p_creature->isPause());
    b.core().pauseBattle(false);
    b.core().procBattleEndFromServer(7); // no side: refused
    EXPECT_EQ(b.core().Statu(), Statu::BATTLE_PAUSE);
    b.core().procBattleEndFromServer(2); // ends at once, also while paused
    EXPECT_EQ(b.core().Statu(), Statu::END);
    EXPECT_EQ(b.core().WinFaction, Win::FACTION_DEFENCE);
    b.core().pauseBattle(true); // over: nothing
    EXPECT_EQ(b.core().Statu(), Statu::END);
}

TEST(BattleCore, DeadUnitsFadeAndAreRemovedAfterTwoSeconds) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    b.startFight();
    b.kill(203);
    b.steps(1);
    EXPECT_EQ(b.unit(203).statu(), BattleStatu::STATU_DEAD);
    EXPECT_EQ(b.unit(203).p_creature->p_Data->getValueInt32(A::ATTR_STATE), 0);
    int stepsToGo = 0;
    while (!b.unit(203).p_creature->isDesTroyed() && stepsToGo < 200) {
        b.steps(1);
        ++stepsToGo;
    }
    // The death action ends at the next step, then the fade runs 2 s of battle steps.
    EXPECT_GE(stepsToGo, 66);
    EXPECT_LE(stepsToGo, 69);
    EXPECT_EQ(b.display->destroyed, (std::vector<int64_t>{203}));
    // Nobody targets the dead unit any more.
    EXPECT_NE(b.unit(101).m_defaultTarget.get(), &b.unit(203));
}

// Without a screen a model completes when the deferred queue is flushed after the call that asked
// for it, so a unit made during the fight always has its model in time; only a display that holds
// models back can make one late (below).
TEST(BattleCore, ASummonJoinsHalfASecondAfterItWasMade) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    b.startFight();
    b.steps(4);
    const int32_t made = b.core().BattleTime();
    ASSERT_TRUE(b.core().createDynamicMonster(summon(901, 7), 1, -1));
    EXPECT_FALSE(b.core().getCreatureById(901)); // not before it joins
    int32_t joined = 0;
    for (int i = 0; i < 40 && !joined; ++i) {
        b.steps(1);
        if (b.core().getCreatureInPos(1, 7)) {
            joined = b.core().BattleTime();
        }
    }
    EXPECT_EQ(joined, made + 510); // the first step at or after t + 500
    EXPECT_EQ(b.core().Statu(), Statu::BATTLE);
    BattleBaseController& s = b.unit(901);
    EXPECT_NE(s.statu(), BattleStatu::STATU_INIT); // started, and stepped in the step it joined
    const std::pair<int64_t, int32_t> born{901, GameValueDefine::EFFECT_ID_SKILL_CALL_MONSTER};
    EXPECT_NE(std::find(b.display->effects.begin(), b.display->effects.end(), born), b.display->effects.end());
    // A summon at the call-back point stands relative to the living leader.
    EXPECT_EQ(s.p_moveAttackMM, b.unit(105).p_callBackmoveAttackMM);
}

TEST(BattleCore, ACallFrontSummonStandsBehindDeadFrontUnits) {
    for (bool frontDead : {true, false}) {
        TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
        b.startFight();
        b.kill(101);
        if (frontDead) {
            b.kill(102);
        }
        b.steps(1);
        ASSERT_TRUE(b.core().createDynamicMonster(summon(901, 6), 1, -1));
        b.battle->context().deferred().flush();
        BattleCreature& c = *b.core().dynamicCreating().front().creature->p_creature;
        const Vector3Ext leader = *b.unit(105).p_creature->getLogicLocation();
        const TeamInfo& t = *b.core().getTeamInfo(1);
        if (frontDead) {
            const Vector3Ext r3 = leader + (t.p_initPos.at(3) - t.p_initPos.at(5));
            const Vector3Ext r4 = leader + (t.p_initPos.at(4) - t.p_initPos.at(5));
            EXPECT_EQ(*c.getLogicLocation(), (r3 + r4) / 2.0f);
            EXPECT_EQ(c.getLocation(), b.core().getCenterPos(1, 3, 4));
        } else {
            EXPECT_EQ(*c.getLogicLocation(), leader + (t.p_initPos.at(6) - t.p_initPos.at(5)));
        }
    }
}

TEST(BattleCore, ALateModelPausesTheBattleUntilItComes) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    b.startFight();
    b.display->holdModels = true;
    ASSERT_TRUE(b.core().createDynamicMonster(summon(901, 6), 1, -1));
    b.steps(17); // 510 ms: due, without a model
    EXPECT_EQ(b.core().Statu(), Statu::BATTLE_PAUSE);
    const int32_t paused = b.core().BattleTime();
    b.steps(20);
    EXPECT_EQ(b.core().BattleTime(), paused);
    b.display->release(901);
    b.battle->context().deferred().flush();
    b.steps(1); // the pause step: joins and resumes
    EXPECT_EQ(b.core().Statu(), Statu::BATTLE);
    EXPECT_TRUE(b.core().getCreatureById(901));
    EXPECT_EQ(b.core().BattleTime(), paused);
}

TEST(BattleCore, AModelThatNeverComesHoldsTheBattleOnlySoLong) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    b.startFight();
    b.display->holdModels = true;
    ASSERT_TRUE(b.core().createDynamicMonster(summon(901, 6), 1, -1));
    b.steps(17);
    ASSERT_EQ(b.core().Statu(), Statu::BATTLE_PAUSE);
    b.steps(BattleCore::DYNAMIC_MODEL_WAIT_STEPS);
    EXPECT_EQ(b.core().Statu(), Statu::BATTLE);
    BattleBaseController& s = b.unit(901);
    EXPECT_FALSE(s.p_creature->isCreating());
    EXPECT_TRUE(s.p_creature->getLogicLocation()); // placed all the same
}

TEST(BattleCore, ASummonWithThirtyMillisecondsDiesInItsFirstStep) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    b.startFight();
    ASSERT_TRUE(b.core().createDynamicMonster(summon(901, 7), 1, 30));
    b.steps(16);
    ASSERT_FALSE(b.core().getCreatureById(901));
    b.steps(1); // joins, and its first step ends its time
    ASSERT_TRUE(b.core().getCreatureById(901));
    EXPECT_TRUE(b.unit(901).isDead());
    EXPECT_EQ(b.unit(901).statu(), BattleStatu::STATU_DEAD);
    const std::pair<int64_t, int32_t> end{901, GameValueDefine::EFFECT_ID_DYNAMIC_DISPARE};
    EXPECT_NE(std::find(b.display->effects.begin(), b.display->effects.end(), end), b.display->effects.end());
}

TEST(BattleCore, JoiningUnitsAreCheckedLikeBattleData) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    b.startFight();
    EXPECT_FALSE(b.core().createDynamicMonster(summon(901, 6), 3, -1)); // no such team
    EXPECT_FALSE(b.core().createDynamicMonster(monster(902, 6, 4242), 1, -1));
    EXPECT_FALSE(b.core().createDynamicMonster(summon(903, 9), 1, -1));
    EXPECT_TRUE(b.core().dynamicCreating().empty());
}

TEST(BattleCore, AWaveWonWhileASummonWaitsChangesOnlyOnceItJoined) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200, 1), monsters(2, 300, 2)}));
    b.startFight();
    ASSERT_TRUE(b.core().createDynamicMonster(summon(901, 7), 1, -1));
    b.killTeam(2);
    b.steps(5);
    EXPECT_EQ(b.core().waveWinFaction, Win::FACTION_ATTACK);
    EXPECT_EQ(b.core().Statu(), Statu::BATTLE);
    b.steps(15);
    EXPECT_EQ(b.core().Statu(), Statu::MOVE_WAVE);
    EXPECT_TRUE(b.core().getCreatureById(901));
}

TEST(BattleCore, TheNextWaveTakesTheBeatenTeamsPlaces) {
    const MapLayout* layout = contentLayouts().find(90002);
    ASSERT_TRUE(layout);
    BattleInput in = input({heroes(1, 100)},
                           {monsters(2, 200, 1), monsters(4, 400, 1), monsters(3, 300, 2), monsters(2, 500, 2)}, 90002);
    TestBattle b(std::move(in));
    b.startFight();
    EXPECT_EQ(teamOrder(b.core()), (std::vector<int32_t>{1, 2, 4}));
    b.steps(40);
    b.killTeam(2);
    b.killTeam(4);
    for (int i = 0; i < 200 && b.battle->context().data().p_waveStartTimes.empty(); ++i) {
        b.steps(1);
    }
    ASSERT_EQ(b.core().p_defensewaveindex, 2);
    ASSERT_EQ(b.battle->context().data().p_waveStartTimes.size(), 1u);
    // Team 3, the first record, took the place freed last (team 4's); team 2 the other one.
    EXPECT_EQ(teamOrder(b.core()), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_FALSE(b.core().getCreatureById(201));
    EXPECT_TRUE(b.core().getCreatureById(301));
    EXPECT_TRUE(b.core().getCreatureById(501));
    EXPECT_EQ(b.core().waveWinFaction, Win::FIGHTING);
    EXPECT_EQ(b.core().Statu(), Statu::BATTLE);
    // The beaten wave's units are gone, the survivors stand idle again, the camera has its place.
    EXPECT_EQ(b.display->destroyed.size(), 10u);
    EXPECT_EQ(b.unit(101).statu(), BattleStatu::STATU_IDLE);
    EXPECT_EQ(b.display->camera, (engine::Vector3{0.0f, 20.0f, -20.0f})); // instance 1's map row
}

TEST(BattleCore, AWaveWithoutDefendersEndsTheBattleForTheDefence) {
    // Waves 1 and 3 exist; nothing would fight in wave 2 but the clock.
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200, 1), monsters(2, 300, 3)}));
    b.startFight();
    b.killTeam(2);
    EXPECT_TRUE(stepsToEnd(b, 200));
    EXPECT_EQ(b.core().WinFaction, Win::FACTION_DEFENCE);
    EXPECT_EQ(b.core().p_defensewaveindex, 2);
    EXPECT_LT(b.core().BattleTime(), 1000);
}

} // namespace kt::testing

namespace kt::testing {

TEST(BattleCore, AScriptedSceneHidesTheDefendersButTheLeaderUntilItShowsThem) {
    // The core's part does not depend on the battle type; a field battle marches the heroes in.
    BattleInput in = input({heroes(1, 100)}, {monsters(2, 200, 1)});
    // A final boss away from the leader's place hides too, but comes back without a name plate.
    in.data.p_defense[0].members[2].hero_info.attrs[0] = {A::ATTR_TYPE, uint8_t{CreatureDefine::TYPE_FINALBOSS}};
    TestBattle b(std::move(in));
    BattleCore& core = b.core();
    ASSERT_TRUE(core.prepareBattle(BattleCoreEnums::CombatType::TYPE_1v1, false));
    b.battle->context().deferred().flush();
    ASSERT_EQ(core.updateInitPercent(), 100);
    core.initTeamBornPos();
    core.ScenarioHide();

    const std::vector<int64_t> hiddenIds = {201, 202, 203, 204};
    std::vector<BattleUnitPtr> hidden = core.scenarioHides();
    std::vector<int64_t> ids;
    for (const BattleUnitPtr& u : hidden) {
        ids.push_back(u->id());
        EXPECT_FALSE(core.getCreatureById(u->id())) << u->id();
        EXPECT_FALSE(core.getCreatureInPos(2, u->p_position)) << u->id();
        EXPECT_FALSE(b.display->modelActive.at(u->id())) << u->id();
    }
    EXPECT_EQ(ids, hiddenIds);
    EXPECT_EQ(b.display->headsDisposed, hiddenIds);
    std::vector<int64_t> walked;
    core.unitsInStepOrder([&](const BattleBaseController& u) { walked.push_back(u.id()); });
    EXPECT_EQ(walked, (std::vector<int64_t>{101, 102, 103, 104, 105, 205}));

    // While the others fight they stand still, and nobody takes them for a target.
    std::vector<engine::Vector3> placed;
    std::vector<int32_t> states;
    for (const BattleUnitPtr& u : hidden) {
        placed.push_back(u->p_creature->getLocation());
        states.push_back(u->Statu.getStatu());
    }
    core.startWorld();
    b.battle->context().deferred().flush();
    b.steps(300);
    ASSERT_EQ(core.Statu(), Statu::BATTLE);
    for (size_t i = 0; i < hidden.size(); ++i) {
        EXPECT_FALSE(hidden[i]->isDead()) << hidden[i]->id();
        EXPECT_EQ(hidden[i]->p_creature->getLocation(), placed[i]) << hidden[i]->id();
        EXPECT_EQ(hidden[i]->Statu.getStatu(), states[i]) << hidden[i]->id();
    }
    for (int64_t id : {101, 102, 103, 104, 105}) {
        const BattleUnitPtr& target = core.getCreatureById(id)->m_defaultTarget;
        EXPECT_EQ(target ? target->id() : 0, 205) << id;
    }
    ASSERT_FALSE(b.battle->ended());
    core.ScenarioShow();
    EXPECT_TRUE(core.scenarioHides().empty());
    for (const BattleUnitPtr& u : hidden) {
        EXPECT_EQ(core.getCreatureById(u->id()), u);
        EXPECT_EQ(core.getCreatureInPos(2, u->p_position), u);
        EXPECT_TRUE(b.display->modelActive.at(u->id())) << u->id();
        const auto point = core.getTeamMemberWorldPos(2, u->p_position);
        ASSERT_TRUE(point);
        EXPECT_EQ(u->p_creature->getLocation(), *point) << u->id();
    }
    EXPECT_EQ(b.display->headsCreated, (std::vector<int64_t>{201, 202, 204}));
    walked.clear();
    core.unitsInStepOrder([&](const BattleBaseController& u) { walked.push_back(u.id()); });
    EXPECT_EQ(walked, (std::vector<int64_t>{101, 102, 103, 104, 105, 201, 202, 203, 204, 205}));

    // Back in the fight, they choose their targets and act like the others.
    b.steps(100);
    for (size_t i = 0; i < hidden.size(); ++i) {
        EXPECT_TRUE(hidden[i]->m_defaultTarget) << hidden[i]->id();
        EXPECT_NE(hidden[i]->Statu.getStatu(), states[i]) << hidden[i]->id();
    }
}

} // namespace kt::testing

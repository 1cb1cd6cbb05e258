// A unit's movement, facing and choice of targets, and the team queries they rest on.
#include "BattleTestSupport.h"

#include "battle/core/BattleBag.h"
#include "battle/core/BattleStatuMachine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "engine/Application.h"
#include "engine/Console.h"

#include <limits>

namespace kt::testing {

using A = AttrKeyDefine;
using Statu = BattleCoreEnums::BattleStatu;
using Faction = BattleCoreEnums::Faction;

namespace {

std::vector<int64_t> ids(const std::vector<BattleUnitPtr>& units) {
    std::vector<int64_t> out;
    out.reserve(units.size());
    for (const auto& u : units) {
        out.push_back(u ? u->id() : 0);
    }
    return out;
}

void setAp(BattleBaseController& u, int32_t ap) {
    u.p_creature->p_Data->update(A::ATTR_AP, World::AttrValue(ap));
}

} // namespace

TEST(BattleUnit, PositionsGiveTypesAndTargetRanks) {
    StartedFight f;
    using T = BattleDefine::TEAM_POS_TYPE;
    EXPECT_EQ(f.unit(105).p_posType, T::LEADER);
    EXPECT_TRUE(f.unit(105).p_isLeader);
    EXPECT_EQ(f.unit(101).p_posType, T::FRONT);
    EXPECT_EQ(f.unit(102).p_posType, T::FRONT);
    EXPECT_EQ(f.unit(103).p_posType, T::BACK);
    EXPECT_EQ(f.unit(104).p_posType, T::BACK);
    const std::vector<std::pair<int32_t, int32_t>> ranks = {{6, 110}, {1, 111}, {2, 112}, {3, 213}, {4, 214}, {5, 315}};
    for (auto [pos, rank] : ranks) {
        EXPECT_EQ(BattleCore::getTargetPriorityByLocation(pos, 1), rank) << pos;
    }
    EXPECT_EQ(BattleCore::getTargetPriorityByLocation(7, 1), std::numeric_limits<int32_t>::max());
}

TEST(BattleUnit, DefaultTargetsFollowThePositionOrders) {
    StartedFight f;
    // Enemy 1 and 2 down: the unit at 2 tries 6, 2, 1, 4, 3 and finds 4; the unit at 1 finds 3.
    f.kill(201);
    f.kill(202);
    f.steps(1);
    EXPECT_EQ(f.unit(102).m_defaultTarget.get(), &f.unit(204));
    EXPECT_EQ(f.unit(101).m_defaultTarget.get(), &f.unit(203));
    EXPECT_EQ(f.unit(105).m_defaultTarget.get(), &f.unit(203));
    // Only a dead leader left: it is the target, dead as it is.
    f.kill(203);
    f.kill(204);
    f.kill(205);
    f.steps(1);
    // The battle is decided: nobody retargets any more.
    EXPECT_EQ(f.unit(101).m_defaultTarget.get(), &f.unit(203));
    f.unit(101).procUpdateTarget();
    EXPECT_EQ(f.unit(101).m_defaultTarget.get(), &f.unit(205));
    EXPECT_EQ(ids({f.unit(101).getTargetDefault(false, false, false)}), (std::vector<int64_t>{205}));
}

TEST(BattleUnit, NoEnemyAtAllEndsTheUnitsBattle) {
    qz_net::team_bdata noLeader = team(2, 1, {monster(201, 1), monster(202, 2)});
    TestBattle b(input({heroes(1, 100)}, {noLeader}));
    b.startFight();
    b.kill(201);
    b.kill(202);
    b.unit(101).procUpdateTarget();
    EXPECT_FALSE(b.unit(101).m_defaultTarget);
    EXPECT_EQ(b.unit(101).statu(), BattleStatu::STATU_BATTLEEND);
}

TEST(BattleUnit, TargetTypes) {
    StartedFight f;
    BattleBaseController& me = f.unit(101);
    EXPECT_EQ(me.getTargetByType(0, false, false).get(), &me);
    EXPECT_EQ(me.getTargetByType(5, false, false).get(), &f.unit(205));
    EXPECT_EQ(me.getTargetByType(99, false, false), nullptr);
    // Lowest AP in the own team: never the asker or a leader while another qualifies; ties keep
    // the lowest position.
    EXPECT_EQ(me.getTargetByType(8, true, false).get(), &f.unit(102));
    setAp(f.unit(103), -5);
    EXPECT_EQ(me.getTargetByType(8, true, false).get(), &f.unit(103));
    setAp(f.unit(104), 90);
    EXPECT_EQ(me.getTargetByType(9, true, false).get(), &f.unit(104));
    // Lowest HP in percent but self; alone it is the asker.
    f.unit(203).p_creature->p_Data->update(A::ATTR_HP, World::AttrValue(int64_t{40}));
    EXPECT_EQ(me.getTargetByType(7, false, false).get(), &f.unit(203));
    EXPECT_EQ(me.getTargetByType(12, false, false).get(), &f.unit(203));
    for (int64_t id : {102, 103, 104, 105}) {
        f.kill(id);
    }
    EXPECT_EQ(me.getTargetByType(12, true, false).get(), &me);
}

TEST(BattleUnit, ATeamWithoutLeaderIsNoTargetOfTypeFive) {
    qz_net::team_bdata noLeader = team(2, 1, {monster(201, 1), monster(202, 2)});
    TestBattle b(input({heroes(1, 100)}, {noLeader}));
    b.startFight();
    EXPECT_EQ(b.unit(101).getTargetByType(5, false, false), nullptr);
    // A dead leader gives the default target instead.
    TestBattle c(input({heroes(1, 100)}, {monsters(2, 200)}));
    c.startFight();
    c.kill(205);
    EXPECT_EQ(c.unit(101).getTargetByType(5, false, false).get(), &c.unit(201));
}

TEST(BattleUnit, RandomTargetsDrawOnlyWhenThereAreCandidates) {
    qz_net::team_bdata backOnly = team(2, 1, {monster(201, 1), monster(207, 7)});
    TestBattle b(input({heroes(1, 100)}, {backOnly}));
    b.startFight();
    BattleRandom& r = b.battle->context().random();
    b.kill(201);
    const uint64_t before = r.draws();
    EXPECT_TRUE(b.unit(101).getRandomTargets(1, false, false).empty()); // only position 7 lives
    EXPECT_EQ(r.draws(), before);
    EXPECT_EQ(b.unit(101).getTargetByType(13, false, false), nullptr);
    // With candidates: the count, then one pick per target.
    auto mine = b.unit(101).getRandomTargets(1, true, true);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_NE(mine[0].get(), &b.unit(101));
    EXPECT_EQ(r.draws(), before + 2);
}

TEST(BattleUnit, SkillAreasWidenTheMainTarget) {
    StartedFight f;
    BattleActiveSkillData s(7, {}, nullptr);
    s.m_effect_type = 1;
    s.m_target_type = 1;
    auto area = [&](int32_t kind) {
        s.m_target_effect_type = kind;
        auto t = f.unit(101).getSkillTargetsBySelfPos(s);
        return t ? ids(*t) : std::vector<int64_t>{-1};
    };
    EXPECT_EQ(area(1), (std::vector<int64_t>{201}));
    EXPECT_EQ(area(2), (std::vector<int64_t>{201, 203}));
    EXPECT_EQ(area(3), (std::vector<int64_t>{201, 202}));
    EXPECT_EQ(area(4), (std::vector<int64_t>{201, 202, 203, 204, 205}));
    EXPECT_EQ(area(6), (std::vector<int64_t>{201, 203, 204, 202, 205}));
    // A heal picks in the own team; position 7 counts only there.
    s.m_effect_type = 2;
    EXPECT_EQ(area(4), (std::vector<int64_t>{101, 102, 103, 104, 105}));
    // A main target at a call position has no row.
    s.m_target_type = 3;
    s.m_effect_type = 1;
    ASSERT_TRUE(f.core().createDynamicMonster(monster(906, 6), 2, -1));
    f.steps(17);
    EXPECT_EQ(area(2), (std::vector<int64_t>{906}));
    // No main target: none at all.
    s.m_target_type = 5;
    for (int64_t id : {201, 202, 203, 204, 205, 906}) {
        f.kill(id);
    }
    f.core().getTeamInfo(2)->setMember(5, nullptr);
    EXPECT_EQ(area(1), (std::vector<int64_t>{-1}));
}

TEST(BattleUnit, DistanceAlongTheAxisIgnoresHeightAndCrossings) {
    StartedFight f;
    BattleBaseController& u = f.unit(101);
    ASSERT_EQ(u.p_movedir, (Vector3Ext{0, 0, 1000}));
    Vector3Ext a{0, 500, 0};
    Vector3Ext b{7000, 900, 0}; // across the axis
    EXPECT_EQ(u.getDistanceVerticalMM(a, b), 0);
    EXPECT_EQ(a.y, 0); // both lose their height, in place
    EXPECT_EQ(b.y, 0);
    Vector3Ext c{0, 0, 0};
    Vector3Ext d{0, 300, 4000};
    EXPECT_EQ(u.getDistanceVerticalMM(c, d), 4000);
}

TEST(BattleUnit, AWalkOf1200MillimetresTakes200Milliseconds) {
    StartedFight f;
    BattleBaseController& u = f.unit(101);
    BattleBaseController& t = f.unit(201);
    ASSERT_EQ(u.m_defaultTarget.get(), &t);
    const Vector3Ext target = *t.p_creature->getLogicLocation();
    const int32_t reach = u.p_moveAttackMM + t.p_moveBeAttackMM;
    const Vector3Ext start{target.x, 0, target.z - reach - 1200};
    u.p_creature->setPosition(std::make_shared<Vector3Ext>(start), true);
    u.procMoveToTarget();
    ASSERT_EQ(u.statu(), BattleStatu::STATU_MOVE);
    EXPECT_EQ(u.m_durationTime, 200);
    EXPECT_EQ(u.m_moveSpeed, 6);
    for (int i = 1; i <= 6; ++i) {
        u.moveUpdate(30);
        EXPECT_EQ(u.p_creature->getLogicLocation()->z, start.z + 180 * i) << i;
    }
    u.moveUpdate(30); // 210 ms: lands on the end point
    EXPECT_EQ(u.p_creature->getLogicLocation()->z, start.z + 1200);
    EXPECT_EQ(u.statu(), BattleStatu::STATU_IDLE);
    EXPECT_EQ(u.getDistanceToAttackMM(), 0);

    // 999 mm beyond the reach: no walk at all.
    u.p_creature->setPosition(std::make_shared<Vector3Ext>(Vector3Ext{target.x, 0, target.z - reach - 999}), true);
    u.setMoveToTargetTag(true);
    u.procMoveToTarget();
    EXPECT_FALSE(u.m_moveToTargetTag);
    EXPECT_EQ(u.statu(), BattleStatu::STATU_IDLE);
}

TEST(BattleUnit, AWalkEndsWhenTheTargetComesIntoRange) {
    StartedFight f;
    BattleBaseController& u = f.unit(101);
    BattleBaseController& t = f.unit(201);
    const Vector3Ext target = *t.p_creature->getLogicLocation();
    const int32_t reach = u.p_moveAttackMM + t.p_moveBeAttackMM;
    u.p_creature->setPosition(std::make_shared<Vector3Ext>(Vector3Ext{target.x, 0, target.z - reach - 3000}), true);
    u.procMoveToTarget();
    u.moveUpdate(30);
    // The target steps up to it: in range although the walk's end is still ahead.
    t.p_creature->setPosition(std::make_shared<Vector3Ext>(Vector3Ext{target.x, 0, target.z - 2900}), true);
    u.moveUpdate(30);
    EXPECT_EQ(u.statu(), BattleStatu::STATU_IDLE);
    EXPECT_FALSE(u.m_moveNeedMove);
}

TEST(BattleUnit, TurningTakesTheShortWayRound) {
    StartedFight f;
    BattleBaseController& u = f.unit(101);
    u.p_creature->setRotationY(350.0f);
    u.m_moveTrunAngle = 10.0f;
    u.m_moveNeedTrun = true;
    u.m_moveTrunSpeed = CreatureDefine::ROTATE_SPEED;
    u.turnUpdate(30);
    EXPECT_FLOAT_EQ(u.p_creature->getRoationY(), 370.0f); // +20, not -340
    // Facing nothing: the march direction.
    u.setTrunData({});
    EXPECT_FLOAT_EQ(u.m_moveTrunAngle, 360.0f);
}

TEST(BattleUnit, InThreeAgainstOneNobodyWalks) {
    std::vector<qz_net::team_bdata> attack = {heroes(1, 100), heroes(2, 110), heroes(3, 120)};
    TestBattle b(input(attack, {monsters(4, 400)}, 90002, BattleType::ONLINE3V1));
    ASSERT_TRUE(b.battle->start());
    EXPECT_EQ(b.core().Statu(), Statu::BATTLE); // no entrance show
    const Vector3Ext before = *b.unit(101).p_creature->getLogicLocation();
    b.steps(100);
    EXPECT_EQ(*b.unit(101).p_creature->getLogicLocation(), before);
    EXPECT_EQ(b.unit(401).statu(), BattleStatu::STATU_IDLE);
    b.unit(101).procEndMove();
    EXPECT_TRUE(b.unit(101).isEndMoving());
}

TEST(BattleUnit, TheDefenceOfThreeAgainstOneTurnsToTheBestPlacedAttackers) {
    std::vector<qz_net::team_bdata> attack = {heroes(1, 100), heroes(2, 110), team(3, 1, {hero(127, 7)})};
    TestBattle b(input(attack, {monsters(4, 400)}, 90002, BattleType::ONLINE3V1));
    ASSERT_TRUE(b.battle->start());
    EXPECT_EQ(b.core().getMultiTargetTeamIndexByFaction(Faction::ATTACK), 1);
    b.kill(101);
    b.kill(102);
    EXPECT_EQ(b.core().getMultiTargetTeamIndexByFaction(Faction::ATTACK), 2); // team 2's front beats team 1's back
    EXPECT_EQ(b.core().getOpposeTeam(4), 2);
    for (int64_t id : {103, 104, 105, 111, 112, 113, 114, 115}) {
        b.kill(id);
    }
    EXPECT_EQ(b.core().getMultiTargetTeamIndexByFaction(Faction::ATTACK), 0); // a lone call-back unit never ranks
}

TEST(BattleUnit, TeamQueries) {
    StartedFight f;
    BattleCore& c = f.core();
    f.kill(105);
    EXPECT_EQ(c.getLiveLeader(1).get(), &f.unit(104)); // a dead lord: the highest of 4 to 1
    EXPECT_EQ(c.getFrontBackCenter(1, 7), *c.getTeamMemberWorldPos(1, 5));
    EXPECT_EQ(c.getRowCenter(1, 5), c.getCenterPos(1, 6, 5));
    EXPECT_EQ(c.getTeamOrigionWorldPos(9, 1), engine::Vector3{});
    EXPECT_FALSE(c.getTeamMemberWorldPosRelative(9, 1));
    for (int64_t id : {101, 102, 103, 104}) {
        f.kill(id);
    }
    EXPECT_EQ(*c.getTeamMemberWorldPosRelative(1, 3), Vector3Ext::zero());
    EXPECT_EQ(c.getALLTeamMemberPoses().size(), 14u); // teams 1 and 2, points 1 to 7
}

TEST(BattleUnit, AttributeChoiceByApAvoidsLeadersAndTheFetcher) {
    StartedFight f;
    BattleCore& c = f.core();
    setAp(f.unit(102), 10);
    setAp(f.unit(103), 30);
    setAp(f.unit(105), 99);
    BattleBaseController& fetcher = f.unit(101);
    setAp(fetcher, 50);
    EXPECT_EQ(c.getCreatureByAttr(1, A::ATTR_AP, &fetcher, false, true, 0, &fetcher).get(), &f.unit(103));
    for (int64_t id : {102, 103, 104}) {
        f.kill(id);
    }
    // Only the fetcher and the leader are left: the first of them in position order.
    EXPECT_EQ(c.getCreatureByAttr(1, A::ATTR_AP, &fetcher, false, true, 0, &fetcher).get(), &fetcher);
}

// A skill whose row is of the active kind is one of the unit's skills; every other id is set up as
// a passive skill, one without a row included.
TEST(BattleUnit, TheActiveSkillsAreThoseOfActiveRows) {
    for (auto [id, active] : {std::pair{1, true}, std::pair{2, true}, std::pair{301, true}, std::pair{302, true},
                              std::pair{101, false}, std::pair{999, false}, std::pair{0, false}}) {
        EXPECT_EQ(isActiveSkill(*contentTables(), id), active) << id;
    }
    qz_net::team_bdata t = heroes(1, 100);
    t.members[0].skillids = {101, 301, 2};
    TestBattle b(input({t}, {monsters(2, 200)}));
    ASSERT_TRUE(b.battle->start());
    std::vector<int32_t> ids;
    for (const auto& skill : b.unit(101).skills()) {
        ids.push_back(skill->skillId());
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{301, 2}));
}

TEST(BattleUnit, AutoCastQueueSpreadsTheSkillsUses) {
    qz_net::team_bdata t = heroes(1, 100);
    t.members[4].skillids = {2, 11, 12};
    TestBattle b(input({t}, {monsters(2, 200)}), tablesWithActiveSkills({11, 12}));
    ASSERT_TRUE(b.battle->start());
    BattleBaseController& lord = b.unit(105);
    ASSERT_EQ(lord.skills().size(), 3u);
    lord.getSkill(2)->setCanUseTimes(2);
    lord.getSkill(11)->setCanUseTimes(1);
    lord.getSkill(12)->setCanUseTimes(2);
    lord.setAIController(nullptr, true);
    EXPECT_EQ(lord.aiSkills(), (std::vector<int32_t>{2, 11, 12, 2, 12}));
    // A second switch-on keeps the queue.
    lord.getSkill(11)->setCanUseTimes(5);
    lord.setAIController(nullptr, true);
    EXPECT_EQ(lord.aiSkills(), (std::vector<int32_t>{2, 11, 12, 2, 12}));
    lord.setAIController(nullptr, false);
    EXPECT_TRUE(lord.aiSkills().empty());
    // Uses already spent, as the server tells them, count against the queue.
    lord.getSkill(12)->setUsedTimes(2);
    lord.setAIController(nullptr, true);
    EXPECT_EQ(lord.aiSkills(), (std::vector<int32_t>{2, 11, 2, 11, 11, 11, 11}));
}

// A bag from the battle data may lack the unit's state: death creates it instead of reporting a
// write to a key the bag does not hold.
TEST(BattleUnit, DeathWritesTheStateABagLacks) {
    const engine::RuntimePlatform platform = engine::Application::platform();
    engine::Application::setPlatform(engine::RuntimePlatform::WindowsEditor);
    engine::Console::setCapture(true);
    engine::Console::clearCaptured();
    {
        TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
        b.startFight();
        World::BaseData& bag = *b.unit(201).p_creature->p_Data;
        ASSERT_FALSE(bag.has(A::ATTR_STATE));
        b.kill(201);
        const World::AttrValue stored = bag.get(A::ATTR_STATE);
        const auto* state = stored.get_if<uint8_t>();
        ASSERT_TRUE(state);
        EXPECT_EQ(*state, BattleDefine::CREATURE_STATE_DEAD);
        EXPECT_FALSE(engine::Console::contains("update but not init"));
    }
    engine::Console::setCapture(false);
    engine::Application::setPlatform(platform);
}

// HP, AP and the attack timings are read from places remembered in the bag: a key the bag lacks
// at the first read is still seen once it is stored, and a unit given another bag reads that one.
TEST(BattleUnit, RememberedAttributePlacesFollowLaterStoresAndANewBag) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    b.startFight();
    BattleBaseController& u = b.unit(201);
    World::BaseDataPtr bag = std::make_shared<World::BaseData>();
    u.p_creature->p_Data = bag;
    EXPECT_EQ(u.hp(), 0);
    EXPECT_EQ(u.ap(), 0);
    BattleBag::write(*bag, A::ATTR_HP, World::AttrValue(int64_t{700}));
    BattleBag::write(*bag, A::ATTR_AP, World::AttrValue(int32_t{30}));
    EXPECT_EQ(u.hp(), 700);
    EXPECT_EQ(u.ap(), 30);
    bag->update(A::ATTR_HP, World::AttrValue(int64_t{650}));
    EXPECT_EQ(u.hp(), 650);
    World::BaseDataPtr other = std::make_shared<World::BaseData>();
    other->init(A::ATTR_HP, World::AttrValue(int64_t{5}));
    u.p_creature->p_Data = other;
    EXPECT_EQ(u.hp(), 5);
    EXPECT_EQ(u.ap(), 0);
}

} // namespace kt::testing

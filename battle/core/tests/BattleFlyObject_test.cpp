// Flying and area spell objects: when their hits land, how the damage is split over the landings,
// what a skill with such an object hands them, and how the battle's end and a wave change drop them.
#include "BattleTestSupport.h"

#include "battle/core/BattleBuff.h"
#include "battle/core/BattleFlyObject.h"

#include <limits>

namespace kt::testing {

namespace {

// Rows 901.. of vitro_display_proto: (id, affect_time, damage_interval, vitro_type).
std::string vitroRow(int32_t id, int32_t affectTime, int32_t interval, int32_t vitroType, int32_t showType = 1,
                     int32_t relativePos = 1, int32_t targetType = 1) {
    return fmt::format(R"("{}": {{"affect_time": {}, "damage_interval": {}, "show_type": {}, "modelId": 0,
        "effect_id": 77, "action": 0, "effect_scale": 0, "relative_type": 1, "relative_pos": {},
        "vitro_type": {}, "target_type": {}, "euler": 0, "s_offset": 0.0}})",
                       id, affectTime, interval, showType, relativePos, vitroType, targetType);
}

std::shared_ptr<const BattleTables> vitroTables() {
    static std::shared_ptr<const BattleTables> t =
        tablesWithRows({{"vitro_display_proto", vitroRow(901, 500, 0, 1) + "," + vitroRow(902, 0, 100, 1) + "," +
                                                    vitroRow(903, 300, 100, 1) + "," + vitroRow(904, 270, 90, 1) + "," +
                                                    vitroRow(905, 0, 0, 2) + "," + vitroRow(906, 90, 30, 3, 1, 9)}});
    return t;
}

// A fight in which nobody acts: every unit is stunned, so only the objects change HP.
struct StillFight : TestBattle {
    StillFight() : TestBattle(input({heroes(1, 100)}, {monsters(2, 200)}), vitroTables()) {
        startFight();
        stunAll(*this);
    }
    SpellResult hit(int64_t caster, int64_t target, int64_t damage) {
        static BattleActiveSkillData harmful(1, {}, nullptr);
        harmful.m_effect_type = 1;
        SpellResult r(&unit(caster), &unit(target), &harmful, true);
        r.p_damage = damage;
        r.p_damageType = 1;
        return r;
    }
    BattleBaseVitro& launch(int32_t vitroId, int32_t affectTime, std::vector<SpellResult> results) {
        core().addVitro(std::make_unique<BattleBaseVitro>(core(), affectTime, vitroId, std::move(results)));
        return *core().vitros().back();
    }
};

// (ms after the launch, HP lost in that step) for every step that lost HP, until the object is gone.
std::vector<std::pair<int32_t, int64_t>> landings(StillFight& f, int64_t target, int32_t maxSteps = 40) {
    std::vector<std::pair<int32_t, int64_t>> out;
    const int32_t start = f.core().BattleTime();
    for (int i = 0; i < maxSteps && !f.core().vitros().empty(); ++i) {
        const int64_t before = f.unit(target).hp();
        f.battle->step();
        const int64_t lost = before - f.unit(target).hp();
        if (lost != 0) {
            out.emplace_back(f.core().BattleTime() - start, lost);
        }
    }
    EXPECT_TRUE(f.core().vitros().empty());
    return out;
}

using Landings = std::vector<std::pair<int32_t, int64_t>>;

} // namespace

TEST(BattleFlyObjects, LandingsFollowTheRowsTimingAndSplitTheDamage) {
    struct Case {
        const char* what;
        int32_t vitroId;
        int32_t affectTime;
        Landings expected;
        int32_t lifeMs; // destroy time − landing time
    };
    const Case cases[] = {
        // Interval 0: one landing at the first step at or after the landing time; it then lingers.
        {"once, then stays", 901, 40, {{60, 400}}, 500},
        // Lifetime 0: one whole landing, finished in the same step, whatever the interval.
        {"no lifetime", 902, 60, {{60, 400}}, 0},
        // N = 300 / 100 + 1 = 4 parts, but only +0, +120 and +240 fit: a quarter is never dealt.
        {"interval off the step", 903, 30, {{30, 100}, {150, 100}, {270, 100}}, 300},
        // An interval on the step grid lands all four parts.
        {"interval on the step", 904, 30, {{30, 100}, {120, 100}, {210, 100}, {300, 100}}, 270},
    };
    for (const Case& c : cases) {
        StillFight f;
        BattleBaseVitro& v = f.launch(c.vitroId, c.affectTime, {f.hit(201, 101, 400)});
        EXPECT_EQ(v.affectTimePoint() - v.startTimePoint(), c.affectTime) << c.what;
        EXPECT_EQ(v.destroyTimePoint() - v.affectTimePoint(), c.lifeMs) << c.what;
        EXPECT_EQ(landings(f, 101), c.expected) << c.what;
    }
}

TEST(BattleFlyObjects, TravelTimeScalesWithDistanceOverTheAttackDistance) {
    StillFight f;
    BattleBaseController& caster = f.unit(201);
    BattleBaseController& target = f.unit(102);
    const int32_t d =
        Vector3Ext::Distance(*target.p_creature->getLogicLocation(), *caster.p_creature->getLogicLocation());
    ASSERT_GT(d, 0);
    caster.p_moveAttackMM = d / 2;
    // A flight (type 2): twice as far as the attack distance takes twice the time.
    BattleBaseVitro& flying = f.launch(905, 300, {f.hit(201, 102, 10)});
    EXPECT_EQ(flying.caclAffectTimeByDis(300), Vector3Ext::wrapMul(300, d) / (d / 2));
    EXPECT_EQ(flying.affectTimePoint() - flying.startTimePoint(), flying.caclAffectTimeByDis(300));
    // A still object (type 1) takes its time whatever the distance.
    BattleBaseVitro& still = f.launch(901, 300, {f.hit(201, 102, 10)});
    EXPECT_EQ(still.caclAffectTimeByDis(300), 300);
    // Without an attack distance a flight lands at once.
    caster.p_moveAttackMM = 0;
    EXPECT_EQ(flying.caclAffectTimeByDis(300), 0);
}

TEST(BattleFlyObjects, HitsOnADeadTargetStillLandAndObjectsAddedWhileSteppingWaitAStep) {
    StillFight f;
    f.launch(901, 30, {f.hit(201, 103, 50), f.hit(201, 104, 70)});
    const int64_t hp104 = f.unit(104).hp();
    f.kill(103);
    f.battle->step();
    // The landing reaches every result; the dead target's is ignored by the target itself.
    EXPECT_EQ(hp104 - f.unit(104).hp(), 70);
    EXPECT_TRUE(f.unit(103).isDead());

    // An object with no results is finished from the start and is dropped at its first step.
    f.launch(901, 30, {});
    EXPECT_TRUE(f.core().vitros().back()->IsDispose());
    const size_t before = f.core().vitros().size();
    f.battle->step();
    EXPECT_EQ(f.core().vitros().size(), before - 1);
}

TEST(BattleFlyObjects, AFlightAimsAtItsTargetAndMovesTowardsItUntilItLands) {
    StillFight f;
    BattleBaseController& target = f.unit(102);
    f.unit(201).p_moveAttackMM = 0;
    // Row 906 is a beam with a place outside 1 to 4: nothing is shown, so nothing is aimed.
    f.launch(906, 90, {f.hit(201, 102, 10)});
    EXPECT_TRUE(f.display->vitroLooks.empty());
    f.core().removeAllVitro(true);

    // A flight of 600 ms at a target that steps aside half-way.
    f.unit(201).p_moveAttackMM =
        Vector3Ext::Distance(*target.p_creature->getLogicLocation(), *f.unit(201).p_creature->getLogicLocation());
    f.launch(905, 600, {f.hit(201, 102, 10)});
    ASSERT_EQ(f.display->vitroLooks.size(), 1u);
    EXPECT_EQ(f.display->vitroLooks[0].attachTo, f.unit(201).p_creature.get());
    const int64_t handle = f.display->lastHandle;
    f.steps(10);
    const size_t aimsBefore = f.display->aims.size();
    EXPECT_EQ(aimsBefore, 1u);
    const engine::Vector3 half = f.display->vitroAt[handle];
    EXPECT_NE(half, engine::Vector3{});
    target.p_creature->setPosition(target.p_creature->getLocation() + engine::Vector3{1.0f, 0.0f, 0.0f}, false);
    f.battle->step();
    EXPECT_EQ(f.display->aims.size(), aimsBefore + 1);
    EXPECT_EQ(f.display->aims.back().second, target.p_creature->getLocation());
    f.steps(30);
    EXPECT_TRUE(f.core().vitros().empty());
    EXPECT_FALSE(f.display->ended.at(handle)); // finished by itself: not destroyed at once
}

TEST(BattleFlyObjects, TheBattlesEndDropsObjectsWithoutForceAndTheirHitsNeverLand) {
    StillFight f;
    f.launch(901, 3000, {f.hit(201, 101, 400)});
    const int64_t handle = f.display->lastHandle;
    const int64_t hp = f.unit(101).hp();
    f.killTeam(2);
    f.steps(3);
    EXPECT_EQ(f.core().Statu(), BattleCoreEnums::BattleStatu::END);
    EXPECT_TRUE(f.core().vitros().empty());
    EXPECT_FALSE(f.display->ended.at(handle));
    EXPECT_EQ(f.unit(101).hp(), hp);
}

TEST(BattleFlyObjects, AWaveChangeDestroysObjectsAtOnce) {
    StillFight f;
    f.launch(901, 3000, {f.hit(201, 101, 400)});
    const int64_t handle = f.display->lastHandle;
    f.core().clearLastWaveMiddleState(BattleCoreEnums::Faction::ATTACK);
    EXPECT_TRUE(f.core().vitros().empty());
    EXPECT_TRUE(f.display->ended.at(handle));
}

// The content's normal attack (skill 1) carried by a flying object of row 905 (a flight that
// lingers 0 ms) after 300 ms at the attack distance.
std::shared_ptr<const BattleTables> flyingAttackTables() {
    return tablesWithRows({{"vitro_display_proto", vitroRow(905, 0, 0, 2)}}, {{"active_skill_proto",
                                                                               {{R"("vitro_type": 0,
  "vitro_id": 0,
  "vitro_time": 0)",
                                                                                 R"("vitro_type": 2,
  "vitro_id": 905,
  "vitro_time": 300)"}}}});
}

TEST(BattleFlyObjects, ASkillWithAFlyingObjectHandsItsHitsToTheObjectInsteadOfAtOnce) {
    auto in = readBattleInput(fixtureText("battle_normal5v5.json"), *contentTables());
    ASSERT_TRUE(in);
    TestBattle f(std::move(*in), flyingAttackTables());
    f.startFight();
    auto totalHp = [&] {
        int64_t sum = 0;
        f.core().unitsInStepOrder([&](const BattleBaseController& u) { sum += u.hp(); });
        return sum;
    };
    // Every HP change needs an object whose landing time has come; the first one comes at last.
    int32_t firstLanding = std::numeric_limits<int32_t>::max();
    size_t objects = 0;
    int64_t hp = totalHp();
    for (int i = 0; i < 3000 && hp == totalHp() && !f.battle->ended(); ++i) {
        for (const auto& v : f.core().vitros()) {
            firstLanding = std::min(firstLanding, v->affectTimePoint());
            EXPECT_EQ(v->results().size(), 1u); // a flight carries one result
            EXPECT_GT(v->affectTimePoint(), v->startTimePoint());
        }
        objects += f.core().vitros().size();
        f.battle->step();
        if (totalHp() != hp) {
            EXPECT_GE(f.core().BattleTime(), firstLanding);
        }
    }
    EXPECT_GT(objects, 0u);
    EXPECT_NE(totalHp(), hp);
}

} // namespace kt::testing

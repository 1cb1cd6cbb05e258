// Effects of a unit that is hit (dodges, damage changes, buffs for itself or back on the attacker)
// and phantom effects, whose copies of a hit come again through a flying object.
#include "battle/core/tests/BattleTestSupport.h"

#include "battle/core/BattleBag.h"
#include "battle/core/BattleFlyObject.h"
#include "battle/effects/BattleEffectsPhantom.h"
#include "battle/effects/BattleEffectsSuffered.h"

namespace kt::testing {

namespace {

using From = BattleDefine::DAMAGE_FROM_TYPE;

// Fixture for the tests below: a started fight with heroes on one side and monsters on the other,
// where 201 attacks and a unit such as 103 is hit. Hits are built by hand and passed straight to a
// unit's effect list, so a test sees what the effects do to the result before any step runs.
struct SufferFight : TestBattle {
    SufferFight() : TestBattle(input({heroes(1, 100)}, {monsters(2, 200)})) {
        startFight();
        stunAll(*this);
        // The three skills differ in just these two fields and their first value, which lets a
        // case show which field an effect looks at: the dodge works for `normal` but not for
        // `other`.
        normal.m_effect_type = 1;
        normal.m_skilltype = 1;
        active.m_effect_type = 1;
        active.m_skilltype = 2;
        other.m_effect_type = 3;
        other.m_skilltype = 1;
    }
    // A hit from 201 on `target`.
    SpellResult hit(int64_t target, int64_t damage, int32_t damageType = 1,
                    const BattleActiveSkillData* skill = nullptr) {
        // A null skill stands for `normal`. The result points at units of this fight, so it must
        // not outlive the fixture.
        SpellResult r(&unit(201), &unit(target), skill ? skill : &normal, true);
        r.p_damage = damage;
        r.p_damageType = damageType;
        return r;
    }
    // The buffs queued as reactions on a unit, in order.
    std::vector<int64_t> queuedBuffs(int64_t id) {
        std::vector<int64_t> out;
        for (const SpellReflect& q : unit(id).reflects()) {
            // Other kinds of reaction are skipped; for this kind p_value is the buff id the cases
            // compare with.
            if (q.p_type == SpellReflectType::ADD_BUFF) {
                out.push_back(q.p_value);
            }
        }
        return out;
    }
    // Writes the attribute directly instead of dealing damage, so a case can start at a chosen HP.
    void setHp(int64_t id, int64_t hp) {
        unit(id).p_creature->p_Data->update(AttrKeyDefine::ATTR_HP, World::AttrValue(hp));
    }
    BattleActiveSkillData normal{1, {}, nullptr};
    BattleActiveSkillData active{2, {}, nullptr};
    BattleActiveSkillData other{3, {}, nullptr};
};

} // namespace

TEST(BattleSufferedEffects, EachTypeChangesTheHitOrQueuesItsBuff) {
    // The table is built before any fixture exists, so it names skills by enum and the loop turns
    // them into pointers.
    enum Skill { NORMAL, ACTIVE, OTHER };
    struct Case {
        const char* what;
        int32_t type;
        std::vector<int32_t> args;
        int64_t damage;
        int32_t damageType;
        Skill skill;
        int32_t dispatch;
        int64_t hp; // the holder's HP before the hit, of 1000
        int64_t damageAfter;
        int32_t typeAfter;
        std::vector<int64_t> holderBuffs;
        std::vector<int64_t> attackerBuffs;
    };
    // Shares are per mille. Type 94 with -100 turns 1000 into 900. Type 55 works at 400 HP of 1000
    // but not at 600, since the limit is 500, and its 1500 takes off at most the whole hit, giving
    // 0 and not a negative damage.
    const Case cases[] = {
        {"dodge", 21, {1000}, 300, 1, NORMAL, 1, 1000, 0, 12, {}, {}},
        {"no dodge of other skill kinds", 21, {1000}, 300, 1, OTHER, 1, 1000, 300, 1, {}, {}},
        {"final damage change", 94, {-100}, 1000, 1, NORMAL, 1, 1000, 900, 1, {}, {}},
        {"death blows keep their damage", 94, {-100}, 1000, 14, NORMAL, 1, 1000, 1000, 14, {}, {}},
        {"low HP takes all off, no more", 55, {500, 1500}, 400, 1, NORMAL, 1, 400, 0, 1, {}, {}},
        {"HP above the limit", 55, {500, 1500}, 400, 1, NORMAL, 1, 600, 400, 1, {}, {}},
        {"buff after a critical hit", 53, {7}, 400, 3, NORMAL, 1, 1000, 400, 3, {7}, {}},
        {"not for later hits", 53, {7}, 400, 3, NORMAL, 2, 1000, 400, 3, {}, {}},
        {"buff on normal attacks", 38, {3, 1000, 7}, 0, 2, NORMAL, 1, 1000, 0, 2, {7}, {}},
        {"not on active skills", 38, {3, 1000, 7}, 100, 1, ACTIVE, 1, 1000, 100, 1, {}, {}},
        {"buff after a miss", 306, {1000, 7}, 0, 2, NORMAL, 1, 1000, 0, 2, {7}, {}},
        {"not after a hit", 306, {1000, 7}, 100, 1, NORMAL, 1, 1000, 100, 1, {}, {}},
        {"buff back on the attacker", 28, {1000, 7}, 100, 1, NORMAL, 1, 1000, 100, 1, {}, {7}},
        {"chance 0", 28, {0, 7}, 100, 1, NORMAL, 1, 1000, 100, 1, {}, {}},
        {"by suit, without a suit the least chance", 47, {5, 7, 1000, 0}, 100, 1, NORMAL, 1, 1000, 100, 1, {}, {7}},
        {"heavy hit: damage plus special above the share", 58, {500, 7}, 301, 1, NORMAL, 1, 1000, 301, 1, {}, {7}},
        {"heavy hit: equal is not above", 58, {500, 7}, 300, 1, NORMAL, 1, 1000, 300, 1, {}, {}},
        {"heavy hit with cooldown: side and attacker", 81, {100, 7, 8, 0}, 500, 1, NORMAL, 1, 1000, 500, 1, {}, {7, 8}},
        {"light hit", 81, {600, 7, 8, 0}, 500, 1, NORMAL, 1, 1000, 500, 1, {}, {}},
    };
    for (const Case& c : cases) {
        // A new fight for each case keeps HP, buffs and queued reactions of one case out of the
        // next.
        SufferFight f;
        const int64_t holder = 102;
        // The damages and HP in the table are chosen for a maximum of 1000; with another maximum
        // the share cases would test different borders.
        ASSERT_EQ(BattleBag::int64Of(*f.unit(holder).p_creature->p_Data, AttrKeyDefine::ATTR_HPMAX), 1000);
        f.setHp(holder, c.hp);
        giveBuff(f, holder, holder, 950, c.type, c.args);
        const BattleActiveSkillData* skill = c.skill == ACTIVE ? &f.active : c.skill == OTHER ? &f.other : &f.normal;
        SpellResult r = f.hit(holder, c.damage, c.damageType, skill);
        r.p_DispatchTimes = c.dispatch;
        // The heavy hit cases add 200 special damage: 301 + 200 = 501 is above half of 1000, while
        // 300 + 200 = 500 only equals it.
        if (c.type == 58) {
            r.p_specialDamage = 200;
        }
        // Changes `r` in place and queues reactions. No step follows before the checks, because a
        // step would take the queued reactions away.
        f.unit(holder).effectList().suffer_damage_effect(r);
        EXPECT_EQ(r.p_damage, c.damageAfter) << c.what;
        EXPECT_EQ(r.p_damageType, c.typeAfter) << c.what;
        // Comparing whole lists also checks order and duplicates, and an empty list proves that
        // nothing was queued.
        EXPECT_EQ(f.queuedBuffs(holder), c.holderBuffs) << c.what;
        EXPECT_EQ(f.queuedBuffs(201), c.attackerBuffs) << c.what;
    }
}

TEST(BattleSufferedEffects, CarrierLevelsScaleTheFinalChangeAndCooldownsHoldBuffsBack) {
    SufferFight f;
    // Level 3 of a -100 per mille change lowers the damage by 30 %.
    for (int i = 0; i < 3; ++i) {
        // Giving the same buff three times raises its level to 3, so -100 counts as -300 per mille
        // and 1000 becomes 700.
        giveBuff(f, 103, 103, 951, 94, {-100}, 5, 5);
    }
    SpellResult r = f.hit(103, 1000);
    f.unit(103).effectList().suffer_damage_effect(r);
    EXPECT_EQ(r.p_damage, 700);

    // A 3000 ms cooldown: again after exactly 3000 ms is too early, 30 ms later it fires.
    giveBuff(f, 104, 104, 952, 59, {7, 3000});
    // The buffs a hit of `damage` queues after `steps` steps (queued reactions are taken each step).
    auto buffsOfHitAfter = [&](int steps, int64_t damage = 100) {
        f.steps(steps);
        // Counted after the steps, so the difference holds only what this one hit adds.
        const size_t before = f.queuedBuffs(104).size();
        SpellResult h = f.hit(104, damage);
        f.unit(104).effectList().suffer_damage_effect(h);
        return f.queuedBuffs(104).size() - before;
    };
    EXPECT_EQ(buffsOfHitAfter(1), 1u);
    // A step lasts 30 ms, so 100 steps are exactly the 3000 ms of the cooldown; the next step
    // makes it 3030.
    EXPECT_EQ(buffsOfHitAfter(100), 0u);
    EXPECT_EQ(buffsOfHitAfter(1), 1u);
    // 200 steps are 6000 ms, well past the cooldown, so the zero damage is the only thing left to
    // hold the buff back.
    EXPECT_EQ(buffsOfHitAfter(200, 0), 0u); // no damage, no buff
}

TEST(BattlePhantomEffects, CopiesWaitTheirTimesAndComeBackThroughAFlyingObject) {
    SufferFight f;
    // [chance, copies, first delay, interval, spell object row, affect time]
    giveBuff(f, 201, 201, 960, 301, {1000, 3, 500, 300, 1, 0});
    // A borrowed pointer into the attacker's effect list, used to look at the waiting copies; it
    // is good only while the effect stays in that list.
    auto* phantom = dynamic_cast<BattleEffectDeActivePhanttom*>(f.unit(201).effectList().getEffect(301).get());
    ASSERT_TRUE(phantom);
    SpellResult r = f.hit(103, 90);
    // Read before the effect runs, as the release times count from here.
    const int32_t t = f.core().BattleTime();
    f.unit(201).effectList().apply_damage_effect(r);
    ASSERT_EQ(phantom->pending().size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        // With a first delay of 500 and an interval of 300 the copies are due at t + 500, t + 800
        // and t + 1100.
        EXPECT_EQ(phantom->pending()[k].p_affecttime, t + 500 + 300 * static_cast<int32_t>(k));
        const SpellResult& copy = phantom->pending()[k].p_result;
        EXPECT_EQ(copy.p_damagefromType, From::PHANTOM);
        EXPECT_EQ(copy.p_phantomDispatchTimes, 1);
        EXPECT_EQ(copy.p_damage, 90);
        EXPECT_EQ(copy.p_target, &f.unit(103));
    }
    // A copy is never copied by this kind.
    SpellResult replayed = phantom->pending()[0].p_result;
    f.unit(201).effectList().apply_damage_effect(replayed);
    EXPECT_EQ(phantom->pending().size(), 3u);

    // Released at their times into flying objects (row 1 lands after 0 ms and lingers 500 ms).
    const int64_t hp = f.unit(103).hp();
    int landed = 0;
    // 60 steps are 1800 ms, enough for the last copy at t + 1100 to be released and land.
    for (int i = 0; i < 60; ++i) {
        const int64_t before = f.unit(103).hp();
        f.battle->step();
        // A step counts once however many copies land in it; the 300 ms interval keeps them ten
        // steps apart, so three landings mean three separate hits.
        if (f.unit(103).hp() != before) {
            ++landed;
            EXPECT_GE(f.core().BattleTime(), t + 500);
        }
    }
    EXPECT_TRUE(phantom->pending().empty());
    EXPECT_EQ(landed, 3);
    // Three copies of 90 each. The first hit was only shown to the effect and adds nothing here.
    EXPECT_EQ(hp - f.unit(103).hp(), 270);
}

TEST(BattlePhantomEffects, ChainsOfCopiesEndAtTheirDepthAndOneCopyIsTheLeast) {
    struct Case {
        int32_t type;
        int32_t calltimes;
        From from;
        int32_t depth;
        size_t copies;
        int32_t copyDepth;
    };
    // Type 301 makes one copy for a count of 0 as well as 1. Type 302 ignores direct hits and
    // copies only phantoms: depth 1 is below the limit of 2 and gives two copies of depth 2, while
    // depth 2 has reached it and gives none.
    const Case cases[] = {
        {301, 0, From::DIRECT_SELF, 0, 1, 1}, {301, 1, From::DIRECT_SELF, 0, 1, 1},
        {302, 2, From::DIRECT_SELF, 0, 0, 0}, {302, 2, From::PHANTOM, 1, 2, 2},
        {302, 1, From::PHANTOM, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SufferFight f;
        // The depth limit [6] is 2.
        giveBuff(f, 201, 201, 961, c.type, {1000, c.calltimes, 0, 0, 1, 0, 2});
        auto* phantom = dynamic_cast<BattleEffectDeActivePhanttom*>(f.unit(201).effectList().getEffect(c.type).get());
        ASSERT_TRUE(phantom) << c.type;
        SpellResult r = f.hit(103, 50);
        // Origin and depth are set by hand, so a hit can stand in the middle of a chain without
        // playing the earlier copies.
        r.p_damagefromType = c.from;
        r.p_phantomDispatchTimes = c.depth;
        f.unit(201).effectList().apply_damage_effect(r);
        ASSERT_EQ(phantom->pending().size(), c.copies) << c.type << " " << c.calltimes;
        for (const auto& p : phantom->pending()) {
            EXPECT_EQ(p.p_result.p_phantomDispatchTimes, c.copyDepth) << c.type;
        }
    }
}

} // namespace kt::testing

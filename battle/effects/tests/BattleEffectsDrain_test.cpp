// Drain, reflect and revival: what the effects answer, the reactions a real hit leaves on its
// caster, the order in which a unit at 0 HP is saved, and drained AP turned into buffs.
#include "battle/core/tests/EffectFamilyTestSupport.h"

#include "battle/core/BattleSkillData.h"
#include "battle/effects/BattleEffectsDrain.h"

namespace kt::testing {

namespace {

// Widened to 64 bits so that one helper serves both 32-bit attributes and the maximum HP.
int64_t attrValue(BattleBaseController& u, int32_t key) {
    return u.p_creature->p_Data->get(key).toInt64();
}

// Flattens the queued reactions in their order, so one comparison catches a missing, an extra or a
// misplaced entry as well as a wrong value.
std::vector<std::pair<SpellReflectType, int64_t>> reactions(BattleBaseController& u) {
    std::vector<std::pair<SpellReflectType, int64_t>> out;
    for (const SpellReflect& r : u.reflects()) {
        out.emplace_back(r.p_type, r.p_value);
    }
    return out;
}

} // namespace

TEST(BattleDrainEffects, DrainAndReflectAnswerByHitKindAndDispatch) {
    FamilyFight f;
    // The first argument is the scope, 1 for critical hits and 0 for every hit; the second is the
    // share per mille, so 1000 damage at 150 gives 150.
    const std::vector<int32_t> critOnly{1, 150}, always{0, 150};
    BattleEffectSuckHp onCrit(2, critOnly, nullptr, f.unit(HERO));
    BattleEffectSuckHp onAll(2, always, nullptr, f.unit(HERO));
    // -1 means the effect does not apply to this hit. That differs from 0, which an applicable
    // drain gives when the share truncates away, as with 5 x 150 / 1000 below.
    EXPECT_EQ(onCrit.getHpSuck(BattleDefine::HP_EFFECT_TYPE_NORMAL, 1000), -1);
    EXPECT_EQ(onCrit.getHpSuck(BattleDefine::HP_EFFECT_TYPE_CRITICAL, 1000), 150);
    EXPECT_EQ(onAll.getHpSuck(BattleDefine::HP_EFFECT_TYPE_NORMAL, 1000), 150);
    EXPECT_EQ(onAll.getHpSuck(BattleDefine::HP_EFFECT_TYPE_NORMAL, 5), 0);

    // Super drain draws only when its scope matches the skill.
    f.setAttr(HERO, AttrKeyDefine::ATTR_FORCE_DEFENSE, 30);
    f.setAttr(HERO, AttrKeyDefine::ATTR_MAGIC_DEFENSE, 10);
    f.setAttr(HERO, AttrKeyDefine::ATTR_FORCE_POWER, 60);
    BattleActiveSkillData normal(1, {}, f.core().context().tables().activeSkills().Find(1));
    SpellResult r(&f.unit(HERO), &f.unit(ENEMY), &normal, true);
    const std::vector<int32_t> skillsOnly{2, 1000, 100}, normals{3, 1000, 100};
    BattleEffectSuperSuckHp onSkills(39, skillsOnly, nullptr, f.unit(HERO));
    BattleEffectSuperSuckHp onNormals(39, normals, nullptr, f.unit(HERO));
    // The draw count guards the battle's random sequence: a scope mismatch has to return before
    // the chance is rolled, while a matching scope takes exactly one draw even at a chance of 1000
    // per mille.
    const uint64_t before = f.draws();
    EXPECT_EQ(onSkills.getHpSuck(r, 1000), -1);
    EXPECT_EQ(f.draws(), before);
    EXPECT_EQ(onNormals.getHpSuck(r, 1000), 100);
    EXPECT_EQ(f.draws(), before + 1);

    struct Reflect {
        int32_t kind;
        int32_t dispatch;
        int64_t expected;
    };
    // Damage 1000 at 500 per mille; the holder has power 60 and defences 30 and 10.
    const Reflect reflects[] = {
        {1, 1, 500}, {1, 3, 500}, {9, 2, 500}, {2, 1, 25}, {2, 2, 0}, {4, 1, 5}, {4, 3, 0},
    };
    // Kinds 1 and 9 answer half of the 1000 damage. Kinds 2 and 4 do not scale with the damage:
    // they give 25 and 5, half of 50 and of 10, and 0 when the dispatch is not theirs.
    for (const Reflect& c : reflects) {
        const std::vector<int32_t> args{c.kind, 500};
        BattleEffectRefelect e(7, args, nullptr, f.unit(HERO));
        EXPECT_EQ(e.getRefelectDamage(1000, c.dispatch), c.expected) << c.kind << " " << c.dispatch;
    }
}

TEST(BattleDrainEffects, ARealHitQueuesStealingAndReflectionOnItsCaster) {
    struct Case {
        const char* what;
        EffectSet casterEffects;
        EffectSet targetEffects;
        int32_t casterPosition;
        std::vector<std::pair<SpellReflectType, int64_t>> expected;
    };
    using T = SpellReflectType;
    // Each hit takes 400 HP. The drain gives 400 x 100 / 1000 = 40, the super drain 400 x 500 /
    // 1000 = 200. Two reflections of 200 and 300 per mille leave one entry of 200, not entries of
    // 80 and 120. Effect 70 names in its argument the effect type its holder is immune to.
    const Case cases[] = {
        {"drain and reflect",
         {{2, {0, 100}}},
         {{7, {1, 200}}, {7, {1, 300}}},
         1,
         {{T::SUCK_HP, 40}, {T::DAMAGE_REFLECT, 200}}},
        {"a target immune to the drain", {{2, {0, 100}}}, {{70, {2}}}, 1, {}},
        {"no reflection onto the call-back position", {}, {{7, {1, 200}}}, 7, {}},
        {"super drain with a certain chance", {{39, {1, 1000, 500}}}, {}, 1, {{T::SUCK_HP, 200}}},
        {"a target immune to the super drain", {{39, {1, 1000, 500}}}, {{70, {39}}}, 1, {}},
    };
    for (const Case& c : cases) {
        FamilyFight f;
        BattleBaseController& caster = f.unit(HERO);
        if (!c.casterEffects.empty()) {
            f.buff(HERO, c.casterEffects);
        }
        if (!c.targetEffects.empty()) {
            f.buff(ENEMY, c.targetEffects);
        }
        // Cleared after the buffs are on, so that only what this hit queues is compared.
        caster.clearReflect();
        caster.p_position = c.casterPosition;
        BattleActiveSkillData normal(1, {}, f.core().context().tables().activeSkills().Find(1));
        SpellResult r(&caster, &f.unit(ENEMY), &normal, true);
        r.p_damageType = BattleDefine::HP_EFFECT_TYPE_NORMAL;
        // The HP really lost is passed beside the result, whose own damage field stays unset here;
        // the expected shares are taken from this 400.
        BattleDrainRules::afterRealHit(r, 400);
        EXPECT_EQ(reactions(caster), c.expected) << c.what;
    }
}

// All three saving effects are on the unit from the start, so the trace each one leaves shows
// which was used: 46 queues its buff, 79 spends AP and 84 writes an attribute entry. The steps
// build on each other, since every save uses something up.
TEST(BattleDrainEffects, AUnitAtZeroHpIsSavedInOrderAndRevivesCompound) {
    FamilyFight f;
    BattleBaseController& u = f.unit(HERO);
    BattleBaseController& killer = f.unit(ENEMY);
    f.buff(HERO, {{46, {9011}}, {79, {300, 10, 1}}, {84, {1200, 9001, 1, 2}}});

    // Near death once per unit: back to full HP with its buff.
    f.setHp(HERO, 0);
    EXPECT_TRUE(BattleDrainRules::saveFromDeath(u, &killer));
    EXPECT_EQ(u.hp(), 1000);
    EXPECT_EQ(f.queuedBuffs(HERO), std::vector<int64_t>{9011});
    // Then near death by AP, once: 300 + 100 x 10 per mille is capped to full HP for 70 AP.
    f.setHp(HERO, 0);
    f.setAp(HERO, 100);
    EXPECT_TRUE(BattleDrainRules::saveFromDeath(u, &killer));
    EXPECT_EQ(u.hp(), 1000);
    // From 300 per mille, the missing 700 cost 70 AP at 10 per mille each, so 30 of the 100 AP
    // stay.
    EXPECT_EQ(u.ap(), 30);

    // Then revival, not without a known killer, nor against a killer that spreads its kill.
    f.setHp(HERO, 0);
    // A refusal must not use up a revive: after this one and the next, two revivals still succeed.
    EXPECT_FALSE(BattleDrainRules::saveFromDeath(u, nullptr));
    auto sputter = f.buff(ENEMY, {{64, {9002}}});
    EXPECT_FALSE(BattleDrainRules::saveFromDeath(u, &killer));
    killer.buffMgr().removeBuff(sputter, true);
    f.setAttr(HERO, AttrKeyDefine::ATTR_FORCE_POWER, 1000);
    EXPECT_TRUE(BattleDrainRules::saveFromDeath(u, &killer));
    // The maximum is read after the revive, so the check does not depend on it still being 1000.
    EXPECT_EQ(u.hp(), attrValue(u, AttrKeyDefine::ATTR_HPMAX));
    // The bonus is filed under the carrier's key. The second revive is looked up under the same
    // key, which shows that it adds to the first entry.
    const std::string key(u.effectList().getEffect(84)->carrierKey());
    // A fatal check, because the next line dereferences the result.
    ASSERT_TRUE(u.attrsMgr().get_effect_attr(key));
    // 1200 per mille is 200 above the whole, and 200 per mille of a power of 1000 is 200.
    EXPECT_EQ(u.attrsMgr().get_effect_attr(key)->front().value, 200);
    // Every living enemy off the call-back position gets the revival's buff.
    EXPECT_EQ(f.queuedBuffs(ENEMY + 1), std::vector<int64_t>{9001});
    // The second revive adds a fifth of what the power reads then onto the first.
    f.setHp(HERO, 0);
    f.setAttr(HERO, AttrKeyDefine::ATTR_FORCE_POWER, 1200);
    EXPECT_TRUE(BattleDrainRules::saveFromDeath(u, &killer));
    // 1200 x 200 / 1000 = 240 on top of the first 200.
    EXPECT_EQ(u.attrsMgr().get_effect_attr(key)->front().value, 440);
    // Both revives and both near-death effects are spent now, so the same killer gets the kill.
    f.setHp(HERO, 0);
    EXPECT_FALSE(BattleDrainRules::saveFromDeath(u, &killer));
}

TEST(BattleDrainEffects, NearDeathByApHealsByApAndDrainedApTurnsIntoBuffs) {
    FamilyFight f;
    f.buff(HERO, {{79, {300, 10, 1}}});
    f.setHp(HERO, 0);
    f.setAp(HERO, 50);
    // Unlike the revival, this effect needs no known killer. It heals 300 + 50 x 10 = 800 per
    // mille of 1000 HP and takes all 50 AP.
    EXPECT_TRUE(BattleDrainRules::saveFromDeath(f.unit(HERO), nullptr));
    EXPECT_EQ(f.unit(HERO).hp(), 800);
    EXPECT_EQ(f.unit(HERO).ap(), 0);

    f.buff(HERO + 1, {{72, {50, 9011}}});
    auto& store = f.effect<BattleEffectAccSuckApAddBuff>(HERO + 1, 72);
    // Every full 50 drained AP gives one buff and the rest is kept. 30 gives none, 30 more makes
    // 60 for one buff with 10 left, and 100 more makes 110 for two further buffs with 10 left. The
    // counts are running totals.
    const std::pair<int32_t, size_t> steps[] = {{30, 0}, {30, 1}, {100, 3}};
    for (auto [drained, buffs] : steps) {
        BattleDrainRules::onSuckAp(f.unit(HERO + 1), drained);
        EXPECT_EQ(f.queuedBuffs(HERO + 1).size(), buffs) << drained;
    }
    EXPECT_EQ(store.stored(), 10);
}

} // namespace kt::testing

namespace kt::testing {

// The same rules reached through the target's own hit handling instead of direct calls, so this
// breaks if the unit stops asking the effects.
TEST(BattleDrainEffects, TheUnitsHitAndDeathRulesAskTheEffects) {
    FamilyFight f;
    BattleBaseController& hero = f.unit(101);
    BattleBaseController& enemy = f.unit(201);
    f.buff(101, {{2, {0, 500}}});
    f.buff(201, {{46, {9011}}});
    hero.clearReflect();
    f.setHp(201, 100);
    BattleActiveSkillData normal(1, {}, f.core().context().tables().activeSkills().Find(1));
    // Builds a new result for each hit, so nothing carries over from one blow to the next except
    // the units' state.
    const auto hit = [&](int64_t damage) {
        SpellResult r(&hero, &enemy, &normal, true);
        r.p_damageType = BattleDefine::HP_EFFECT_TYPE_NORMAL;
        r.p_damage = damage;
        enemy.useSpellResult(r);
    };
    hit(40);
    // Fatal, since front() on an empty queue is undefined. 40 damage at 500 per mille gives the 20
    // checked below.
    ASSERT_EQ(hero.reflects().size(), 1u);
    EXPECT_EQ(hero.reflects().front().p_type, SpellReflectType::SUCK_HP);
    EXPECT_EQ(hero.reflects().front().p_value, 20);
    // The killing blow meets the near-death effect: the unit lives on at full HP.
    hit(500);
    EXPECT_FALSE(enemy.isDead());
    EXPECT_EQ(enemy.hp(), 100);
    // The near-death effect works once, so an equal blow now kills.
    hit(500);
    EXPECT_TRUE(enemy.isDead());
}

} // namespace kt::testing

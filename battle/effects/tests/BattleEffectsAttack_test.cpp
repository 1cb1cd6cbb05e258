// Attack-triggered effects: the buffs a holder's hits land, and how they change the hit or move
// attributes, with the draws each makes.
#include "battle/core/tests/BattleEffectFight.h"

#include "battle/effects/BattleEffectsAttack.h"

#include <functional>

namespace kt::testing {

namespace {

// Buffs with a drawn or stretched duration are queued under their own kind, as type 92 does, so
// counting plain ones alone would miss them.
size_t buffsQueued(BattleBaseController& u) {
    return queuedCount(u, SpellReflectType::ADD_BUFF) + queuedCount(u, SpellReflectType::ADD_BUFF_WITH_DURATION);
}

} // namespace

// Each row makes one passive effect on the attacker of its hit, feeds it one or more hits, and
// checks how many buffs are queued on the named units and how many draws were taken.
TEST(BattleAttackBuffEffects, WhenEachTypeLandsItsBuffs) {
    struct Case {
        const char* what;
        int32_t type;
        std::vector<int32_t> args;
        std::function<void(ActiveFight&)> setup;
        std::function<SpellResult(ActiveFight&)> hit;
        // A count of 0 is a check too: it states that the unit got nothing. Units not named are
        // not looked at.
        std::vector<std::pair<int64_t, size_t>> buffs; // units and the buffs queued on them
        // For type 74 the 2 are the trigger roll and the index draw, followed by one landing roll
        // for each buff on each of five enemies: 10 with two buffs, 5 with the fixed one alone.
        // Type 303 rolls once for the whole team.
        uint64_t draws;
        // Only the stacking row raises it. With a most of 3 stacks, five hits land three burns,
        // and the haste comes once at stack 2, which makes the 4 buffs expected.
        int32_t times = 1;
    };
    auto skillHit = [](ActiveFight& f) { return f.hit(101, 201); };
    auto normalHit = [](ActiveFight& f) { return f.hit(101, 201, 100, D::HP_EFFECT_TYPE_NORMAL, 1); };
    auto critHit = [](ActiveFight& f) { return f.hit(101, 201, 100, D::HP_EFFECT_TYPE_CRITICAL, 1); };
    auto noDamage = [](ActiveFight& f) { return f.hit(101, 201, 0); };
    // Stands for a later hit of the same skill, which effects limited to the first hit must
    // ignore.
    auto secondHit = [](ActiveFight& f) {
        SpellResult r = f.hit(101, 201);
        r.p_DispatchTimes = 2;
        return r;
    };
    auto immune = [](ActiveFight& f) { f.buff(201, 905, {{41, {2}}}, 1); };
    // 105 stands in position 5, the leader's place, which type 37 requires of the attacker.
    auto leader = [](ActiveFight& f) { return f.hit(105, 201); };
    const Case cases[] = {
        {"30 mode 2 lands on an active skill's hit", 30, {2, 1000, BURN_BUFF, 0}, nullptr, skillHit, {{201, 1}}, 1},
        {"30 mode 2 ignores normal attacks", 30, {2, 1000, BURN_BUFF, 0}, nullptr, normalHit, {{201, 0}}, 0},
        {"30 mode 4 never fires", 30, {4, 1000, BURN_BUFF, 0}, nullptr, skillHit, {{201, 0}}, 0},
        {"30 against an immune target draws nothing", 30, {1, 1000, BURN_BUFF, 0}, immune, skillHit, {{201, 0}}, 0},
        {"30 lands on a missed hit too",
         30,
         {1, 1000, BURN_BUFF, 0},
         nullptr,
         [](ActiveFight& f) { return f.hit(101, 201, 0, D::HP_EFFECT_TYPE_MISS); },
         {{201, 1}},
         1},
        {"304 lands the second buff unless blocked",
         304,
         {1, 1000, BURN_BUFF, 0, 11, HASTE_BUFF},
         nullptr,
         skillHit,
         {{201, 2}},
         2},
        {"304 blocked by the target's effect",
         304,
         {1, 1000, BURN_BUFF, 0, 11, HASTE_BUFF},
         [](ActiveFight& f) {
             // Type 11 is the blocking type named in the fifth argument. It holds back only the
             // second buff, and does so before that buff's roll, so one draw is left instead of
             // two.
             f.buff(201, 906, {{11, {}}});
         },
         skillHit,
         {{201, 1}},
         1},
        {"85 at full HP", 85, {0, 1000, 20, BURN_BUFF}, nullptr, skillHit, {{201, 1}}, 1},
        {"40 on the main target's first damaging hit",
         40,
         {1, 1000, HASTE_BUFF},
         nullptr,
         skillHit,
         {{101, 1}, {201, 0}},
         1},
        {"40 not on a later hit", 40, {1, 1000, HASTE_BUFF}, nullptr, secondHit, {{101, 0}}, 0},
        {"40 not without damage", 40, {1, 1000, HASTE_BUFF}, nullptr, noDamage, {{101, 0}}, 0},
        {"54 after a critical hit", 54, {HASTE_BUFF}, nullptr, critHit, {{101, 1}}, 0},
        {"54 not after a normal one", 54, {HASTE_BUFF}, nullptr, skillHit, {{101, 0}}, 0},
        {"303 the holder's living team",
         303,
         {1, 1000, 1, HASTE_BUFF},
         [](ActiveFight& f) { f.kill(103); },
         skillHit,
         {{101, 1}, {102, 1}, {103, 0}, {105, 1}},
         1},
        {"303 other target kinds draw nothing", 303, {1, 1000, 2, HASTE_BUFF}, nullptr, skillHit, {{101, 0}}, 0},
        {"37 the leader's active skill: every slot, dead ones too",
         37,
         {1000, HASTE_BUFF},
         [](ActiveFight& f) { f.kill(103); },
         leader,
         {{101, 1}, {103, 1}, {105, 1}},
         1},
        {"37 not for another unit", 37, {1000, HASTE_BUFF}, nullptr, skillHit, {{101, 0}}, 0},
        {"37 not for the leader's normal attack",
         37,
         {1000, HASTE_BUFF},
         nullptr,
         [](ActiveFight& f) { return f.hit(105, 201, 100, D::HP_EFFECT_TYPE_NORMAL, 1); },
         {{105, 0}},
         0},
        {"78 stops at its most stacks; the second buff once",
         78,
         {BURN_BUFF, 2, HASTE_BUFF, 3},
         nullptr,
         skillHit,
         {{201, 4}},
         0,
         5},
        {"74 the enemy team outside position 7: the fixed and the drawn buff",
         74,
         {1000, 0, 1, BURN_BUFF, HASTE_BUFF},
         nullptr,
         skillHit,
         {{201, 2}, {205, 2}},
         2 + 10},
        {"74 without candidates lands only the fixed buff",
         74,
         {1000, 0, 1, BURN_BUFF},
         nullptr,
         skillHit,
         {{201, 1}, {205, 1}},
         2 + 5},
        {"74 other landing kinds still draw the index",
         74,
         {1000, 0, 2, BURN_BUFF, HASTE_BUFF},
         nullptr,
         skillHit,
         {{201, 0}},
         2},
        {"74 not on a normal attack", 74, {1000, 0, 1, BURN_BUFF, HASTE_BUFF}, nullptr, normalHit, {{201, 0}}, 0},
        {"92 bewitch on a damaging hit", 92, {1000, HASTE_BUFF, 3000, 0, 0, 0}, nullptr, skillHit, {{201, 1}}, 1},
        {"92 not without damage", 92, {1000, HASTE_BUFF, 3000, 0, 0, 0}, nullptr, noDamage, {{201, 0}}, 0},
        {"71 on the first hit against the other side: trigger and landing",
         71,
         {1000, BURN_BUFF},
         nullptr,
         skillHit,
         {{201, 1}},
         2},
        {"71 not between units of one side",
         71,
         {1000, BURN_BUFF},
         nullptr,
         [](ActiveFight& f) { return f.hit(101, 102); },
         {{102, 0}},
         0},
    };
    for (const Case& c : cases) {
        ActiveFight f;
        if (c.setup) {
            c.setup(f);
        }
        // A throwaway hit, built only to learn who attacks. The effect is then given to that unit,
        // so the leader's rows get their effect on 105 without a field of their own.
        SpellResult probe = c.hit(f);
        BattleEffectPtr e = f.effect(c.type, c.args, probe.p_caster->id(), probe.p_caster->id());
        ASSERT_TRUE(e) << c.what;
        EXPECT_FALSE(e->IsActive) << c.what;
        const uint64_t before = f.draws();
        for (int32_t i = 0; i < c.times; ++i) {
            // Built anew on each round, so that changes an effect makes to a result do not reach
            // the next round. What may add up over the rounds is kept by the effect or the units.
            SpellResult r = c.hit(f);
            e->apply_damage_effect(r);
        }
        for (const auto& [id, n] : c.buffs) {
            EXPECT_EQ(buffsQueued(f.unit(id)), n) << c.what << " on " << id;
        }
        EXPECT_EQ(f.draws() - before, c.draws) << c.what;
    }
}

TEST(BattleAttackBuffEffects, ChancesFromHpBonusesAndTheTargetsStack) {
    // 85: the larger of the least chance and the full chance less the loss.
    EXPECT_EQ(BattleEffectAddBuffToTargetByHp::getRand(100, 1000, 20, 0), 1000);
    // With 90 percent lost the chance is 1000 - 20 x 90 = -800, so the least chance of 100 wins.
    EXPECT_EQ(BattleEffectAddBuffToTargetByHp::getRand(100, 1000, 20, 90), 100);
    // The result is not held at 0: the larger of -900 and -800 is -800, which as a chance simply
    // never lands.
    EXPECT_EQ(BattleEffectAddBuffToTargetByHp::getRand(-900, 1000, 20, 90), -800);
    {
        // At 10 % HP with 20 per percent the chance is 1000 - 1800: the least chance 0 never lands.
        ActiveFight f;
        f.set64(201, A::ATTR_HP, 10);
        BattleEffectPtr e = f.effect(85, {0, 1000, 20, BURN_BUFF}, 101, 101);
        SpellResult r = f.hit(101, 201);
        e->apply_damage_effect(r);
        EXPECT_EQ(buffsQueued(f.unit(201)), 0u);
    }
    {
        // 78: the stack is the target's, shared by two attackers; the second buff comes at 2 only.
        ActiveFight f;
        BattleEffectPtr a = f.effect(78, {BURN_BUFF, 2, HASTE_BUFF, 5}, 101, 101);
        BattleEffectPtr b = f.effect(78, {BURN_BUFF, 2, HASTE_BUFF, 5}, 102, 102);
        // The attackers take turns, so each effect sees only two of the four hits. The haste lands
        // on the second hit, made by 102, which counts the burn 101 has put there.
        for (int i = 0; i < 4; ++i) {
            SpellResult r = f.hit(i % 2 ? 102 : 101, 201);
            (i % 2 ? b : a)->apply_damage_effect(r);
        }
        EXPECT_EQ(f.unit(201).effectList().getLoseEffectAddLevel(), 4);
        // The queue is summed by buff id, so the expected value spells out four burns and a single
        // haste.
        EXPECT_EQ(queued(f.unit(201), SpellReflectType::ADD_BUFF), 4 * BURN_BUFF + HASTE_BUFF);
    }
    {
        // 30's chance bonus is the first extra value of the holder's effect of the named type.
        ActiveFight f;
        f.buff(101, 907, {{75, {1000, 0, 100000, 1000, 0}}}, 1); // in bloodthirst at once: value 1000
        // The effect's own chance is 0 and its last argument names type 75, so the buff can land
        // only through the bonus of 1000.
        BattleEffectPtr e = f.effect(30, {1, 0, BURN_BUFF, 75}, 101, 101);
        SpellResult r = f.hit(101, 201);
        e->apply_damage_effect(r);
        EXPECT_EQ(buffsQueued(f.unit(201)), 1u);
    }
    {
        // 92 with the control switch: lengthened against a stunned target, whose stun then goes.
        ActiveFight f;
        f.buff(201, 906, {{11, {}}});
        BattleEffectPtr e = f.effect(92, {1000, HASTE_BUFF, 3000, 1, 500, 0}, 101, 101);
        SpellResult r = f.hit(101, 201);
        e->apply_damage_effect(r);
        ASSERT_EQ(f.unit(201).reflects().size(), 1u);
        // The fourth argument switches the control rule on and the fifth is the extra time: 3000 +
        // 500 = 3500 ms.
        EXPECT_EQ(f.unit(201).reflects().front().p_number, 3500);
        EXPECT_FALSE(f.unit(201).buffMgr().getBuffById(906));
    }
    {
        // 71 on the receiving side: not when hit from position 7; its rate only grows.
        ActiveFight f;
        BattleEffectPtr e = f.effect(71, {1000, BURN_BUFF}, 201, 201);
        SpellResult r = f.hit(101, 201);
        // The position is changed on the unit itself, through the hit's pointer, and so outlives
        // this result. It is put back before the second call, which then lands the buff on the
        // attacker.
        r.p_caster->p_position = 7;
        e->suffer_damage_effect(r);
        EXPECT_EQ(buffsQueued(f.unit(101)), 0u);
        r.p_caster->p_position = 1;
        e->suffer_damage_effect(r);
        EXPECT_EQ(buffsQueued(f.unit(101)), 1u);
    }
}

TEST(BattleAttackDamageEffects, HowEachTypeChangesTheHit) {
    struct Case {
        const char* what;
        int32_t type;
        std::vector<int32_t> args;
        // Type 56 needs HP strictly below its limit: at 40 of 100, a limit of 500 raises 100
        // damage by 200 per mille to 120, and a limit of 400 does nothing. Type 96 includes the
        // limit itself.
        int64_t targetHp; // of 100
        int64_t damage;
        int32_t damageType;
        // Type 96 lifts the damage to the HP that is left and never lowers it: 10 becomes 40, 70
        // stays 70. Both are marked as a death blow, but a hit of 0 is left alone.
        int64_t outDamage;
        int32_t outType;
    };
    const int32_t N1 = D::HP_EFFECT_TYPE_NORMAL;
    const int32_t BLOW = D::HP_EFFECT_TYPE_DEATHBLOW;
    const Case cases[] = {
        {"56 below the share", 56, {500, 200}, 40, 100, N1, 120, N1},
        {"56 at the share: nothing", 56, {400, 200}, 40, 100, N1, 100, N1},
        {"96 at the limit finishes", 96, {400}, 40, 10, N1, 40, BLOW},
        {"96 keeps a larger hit", 96, {400}, 40, 70, N1, 70, BLOW},
        {"96 never with damage 0", 96, {400}, 40, 0, N1, 0, N1},
        {"96 above the limit", 96, {400}, 41, 10, N1, 10, N1},
    };
    for (const Case& c : cases) {
        ActiveFight f;
        f.set64(201, A::ATTR_HP, c.targetHp);
        BattleEffectPtr e = f.effect(c.type, c.args, 101, 101);
        SpellResult r = f.hit(101, 201, c.damage, c.damageType);
        e->apply_damage_effect(r);
        EXPECT_EQ(r.p_damage, c.outDamage) << c.what;
        EXPECT_EQ(r.p_damageType, c.outType) << c.what;
    }
    {
        // 51: a miss on the holder arms the bonus; its next hit, even a missed one, uses it up.
        ActiveFight f;
        BattleEffectPtr e = f.effect(51, {500}, 101, 101);
        BattleEffectPtr resist = f.effect(52, {500}, 101, 101);
        SpellResult on = f.hit(201, 101, 0, D::HP_EFFECT_TYPE_MISS);
        e->suffer_damage_effect(on);
        resist->suffer_damage_effect(on);
        SpellResult missed = f.hit(101, 201, 0, D::HP_EFFECT_TYPE_MISS);
        // The missed hit spends the bonus although 0 damage cannot show it. That is why the
        // connecting hit afterwards deals a plain 100.
        e->apply_damage_effect(missed);
        resist->apply_damage_effect(missed);
        EXPECT_EQ(missed.p_damage, 0);
        SpellResult next = f.hit(101, 201, 100);
        e->apply_damage_effect(next);
        EXPECT_EQ(next.p_damage, 100);
        SpellResult immune = f.hit(201, 101, 0, D::HP_EFFECT_TYPE_IMMU);
        // Type 52 is armed by an immune result where type 51 is armed by a miss. Its 500 per mille
        // then turn the 100 still in the result into 150.
        resist->suffer_damage_effect(immune);
        resist->apply_damage_effect(next);
        EXPECT_EQ(next.p_damage, 150);
    }
    {
        // 36: a critical hit of 1000 at 300 per mille over 4 living members: 75 on each slot.
        ActiveFight f;
        f.kill(104);
        BattleEffectPtr e = f.effect(36, {300}, 101, 101);
        SpellResult normal = f.hit(101, 201, 1000);
        e->apply_damage_effect(normal);
        EXPECT_EQ(queuedCount(f.unit(101), SpellReflectType::HP_CHANGE), 0u);
        SpellResult crit = f.hit(101, 201, 1000, D::HP_EFFECT_TYPE_CRITICAL);
        e->apply_damage_effect(crit);
        // The dead member 104 is counted out of the divisor but still gets its entry: 1000 x 300 /
        // 1000 = 300, divided by 4, is queued on all five slots.
        for (int64_t id = 101; id <= 105; ++id) {
            EXPECT_EQ(queued(f.unit(id), SpellReflectType::HP_CHANGE), 75) << id;
        }
    }
}

TEST(BattleAttackDamageEffects, BloodthirstEntersAndLasts) {
    ActiveFight f;
    // Limit 500 per mille, at least 1000 ms between entries, lasting 300 ms, value 77, 100 per mille.
    auto e = std::static_pointer_cast<BattleEffectBloodthirsty>(f.effect(75, {500, 1000, 300, 77, 100}, 101, 101));
    f.steps(12);
    const int32_t now = f.core().BattleTime();
    // A new effect has an entry time of 0, so it would count as active during the first 300 ms of
    // the battle. The check below means something only after that.
    ASSERT_GT(now, 300);
    f.set64(101, A::ATTR_HP, 400);
    EXPECT_FALSE(e->isInBloodthirsty()); // never entered, and the battle is past 300 ms
    // Entering happens only in the update: falling under the limit, here 400 of 1000 HP, is not
    // enough by itself.
    e->onUpdate();
    EXPECT_EQ(e->lastEntry(), now);
    EXPECT_TRUE(e->isInBloodthirsty());
    EXPECT_EQ(e->get_value(nullptr, 0), 77);
    ASSERT_TRUE(e->get_effectother_values());
    EXPECT_EQ(*e->get_effectother_values(), std::vector<int32_t>{77});
    SpellResult r = f.hit(101, 201, 50);
    e->apply_damage_effect(r);
    EXPECT_EQ(r.p_damage, 60); // 10 % of the target's 100 HP
    f.steps(12);               // 360 ms: over
    EXPECT_FALSE(e->isInBloodthirsty());
    // 360 ms have passed since the entry, more than the 300 it lasts but less than the 1000
    // required between two entries, so the entry time must not move.
    e->onUpdate(); // too soon to enter again
    EXPECT_EQ(e->lastEntry(), now);
    f.set64(101, A::ATTR_HP, 600);
    EXPECT_FALSE(e->isInBloodthirsty());
}

TEST(BattleAttackAttributeEffects, TheftTakesUpToItsCapAndGivesBack) {
    ActiveFight f;
    // Key 3 is force defence; at most 30 per hit and 100 in all, given back on removal.
    BattleBuffPtr carrier = f.buff(101, 908, {{66, {3, 30, 1, 100, 1}}}, 1);
    // A bare pointer into an effect owned by the unit's list. It is not used after the carrier
    // buff is removed.
    auto* theft = dynamic_cast<BattleEffectAttackWithAttrChange*>(f.unit(101).effectList().getEffect(66).get());
    ASSERT_TRUE(theft);
    f.set32(201, A::ATTR_FORCE_DEFENSE, 1000);
    std::vector<int64_t> totals;
    for (int i = 0; i < 5; ++i) {
        SpellResult r = f.hit(101, 201);
        theft->apply_damage_effect(r);
        totals.push_back(theft->total());
    }
    // The cap is compared with the total before a hit takes its share, and the share is not
    // trimmed. At 90 the total is still under 100, so the fourth hit brings it to 120 and the
    // fifth takes nothing.
    EXPECT_EQ(totals, (std::vector<int64_t>{30, 60, 90, 120, 120}));
    // The target's reaction carries minus what was taken from it in all.
    ASSERT_FALSE(f.unit(201).reflects().empty());
    // The reaction carries the running total and not the last step of 30, so the newest entry
    // alone gives the target's full loss.
    EXPECT_EQ(f.unit(201).reflects().back().p_value, -120);
    EXPECT_EQ(f.unit(201).reflects().back().p_type, SpellReflectType::ATTR_CHANGE);
    const int32_t before = f.unit(101).attrsMgr().get_effect_attr(carrier->getKey()) ? 1 : 0;
    EXPECT_EQ(before, 1);
    f.unit(101).buffMgr().removeBuff(carrier, true);
    EXPECT_FALSE(f.unit(101).attrsMgr().get_effect_attr(carrier->getKey()));
}

TEST(BattleAttackAttributeEffects, SpeedTheftGrowsWithTargetsAndShrinksAsTheyExpire) {
    ActiveFight f;
    // Always, 50 of key 106 from each target for 100 ms.
    BattleBuffPtr carrier = f.buff(101, 909, {{80, {1000, 50, 100}}}, 1);
    auto* rob = dynamic_cast<BattleEffectAttackRobSpeed*>(f.unit(101).effectList().getEffect(80).get());
    ASSERT_TRUE(rob);
    const std::string key(carrier->getKey());
    // Reads the first change filed under the carrier's key. A missing list and an empty one both
    // count as 0.
    auto filed = [&](int64_t id) -> double {
        const auto* list = f.unit(id).attrsMgr().get_effect_attr(key);
        return list && !list->empty() ? list->front().value : 0.0;
    };
    for (int64_t target : {201, 202, 201}) {
        SpellResult r = f.hit(101, target);
        rob->apply_damage_effect(r);
    }
    EXPECT_EQ(rob->robbedCount(), 2u); // 201 is held: not robbed twice
    EXPECT_EQ(filed(101), 100.0);
    EXPECT_EQ(filed(201), -50.0);
    // Two steps are 60 ms, so the first two thefts still run when 203 is added, and the holder has
    // 3 x 50 = 150.
    f.steps(2);
    SpellResult r = f.hit(101, 203);
    rob->apply_damage_effect(r);
    EXPECT_EQ(filed(101), 150.0);
    f.steps(3); // the first two are older than 100 ms
    // At 150 ms the thefts from 201 and 202 have run out, while the one from 203 is 90 ms old and
    // stays.
    EXPECT_EQ(rob->robbedCount(), 1u);
    EXPECT_EQ(filed(101), 50.0);
    // When a theft ends, the target's entry is taken away altogether and not set to 0. Removing
    // the carrier does the same at once for the theft still running and for the holder's own gain.
    EXPECT_FALSE(f.unit(201).attrsMgr().get_effect_attr(key));
    f.unit(101).buffMgr().removeBuff(carrier, true);
    EXPECT_FALSE(f.unit(203).attrsMgr().get_effect_attr(key));
    EXPECT_FALSE(f.unit(101).attrsMgr().get_effect_attr(key));
}

} // namespace kt::testing

// Active skill effects and the HP effect: what a skill's buff does to the unit it hits, once or on
// every tick, with the draws each makes.
#include "battle/core/tests/BattleEffectFight.h"

#include "battle/core/BattleBuff.h"
#include "battle/core/BattleEffectList.h"
#include "battle/core/BattleTables.h"
#include "battle/effects/BattleEffectsActive.h"
#include "battle/effects/BattleEffectsAttack.h"

#include <deque>
#include <functional>

namespace kt::testing {

// Each row of the table runs in its own fight and names one effect type, its arguments, who casts
// and who holds it, and the way it is driven. A row passes only if its check holds and the effect
// took exactly the stated number of random draws, so an added or dropped roll fails here even when
// the visible outcome stays the same.
TEST(BattleActiveEffects, OneShotAndLastingEffectsOnTheirUnits) {
    struct Case {
        const char* what;
        int32_t type;
        // The meaning depends on the type. Shares and chances are per mille: 107 with 100 takes a
        // tenth, so 400 current HP costs the caster 40. AP amounts for 105, 112, 115 and 116 are
        // plain numbers, and 103 takes a level.
        std::vector<int32_t> args;
        // The caster is also the attacker of the hit that is built, and the holder its target. For
        // 114 and 115 the sides are turned round: 201 casts and 101 carries the effect.
        int64_t caster, holder;
        // True drives the effect through apply_effected, the call made for a tick, which gets no
        // hit. False passes the hit's result to apply_bespelled_effect, which may rewrite its
        // damage, type and AP flag.
        bool lasting;
        std::function<void(ActiveFight&)> setup;
        std::function<void(ActiveFight&, SpellResult&)> check;
        // Left out of a row, this is 0, which is itself asserted: the effect must not touch the
        // random sequence.
        uint64_t draws = 0;
    };
    const Case cases[] = {
        {"dispel kills at the level limit",
         103,
         {5},
         101,
         201,
         false,
         [](ActiveFight& f) { f.set32(201, A::ATTR_LEVEL, 5); },
         [](ActiveFight& f, SpellResult&) { EXPECT_TRUE(f.unit(201).isDead()); }},
        {"dispel spares a higher level",
         103,
         {5},
         101,
         201,
         false,
         [](ActiveFight& f) { f.set32(201, A::ATTR_LEVEL, 6); },
         [](ActiveFight& f, SpellResult&) { EXPECT_FALSE(f.unit(201).isDead()); }},
        {"clear takes clearable harmful buffs only",
         104,
         {},
         101,
         102,
         false,
         [](ActiveFight& f) {
             // The fourth argument is the buff's kind and the fifth its clearable flag. 901 is
             // harmful (2) and clearable, so it goes; 902 is harmful but not clearable; 903 is
             // clearable but beneficial (1). Each survivor fails just one of the two conditions.
             f.buff(102, 901, {}, 2, 1);
             f.buff(102, 902, {}, 2, 0);
             f.buff(102, 903, {}, 1, 1);
         },
         [](ActiveFight& f, SpellResult&) {
             EXPECT_FALSE(f.unit(102).buffMgr().getBuffById(901));
             EXPECT_TRUE(f.unit(102).buffMgr().getBuffById(902));
             EXPECT_TRUE(f.unit(102).buffMgr().getBuffById(903));
         }},
        {"clear useful takes beneficial buffs",
         123,
         {},
         101,
         201,
         false,
         [](ActiveFight& f) {
             // The mirror of type 104: here kind 1 is removed and kind 2 stays on the unit.
             f.buff(201, 901, {}, 1);
             f.buff(201, 902, {}, 2);
         },
         [](ActiveFight& f, SpellResult&) {
             EXPECT_FALSE(f.unit(201).buffMgr().getBuffById(901));
             EXPECT_TRUE(f.unit(201).buffMgr().getBuffById(902));
         }},
        {"anger on its own caster changes nothing",
         105,
         {30},
         101,
         101,
         true,
         [](ActiveFight& f) { f.setAp(101, 10); },
         [](ActiveFight& f, SpellResult&) { EXPECT_EQ(f.unit(101).ap(), 10); }},
        {"anger on another unit",
         105,
         {30},
         101,
         102,
         false,
         [](ActiveFight& f) { f.setAp(102, 10); },
         [](ActiveFight& f, SpellResult&) { EXPECT_EQ(f.unit(102).ap(), 40); }},
        {"AP reaches its own caster",
         116,
         {30},
         101,
         101,
         true,
         [](ActiveFight& f) { f.setAp(101, 10); },
         [](ActiveFight& f, SpellResult&) { EXPECT_EQ(f.unit(101).ap(), 40); }},
        {"clear AP leaves 0",
         122,
         {},
         101,
         201,
         true,
         [](ActiveFight& f) { f.setAp(201, 70); },
         [](ActiveFight& f, SpellResult&) { EXPECT_EQ(f.unit(201).ap(), 0); }},
        {"clear AP spares a unit untouched by it",
         122,
         {},
         101,
         201,
         true,
         [](ActiveFight& f) {
             // An effect of type 70 that names 122 shields its holder from that type, so the 70 AP
             // stay, while the row before, without the shield, ends at 0.
             f.buff(201, 905, {{70, {122}}});
             f.setAp(201, 70);
         },
         [](ActiveFight& f, SpellResult&) { EXPECT_EQ(f.unit(201).ap(), 70); }},
        {"burst: the caster pays a share of its maximum HP",
         107,
         {2, 100, 300},
         101,
         201,
         false,
         nullptr,
         [](ActiveFight& f, SpellResult&) { EXPECT_EQ(queued(f.unit(101), SpellReflectType::DAMAGE_REFLECT), 100); }},
        {"burst: or of its current HP",
         107,
         {1, 100, 300},
         101,
         201,
         false,
         [](ActiveFight& f) { f.set64(101, A::ATTR_HP, 400); },
         [](ActiveFight& f, SpellResult&) { EXPECT_EQ(queued(f.unit(101), SpellReflectType::DAMAGE_REFLECT), 40); }},
        {"suck HP drains a share of what the hit can take",
         108,
         {0, 500},
         101,
         201,
         false,
         [](ActiveFight& f) { f.set64(201, A::ATTR_HP, 60); },
         [](ActiveFight& f, SpellResult&) { EXPECT_EQ(queued(f.unit(101), SpellReflectType::SUCK_HP), 30); }},
        {"suck HP in mode 1 needs a critical hit",
         108,
         {1, 500},
         101,
         201,
         false,
         nullptr,
         [](ActiveFight& f, SpellResult&) { EXPECT_EQ(queuedCount(f.unit(101), SpellReflectType::SUCK_HP), 0u); }},
        {"death blow above the threshold",
         109,
         {500, 300},
         101,
         201,
         false,
         [](ActiveFight& f) { f.set64(201, A::ATTR_HP, 80); },
         [](ActiveFight&, SpellResult& r) {
             // Half of 100 maximum HP is 50 and the target has 80, so the blow is not lethal and
             // deals 300 per mille of 100, which is 30. The damage type turns to the death blow
             // all the same.
             EXPECT_EQ(r.p_damage, 30);
             EXPECT_EQ(r.p_damageType, D::HP_EFFECT_TYPE_DEATHBLOW);
         }},
        {"death blow exactly at the threshold is lethal",
         109,
         {500, 300},
         101,
         201,
         false,
         [](ActiveFight& f) { f.set64(201, A::ATTR_HP, 50); },
         [](ActiveFight&, SpellResult& r) {
             // The comparison includes equality: 50 HP of 100 is exactly 500 per mille, so the
             // damage becomes all the HP that is left instead of 30.
             EXPECT_EQ(r.p_damage, 50);
             EXPECT_EQ(r.p_damageType, D::HP_EFFECT_TYPE_DEATHBLOW);
         }},
        {"suck AP mode 1: the target loses what the caster gains",
         112,
         {1, 40},
         101,
         201,
         false,
         [](ActiveFight& f) { f.setAp(201, 25); },
         [](ActiveFight& f, SpellResult& r) {
             // The amount is the smaller of the 40 asked for and the 25 the target has. The
             // target's loss is applied at once, while the caster's gain waits in its reaction
             // queue, so the two are read from different places.
             EXPECT_EQ(f.unit(201).ap(), 0);
             EXPECT_EQ(queued(f.unit(101), SpellReflectType::SUCK_AP), 25);
             // Clearing this flag stops the caster's own AP gain from the hit, so that the stolen
             // AP replaces it and does not add to it.
             EXPECT_FALSE(r.p_selfAddAP);
         }},
        {"suck AP mode 1 on an immune target still feeds the caster and stops its gain",
         112,
         {1, 40},
         101,
         201,
         false,
         [](ActiveFight& f) {
             // Type 70 naming 112 guards only the target's AP. The amount is still measured from
             // the 25 it has, and the caster's side goes on as if they had been taken.
             f.buff(201, 905, {{70, {112}}});
             f.setAp(201, 25);
         },
         [](ActiveFight& f, SpellResult& r) {
             EXPECT_EQ(f.unit(201).ap(), 25);
             EXPECT_EQ(queued(f.unit(101), SpellReflectType::SUCK_AP), 25);
             EXPECT_FALSE(r.p_selfAddAP);
         }},
        {"suck AP in another mode gives the whole amount",
         112,
         {2, 40},
         101,
         201,
         false,
         [](ActiveFight& f) { f.setAp(201, 25); },
         [](ActiveFight& f, SpellResult& r) {
             // Outside mode 1 the target's AP is neither read as a limit nor lowered: the caster
             // is queued the full 40 although the target has 25, and it keeps its ordinary gain
             // from the hit.
             EXPECT_EQ(f.unit(201).ap(), 25);
             EXPECT_EQ(queued(f.unit(101), SpellReflectType::SUCK_AP), 40);
             EXPECT_TRUE(r.p_selfAddAP);
         }},
        {"add buff lands with one draw",
         113,
         {1000, BURN_BUFF},
         101,
         201,
         false,
         nullptr,
         [](ActiveFight& f, SpellResult&) { EXPECT_EQ(queued(f.unit(201), SpellReflectType::ADD_BUFF), BURN_BUFF); },
         1},
        {"add buff against an immune target: no draw",
         113,
         {1000, BURN_BUFF},
         101,
         201,
         false,
         [](ActiveFight& f) {
             // A type 41 effect naming 2 blocks the state the burn buff belongs to. The immunity
             // is looked up before the landing roll, so a blocked buff leaves the random sequence
             // where it was.
             f.buff(201, 905, {{41, {2}}}, 1);
         },
         [](ActiveFight& f, SpellResult&) { EXPECT_EQ(queuedCount(f.unit(201), SpellReflectType::ADD_BUFF), 0u); }},
        {"HP lose: a share of the caster's damage",
         114,
         {500},
         201,
         101,
         true,
         [](ActiveFight& f) {
             // With power 300 and a share of 500 per mille the loss is 150, taking 101 from 1000
             // HP to 850. A critical chance of 0 keeps that number exact; the critical roll is
             // still drawn, which is the one draw this row expects.
             f.set32(201, A::ATTR_FORCE_POWER, 300);
             f.set32(201, A::ATTR_CRITICAL, 0);
         },
         [](ActiveFight& f, SpellResult&) { EXPECT_EQ(f.unit(101).hp(), 850); },
         1},
        {"be-sucked AP: the caster takes at most its share",
         115,
         {30},
         201,
         101,
         true,
         [](ActiveFight& f) { f.setAp(101, 20); },
         [](ActiveFight& f, SpellResult&) {
             // The smaller of the share and what the holder has moves: min(30, 20) = 20. The
             // holder drops to 0 and does not go negative, and the caster is queued the same 20.
             EXPECT_EQ(f.unit(101).ap(), 0);
             EXPECT_EQ(queued(f.unit(201), SpellReflectType::SUCK_AP), 20);
         }},
    };
    for (const Case& c : cases) {
        // A fresh fight for each row keeps queued reactions, buffs and changed attributes of one
        // row from being seen by the next.
        ActiveFight f;
        if (c.setup) {
            // Setup comes before the effect and the hit are made, so whatever either reads from
            // the units is already in place.
            c.setup(f);
        }
        BattleEffectPtr e = f.effect(c.type, c.args, c.caster, c.holder);
        // A null effect would be dereferenced on the next line. ASSERT leaves the whole test at
        // this point, so the rows after a failing one are not run.
        ASSERT_TRUE(e) << c.what;
        EXPECT_TRUE(e->IsActive) << c.what;
        SpellResult r = f.hit(c.caster, c.holder);
        // The counter runs on for the whole fight. Taking it after the effect and the hit have
        // been built leaves only the draws of the apply call in the difference.
        const uint64_t before = f.draws();
        if (c.lasting) {
            e->apply_effected();
        } else {
            e->apply_bespelled_effect(r);
        }
        c.check(f, r);
        EXPECT_EQ(f.draws() - before, c.draws) << c.what;
    }
}

// The first part covers effects that must do nothing on a hit that did not connect, the second an
// effect that alters another effect's rate.
TEST(BattleActiveEffects, MissedHitsAndAnotherEffectsValue) {
    ActiveFight f;
    // Three outcomes by four types make twelve applications in one shared fight, so a single stray
    // reaction from one of them would still be in the queues checked after the loops.
    for (int32_t missed : {D::HP_EFFECT_TYPE_MISS, D::HP_EFFECT_TYPE_IMMU, D::HP_EFFECT_TYPE_ABSOLULYMISS}) {
        for (int32_t type : {112, 113, 117, 118}) {
            // One argument list serves all four types, each reading its own positions. For 113 it
            // is a certain landing of the burn buff, so only the missed hit can hold it back.
            BattleEffectPtr e = f.effect(type, {1000, BURN_BUFF, 1, 5}, 101, 201);
            SpellResult r = f.hit(101, 201, 0, missed);
            const uint64_t before = f.draws();
            e->apply_bespelled_effect(r);
            // The outcome of the hit has to be tested before the landing roll. Rolling first and
            // dropping the result would queue nothing as well, but would shift the draws that
            // follow in the battle.
            EXPECT_EQ(f.draws(), before) << type << " " << missed;
        }
    }
    EXPECT_TRUE(f.unit(201).reflects().empty());
    EXPECT_TRUE(f.unit(101).reflects().empty());
    // Type 120 raises the trigger rate of the holder's first type-71 effect, every tick.
    f.buff(102, 906, {{71, {100, BURN_BUFF}}}, 1);
    BattleEffectPtr raise = f.effect(120, {71, 250}, 101, 102);
    raise->apply_effected();
    raise->apply_effected();
    auto* trigger =
        dynamic_cast<BattleEffectAttackOrBeDmgAddBuffCanBeEffect*>(f.unit(102).effectList().getEffect(71).get());
    // The cast yields null both when the unit has no type 71 effect and when it is of another
    // class, so the pointer is tested before its rate is read.
    ASSERT_TRUE(trigger);
    // The raise is added at each tick and not set once: 100 + 250 + 250 = 600.
    EXPECT_EQ(trigger->triggerRate(), 600);
    // Without such an effect nothing happens.
    f.effect(120, {30, 250}, 101, 103)->apply_effected();
}

// The buff goes to the caster's living team mates although the effect sits on the enemy that was
// hit. When there are more mates than places, members are removed at random until the count fits.
TEST(BattleActiveEffects, CasterTeamBuffKeepsAtMostItsReceivers) {
    struct Case {
        const char* what;
        // Read as a limit on the number of receivers. Values at or below 0 leave nobody, and
        // values above the number of candidates leave the list untouched.
        int32_t most;
        size_t receivers;
        uint64_t draws; // the roll, then one per member removed
    };
    // 101 casts; 102..105 are its living team mates (105 the leader at position 5).
    const Case cases[] = {
        {"more places than members: all, no removal", 9, 4, 1},
        {"two of four", 2, 2, 3},
        {"none", 0, 0, 5},
        {"a negative count keeps none", -1, 0, 5},
    };
    for (const Case& c : cases) {
        ActiveFight f;
        // The arguments are the mode, the chance per mille, the buff and the limit. With a chance
        // of 1000 the first draw is sure to succeed, so differences between rows come from the
        // limit alone.
        BattleEffectPtr e = f.effect(117, {1, 1000, HASTE_BUFF, c.most}, 101, 201);
        SpellResult r = f.hit(101, 201);
        const uint64_t before = f.draws();
        e->apply_bespelled_effect(r);
        size_t got = 0;
        for (int64_t id = 102; id <= 105; ++id) {
            got += queuedCount(f.unit(id), SpellReflectType::ADD_BUFF);
        }
        EXPECT_EQ(got, c.receivers) << c.what;
        // The caster is left out of the candidates, so it must stay without the buff even when
        // there is room for nine.
        EXPECT_EQ(queuedCount(f.unit(101), SpellReflectType::ADD_BUFF), 0u) << c.what;
        // With four candidates and two places there is one landing roll and two removals, 3 draws.
        // With no places all four are removed one by one, which makes 5: the roll is made before
        // the limit is looked at.
        EXPECT_EQ(f.draws() - before, c.draws) << c.what;
    }
    // Not the main target, not the first hit, or a mode the skill does not pass: nothing, no draw.
    ActiveFight f;
    BattleEffectPtr e = f.effect(117, {3, 1000, HASTE_BUFF, 9}, 101, 201);
    SpellResult r = f.hit(101, 201);
    const uint64_t before = f.draws();
    e->apply_bespelled_effect(r); // mode 3 wants a normal attack
    // The last argument turns this into a normal attack, which mode 3 accepts, so the cleared main
    // target flag below is the only thing left to stop the effect.
    r = f.hit(101, 201, 100, D::HP_EFFECT_TYPE_NORMAL, 1);
    r.p_isMainTarget = false;
    e->apply_bespelled_effect(r);
    // One comparison covers both calls: neither the wrong mode nor the secondary target may get as
    // far as the landing roll.
    EXPECT_EQ(f.draws(), before);
}

// The duration is found by walking the rows of one buff in numeric id order and adding up weights
// until the draw is reached. The order matters because the same draw must give the same duration
// in each run of a battle.
TEST(BattleActiveEffects, RandomDurationDrawsByWeightInRowIdOrder) {
    // Rows as read: ids out of order, one of another buff, and a row of weight whose time is 0.
    auto tables = BattleTables::fromTexts({{"buff_rand_duration_proto", R"({
        "10": {"buffid": 7, "time_s": 3000, "weight": 2},
        "9": {"buffid": 7, "time_s": 0, "weight": 1},
        "2": {"buffid": 7, "time_s": 1000, "weight": 1},
        "5": {"buffid": 8, "time_s": 9000, "weight": 5}})"}});
    // The rows below are read through this pointer, so a failed parse has to end the test here.
    ASSERT_TRUE(tables);
    // Sorted by id: 2 (1000, w1), 9 (0, w1), 10 (3000, w2); total 4. The draw is 1..4.
    for (int32_t seed = 1; seed < 40; ++seed) {
        // Two generators in the same state give the same number. The twin has to be copied after
        // seeding and before either is used; it then tells which draw the function is about to
        // make from the other.
        BattleRandom a;
        a.seed(seed, seed * 3, seed * 7);
        BattleRandom b = a;
        const int32_t w = b.uniform(4);
        // The running weights are 1, 2 and 4. A draw of 1 stops at id 2 and gives 1000. A draw of
        // 2 reaches id 9, whose time of 0 does not count as a result, so the walk goes on to id
        // 10; 3 and 4 land there directly. Ordering the ids as text would put 10 first and turn a
        // draw of 1 into 3000.
        const int32_t expected = w == 1 ? 1000 : 3000; // a draw of 2 meets the 0 row and takes the next
        EXPECT_EQ(BattleEffectActiveAddBuffRandDuration::drawDuration(tables->buffRandDurations(), 7, a), expected)
            << w;
    }
    // No rows: the draw over 0 still happens and gives no duration.
    BattleRandom r;
    r.seed(1, 2, 3);
    // Buff 77 has no rows, so the total weight is 0. The answer 0 stands for no duration, the same
    // value that a row may carry and that the walk passes over.
    EXPECT_EQ(BattleEffectActiveAddBuffRandDuration::drawDuration(tables->buffRandDurations(), 77, r), 0);
    EXPECT_EQ(r.draws(), 1u);
}

// One fight carries three attempts in a row: a buff that lands, a second one blocked by the first,
// and one refused by immunity on another unit.
TEST(BattleActiveEffects, RandomDurationBuffLandsQueuedWithItsDuration) {
    ActiveFight f;
    // The content's rows for buff 7: 1000, 2000, 3000 ms with weights 1, 1, 2.
    BattleEffectPtr e = f.effect(118, {HASTE_BUFF}, 101, 201);
    SpellResult r = f.hit(101, 201);
    const uint64_t before = f.draws();
    e->apply_bespelled_effect(r);
    EXPECT_EQ(f.draws() - before, 2u); // the landing roll, then the weight roll
    ASSERT_EQ(f.unit(201).reflects().size(), 1u);
    const SpellReflect& q = f.unit(201).reflects().front();
    // The duration travels with the reaction, so a separate kind is used: the buff id is in the
    // value, the drawn milliseconds are in the number, and the caster is kept as the source.
    EXPECT_EQ(q.p_type, SpellReflectType::ADD_BUFF_WITH_DURATION);
    EXPECT_EQ(q.p_value, HASTE_BUFF);
    EXPECT_TRUE(q.p_number == 1000 || q.p_number == 2000 || q.p_number == 3000) << q.p_number;
    EXPECT_EQ(q.p_unit, &f.unit(101));
    // The same buff only queued blocks a second one when the blocking type is given: the haste's
    // first effect is an attribute effect (type 1).
    BattleEffectPtr blocked = f.effect(118, {HASTE_BUFF, 1}, 101, 201);
    // The haste from the first attempt has not been carried out and sits only in the queue. The
    // blocking type must therefore be searched for in queued buffs as well as in those already on
    // the unit, or several hits in one step would each land it.
    const uint64_t mid = f.draws();
    blocked->apply_bespelled_effect(r);
    EXPECT_EQ(f.draws(), mid);
    EXPECT_EQ(f.unit(201).reflects().size(), 1u);
    // Immune to the buff's first state: nothing lands, nothing is drawn.
    f.buff(202, 905, {{41, {2}}}, 1);
    BattleEffectPtr immune = f.effect(118, {BURN_BUFF}, 101, 202);
    SpellResult r2 = f.hit(101, 202);
    const uint64_t late = f.draws();
    immune->apply_bespelled_effect(r2);
    EXPECT_EQ(f.draws(), late);
    EXPECT_TRUE(f.unit(202).reflects().empty());
}

// The HP effect.

namespace {

// Gives the caster round attributes so that the HP amounts can be worked out by hand: power 1000,
// defences 200 and 300, maximum HP 4000. The holder keeps the fight's own values, 100 of 100 HP
// for unit 201.
struct HpFight : ActiveFight {
    HpFight() {
        set32(101, A::ATTR_FORCE_POWER, 1000);
        set32(101, A::ATTR_FORCE_DEFENSE, 200);
        set32(101, A::ATTR_MAGIC_DEFENSE, 300);
        set64(101, A::ATTR_HPMAX, 4000);
        // A chance of 0 rules out critical results but not the roll, so tests built on this fight
        // still count one draw wherever the effect rolls.
        set32(101, A::ATTR_CRITICAL, 0);
        set32(101, A::ATTR_CRITICAL_DAMAGE, 1500);
    }
    // The cast is not checked at run time. It holds because the type passed on is fixed at 101,
    // the type of the HP effect; asking for another type through this helper would give a wrong
    // pointer.
    std::shared_ptr<BattleEffectActiveHP> hp(std::vector<int32_t> args, int64_t holder = 201) {
        return std::static_pointer_cast<BattleEffectActiveHP>(effect(101, std::move(args), 101, holder));
    }
};

} // namespace

// The second argument is a signed share per mille of a base chosen by the mode, negative for a
// loss. Mode 2 takes 1000 + 200 + 300 = 1500 as its base; mode 5 takes (200 + 300) / 2 = 250.
TEST(BattleActiveHpEffect, ModesWorkOutTheirAmount) {
    struct Case {
        const char* what;
        std::vector<int32_t> args;
        int64_t set; // from the skill's normal damage of 1000
    };
    // Caster: power 1000, defences 200 and 300, max HP 4000. Holder 201: HP 100 of 100.
    const Case cases[] = {
        {"1 the normal damage", {1, -500}, -500},  {"2 power and defences", {2, -1000}, -1500},
        {"3 half the power", {3, 1000}, 500},      {"4 the holder's max HP", {4, -500}, -50},
        {"5 half the defences", {5, -1000}, -250}, {"6 the holder's HP", {6, 500}, 50},
        {"7 the caster's max HP", {7, 100}, 400},  {"other modes the power", {9, 100}, 100},
    };
    for (const Case& c : cases) {
        HpFight f;
        auto e = f.hp(c.args);
        // The skill's normal damage is handed to each mode, but only mode 1 uses it as its base:
        // 1000 at -500 per mille is -500. The others read attributes of the caster or the holder.
        e->setHpEffectValue(1000);
        EXPECT_EQ(e->effectHp(), c.set) << c.what;
    }
    // Mode 2's sum of attributes is a 32-bit sum: it wraps.
    HpFight f;
    // Each value fits in 32 bits but 1000 + 2000000000 + 2000000000 = 4000001000 does not, and it
    // wraps to -294966296.
    f.set32(101, A::ATTR_FORCE_DEFENSE, 2000000000);
    f.set32(101, A::ATTR_MAGIC_DEFENSE, 2000000000);
    auto e = f.hp({2, 1000});
    e->setHpEffectValue(0);
    // The expected value is added up unsigned, where wrapping is defined, and converted
    // afterwards. The share of 1000 per mille passes the wrapped sum through unchanged.
    EXPECT_EQ(e->effectHp(), static_cast<int32_t>(uint32_t{1000} + 4000000000u));
}

// The cap is a share of the caster's power and limits the size of a change, not its direction. It
// asks for the switches in the arguments, a holder in position 5 and a holder that is not a
// player's unit.
TEST(BattleActiveHpEffect, TheBossCapOnlyForABossInTheLeaderSlot) {
    struct Case {
        const char* what;
        int64_t holder;
        std::vector<int32_t> args;
        int64_t in, out;
    };
    // Cap: power 1000 x 200 / 1000 = 200.
    const Case cases[] = {
        {"the boss at 5: a loss", 205, {6, 0, 1, 1, 200}, -900, -200},
        {"the boss at 5: a gain", 205, {6, 0, 1, 1, 200}, 900, 200},
        {"below the cap", 205, {6, 0, 1, 1, 200}, -50, -50},
        {"one switch off", 205, {6, 0, 1, 0, 200}, -900, -900},
        {"outside position 5", 201, {6, 0, 1, 1, 200}, -900, -900},
        {"a player's unit at 5", 105, {6, 0, 1, 1, 200}, -900, -900},
    };
    for (const Case& c : cases) {
        HpFight f;
        // The amount is passed in directly, so the share of 0 in the arguments has no part in the
        // result. -900 becomes -200 and 900 becomes 200, while -50 is inside the cap and comes
        // back as it was.
        EXPECT_EQ(f.hp(c.args, c.holder)->dealBossDamage(c.in), c.out) << c.what;
    }
}

// The sign of the amount decides which of the holder's attributes count. For a loss, the
// anti-critical chance and the critical damage reduction are subtracted from the caster's values;
// a gain ignores both.
TEST(BattleActiveHpEffect, TheCriticalRollAndItsChangeType) {
    struct Case {
        const char* what;
        int64_t amount;
        // All three are per mille. A critical loss of 100 with a reduction of 300 uses 1500 - 300
        // = 1200 and becomes 120; a reduction of 900 would give 600 and is held at 1000, so the
        // hit is marked critical without growing.
        int32_t crit, deCrit, deCritDamage;
        int64_t out;
        int32_t hpType;
        // Only amounts below 0 are losses, so 0 falls on the gain side and gets the recovery type.
        bool loss;
    };
    const Case cases[] = {
        {"a heal is not lowered by the holder's anti-crit", 100, 1000, 1000, 1000, 150,
         D::HP_EFFECT_TYPE_BUFF_RECOVER_CRITICAL, false},
        {"a loss is", -100, 1000, 1000, 0, -100, D::HP_EFFECT_TYPE_NORMAL, true},
        {"a critical loss", -100, 1000, 0, 300, -120, D::HP_EFFECT_TYPE_CRITICAL, true},
        {"the critical damage never goes below 1000", -100, 1000, 0, 900, -100, D::HP_EFFECT_TYPE_CRITICAL, true},
        {"0 is a gain of 0", 0, 0, 0, 0, 0, D::HP_EFFECT_TYPE_BUFF_RECOVER, false},
        {"any loss is a loss", -1, 0, 0, 0, -1, D::HP_EFFECT_TYPE_NORMAL, true},
    };
    for (const Case& c : cases) {
        HpFight f;
        f.set32(101, A::ATTR_CRITICAL, c.crit);
        f.set32(201, A::ATTR_DECRITICAL, c.deCrit);
        f.set32(201, A::ATTR_DECRITICAL_DAMAGE, c.deCritDamage);
        // The effect is set up as a loss, yet the rows with a positive amount are treated as
        // heals: the roll goes by the amount it is given, not by the effect's own arguments.
        auto e = f.hp({1, -1000});
        const uint64_t before = f.draws();
        const BattleEffectActiveHP::Rolled r = e->rollCritical(c.amount);
        // The draw is made even when the chance is 0 or certain, which keeps the random sequence
        // independent of the attributes.
        EXPECT_EQ(f.draws() - before, 1u) << c.what;
        EXPECT_EQ(r.amount, c.out) << c.what;
        EXPECT_EQ(r.hpType, c.hpType) << c.what;
        EXPECT_EQ(r.isLoss, c.loss) << c.what;
    }
}

// A unit with an effect of type 50 passes equal parts of a loss to its living team mates and keeps
// one part itself. Gains are not divided.
TEST(BattleActiveHpEffect, SharedDamageSplitsLossesOverLivingMates) {
    struct Case {
        int64_t damage;
        // A value of 0 marks the row in which nothing is shared and the holder keeps the whole
        // amount.
        int64_t each;
    };
    // Holder 101 with shared damage; 102, 103 and 104 alive, 105 dead.
    for (const Case& c : {Case{-100, -25}, Case{-10, -2}, Case{100, 0}}) {
        HpFight f;
        f.buff(101, 907, {{50, {}}}, 1);
        // The dead member is left out of both the divisor and the receivers, so the loss is split
        // by four: the holder and three mates.
        f.kill(105);
        auto e = f.effect(101, {1, -1000}, 201, 101);
        auto& hpEffect = static_cast<BattleEffectActiveHP&>(*e);
        const int64_t own = hpEffect.shareDamage(c.damage, 0, D::HP_EFFECT_TYPE_NORMAL);
        // Integer division drops the remainder: -10 over four units is -2 each, and the missing 2
        // are charged to nobody.
        EXPECT_EQ(own, c.each == 0 ? c.damage : c.each) << c.damage;
        for (int64_t id = 102; id <= 104; ++id) {
            EXPECT_EQ(queued(f.unit(id), SpellReflectType::HP_CHANGE), c.each) << c.damage << " " << id;
        }
        EXPECT_TRUE(f.unit(105).reflects().empty());
        // Self type 2 queues the holder's own change.
        hpEffect.shareDamage(-4, 2, 0);
        // With self type 0 above, the holder's part was only returned. With 2 it is queued too, so
        // its queue holds just -4 / 4 = -1, and nothing from the first call.
        EXPECT_EQ(queued(f.unit(101), SpellReflectType::HP_CHANGE), -1) << c.damage;
    }
}

TEST(BattleActiveHpEffect, OneShotAndLastingUseAndTheirDraws) {
    {
        // One-shot: the hit takes the rolled amount and its type; a gain heals.
        HpFight f;
        auto e = f.hp({1, -500});
        e->setHpEffectValue(1000);
        SpellResult r = f.hit(101, 201);
        const uint64_t before = f.draws();
        e->apply_bespelled_effect(r);
        EXPECT_EQ(f.draws() - before, 1u);
        // The amount of -500 reaches the hit as a positive damage of 500. Gains are stored as
        // positive numbers too, so the damage type is what tells them apart.
        EXPECT_EQ(r.p_damage, 500);
        EXPECT_EQ(r.p_damageType, D::HP_EFFECT_TYPE_NORMAL);
        auto heal = f.hp({3, 100});
        heal->setHpEffectValue(0);
        // The same result is passed on purpose: the heal overwrites both the damage and the type
        // left by the loss. Half of the power at 100 per mille is 50.
        heal->apply_bespelled_effect(r);
        EXPECT_EQ(r.p_damage, 50);
        EXPECT_EQ(r.p_damageType, D::HP_EFFECT_TYPE_BUFF_RECOVER);
    }
    {
        // Mode 6 weakens with the holder's HP, queues its change and draws nothing.
        HpFight f;
        f.set64(201, A::ATTR_HP, 80);
        auto e = f.hp({6, -500});
        const uint64_t before = f.draws();
        e->apply_effected();
        // The first tick only queued its change, so the holder's HP is lowered by hand for the
        // second. The base is read again at each tick: 80 gives -40 and 40 gives -20.
        f.set64(201, A::ATTR_HP, 40);
        e->apply_effected();
        EXPECT_EQ(f.draws(), before);
        EXPECT_EQ(queued(f.unit(201), SpellReflectType::HP_CHANGE), -40 - 20);
        EXPECT_EQ(e->get_sheid_damage_Value(), -20);
        EXPECT_EQ(f.draws(), before);
    }
    {
        // Mode 1 fixes its amount at its first tick and changes HP at once, one draw per tick.
        HpFight f;
        f.set32(101, A::ATTR_FORCE_POWER, 60);
        // Without defence the normal damage equals the power of 60, and half of it is the fixed
        // loss of 30.
        f.set32(201, A::ATTR_FORCE_DEFENSE, 0);
        auto e = f.hp({1, -500});
        const uint64_t before = f.draws();
        e->apply_effected();
        const int64_t fixed = e->effectHp();
        EXPECT_EQ(fixed, -30);
        EXPECT_EQ(f.unit(201).hp(), 70);
        // A hundredfold power would give a far larger loss if the amount were worked out again.
        // The second tick still takes 30, so HP goes from 70 to 40.
        f.set32(101, A::ATTR_FORCE_POWER, 6000);
        e->apply_effected();
        EXPECT_EQ(e->effectHp(), fixed);
        EXPECT_EQ(f.unit(201).hp(), 40);
        EXPECT_EQ(f.draws() - before, 2u);
    }
    {
        // An amount of 0 is worked out again on the next tick.
        HpFight f;
        auto e = f.hp({3, 1000});
        // Half of a power of 1 is 0 in integers. The amount 0 also means not yet worked out, so
        // the effect cannot keep it and computes it again when the power is 4000: 4000 / 2 = 2000.
        f.set32(101, A::ATTR_FORCE_POWER, 1);
        e->apply_effected();
        EXPECT_EQ(e->effectHp(), 0);
        f.set32(101, A::ATTR_FORCE_POWER, 4000);
        e->apply_effected();
        EXPECT_EQ(e->effectHp(), 2000);
        // The shield value of mode 3 is 0 with its one draw.
        const uint64_t before = f.draws();
        EXPECT_EQ(e->get_sheid_damage_Value(), 0);
        EXPECT_EQ(f.draws() - before, 1u);
    }
}

} // namespace kt::testing

namespace kt::testing {

// Checks the static tables of the effect manager: which types can be made, on which side of the
// active flag they fall, how the arguments of two levels are merged and how they are shown as
// text.
TEST(BattleActiveEffects, TheFactoryMakesTheseFamiliesAndMergesTheirAdditions) {
    ActiveFight f;
    LogCapture log;
    const std::vector<int32_t> active = {101, 102, 103, 104, 105, 107, 108, 109, 112,
                                         113, 114, 115, 116, 117, 118, 120, 122, 123};
    const std::vector<int32_t> passive = {30, 304, 85, 40, 54, 303, 37, 78, 74, 92, 71, 36, 51, 52, 56, 96, 75, 66, 80};
    for (int32_t type : active) {
        // One generous argument list is used for all types, so each constructor finds the
        // positions it reads. The values themselves are not under test.
        BattleEffectPtr e = f.effect(type, {1, 1001, 1, 1, 1, 1}, 101, 201);
        ASSERT_TRUE(e) << type;
        EXPECT_TRUE(e->IsActive) << type;
        EXPECT_EQ(e->EffectType, type);
    }
    for (int32_t type : passive) {
        BattleEffectPtr e = f.effect(type, {1, 1001, 1, 1, 1, 1}, 101, 201);
        ASSERT_TRUE(e) << type;
        EXPECT_FALSE(e->IsActive) << type;
    }
    EXPECT_FALSE(engine::Console::contains("is not built yet"));

    // The addition is merged into the values in place. Depending on the type, a position is
    // summed, replaced or kept: 101 takes the new mode and sums the share, {1, -500} with {4,
    // -100} giving {4, -600}, while 113 sums the chance and keeps buff 7.
    struct Merge {
        int32_t type;
        std::vector<int32_t> values, add, out;
        // Marks types that have no merge rule: they log an error and leave the values as they
        // were.
        bool error = false;
    };
    const Merge merges[] = {
        {101, {1, -500}, {4, -100}, {4, -600}},
        {102, {1, 1001, 3000}, {0, 0, 500}, {1, 1001, 3500}},
        {103, {5}, {9}, {9}},
        {104, {5}, {9}, {5}},
        {105, {5}, {9}, {14}},
        {107, {1, 100, 300}, {9, 10, 20}, {1, 110, 320}},
        {108, {1, 100}, {9, 10}, {1, 110}},
        {109, {500, 300}, {10, 20}, {510, 320}},
        {112, {1, 40}, {9, 10}, {1, 50}},
        {113, {500, 7}, {100, 3}, {600, 7}},
        {114, {500}, {100}, {600}},
        {115, {30}, {5}, {35}},
        {116, {30}, {5}, {35}},
        {117, {1, 500, 7, 2}, {9, 100, 9, 9}, {1, 600, 7, 2}},
        {118, {7, 1}, {9, 9}, {7, 1}},
        {123, {}, {9}, {}},
        {120, {71, 5}, {1, 1}, {71, 5}, true},
        {122, {}, {1}, {}, true},
        {30, {1, 500, 7, 0}, {9, 100, 9, 9}, {1, 600, 7, 0}},
        {40, {1, 500, 7}, {9, 100, 9}, {1, 600, 7}},
        {37, {500, 7}, {100, 9}, {600, 7}},
        {54, {7}, {9}, {7}},
        {36, {300}, {50}, {350}},
        {51, {300}, {50}, {300}},
        {52, {300}, {50}, {300}},
        {56, {300, 1}, {50, 1}, {300, 1}},
        {304, {1}, {1}, {1}, true},
        {85, {1}, {1}, {1}, true},
        {303, {1}, {1}, {1}, true},
        {78, {1}, {1}, {1}, true},
        {74, {1}, {1}, {1}, true},
        {92, {1}, {1}, {1}, true},
        {71, {1}, {1}, {1}, true},
        {96, {1}, {1}, {1}, true},
        {75, {1}, {1}, {1}, true},
        {66, {1}, {1}, {1}, true},
        {80, {1}, {1}, {1}, true},
    };
    for (const Merge& m : merges) {
        // Messages are searched as substrings, and the text for type 30 is also the start of the
        // text for 304. Clearing before each row keeps a message from another row from being
        // counted.
        engine::Console::clearCaptured();
        std::vector<int32_t> v = m.values;
        BattleEffectManager::effect_values_add(m.type, v, m.add);
        EXPECT_EQ(v, m.out) << m.type;
        EXPECT_EQ(engine::Console::contains(fmt::format("Error values_add EffectType: {}", m.type)), m.error) << m.type;
        EXPECT_FALSE(engine::Console::contains("is not built yet")) << m.type;
    }

    struct Tip {
        int32_t type;
        std::vector<int32_t> args;
        // Not a plain subscript for each type: 101 answers with its share for index 3 although it
        // has two arguments, 103 accepts -1, and 108 shows its second argument for index 0. For
        // 107 the index does pick the value.
        int32_t index;
        // Shares are shown without their sign, so -125 reads 12.5%. Types 109 and 37 give whole
        // percents, 255 becoming 25%, and types without a text give an empty string.
        std::string text;
    };
    const Tip tips[] = {
        {101, {1, -125}, 3, "12.5%"},
        {103, {40}, -1, "40"},
        {105, {30}, 0, "30"},
        {107, {1, 100, 150}, 2, "15%"},
        {108, {1, 125}, 0, "12.5%"},
        {109, {1, 255}, 1, "25%"},
        {112, {1, 40}, 0, "40"},
        {113, {125, 7}, 1, "12.5%"},
        {117, {1, 300, 7}, 0, "30%"},
        {30, {1, 125, 7}, 0, "12.5%"},
        {40, {1, 125, 7}, 0, "12.5%"},
        {37, {255, 7}, 0, "25%"},
        {104, {1}, 0, ""},
        {114, {1}, 0, ""},
        {118, {7}, 0, ""},
        {36, {300}, 0, ""},
    };
    for (const Tip& t : tips) {
        EXPECT_EQ(BattleEffectManager::getEffectArgDesc(t.type, t.args, t.index), t.text) << t.type;
    }
}

} // namespace kt::testing

namespace kt::testing {

TEST(BattleActiveHpEffect, ASkillBuffCarriesItsHpAmountAndBurstToTheHit) {
    ActiveFight f;
    SkillBuffData d;
    d.m_buffId = 910;
    d.m_type = 2;
    d.m_duration_type = 3;
    // Four slots, with the argument lists matched by index. A type of 0 leaves its slot empty.
    d.m_skilleffectData.m_types = {101, 107, 0, 0};
    d.m_skilleffectData.m_argsList[0] = {1, -1000};
    d.m_skilleffectData.m_argsList[1] = {2, 10, 250};
    BattleBuff buff(f.unit(201), &f.unit(101), d, true);
    EXPECT_EQ(BattleEffectActiveBurst::burstOf(&buff), 250);
    EXPECT_EQ(BattleEffectActiveBurst::burstOf(nullptr), 0);
    // Finds the type 101 effect inside the buff and hands it the skill's normal damage. At -1000
    // per mille in mode 1 the whole 400 becomes a loss.
    BattleEffectActiveHP::setHpEffectValue(buff, 400);
    auto* hp = dynamic_cast<BattleEffectActiveHP*>(BattleEffectManager::getEffect(101, *buff.effects()).get());
    ASSERT_TRUE(hp);
    EXPECT_EQ(hp->effectHp(), -400);
    // A buff without the types changes nothing and answers no burst.
    SkillBuffData plain = d;
    // The argument lists are still those copied from the first buff. Only the types differ, so the
    // answer of 0 below shows that the lookup goes by type and not by leftover arguments.
    plain.m_skilleffectData.m_types = {116, 0, 0, 0};
    BattleBuff other(f.unit(201), &f.unit(101), plain, true);
    BattleEffectActiveHP::setHpEffectValue(other, 400);
    EXPECT_EQ(BattleEffectActiveBurst::burstOf(&other), 0);
}

} // namespace kt::testing

// The fighting rules of a unit: attack timing and skill choice, the damage formulas with their
// order of draws, the cast phases, HP and AP, and the reactions applied in the unit's step.
#include "BattleTestSupport.h"

#include "battle/core/BattleStatuMachine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/SpellEffectDefine.h"

namespace kt::testing {

using A = AttrKeyDefine;
using S = BattleStatu;

namespace {

void set(BattleBaseController& u, int32_t key, int32_t v) {
    u.p_creature->p_Data->update(key, World::AttrValue(v));
}
void set64(BattleBaseController& u, int32_t key, int64_t v) {
    u.p_creature->p_Data->update(key, World::AttrValue(v));
}

// Records what the rules show over units.
struct FlyDisplay final : NullBattleDisplay {
    explicit FlyDisplay(BattleDeferred& d) : NullBattleDisplay(d) {}
    void showBattleFly(BattleCreature& c, BattleFly::BattleFlyType kind, int64_t v1, int64_t v2, int64_t) override {
        flies.push_back({c.Id, static_cast<int32_t>(kind), v1, v2});
        if (onFly) {
            onFly();
        }
    }
    void showBattleResistFly(BattleCreature& c, int32_t effectType, int32_t rateDec) override {
        resists.push_back({c.Id, effectType, rateDec});
    }
    struct Fly {
        int64_t id;
        int32_t kind;
        int64_t v1;
        int64_t v2;
        bool operator==(const Fly&) const = default;
    };
    std::vector<Fly> flies;
    struct Resist {
        int64_t id;
        int32_t type;
        int32_t rate;
        bool operator==(const Resist&) const = default;
    };
    std::vector<Resist> resists;
    std::function<void()> onFly;
};

} // namespace

TEST(BattleRules, AttackSpeedScalesTimes) {
    StartedFight f;
    BattleBaseController& u = f.unit(101);
    set(u, A::ATTR_ATTACK_CD, 1000);
    struct Case {
        int32_t speed;
        int32_t fac;
        int64_t x;
    };
    for (Case c : {Case{0, 1200, 1000}, Case{500, 1200, 625}, Case{500, 1000, 666}, Case{500, 500, 800},
                   Case{-500, 1200, 1600}, Case{-9000, 1200, 11800}, Case{-20000, 1200, 11800},
                   // The cap keeps the normal attack interval at 500 ms or more.
                   Case{5000, 1200, 500}}) {
        set(u, A::ATTR_ATTACK_SPEED, c.speed);
        EXPECT_EQ(u.getAttackSpeedX1k(c.fac), c.x) << c.speed << " " << c.fac;
    }
    // An attack interval of 0 with a speed bonus: the divisions by 0 give 0, the cap becomes -833
    // and the factor 1000000000 / 400, without a fault.
    set(u, A::ATTR_ATTACK_CD, 0);
    set(u, A::ATTR_ATTACK_SPEED, 300);
    EXPECT_EQ(u.getAttackSpeedX1k(1200), 2500000);
}

TEST(BattleRules, TheNextSkillWaitsForTheTimerAndNeedsAHundredAp) {
    StartedFight f;
    BattleBaseController& u = f.unit(101);
    set(u, A::ATTR_FIRST_ATTACK_CD, 1500);
    set(u, A::ATTR_ATTACK_CD, 1000);
    set(u, A::ATTR_ATTACK_SPEED, 0);
    set(u, A::ATTR_AP, 150);
    // Before 1500 ms of battle time nothing is due, whatever the AP.
    EXPECT_LT(f.core().BattleTime(), 1500);
    EXPECT_EQ(u.getIntervalSkill(), 0);
    while (f.core().BattleTime() < 1500) {
        f.steps(1);
    }
    set(u, A::ATTR_AP, 150);
    EXPECT_TRUE(u.isIntervalAttackTime());
    EXPECT_EQ(u.getIntervalSkill(), 2);
    set(u, A::ATTR_AP, 99);
    EXPECT_EQ(u.getIntervalSkill(), 1);
    // After a release the timer needs more than X(1200) x interval / 1000 ms.
    u.setNormalCD(f.core().BattleTime());
    EXPECT_FALSE(u.isIntervalAttackTime());
    // A leader never takes the AP path.
    BattleBaseController& lord = f.unit(105);
    set(lord, A::ATTR_AP, 300);
    set(lord, A::ATTR_FIRST_ATTACK_CD, 0);
    lord.setNormalCD(-1);
    EXPECT_EQ(lord.getIntervalSkill(), 1);
}

TEST(BattleRules, ManualCastsCheckUsesUnlessForced) {
    StartedFight f;
    BattleBaseController& lord = f.unit(105);
    set(lord, A::ATTR_ATTACK_INITCD, 0);
    auto skill = lord.getSkill(2);
    ASSERT_TRUE(skill);
    skill->setUsedTimes(1);
    skill->setCanUseTimes(1);
    EXPECT_EQ(lord.manualcast_immediately(2, false, false), 10105);
    EXPECT_EQ(lord.skillSetId(), 0);
    // A replayed cast is forced: no use left and no cooldown matter.
    EXPECT_EQ(lord.manualcast_immediately(2, false, true), 0);
    EXPECT_EQ(lord.skillSetId(), 2);
    // The same skill again is refused while it is chosen.
    EXPECT_EQ(lord.manualcast_immediately(2, false, false), -1);
    f.kill(105);
    EXPECT_EQ(lord.manualcast_immediately(2, false, false), 10101);
}

TEST(BattleRules, CorePhasesOfTheFormula) {
    StartedFight f;
    BattleBaseController& c = f.unit(101);
    BattleBaseController& t = f.unit(201);
    int32_t base = 0;
    int64_t rate = 0;
    struct Case {
        int32_t power, defence, cForce, tForce, spike, armor, skillRate, skillBase;
        int64_t crit;
        bool hujia;
        int64_t expected;
    };
    for (Case k : {
             Case{1000, 400, 0, 0, 0, 0, 100, 0, 1000, true, 600},   // attack minus defence
             Case{1000, 400, 0, 0, 0, 0, 100, 25, 1000, true, 625},  // plus the flat damage
             Case{300, 400, 0, 0, 0, 0, 100, 7, 1000, true, 7},      // never below 0, flat stays
             Case{1000, 400, 0, 0, 0, 10, 100, 0, 1000, true, 450},  // 10 armour: 75 %
             Case{1000, 400, 0, 0, 0, 10, 100, 0, 1000, false, 600}, // armour not asked
             Case{1000, 400, 0, 0, 30, 0, 100, 0, 1000, true, 600},  // piercing never above 100 %
             Case{1000, 400, 0, 0, 0, 45, 100, 9, 1000, true, 9},    // from 40 points only the flat
             Case{1000, 400, 80, 0, 0, 0, 100, 0, 1000, true, 900},  // level difference capped at +50
             Case{1000, 400, 0, 90, 0, 0, 100, 0, 1000, true, 300},  // and at -50
             Case{1000, 400, 0, 0, 0, 0, 150, 0, 1500, true, 1350},  // rate and critical damage
         }) {
        set(c, A::ATTR_FORCE_POWER, k.power);
        set(t, A::ATTR_FORCE_DEFENSE, k.defence);
        set(c, A::ATTR_FORCE, k.cForce);
        set(t, A::ATTR_FORCE, k.tForce);
        set(c, A::ATTR_SPIKE, k.spike);
        set(t, A::ATTR_ARMOR, k.armor);
        EXPECT_EQ(c.calcNormalDamage(c, t, base, rate, k.skillBase, k.skillRate, k.crit, 0, k.hujia), k.expected)
            << k.power << " " << k.armor << " " << k.cForce << " " << k.tForce;
    }
    EXPECT_EQ(BattleBaseController::damageFlaot2Int(0.4), 1);
    EXPECT_EQ(BattleBaseController::damageFlaot2Int(-0.4), -1);
    EXPECT_EQ(BattleBaseController::damageFlaot2Int(-2.9), -2);
}

TEST(BattleRules, OneTargetDrawsInTheFixedOrder) {
    StartedFight f;
    BattleBaseController& c = f.unit(101);
    BattleBaseController& t = f.unit(201);
    std::vector<DrawRecord> trace;
    f.core().random().setTrace(&trace);
    set(c, A::ATTR_FORCE_HIT, 1000);
    set(t, A::ATTR_DODGE, 0);
    set(c, A::ATTR_FORCE_POWER, 0);
    set(c, A::ATTR_CRITICAL, 0);
    auto sites = [&trace] {
        std::vector<DrawSite> out;
        for (const auto& d : trace) {
            out.push_back(d.site);
        }
        trace.clear();
        return out;
    };
    // The skill with a buff: buff, direct hit, dodge, critical; its flat damage of 10 needs no
    // normalising draw.
    auto skill = c.getSkill(2);
    ASSERT_TRUE(skill);
    SpellResult r = c.caclSpellResult(c, t, *skill, true);
    EXPECT_EQ(sites(),
              (std::vector<DrawSite>{DrawSite::BUFF, DrawSite::DIRECT_HIT, DrawSite::DODGE, DrawSite::CRITICAL}));
    EXPECT_EQ(r.p_damage, 10);
    EXPECT_EQ(r.p_damageType, BattleDefine::HP_EFFECT_TYPE_NORMAL);
    EXPECT_EQ(r.p_buffType, r.p_buffAdd ? SpellBuffedType::ADDED : SpellBuffedType::NULL_TYPE);
    // The normal attack deals nothing: 1 to 10, drawn last.
    r = c.caclSpellResult(c, t, *c.getSkill(1), true);
    EXPECT_EQ(sites(),
              (std::vector<DrawSite>{DrawSite::DIRECT_HIT, DrawSite::DODGE, DrawSite::CRITICAL, DrawSite::NORMALIZE}));
    EXPECT_GE(r.p_damage, 1);
    EXPECT_LE(r.p_damage, 10);
    // A sure miss (hit 0 against dodge 1000) draws no critical and drops the buff; a physical
    // caster's miss shows as a miss, a magic caster's as immune.
    set(c, A::ATTR_FORCE_HIT, 0);
    set(t, A::ATTR_DODGE, 1000);
    r = c.caclSpellResult(c, t, *skill, true);
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace.back().site, DrawSite::DODGE);
    EXPECT_EQ(r.p_damageType, BattleDefine::HP_EFFECT_TYPE_MISS);
    EXPECT_FALSE(r.p_buffAdd);
    EXPECT_EQ(r.p_buffType, SpellBuffedType::NULL_TYPE);
    c.p_classType = 2;
    set(c, A::ATTR_MAGIC_HIT, 0);
    set(t, A::ATTR_RESIST, 1000);
    r = c.caclSpellResult(c, t, *skill, true);
    EXPECT_EQ(r.p_damageType, BattleDefine::HP_EFFECT_TYPE_IMMU);
    f.core().random().setTrace(nullptr);
}

TEST(BattleRules, HpChangesHealsAndDeath) {
    StartedFight f;
    BattleBaseController& u = f.unit(201);
    set64(u, A::ATTR_HPMAX, 1000);
    set64(u, A::ATTR_HP, 200);
    EXPECT_EQ(u.procHpChange(BattleDefine::HP_EFFECT_TYPE_BUFF_RECOVER, 5000, nullptr, false), 800);
    EXPECT_EQ(u.hp(), 1000);
    EXPECT_EQ(u.procHpChange(0, 300, nullptr, false), 0);
    EXPECT_EQ(u.procHpChange(BattleDefine::HP_EFFECT_TYPE_NORMAL, 0, nullptr, false), 0);
    set64(u, A::ATTR_HP, 200);
    EXPECT_EQ(u.procHpChange(BattleDefine::HP_EFFECT_TYPE_NORMAL, 300, &f.unit(101), false), -200);
    EXPECT_TRUE(u.isDead());
    EXPECT_EQ(u.statu(), S::STATU_DEAD);
    EXPECT_EQ(u.procHpChange(BattleDefine::HP_EFFECT_TYPE_BUFF_RECOVER, 50, nullptr, false), 0);
}

TEST(BattleRules, ApGainsAndCosts) {
    StartedFight f;
    BattleBaseController& u = f.unit(101);
    set(u, A::ATTR_AP, 30);
    u.procApChange(-100);
    EXPECT_EQ(u.ap(), 0);
    u.procApChange(250);
    EXPECT_EQ(u.ap(), 250); // no upper bound
    BattleBaseController& lord = f.unit(105);
    set(lord, A::ATTR_AP, 0);
    lord.procApChange(25);
    EXPECT_EQ(lord.ap(), 0);
    // A hit's AP: the first delivery of a real hit gives the target 25, a later split copy none,
    // a miss none, and the caster's front-rank bonus 25.
    BattleBaseController& t = f.unit(201);
    set64(t, A::ATTR_HPMAX, 100000);
    set64(t, A::ATTR_HP, 100000);
    set(t, A::ATTR_AP, 0);
    set(u, A::ATTR_AP, 0);
    auto skill = u.getSkill(1);
    SpellResult hit(&u, &t, skill.get(), true);
    hit.p_damageType = BattleDefine::HP_EFFECT_TYPE_NORMAL;
    hit.p_damage = 40;
    hit.p_casterAPType = BattleDefine::AP_TYPE::AP_TYPE_FRONTADD;
    SpellResult copy = BattleBaseController::caclSplitSpellResult(hit, 2);
    EXPECT_EQ(hit.p_damage, 20);
    EXPECT_EQ(copy.p_damage, 20);
    EXPECT_EQ(copy.p_DispatchTimes, 2);
    EXPECT_EQ(copy.p_casterAPType, BattleDefine::AP_TYPE::AP_TYPE_NULL);
    t.procSpellResult(hit);
    EXPECT_EQ(t.ap(), 25);
    EXPECT_EQ(u.ap(), 25);
    EXPECT_EQ(u.total_damage, 20);
    t.procSpellResult(copy);
    EXPECT_EQ(t.ap(), 25);
    EXPECT_EQ(t.hp(), 100000 - 40);
    SpellResult miss(&u, &t, skill.get(), true);
    miss.p_damageType = BattleDefine::HP_EFFECT_TYPE_MISS;
    t.procSpellResult(miss);
    EXPECT_EQ(t.ap(), 25);
    // A zero-damage result of damage type 0 from an enemy-side skill gives 25.
    SpellResult none(&u, &t, skill.get(), true);
    t.procSpellResult(none);
    EXPECT_EQ(t.ap(), 50);
}

TEST(BattleRules, DelayedHitsWaitTheirTime) {
    StartedFight f;
    BattleBaseController& u = f.unit(101);
    BattleBaseController& t = f.unit(201);
    set64(t, A::ATTR_HPMAX, 100000);
    set64(t, A::ATTR_HP, 100000);
    SpellResult r(&u, &t, u.getSkill(1).get(), false);
    r.p_damageType = 1;
    r.p_damage = 10;
    r.p_delayTime = 100;
    t.procSpellResult(r);
    EXPECT_EQ(t.delayedResultCount(), 1u);
    EXPECT_EQ(t.hp(), 100000);
    t.useDelaySpellResult();
    EXPECT_EQ(t.hp(), 100000);
    f.steps(4); // 120 ms later the unit's own step applies it
    EXPECT_EQ(t.delayedResultCount(), 0u);
}

TEST(BattleRules, ReactionsAreSummedAndAppliedInOrder) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    FlyDisplay display(b.battle->context().deferred());
    b.battle->context().setDisplay(&display);
    b.startFight();
    BattleBaseController& u = b.unit(201);
    set64(u, A::ATTR_HPMAX, 10000);
    set64(u, A::ATTR_HP, 5000);
    using T = SpellReflectType;
    for (int64_t v : {10, 20, 30}) {
        u.addSpellReflectEffect(SpellReflect{T::SUCK_HP, v, &u});
    }
    u.addSpellReflectEffect(SpellReflect{T::HP_CHANGE, 50, &b.unit(101)});
    u.addSpellReflectEffect(SpellReflect{T::HP_CHANGE, -20});
    u.addSpellReflectEffect(SpellReflect{T::HP_CHANGE, -30});
    display.flies.clear();
    u.useAllReflect();
    using F = FlyDisplay::Fly;
    EXPECT_EQ(display.flies, (std::vector<F>{F{201, 1, 101, 60}, F{201, 1, 102, 50}, F{201, 1, 1, -50}}));
    EXPECT_EQ(u.hp(), 5060);
    EXPECT_TRUE(u.reflects().empty());
    // A reflected hit that kills ends the application; the rest is dropped.
    set64(u, A::ATTR_HP, 10);
    u.addSpellReflectEffect(SpellReflect{T::DAMAGE_REFLECT, 100, &b.unit(101)});
    u.addSpellReflectEffect(SpellReflect{T::SUCK_HP, 500, &u});
    u.useAllReflect();
    EXPECT_TRUE(u.isDead());
    EXPECT_TRUE(u.reflects().empty());
    b.battle->context().setDisplay(nullptr);
}

TEST(BattleRules, CastPhasesScaleWithAttackSpeed) {
    StartedFight f;
    BattleBaseController& u = f.unit(101);
    // Skill 2: wind-up 600 ms, channel 2000 ms with a hit every 500 ms.
    set(u, A::ATTR_ATTACK_CD, 1000);
    set(u, A::ATTR_ATTACK_SPEED, 500);
    u.m_moveToTargetTag = false;
    u.setSkillSetId(2);
    u.procCastSetSkill();
    ASSERT_EQ(u.statu(), S::STATU_SKILL);
    EXPECT_TRUE(u.isChanting());
    EXPECT_EQ(u.skillChant(), 800 * 600 / 1000);
    // The wind-up runs down; the release starts the channel.
    for (int i = 0; i < 16 && u.isChanting(); ++i) {
        f.steps(1);
    }
    EXPECT_FALSE(u.isChanting());
    EXPECT_TRUE(u.isSkillGoing());
    EXPECT_LE(u.skillDuration(), 666 * 2000 / 1000);
    EXPECT_GT(u.skillDuration(), 666 * 2000 / 1000 - 60);
    EXPECT_EQ(u.lastAttackTime(), f.core().BattleTime());
    // Interrupted, the cast is gone at once.
    u.interrupt_skill();
    EXPECT_EQ(u.statu(), S::STATU_IDLE);
    EXPECT_FALSE(u.castingSkill());
}

TEST(BattleRules, AChannelSplitsItsDamageOverItsHits) {
    StartedFight f;
    BattleBaseController& u = f.unit(101);
    BattleBaseController& lord = f.unit(205);
    // No miss, no critical: skill 2 deals (1000 x 150 %) + 10 = 1510, in 2000 / 500 + 1 = 5 parts.
    set(u, A::ATTR_FORCE_POWER, 1000);
    set(u, A::ATTR_FORCE_HIT, 1000);
    set(u, A::ATTR_CRITICAL, 0);
    set(u, A::ATTR_ATTACK_SPEED, 0);
    set(lord, A::ATTR_FORCE_DEFENSE, 0);
    set(lord, A::ATTR_DODGE, 0);
    set64(lord, A::ATTR_HPMAX, 1000000);
    set64(lord, A::ATTR_HP, 1000000);
    u.setSkillSetId(2);
    u.procCastSetSkill();
    ASSERT_EQ(u.statu(), S::STATU_SKILL);
    std::vector<int64_t> hits;
    int64_t last = lord.hp();
    for (int i = 0; i < 120 && u.castingSkill(); ++i) {
        f.steps(1);
        if (lord.hp() != last) {
            hits.push_back(last - lord.hp());
            last = lord.hp();
        }
    }
    // The release and copies at +510, +1020 and +1530 ms; the next would come at +2040, after the
    // channel's 2000 ms ran out in 30 ms steps, so the fifth part is never dealt.
    EXPECT_EQ(hits, (std::vector<int64_t>{302, 302, 302, 302}));
}

TEST(BattleRules, BuffsComeThroughReactionsAndFromTheServer) {
    StartedFight f;
    BattleBaseController& u = f.unit(201);
    BattleBaseController& caster = f.unit(101);
    // Buff 7 (content): rate 1000 without resistance always lands; it is queued, not added at once.
    EXPECT_TRUE(u.addSpellReflectBuffFromEnemy(7, &caster, 1000, -1));
    EXPECT_TRUE(u.addSpellReflectBuffFromEnemy(7, &caster, 1000, 500));
    EXPECT_EQ(u.buffCount(), 0);
    EXPECT_FALSE(u.addSpellReflectBuffFromEnemy(7, &caster, 0, -1));
    EXPECT_EQ(u.reflects().size(), 2u);
    u.useAllReflect();
    // Combine type 3: the second replaces the first, with the reaction's own duration.
    ASSERT_EQ(u.buffCount(), 1);
    EXPECT_EQ(u.buffMgr().buffs().front()->p_durationTime, 500);
    EXPECT_EQ(u.buffMgr().buffs().front()->getKey(), "101b7");
    // The server removes it by caster and buff id, and adds the buff of a caster's skill.
    u.procRemoveBuffFromServer(101, 0, 7);
    EXPECT_EQ(u.buffCount(), 0);
    u.procAddBuffFromServer(101, 2, 0);
    ASSERT_EQ(u.buffCount(), 1);
    EXPECT_EQ(u.buffMgr().buffs().front()->p_buffid, 1);
    u.procAddBuffFromServer(999, 2, 0); // an unknown caster is logged and ignored
    EXPECT_EQ(u.buffCount(), 1);
}

// Every way a buff from another unit comes meets one landing rule: a guild boss battle drops the
// attackers' harmful buffs undrawn and unlabelled (a heavy hit's buff back on its caster is dropped
// for the defenders' side), immunity refuses without a draw, and resistance lowers the chance of
// the one draw. Each way shows its refusal (or not) and lands or queues what passes. The buff is
// the shipped Stunning Volley's stun, certain but for the rule.
TEST(BattleRules, EveryWayABuffFromAnotherUnitComesMeetsOneLandingRule) {
    enum Way { SKILL_HIT, FROM_ENEMY, REFLECTED, HEAVY_HIT, AFTER_MISS };
    enum Guard { UNGUARDED, IMMUNE, RESISTS };
    constexpr auto GB = BattleType::GUILDBOSS;
    constexpr auto FIELD = BattleType::FEILD_1V1;
    using SBT = SpellBuffedType;
    struct Case {
        Way way;
        BattleType battle;
        Guard guard;
        bool lands;
        uint64_t draws;
        // The resist label over the receiver (0 for none), or for a skill hit its outcome.
        int32_t label;
        SBT hitOutcome;
    };
    const Case cases[] = {
        {SKILL_HIT, FIELD, UNGUARDED, true, 1, 0, SBT::ADDED},
        {SKILL_HIT, FIELD, IMMUNE, false, 0, 0, SBT::STUN_RESIST},
        {SKILL_HIT, FIELD, RESISTS, false, 1, 0, SBT::STUN_RESIST},
        {SKILL_HIT, GB, UNGUARDED, false, 0, 0, SBT::IMMU},
        {FROM_ENEMY, FIELD, UNGUARDED, true, 1, 0, SBT::NULL_TYPE},
        {FROM_ENEMY, FIELD, IMMUNE, false, 0, 10000, SBT::NULL_TYPE},
        {FROM_ENEMY, FIELD, RESISTS, false, 1, 1000, SBT::NULL_TYPE},
        {FROM_ENEMY, GB, UNGUARDED, false, 0, 0, SBT::NULL_TYPE},
        {REFLECTED, FIELD, UNGUARDED, true, 1, 0, SBT::NULL_TYPE},
        {REFLECTED, FIELD, IMMUNE, false, 0, 10000, SBT::NULL_TYPE},
        {REFLECTED, FIELD, RESISTS, false, 1, 1000, SBT::NULL_TYPE},
        {REFLECTED, GB, UNGUARDED, false, 0, 0, SBT::NULL_TYPE},
        {HEAVY_HIT, FIELD, UNGUARDED, true, 0, 0, SBT::NULL_TYPE},
        {HEAVY_HIT, FIELD, IMMUNE, false, 0, 10000, SBT::NULL_TYPE},
        {HEAVY_HIT, FIELD, RESISTS, true, 0, 0, SBT::NULL_TYPE},
        {HEAVY_HIT, GB, UNGUARDED, false, 0, 0, SBT::NULL_TYPE},
        {AFTER_MISS, FIELD, UNGUARDED, true, 1, 0, SBT::NULL_TYPE},
        {AFTER_MISS, FIELD, IMMUNE, false, 0, 0, SBT::NULL_TYPE},
        {AFTER_MISS, FIELD, RESISTS, false, 1, 0, SBT::NULL_TYPE},
        {AFTER_MISS, GB, UNGUARDED, false, 0, 0, SBT::NULL_TYPE},
    };
    constexpr int32_t STUN_BUFF = 3;
    constexpr int32_t STUN = SpellEffectDefine::SPELL_EFFECT_DEACTIVE_STUN;
    constexpr int32_t STUN_KEY = 5;
    for (const Case& c : cases) {
        const std::string what = fmt::format("way {} battle {} guard {}", static_cast<int>(c.way),
                                             static_cast<int>(c.battle), static_cast<int>(c.guard));
        TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}, 13001, c.battle));
        FlyDisplay display(b.battle->context().deferred());
        b.battle->context().setDisplay(&display);
        b.startFight();
        // The attackers' 101 gives to the defenders' 201, but for the heavy hit, which the
        // defenders' 201 deals to 101, whose effect puts the buff back on 201.
        const int64_t giverId = c.way == HEAVY_HIT ? 201 : 101;
        const int64_t holderId = c.way == HEAVY_HIT ? 101 : 201;
        const int64_t receiverId = c.way == REFLECTED ? 101 : 201;
        BattleBaseController& giver = b.unit(giverId);
        BattleBaseController& holder = b.unit(holderId);
        BattleBaseController& receiver = b.unit(receiverId);
        if (c.guard == IMMUNE) {
            giveBuff(b, receiverId, receiverId, 980, 41, {STUN_KEY});
        } else if (c.guard == RESISTS) {
            giveBuff(b, receiverId, receiverId, 980, 18, {STUN_KEY, 1000});
        }
        if (c.way == REFLECTED || c.way == HEAVY_HIT || c.way == AFTER_MISS) {
            const int32_t type = c.way == REFLECTED ? 28 : c.way == HEAVY_HIT ? 58 : 306;
            const std::vector<int32_t> args =
                c.way == HEAVY_HIT ? std::vector<int32_t>{500, STUN_BUFF} : std::vector<int32_t>{1000, STUN_BUFF};
            giveBuff(b, holderId, holderId, 981, type, args);
        }
        for (int64_t id : {101, 201}) {
            b.unit(id).clearReflect();
        }
        const BattleTables& tables = b.core().context().tables();
        BattleActiveSkillData volley(4, {}, tables.activeSkills().Find(4), tables);
        ASSERT_EQ(volley.m_buffid, STUN_BUFF);
        display.resists.clear();
        const uint64_t before = b.core().random().draws();
        bool landed = false;
        if (c.way == SKILL_HIT) {
            SpellResult r(&giver, &receiver, &volley, true);
            receiver.caclSkillBuff(giver, receiver, volley, r, true);
            landed = r.p_buffAdd != nullptr;
            EXPECT_EQ(r.p_buffType, c.hitOutcome) << what;
        } else if (c.way == FROM_ENEMY) {
            landed = receiver.addSpellReflectBuffFromEnemy(STUN_BUFF, &giver, 1000, -1);
            EXPECT_EQ(landed, !receiver.reflects().empty()) << what;
        } else {
            SpellResult r(&giver, &holder, &volley, true);
            r.p_damage = c.way == AFTER_MISS ? 0 : holder.hp();
            r.p_damageType =
                c.way == AFTER_MISS ? BattleDefine::HP_EFFECT_TYPE_MISS : BattleDefine::HP_EFFECT_TYPE_NORMAL;
            holder.effectList().suffer_damage_effect(r);
            landed = !receiver.reflects().empty();
        }
        EXPECT_EQ(landed, c.lands) << what;
        EXPECT_EQ(b.core().random().draws() - before, c.draws) << what;
        using R = FlyDisplay::Resist;
        const std::vector<R> labels = c.label == 0 ? std::vector<R>{} : std::vector<R>{R{receiverId, STUN, c.label}};
        EXPECT_EQ(display.resists, labels) << what;
        b.battle->context().setDisplay(nullptr);
    }
}

TEST(BattleRules, AReplayedCastIsForcedAtItsTime) {
    BattleInput in = input({heroes(1, 100)}, {monsters(2, 200)});
    in.replay = ReplayType::SINGLE_REPLAY;
    TestBattle b(std::move(in));
    b.startFight();
    BattleBaseController& lord = b.unit(105);
    ASSERT_TRUE(lord.p_isPlayerControll);
    // No use left and no cooldown: a live cast is refused, the recorded one is taken.
    lord.getSkill(2)->setUsedTimes(1);
    const int32_t at = b.core().BattleTime() + 90;
    b.core().context().data().p_actions.emplace_back(at, 1, 2);
    EXPECT_EQ(lord.manualcast_immediately(2, false, false), 10105);
    while (b.core().BattleTime() < at) {
        b.steps(1);
    }
    EXPECT_TRUE(lord.skillSetId() == 2 || lord.castingSkill() == lord.getSkill(2).get());
}

} // namespace kt::testing

namespace kt::testing {

TEST(BattleRules, OnlyTheFirstRecordedCastOfATimeAndTeamIsReplayed) {
    BattleInput in = input({heroes(1, 100)}, {monsters(2, 200)});
    in.replay = ReplayType::SINGLE_REPLAY;
    TestBattle b(std::move(in));
    b.startFight();
    const int32_t now = b.core().BattleTime();
    auto& actions = b.core().context().data().p_actions;
    actions.emplace_back(now, 1, 7);
    actions.emplace_back(now, 1, 9);
    actions.emplace_back(now, 2, 5);
    actions.emplace_back(now + 30, 1, 3);
    EXPECT_EQ(b.core().replaySkillFetch(1), 7);
    EXPECT_EQ(b.core().replaySkillFetch(2), 5);
    EXPECT_EQ(b.core().replaySkillFetch(3), 0);
    // Entries past the bound are never replayed.
    actions.resize(BattleCore::MAX_REPLAY_ACTIONS, qz_net::skill_seq(now - 30, 1, 1));
    actions.emplace_back(now, 3, 4);
    EXPECT_EQ(b.core().replaySkillFetch(3), 0);
}

} // namespace kt::testing

namespace kt::testing {

TEST(BattleRules, ServerMessagesActBetweenStepsAndMakeTheBattleUnreplayable) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    b.startFight();
    EXPECT_TRUE(b.core().isReplayable());
    qz_net::be_killed_s2c killed;
    killed.deadid = 999; // unknown: nothing
    b.core().procBattleMsg(killed);
    killed.deadid = 201;
    b.core().procBattleMsg(killed);
    EXPECT_TRUE(b.unit(201).isDead());
    EXPECT_FALSE(b.core().isReplayable());
    EXPECT_FALSE(b.battle->result().replayable);

    qz_net::be_battle_end_s2c end;
    end.winfaction = 7; // no such faction: logged, the battle goes on
    b.core().procBattleMsg(end);
    EXPECT_EQ(b.core().WinFaction, BattleCoreEnums::AttackStatu::FIGHTING);
    end.winfaction = 2;
    b.core().procBattleMsg(end);
    EXPECT_EQ(b.core().WinFaction, BattleCoreEnums::AttackStatu::FACTION_DEFENCE);
}

} // namespace kt::testing

namespace kt::testing {

TEST(BattleRules, PlayerCastsAreRefusedInAReplayAndAPreSetBlocksTheNextChoice) {
    {
        BattleInput in = input({heroes(1, 100)}, {monsters(2, 200)});
        in.replay = ReplayType::SINGLE_REPLAY;
        TestBattle b(std::move(in));
        b.startFight();
        ASSERT_TRUE(b.core().getPlayerController());
        EXPECT_EQ(b.core().castPlayerControllerSkill(2, false), -1);
        EXPECT_EQ(b.core().castPlayerControllerSkill(2, true), -1);
        EXPECT_FALSE(b.core().isCanSetSkill());
        const bool ai = b.core().getPlayerController()->IsAIController();
        b.core().setAIAutoSkill(!ai);
        EXPECT_EQ(b.core().getPlayerController()->IsAIController(), ai);
    }
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    ASSERT_TRUE(b.battle->start());
    for (int i = 0; i < 200 && b.core().Statu() != BattleCoreEnums::BattleStatu::PLAYSHOW; ++i) {
        b.battle->step();
    }
    ASSERT_EQ(b.core().Statu(), BattleCoreEnums::BattleStatu::PLAYSHOW);
    EXPECT_EQ(b.core().castPlayerControllerSkill(2, false), -1); // not during the show
    EXPECT_TRUE(b.core().isCanSetSkill());
    EXPECT_EQ(b.core().castPlayerControllerSkill(2, true), 0);
    EXPECT_FALSE(b.core().isCanSetSkill());
    b.core().setAIAutoSkill(false);
    EXPECT_TRUE(b.core().isCanSetSkill());
    EXPECT_EQ(b.core().getPlayerControllerSkillids().empty(), false);
}

} // namespace kt::testing

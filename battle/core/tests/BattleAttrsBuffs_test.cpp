// The attribute calculator (its chain of base values, per-mille changes and final additions, and
// what it writes) and the buff list (combine types, ticks, time-outs, levels, removals and walks).
#include "BattleEffectFight.h"
#include "BattleTestSupport.h"

#include "battle/core/BattleAttrsManager.h"
#include "battle/core/BattleBag.h"
#include "battle/core/BattleBuff.h"
#include "defs/AttrKeyDefine.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace kt::testing {

using A = AttrKeyDefine;

namespace {

qz_net::kvobject kv32(uint32_t key, int32_t v) {
    return {key, v};
}
qz_net::kvobject kv64(uint32_t key, int64_t v) {
    return {key, v};
}

struct Calc {
    explicit Calc(std::vector<qz_net::kvobject> base)
        : bag(std::make_shared<World::BaseData>(std::vector<qz_net::kvobject>{}, 1, std::vector<qz_net::kvobject>{})),
          mgr(bag, base) {}
    int64_t get(int32_t id) const { return BattleBag::int64Of(*bag, id); }
    World::BaseDataPtr bag;
    BattleAttrsManager mgr;
};

} // namespace

TEST(BattleAttrs, TheChainOfBaseValuesChangesAndFinalAdditions) {
    Calc c({kv32(3001, 1000), kv32(3003, 500), kv32(3006, 10), kv32(3011, 1500), kv64(4005, 50000), kv32(3008, 10)});
    c.mgr.apply_changed(true);
    EXPECT_EQ(c.get(A::ATTR_FORCE_POWER), 1040);
    EXPECT_EQ(c.get(A::ATTR_FORCE_DEFENSE), 530);
    EXPECT_EQ(c.get(A::ATTR_FORCE), 10);
    // Endurance after max HP: 50000 + 400, then x 1.1.
    EXPECT_EQ(c.get(A::ATTR_HPMAX), 55440);
    EXPECT_EQ(c.get(A::ATTR_ENDURANCE), 10);
    // No attack speed from the server: written as 0.
    ASSERT_TRUE(c.bag->has(A::ATTR_ATTACK_SPEED));
    EXPECT_EQ(c.get(A::ATTR_ATTACK_SPEED), 0);
    c.mgr.add_buff_effects("1b1", {Attr{101, 200}});
    c.mgr.apply_changed(false);
    EXPECT_EQ(c.get(A::ATTR_FORCE_POWER), 1248);
    for (auto [v, expected] : {std::pair{-500.0, 1000}, std::pair{500.0, 2250}}) {
        c.mgr.add_buff_effects("1b2", {Attr{106, v}});
        c.mgr.apply_changed(false);
        EXPECT_EQ(c.get(A::ATTR_ATTACK_CD), expected) << v;
    }
    // A final addition from a buff takes the place of the server list's own entry 1001, so it acts
    // before the buff's per-mille change: (1040 + 10) x 1.2.
    c.mgr.add_buff_effects("1b3", {Attr{1001, 10}});
    c.mgr.apply_changed(false);
    EXPECT_EQ(c.get(A::ATTR_FORCE_POWER), 1260);
    EXPECT_EQ(BattleAttrsManager::getAttrKeyByAttrEffectKey(1005), A::ATTR_HPMAX);
    EXPECT_EQ(BattleAttrsManager::getAttrKeyByAttrEffectKey(9), 0);
    EXPECT_EQ(BattleAttrsManager::getAttrKeyByAttrEffectKey(25), 0);
}

TEST(BattleAttrs, WritesOnlyChangesAndRaisesHpWithMaxHp) {
    Calc c({kv32(3001, 1000), kv64(4005, 10000)});
    c.mgr.apply_changed(true);
    c.bag->update(A::ATTR_HP, World::AttrValue(int64_t{4000}));
    int writes = 0;
    c.bag->addUpdateListener(A::ATTR_FORCE_POWER,
                             World::AttrListener(&writes, [&writes](int32_t, const World::AttrValue&,
                                                                    const World::AttrValue&) { ++writes; }));
    // Below 1 after truncation: not written.
    c.mgr.add_buff_effects("k", {Attr{1001, 0.7}});
    c.mgr.apply_changed(false);
    EXPECT_EQ(writes, 0);
    c.mgr.add_buff_effects("k", {Attr{1001, 1.2}});
    c.mgr.apply_changed(false);
    EXPECT_EQ(writes, 1);
    // A rise of max HP raises HP by the same amount; a fall leaves it.
    c.mgr.add_buff_effects("hp", {Attr{1005, 1000}});
    c.mgr.apply_changed(false);
    EXPECT_EQ(c.get(A::ATTR_HPMAX), 11000);
    EXPECT_EQ(c.get(A::ATTR_HP), 5000);
    c.mgr.remove_buff_effects("hp");
    c.mgr.apply_changed(false);
    EXPECT_EQ(c.get(A::ATTR_HP), 5000);
    // Half a point rounds to even: +2.5 raises by 2, +1.5 (to 3.5 from 2.0 in all) by 2.
    c.mgr.add_buff_effects("hp", {Attr{1005, 2.5}});
    c.mgr.apply_changed(false);
    EXPECT_EQ(c.get(A::ATTR_HP), 5002);
    c.mgr.add_buff_effects("hp", {Attr{1005, 4.0}});
    c.mgr.apply_changed(false);
    EXPECT_EQ(c.get(A::ATTR_HP), 5004); // +1.5 rounds to 2
}

// A carrier may bring an attribute the unit's bag has never held (a revive copies attributes the
// server did not send): it is created and written, and its listeners see the write, without the
// bag's report of a write to a key it does not hold.
TEST(BattleAttrs, AKeyTheBagLacksIsCreatedWithoutTheUninitialisedWriteReport) {
    LogCapture log;
    Calc c({kv32(3001, 1000)});
    c.mgr.apply_changed(true);
    ASSERT_FALSE(c.bag->has(A::ATTR_ENDURANCE));
    int writes = 0;
    c.bag->addUpdateListener(
        A::ATTR_ENDURANCE,
        World::AttrListener(&writes, [&writes](int32_t, const World::AttrValue& old, const World::AttrValue&) {
            EXPECT_TRUE(old.isNull());
            ++writes;
        }));
    c.mgr.add_effect_attr("r", {Attr{8, 70}});
    c.mgr.apply_changed(false);
    EXPECT_EQ(c.get(A::ATTR_ENDURANCE), 70);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(engine::Console::contains("update but not init"));
}

TEST(BattleAttrs, RefilingTheSameChangeWritesNothingAndEveryRealChangeStillApplies) {
    Calc c({kv32(3001, 1000)});
    c.mgr.apply_changed(true);
    int writes = 0;
    c.bag->addUpdateListener(A::ATTR_FORCE_POWER,
                             World::AttrListener(&writes, [&writes](int32_t, const World::AttrValue&,
                                                                    const World::AttrValue&) { ++writes; }));
    const std::string key = "e";
    // Each row changes the filed sets (or not), applies, and gives the power and the writes seen so far.
    struct Row {
        std::function<void()> change;
        int64_t power;
        int writes;
    };
    const std::vector<Row> rows = {
        {[&] {
             c.mgr.set_effect_attr(key, Attr{1001, 100});
         },
         1100, 1},
        {[&] {
             c.mgr.set_effect_attr(key, Attr{1001, 100});
         },
         1100, 1},
        {[&] {
             c.mgr.add_effect_attr(key, {Attr{1001, 100}});
         },
         1100, 1},
        {[&] {
             c.mgr.set_effect_attr(key, Attr{1001, 300});
         },
         1300, 2},
        {[&] {
             c.mgr.add_buff_effects("b", {Attr{1001, 5}});
         },
         1305, 3},
        {[&] {
             c.mgr.add_buff_effects("b", {Attr{1001, 5}});
         },
         1305, 3},
        {[&] { c.mgr.remove_buff_effects("b"); }, 1300, 4},
        {[&] { c.mgr.remove_buff_effects("b"); }, 1300, 4},
        {[&] {
             c.mgr.add_deactive_skill_effects("s", {Attr{101, 100}});
         },
         1430, 5},
        {[&] { c.mgr.remove_deactive_skill_effects("s"); }, 1300, 6},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].change();
        c.mgr.apply_changed(false);
        EXPECT_EQ(c.get(A::ATTR_FORCE_POWER), rows[i].power) << "row " << i;
        EXPECT_EQ(writes, rows[i].writes) << "row " << i;
    }
    c.mgr.remove_effect_attr_and_apply(key);
    EXPECT_EQ(c.get(A::ATTR_FORCE_POWER), 1000);
    EXPECT_EQ(writes, 7);
}

TEST(BattleAttrs, ARememberedFilingStandsOnlyUntilTheEffectSetsChange) {
    Calc c({kv32(3001, 1000)});
    c.mgr.apply_changed(true);
    const std::string key = "e";
    const Attr share{1001, 100};
    BattleAttrsManager::EffectAttrMemo memo;
    // What a step of an effect that files every step does with its memo.
    auto fileAgain = [&] {
        if (!c.mgr.stillFiled(memo, share)) {
            c.mgr.set_effect_attr(key, share, memo);
        }
        c.mgr.apply_changed(false);
    };
    fileAgain();
    EXPECT_TRUE(c.mgr.stillFiled(memo, share));
    EXPECT_FALSE(c.mgr.stillFiled(memo, Attr{1001, 101}));
    EXPECT_EQ(c.get(A::ATTR_FORCE_POWER), 1100);
    // Each row changes the effect sets behind the memo's back; the next filing must stand again.
    struct Row {
        const char* what;
        std::function<void()> change;
        int64_t powerBefore;
        int64_t powerAfter;
    };
    const std::vector<Row> rows = {
        {"its own key unfiled", [&] { c.mgr.remove_effect_attr_and_apply(key); }, 1000, 1100},
        {"its own key filed anew",
         [&] {
             c.mgr.set_effect_attr(key, Attr{1001, 40});
             c.mgr.apply_changed(false);
         },
         1040, 1100},
        {"another key filed",
         [&] {
             c.mgr.add_effect_attr("other", {Attr{1001, 7}});
             c.mgr.apply_changed(false);
         },
         1107, 1107},
        {"another key unfiled", [&] { c.mgr.remove_effect_attr_and_apply("other"); }, 1100, 1100},
    };
    for (const Row& row : rows) {
        row.change();
        EXPECT_EQ(c.get(A::ATTR_FORCE_POWER), row.powerBefore) << row.what;
        EXPECT_FALSE(c.mgr.stillFiled(memo, share)) << row.what;
        fileAgain();
        EXPECT_EQ(c.get(A::ATTR_FORCE_POWER), row.powerAfter) << row.what;
        EXPECT_TRUE(c.mgr.stillFiled(memo, share)) << row.what;
    }
    // A buff's change is no effect set: the filing stands.
    c.mgr.add_buff_effects("b", {Attr{1001, 5}});
    c.mgr.apply_changed(false);
    EXPECT_TRUE(c.mgr.stillFiled(memo, share));
    EXPECT_EQ(c.get(A::ATTR_FORCE_POWER), 1105);

    // Known to hold nothing until the sets change; a memo of another manager tells nothing.
    c.mgr.remove_effect_attr(key, memo);
    c.mgr.apply_changed(false);
    EXPECT_TRUE(c.mgr.knownAbsent(memo));
    EXPECT_FALSE(c.mgr.stillFiled(memo, share));
    EXPECT_EQ(c.get(A::ATTR_FORCE_POWER), 1005);
    Calc other({kv32(3001, 1000)});
    EXPECT_FALSE(other.mgr.knownAbsent(memo));
    c.mgr.set_effect_attr(key, share);
    EXPECT_FALSE(c.mgr.knownAbsent(memo));
    BattleAttrsManager::EffectAttrMemo fresh;
    EXPECT_FALSE(c.mgr.knownAbsent(fresh));
    EXPECT_FALSE(c.mgr.stillFiled(fresh, share));
}

TEST(BattleAttrs, AChangeUndoneAndRedoneWritesWhatAFreshComputationWould) {
    // Changes that come and go (a buff ending, a theft given back) bring the filed changes back to
    // what they were two computations ago; each state must read as a manager computing it afresh.
    const std::vector<std::vector<std::pair<std::string, Attr>>> states = {
        {},
        {{"b", Attr{101, 200}}},
        {},
        {{"b", Attr{101, 200}}},
        {{"b", Attr{101, 200}}, {"c", Attr{1001, 30}}},
        {{"b", Attr{101, 200}}},
        {{"b", Attr{101, 200}}, {"c", Attr{1001, 30}}},
        {{"c", Attr{1001, 30}}},
        {},
    };
    const std::vector<qz_net::kvobject> base = {kv32(3001, 1000), kv32(3006, 10), kv64(4005, 5000)};
    Calc running(base);
    running.mgr.apply_changed(true);
    for (size_t i = 0; i < states.size(); ++i) {
        running.mgr.remove_buff_effects("b");
        running.mgr.remove_buff_effects("c");
        Calc fresh(base);
        for (const auto& [key, attr] : states[i]) {
            running.mgr.add_buff_effects(key, {attr});
            fresh.mgr.add_buff_effects(key, {attr});
        }
        running.mgr.apply_changed(false);
        fresh.mgr.apply_changed(true);
        for (int32_t id : {A::ATTR_FORCE_POWER, A::ATTR_FORCE_DEFENSE, A::ATTR_HPMAX}) {
            EXPECT_EQ(running.get(id), fresh.get(id)) << "state " << i << ", attribute " << id;
        }
        ASSERT_TRUE(running.mgr.lastAttrs() && fresh.mgr.lastAttrs());
        EXPECT_EQ(running.mgr.lastAttrs()->size(), fresh.mgr.lastAttrs()->size()) << "state " << i;
    }
}

TEST(BattleAttrs, ChangeSetsKeepInsertionOrderAndItDecidesTheChain) {
    // A final addition filed before a per-mille change acts first.
    Calc a({kv32(3001, 1000)});
    a.mgr.add_effect_attr("x", {Attr{1001, 100}});
    a.mgr.add_effect_attr("y", {Attr{101, 100}});
    a.mgr.apply_changed(true);
    Calc b({kv32(3001, 1000)});
    b.mgr.add_effect_attr("y", {Attr{101, 100}});
    b.mgr.add_effect_attr("x", {Attr{1001, 100}});
    b.mgr.apply_changed(true);
    // The constructor's own 1001 entry fixes key 1001's place before any change set.
    EXPECT_EQ(a.get(A::ATTR_FORCE_POWER), 1210);
    EXPECT_EQ(b.get(A::ATTR_FORCE_POWER), 1210);
    // A base key brought by a change set takes its first place; a later key reuses a freed place.
    Calc d({kv32(3001, 1000)});
    d.mgr.add_effect_attr("p", {Attr{102, 500}});
    d.mgr.add_effect_attr("q", {Attr{2, 100}});
    d.mgr.apply_changed(true);
    EXPECT_EQ(d.get(A::ATTR_MAGIC_POWER), 100); // its change came before it existed
    d.mgr.remove_effect_attr("p");
    d.mgr.add_effect_attr("r", {Attr{102, 500}});
    d.mgr.apply_changed(false);
    EXPECT_EQ(d.get(A::ATTR_MAGIC_POWER), 100); // "r" took "p"'s place, before "q"
}

namespace {

struct BuffFight : TestBattle {
    BuffFight() : TestBattle(input({heroes(1, 100)}, {monsters(2, 200)})) { startFight(); }
    SkillBuffData data(int32_t id, int32_t combine, int32_t durationType = 1, int32_t time = 3000, int32_t value = 0,
                       int32_t interval = 1000) {
        SkillBuffData d;
        d.m_buffId = id;
        d.m_type = 1;
        d.m_combintype = combine;
        d.m_duration_type = durationType;
        d.m_duration_time = time;
        d.m_duration_value = value;
        d.m_interval = interval;
        d.m_maxLevel = 3;
        return d;
    }
    BattleBuffPtr make(int64_t holder, int64_t caster, const SkillBuffData& d) {
        return std::make_shared<BattleBuff>(unit(holder), &unit(caster), d, true);
    }
};

} // namespace

TEST(BattleBuffs, CombineTypes) {
    BuffFight f;
    BattleBuffManager& m = f.unit(201).buffMgr();
    // 1: one per caster; the same caster replaces its own.
    m.addBuff(f.make(201, 101, f.data(10, 1)), nullptr);
    m.addBuff(f.make(201, 102, f.data(10, 1)), nullptr);
    auto again = f.make(201, 101, f.data(10, 1));
    m.addBuff(again, nullptr);
    ASSERT_EQ(m.count(), 2);
    EXPECT_EQ(m.buffs().back(), again);
    EXPECT_EQ(m.buffs().front()->getKey(), "102b10");
    // 2: never a second of the id.
    m.addBuff(f.make(201, 101, f.data(20, 2)), nullptr);
    m.addBuff(f.make(201, 102, f.data(20, 2)), nullptr);
    EXPECT_EQ(m.count(), 3);
    // 3: replaces the first of the id, any caster.
    auto rep = f.make(201, 103, f.data(10, 3));
    m.addBuff(rep, nullptr);
    EXPECT_EQ(m.count(), 3);
    EXPECT_EQ(m.getBuffById(10)->getKey(), "101b10");
    // 4: lengthens the present one, the new one is dropped.
    m.addBuff(f.make(201, 101, f.data(40, 4, 2, 1000, 5)), nullptr);
    m.addBuff(f.make(201, 102, f.data(40, 4, 2, 700, 3)), nullptr);
    EXPECT_EQ(m.getBuffById(40)->p_durationTime, 1700);
    EXPECT_EQ(m.getBuffById(40)->getDecDurationValue(), 8);
    EXPECT_EQ(m.getBuffById(40)->getKey(), "101b40");
    // 5: levels up to the maximum.
    for (int i = 0; i < 4; ++i) {
        m.addBuff(f.make(201, 101, f.data(50, 5)), nullptr);
    }
    EXPECT_EQ(m.getBuffById(50)->getLevel(), 3);
    // 6: replaced when the remaining time is at most the new one's (equal counts), else kept.
    m.addBuff(f.make(201, 101, f.data(60, 6, 1, 2000)), nullptr);
    auto same = f.make(201, 101, f.data(60, 6, 1, 2000));
    m.addBuff(same, nullptr);
    EXPECT_EQ(m.getBuffById(60), same);
    m.addBuff(f.make(201, 101, f.data(60, 6, 1, 1999)), nullptr);
    EXPECT_EQ(m.getBuffById(60), same);
}

TEST(BattleBuffs, TicksTimeOutsAndDeferredRemoval) {
    BuffFight f;
    BattleBuffManager& m = f.unit(201).buffMgr();
    auto ticking = f.make(201, 101, f.data(1, 0, 1, 100000, 0, 1000));
    auto amount = f.make(201, 101, f.data(2, 0, 2, 100000, 3, 0));
    auto shortOne = f.make(201, 101, f.data(3, 0, 1, 90, 0, 0));
    m.addBuff(ticking, nullptr);
    m.addBuff(amount, nullptr);
    m.addBuff(shortOne, nullptr);
    for (int i = 0; i < 33; ++i) {
        m.onUpdate(30);
    }
    EXPECT_EQ(ticking->ticks(), 0);
    m.onUpdate(30);
    EXPECT_EQ(ticking->ticks(), 1); // 34 x 30 = 1020 >= 1000, and the counter restarts at 0
    EXPECT_EQ(ticking->accInterval(), 0);
    EXPECT_EQ(amount->ticks(), 34); // interval 0 ticks every step
    EXPECT_EQ(m.count(), 2);        // the 90 ms buff went after its third step
    // Amount used up: removed at the end of the step that sees it, time or no time.
    EXPECT_EQ(amount->resumeDurationValue(5), 3);
    m.onUpdate(30);
    EXPECT_EQ(m.count(), 1);
    // Removal outside the walk is at once; batch removal respects the flag.
    auto kept = f.make(201, 101, f.data(1195, 0));
    m.addBuff(kept, nullptr);
    m.removeUsefulBuffs();
    ASSERT_EQ(m.count(), 1);
    EXPECT_EQ(m.buffs().front(), kept);
    m.removeBuff(kept, true);
    EXPECT_EQ(m.count(), 0);
    EXPECT_FALSE(ticking->IsRubbish);
    // A rubbish buff refuses more time.
    ticking->IsRubbish = true;
    ticking->addBuffDuration(100, 1);
    EXPECT_EQ(ticking->p_durationTime, 100000);
}

namespace {

// A display that feeds the simulation back: a buff's text runs `onText` while the unit's buff list
// is being walked.
struct BuffTextHook final : NullBattleDisplay {
    explicit BuffTextHook(BattleDeferred& d) : NullBattleDisplay(d) {}
    void showBattleFly(BattleCreature&, BattleFly::BattleFlyType kind, int64_t, int64_t, int64_t) override {
        if (kind == BattleFly::BattleFlyType::Buff && onText) {
            onText();
        }
    }
    std::function<void()> onText;
};

// A long buff that shows its text on every tick.
SkillBuffData textBuff(int32_t id) {
    SkillBuffData d;
    d.m_buffId = id;
    d.m_combintype = 2;
    d.m_duration_type = 1;
    d.m_duration_time = 100000;
    d.fly_name = "x";
    return d;
}

} // namespace

TEST(BattleBuffs, AListThatGrowsDuringItsWalkRaisesTheSimulationsError) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    BuffTextHook display(b.battle->context().deferred());
    b.battle->context().setDisplay(&display);
    b.startFight();
    BattleBaseController& u = b.unit(201);
    const SkillBuffData d = textBuff(77);
    SkillBuffData other = d;
    other.m_buffId = 78;
    other.fly_name.clear();
    u.buffMgr().addBuff(std::make_shared<BattleBuff>(u, &b.unit(101), d, true), nullptr);
    int adds = 0;
    display.onText = [&] {
        if (adds++ == 0) {
            u.buffMgr().addBuff(std::make_shared<BattleBuff>(u, &b.unit(101), other, true), nullptr);
        }
    };
    EXPECT_THROW(u.buffMgr().onUpdate(30), BattleSimError);
    EXPECT_EQ(u.buffMgr().count(), 2);
    // Through the flow's job the step stops there and the battle goes on.
    adds = 0;
    other.m_buffId = 79;
    const int32_t before = b.core().BattleTime();
    EXPECT_NO_THROW(b.battle->step());
    EXPECT_NO_THROW(b.battle->step());
    EXPECT_EQ(b.core().BattleTime(), before + 60);
    display.onText = nullptr;
    b.battle->context().setDisplay(nullptr);
}

// A buff only the list owns, cleared away while it ticks (its text's display clears the list),
// stays alive until the walk is over and is freed then.
TEST(BattleBuffs, ABuffClearedDuringItsOwnTickLivesUntilTheWalkEnds) {
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}));
    BuffTextHook display(b.battle->context().deferred());
    b.battle->context().setDisplay(&display);
    b.startFight();
    BattleBaseController& u = b.unit(201);
    std::weak_ptr<BattleBuff> seen;
    {
        auto buff = std::make_shared<BattleBuff>(u, &b.unit(101), textBuff(77), true);
        seen = buff;
        u.buffMgr().addBuff(buff, nullptr);
    }
    ASSERT_FALSE(seen.expired());
    bool aliveAfterClear = false;
    display.onText = [&] {
        u.buffMgr().clearAll();
        aliveAfterClear = !seen.expired();
    };
    EXPECT_NO_THROW(u.buffMgr().onUpdate(30));
    EXPECT_TRUE(aliveAfterClear);
    EXPECT_TRUE(seen.expired());
    EXPECT_EQ(u.buffMgr().count(), 0);
    display.onText = nullptr;
    b.battle->context().setDisplay(nullptr);
}

TEST(BattleBuffs, DeathClearsTheListAndTheWaveChangeCleansesDebuffs) {
    BuffFight f;
    BattleBuffManager& m = f.unit(201).buffMgr();
    auto debuff = f.data(5, 0);
    debuff.m_type = 2;
    debuff.m_forceclear = 1;
    auto stuck = debuff;
    stuck.m_buffId = 6;
    stuck.m_forceclear = 0;
    m.addBuff(f.make(201, 101, debuff), nullptr);
    m.addBuff(f.make(201, 101, stuck), nullptr);
    m.addBuff(f.make(201, 101, f.data(7, 0)), nullptr);
    m.removeDebuffs();
    EXPECT_EQ(m.count(), 2);
    EXPECT_FALSE(m.getBuffById(5));
    f.kill(201);
    EXPECT_EQ(m.count(), 0);
}

} // namespace kt::testing

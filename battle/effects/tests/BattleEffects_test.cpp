// The effect list: the factory and its type table, entering and leaving, queries, and the hook
// walks (the reverse walk that re-checks its index, the forward walks that refuse a changed list).
#include "battle/core/tests/BattleEffectFight.h"

#include "battle/core/BattleBuff.h"
#include "battle/core/BattleEffectList.h"
#include "battle/core/BattleEffectTypes.h"
#include "battle/effects/BattleEffectsControl.h"
#include "battle/effects/BattleEffectsShield.h"
#include "engine/Application.h"
#include "engine/Console.h"

#include <functional>
#include <set>
#include <span>
#include <string_view>

namespace kt::testing {

namespace {

// Checks the effect list of a unit and the effects that live in it. Probe effects log their name
// on each hook call into one vector of the fight, so the order of a walk, and what a change of the
// list during the walk does to it, can be compared with a plain list of names. Real effects enter
// through buffs or passives and are then asked for their state, or are sent a built hit whose
// remains and queued HP changes are read back. Fights are built afresh per case, because
// reactions, buffs and log entries add up within one.
const std::vector<int32_t> kNoArgs;

// An effect whose hooks are given by the test.
struct ProbeEffect final : BattleBaseEffect {
    // The log is held by reference and belongs to the fight, so a probe must not log after its
    // fight is gone. The holder fills both unit places of the base class.
    ProbeEffect(int32_t type, BattleBaseController& holder, std::string name, std::vector<std::string>& calls)
        : BattleBaseEffect(type, kNoArgs, &holder, holder), name(std::move(name)), calls(calls) {}
    void apply_damage_effect(SpellResult&) override { hit(); }
    void on_start_battle() override { hit(); }
    void onUpdate() override { hit(); }
    // A probe without changes answers with no value at all rather than an empty list, and one with
    // changes returns a copy, so it can be asked again.
    std::optional<std::vector<Attr>> on_passtive_attrs() override {
        if (attrs.empty()) {
            return std::nullopt;
        }
        return attrs;
    }
    // The prefix keeps leaving apart from hook calls in the shared log, and lets without() strip
    // it.
    void off_passtive_attrs() override { calls.push_back("off " + name); }
    int32_t get_value(const BattleBaseController*, int64_t) override { return value; }
    // The name is logged before the callback runs, so a callback that throws or removes its own
    // effect still leaves its call in the log.
    void hit() {
        calls.push_back(name);
        if (onHit) {
            onHit();
        }
    }
    std::string name;
    std::vector<std::string>& calls;
    std::function<void()> onHit;
    std::vector<Attr> attrs;
    int32_t value = 0;
};

// A carrier that has nothing but a key. getKey() returns a view into the member, so the view is
// good only as long as this object.
struct Key final : EffectCarrier {
    explicit Key(std::string k) : EffectCarrier(CarrierType::TYPE_BUFF), key(std::move(k)) {}
    std::string_view getKey() const override { return key; }
    std::string key;
};

struct EffectFight : TestBattle {
    EffectFight() : TestBattle(input({heroes(1, 100)}, {monsters(2, 200)})) { startFight(); }
    BattleBaseController& holder() { return unit(101); }
    BattleEffectManager& list() { return holder().effectList(); }
    // Enters the list at once and drops the changes insert_effect may return. The caller gets
    // shared ownership and can set the callback or value afterwards; tests about lifetime must let
    // go of it.
    std::shared_ptr<ProbeEffect> probe(const std::string& name, int32_t type = 3) {
        auto e = std::make_shared<ProbeEffect>(type, holder(), name, calls);
        list().insert_effect(e);
        return e;
    }
    // Five probes A..E in the list, in that order.
    std::vector<std::shared_ptr<ProbeEffect>> five() {
        std::vector<std::shared_ptr<ProbeEffect>> v;
        for (const char* n : {"A", "B", "C", "D", "E"}) {
            v.push_back(probe(n));
        }
        return v;
    }
    std::vector<std::string> calls;
};

// Works on its own copy of the log. Searching backwards from position 0 matches only at the start:
// with the prefix "off ", "off D" goes and "D" stays.
std::vector<std::string> without(std::vector<std::string> calls, const std::string& prefix) {
    std::erase_if(calls, [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    return calls;
}

} // namespace

TEST(BattleEffectTypes, EveryIdOfTheTableHasItsClassOrIsRefusedByName) {
    // These two ids have a row in the table but neither a class name nor a creating function;
    // every other row must have both.
    const std::set<int32_t> noClass = {42, 98};
    std::set<int32_t> ids;
    for (const EffectTypeRow& t : effectTypeRows()) {
        ids.insert(t.id);
        EXPECT_EQ(t.className == nullptr, noClass.count(t.id) == 1) << t.id;
        EXPECT_EQ(t.create == nullptr, noClass.count(t.id) == 1) << t.id;
        // Compares addresses: the lookup hands out the table's own row, not a copy and not another
        // row of the same id.
        EXPECT_EQ(effectTypeRow(t.id), &t);
    }
    for (int32_t id = 1; id <= 123; ++id) {
        const bool gap = id == 15 || id == 27 || id == 99 || id == 100 || id == 119 || id == 121;
        EXPECT_EQ(ids.count(id) == 0, gap) << id;
    }
    for (int32_t id = 301; id <= 306; ++id) {
        EXPECT_TRUE(ids.count(id)) << id;
    }
    // 1 to 123 without the six gaps makes 117, and 301 to 306 add six. The total of 123 therefore
    // leaves no room for an id outside both ranges.
    EXPECT_EQ(ids.size(), 123u);
    // Ids below, between and far beyond the ranges must give null, so a caller can test any number
    // from a table.
    EXPECT_EQ(effectTypeRow(0), nullptr);
    EXPECT_EQ(effectTypeRow(300), nullptr);
    EXPECT_EQ(effectTypeRow(-1), nullptr);
    EXPECT_EQ(effectTypeRow(100000), nullptr);
}

TEST(BattleEffectFactory, RecordsMakeOnePlacePerTypeAndRefuseUnknownIds) {
    EffectFight f;
    LogCapture log;
    Key carrier("1b1");
    SkillEffectData record;
    // Type 0 makes no place, while the unknown 999 makes an empty one. Four types thus give three
    // places, with the empty one in the middle.
    record.m_types = {5, 0, 999, 11};
    auto places = BattleEffectManager::get_effects(carrier, record, &f.unit(201), f.holder());
    ASSERT_TRUE(places);
    ASSERT_EQ(places->size(), 3u);
    EXPECT_EQ((*places)[1], nullptr);
    EXPECT_TRUE(engine::Console::contains("Error createEffect EffectType: 999"));
    for (const BattleEffectPtr& e : *places) {
        if (e) {
            // Effects point back to the carrier itself, so the carrier has to outlive them.
            EXPECT_EQ(e->p_carrier, &carrier);
            EXPECT_EQ(e->carrierKey(), "1b1");
        }
    }
    // A record that names no type gives no list at all, which differs from a list of empty places.
    EXPECT_FALSE(BattleEffectManager::get_effects(carrier, SkillEffectData{}, nullptr, f.holder()));
    for (int32_t id : {42, 98, 15, 0, -3, 124, 300, 307}) {
        // The captured log is emptied per id; otherwise a message from an earlier id could satisfy
        // the check, as "300" does for a search that ends in "30".
        engine::Console::clearCaptured();
        EXPECT_EQ(BattleEffectManager::createEffect(id, kNoArgs, nullptr, f.holder()), nullptr);
        EXPECT_TRUE(engine::Console::contains(fmt::format("Error createEffect EffectType: {}", id))) << id;
    }
}

TEST(BattleEffectList, EnteringLeavingAndQueries) {
    EffectFight f;
    BattleEffectManager& l = f.list();
    auto active = std::make_shared<ProbeEffect>(101, f.holder(), "act", f.calls);
    active->IsActive = true;
    // An active effect is neither listed nor does it hand over changes, yet deleting it still runs
    // its off hook.
    EXPECT_FALSE(l.insert_effect(active));
    EXPECT_FALSE(l.hasEffect(101));
    l.delete_effect(active);
    EXPECT_EQ(f.calls, std::vector<std::string>{"off act"});

    // A plain attribute effect hands over its changes and stays out of the list.
    auto attrs = std::make_shared<ProbeEffect>(1, f.holder(), "attr", f.calls);
    attrs->attrs = {Attr{101, 50}};
    auto got = l.insert_effect(attrs);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->size(), 1u);
    EXPECT_FALSE(l.hasEffect(1));

    auto a = f.probe("A", 3);
    auto b = f.probe("B", 3);
    auto c = f.probe("C", 4);
    a->value = 5;
    b->value = -2;
    // 5 + (-2) = 3 over the two effects of type 3; the probe of type 4 is left out, and a type
    // nobody has sums to 0.
    EXPECT_EQ(l.getEffectsAccValue(3), 3);
    EXPECT_EQ(l.getEffectsAccValue(77), 0);
    // With several effects of one type the single query gives the one that entered first, and the
    // full query keeps the order of entry.
    EXPECT_EQ(l.getEffect(3), a);
    EXPECT_EQ(l.getAllEffect(3), (BattleEffectPlaces{a, b}));
    BattleEffectPlaces withGap{nullptr, c};
    // The static queries run over a carrier's places, which may hold null for unknown types, so
    // they have to step over empty ones.
    EXPECT_TRUE(BattleEffectManager::hasEffect(4, withGap));
    EXPECT_EQ(BattleEffectManager::getEffectsAccValue(3, withGap), 0);

    // Leaving by carrier key: effects of carriers with equal keys go together.
    Key k1("7b1"), k2("7b1"), other("7b2");
    a->p_carrier = &k1;
    c->p_carrier = &k2;
    b->p_carrier = &other;
    f.calls.clear();
    // The key passed in is a third object with the same text, so the match is by text and not by
    // address. The effects leave in list order, and B stays because its key differs in the last
    // character.
    l.remove_effects_by_carrier(Key("7b1"));
    EXPECT_EQ(f.calls, (std::vector<std::string>{"off A", "off C"}));
    EXPECT_EQ(l.effects(), (std::vector<BattleEffectPtr>{b}));

    // Entering a carrier's list skips empty places and joins the changes in order.
    auto d = std::make_shared<ProbeEffect>(3, f.holder(), "D", f.calls);
    auto e = std::make_shared<ProbeEffect>(3, f.holder(), "E", f.calls);
    d->attrs = {Attr{101, 1}};
    e->attrs = {Attr{102, 2}, Attr{103, 3}};
    BattleEffectPlaces carrier{d, nullptr, e};
    auto joined = l.add_effect_passtive_attrs(&carrier);
    ASSERT_TRUE(joined);
    ASSERT_EQ(joined->size(), 3u);
    EXPECT_EQ((*joined)[2].key, 103u);
    // A carrier without effects passes null here and simply gets no changes.
    EXPECT_FALSE(l.add_effect_passtive_attrs(nullptr));
}

TEST(BattleEffectList, TheReverseWalkRechecksItsIndex) {
    struct Case {
        const char* what;
        std::function<void(EffectFight&, std::vector<std::shared_ptr<ProbeEffect>>&)> setUp;
        std::vector<std::string> calls;
    };
    // The walk counts its index down from 4 whatever the hooks do to the list, so a removal can
    // shift effects under it. When C (index 2) removes A, C slides to index 1 and is called again;
    // its second removal finds nothing, then index 0 is B. An appended effect lands above the
    // index and is not reached.
    const Case cases[] = {
        {"E removes D and E: the shrink skips C",
         [](EffectFight& f, auto& v) {
             // After both removals the list ends at index 2 and the next index, 3, is past it. The
             // walk goes on at B on index 1, so C gets no call.
             v[4]->onHit = [&f, &v] {
                 f.list().delete_effect(v[3]);
                 f.list().delete_effect(v[4]);
             };
         },
         {"E", "B", "A"}},
        {"E removes only itself: the walk goes on",
         [](EffectFight& f, auto& v) { v[4]->onHit = [&f, &v] { f.list().delete_effect(v[4]); }; },
         {"E", "D", "C", "B", "A"}},
        {"C removes A below it: C moves down and is called twice, A is not reached",
         [](EffectFight& f, auto& v) { v[2]->onHit = [&f, &v] { f.list().delete_effect(v[0]); }; },
         {"E", "D", "C", "C", "B"}},
        {"A appends an effect: it is not called in this walk",
         [](EffectFight& f, auto& v) { v[0]->onHit = [&f] { f.probe("F"); }; },
         {"E", "D", "C", "B", "A"}},
    };
    for (const Case& c : cases) {
        EffectFight f;
        auto v = f.five();
        c.setUp(f, v);
        SpellResult r;
        f.list().apply_damage_effect(r);
        // Removals made by the callbacks log their own "off" lines, which are not part of the walk
        // being compared.
        EXPECT_EQ(without(f.calls, "off "), c.calls) << c.what;
    }
}

TEST(BattleEffectList, ForwardWalksRefuseAChangedListAndTheStartCatchesPerEffect) {
    {
        EffectFight f;
        auto v = f.five();
        // B appends while the forward walk is under way. The walk throws before it reaches C, so
        // only A and B are in the log.
        v[1]->onHit = [&f] { f.probe("F"); };
        EXPECT_THROW(f.list().onUpdate(), BattleSimError);
        EXPECT_EQ(f.calls, (std::vector<std::string>{"A", "B"}));
    }
    {
        EffectFight f;
        auto v = f.five();
        LogCapture log;
        // The start walk runs in reverse and catches around each effect: D throws after logging
        // its name, the error is written with its type, and C, B and A are still called.
        v[3]->onHit = [] { throw std::runtime_error("broken"); };
        f.list().apply_start_battle();
        EXPECT_EQ(f.calls, (std::vector<std::string>{"E", "D", "C", "B", "A"}));
        EXPECT_TRUE(engine::Console::contains("EffectType = 3 <on_start_battle> with Exception:broken"));
    }
}

// Questions by type follow every entry and leaving, for two effects of one type and for types the
// list counts and those it scans for (negative and large ids).
TEST(BattleEffectList, TypeQueriesFollowEnteringAndLeaving) {
    // The same questions have to hold on both paths of the list, so small, zero, negative and very
    // large types all go through one sequence.
    for (const int32_t type : {3, 0, -7, 511, 512, 90001}) {
        EffectFight f;
        BattleEffectManager& l = f.list();
        EXPECT_FALSE(l.hasEffect(type)) << type;
        auto first = f.probe("A", type);
        auto second = f.probe("B", type);
        EXPECT_TRUE(l.hasEffect(type)) << type;
        EXPECT_EQ(l.getEffect(type), first) << type;
        l.delete_effect(first);
        EXPECT_TRUE(l.hasEffect(type)) << type;
        EXPECT_EQ(l.getEffect(type), second) << type;
        // Leaving twice changes nothing more.
        l.delete_effect(first);
        // A second removal of the same effect must not lower a count again, or the type would look
        // absent while the second effect is still listed.
        EXPECT_TRUE(l.hasEffect(type)) << type;
        l.delete_effect(second);
        EXPECT_FALSE(l.hasEffect(type)) << type;
        EXPECT_EQ(l.getEffect(type), nullptr) << type;
        // Asks about a type that was never entered, picking 4 when 3 itself is under test, to show
        // that the changes did not spill over to a neighbour.
        EXPECT_FALSE(l.hasEffect(type == 3 ? 4 : 3)) << type;
    }
}

// An effect only the list owns may remove itself from its own hook: it stays alive until the walk
// is over (the forward walk still names it when it refuses the changed list), then it is freed.
TEST(BattleEffectList, AnEffectRemovingItselfInAHookLivesUntilTheWalkEnds) {
    for (const bool forward : {true, false}) {
        EffectFight f;
        std::weak_ptr<ProbeEffect> seen;
        bool aliveAfterRemoval = false;
        {
            // The vector's scope ends before the walk, which leaves the list as the only owner of
            // the probes; the weak pointer only watches.
            auto v = f.five();
            seen = v[2];
            // The callback captures the weak pointer by reference. A shared pointer kept in the
            // effect's own callback would be a cycle and keep the effect alive for ever, hiding
            // what is tested.
            v[2]->onHit = [&f, &seen, &aliveAfterRemoval] {
                BattleEffectPtr self = seen.lock();
                f.list().delete_effect(self);
                // The local owner is given up before looking, so only the list can still be
                // holding the effect. Were it freed here, this very callback would be destroyed
                // while it runs.
                self.reset();
                aliveAfterRemoval = !seen.expired();
            };
        }
        if (forward) {
            try {
                f.list().onUpdate();
                ADD_FAILURE() << "the changed list was not refused";
            } catch (const BattleSimError& e) {
                // The message names the type of the effect whose hook changed the list, which is
                // read after that effect was removed.
                EXPECT_NE(std::string(e.what()).find("effect type 3"), std::string::npos) << e.what();
            }
        } else {
            SpellResult r;
            f.list().apply_damage_effect(r);
            EXPECT_EQ(without(f.calls, "off "), (std::vector<std::string>{"E", "D", "C", "B", "A"}));
        }
        EXPECT_TRUE(aliveAfterRemoval) << (forward ? "forward" : "reverse");
        // Keeping it beyond the walk would be a leak; four of the five probes remain listed.
        EXPECT_TRUE(seen.expired()) << (forward ? "forward" : "reverse");
        EXPECT_EQ(f.list().effects().size(), 4u);
    }
}

// The lookup beyond the indexed ids searches the rows in id order: a row out of order, or a
// second row of an id, would never be reached. A merge stands only where additions are allowed.
TEST(BattleEffectTypes, RowsStandInIdOrderEachIdOnce) {
    const std::span<const EffectTypeRow> rows = effectTypeRows();
    ASSERT_FALSE(rows.empty());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            // A strict comparison of neighbours covers both rules at once: a swapped pair and a
            // repeated id fail alike.
            EXPECT_LT(rows[i - 1].id, rows[i].id) << rows[i].id;
        }
        // Reads as an implication: a row with a merge function must also allow additions, while a
        // row may allow them without having one.
        EXPECT_TRUE(rows[i].addition.allowed || !rows[i].addition.merge) << rows[i].id;
        // 13 is the length of the prefix being compared.
        EXPECT_EQ(std::string_view(rows[i].name).substr(0, 13), "SPELL_EFFECT_") << rows[i].id;
    }
}

// Every tip writes a number in tenths one way: the tenth in its shortest form, or the whole tenths
// truncated. The types of every family read it alike, a large table value included.
TEST(BattleEffectTips, TenthsAreWrittenInTheirShortestFormOrTruncated) {
    struct Case {
        int64_t v;
        const char* tenths;
        const char* whole;
    };
    // Whole tenths are cut towards zero, so -155 gives -15 and not -16. A tenth of zero is
    // dropped, so 1000 reads 100, and the last value lies beyond 32 bits.
    for (const Case& c : {Case{0, "0", "0"}, Case{5, "0.5", "0"}, Case{155, "15.5", "15"}, Case{-155, "-15.5", "-15"},
                          Case{1000, "100", "100"}, Case{123456789, "12345678.9", "12345678"},
                          Case{int64_t{1} << 40, "109951162777.6", "109951162777"}}) {
        EXPECT_EQ(BattleBaseEffect::tenths(c.v), c.tenths) << c.v;
        EXPECT_EQ(BattleBaseEffect::wholeTenths(c.v), c.whole) << c.v;
        EXPECT_EQ(BattleBaseEffect::tenthsPercent(c.v), std::string(c.tenths) + "%") << c.v;
        EXPECT_EQ(BattleBaseEffect::wholePercent(c.v), std::string(c.whole) + "%") << c.v;
    }
    // A burst (active family), a shield (shield family) and a damage bonus (damage family).
    const std::vector<int32_t> large{1, 123456789};
    // 123456789 has more digits than single precision can hold, so a type that formatted through a
    // float would print other digits here.
    for (int32_t type : {107, 5, 3}) {
        EXPECT_EQ(BattleEffectManager::getEffectArgDesc(type, large, 1), "12345678.9%") << type;
    }
}

TEST(BattleEffectValues, PairMergesAndAdditionRouting) {
    std::vector<int32_t> kv;
    // Values are a flat list of key and value in turn. Adding to an empty list appends the pair.
    BattleBaseEffect::addKV(kv, 7, 10);
    EXPECT_EQ(kv, (std::vector<int32_t>{7, 10}));
    // Key 7 is found and becomes 10 + 5 = 15, key 9 is new and appended, and the trailing 4 has no
    // partner and is dropped.
    BattleBaseEffect::kv_values_add(kv, {7, 5, 9, 1, 4});
    EXPECT_EQ(kv, (std::vector<int32_t>{7, 15, 9, 1}));
    // Type 18 merges by key as well, so 9 goes from 1 to 3 and 7 is untouched.
    BattleEffectManager::effect_values_add(18, kv, {9, 2});
    EXPECT_EQ(kv, (std::vector<int32_t>{7, 15, 9, 3}));

    LogCapture log;
    // The values stay as they were for all five ids; only the logging differs. 49 and the unknown
    // 0 and 124 are reported, while 50 and 305 pass silently.
    for (auto [id, logged] :
         {std::pair{49, true}, std::pair{50, false}, std::pair{0, true}, std::pair{124, true}, std::pair{305, false}}) {
        engine::Console::clearCaptured();
        std::vector<int32_t> values{1, 2};
        BattleEffectManager::effect_values_add(id, values, {5, 5});
        EXPECT_EQ(values, (std::vector<int32_t>{1, 2})) << id;
        EXPECT_EQ(engine::Console::contains(fmt::format("Error values_add EffectType: {}", id)), logged) << id;
    }
    EXPECT_EQ(BattleEffectManager::getEffectArgDesc(6, {1, 2}, 0), "");
}

} // namespace kt::testing

namespace kt::testing {

namespace {

// Buffs carrying effect records, on the fighting units of a 5-against-5 battle.
struct StateFight : ActiveFight {
    // Takes the buff off through the manager, so its effects leave the unit's list together with
    // it.
    void remove(int64_t holder, const BattleBuffPtr& b) { unit(holder).buffMgr().removeBuff(b, true); }
};

} // namespace

TEST(BattleControlEffects, StatesHoldStopAndProtectWhileTheirCarrierLasts) {
    struct Case {
        int32_t type;
        std::vector<int32_t> args;
        bool motionless;
        bool canMove;
        int32_t attackStatu;
        bool canMagic;
        bool canNormal;
    };
    // The columns are independent. Type 12 stops movement without making the unit motionless, and
    // the holds leave both permission columns true, so a caller has to ask the attack state as
    // well. 13 takes away only magic attacks, 14 only normal ones, and 8 and 305 take away
    // nothing.
    const Case cases[] = {
        {11, {}, true, false, 10104, true, true},    {10, {}, true, false, 10103, true, true},
        {12, {}, false, false, 10104, true, true},   {24, {}, true, false, 10104, true, true},
        {6, {5001}, true, false, 10102, true, true}, {13, {}, false, true, 0, false, true},
        {14, {}, false, true, 0, true, false},       {8, {}, false, true, 0, true, true},
        {305, {}, false, true, 0, true, true},
    };
    for (const Case& c : cases) {
        StateFight f;
        BattleBaseController& u = f.unit(101);
        auto b = f.buff(101, 900, {{c.type, c.args}});
        EXPECT_TRUE(u.effectList().hasEffect(c.type)) << c.type;
        EXPECT_EQ(u.isMotionLess(), c.motionless) << c.type;
        EXPECT_EQ(u.canMove(), c.canMove) << c.type;
        EXPECT_EQ(u.getAttackStatu(1), c.attackStatu) << c.type;
        EXPECT_EQ(u.canMagicAttack(), c.canMagic) << c.type;
        EXPECT_EQ(u.canNormalAttack(), c.canNormal) << c.type;
        // Removing the carrier must undo the state completely, with no step of the battle in
        // between.
        f.remove(101, b);
        EXPECT_FALSE(u.effectList().hasEffect(c.type)) << c.type;
        EXPECT_FALSE(u.isMotionLess()) << c.type;
        EXPECT_TRUE(u.canMove()) << c.type;
    }
}

TEST(BattleControlEffects, TwoHoldsReleaseInEitherOrderAndSilenceImmunityLetsSkillsThrough) {
    for (bool stunFirst : {true, false}) {
        StateFight f;
        BattleBaseController& u = f.unit(101);
        auto frozen = f.buff(101, 901, {{10, {}}});
        auto stun = f.buff(101, 902, {{11, {}}});
        // While one of the two holds remains the unit must stay held. A single flag cleared by
        // whichever buff leaves first would fail in one of the two orders.
        f.remove(101, stunFirst ? stun : frozen);
        EXPECT_TRUE(u.isMotionLess()) << stunFirst;
        f.remove(101, stunFirst ? frozen : stun);
        EXPECT_FALSE(u.isMotionLess()) << stunFirst;
    }
    StateFight f;
    // 13 alone forbids magic attacks, as the state table above shows; carried together with 305 it
    // no longer does.
    f.buff(101, 903, {{13, {}}, {305, {}}});
    EXPECT_TRUE(f.unit(101).canMagicAttack());
}

TEST(BattleControlEffects, ImmunityResistanceAndTypeImmunityAnswerByState) {
    StateFight f;
    BattleBaseController& u = f.unit(102);
    // The arguments are pairs of key and per-state value: key 5 answers for type 11 with 300 and
    // key 1 for type 9 with 100. The question is asked with the effect type, not with the key.
    f.buff(102, 910, {{18, {5, 300, 1, 100}}}, 1);
    EXPECT_EQ(u.effectSum(18, nullptr, 11), 300);
    EXPECT_EQ(u.effectSum(18, nullptr, 9), 100);
    f.buff(102, 911, {{18, {5, 50}}}, 1);
    // Two buffs of the same type add up for one state: 300 + 50 = 350.
    EXPECT_EQ(u.effectSum(18, nullptr, 11), 350);

    f.buff(102, 912, {{41, {3}}}, 1);
    // The answer is a count of matching effects, 1 or 0 here. The keys differ from those of type
    // 18: type 9 is key 1 there and key 3 here.
    EXPECT_EQ(u.effectSum(41, nullptr, 9), 1);
    EXPECT_EQ(u.effectSum(41, nullptr, 8), 0);
    f.buff(103, 913, {{41, {1}}}, 1);
    EXPECT_EQ(f.unit(103).effectSum(41, nullptr, 2), 1);

    // Both arguments form one list here; 39 is in the range it covers and 108 is not.
    f.buff(102, 914, {{70, {2, 39}}}, 1);
    EXPECT_EQ(u.effectSum(70, nullptr, 39), 1);
    EXPECT_EQ(u.effectSum(70, nullptr, 108), 0);

    // Keys [1, 2] clear only debuffs with forced clearing; key 2 is not looked at.
    StateFight g;
    BattleBaseController& h = g.unit(101);
    // Three debuffs stand ready: 920 may be cleared by force, while 921 and 922 may not. The
    // immunity then acts on them the moment it is added.
    g.buff(101, 920, {{8, {}}}, 2, 1);
    g.buff(101, 921, {{8, {}}}, 2, 0);
    g.buff(101, 922, {{9, {}}}, 2, 0);
    g.buff(101, 923, {{41, {1, 2}}}, 1);
    EXPECT_FALSE(h.buffMgr().getBuffById(920));
    EXPECT_TRUE(h.buffMgr().getBuffById(921));
    // Keys [3]: every buff carrying a poison goes, burns stay.
    g.buff(101, 924, {{41, {3}}}, 1);
    // 922 survived the first clearing because it lacks the forced flag; key 3 goes by the carried
    // effect and removes it regardless.
    EXPECT_FALSE(h.buffMgr().getBuffById(922));
    EXPECT_TRUE(h.buffMgr().getBuffById(921));

    EXPECT_EQ(BattleEffectControl::getModelId({7, 8}, false), 7);
    EXPECT_EQ(BattleEffectControl::getModelId({7, 8}, true), 8);
    // The second value is taken only from a list of exactly two; with three values the flag has no
    // effect and the first one counts.
    EXPECT_EQ(BattleEffectControl::getModelId({7, 8, 9}, true), 7);
}

} // namespace kt::testing

namespace kt::testing {

namespace {

// Passive 950 a team aura that ends with its owner, 951 one that stays; both carry type 305, which
// does nothing by itself, so only the list shows them.
std::shared_ptr<const BattleTables> auraTables() {
    // Doubled braces are literal ones for the formatter, and the single pair takes the id. The
    // strings are variables, so they need the runtime form of the format call.
    const std::string skill = R"("{}": {{"name": "p", "desc": "", "effect_desc": "", "type": 2, "icon": ""}})";
    // The first value is the skill id and the second the kind, 3 for the aura that ends and 5 for
    // the one that stays. Both point to effect row 950, so they differ in nothing else.
    const std::string passive =
        R"("{}": {{"effecttype": {}, "effectid": 950, "displaytype": 0, "is_showwithassistant": 0, "displayeffectid": 7}})";
    return tablesWithRows({
        {"skill_proto", fmt::format(fmt::runtime(skill), 950) + "," + fmt::format(fmt::runtime(skill), 951)},
        {"passive_skill_proto",
         fmt::format(fmt::runtime(passive), 950, 3) + "," + fmt::format(fmt::runtime(passive), 951, 5)},
        {"effect_proto",
         R"("950": {"type_1": 305, "args_1": [], "type_2": 0, "args_2": [], "type_3": 0, "args_3": [], "type_4": 0, "args_4": []})"},
    });
}

struct AuraFight : TestBattle {
    // Static, because the input is needed to construct the base class, before this object exists.
    // Two owners of 950 show that copies are kept apart by owner.
    static BattleInput make() {
        auto team = heroes(1, 100);
        team.members[0].skillids = {2, 950}; // 101
        team.members[2].skillids = {2, 950}; // 103
        team.members[1].skillids = {2, 951}; // 102
        return input({team}, {monsters(2, 200)});
    }
    AuraFight() : TestBattle(make(), auraTables()) { startFight(); }
    size_t count(int64_t id, int32_t type = 305) { return unit(id).effectList().getAllEffect(type).size(); }
};

} // namespace

TEST(BattlePassives, AurasReachTheTeamAndOnlyTheEndingKindLeavesTheLivingWithItsOwner) {
    AuraFight f;
    for (int64_t id = 101; id <= 105; ++id) {
        // Two copies of 950 (owners 101 and 103, each its own key) and one of 951.
        EXPECT_EQ(f.count(id), 3u) << id;
        EXPECT_TRUE(f.unit(id).deActiveSkillMgr().isApplied("101s950")) << id;
        EXPECT_TRUE(f.unit(id).deActiveSkillMgr().isApplied("103s950")) << id;
    }
    EXPECT_FALSE(f.unit(201).deActiveSkillMgr().isApplied("101s950"));
    // 104 has to die before 101: the withdrawal reaches only the living, which is what the later
    // count of 3 on 104 relies on.
    f.kill(104);
    f.kill(101);
    for (int64_t id : {102, 103, 105}) {
        // Three copies less the one of 101 leave 103's copy of 950 and 102's 951.
        EXPECT_EQ(f.count(id), 2u) << id;
        EXPECT_FALSE(f.unit(id).deActiveSkillMgr().isApplied("101s950")) << id;
    }
    EXPECT_EQ(f.count(104), 3u); // died first: keeps what it had
    f.kill(102);
    for (int64_t id : {103, 105}) {
        EXPECT_TRUE(f.unit(id).deActiveSkillMgr().isApplied("102s951")) << id;
    }
    // Withdrawing what was never applied does nothing.
    BattleDeActiveSkillData stranger(BeActiveSkillData{}, 999);
    f.unit(105).deActiveSkillMgr().removeEffects(stranger);
    // 102's death took nothing away, so 105 still holds 103's 950 and 102's 951, and the unknown
    // owner 999 changes neither.
    EXPECT_EQ(f.count(105), 2u);
}

} // namespace kt::testing

namespace kt::testing {

namespace {

// A hit of a harmful skill from 201 on `target`, through the target's shields and effect hooks.
struct Hit {
    int64_t damage;
    int64_t special = 0;
    int32_t damageType = 1;
};

// Shields act before the other hooks on suffered damage, and both change the same result, which is
// returned to show what the hit keeps. The skill is static because the result points to it and
// outlives this call.
SpellResult suffer(StateFight& f, int64_t target, Hit h) {
    static BattleActiveSkillData harmful(1, {}, nullptr);
    harmful.m_effect_type = 1;
    SpellResult r(&f.unit(201), &f.unit(target), &harmful, true);
    r.p_damage = h.damage;
    r.p_specialDamage = h.special;
    r.p_damageType = h.damageType;
    f.unit(target).shiledUsed(r);
    f.unit(target).effectList().suffer_damage_effect(r);
    return r;
}

// Adds up HP changes still waiting in the queue, with losses negative. The queue is not emptied,
// so several hits in one fight count together.
int64_t queuedHp(BattleBaseController& u) {
    int64_t sum = 0;
    for (const SpellReflect& r : u.reflects()) {
        if (r.p_type == SpellReflectType::HP_CHANGE) {
            sum += r.p_value;
        }
    }
    return sum;
}

// Builds the buff by hand because its caster matters: a break is reported to the caster, 102
// unless told otherwise, not to the unit under the shield.
BattleBuffPtr shield(StateFight& f, int64_t holder, int32_t id, int32_t mode, int64_t amount, int64_t caster = 102) {
    SkillBuffData d;
    d.m_buffId = id;
    d.m_type = 1;
    d.m_combintype = 5;
    d.m_duration_type = 2;
    d.m_duration_time = 100000;
    d.m_interval = 100000;
    // The shield's amount is the buff's duration value, points in mode 1 and hits in mode 2. The
    // time is set far off so that only hits can use it up.
    d.m_duration_value = static_cast<int32_t>(amount);
    d.m_skilleffectData.m_types[0] = 5;
    d.m_skilleffectData.m_argsList[0] = {mode, 1000};
    auto b = std::make_shared<BattleBuff>(f.unit(holder), &f.unit(caster), d, true);
    f.unit(holder).buffMgr().addBuff(b, &f.unit(caster));
    return b;
}

} // namespace

TEST(BattleShieldEffects, PointAndHitShieldsTakeTheirPartOfAHit) {
    struct Case {
        const char* what;
        int32_t mode;
        int64_t amount;
        std::vector<Hit> hits;
        Hit last;         // what the last hit keeps
        int32_t lastType; // its damage type
        int64_t left;     // the shield's amount afterwards
        int64_t broke;    // what the break spreads over each of the five enemies (0: no break)
    };
    const int32_t SHIELD = BattleDefine::HP_EFFECT_TYPE_SHIELD;
    // Plain damage is taken before special damage. In the first case 600 of the 1000 points go on
    // damage and 400 on special, so 200 special passes, and the absorbed 1000 spread over five
    // enemies is 200 each. In the exact case the shield reaches 0 without anything passing, and
    // the next hit finds no shield to break.
    const Case cases[] = {
        {"damage passes: the shield breaks", 1, 1000, {{600, 600}}, {0, 200}, 1, 0, 200},
        {"a smaller hit is absorbed whole", 1, 1000, {{400}}, {0}, SHIELD, 600, 0},
        {"used up exactly by a hit it absorbs: no break, now and later", 1, 1000, {{1000}, {500}}, {500}, 1, 0, 0},
        {"a death blow is absorbed too", 1, 1000, {{300, 0, 14}}, {0}, SHIELD, 700, 0},
        {"two hits voided whatever their size, the third passes", 2, 2, {{5000}, {1}, {70}}, {70}, 1, 0, 0},
        {"a hit without damage is ignored", 2, 2, {{0, 40}}, {0, 40}, 1, 2, 0},
    };
    for (const Case& c : cases) {
        StateFight f;
        // The caster's passive reaction to a break: spread what the shield absorbed.
        f.buff(102, 930, {{76, {}}}, 1);
        auto b = shield(f, 101, 931, c.mode, c.amount);
        ASSERT_TRUE(f.unit(101).effectList().hasEffect(5)) << c.what << " buffs " << f.unit(101).buffMgr().count();
        SpellResult r;
        for (const Hit& h : c.hits) {
            // Only the result of the last hit is kept, but the shield and the queues carry the
            // effects of all of them.
            r = suffer(f, 101, h);
        }
        EXPECT_EQ(r.p_damage, c.last.damage) << c.what;
        EXPECT_EQ(r.p_specialDamage, c.last.special) << c.what;
        EXPECT_EQ(r.p_damageType, c.lastType) << c.what;
        EXPECT_EQ(b->getDecDurationValue(), c.left) << c.what;
        for (int64_t enemy = 201; enemy <= 205; ++enemy) {
            // The sum covers every hit of the case, so a break that was reported twice would show
            // up doubled.
            EXPECT_EQ(queuedHp(f.unit(enemy)), -c.broke) << c.what << " " << enemy;
        }
    }
}

TEST(BattleShieldEffects, BlockGuardSharedDamageLinksAndImmunity) {
    {
        // Block of every harmful hit, halving it in single precision; a death blow passes.
        StateFight f;
        f.buff(101, 940, {{22, {1000, 500}}}, 1);
        SpellResult r = suffer(f, 101, {1001, 3});
        // Halves are cut off: 1001 gives 500.5 and becomes 500, and the special 3 becomes 1.
        EXPECT_EQ(r.p_damage, 500);
        EXPECT_EQ(r.p_specialDamage, 1);
        EXPECT_EQ(r.p_damageType, BattleDefine::HP_EFFECT_TYPE_BLOCK);
        r = suffer(f, 101, {1000, 0, BattleDefine::HP_EFFECT_TYPE_DEATHBLOW});
        EXPECT_EQ(r.p_damage, 1000);
    }
    {
        // Guard: the guard buff's caster (103) takes -500 per mille of the whole hit.
        StateFight f;
        // Assembled here because the guard has to be cast by 103 and placed on 101; the caster is
        // the unit that pays.
        auto b = std::make_shared<BattleBuff>(
            f.unit(101), &f.unit(103),
            [] {
                SkillBuffData d;
                d.m_buffId = 941;
                d.m_type = 1;
                d.m_duration_type = 1;
                d.m_duration_time = 100000;
                d.m_interval = 100000;
                d.m_skilleffectData.m_types[0] = 35;
                d.m_skilleffectData.m_argsList[0] = {-500};
                return d;
            }(),
            true);
        f.unit(101).buffMgr().addBuff(b, &f.unit(103));
        SpellResult r = suffer(f, 101, {300, 100});
        EXPECT_EQ(r.p_damage, 0);
        EXPECT_EQ(r.p_damageType, BattleDefine::HP_EFFECT_TYPE_GUARD);
        // The share is taken from damage and special together: 400 * -500 / 1000 = -200. The
        // guarded unit's damage drops to 0, so half of the hit is lost altogether.
        EXPECT_EQ(queuedHp(f.unit(103)), -200);
    }
    {
        // Shared damage over the holder and its four living mates (one dead).
        StateFight f;
        f.kill(104);
        f.buff(101, 942, {{50, {}}}, 1);
        SpellResult r = suffer(f, 101, {1000, 10});
        // The holder and the three living mates make four sharers: 1000 / 4 = 250 and 10 / 4 = 2
        // after truncation. Each mate is queued both parts, 252, while the holder's part stays in
        // the result.
        EXPECT_EQ(r.p_damage, 250);
        EXPECT_EQ(r.p_specialDamage, 2);
        for (int64_t id : {102, 103, 105}) {
            EXPECT_EQ(queuedHp(f.unit(id)), -252) << id;
        }
        EXPECT_EQ(queuedHp(f.unit(104)), 0);
    }
    {
        StateFight f;
        f.buff(101, 943, {{82, {300, 2}}}, 1);
        BattleBaseController& u = f.unit(101);
        f.unit(201).p_classType = 2;
        // The value counts only against a unit whose class type equals the second argument;
        // without a unit to compare, the answer is 0.
        EXPECT_EQ(u.effectSum(82, &f.unit(201)), 300);
        f.unit(201).p_classType = 1;
        EXPECT_EQ(u.effectSum(82, &f.unit(201)), 0);
        EXPECT_EQ(u.effectSum(82), 0);
    }
    // In mode 1 the value is written in tenths of a percent and without its sign; in mode 2 it is
    // a plain number of hits.
    EXPECT_EQ(BattleEffectManager::getEffectArgDesc(5, {1, -155}, 0), "15.5%");
    EXPECT_EQ(BattleEffectManager::getEffectArgDesc(5, {2, 3}, 0), "3");
    EXPECT_EQ(BattleEffectManager::getEffectArgDesc(22, {255, 120}, 1), "12%");
    std::vector<int32_t> v{1, 100};
    BattleEffectManager::effect_values_add(5, v, {7, 50});
    // The first value is the mode and is kept, so the 7 is ignored; only the amounts add up, 100 +
    // 50.
    EXPECT_EQ(v, (std::vector<int32_t>{1, 150}));
}

} // namespace kt::testing

namespace kt::testing {

TEST(BattleShieldEffects, LinksPassTheirShareAndShieldBreakLevelsStopAtTheirCap) {
    // The link's partner is the buff's caster, so the helper takes the caster separately from the
    // holder.
    auto linkBuff = [](StateFight& f, int64_t holder, int64_t caster, int32_t id, int32_t type,
                       std::vector<int32_t> args) { giveBuff(f, holder, caster, id, type, std::move(args), 0); };
    {
        // 101 is linked to 103: 103 takes -500 per mille of each hit; the hit itself stays.
        StateFight f;
        linkBuff(f, 101, 103, 950, 61, {-500});
        SpellResult r = suffer(f, 101, {300, 100});
        // Unlike a guard, a link takes nothing off the hit: 101 keeps its 300 and 103 pays 400 *
        // 500 / 1000 = 200 on top.
        EXPECT_EQ(r.p_damage, 300);
        EXPECT_EQ(queuedHp(f.unit(103)), -200);
    }
    {
        // The linking unit shares damage: its part is spread over it and its four living mates.
        StateFight f;
        linkBuff(f, 101, 103, 951, 61, {-500});
        f.buff(103, 952, {{50, {}}}, 1);
        suffer(f, 101, {300, 100});
        for (int64_t id : {101, 102, 103, 104, 105}) {
            // The 200 meant for 103 is divided by five. 101 is one of 103's mates and so gets 40
            // back in its queue besides the hit itself.
            EXPECT_EQ(queuedHp(f.unit(id)), -40) << id;
        }
    }
    {
        // Three levels at most, whatever the number of breaks.
        StateFight f;
        f.buff(102, 953, {{77, {0, 101, -10, 3}}}, 1);
        auto e =
            std::dynamic_pointer_cast<BattleEffectShieldBreakChangeAttrEffect>(f.unit(102).effectList().getEffect(77));
        ASSERT_TRUE(e);
        // The reaction is called directly, without any shield, so that the breaks can outnumber
        // the cap of 3 given as the last argument.
        for (int i = 0; i < 5; ++i) {
            e->onShieldBreak();
        }
        EXPECT_EQ(e->addLevel(), 3);
    }
    {
        // A break with every enemy dead or called back spreads nothing.
        StateFight f;
        f.buff(102, 954, {{76, {}}}, 1);
        // With nobody left to receive it, the spread has zero units to divide the 1000 among and
        // must stop before doing so.
        f.killTeam(2);
        auto e = std::dynamic_pointer_cast<BattleEffectShieldBreakReturnDmg>(f.unit(102).effectList().getEffect(76));
        ASSERT_TRUE(e);
        e->onShieldBreak(1000);
        EXPECT_EQ(queuedHp(f.unit(201)), 0);
    }
}

} // namespace kt::testing

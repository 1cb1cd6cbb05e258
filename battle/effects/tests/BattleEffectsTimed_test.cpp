// Battle-start, death and per-step effects: who gets which buff on a death, the per-step rules with
// their cooldowns and stored values, and the buffs given when the battle starts.
#include "battle/core/tests/EffectFamilyTestSupport.h"

#include "battle/effects/BattleEffectsTimed.h"

#include <algorithm>

namespace kt::testing {

// Calls the hooks of real effects in a small fight and compares what they leave behind: reactions
// queued on units, buffs already placed, attribute changes and the time of the next trigger. An
// effect reaches its unit through a buff; then the unit's effect list or the effect itself is
// called directly, in place of a death, a battle start or a step. Queued reactions stay on a unit
// until they are cleared or handled, so they are cleared wherever earlier ones could mix into the
// result.
TEST(BattleTimedEffects, DeathsGiveBuffsByWhoDiedAndWhoKilled) {
    struct Case {
        const char* what;
        int32_t type;
        std::vector<int32_t> args;
        int64_t holder;
        int64_t dead;
        int64_t killer; // 0 for none
        EffectSet killerEffects;
        // Units expected to have one buff reaction queued (of the buff in the arguments); the
        // others none.
        std::vector<int64_t> receivers;
    };
    // For type 65 the second argument picks the receiver: 1 is the killer, 2 the holder's team.
    // For type 67 the buff comes third and the receiver fourth: 1 is the holder, 2 its team, 3 the
    // other team, which here includes the summoned 206.
    const Case cases[] = {
        {"death buff to the killer", 65, {9011, 1}, HERO, HERO, ENEMY, {}, {ENEMY}},
        {"death buff to the holder's team", 65, {9011, 2}, HERO, HERO, ENEMY, {}, {101, 102, 103, 104, 105}},
        {"death buff without a known killer", 65, {9011, 1}, HERO, HERO, 0, {}, {}},
        {"death buff against a kill spreader", 65, {9011, 1}, HERO, HERO, ENEMY, {{64, {9002}}}, {}},
        {"death buff for another's death", 65, {9011, 1}, HERO, 102, ENEMY, {}, {}},
        {"enemy summon deaths do not count", 67, {3, 2, 9011, 2}, HERO, 206, HERO, {}, {}},
        {"an enemy hero's death, to the team", 67, {3, 2, 9011, 2}, HERO, ENEMY, HERO, {}, {101, 102, 103, 104, 105}},
        {"allies only, an enemy died", 67, {2, 0, 9011, 1}, HERO, ENEMY, HERO, {}, {}},
        {"allies only, to the holder", 67, {2, 0, 9011, 1}, HERO, 102, ENEMY, {}, {HERO}},
        {"any death, to the enemy team", 67, {0, 0, 9011, 3}, HERO, 102, ENEMY, {}, {201, 202, 203, 204, 205, 206}},
        {"the holder's own death never counts", 67, {0, 0, 9011, 1}, HERO, HERO, ENEMY, {}, {}},
    };
    for (const Case& c : cases) {
        FamilyFight f;
        ASSERT_TRUE(f.core().createDynamicMonster(monster(206, 6), 2, -1));
        // The summon has to be on the field before the death is reported, since one case names it
        // as the dead unit and another expects it among the receivers.
        f.steps(30);
        f.buff(c.holder, {{c.type, c.args}});
        if (!c.killerEffects.empty()) {
            f.buff(c.killer, c.killerEffects);
        }
        // Reactions queued during the 30 steps or by the buffs just given would otherwise count as
        // results of the death.
        f.core().teamMembersForeach([](BattleBaseController& u) { u.clearReflect(); });
        BattleBaseController* killer = c.killer ? &f.unit(c.killer) : nullptr;
        // The dead unit is only named to the hook. Nothing is killed here, so the holder can still
        // be seen with a queued buff after its own reported death.
        f.unit(c.holder).effectList().apply_on_some_dead(f.unit(c.dead), killer);
        std::vector<int64_t> got;
        f.core().teamMembersForeachByFaction([&](BattleBaseController& u) {
            if (!f.queuedBuffs(u.id()).empty()) {
                EXPECT_EQ(f.queuedBuffs(u.id()), std::vector<int64_t>{9011}) << c.what << " " << u.id();
                got.push_back(u.id());
            }
        });
        // The walk goes by faction, so the ids are sorted to match the ascending lists of the
        // cases.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.receivers) << c.what;
    }

    // A kill spreader's victim team, the victim included, each draw against resistance once.
    FamilyFight f;
    f.buff(HERO, {{64, {9002}}});
    std::vector<DrawRecord> trace;
    f.core().random().setTrace(&trace);
    f.unit(HERO).effectList().apply_on_some_dead(f.unit(ENEMY), &f.unit(HERO));
    // The trace is declared after the fight and destroyed before it, so the generator must let go
    // of it first.
    f.core().random().setTrace(nullptr);
    EXPECT_EQ(trace.size(), 5u);
    EXPECT_EQ(f.queuedBuffs(ENEMY), std::vector<int64_t>{9002});
}

TEST(BattleTimedEffects, PerStepRulesKeepTheirCooldownsAndLastValues) {
    FamilyFight f;
    BattleBaseController& u = f.unit(HERO);
    // Battle time 0 is "never triggered": begin later.
    f.steps(5);
    // Low HP buff with a 5000 ms cooldown: never at full HP, then at most once per 5 s.
    f.buff(HERO, {{62, {500, 9011, 5000}}});
    auto& low = f.effect<BattleEffectHpLessThanXAddSelfBuffWithCD>(HERO, 62);
    u.clearReflect();
    low.onUpdate();
    EXPECT_TRUE(f.queuedBuffs(HERO).empty());
    // 400 lies under the limit of 500 per mille, and no trigger has started the cooldown yet.
    f.setHp(HERO, 400);
    low.onUpdate();
    EXPECT_EQ(f.queuedBuffs(HERO).size(), 1u);
    const int32_t triggered = f.core().BattleTime();
    u.clearReflect();
    int32_t next = 0;
    // From here the fight's own steps drive the effect. HP is put back to 400 after each step so
    // that the fight cannot lift the unit out of the low range, and 200 steps bound the wait if
    // nothing ever triggers.
    for (int i = 0; i < 200 && next == 0; ++i) {
        f.steps(1);
        f.setHp(HERO, 400);
        if (!f.queuedBuffs(HERO).empty()) {
            next = f.core().BattleTime();
        }
    }
    // The cooldown must have fully passed. The time is read after the step that triggered, hence
    // the 30 ms of room above 5000.
    EXPECT_GT(next - triggered, 5000);
    EXPECT_LE(next - triggered, 5030);

    // Lost HP into power and speed, by whole steps of 100 per mille.
    FamilyFight g;
    g.buff(HERO, {{32, {100, 40, 30}}});
    auto& lose = g.effect<BattleEffectHpLoseAttackAdd>(HERO, 32);
    // The attribute manager files changes under the key of the effect's carrier, so the buff's key
    // finds what this effect wrote.
    const std::string key(g.unit(HERO).effectList().getEffect(32)->carrierKey());
    // A missing entry and an empty one both come back as an empty vector, which is what the first
    // check compares with.
    const auto stored = [&] {
        const auto* list = g.unit(HERO).attrsMgr().get_effect_attr(key);
        std::vector<std::pair<uint32_t, double>> out;
        if (list) {
            for (const Attr& a : *list) {
                out.emplace_back(a.key, a.value);
            }
        }
        return out;
    };
    using Stored = std::vector<std::pair<uint32_t, double>>;
    g.setHp(HERO, 950);
    // 50 of 1000 lost is less than one step of 100, so nothing is written at all.
    lose.onUpdate();
    EXPECT_EQ(stored(), Stored{});
    g.setHp(HERO, 450);
    lose.onUpdate();
    // 550 lost makes five whole steps: 5 * 40 = 200 for both power keys, and 5 * 30 = 150 taken
    // off key 106.
    EXPECT_EQ(stored(), (Stored{{101, 200}, {102, 200}, {106, -150}}));
    g.setHp(HERO, 1000);
    lose.onUpdate();
    // Back at full HP the entries stay and are overwritten with zeros, unlike the first check,
    // where none had been made.
    EXPECT_EQ(stored(), (Stored{{101, 0}, {102, 0}, {106, 0}}));

    // The team's lost HP: positions 1 to 5 of both sides, dead ones included.
    g.buff(HERO, {{73, {100, 50}}});
    auto& rate = g.effect<BattleEffectAllHpLoseChangeOtherEffect>(HERO, 73);
    g.core().teamMembersForeach([&](BattleBaseController& m) { g.setHp(m.id(), g.unit(m.id()).hp() / 2); });
    rate.onUpdate();
    // With half of the HP gone on both sides, 500 per mille holds five steps of 100, and 5 * 50 =
    // 250.
    EXPECT_EQ(rate.addTriggerRate(), 250);
    EXPECT_EQ(*rate.get_effectother_values(), std::vector<int32_t>{250});
}

TEST(BattleTimedEffects, BerserkRefreshesOnKillsOnlyWithItsCompanion) {
    struct Case {
        const char* what;
        bool companion;
        int64_t hp;
        std::vector<int64_t> buffs;
    };
    // The limit is 400 per mille, so 300 triggers and 900 does not. The companion is effect 87,
    // whose own buff 9006 is queued after 9011.
    const Case cases[] = {
        {"low HP without companion", false, 300, {}},
        {"low HP with companion", true, 300, {9011, 9006}},
        {"high HP with companion", true, 900, {}},
    };
    for (const Case& c : cases) {
        FamilyFight f;
        EffectSet effects{{86, {400, 9011, 2000, 8000}}};
        if (c.companion) {
            effects.push_back({87, {9006}});
        }
        f.buff(HERO, effects);
        f.setHp(HERO, c.hp);
        f.unit(HERO).clearReflect();
        f.unit(HERO).effectList().apply_on_some_dead(f.unit(ENEMY), &f.unit(HERO));
        EXPECT_EQ(f.queuedBuffs(HERO), c.buffs) << c.what;
        // Both buffs carry the duration 2000 from the third argument of effect 86, the companion's
        // included. In the cases that queue nothing the loop has nothing to check.
        for (const SpellReflect& r : f.unit(HERO).reflects()) {
            EXPECT_EQ(r.p_type, SpellReflectType::ADD_BUFF_WITH_DURATION);
            EXPECT_EQ(r.p_number, 2000);
        }
    }
}

TEST(BattleTimedEffects, TheBattleStartGivesTheHolderAndTheEnemiesTheirBuffs) {
    FamilyFight f;
    f.buff(HERO, {{29, {9011}}, {48, {9001}}});
    f.core().teamMembersForeach([](BattleBaseController& u) { u.clearReflect(); });
    f.unit(HERO).effectList().apply_start_battle();
    // The holder's own buff is in place as soon as the call returns, while the enemies' buff is
    // only queued as a reaction.
    EXPECT_TRUE(f.unit(HERO).buffMgr().getBuffById(9011));
    for (int64_t id : {201, 202, 203, 204, 205}) {
        EXPECT_EQ(f.queuedBuffs(id), std::vector<int64_t>{9001}) << id;
    }
    EXPECT_TRUE(f.queuedBuffs(102).empty());
}

} // namespace kt::testing

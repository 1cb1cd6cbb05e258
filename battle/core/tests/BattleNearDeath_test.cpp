// Saves from death at 0 HP: the once-per-unit near death to full HP, and the AP-paid near death
// with its limited uses, asked in that order before the death goes on.
#include "BattleTestSupport.h"

#include "battle/core/BattleBag.h"
#include "battle/core/BattleBuff.h"
#include "battle/core/BattleEffectsNearDeath.h"

namespace kt::testing {

namespace {

// A running fight in which 201 gives every buff and deals every hit.
struct NearDeathFight : TestBattle {
    NearDeathFight() : TestBattle(input({heroes(1, 100)}, {monsters(2, 200)})) { startFight(); }
    void give(int64_t holder, int32_t buffId, int32_t type, std::vector<int32_t> args) {
        giveBuff(*this, holder, 201, buffId, type, std::move(args));
    }
    void setAp(int64_t id, int32_t ap) {
        unit(id).p_creature->p_Data->update(AttrKeyDefine::ATTR_AP, World::AttrValue(ap));
    }
    int64_t maxHp(int64_t id) { return BattleBag::int64Of(*unit(id).p_creature->p_Data, AttrKeyDefine::ATTR_HPMAX); }
    // A hit for all the unit's HP from 201.
    void strike(int64_t id) { unit(id).procHpChange(1, unit(id).hp(), &unit(201), false); }
};

} // namespace

TEST(BattleNearDeath, SavesAtZeroHpInOrderAndByTheirRules) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, std::vector<int32_t>>> effects;
        int32_t ap;
        int32_t earlierSaves; // near_death_times before the hit
        bool lives;
        int64_t hpPerMilleOfMax;
        int32_t apAfter;
    };
    // Kind 79 takes a base per mille of maximum HP, the per mille bought by each AP, and its uses.
    // With {300, 10, 1}, 50 AP give 300 + 50 x 10 = 800 and leave 0 AP. With 100 AP the sum would
    // be 1300, so only the 70 AP needed to reach 1000 are spent and 30 remain.
    const Case cases[] = {
        {"near death to full HP", {{46, {7}}}, 40, 0, true, 1000, 40},
        {"once per unit", {{46, {7}}}, 40, 1, false, 0, 40},
        {"used near death asks the AP kind", {{46, {7}}, {79, {300, 10, 1}}}, 50, 1, true, 800, 0},
        {"AP kind capped at full HP spends what full HP needs", {{79, {300, 10, 1}}}, 100, 0, true, 1000, 30},
        {"AP kind without uses", {{79, {300, 10, 0}}}, 100, 0, false, 0, 100},
    };
    for (const Case& c : cases) {
        NearDeathFight f;
        const int64_t id = 101;
        int32_t buffId = 930;
        for (const auto& [type, args] : c.effects) {
            f.give(id, buffId++, type, args);
        }
        // AP and earlier saves are set just before the hit, because the saves depend on both.
        f.setAp(id, c.ap);
        f.unit(id).near_death_times = c.earlierSaves;
        f.strike(id);
        EXPECT_EQ(!f.unit(id).isDead(), c.lives) << c.what;
        // Multiplying before dividing keeps the per mille share from being cut to 0 in whole
        // numbers.
        EXPECT_EQ(f.unit(id).hp(), f.maxHp(id) * c.hpPerMilleOfMax / 1000) << c.what;
        if (c.lives) {
            EXPECT_EQ(f.unit(id).ap(), c.apAfter) << c.what;
        }
    }
}

TEST(BattleNearDeath, TheFullHpSaveShowsItselfAndQueuesItsBuffOnTheSurvivor) {
    NearDeathFight f;
    f.give(102, 930, 46, {7});
    f.strike(102);
    ASSERT_FALSE(f.unit(102).isDead());
    EXPECT_EQ(f.unit(102).near_death_times, 1);
    const auto& effects = f.display->effects;
    EXPECT_NE(std::find(effects.begin(), effects.end(), std::pair<int64_t, int32_t>{102, 100013}), effects.end());
    ASSERT_FALSE(f.unit(102).reflects().empty());
    const SpellReflect& r = f.unit(102).reflects().back();
    EXPECT_EQ(r.p_type, SpellReflectType::ADD_BUFF);
    // The 7 is the effect's own argument, the id of the buff to add. It waits in the survivor's
    // reactions and is not yet a buff.
    EXPECT_EQ(r.p_value, 7);
    EXPECT_EQ(r.p_unit, &f.unit(102));
    // The second time nothing saves it.
    f.strike(102);
    // near_death_times is already 1, which rules out kind 46 for this unit.
    EXPECT_TRUE(f.unit(102).isDead());
}

TEST(BattleNearDeath, TheAPKindCountsItsUsesPerEffect) {
    NearDeathFight f;
    f.give(103, 931, 79, {500, 5, 2});
    for (int i = 0; i < 2; ++i) {
        // The previous save spent the AP, so it is refilled each round: 500 + 20 x 5 = 600 per
        // mille of maximum HP.
        f.setAp(103, 20);
        f.strike(103);
        ASSERT_FALSE(f.unit(103).isDead()) << i;
        EXPECT_EQ(f.unit(103).hp(), f.maxHp(103) * 600 / 1000) << i;
    }
    // The effect's third argument allows two uses, and both are gone by now.
    f.strike(103);
    EXPECT_TRUE(f.unit(103).isDead());
}

} // namespace kt::testing

// The summon: the records it builds, where the creature joins and when, and a creature the table
// does not know.
#include "battle/core/tests/BattleEffectFight.h"

#include "battle/core/BattleTables.h"
#include "battle/effects/BattleEffectsSummon.h"

#include <limits>

namespace kt::testing {

namespace {

constexpr int32_t GOBLIN = 1001; // force and magic defence 50 %, max HP 100 %, attack cooldown 1500

struct SummonFight : ActiveFight {
    // 101 summons; its force defence is 1001 and its maximum HP 4000.
    void summon(std::vector<int32_t> args) {
        // Set before the effect is applied, because the creature's attributes are worked out as
        // percentages of the summoner's.
        set32(101, A::ATTR_FORCE_DEFENSE, 1001);
        set64(101, A::ATTR_HPMAX, 4000);
        BattleEffectPtr e = effect(102, std::move(args), 101, 201);
        // A fatal check returns from this helper only, not from the test that called it, so
        // callers check the outcome themselves.
        ASSERT_TRUE(e);
        SpellResult r = hit(101, 201);
        // Applying the effect only queues the creature; the battle has to be stepped before it
        // joins.
        e->apply_bespelled_effect(r);
    }
};

} // namespace

TEST(BattleSummonEffect, ObjectIdsAndAttributeEntries) {
    // The byte from bit 44 is location + 10 x index, here 7 + 10 x 2 = 27; the location follows
    // from bit 32 and again in the low bits. The creature's own id leaves no trace in the result.
    EXPECT_EQ(BattleEffectActiveCall::make_creature_id(2, 7, GOBLIN), (int64_t{27} << 44) + (int64_t{7} << 32) + 7);
    EXPECT_EQ(BattleEffectActiveCall::make_creature_id(1, 6, 0), (int64_t{16} << 44) + (int64_t{6} << 32) + 6);
    // Only the low byte of location + 10 x index counts.
    EXPECT_EQ(BattleEffectActiveCall::make_creature_id(30, 7, 0), (int64_t{307 & 0xFF} << 44) + (int64_t{7} << 32) + 7);

    struct Case {
        const char* what;
        int32_t key;
        int64_t value;
        bool percent;
        int64_t base;
        uint32_t outKey;
        int64_t out;
        bool wide;
    };
    // Attributes go out under key + 3000 as 32-bit values, maximum HP under 4005 as 64-bit. 150 %
    // of 1001 is 1501.5 and becomes 1501; the negative case gives -1501, where rounding down would
    // give -1502.
    const Case cases[] = {
        {"a percentage truncates", 3, 150, true, 1001, 3003, 1501, false},
        {"toward zero", 3, -150, true, 1001, 3003, -1501, false},
        {"maximum HP is 64-bit", 5, 150, true, 4000000000, 4005, 6000000000, true},
        {"maximum HP as it is", 5, 7000000000, false, 0, 4005, 7000000000, true},
        {"other values saturate", 12, 5000000000, false, 0, 3012, std::numeric_limits<int32_t>::max(), false},
    };
    for (const Case& c : cases) {
        qz_net::kvobject o;
        BattleEffectActiveCall::setAttrKv(o, c.key, c.value, c.percent, c.base);
        EXPECT_EQ(o.key, c.outKey) << c.what;
        // The stored type matters as much as the number: get_if answers null for the other width,
        // so each branch checks it before dereferencing.
        if (c.wide) {
            ASSERT_TRUE(o.value.get_if<int64_t>()) << c.what;
            EXPECT_EQ(*o.value.get_if<int64_t>(), c.out) << c.what;
        } else {
            ASSERT_TRUE(o.value.get_if<int32_t>()) << c.what;
            EXPECT_EQ(*o.value.get_if<int32_t>(), c.out) << c.what;
        }
    }
}

TEST(BattleSummonEffect, TheCreatureJoinsItsPositionAfterHalfASecond) {
    struct Case {
        int32_t slotArg;
        int32_t position;
    };
    // Slots 1 and 2 lead to positions 6 and 7; 0 and -1 both end at 7.
    for (const Case& c : {Case{1, 6}, Case{2, 7}, Case{0, 7}, Case{-1, 7}}) {
        SummonFight f;
        const int32_t start = f.core().BattleTime();
        f.summon({c.slotArg, GOBLIN, -1});
        // Right after the cast the creature is only waiting in the queue and cannot be found by
        // its id yet.
        ASSERT_EQ(f.core().dynamicCreating().size(), 1u) << c.slotArg;
        const int64_t id = BattleEffectActiveCall::make_creature_id(1, c.position, GOBLIN);
        EXPECT_FALSE(f.core().getCreatureById(id));
        // Single steps catch the moment it joins. The limit of 2000 ms turns a creature that never
        // comes into a failed check instead of an endless loop.
        while (!f.core().getCreatureById(id) && f.core().BattleTime() - start < 2000) {
            f.steps(1);
        }
        BattleUnitPtr u = f.core().getCreatureById(id);
        ASSERT_TRUE(u) << c.slotArg;
        EXPECT_GE(f.core().BattleTime() - start, BattleCore::DYNAMIC_CREATE_MS);
        // The margin allows for the battle advancing in steps, so the creature may join a little
        // after the delay but never before it.
        EXPECT_LT(f.core().BattleTime() - start, BattleCore::DYNAMIC_CREATE_MS + 60);
        EXPECT_EQ(f.core().getCreatureInPos(1, c.position), u);
        const World::BaseData& bag = *u->p_creature->p_Data;
        EXPECT_EQ(bag.getValueInt32(A::ATTR_PROTOID), GOBLIN);
        EXPECT_EQ(bag.getValueInt32(A::ATTR_FORCE_DEFENSE), 500); // 50 % of 1001
        EXPECT_EQ(bag.getValueInt64(A::ATTR_HPMAX), 4000);
        EXPECT_EQ(u->p_liveTime, -1);
        // A second summon while it lives does nothing.
        f.summon({c.slotArg, GOBLIN, -1});
        EXPECT_TRUE(f.core().dynamicCreating().empty());
    }
}

TEST(BattleSummonEffect, AMissingCreatureRowIsRefusedAndTheBattleGoesOn) {
    SummonFight f;
    // Capturing starts before the summon, so that its message is caught.
    LogCapture log;
    f.summon({1, 4242, 5000});
    EXPECT_TRUE(engine::Console::contains("creature 4242, which creature_proto has no row"));
    EXPECT_TRUE(f.core().dynamicCreating().empty());
    // Stepping on shows that nothing is created late and that the refusal does not end the battle.
    f.steps(40);
    EXPECT_EQ(f.core().Statu(), BattleCoreEnums::BattleStatu::BATTLE);
    EXPECT_FALSE(f.core().getCreatureInPos(1, 6));
}

TEST(BattleSummonEffect, TipTextsAndTheModelToPreload) {
    const Proto::creature_proto& creatures = contentTables()->creatures();
    // Index -1 gives the living time in seconds, without its sign and without trailing zeros:
    // -2500 ms reads 2.5 and 3000 ms reads 3. The other indexes read the creature's row, such as
    // the cooldown of 1500 ms as 1.5. An index past the end or an unknown creature gives an empty
    // text.
    EXPECT_EQ(BattleEffectActiveCall::getEffectDesc({1, GOBLIN, -2500}, -1, creatures), "2.5");
    EXPECT_EQ(BattleEffectActiveCall::getEffectDesc({1, GOBLIN, 3000}, -1, creatures), "3");
    EXPECT_EQ(BattleEffectActiveCall::getEffectDesc({1, GOBLIN, 3000}, 0, creatures), "1.5");
    EXPECT_EQ(BattleEffectActiveCall::getEffectDesc({1, GOBLIN, 3000}, 1, creatures), "50%");
    EXPECT_EQ(BattleEffectActiveCall::getEffectDesc({1, GOBLIN, 3000}, 3, creatures), "100%");
    EXPECT_EQ(BattleEffectActiveCall::getEffectDesc({1, GOBLIN, 3000}, 4, creatures), "");
    EXPECT_EQ(BattleEffectActiveCall::getEffectDesc({1, 4242, 3000}, 1, creatures), "");
    EXPECT_EQ(BattleEffectActiveCall::getModelId({1, GOBLIN}, creatures), 1);
    EXPECT_EQ(BattleEffectActiveCall::getModelId({1, 4242}, creatures), 0);
    std::vector<int32_t> v = {1, GOBLIN, 3000};
    // Only the living time adds up, 3000 + 500; the slot and the creature keep their values
    // whatever the addition carries there.
    BattleEffectActiveCall::values_add(v, {5, 5, 500});
    EXPECT_EQ(v, (std::vector<int32_t>{1, GOBLIN, 3500}));
}

} // namespace kt::testing

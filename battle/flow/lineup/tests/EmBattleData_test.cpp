// The line-up's rules: who stands where (the lord always at 5), where a hero may go by its
// prototype's position kind, the skill bar of a mode, the slot an equip takes, and the red dot.
#include "battle/flow/lineup/tests/LineupTestSupport.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using Vo = EmBattleVo;

// In these cases entry n of an initFields list is the hero at position n, and entry n of an
// initSlots list is the skill in slot n. A 0 means held but empty, while a slot left off the list
// stays closed.
class EmBattleDataTest : public LineupTest {};

TEST_F(EmBattleDataTest, TheLordStandsAtFiveWithoutBeingStored) {
    initFields({0, 0, 0, 0});
    // Four records now hold hero id 0, yet 0 must not count as a placed hero.
    EXPECT_FALSE(data().isInBattleRole(0));
    EXPECT_TRUE(data().isInBattleRole(LORD));
    EXPECT_EQ(data().getHeroIndex(LORD), 5);
    EXPECT_EQ(data().getHeroIdByfieldId(5), LORD);
    auto lordField = data().getFieldDataByIndex(5);
    ASSERT_TRUE(lordField);
    EXPECT_EQ(lordField->index, 5);
    EXPECT_EQ(lordField->heroid, LORD);
    EXPECT_EQ(data().getAllFieldRoleIds(), (std::vector<int64_t>{LORD}));
    EXPECT_EQ(data().getFieldFollowerNum(), 0);
    EXPECT_FALSE(data().getOneHeroDataInField());
    EXPECT_TRUE(data().getIshaveEmptyField());

    // The server's record of position 5 (or of a position that is none) is not stored.
    qz_net::field_init_s2c odd;
    odd.fields = {lineupField(5, FRONT_A), lineupField(9, FRONT_B)};
    mgr->recv_field_init_s2c(odd);
    EXPECT_EQ(data().getHeroIdByfieldId(5), LORD);
    EXPECT_FALSE(data().getFieldDataByIndex(9));
}

TEST_F(EmBattleDataTest, PlacedHeroesAreAnsweredInStoringOrder) {
    initFields({0, FRONT_A, BACK_A, 0});
    EXPECT_EQ(data().getHeroIndex(BACK_A), 3);
    // Index 0 is the answer for a hero that is not placed, so positions start at 1.
    EXPECT_EQ(data().getHeroIndex(ALL_A), 0);
    // The lord leads the list although he has no record, while the follower count below leaves him
    // out.
    EXPECT_EQ(data().getAllFieldRoleIds(), (std::vector<int64_t>{LORD, FRONT_A, BACK_A}));
    EXPECT_EQ(data().getFieldFollowerNum(), 2);
    EXPECT_EQ(data().getHeronameByfieldId(2), "hero11");
    EXPECT_FALSE(data().getHeronameByfieldId(1));
    ASSERT_TRUE(data().getOneHeroDataInField());
    EXPECT_EQ(data().getOneHeroDataInField()->getValueInt64(AttrKeyDefine::ATTR_ID), FRONT_A);
    // A later init replaces the records it names and keeps the others.
    qz_net::field_init_s2c again;
    // Only position 2 is named, so FRONT_A leaves it and BACK_A stays at 3.
    again.fields = {lineupField(2, 0)};
    mgr->recv_field_init_s2c(again);
    EXPECT_EQ(positions(), (std::vector<int64_t>{0, 0, BACK_A, 0}));
}

TEST_F(EmBattleDataTest, ThePrototypesPositionKindGivesTheAllowedPositions) {
    // The first two results depend on which positions are empty, and first is 0 when none is left.
    // The allowed list ignores who stands there: with 1 to 3 taken, ALL_A gets first 4 but is
    // still allowed on 1 to 4.
    struct Case {
        int64_t hero;
        std::vector<int64_t> lineup;
        bool canGo;
        int32_t first;
        std::vector<int32_t> allowed; // positions 1..5 where isCanGoBattleIndex holds
    };
    const Case cases[] = {
        {FRONT_A, {0, 0, 0, 0}, true, 1, {1, 2}},
        {FRONT_A, {FRONT_B, 0, 0, 0}, true, 2, {1, 2}},
        {BACK_A, {0, 0, 0, 0}, true, 3, {3, 4}},
        {BACK_A, {0, 0, ALL_A, ALL_B}, false, 0, {3, 4}}, // the front stays empty: still refused
        {ALL_A, {0, 0, 0, 0}, true, 1, {1, 2, 3, 4}},
        {ALL_A, {FRONT_A, FRONT_B, BACK_A, 0}, true, 4, {1, 2, 3, 4}},
        {ODD, {0, 0, 0, 0}, true, 1, {1}},
        {ODD, {FRONT_A, 0, 0, 0}, false, 0, {1}},
        {LORD, {0, 0, 0, 0}, false, 0, {}},
        {STRANGER, {0, 0, 0, 0}, false, 0, {}},
    };
    for (const Case& c : cases) {
        initFields(c.lineup);
        EXPECT_EQ(data().isCanGoBattle(c.hero), c.canGo) << c.hero;
        EXPECT_EQ(data().getRoleIndexCanEquip(c.hero), c.first) << c.hero;
        std::vector<int32_t> allowed;
        // The loop includes 5 so that a hero allowed onto the lord's place would show up as an
        // extra entry.
        for (int32_t p = 1; p <= 5; ++p) {
            if (data().isCanGoBattleIndex(c.hero, p)) {
                allowed.push_back(p);
            }
        }
        EXPECT_EQ(allowed, c.allowed) << c.hero;
    }
    EXPECT_NE(logText().find(" NOT HAVE THIS HERO777"), std::string::npos);
}

TEST_F(EmBattleDataTest, APositionTheMirrorDoesNotHoldCountsAsTaken) {
    qz_net::field_init_s2c m;
    // Only position 2 gets a record. FRONT_A may stand on 1 or 2 and so skips 1, while BACK_A
    // finds neither 3 nor 4. Calling initFields first would create those records and defeat the
    // case.
    m.fields = {lineupField(2, 0)};
    mgr->recv_field_init_s2c(m);
    EXPECT_EQ(data().getRoleIndexCanEquip(FRONT_A), 2);
    EXPECT_FALSE(data().isCanGoBattle(BACK_A));
}

TEST_F(EmBattleDataTest, TheSkillBarListsEverySlotFromTheLastDown) {
    initSlots({101, 0, 102});
    EXPECT_EQ(
        mgr->getEmBattleData(0),
        (std::vector<Vo>{{false, 6, 0}, {false, 5, 0}, {false, 4, 0}, {true, 3, 102}, {true, 2, 0}, {true, 1, 101}}));
    // A defence mode the server has not sent: every entry closed, slot 0.
    EXPECT_EQ(mgr->getEmBattleData(1), std::vector<Vo>(6, Vo{false, 0, 0}));
    initDefence(1, {0, 103});
    // Slots run downwards, so slot s sits at index 6 - s: slot 1 is the last entry and slot 2 is
    // at index 4.
    EXPECT_EQ(mgr->getEmBattleData(1).back(), (Vo{true, 1, 0}));
    EXPECT_EQ(mgr->getEmBattleData(1)[4], (Vo{true, 2, 103}));

    EXPECT_TRUE(mgr->getSkillSlotIsOpen(3));
    EXPECT_FALSE(mgr->getSkillSlotIsOpen(4));
    // Only the slot right after the last open one can be unlocked: with 1 to 3 open, that is 4 and
    // not yet 5.
    EXPECT_TRUE(mgr->getSkillSlotCanUnLock(4));
    EXPECT_FALSE(mgr->getSkillSlotCanUnLock(5));
    // The second argument is the mode here and in getSkillIdBySlot. Skill 102 is in slot 3 of mode
    // 0, and mode 6 has no set, which gives 0.
    EXPECT_EQ(mgr->getSlotBySkillID(102, 0), 3);
    EXPECT_EQ(mgr->getSlotBySkillID(102, 6), 0);
    EXPECT_EQ(mgr->getSkillIdBySlot(2, 1), 103);
}

TEST_F(EmBattleDataTest, NoSlotRowsGiveAnEmptyBar) {
    // The bar's length comes from the table rows, so slot 1, opened by the message below, does not
    // appear without them.
    tables.feed(R"({"skill_slot_proto": {}})");
    initSlots({101});
    EXPECT_TRUE(mgr->getEmBattleData(0).empty());
    EXPECT_EQ(mgr->getTotalSkillSlotNum(), 0);
}

TEST_F(EmBattleDataTest, TheRedDotNeedsAnEmptyOpenSlotAndAnUnplacedSkill) {
    struct Case {
        std::vector<int32_t> slots;
        std::vector<int32_t> learned;
        bool dot;
    };
    const Case cases[] = {
        {{101, 0}, {101, 102}, true},
        {{101, 102}, {101, 102, 103}, false}, // every open slot filled
        {{101, 0}, {101}, false},             // every learned skill placed
        {{0, 0}, {}, false},                  // no skill learned
    };
    for (const Case& c : cases) {
        initSlots(c.slots);
        lordSkills = c.learned;
        EXPECT_EQ(mgr->getTipVisible(), c.dot);
        EXPECT_EQ(mgr->getHaveCanEquipNormalSkill(), c.dot);
    }
    lordSkills = {101};
    // A mode without a set has no empty slot to fill, so the combined check fails. The skill half
    // alone still holds, because 101 is placed nowhere in mode 4.
    EXPECT_FALSE(mgr->getIshaveEmptyAndcanequipSkill(4)) << "a mode without a set";
    EXPECT_TRUE(data().getIshaveCanEquipSkill(4));
}

TEST_F(EmBattleDataTest, SlotOpeningReachesEveryDefenceSetHeld) {
    initSlots({101});
    initDefence(1, {102});
    qz_net::skill_battle_update_s2c open;
    // A slot record with skill 0 opens slot 2 and leaves it empty, in the lord's own set and in
    // the defence set already held.
    open.lord_battle_skill = lineupSlot(2, 0);
    mgr->recv_skill_battle_update_s2c(open);
    EXPECT_TRUE(mgr->getSkillSlotIsOpen(2));
    EXPECT_EQ(mgr->getEmBattleData(1)[4], (Vo{true, 2, 0}));
    // Two sets changed, but the red dot is refreshed once.
    EXPECT_EQ(mainTips, (std::vector<std::string>{"EmbattleBtnTip"}));

    // A set that arrives later has only the slots its message lists.
    qz_net::defense_skill_update_s2c later;
    later.skills.type = 3;
    later.skills.skills = {lineupSlot(1, 0)};
    mgr->recv_defense_skill_update_s2c(later);
    EXPECT_EQ(mgr->getEmBattleData(3)[4], (Vo{false, 2, 0}));
    EXPECT_TRUE(mgr->getIshaveEmptySkill(3));
}

} // namespace
} // namespace kt::testing

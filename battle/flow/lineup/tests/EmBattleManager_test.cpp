// The line-up manager's messages: what each handler changes and whom it tells, equip and take-out
// applied before the reply, and a change the server refuses undone when its error reply comes.
#include "battle/flow/lineup/tests/LineupTestSupport.h"
#include "ui/fly/FlyWordManager.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

class EmBattleManagerTest : public LineupTest {
protected:
    void refuseSkill() {
        qz_net::skill_error_s2c e;
        e.err_no = 12;
        mgr->recv_skill_error_s2c(e);
    }
    void acceptSkill() { mgr->recv_skill_update_battle_skillids_success_s2c({}); }
};

TEST_F(EmBattleManagerTest, EquipTakesTheLowestEmptyOpenSlot) {
    initSlots({101, 0, 103});
    mgr->equipSkill(102, 0);
    EXPECT_EQ(slots(0), (std::vector<int32_t>{101, 102, 103, 0, 0, 0}));
    EXPECT_EQ(mgr->m_selectSkillId, 102);
    EXPECT_EQ(mainTips.size(), 1u);
    EXPECT_EQ(mgr->pendingCount(), 1u);

    // Already placed: logged, nothing changes or waits.
    mgr->equipSkill(103, 0);
    EXPECT_NE(logText().find(" Have equip skillID 103"), std::string::npos);
    EXPECT_EQ(mgr->pendingCount(), 1u);

    // No empty open slot: the tip, nothing sent.
    const size_t tips = Global::use<FlyWordManager>().m_tipsList.size();
    mgr->equipSkill(104, 0);
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList.size(), tips + 1);
    EXPECT_EQ(mgr->pendingCount(), 1u);

    mgr->unequipSkill(1, 101, 0);
    EXPECT_EQ(slots(0), (std::vector<int32_t>{0, 102, 103, 0, 0, 0}));
    EXPECT_EQ(mgr->m_selectSkillId, 101);
}

TEST_F(EmBattleManagerTest, ARefusedSkillChangeIsUndoneWhenTheErrorComes) {
    initSlots({0, 0});
    mgr->equipSkill(101, 0);
    acceptSkill();
    mgr->equipSkill(102, 0);
    EXPECT_EQ(slots(0)[1], 102);
    refuseSkill();
    EXPECT_EQ(slots(0), (std::vector<int32_t>{101, 0, 0, 0, 0, 0}));
    EXPECT_EQ(mgr->pendingCount(), 0u);

    // Two changes of one slot in flight, the first refused: the slot keeps the second, which the
    // server now applies to what it still holds.
    mgr->unequipSkill(1, 101, 0); // to 0
    mgr->equipSkill(103, 0);      // slot 1 again, 103
    refuseSkill();
    EXPECT_EQ(slots(0)[0], 103);
    refuseSkill();
    EXPECT_EQ(slots(0)[0], 101) << "both refused: back to what the server holds";

    // An error with nothing waiting only shows its text.
    refuseSkill();
    EXPECT_EQ(slots(0)[0], 101);
}

TEST_F(EmBattleManagerTest, DefenceSetsChangeBySetAndAreUndoneByTheirOwnError) {
    initSlots({0});
    initDefence(1, {0, 0});
    mgr->equipSkill(102, 1);
    EXPECT_EQ(slots(1)[0], 102);
    EXPECT_EQ(slots(0)[0], 0);
    refuseSkill(); // the lord's family: nothing of the defence set waits there
    EXPECT_EQ(slots(1)[0], 102);
    qz_net::defense_skill_error_s2c e;
    e.err_no = 3;
    mgr->recv_defense_skill_error_s2c(e);
    EXPECT_EQ(slots(1)[0], 0);

    // A mode without a set changes nothing and finds no slot.
    const size_t tips = Global::use<FlyWordManager>().m_tipsList.size();
    mgr->equipSkill(102, 4);
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList.size(), tips + 1);
    mgr->unequipSkill(1, 102, 4);
    EXPECT_EQ(mgr->getEmBattleData(4).front().p_isOpen, false);
}

TEST_F(EmBattleManagerTest, PlacementRepliesWriteThePositionAndTellTheHeroWindow) {
    initFields({0, 0, 0, 0});
    qz_net::field_on_success_s2c on;
    on.update_field = lineupField(3, BACK_A);
    mgr->recv_field_on_success_s2c(on);
    EXPECT_EQ(positions(), (std::vector<int64_t>{0, 0, BACK_A, 0}));
    qz_net::field_off_success_s2c off;
    off.update_field = lineupField(3, 0);
    mgr->recv_field_off_success_s2c(off);
    EXPECT_EQ(positions(), (std::vector<int64_t>{0, 0, 0, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"updateFieldInfo 3 21 attrs", "updateRoleTip 1", "updateRoleTip 3",
                                               "updateRoleTip 4", "updateFieldInfo 3 0"}));

    // The window closed: a drag's local move changes nothing.
    mgr->updateRoleFieldMove({lineupField(1, FRONT_A), lineupField(2, 0)});
    EXPECT_EQ(positions(), (std::vector<int64_t>{0, 0, 0, 0}));
    EXPECT_EQ(guideSteps, 0);
}

TEST_F(EmBattleManagerTest, InitMessagesReplaceTheSkillSets) {
    initSlots({101, 102});
    initSlots({103});
    EXPECT_EQ(slots(0), (std::vector<int32_t>{103, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(mgr->getSkillSlotIsOpen(2));
    initDefence(1, {101});
    initDefence(6, {102});
    EXPECT_EQ(slots(6)[0], 102);
    EXPECT_FALSE(mgr->data().skillSet(1)) << "a defence init replaces every set";
}

} // namespace
} // namespace kt::testing

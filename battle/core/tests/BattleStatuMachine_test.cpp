/*
 * Drives the battle state machine through sequences of orders and checks two things: the state it
 * ends in and the callbacks it makes on its owner. The recording owner holds the machine itself,
 * so each callback can read the state in force at that moment, which makes the order of state
 * change and callback testable.
 */
#include "battle/core/BattleStatuMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {

using namespace World;

namespace {

// Records every call of the machine, and the state it saw while called.
class Owner final : public BattleStatuOwner {
public:
    // Built before the call list below, so the machine's constructor must not call back into the
    // owner.
    BattleStatuMachine m{*this};
    std::vector<std::string> calls;
    bool acceptSkill = true;
    bool held = false;

    // An entry reads name@state; idle also carries the state that was left, so "idle2@1" means
    // idle (1) entered from moving (2).
    void note(const std::string& what) { calls.push_back(what + "@" + std::to_string(m.getStatu())); }
    void setStatuIdle(int32_t last) override { note("idle" + std::to_string(last)); }
    void setStatuMove(const Vector3Ext&, int32_t) override { note("move"); }
    void clearMove(bool) override { note("clearMove"); }
    bool setSkillStatu(int32_t) override {
        note("skill");
        return acceptSkill;
    }
    void clearSkillStatu(bool) override { note("clearSkill"); }
    void updateStatuMotionLess() override { note("held"); }
    void clearStatuMotionLess() override { note("unheld"); }
    bool isMotionLess() const override { return held; }
    void setStatuDead(bool) override { note("dead"); }
    void setStatuBattleGoNext() override { note("next"); }
    void setStatuBattleEnd() override { note("end"); }
};

} // namespace

TEST(BattleStatuMachine, StateIsSetBeforeEnteringAndAfterClearing) {
    Owner o;
    o.m.proc(MoveOrder({1, 2, 3}, 100));
    o.m.proc(MoveStopOrder(true));
    o.m.proc(UseSkillOrder(5));
    o.m.proc(SkillFinOrder(false));
    o.m.proc(MotionLessOrder());
    o.m.proc(MotionLessFin());
    o.m.proc(DieOrder(false));
    // Casting is the exception: "skill@1" shows the owner is asked while the state is still idle,
    // since it may refuse.
    EXPECT_EQ(o.calls, (std::vector<std::string>{"move@2", "clearMove@2", "idle2@1", "skill@1", "clearSkill@3",
                                                 "idle3@1", "held@4", "unheld@4", "idle4@1", "dead@5"}));
}

TEST(BattleStatuMachine, OrdersThatDoNotApplyChangeNothing) {
    Owner o;
    o.m.setIdle(BattleStatu::STATU_INIT);
    o.calls.clear();
    o.m.proc(MoveStopOrder(false)); // not moving
    o.m.proc(SkillFinOrder(true));  // not casting
    o.m.proc(BaseFsmOrder(5));
    o.m.proc(BaseFsmOrder(6));
    o.m.proc(BaseFsmOrder(42));
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(o.m.getStatu(), BattleStatu::STATU_IDLE);

    o.m.proc(MoveOrder({}, 0));
    o.acceptSkill = false;
    // The refusal must not end the move or fall back to idle.
    o.m.proc(UseSkillOrder(9)); // refused: still moving
    EXPECT_EQ(o.m.getStatu(), BattleStatu::STATU_MOVE);
    o.m.proc(SkillFinOrder(false));
    EXPECT_EQ(o.m.getStatu(), BattleStatu::STATU_MOVE);

    o.m.proc(MotionLessOrder());
    o.held = true;
    o.calls.clear();
    o.m.proc(MotionLessFin()); // another effect still holds the unit
    EXPECT_EQ(o.m.getStatu(), BattleStatu::STATU_MOTIONLESS);
    // The list was emptied after the hold began, so this entry comes from the finish order: the
    // hold is renewed, with no "unheld" or idle.
    EXPECT_EQ(o.calls, (std::vector<std::string>{"held@4"}));
}

TEST(BattleStatuMachine, DeadTakesOrdersAndTheEndTakesNone) {
    Owner o;
    o.m.proc(DieOrder(false));
    o.m.proc(BattleGoNextOrder());
    EXPECT_EQ(o.m.getStatu(), BattleStatu::STATU_BATTLENEXT);
    o.m.proc(BattleEndOrder());
    // Drops the entries of the accepted orders, so that whatever is recorded next comes from an
    // order given after the end.
    o.calls.clear();
    o.m.proc(DieOrder(true));
    o.m.proc(MoveOrder({}, 5));
    o.m.proc(MotionLessOrder());
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(o.m.getStatu(), BattleStatu::STATU_BATTLEEND);
}

} // namespace kt

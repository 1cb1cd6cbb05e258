#pragma once
// A battle unit's basic state and the rules by which its orders change it. The unit never sets its
// state itself: it gives an order, the machine checks it against the current state, switches the
// state and calls the unit back to enter the new one.
#include "battle/core/BattleOrders.h"

#include <cstdint>

namespace kt {

class BattleStatu {
public:
    static constexpr int32_t STATU_INIT = 0;
    static constexpr int32_t STATU_IDLE = 1;
    static constexpr int32_t STATU_MOVE = 2;
    static constexpr int32_t STATU_SKILL = 3;
    static constexpr int32_t STATU_MOTIONLESS = 4;
    static constexpr int32_t STATU_DEAD = 5;
    static constexpr int32_t STATU_BATTLENEXT = 6;
    static constexpr int32_t STATU_BATTLEEND = 7;
};

// What the machine calls on its unit when it enters or leaves a state.
class BattleStatuOwner {
public:
    virtual void setStatuIdle(int32_t lastStatu) = 0;
    virtual void setStatuMove(const Vector3Ext& targetPos, int32_t moveTime) = 0;
    virtual void clearMove(bool isArrived) = 0;
    virtual bool setSkillStatu(int32_t skillId) = 0;
    virtual void clearSkillStatu(bool isInterrupt) = 0;
    virtual void updateStatuMotionLess() = 0;
    virtual void clearStatuMotionLess() = 0;
    virtual bool isMotionLess() const = 0;
    virtual void setStatuDead(bool isDynamic) = 0;
    virtual void setStatuBattleGoNext() = 0;
    virtual void setStatuBattleEnd() = 0;

protected:
    ~BattleStatuOwner() = default;
};

class BattleStatuMachine {
public:
    explicit BattleStatuMachine(BattleStatuOwner& creature) : m_creature(creature) {}

    int32_t getStatu() const { return m_statu; }
    // Applies one order at once. Nothing is taken once the battle is over.
    void proc(const World::BaseFsmOrder& order);
    // Idle, then the unit's idle entry with the state left.
    void setIdle(int32_t lastStatu);

private:
    BattleStatuOwner& m_creature;
    int32_t m_statu = BattleStatu::STATU_INIT;
};

} // namespace kt

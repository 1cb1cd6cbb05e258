/*
 * Moves a unit from state to state as orders arrive. An order is picked by its type, may be
 * dropped when the current state does not fit it, and otherwise changes the state and calls the
 * unit back through its owner interface. Stop and finish orders fall back to idle through setIdle;
 * battle end is final.
 */
#include "battle/core/BattleStatuMachine.h"

namespace kt {

using namespace World;

void BattleStatuMachine::setIdle(int32_t lastStatu) {
    // The state is written before the callback, so an order the unit gives from inside it is
    // judged against idle.
    m_statu = BattleStatu::STATU_IDLE;
    m_creature.setStatuIdle(lastStatu);
}

void BattleStatuMachine::proc(const BaseFsmOrder& order) {
    if (m_statu == BattleStatu::STATU_BATTLEEND) {
        return;
    }
    switch (order.OrderType) {
    case CreatureOrderDefine::MOVE: {
        const auto& o = static_cast<const MoveOrder&>(order);
        m_statu = BattleStatu::STATU_MOVE;
        m_creature.setStatuMove(o.Pos, o.TimeMs);
        break;
    }
    case CreatureOrderDefine::MOVE_STOP:
        // A stop that comes after another order took the unit out of moving is ignored.
        if (m_statu == BattleStatu::STATU_MOVE) {
            m_creature.clearMove(static_cast<const MoveStopOrder&>(order).IsArrive);
            setIdle(BattleStatu::STATU_MOVE);
        }
        break;
    case CreatureOrderDefine::USESKILL:
        // The unit may refuse the skill; the old state then stays, and it is still the current one
        // during this call.
        if (m_creature.setSkillStatu(static_cast<const UseSkillOrder&>(order).skillId)) {
            m_statu = BattleStatu::STATU_SKILL;
        }
        break;
    case CreatureOrderDefine::SKILL_FIN:
        if (m_statu == BattleStatu::STATU_SKILL) {
            m_creature.clearSkillStatu(static_cast<const SkillFinOrder&>(order).isInterrupt);
            setIdle(BattleStatu::STATU_SKILL);
        }
        break;
    case CreatureOrderDefine::MOTIONLESS:
        m_statu = BattleStatu::STATU_MOTIONLESS;
        m_creature.updateStatuMotionLess();
        break;
    case CreatureOrderDefine::MOTIONLESS_FIN:
        // While the unit still counts as motionless, the finish only refreshes it and the state
        // stays.
        if (m_creature.isMotionLess()) {
            m_creature.updateStatuMotionLess();
        } else {
            m_creature.clearStatuMotionLess();
            setIdle(BattleStatu::STATU_MOTIONLESS);
        }
        break;
    case CreatureOrderDefine::DIE:
        m_statu = BattleStatu::STATU_DEAD;
        m_creature.setStatuDead(static_cast<const DieOrder&>(order).isDynamicEnd);
        break;
    case CreatureOrderDefine::BATTLE_NEXT:
        m_statu = BattleStatu::STATU_BATTLENEXT;
        m_creature.setStatuBattleGoNext();
        break;
    case CreatureOrderDefine::BATTLE_END:
        m_statu = BattleStatu::STATU_BATTLEEND;
        m_creature.setStatuBattleEnd();
        break;
    default:
        break;
    }
}

} // namespace kt

/*
 * Passes the core's steps to a headless action for one team. Until run has made that action,
 * onUpdate does nothing and the show stays unfinished.
 */
#include "battle/flow/BattleShowHandle.h"

#include "battle/core/BattleShows.h"
#include "battle/flow/BattleFlowServices.h"

namespace kt {

void BattleShowHandle::run(BattleCoreEnums::BattleActionType type) {
    m_type = type;
    m_action = makeHeadlessShow(m_core, m_teamIndex, type);
}

void BattleShowHandle::onUpdate(int32_t FrameTime) {
    if (!m_action) {
        return;
    }
    m_action->onUpdate(FrameTime);
    if (!m_action->IsFininsh()) {
        return;
    }
    m_isFinish = true;
    m_action.reset();
    // The type was kept by run, since the action is already gone here.
    if (m_type == BattleCoreEnums::BattleActionType::SHOWTRANSFER) {
        BattleFlowHooks::call("battle transfer overlay", &BattleFlowServices::showLoadTransfer);
    }
}

} // namespace kt

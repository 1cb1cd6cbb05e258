#pragma once
// One show between fights as the battle core steps it: the handle makes the action of its kind
// for its team, steps it with the frame time (its start and its first step in the same call), and
// is finished, dropping the action, once the action has ended. The transfer show raises the
// scene-transfer overlay when it ends; the wave change takes it down once the next wave is loaded.
#include "battle/core/BattleSink.h"

#include <cstdint>
#include <memory>

namespace kt {

class BattleShowHandle final : public IBattleShow {
public:
    BattleShowHandle(BattleCore& core, int32_t teamIndex) : m_core(core), m_teamIndex(teamIndex) {}

    // 3 the transfer overlay, 2 the wave move of the handle's team, anything else its entrance.
    void run(BattleCoreEnums::BattleActionType type);
    void onUpdate(int32_t FrameTime) override;
    bool IsFininsh() const override { return m_isFinish; }
    // Drops the action without finishing.
    void clear() { m_action.reset(); }
    bool hasAction() const { return m_action != nullptr; }

private:
    BattleCore& m_core;
    bool m_isFinish = false;
    std::unique_ptr<IBattleShow> m_action;
    int32_t m_teamIndex;
    BattleCoreEnums::BattleActionType m_type = BattleCoreEnums::BattleActionType::MOVETOBATTLE;
};

} // namespace kt

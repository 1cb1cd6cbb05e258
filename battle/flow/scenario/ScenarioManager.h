#pragma once
// The scripted plot battle's runner: the battle manager makes one with every battle core and steps it
// by the battle clock. Only SCENARIO battles trigger it; an untriggered runner has no action, so a
// battle that never calls trigger() steps exactly as one without a runner.
#include <cstdint>

namespace kt {

class BattleCore;

class ScenarioManager {
public:
    enum Trigger : int32_t { ScenarioStart = 1, Battle = 2, ScenarioBattleEnd = 3 };

    explicit ScenarioManager(BattleCore& core) : m_core(core) {}
    virtual ~ScenarioManager() = default;
    ScenarioManager(const ScenarioManager&) = delete;
    ScenarioManager& operator=(const ScenarioManager&) = delete;

    // Runs the action the trigger row names; false when no row has the key.
    bool trigger(int32_t /*type*/, int32_t /*value*/ = 0) { return false; }
    void runAction(int32_t /*id*/) {}
    // One update pass; true while actions remain.
    bool onUpdate(int32_t /*frameTime*/) { return false; }

    BattleCore& core() const { return m_core; }

private:
    BattleCore& m_core;
};

} // namespace kt

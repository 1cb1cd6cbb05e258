#pragma once
// The scripted plot battle's runner: the battle manager makes one with every battle core and steps it
// by the battle clock. Only SCENARIO battles trigger it; an untriggered runner has no action, so a
// battle that never calls trigger() steps exactly as one without a runner.
//
// Script lines are rows of `scenario_proto`: an operation code (a command with its arguments), the
// ms to wait once the action has finished, actions started together with it and the action that
// follows it. Rows of `scenario_trigger` name the first action of the scenario's start ("1"), of a
// battle time ("2_<ms>") and of the battle's end ("3").
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Proto {
struct scenario_protoItem;
}

namespace kt {

namespace engine {
class Transform;
}
namespace World {
class BaseModel;
}
class BattleBaseController;
class BattleCore;
class ScenarioManager;

using BattleUnitPtr = std::shared_ptr<BattleBaseController>;
using ScenarioModelPtr = std::shared_ptr<World::BaseModel>;

// The pieces of an operation code after its command name, numbered from 1. A missing or malformed
// argument, or a point the battle scene lacks, is logged and marks the whole action as unusable, so
// that a bad script line starts nothing instead of acting on made-up values.
class ScenarioArgs {
public:
    ScenarioArgs(std::string_view opt, std::vector<std::string> pieces);

    int32_t number(size_t index);
    std::string text(size_t index);
    // A transform under the battle scene's root, by name or path.
    engine::Ref<engine::Transform> point(size_t index);

    bool failed() const { return m_failed; }
    size_t size() const { return m_pieces.size(); }

private:
    const std::string* piece(size_t index);
    void fail(size_t index, std::string_view why);

    std::string m_opt;
    std::vector<std::string> m_pieces;
    bool m_failed = false;
};

// One scenario action; the base is the WAIT command, which only waits and leads on. It owns the
// timing: once finished it waits `nexttime` ms of updates, then it is over and `nextid` starts.
class BaseSA : public engine::Anchored {
public:
    BaseSA(ScenarioManager& runner, const Proto::scenario_protoItem& row);
    virtual ~BaseSA() = default;
    BaseSA(const BaseSA&) = delete;
    BaseSA& operator=(const BaseSA&) = delete;

    virtual void Start();
    // The action's own work while it runs; nothing in the base.
    virtual void onUpdateFinish(int32_t /*frameTime*/) {}

    // Marks the work done; a later call while still waiting restarts the wait. Once over, nothing.
    void setFininsh();
    void onUpdate(int32_t frameTime);
    void onUpdateNext(int32_t frameTime);

    ScenarioModelPtr getCreature(int32_t id) const;
    BattleUnitPtr getBattleCreature(int32_t id) const;

    const Proto::scenario_protoItem& data() const { return *p_data; }
    bool isDispose() const { return IsDispose; }
    bool isFinished() const { return m_fininshTime >= 0; }
    int32_t fininshTime() const { return m_fininshTime; }

protected:
    ScenarioManager& runner() const { return m_runner; }
    BattleCore& core() const;

private:
    ScenarioManager& m_runner;
    const Proto::scenario_protoItem* p_data;
    bool IsDispose = false;
    int32_t m_fininshTime = -1;
};

class ScenarioManager {
public:
    enum Trigger : int32_t { ScenarioStart = 1, Battle = 2, ScenarioBattleEnd = 3 };
    // The separators of an operation code.
    static constexpr std::string_view ScenarioStr = "(),";
    // Starts nested deeper than this (a script whose actions start one another in a ring) are
    // dropped with an error instead of recursing without end.
    static constexpr int32_t MAX_START_DEPTH = 64;

    explicit ScenarioManager(BattleCore& core);
    virtual ~ScenarioManager();
    ScenarioManager(const ScenarioManager&) = delete;
    ScenarioManager& operator=(const ScenarioManager&) = delete;

    // The trigger row's key: the kind alone for the start and the end, else kind "_" value.
    static std::string triggerKey(int32_t type, int32_t value);
    // Runs the action the trigger row names; false when no row has the key.
    bool trigger(int32_t type, int32_t value = 0);
    // Starts the action, then its concurrent actions in order; during an update pass the start
    // waits until the pass is over.
    void runAction(int32_t id);
    // One update pass; true while actions remain.
    bool onUpdate(int32_t frameTime);
    // The action of an operation code; none for an empty or unknown command or a bad argument.
    std::unique_ptr<BaseSA> parseOpt(std::string_view opt, const Proto::scenario_protoItem& row);

    // A battle unit by creature id: team id / 10, position id % 10.
    BattleUnitPtr getBattleCreature(int32_t id) const;
    // A model made by the script (ids above 1000), or a battle unit's display model.
    ScenarioModelPtr getCreature(int32_t id) const;
    void setScenarioCreature(int32_t id, ScenarioModelPtr model);
    // Forgets the model and gives it back to the model cache.
    void removeScenarioCreature(int32_t id);

    BattleCore& core() const { return m_core; }
    // Read back (tests and tools).
    const std::vector<std::unique_ptr<BaseSA>>& actions() const { return m_actionList; }
    bool isUpdating() const { return m_isUpdating; }
    size_t scenarioCreatureCount() const { return m_dynCreature.size(); }

private:
    void startAction(int32_t id);

    BattleCore& m_core;
    std::vector<std::unique_ptr<BaseSA>> m_actionList;
    std::vector<int32_t> m_addActions;
    std::vector<BaseSA*> m_removeActions;
    std::map<int32_t, ScenarioModelPtr> m_dynCreature;
    bool m_isUpdating = false;
    int32_t m_startDepth = 0;
};

} // namespace kt

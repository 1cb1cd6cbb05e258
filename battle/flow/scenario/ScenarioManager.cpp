/*
 * Runs scripted battle actions as a chain of table rows. A trigger picks the first row, whose
 * operation code is split into a command and arguments and turned into an action that the manager
 * owns and updates each pass. When an action finishes, it waits out the row's delay and then asks
 * the manager to start the next row, while concurrent rows start along with their own row. Starts
 * asked for during an update pass are queued until the pass is over, so the action list never
 * grows while it is being walked.
 */
#include "battle/flow/scenario/ScenarioManager.h"

#include "battle/core/BattleCore.h"
#include "battle/flow/scenario/ScenarioActions.h"
#include "battle/flow/scenario/ScenarioHost.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "engine/GameObject.h"
#include "tables/RowLookup.h"
#include "tables/resource_model.h"
#include "world/WorldServices.h"
#include "world/model/ModelCacheManager.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace kt {

namespace {

// Returns a view into the same characters, so the source string must outlive the result.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

std::vector<std::string> splitOpt(std::string_view opt) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Running one step past the end emits the last piece too. An empty code therefore yields one
    // empty piece, which lets parseOpt read the front unchecked, and adjacent separators yield an
    // empty piece that keeps later arguments at their index.
    for (size_t i = 0; i <= opt.size(); ++i) {
        if (i == opt.size() || ScenarioManager::ScenarioStr.find(opt[i]) != std::string_view::npos) {
            pieces.emplace_back(opt.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

} // namespace

// ScenarioArgs

ScenarioArgs::ScenarioArgs(std::string_view opt, std::vector<std::string> pieces)
    : m_opt(opt), m_pieces(std::move(pieces)) {}

const std::string* ScenarioArgs::piece(size_t index) {
    // Index 0 holds the command word, so arguments count from 1.
    if (index == 0 || index >= m_pieces.size()) {
        fail(index, "missing");
        return nullptr;
    }
    return &m_pieces[index];
}

void ScenarioArgs::fail(size_t index, std::string_view why) {
    // Only the first failure is logged; the flag then stays set and makes parseOpt drop the whole
    // action.
    if (!m_failed) {
        LoggerHelper::ErrorF("scenario \"{}\": argument {} {}", m_opt, index, why);
    }
    m_failed = true;
}

int32_t ScenarioArgs::number(size_t index) {
    const std::string* p = piece(index);
    if (!p) {
        return 0;
    }
    std::string_view s = trimmed(*p);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars skips no blanks and stops at the first non-digit, so "12x" parses as 12 but is
    // refused because the end was not reached.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        fail(index, fmt::format("\"{}\" is not a 32-bit number", *p));
        return 0;
    }
    return value;
}

std::string ScenarioArgs::text(size_t index) {
    const std::string* p = piece(index);
    return p ? std::string(trimmed(*p)) : std::string();
}

engine::Ref<engine::Transform> ScenarioArgs::point(size_t index) {
    const std::string name = text(index);
    // Also true when an earlier argument failed, in which case the scene is not searched at all.
    if (m_failed) {
        return nullptr;
    }
    engine::GameObject* root = ScenarioHooks::call("battle scene root", &ScenarioHost::battleRoot);
    if (!root) {
        fail(index, fmt::format("names point \"{}\" but no battle scene is there", name));
        return nullptr;
    }
    engine::Transform* found = name.empty() ? nullptr : root->transform()->Find(name);
    if (!found) {
        fail(index, fmt::format("names point \"{}\", which the battle scene lacks", name));
        return nullptr;
    }
    return engine::Ref<engine::Transform>(found);
}

// BaseSA

BaseSA::BaseSA(ScenarioManager& runner, const Proto::scenario_protoItem& row) : m_runner(runner), p_data(&row) {}

BattleCore& BaseSA::core() const {
    return m_runner.core();
}

void BaseSA::Start() {
    setFininsh();
}

void BaseSA::setFininsh() {
    if (IsDispose) {
        return;
    }
    // A negative time means the action is still working; from 0 upward it counts the delay before
    // the next row. A repeated call while waiting starts that count again.
    m_fininshTime = 0;
    onUpdateNext(0);
}

void BaseSA::onUpdate(int32_t frameTime) {
    if (IsDispose) {
        return;
    }
    if (m_fininshTime < 0) {
        onUpdateFinish(frameTime);
    } else {
        onUpdateNext(frameTime);
    }
}

void BaseSA::onUpdateNext(int32_t frameTime) {
    m_fininshTime += frameTime;
    // The comparison is strict: with nexttime 100 and frames of 40 the sum goes 40, 80, 120, and
    // the next row starts on the third update. A row without a successor ends at once, whatever
    // its delay.
    if (m_fininshTime > p_data->nexttime || p_data->nextid == 0) {
        // Set before the successor starts, so a finish call arriving during that start is ignored.
        IsDispose = true;
        if (p_data->nextid != 0) {
            m_runner.runAction(p_data->nextid);
        }
    }
}

ScenarioModelPtr BaseSA::getCreature(int32_t id) const {
    return m_runner.getCreature(id);
}

BattleUnitPtr BaseSA::getBattleCreature(int32_t id) const {
    return m_runner.getBattleCreature(id);
}

// ScenarioManager

ScenarioManager::ScenarioManager(BattleCore& core) : m_core(core) {}

ScenarioManager::~ScenarioManager() = default;

std::string ScenarioManager::triggerKey(int32_t type, int32_t value) {
    if (type == ScenarioStart || type == ScenarioBattleEnd) {
        return std::to_string(type);
    }
    return fmt::format("{}_{}", type, value);
}

bool ScenarioManager::trigger(int32_t type, int32_t value) {
    const auto* row = Proto::findRow<Proto::scenario_trigger>(triggerKey(type, value), Proto::mayLack);
    // True tells that a row exists, not that its action could be started.
    if (!row) {
        // Every battle event asks; only the few a script is written for have a row.
        return false;
    }
    runAction(row->triggerid);
    return true;
}

void ScenarioManager::runAction(int32_t id) {
    if (m_isUpdating) {
        m_addActions.push_back(id);
        return;
    }
    // Starts nest through concurrent rows and through actions that finish inside Start with a
    // negative delay; the limit turns an endless recursion into a logged error.
    if (m_startDepth >= MAX_START_DEPTH) {
        LoggerHelper::ErrorF("scenario action {}: starts nested {} deep (the script's actions start one another in "
                             "a ring); not started",
                             id, m_startDepth);
        return;
    }
    ++m_startDepth;
    startAction(id);
    --m_startDepth;
}

void ScenarioManager::startAction(int32_t id) {
    const auto* row = Proto::findRow<Proto::scenario_proto>(id, "the scenario action does not start");
    if (!row) {
        return;
    }
    std::unique_ptr<BaseSA> made = parseOpt(row->optcode, *row);
    if (made) {
        BaseSA* action = made.get();
        // The list owns the action before Start runs, since Start may start further actions.
        // Growth of the list moves only the owning pointers, so the raw pointer stays valid.
        m_actionList.push_back(std::move(made));
        action->Start();
    }
    // Concurrent rows start even if this row's own code was rejected, but its successor does not,
    // as no action is there to reach it.
    for (int32_t concurrent : row->concurrentids) {
        runAction(concurrent);
    }
}

bool ScenarioManager::onUpdate(int32_t frameTime) {
    m_isUpdating = true;
    // By index and with the size read afresh: an engine callback may finish an action meanwhile,
    // but every start waits for the end of the pass.
    for (size_t i = 0; i < m_actionList.size(); ++i) {
        BaseSA* action = m_actionList[i].get();
        if (!action->isDispose()) {
            action->onUpdate(frameTime);
        }
        if (action->isDispose()) {
            // Erasing waits until after the loop so that the indexes stay valid. An action
            // disposed after its turn is collected in the next pass.
            m_removeActions.push_back(action);
        }
    }
    m_isUpdating = false;
    if (!m_removeActions.empty()) {
        std::erase_if(m_actionList, [this](const std::unique_ptr<BaseSA>& a) {
            return std::find(m_removeActions.begin(), m_removeActions.end(), a.get()) != m_removeActions.end();
        });
        m_removeActions.clear();
    }
    std::vector<int32_t> queued;
    // The updating flag is already down, so these start directly and get their first update in the
    // next pass.
    queued.swap(m_addActions);
    for (int32_t id : queued) {
        runAction(id);
    }
    // An action that ended inside Start still counts here until the next pass removes it.
    return !m_actionList.empty();
}

std::unique_ptr<BaseSA> ScenarioManager::parseOpt(std::string_view opt, const Proto::scenario_protoItem& row) {
    std::vector<std::string> pieces = splitOpt(opt);
    // Copied out because the pieces are moved into the arguments below.
    const std::string command(trimmed(pieces.front()));
    if (command.empty()) {
        LoggerHelper::ErrorF("scenario action {}: empty operation code \"{}\"", std::string_view(row.id), opt);
        return nullptr;
    }
    const std::optional<ScenarioCommand> kind = scenarioCommandOf(command);
    if (!kind) {
        LoggerHelper::ErrorF("scenario action {}: unknown command \"{}\"", std::string_view(row.id), command);
        return nullptr;
    }
    ScenarioArgs args(opt, std::move(pieces));
    std::unique_ptr<BaseSA> action = makeScenarioAction(*kind, *this, row, args);
    // Bad arguments show only once the constructor has read them, so the finished object is
    // discarded before it was ever started.
    if (args.failed()) {
        return nullptr;
    }
    return action;
}

BattleUnitPtr ScenarioManager::getBattleCreature(int32_t id) const {
    // The last digit is the position and the rest the team: 15 is team 1, position 5.
    return m_core.getCreatureInPos(id / 10, id % 10);
}

ScenarioModelPtr ScenarioManager::getCreature(int32_t id) const {
    // Ids above 1000 name models made by the script; 1000 and below are looked up as battle units.
    if (id > 1000) {
        auto it = m_dynCreature.find(id);
        return it == m_dynCreature.end() ? nullptr : it->second;
    }
    BattleUnitPtr unit = getBattleCreature(id);
    if (!unit) {
        return nullptr;
    }
    return ScenarioHooks::call("battle unit models", &ScenarioHost::unitModel, *unit);
}

void ScenarioManager::setScenarioCreature(int32_t id, ScenarioModelPtr model) {
    m_dynCreature[id] = std::move(model);
}

void ScenarioManager::removeScenarioCreature(int32_t id) {
    auto it = m_dynCreature.find(id);
    if (it == m_dynCreature.end()) {
        return;
    }
    // Taken out of the map first, so the id no longer resolves when the cache gets the model back.
    ScenarioModelPtr model = std::move(it->second);
    m_dynCreature.erase(it);
    if (model) {
        Global::use<ModelCacheManager>().release(model);
    }
}

} // namespace kt

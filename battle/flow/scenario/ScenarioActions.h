#pragma once
// The commands of scenario operation codes and the action class of each.
#include "battle/flow/scenario/ScenarioManager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace kt {

enum class ScenarioCommand : int32_t {
    TEAM_MOVE = 0,
    CAMERA_MOVE = 1,
    ACTION = 2,
    CAMERA_SHAKE = 3,
    PLAY_WORLD_FX = 4,
    PLAY_FX = 5,
    CREATURE_MOVE = 6,
    DIALOG = 7,
    CREATE = 8,
    DESTROY = 9,
    BATTLE = 10,
    SKILL = 11,
    TEAM_ACTION = 12,
    CREATURE_CTL = 13,
    WAIT = 14,
    PLAY_AUDIO = 15,
    BOSS_COME = 16,
};

// The command of a name in the fixed command table; none for any other name.
std::optional<ScenarioCommand> scenarioCommandOf(std::string_view name);

// Constructs the command's action, reading its arguments (a bad one marks `args` failed).
std::unique_ptr<BaseSA> makeScenarioAction(ScenarioCommand command, ScenarioManager& runner,
                                           const Proto::scenario_protoItem& row, ScenarioArgs& args);

} // namespace kt

#include "battle/flow/scenario/ScenarioActions.h"

#include "core/log/LoggerHelper.h"
#include "tables/resource_model.h"

#include <array>
#include <utility>

namespace kt {

namespace {

constexpr std::array<std::pair<std::string_view, ScenarioCommand>, 17> kCommands{{
    {"TEAM_MOVE", ScenarioCommand::TEAM_MOVE},
    {"CAMERA_MOVE", ScenarioCommand::CAMERA_MOVE},
    {"ACTION", ScenarioCommand::ACTION},
    {"CAMERA_SHAKE", ScenarioCommand::CAMERA_SHAKE},
    {"PLAY_WORLD_FX", ScenarioCommand::PLAY_WORLD_FX},
    {"PLAY_FX", ScenarioCommand::PLAY_FX},
    {"CREATURE_MOVE", ScenarioCommand::CREATURE_MOVE},
    {"DIALOG", ScenarioCommand::DIALOG},
    {"CREATE", ScenarioCommand::CREATE},
    {"DESTROY", ScenarioCommand::DESTROY},
    {"BATTLE", ScenarioCommand::BATTLE},
    {"SKILL", ScenarioCommand::SKILL},
    {"TEAM_ACTION", ScenarioCommand::TEAM_ACTION},
    {"CREATURE_CTL", ScenarioCommand::CREATURE_CTL},
    {"WAIT", ScenarioCommand::WAIT},
    {"PLAY_AUDIO", ScenarioCommand::PLAY_AUDIO},
    {"BOSS_COME", ScenarioCommand::BOSS_COME},
}};

} // namespace

std::optional<ScenarioCommand> scenarioCommandOf(std::string_view name) {
    for (const auto& [n, c] : kCommands) {
        if (n == name) {
            return c;
        }
    }
    return std::nullopt;
}

std::unique_ptr<BaseSA> makeScenarioAction(ScenarioCommand command, ScenarioManager& runner,
                                           const Proto::scenario_protoItem& row, ScenarioArgs& /*args*/) {
    switch (command) {
    case ScenarioCommand::WAIT:
        return std::make_unique<BaseSA>(runner, row);
    default:
        LoggerHelper::ErrorF("scenario action {}: command {} has no action here", std::string_view(row.id),
                             static_cast<int32_t>(command));
        return nullptr;
    }
}

} // namespace kt

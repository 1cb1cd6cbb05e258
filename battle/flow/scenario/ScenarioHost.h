#pragma once
// What the scripted plot battle's actions need of the battle flow around them: the battle scene's
// root (the points a script names lie below it), the display model of a battle unit, a unit's world
// object playing an animation or a sound, the return of the units hidden for the opening scene, and
// the tutorial's scenario dialogue. The battle's wiring installs them at set-up as
// Services<ScenarioHost> (the dialogue comes from the tutorial).
#include "core/Services.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kt {

namespace engine {
class GameObject;
}
namespace World {
class BaseModel;
}
class BattleBaseController;

struct ScenarioHost {
    // Filled by the core wiring.
    // The battle scene's root object; none while no battle scene is loaded.
    Hook<engine::GameObject*()> battleRoot;
    // The display model of a battle unit; none while it has no model.
    Hook<std::shared_ptr<World::BaseModel>(const BattleBaseController& unit)> unitModel;
    // The unit's world object plays the animation; `onEnd` (may be empty) runs once when it ends.
    Hook<void(const BattleBaseController& unit, const std::string& action, std::function<void()> onEnd)> unitAction;
    // The units hidden at the scenario's start return to their teams and start.
    Hook<void()> scenarioShow;
    // The unit's world object plays the sound once (not looping).
    Hook<void(const BattleBaseController& unit, const std::string& sound)> playUnitSound;
    // Filled by guide.
    // Raises the tutorial's trigger Scenario (6) with the argument; `finish` runs when the tutorial
    // runs its finish action (its dialogue was read).
    Hook<void(int32_t arg, std::function<void()> finish)> triggerGuide;
};

using ScenarioHooks = Services<ScenarioHost>;

} // namespace kt

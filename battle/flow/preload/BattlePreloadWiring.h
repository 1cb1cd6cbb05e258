#pragma once
// Battle preloading's view of the layers above the core services: the pooled effects, the model
// cache, the projectile display table, the models that skill effects summon or turn units into,
// and the game start's routines. Installed once at set-up.
#include "core/preload/PreloadManager.h"

namespace kt {

class BattleActiveSkillData;

void installBattlePreloadWiring();

// What preloading reads of a battle skill.
PreloadSkill preloadSkillOf(const BattleActiveSkillData& skill);

} // namespace kt

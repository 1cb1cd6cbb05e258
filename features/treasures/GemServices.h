#pragma once
// What the treasures ask of features later in the build order, installed by their owners at
// set-up: the friends give the player's enemy list, whose fragments the fragment window looks into.
#include "core/Services.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt {

// One player on the enemy list, as the friends' relation data holds him.
struct GemEnemyVo {
    int64_t p_roleid = 0;
    std::string p_rolename;
    int32_t p_level = 0;
    int64_t p_fightforce = 0;
    int32_t p_title = 0;
};

using GemEnemyVoPtr = std::shared_ptr<GemEnemyVo>;

// Filled by friends.
struct GemServices {
    // The player's relations of the enemy kind, in the friends' own order.
    Hook<std::vector<GemEnemyVo>()> getEnemyList;
};

using GemHooks = Services<GemServices>;

} // namespace kt

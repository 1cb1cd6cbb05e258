#pragma once
// What the chat asks of the item feature, which is built after it: inspecting a player (whose
// answer opens the inspection window), challenging the inspected player to a duel, the names of
// resources, and whether the player is in the league war's scenes, a question the item feature
// passes on to the league war. Installed by the item feature at set-up as
// Services<ChatItemServices>; until then an inspection or a challenge does nothing, a name is
// empty and the player is not in the league war, each logged once.
#include "core/Services.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kt {

// Filled by items.
struct ChatItemServices {
    // Asks the server for a player's public profile (type 0: the normal view).
    Hook<void(int64_t roleId, int32_t type)> inspectRole;
    // Challenges the player with this role id to a duel.
    Hook<void(int64_t roleId)> duelChallenge;
    // The name of an item or resource prototype; empty without its table row.
    Hook<std::string(int32_t protoId)> itemName;
    // The player is in one of the league war's scenes, whose channels replace the world's.
    Hook<bool()> isInLeagueWarScene;
};

using ChatItemHooks = Services<ChatItemServices>;

} // namespace kt

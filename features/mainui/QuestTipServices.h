#pragma once
// The quest tip on the main screen belongs to the quest board, which is built after the main
// screen: the board installs this hook at set-up, and the main screen hands it the tip's node of
// its layout once the layout is bound. Unset, the node is hidden and "not available" is logged once.
#include "core/Services.h"

#include <functional>

namespace kt {

namespace engine {
class Behaviour;
class GameObject;
} // namespace engine

// Filled by quests.
struct QuestTipServices {
    // Puts the quest tip on the node; none when it cannot.
    Hook<engine::Behaviour*(engine::GameObject& node)> attachQuestTip;
};

using QuestTipHooks = Services<QuestTipServices>;

} // namespace kt

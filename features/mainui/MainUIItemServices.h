#pragma once
// What the main screen asks of the item feature, which is built after it: the common item cell
// and the items a reward box shows, whether a reward is a resource, and inspecting a player.
// Installed by the item feature at set-up as Services<MainUIItemServices>; until then a box shows
// no items, every reward counts as an item (it flies to the bag button) and an inspection does
// nothing, each logged once.
#include "core/Services.h"
#include "ui/grid/GridData.h"

#include <cstdint>
#include <functional>

namespace kt {

namespace engine {
class GameObject;
}
class QVBaseCell;

// Filled by items.
struct MainUIItemServices {
    // `count` of a prototype as the data of the common item cell; empty when no item can be made
    // of the prototype (the item feature logs why).
    Hook<GridData(int32_t protoId, int32_t count)> rewardItem;
    // The common item cell of a cell object: the one it has, else a new one.
    Hook<QVBaseCell*(engine::GameObject& cellObject)> itemCell;
    // The prototype is a resource (counted in the resource bars) rather than an item of the bag.
    Hook<bool(int32_t protoId)> isResProto;
    // Asks the server for a player's public profile; the answer opens the inspection window.
    Hook<void(int64_t roleId, int32_t type)> inspectRole;
};

using MainUIItemHooks = Services<MainUIItemServices>;

} // namespace kt

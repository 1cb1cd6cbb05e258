#pragma once
// The one way a widget of this layer gives an icon the resource tip of the items subsystem: the
// tip sets the icon's picture once it is told its resource and shows the floating tip while the
// icon is pressed. Resource cells and the icons of resource markers in labels both come here.
#include "core/KetravoBehaviour.h"
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

// How far above its icon an item or resource tip shows (a negative offset puts it as far below).
inline constexpr int32_t ITEM_TIP_OFFSET_Y = 80;

// The resource tip of the items subsystem, as this layer uses it.
class BaseResTipsBase : public KetravoBehaviour {
public:
    // Closes any open item tip, shows the tip of `protoId` `posydis` above the object and, with
    // `needsp`, sets the object's sprite to the resource's icon.
    virtual void setProtoId(int32_t protoId, int32_t posydis, bool needsp) = 0;
};

// What the resource cell asks of the subsystems above it, installed by their owners at set-up as
// Services<ResCellServices>.
struct ResCellServices {
    // Filled by items.
    // Adds the resource tip component to the icon object, or gives back the one it has (the items'
    // resource tip).
    Hook<BaseResTipsBase*(engine::GameObject&)> addResTips;
    // Filled by player.
    // The player's attribute under a key, as a 64-bit integer (the player's store).
    Hook<int64_t(int32_t key)> attrValueInt64;
};

using ResCellHooks = Services<ResCellServices>;

// The resource tip on an icon object (its sprite becomes the resource's icon once the tip is given
// its resource); none when the tip could not be added.
BaseResTipsBase* addResTips(engine::GameObject& icon);

// The icon of a resource or item on `icon`, with its press tip `offset` above it; a missing icon
// is a no-op (the layout loader has reported it).
void showResTip(engine::GameObject* icon, int32_t protoId, int32_t offset);

} // namespace kt

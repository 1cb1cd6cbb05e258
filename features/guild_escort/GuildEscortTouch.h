#pragma once
// The escort map's touch area, on the escort screen's full-screen widget: drags and pinches move
// the world camera inside the scene's corner markers, and a tap on a van opens its window.
#include "features/world_map/CornerMapTouch.h"

namespace kt {

class GuildEscortTouch : public CornerMapTouch {
public:
    std::string_view typeName() const override { return "GuildEscortTouch"; }

    void onClickCollider(engine::GameObject* go) override;
};

} // namespace kt

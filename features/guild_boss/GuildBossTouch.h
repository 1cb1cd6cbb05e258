#pragma once
// The boss scene's touch area, on the main window's full-screen widget: drags and pinches move
// the world camera inside the scene's corner markers, a touch on a boss highlights it, and a tap
// on it opens its window (a drag that ends on it only takes the highlight away).
#include "features/world_map/CornerMapTouch.h"

namespace kt {

class GuildBossTouch : public CornerMapTouch {
public:
    std::string_view typeName() const override { return "GuildBossTouch"; }

    void onClickCollider(engine::GameObject* go) override;
    void onMoveUpCollider(engine::GameObject* go) override;
    void onTouchCollider(engine::ui::BoxCollider* co) override;
};

} // namespace kt

#pragma once
// The boss scene's touch area, on the main window's full-screen widget: drags and pinches move
// the world camera inside the scene's corner markers, a touch on a boss highlights it, and a tap
// on it opens its window (a drag that ends on it only takes the highlight away).
#include "world/camera/BaseMapDrag.h"

namespace kt {

class GuildBossTouch : public Module::BaseMapDrag {
public:
    static constexpr float ZOOM_RATE = 0.05f;
    static constexpr float ZOOM_MIN_FACTOR = 0.7f;
    static constexpr float DRAG_RATE = 0.01f;
    std::string_view typeName() const override { return "GuildBossTouch"; }

    void onMultiZoom(float dis) override;
    void initDrag() override;
    void onClickCollider(engine::GameObject* go) override;
    void onMoveUpCollider(engine::GameObject* go) override;
    void onTouchCollider(engine::ui::BoxCollider* co) override;
};

} // namespace kt

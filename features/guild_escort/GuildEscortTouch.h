#pragma once
// The escort map's touch area, on the escort screen's full-screen widget: drags and pinches move
// the world camera inside the scene's corner markers, and a tap on a van opens its window.
#include "world/camera/BaseMapDrag.h"

namespace kt {

class GuildEscortTouch : public Module::BaseMapDrag {
public:
    static constexpr float ZOOM_RATE = 0.05f;
    static constexpr float ZOOM_MIN_FACTOR = 0.7f;
    static constexpr float DRAG_RATE = 0.01f;
    std::string_view typeName() const override { return "GuildEscortTouch"; }

    void onMultiZoom(float dis) override;
    void initDrag() override;
    void onClickCollider(engine::GameObject* go) override;
};

} // namespace kt

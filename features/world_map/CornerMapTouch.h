#pragma once
// A scene's touch area whose drags and pinches move the world camera inside the rectangle of the
// scene's two corner markers ("colliderLeftBottom", "colliderRightUp"); a scene without them pans
// without bounds. The guild boss's and the escort's scenes answer their own taps on top of it.
#include "world/camera/BaseMapDrag.h"

namespace kt {

class CornerMapTouch : public Module::BaseMapDrag {
public:
    static constexpr float DRAG_RATE = 0.01f;

    void onMultiZoom(float dis) override;
    void initDrag() override;
};

} // namespace kt

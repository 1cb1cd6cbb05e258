/*
 * Runs the base drag set-up first, then bounds the panning by the corner markers; heads are placed
 * again only when pinchZoom returns true.
 */
#include "features/world_map/CornerMapTouch.h"

#include "core/Global.h"
#include "features/world_map/HeadManager.h"

namespace kt {

void CornerMapTouch::initDrag() {
    BaseMapDrag::initDrag();
    restrictToMapCorners(CornerNames::Plain);
    p_multiTouch = true;
    m_rate = DRAG_RATE;
}

void CornerMapTouch::onMultiZoom(float dis) {
    if (pinchZoom(dis, UnmanagedZoom::FromCurrentView) && Global::get<HeadManager>()) {
        Global::use<HeadManager>().update();
    }
}

} // namespace kt

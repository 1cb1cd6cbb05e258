#pragma once
// Centring a map's camera on a point of its scene: the camera slides over the ground plane (the
// horizontal plane through the scene root) so that the point, seen along the current line of
// sight, comes to the middle of the view. The camera's height and angles stay as they are.
#include "engine/Math.h"

namespace kt::Module {

// Where a ray from `from` along `dir` meets the horizontal plane through `groundOrigin`, at the
// signed distance the plane gives (a point behind the ray's start counts too). A ray along the
// plane meets it at distance 0, that is at its own start.
engine::Vector3 rayOnGround(engine::Vector3 from, engine::Vector3 dir, engine::Vector3 groundOrigin);

// The camera position that brings `target` to the centre of the view of a camera at `cameraPos`
// looking along `forward`: the ground point at the view's centre and the target's ground point
// along the same view differ by the horizontal move returned.
engine::Vector3 groundFocusCameraPos(engine::Vector3 cameraPos, engine::Vector3 forward, engine::Vector3 target,
                                     engine::Vector3 groundOrigin);

} // namespace kt::Module

/*
 * Shifts a camera horizontally, keeping its height and direction, so that its view centre meets
 * the level ground where the target projects along that view.
 */
#include "world/camera/GroundFocus.h"

#include <cmath>

namespace kt::Module {

engine::Vector3 rayOnGround(engine::Vector3 from, engine::Vector3 dir, engine::Vector3 groundOrigin) {
    const float denom = dir.y;
    // From y 10 with dir.y -0.5 and ground 0, enter is 20. A nearly level ray gets 0 and returns
    // its start.
    const float enter = std::fabs(denom) < 1e-6f ? 0.0f : (groundOrigin.y - from.y) / denom;
    return {from.x + dir.x * enter, from.y + dir.y * enter, from.z + dir.z * enter};
}

engine::Vector3 groundFocusCameraPos(engine::Vector3 cameraPos, engine::Vector3 forward, engine::Vector3 target,
                                     engine::Vector3 groundOrigin) {
    const engine::Vector3 centre = rayOnGround(cameraPos, forward, groundOrigin);
    const engine::Vector3 view{centre.x - cameraPos.x, centre.y - cameraPos.y, centre.z - cameraPos.z};
    const engine::Vector3 projected = rayOnGround(target, view, groundOrigin);
    return {cameraPos.x + (projected.x - centre.x), cameraPos.y, cameraPos.z + (projected.z - centre.z)};
}

} // namespace kt::Module

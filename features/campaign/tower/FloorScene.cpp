/*
 * Looks up camera points by name under a scene root and copies their world position and angles.
 */
#include "features/campaign/tower/FloorScene.h"

#include "engine/GameObject.h"

namespace kt {

std::vector<FloorCameraPoint> findFloorCameraPoints(engine::GameObject* root, const std::vector<std::string>& names,
                                                    const std::string& prefix, std::vector<std::string>& missing) {
    std::vector<FloorCameraPoint> points;
    for (const auto& name : names) {
        // Without a root every name counts as missing. Names are added to `missing`, which is not
        // emptied first.
        engine::Transform* t = root ? root->transform()->Find(prefix + name) : nullptr;
        if (!t) {
            missing.push_back(name);
            continue;
        }
        points.push_back({name, t->position(), t->eulerAngles()});
    }
    return points;
}

} // namespace kt

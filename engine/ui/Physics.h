#pragma once
// Ray casts into the scene's colliders, for touches that pick an object of the 3D world. Every
// enabled box collider on an active object takes part (triggers too), whatever its layer; the
// nearest hit in front of the ray's origin wins.
#include "engine/Math.h"

#include <limits>
#include <vector>

namespace kt::engine {

class Camera;

namespace ui {
class BoxCollider;
}

struct Ray {
    Vector3 origin;
    Vector3 direction; // unit length
};

struct RaycastHit {
    ui::BoxCollider* collider = nullptr;
    Vector3 point;
    float distance = 0.0f;
};

class Physics {
public:
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity());
    // The same cast into the given colliders only (a touch that picks among one object's parts).
    static bool Raycast(const Ray& ray, RaycastHit& hit, const std::vector<ui::BoxCollider*>& among,
                        float maxDistance = std::numeric_limits<float>::infinity());
};

// The ray from a perspective camera through a point of the screen, in pixels from the bottom left,
// starting at the camera's position.
Ray ScreenPointToRay(const Camera& camera, Vector2 screenPixels);

} // namespace kt::engine

/*
 * Casts rays against box colliders and builds the ray for a screen point. Raycast takes the world
 * ray into each collider's local space, where the box is axis-aligned, lets `slab` test it there,
 * and keeps the nearest result. `hit` is written only when a box is hit.
 */
#include "engine/ui/Physics.h"

#include "engine/Camera.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace kt::engine {

namespace {

// Where a ray enters a box given in its own space, as a fraction of the (untransformed) ray;
// none when it misses or the box lies behind the origin.
bool slab(Vector3 origin, Vector3 dir, Vector3 lo, Vector3 hi, float& tHit) {
    // Starting at 0 drops boxes behind the origin and makes an origin inside a box hit at distance
    // 0.
    float tMin = 0.0f;
    float tMax = std::numeric_limits<float>::infinity();
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    const float l[3] = {lo.x, lo.y, lo.z};
    const float h[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // The ray runs parallel to this pair of faces, so there is nothing to divide by: it misses
        // unless the origin already lies between them.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < l[i] || o[i] > h[i]) {
                return false;
            }
            continue;
        }
        float t1 = (l[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        // The ray is inside the box where its spans on the three axes overlap: 2..5 and 3..8 leave
        // 3..5, while 2..3 and 4..6 leave nothing.
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) {
            return false;
        }
    }
    tHit = tMin;
    return true;
}

} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    return Raycast(ray, hit, ui::BoxCollider::all(), maxDistance);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, const std::vector<ui::BoxCollider*>& among, float maxDistance) {
    bool found = false;
    float best = maxDistance;
    for (ui::BoxCollider* c : among) {
        if (!c || !c->isActive()) {
            continue;
        }
        // The collider's space is an affine image of the world, so the ray's parameter carries over.
        const Transform* t = c->transform();
        const Vector3 o = t->InverseTransformPoint(ray.origin);
        // Subtracting two transformed points cancels the translation and keeps the scale.
        // Normalising `d` would break `at` as a world distance.
        const Vector3 d = t->InverseTransformPoint(ray.origin + ray.direction) - o;
        const Vector3 half = Vector3{std::fabs(c->size().x), std::fabs(c->size().y), std::fabs(c->size().z)} * 0.5f;
        float at = 0.0f;
        // A hit at exactly maxDistance counts, and of two equally near boxes the later in the list
        // wins.
        if (slab(o, d, c->center() - half, c->center() + half, at) && at <= best) {
            best = at;
            hit.collider = c;
            hit.distance = at;
            hit.point = ray.origin + ray.direction * at;
            found = true;
        }
    }
    return found;
}

Ray ScreenPointToRay(const Camera& camera, Vector2 screenPixels) {
    const float sw = static_cast<float>(ui::Screen::width());
    const float sh = static_cast<float>(ui::Screen::height());
    const float vx = camera.rect.x * sw;
    const float vy = camera.rect.y * sh;
    const float vw = std::max(1.0f, camera.rect.width * sw);
    const float vh = std::max(1.0f, camera.rect.height * sh);
    // Maps the viewport to -1..1: with a left edge of 0 and a width of 200, pixel 150 gives 0.5.
    const float nx = (screenPixels.x - vx) / vw * 2.0f - 1.0f;
    const float ny = (screenPixels.y - vy) / vh * 2.0f - 1.0f;
    const float tanHalf = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    const Vector3 local{nx * tanHalf * (vw / vh), ny * tanHalf, 1.0f};
    const Transform* t = camera.transform();
    return {t->position(), (t->rotation() * local).normalized()};
}

} // namespace kt::engine

/*
 * Slides the world camera level across the scene so that a chosen model comes to the middle of the
 * screen, then lets the name plates catch up. The shift is the gap between the model and the point
 * where the view centre meets the ground.
 */
#include "features/world_map/SceneCameraFocus.h"

#include "core/Global.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "features/world_map/CornerMapTouch.h"
#include "features/world_map/HeadManager.h"
#include "world/camera/CameraManager.h"
#include "world/scene/SceneManager.h"

namespace kt {

engine::GameObject* shownSceneRoot() {
    return Global::use<SceneManager>().prefabRoot() ? Global::use<SceneManager>().prefabRoot()
                                                    : Global::use<SceneManager>().root();
}

std::optional<engine::Vector3> screenCentreOnGround(const engine::Camera& camera, float groundY) {
    const engine::Vector3 from = camera.transform()->position();
    const engine::Vector3 dir = camera.forward();
    // A ray that does not fall would meet the ground behind the camera or nowhere, and the
    // division below would blow up.
    if (dir.y > -1e-4f) {
        return std::nullopt;
    }
    // From height 10 over ground 0 with dir.y -0.5, t is 20.
    const float t = (groundY - from.y) / dir.y;
    return from + dir * t;
}

void bringToScreenCentre(CornerMapTouch* touch, engine::GameObject& node) {
    engine::Camera* camera = Global::get<CameraManager>() ? Global::use<CameraManager>().GetWorldCamera() : nullptr;
    engine::GameObject* root = shownSceneRoot();
    if (camera && touch) {
        const float ground = root ? root->transform()->position().y : 0.0f;
        if (const auto centre = screenCentreOnGround(*camera, ground)) {
            touch->stopMove();
            const engine::Vector3 v = node.transform()->position();
            const engine::Vector3 c = camera->transform()->position();
            // Using v.y cancels the height, so only x and z shift before the bounds are applied.
            camera->transform()->setPosition(
                touch->restrictCameraPos(c + v - engine::Vector3{centre->x, v.y, centre->z}));
        }
    }
    if (Global::get<HeadManager>()) {
        Global::use<HeadManager>().update();
    }
}

} // namespace kt

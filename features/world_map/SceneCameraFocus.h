#pragma once
// Bringing a model of a touch-panned scene to the middle of the screen: the camera slides level
// over the scene's ground, so it keeps its height, and stays inside the touch area's bounds. The
// scenes whose touch areas pan the camera between corner markers share it.
#include "engine/Math.h"

#include <optional>

namespace kt {

namespace engine {
class Camera;
class GameObject;
} // namespace engine

class CornerMapTouch;

// The root the shown scene's objects hang on: its prefab's root when it has one.
engine::GameObject* shownSceneRoot();

// Where the middle of the camera's view meets the level ground at `groundY`; none when the camera
// looks level or up.
std::optional<engine::Vector3> screenCentreOnGround(const engine::Camera& camera, float groundY);

// Moves the world camera so that `node` stands at the screen's centre, stopping the touch area's
// drift first; without a world camera or a touch area the camera stays. The heads follow either way.
void bringToScreenCentre(CornerMapTouch* touch, engine::GameObject& node);

} // namespace kt

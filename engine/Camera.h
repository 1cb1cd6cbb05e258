#pragma once
// Cameras headless: nothing is drawn, but every setting a camera has is real state that code sets
// and reads back: the lens (field of view, clip distances), the normalised viewport, the layers
// it draws (culling mask), how it clears, its background colour and its draw order. The main
// camera of a scene is the first active and enabled camera marked main.
//
// Prefab properties:
//   {"type": "Camera", "main": true, "fieldOfView": 60, "near": 0.3, "far": 1000,
//    "rect": [0, 0, 1, 1], "cullingMask": -1, "clearFlags": 1, "background": [0, 0, 0, 1], "depth": 0}
// "RadialBlurEffect" (a camera's radial blur) takes "enabled" and "strength".
#include "engine/Behaviour.h"
#include "engine/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kt::engine {

enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera final : public Behaviour {
public:
    ~Camera() override;

    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Normalised viewport: x, y, width and height in fractions of the screen.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    // One bit per layer; -1 draws every layer, 0 none.
    int32_t cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    // Cameras draw in rising order of depth.
    float depth = 0.0f;
    // Width over height of the picture, which the lens's projection is made for.
    float aspect = 1136.0f / 640.0f;

    // The lens's perspective projection, unless one was set in its place.
    Matrix4x4 projectionMatrix() const;
    void setProjectionMatrix(const Matrix4x4& m) {
        m_projection = m;
        m_customProjection = true;
    }
    void ResetProjectionMatrix() { m_customProjection = false; }

    bool isMain() const { return m_main; }
    void setMain(bool main) { m_main = main; }
    // Copies every setting of `other` (lens, viewport, mask, clearing, colour, depth) and its
    // world position and rotation.
    void CopyFrom(const Camera& other);
    // The direction the camera looks along in the world.
    Vector3 forward() const;
    // Where a world point falls in this camera's picture, in screen fractions (0 to 1 over the whole
    // screen, so a narrowed viewport lands inside its own rectangle), with z its distance in front of
    // the camera: a point at or behind the camera (z <= 0) projects nowhere meaningful.
    Vector3 WorldToViewportPoint(Vector3 world) const;

    // The first active, enabled camera marked main, in the order cameras were made; none without one.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    std::string_view typeName() const override { return "Camera"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;
    // Prefabs and scenes may name the camera types, and blank nodes add them on demand.
    static void registerTypes();

protected:
    void onAttached() override;

private:
    bool m_main = false;
    bool m_customProjection = false;
    Matrix4x4 m_projection;
};

// A radial blur drawn over a camera's picture; headless only its switch and strength are kept.
class RadialBlurEffect final : public Behaviour {
public:
    float strength = 1.0f;
    std::string_view typeName() const override { return "RadialBlurEffect"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;
};

} // namespace kt::engine

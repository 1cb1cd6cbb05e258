/*
 * Holds camera settings, projects world points and tracks the attached cameras in one shared list.
 * A camera joins the list in onAttached and leaves it in its destructor; main() searches it in
 * that order. WorldToViewportPoint goes through projectionMatrix, so a custom projection affects
 * it too.
 */
#include "engine/Camera.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Json.h"

#include <algorithm>

namespace kt::engine {
namespace {

std::vector<Camera*>& cameras() {
    // A local static is built on first use, so it is ready even during static initialisation.
    static std::vector<Camera*> list;
    return list;
}

const bool kCameraRegistered = [] {
    Camera::registerTypes();
    return true;
}();

// A missing or non-numeric element gives the fallback, so a short "rect" of [0, 0] still gets
// width and height 1.
float numberAt(const JsonValue& list, size_t i, float fallback) {
    const JsonValue* v = list.at(i);
    return v && v->isNumber() ? static_cast<float>(v->asDouble()) : fallback;
}

JsonValue numbers(std::initializer_list<float> values) {
    JsonValue a = JsonValue::array();
    for (float v : values) {
        a.push(static_cast<double>(v));
    }
    return a;
}

} // namespace

Camera::~Camera() {
    std::erase(cameras(), this);
}

void Camera::onAttached() {
    (void)kCameraRegistered;
    Behaviour::onAttached();
    cameras().push_back(this);
}

// The main mark and the enabled switch are not copied, so copying does not change which camera
// main() finds.
void Camera::CopyFrom(const Camera& other) {
    fieldOfView = other.fieldOfView;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    rect = other.rect;
    cullingMask = other.cullingMask;
    clearFlags = other.clearFlags;
    backgroundColor = other.backgroundColor;
    depth = other.depth;
    aspect = other.aspect;
    if (transform() && other.transform()) {
        transform()->setPosition(other.transform()->position());
        transform()->setRotation(other.transform()->rotation());
    }
}

Matrix4x4 Camera::projectionMatrix() const {
    // While a custom projection is set, the field of view, aspect and clip distances have no
    // effect on the result.
    return m_customProjection ? m_projection : Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::forward() const {
    return transform() ? transform()->rotation() * Vector3::forward() : Vector3::forward();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    // Undoes the camera's placement in reverse: the position is subtracted first, then the
    // rotation is inverted. Scale plays no part.
    const Vector3 local = t ? t->rotation().inverse() * (world - t->position()) : world;
    // The lens looks down its view space's -z, while the world's forward is +z.
    const float v[4] = {local.x, local.y, -local.z, 1.0f};
    const Matrix4x4 p = projectionMatrix();
    float clip[4] = {};
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 4; ++k) {
            // The point is a column vector, so each clip component is a matrix row times v.
            clip[i] += p.m[i][k] * v[k];
        }
    }
    // A zero w cannot be divided by; with a perspective lens this is a point level with the
    // camera.
    if (clip[3] == 0.0f) {
        return {0.0f, 0.0f, local.z};
    }
    const float nx = clip[0] / clip[3];
    const float ny = clip[1] / clip[3];
    // Maps -1..1 to 0..1 and then into the viewport. With rect.x 0.5 and width 0.5, a centred
    // point (nx = 0) gives 0.5 + 0.5 * 0.5 = 0.75. z is the camera-space distance, not the
    // projected depth.
    return {rect.x + (nx + 1.0f) * 0.5f * rect.width, rect.y + (ny + 1.0f) * 0.5f * rect.height, local.z};
}

Camera* Camera::main() {
    for (Camera* c : cameras()) {
        // Several cameras may be marked main; an inactive or disabled one is passed over for the
        // next.
        if (c->m_main && c->isActiveAndEnabled()) {
            return c;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return cameras();
}

void Camera::loadProperties(const JsonValue& p) {
    // Unlike the other keys, a missing "main" resets the mark to false.
    m_main = p.get("main") ? p.get("main")->asBool(false) : false;
    if (const JsonValue* v = p.get("fieldOfView")) {
        fieldOfView = static_cast<float>(v->asDouble(fieldOfView));
    }
    if (const JsonValue* v = p.get("near")) {
        nearClipPlane = static_cast<float>(v->asDouble(nearClipPlane));
    }
    if (const JsonValue* v = p.get("far")) {
        farClipPlane = static_cast<float>(v->asDouble(farClipPlane));
    }
    if (const JsonValue* v = p.get("rect"); v && v->isArray()) {
        rect = {numberAt(*v, 0, 0.0f), numberAt(*v, 1, 0.0f), numberAt(*v, 2, 1.0f), numberAt(*v, 3, 1.0f)};
    }
    if (const JsonValue* v = p.get("cullingMask")) {
        cullingMask = static_cast<int32_t>(v->asInt(-1));
    }
    if (const JsonValue* v = p.get("clearFlags")) {
        const int64_t f = v->asInt(1);
        // Values outside the enum's 1 to 4 become Skybox, so the cast cannot yield an unnamed
        // value.
        clearFlags = f >= 1 && f <= 4 ? static_cast<CameraClearFlags>(f) : CameraClearFlags::Skybox;
    }
    if (const JsonValue* v = p.get("background"); v && v->isArray()) {
        backgroundColor = {numberAt(*v, 0, 0.0f), numberAt(*v, 1, 0.0f), numberAt(*v, 2, 0.0f), numberAt(*v, 3, 1.0f)};
    }
    if (const JsonValue* v = p.get("depth")) {
        depth = static_cast<float>(v->asDouble(0.0));
    }
    if (const JsonValue* v = p.get("enabled")) {
        setEnabled(v->asBool(true));
    }
}

// Uses the keys and array order loadProperties reads. The aspect and a custom projection are not
// written, so they do not survive a save and load.
void Camera::saveProperties(JsonValue& p) const {
    p.set("main", m_main);
    p.set("fieldOfView", static_cast<double>(fieldOfView));
    p.set("near", static_cast<double>(nearClipPlane));
    p.set("far", static_cast<double>(farClipPlane));
    p.set("rect", numbers({rect.x, rect.y, rect.width, rect.height}));
    p.set("cullingMask", static_cast<int64_t>(cullingMask));
    p.set("clearFlags", static_cast<int64_t>(clearFlags));
    p.set("background", numbers({backgroundColor.r, backgroundColor.g, backgroundColor.b, backgroundColor.a}));
    p.set("depth", static_cast<double>(depth));
    p.set("enabled", enabled());
}

// Each registration is guarded by a check, so repeated calls are harmless.
void Camera::registerTypes() {
    if (!ComponentRegistry::has("Camera")) {
        ComponentRegistry::registerType<Camera>("Camera");
    }
    if (!ComponentRegistry::has("RadialBlurEffect")) {
        ComponentRegistry::registerType<RadialBlurEffect>("RadialBlurEffect");
    }
    if (!GameObject::isAutoAddable(typeid(Camera))) {
        GameObject::registerAutoAdd<Camera>();
    }
}

// Absent keys keep their current values; a "strength" that is not a number falls back to 1.
void RadialBlurEffect::loadProperties(const JsonValue& p) {
    if (const JsonValue* v = p.get("strength")) {
        strength = static_cast<float>(v->asDouble(1.0));
    }
    if (const JsonValue* v = p.get("enabled")) {
        setEnabled(v->asBool(true));
    }
}

void RadialBlurEffect::saveProperties(JsonValue& p) const {
    p.set("strength", static_cast<double>(strength));
    p.set("enabled", enabled());
}

} // namespace kt::engine

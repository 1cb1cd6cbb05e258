/*
 * Each frame onLastUpdate works in a fixed order: a waiting corner look-up first, then a running
 * pull, which takes the whole frame, and only then the drag or the glide. onTouchBegin records
 * where the camera and the finger started, and both drag and glide compute the position from that
 * record plus an offset, clamped to the rectangle. m_curDampenTime carries the state between
 * frames: -1 means at rest, and from 0 up it is the age of the glide. Position changes go through
 * setCamera, which also tells the interface hooks and the subclass.
 */
#include "world/camera/BaseMapDrag.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Physics.h"
#include "engine/ui/UIWidget.h"
#include "ui/tween/EaseFuntion.h"
#include "world/WorldServices.h"
#include "world/camera/CameraManager.h"

#include <algorithm>
#include <cmath>

namespace kt::Module {

using engine::Vector2;
using engine::Vector3;

namespace {

// The unbounded rectangle: both ranges from -2^31 to 2^31.
constexpr float UNBOUNDED_MIN = -2147483648.0f;
// The rectangle is kept as a start and a size, so the far edge is -2147483648 + 4294967296 =
// 2147483648. Both numbers are powers of two and exact as floats.
constexpr float UNBOUNDED_SIZE = 4294967296.0f;

Vector2 lerp(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Blends each component on its own and would run past the ends for t outside 0 to 1; updatePull
// hands in values below 1 only.
Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {engine::Mathf::LerpUnclamped(a.x, b.x, t), engine::Mathf::LerpUnclamped(a.y, b.y, t),
            engine::Mathf::LerpUnclamped(a.z, b.z, t)};
}

constexpr std::string_view LEFT_BOTTOM = "colliderLeftBottom";
constexpr std::string_view RIGHT_UP = "colliderRightUp";

// The roots of the engine's loaded scenes, the active one's first: a map's content and the engine
// scene it loads into hang from them.
std::vector<engine::GameObject*> loadedSceneRoots() {
    std::vector<engine::GameObject*> roots;
    engine::Engine& eng = engine::Engine::instance();
    // The scene pointer may be null; the loop condition tests it, so a null scene adds nothing.
    auto addScene = [&roots](const engine::Scene* scene) {
        for (size_t i = 0; scene && i < scene->rootCount(); ++i) {
            roots.push_back(scene->root(i));
        }
    };
    addScene(eng.activeScene());
    for (const auto& scene : eng.scenes()) {
        // The active scene's roots are already in the list, and adding them again would search
        // them twice.
        if (scene.get() != eng.activeScene()) {
            addScene(scene.get());
        }
    }
    return roots;
}

bool sceneLoading() {
    return World::WorldHooks::callOr("the scene manager", &World::WorldServices::isSceneLoading, false);
}

engine::GameObject* objectOf(engine::Transform* t) {
    return t ? t->gameObject() : nullptr;
}

// The first shown object of that name: a root itself (a scene may hold the corners as roots), else
// below it.
engine::GameObject* findInLoadedScene(std::string_view name) {
    for (engine::GameObject* root : loadedSceneRoots()) {
        // A hidden root hides all that is below it, so its whole subtree is passed over.
        if (!root->activeInHierarchy()) {
            continue;
        }
        if (root->name() == name) {
            return root;
        }
        if (engine::GameObject* found = objectOf(UtilsGame::GetChild(root->transform(), name, false))) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void BaseMapDrag::onInit() {
    BaseTouchArea::onInit();
    m_curDampenTime = -1.0f;
    m_dragMove = {};
    m_dampenMove = {};
    m_isPulling = false;
    m_isHasPoll = false;
    m_widget = engine::Ref<engine::ui::UIWidget>(gameObject()->GetComponent<engine::ui::UIWidget>());
    // Runs last, so that an override of initDrag finds the state reset and the widget taken.
    initDrag();
}

void BaseMapDrag::initDrag() {
    m_worldCamera = engine::Ref<engine::Camera>(Global::use<CameraManager>().GetWorldCamera());
    // An override must run this before it asks for corners: it widens the rectangle again and
    // drops a look-up that still waits.
    m_restrictRect = {UNBOUNDED_MIN, UNBOUNDED_MIN, UNBOUNDED_SIZE, UNBOUNDED_SIZE};
    m_cornersPending = false;
}

// The rectangle's y and height hold world z, and the camera's height passes through unchanged.
// With r.x = -10 and a width of 30, an x of 25 comes back as 20.
Vector3 BaseMapDrag::restrictCameraPos(Vector3 cameraPos) const {
    const engine::Rect& r = m_restrictRect;
    cameraPos.x = std::min(r.x + r.width, std::max(r.x, cameraPos.x));
    cameraPos.z = std::min(r.y + r.height, std::max(r.y, cameraPos.z));
    return cameraPos;
}

// The finger's vertical offset moves the camera along world z. At the default rate of 0.069 an
// offset of 100 shifts it 6.9 units from where it stood at touch-down. The zero angle makes
// setCamera keep the rotation.
void BaseMapDrag::caclCameraDragPos(Vector3& cameraPos, Vector3& cameraAngle, bool /*isTouch*/) {
    cameraPos = restrictCameraPos(m_startCameraPos + Vector3(m_dragMove.x, 0.0f, m_dragMove.y) * m_rate);
    cameraAngle = Vector3::zero();
}

// updateCameraMove uses this form for drag and glide alike, so the other form gets isTouch as
// false from here in both cases.
void BaseMapDrag::caclCameraDragPos(Vector3& cameraPos, Vector3& cameraAngle) {
    caclCameraDragPos(cameraPos, cameraAngle, false);
}

// Does not clamp the position; callers that need the bounds apply restrictCameraPos first. Without
// a camera nothing happens and onCameraMove is not called.
void BaseMapDrag::setCamera(Vector3 pos, Vector3 localEulerAngle, bool isUpdateUI) {
    if (!m_worldCamera) {
        return;
    }
    engine::Transform* t = m_worldCamera->transform();
    t->setPosition(pos);
    if (!(localEulerAngle == Vector3::zero())) {
        t->setLocalEulerAngles(localEulerAngle);
    }
    if (isUpdateUI) {
        // The hooks are optional, so each is asked for before it is called.
        if (World::WorldHooks::has(&World::WorldServices::onSceneMove)) {
            World::WorldHooks::call("main interface", &World::WorldServices::onSceneMove);
        }
        if (World::WorldHooks::has(&World::WorldServices::updateHeads)) {
            World::WorldHooks::call("name plates", &World::WorldServices::updateHeads);
        }
    }
    onCameraMove();
}

// Unlike a pull's target, a placement from outside is held to the rectangle.
void BaseMapDrag::setCameraFromOut(Vector3 pos, Vector3 localengles) {
    setCamera(restrictCameraPos(pos), localengles, true);
}

void BaseMapDrag::onSceneClear() {
    m_curDampenTime = -1.0f;
}

// Measures the straight line between the two points, so a finger that wandered off and came back
// still counts as a tap. With the default limit of 40, a distance of exactly 40 is a drag.
bool BaseMapDrag::isCanSendMessage() const {
    return (m_startPos - m_callPos).magnitude() < m_dragMax;
}

void BaseMapDrag::onTouchBegin() {
    if (m_worldCamera) {
        m_startCameraPos = m_worldCamera->transform()->position();
    }
    // Starts at 0 rather than -1, so that the glide is armed for the moment the finger is lifted.
    m_curDampenTime = 0.0f;
    m_dragMove = {};
    // Drops the speed left from an earlier glide, which would otherwise carry into this one.
    m_dampenMove = {};
    m_lastCall = m_startPos;
    if (m_worldCamera) {
        engine::RaycastHit hit;
        // The object is chosen at touch-down and kept until the release; what lies under the
        // finger at the end plays no part.
        if (engine::Physics::Raycast(engine::ScreenPointToRay(*m_worldCamera, m_touchScreenPos), hit)) {
            onTouchCollider(hit.collider);
            m_clickGo = engine::Ref<engine::GameObject>(hit.collider->gameObject());
        }
    }
}

void BaseMapDrag::onTouchEnd() {
    // A tap's hook may take this area down with its scene (a building that leaves the city): the
    // area is done with before the hook runs, and nothing of it is touched after.
    engine::GameObject* go = m_clickGo.get();
    m_clickGo.reset();
    if (!go) {
        return;
    }
    // A touch with more than one finger never counts as a tap, however little it moved.
    if (isCanSendMessage() && !m_isMulti) {
        onClickCollider(go);
    } else {
        onMoveUpCollider(go);
    }
}

void BaseMapDrag::onLastUpdate() {
    if (m_cornersPending && !sceneLoading()) {
        // The map this area was set up for has come, and with it the camera that looks at it.
        m_worldCamera = engine::Ref<engine::Camera>(Global::use<CameraManager>().GetWorldCamera());
        lookUpMapCorners();
    }
    if (m_isPulling) {
        updatePull();
        return;
    }
    // A lock also holds up a glide, as its time advances only in updateCameraMove.
    if (getIsLocked()) {
        return;
    }
    if (m_isFire) {
        m_dragMove = m_callPos - m_startPos;
        // Two thirds of the new step replace the old value: from 10 with a step of 40 it becomes
        // 10 + 30 * 0.67 = 30.1. A finger at rest feeds in zero steps, so the speed fades before
        // the release.
        m_dampenMove = lerp(m_dampenMove, m_callPos - m_lastCall, 0.67f);
        const float len = m_dampenMove.magnitude();
        // Shortens the step but keeps its direction: (90, 120) has length 150 and is scaled by 0.8
        // to (72, 96).
        if (len > MaxDampenValue) {
            m_dampenMove = m_dampenMove * (MaxDampenValue / len);
        }
        m_lastCall = m_callPos;
    }
    updateCameraMove(m_isFire);
}

void BaseMapDrag::updateCameraMove(bool isTouch) {
    // The exact comparison works because -1 is only ever assigned, and a running glide counts up
    // from 0.
    if (!isTouch && m_curDampenTime == -1.0f) {
        return;
    }
    Vector3 pos;
    Vector3 angle;
    if (isTouch) {
        caclCameraDragPos(pos, angle);
        // A finger that rests leaves the glide armed, so this returns before the stop below.
        if (m_worldCamera && UtilsGame::floatZero(Vector3::Distance(m_worldCamera->transform()->position(), pos))) {
            return;
        }
    } else {
        if (!m_worldCamera) {
            return;
        }
        m_curDampenTime += static_cast<float>(engine::Time::deltaTime());
        // Falls from 1 towards 0 over DampenTime, quickly at first and gently at the end.
        const float f = EaseFuntion::QuadEaseOut(m_curDampenTime, 1.0f, -1.0f, DampenTime);
        // The glide lengthens the drag offset, so it passes through the same rate and bounds as a
        // drag. At the default limits the first step is at most about 120 * 0.069 = 8.28 units.
        m_dragMove = m_dragMove + m_dampenMove * f;
        caclCameraDragPos(pos, angle);
    }
    // A glide ends once its step gets too small to see. That includes a camera held at the edge,
    // where the clamp returns the same point and the distance is 0.
    if (!m_worldCamera || Vector3::Distance(m_worldCamera->transform()->position(), pos) < m_cameraminmovedis) {
        m_curDampenTime = -1.0f;
        onCameraStopMove();
        return;
    }
    setCamera(pos, angle, true);
}

bool BaseMapDrag::inFieldOrCamp() {
    return World::WorldHooks::callOr("campaign field", &World::WorldServices::isInField, false) ||
           World::WorldHooks::callOr("league war", &World::WorldServices::isInLeagueWarScene, false);
}

// A refused pull drops finCall without calling it.
void BaseMapDrag::setPull(Vector3 pos, Vector3 euler, std::function<void()> finCall) {
    if (m_isPulling || m_isFire) {
        return;
    }
    // updatePull takes over the frames, so a glide left running would resume after the flight.
    stopMove();
    m_isPulling = true;
    // Stays set after the arrival, until returnPull, while m_isPulling covers the flight alone.
    m_isHasPoll = true;
    setTouchIgnor(true);
    m_pullToPos = pos;
    m_pullToEuler = euler;
    m_pullCall = std::move(finCall);
    m_pullTime = 0.0f;
    if (m_worldCamera) {
        // This placement is both the start of the flight and the one returnPull jumps back to; a
        // second pull before the return replaces it.
        m_pullFromPos = m_worldCamera->transform()->position();
        m_pullFromEuler = m_worldCamera->transform()->localEulerAngles();
    }
    if (World::WorldHooks::has(&World::WorldServices::onCameraPull)) {
        World::WorldHooks::call("main interface", &World::WorldServices::onCameraPull, true);
    }
    if (m_widget) {
        // The raised depth lasts for the flight only: pullFininsh puts the saved one back.
        m_depthBack = m_widget->depth();
        m_widget->setDepth(COLLIDER_IGNOR_DEPTH);
    }
}

// The seconds serve directly as the blend factor, which holds only while PULL_CAMERA_TIME is 1.
// The end is tested first, so a frame that reaches 1.01 lands exactly on the target instead of
// overshooting.
void BaseMapDrag::updatePull() {
    m_pullTime += static_cast<float>(engine::Time::deltaTime());
    if (m_pullTime >= PULL_CAMERA_TIME) {
        pullFininsh();
        return;
    }
    setCamera(lerpUnclamped(m_pullFromPos, m_pullToPos, m_pullTime),
              lerpUnclamped(m_pullFromEuler, m_pullToEuler, m_pullTime), inFieldOrCamp());
}

void BaseMapDrag::pullFininsh() {
    // Cleared before the callback runs, since setPull refuses while it is set.
    m_isPulling = false;
    m_pullTime = 0.0f;
    setCamera(m_pullToPos, m_pullToEuler,
              World::WorldHooks::callOr("campaign field", &World::WorldServices::isInField, false));
    if (m_widget) {
        m_widget->setDepth(m_depthBack);
    }
    if (m_pullCall) {
        // The callback may start the next pull.
        auto call = std::move(m_pullCall);
        // A moved-from function has no specified content, and clearing it after the call would
        // wipe the callback of a pull started inside it.
        m_pullCall = nullptr;
        call();
    }
}

void BaseMapDrag::returnPull() {
    if (!m_isHasPoll) {
        return;
    }
    if (World::WorldHooks::has(&World::WorldServices::onCameraPull)) {
        World::WorldHooks::call("main interface", &World::WorldServices::onCameraPull, false);
    }
    setCamera(m_pullFromPos, m_pullFromEuler, true);
    setTouchIgnor(false);
    m_isHasPoll = false;
}

// With an original view of 60 the floor is 42: from 50, a dis of 100 gives 45 and one of 200 stops
// at 42. A negative dis widens, up to 60.
float BaseMapDrag::zoomedFov(float current, float dis, float original) {
    return std::min(original, std::max(ZOOM_MIN_FACTOR * original, current - ZOOM_RATE * dis));
}

bool BaseMapDrag::pinchZoom(float dis, UnmanagedZoom unmanaged) {
    if (!m_worldCamera) {
        return false;
    }
    const auto cameras = Global::get<CameraManager>();
    if (!cameras && unmanaged == UnmanagedZoom::Ignore) {
        return false;
    }
    const float current = m_worldCamera->fieldOfView;
    // Without a manager the current view is its own upper bound, so a pinch can narrow it but not
    // widen it.
    m_worldCamera->fieldOfView = zoomedFov(current, dis, cameras ? cameras->getOriFOV() : current);
    return true;
}

// The markers may lie either way round: (50, -20) and (-30, 40) in x and z give a start of (-30,
// -20) and a size of 80 by 60.
bool BaseMapDrag::restrictToCorners(engine::GameObject* leftBottom, engine::GameObject* rightUp) {
    if (!leftBottom || !rightUp) {
        return false;
    }
    const engine::Vector3 a = leftBottom->transform()->position();
    const engine::Vector3 b = rightUp->transform()->position();
    m_restrictRect = {std::min(a.x, b.x), std::min(a.z, b.z), std::fabs(a.x - b.x), std::fabs(a.z - b.z)};
    return true;
}

void BaseMapDrag::restrictToMapCorners(CornerNames names, engine::GameObject* within) {
    m_cornerNames = names;
    // Kept apart from the reference, which can be empty by the time of the look-up; the search
    // must not then spread to the loaded scenes.
    m_cornersWithin = within != nullptr;
    m_cornerRoot = engine::Ref<engine::GameObject>(within);
    // The touch area can come before the map it pans over: the corners are read once it is there.
    m_cornersPending = sceneLoading();
    if (!m_cornersPending) {
        lookUpMapCorners();
    }
}

void BaseMapDrag::lookUpMapCorners() {
    // Cleared first, so a failed look-up is not repeated every frame.
    m_cornersPending = false;
    // The layout name is read here and not when the corners were asked for, so after a load it is
    // the new map's.
    const std::string prefix =
        m_cornerNames == CornerNames::AfterLayoutName
            ? World::WorldHooks::callOr("the map's layout name", &World::WorldServices::mapLayoutName, std::string())
            : std::string();
    const std::string lbName = prefix + std::string(LEFT_BOTTOM);
    const std::string ruName = prefix + std::string(RIGHT_UP);
    engine::GameObject* lb = nullptr;
    engine::GameObject* ru = nullptr;
    if (m_cornersWithin) {
        // A view's content root, hidden parts included. One that stands in for content that did
        // not ship answers with stand-in markers, as every look-up under such a root does.
        if (engine::GameObject* root = m_cornerRoot.get()) {
            lb = objectOf(UtilsGame::GetChild(root->transform(), lbName));
            ru = objectOf(UtilsGame::GetChild(root->transform(), ruName));
        }
    } else {
        lb = findInLoadedScene(lbName);
        ru = findInLoadedScene(ruName);
    }
    if (!restrictToCorners(lb, ru)) {
        LoggerHelper::WarningF("{}: the map has no corner objects {} and {}; the camera pans without bounds",
                               typeName(), lbName, ruName);
    }
}

} // namespace kt::Module

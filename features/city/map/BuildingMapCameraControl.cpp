/*
 * Places the city camera and flies it between the whole city, a single building and an area's
 * outpost view. Setup records the home pose and the viewing direction, from which later targets
 * are worked out on the ground plane. A change of state either places the camera at once or starts
 * a flight that the per-frame update advances until it arrives. Poses are applied through the
 * current BuildingUITouch, whose input stays locked during a flight and in an outpost view. The
 * host supplies anchors and map positions and is told which map mode to show.
 */
#include "features/city/map/BuildingMapCameraControl.h"

#include "core/log/LoggerHelper.h"
#include "defs/SceneDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/city/map/BuildingUITouch.h"
#include "features/city/map/CityMapRecords.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/map_scene.h"
#include "world/scene/SceneManager.h"

#include <cmath>

namespace kt {

using engine::Vector3;

namespace {

constexpr float POS_EPSILON = 0.001f;
constexpr float ANGLE_EPSILON = 0.001f;
constexpr float FOV_EPSILON = 0.0001f;
// Progress beyond this counts as arrived and is set to exactly 1, so the last frame lands on the
// target itself.
constexpr float SNAP_PROGRESS = 0.99f;

Vector3 lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

// A table row with fewer than three numbers leaves the caller's current value in place.
Vector3 listVec3(const Proto::TableList<float>& v, Vector3 fallback) {
    return v.size() >= 3 ? Vector3{v[0], v[1], v[2]} : fallback;
}

} // namespace

BuildingMapCameraControl::BuildingMapCameraControl(ICityCameraHost& host) : m_host(host) {}

BuildingMapCameraControl::~BuildingMapCameraControl() {
    toDestory();
}

BuildingUITouch* BuildingMapCameraControl::touch() const {
    return BuildingUITouch::current();
}

// Must run before any focus position is computed, because it sets the plane and direction that
// groundPoint() reads. The home pose is recorded after the table row is applied, so it includes
// the row's values, or the scene's own placement when there is no row. A null camera is kept as
// such, and state changes then skip the flight.
void BuildingMapCameraControl::CameraInit(engine::Camera* camera) {
    m_camera = engine::Ref<engine::Camera>(camera);
    if (!camera) {
        LoggerHelper::ErrorF("city camera: no camera to set up");
        return;
    }
    engine::Transform* t = camera->transform();
    if (const auto* row = Proto::fixed_rows::CITY_SCENE.find("the city camera keeps its scene placement")) {
        t->setLocalPosition(listVec3(row->cameraP, t->localPosition()));
        t->setLocalEulerAngles(listVec3(row->cameraR, t->localEulerAngles()));
        if (row->cameraBackground.size() >= 4) {
            const auto& c = row->cameraBackground;
            // Table channels run from 0 to 255 and the engine's from 0 to 1: 51 becomes 0.2.
            camera->backgroundColor = {static_cast<float>(c[0]) / 255.0f, static_cast<float>(c[1]) / 255.0f,
                                       static_cast<float>(c[2]) / 255.0f, static_cast<float>(c[3]) / 255.0f};
        }
        camera->fieldOfView = row->cameraFOV;
        camera->clearFlags = engine::CameraClearFlags::Depth;
    }
    m_cameraorigiionpos = t->position();
    m_cameraorigionangles = t->localEulerAngles();
    m_cameraorigionfieldOfView = camera->fieldOfView;
    m_cameracurrentfieldOfView = m_cameraorigionfieldOfView;

    m_planePoint = Vector3::zero();
    if (Global::get<SceneManager>()) {
        if (engine::GameObject* root = Global::use<SceneManager>().root()) {
            m_planePoint = root->transform()->position();
        }
    }
    // The forward vector has to be in place first, since groundPoint() casts along it.
    m_cameraTagDir = camera->forward();
    const Vector3 hit = groundPoint(m_cameraorigiionpos);
    if (hit == m_cameraorigiionpos) {
        LoggerHelper::WarningF("city camera: its centre line misses the ground; the view direction stands in");
    }
    engine::GameObject* tag = engine::GameObject::Create("BUILDCAMERATAG", camera->gameObject());
    tag->transform()->setPosition(hit);
    m_cameraTag = engine::Ref<engine::GameObject>(tag);
    // On a miss the forward vector stays, as the difference would be a zero vector with no
    // direction.
    if (!(hit == m_cameraorigiionpos)) {
        m_cameraTagDir = hit - m_cameraorigiionpos;
    }

    m_targetPos = Vector3::zero();
    m_targetangles = Vector3::zero();
    m_Time = 0.0f;
    m_speed = 1.0f;
    m_moveprogress = 0.0f;
}

// Follows the recorded viewing direction from a point to the horizontal plane through the scene
// root. From (0, 12, 0) along (0, -0.6, 0.8) with the plane at height 0, the distance is -12 /
// -0.6 = 20 and the hit is (0, 0, 16). A nearly level direction never meets the plane, so the
// point itself comes back, which callers take as a miss.
Vector3 BuildingMapCameraControl::groundPoint(Vector3 from) const {
    const Vector3 dir = m_cameraTagDir.normalized();
    const float denom = dir.y; // the plane's normal is world up
    if (std::fabs(denom) < 1e-6f) {
        return from;
    }
    const float dist = (m_planePoint.y - from.y) / denom;
    return from + dir * dist;
}

// Shifts the camera sideways by the gap between two ground points, keeping its height. If the
// camera at (0, 12, 0) looks at (0, 0, 16) and the focus is (5, 0, 30), it moves by (5, 14) in x
// and z to (5, 12, 14). The direction is the one recorded at setup, even if the camera has turned
// since.
Vector3 BuildingMapCameraControl::getCameraPosByFocusPos(Vector3 pos) const {
    if (!m_camera) {
        return pos;
    }
    const Vector3 cam = m_camera->transform()->position();
    const Vector3 d = groundPoint(pos) - groundPoint(cam);
    return cam + Vector3{d.x, 0.0f, d.z};
}

void BuildingMapCameraControl::apply(Vector3 pos, Vector3 angles, float fieldOfView) {
    if (BuildingUITouch* t = touch()) {
        t->setCameraPosAndAngleAndFieldOfView(pos, angles, fieldOfView);
    }
}

// Places the camera without a flight. Only an outpost with an anchor ends in the OUTPOST state; a
// building focus, or an area lacking its anchor, ends in WORLD.
void BuildingMapCameraControl::setCameraPos(CameraState state, int32_t FocusId) {
    engine::Transform* anchor = nullptr;
    if (state == CameraState::OUTPOST && FocusId != 0) {
        anchor = m_host.getOutpostCameraTranform(FocusId);
        if (!anchor) {
            LoggerHelper::ErrorF("city camera: area {} has no outpost camera anchor; the whole city shows", FocusId);
        }
    }
    if (anchor) {
        m_areaId = FocusId;
        m_camerastate = m_nextcamerastate = CameraState::OUTPOST;
        m_targetPos = getCameraPosByFocusPos(anchor->position());
        m_targetangles = anchor->localEulerAngles();
        m_targetfieldofview = m_cameraorigionfieldOfView * m_fieldOfViewRate;
    } else {
        m_camerastate = m_nextcamerastate = CameraState::WORLD;
        m_targetangles = m_cameraorigionangles;
        m_targetPos = state == CameraState::BUILDING && FocusId != 0
                          ? getCameraPosByFocusPos(m_host.getMapLocationPos(FocusId))
                          : m_cameraorigiionpos;
        m_targetfieldofview = m_cameraorigionfieldOfView;
    }
    // A placement ends a flight that was running; its caller hears that it was not reached.
    const bool wasFlying = m_flying;
    m_flying = false;
    apply(m_targetPos, m_targetangles, m_targetfieldofview);
    onCameraStateChange();
    // The callback is moved out and the member cleared before the call, so a callback that starts
    // a new flight does not lose its own end call.
    if (wasFlying && m_moveendcall) {
        EndCall call = std::move(m_moveendcall);
        m_moveendcall = nullptr;
        call(false);
    }
}

// Starts a flight, or places the camera at once when asked to or when there is no camera. A
// request during a flight is refused: its callback gets false and the running flight goes on.
void BuildingMapCameraControl::changeCameraState(CameraState state, int32_t FocusId, bool isrightnow, EndCall endcall) {
    if (m_flying) {
        if (endcall) {
            endcall(false);
        }
        return;
    }
    // Read before the overwrite, because returning to WORLD needs the area being left.
    const int32_t prev = m_areaId;
    m_areaId = FocusId;
    if (isrightnow || !m_camera) {
        setCameraPos(state, FocusId);
        if (endcall) {
            endcall(true);
        }
        return;
    }
    m_nextcamerastate = state;
    switch (state) {
    case CameraState::OUTPOST: {
        // An unchecked area is flown to in two legs, the first without turning; false here selects
        // that.
        m_isgorotaionnow = !cityarea::getIsUnCheckArea(FocusId);
        if (engine::Transform* anchor = m_host.getOutpostCameraTranform(FocusId)) {
            m_targetPos = getCameraPosByFocusPos(anchor->position());
            m_targetangles = anchor->localEulerAngles();
        } else {
            m_targetPos = m_cameraorigiionpos;
            m_targetangles = m_cameraorigionangles;
        }
        // Remembers the zoom in use before the outpost's own, so that a later flight to WORLD or a
        // building can return to it.
        m_cameracurrentfieldOfView = m_camera->fieldOfView;
        m_targetfieldofview = m_cameraorigionfieldOfView * m_fieldOfViewRate;
        break;
    }
    case CameraState::WORLD: {
        m_isgorotaionnow = true;
        engine::Transform* anchor = prev != 0 ? m_host.getOutpostCameraTranform(prev) : nullptr;
        // Leaving an area, the camera stays above it.
        m_targetPos = anchor ? getCameraPosByFocusPos(anchor->position()) : m_cameraorigiionpos;
        m_targetangles = m_cameraorigionangles;
        m_targetfieldofview = m_cameracurrentfieldOfView;
        break;
    }
    case CameraState::BUILDING:
        m_isgorotaionnow = true;
        m_targetPos = getCameraPosByFocusPos(m_host.getMapLocationPos(FocusId));
        m_targetangles = m_cameraorigionangles;
        m_targetfieldofview = m_cameracurrentfieldOfView;
        break;
    }
    engine::Transform* t = m_camera->transform();
    m_startPos = t->position();
    m_startangles = t->localEulerAngles();
    m_startfieldofview = m_camera->fieldOfView;
    // Already at the target in position, angles and zoom: the state is settled at once instead of
    // flying for nothing, and the callback still hears true.
    if ((m_startPos - m_targetPos).magnitude() < POS_EPSILON &&
        (m_startangles - m_targetangles).magnitude() < ANGLE_EPSILON &&
        std::fabs(m_startfieldofview - m_targetfieldofview) < FOV_EPSILON) {
        setCameraPos(state, FocusId);
        if (endcall) {
            endcall(true);
        }
        return;
    }
    m_Time = 0.0f;
    m_speed = 1.0f;
    m_moveprogress = 0.0f;
    m_currentPos = m_startPos;
    m_currentangles = m_startangles;
    m_currentfieldofview = m_startfieldofview;
    m_moveendcall = std::move(endcall);
    // Set before the notification below, which locks touch input only if it sees a flight running.
    m_flying = true;
    onCameraStateChange();
}

// Call once per frame. Without a touch object the flight pauses, as its time does not advance. At
// speed 1 a leg lasts about one second: after 0.5 s the camera is halfway, and past 0.99 s it
// snaps to the end.
void BuildingMapCameraControl::updataCamera() {
    if (!m_flying || !touch()) {
        return;
    }
    m_Time += static_cast<float>(engine::Time::smoothDeltaTime());
    m_moveprogress = m_Time * m_speed;
    if (m_moveprogress > SNAP_PROGRESS) {
        m_moveprogress = 1.0f;
        switch (m_nextcamerastate) {
        case CameraState::WORLD:
            m_camerastate = CameraState::WORLD;
            break;
        case CameraState::OUTPOST:
            if (!m_isgorotaionnow) {
                // First leg into an unchecked area: slide there without turning, open its cloud,
                // then turn and zoom in place.
                apply(m_targetPos, m_startangles, m_startfieldofview);
                // Start and target positions now coincide, so the second leg changes only angles
                // and zoom. The early return keeps the flight running and holds the end call back
                // until that leg is done.
                m_startPos = m_targetPos;
                m_currentPos = m_targetPos;
                m_Time = 0.0f;
                m_isgorotaionnow = true;
                m_host.onClickCanOpenCloud(m_areaId);
                return;
            }
            m_camerastate = CameraState::OUTPOST;
            break;
        case CameraState::BUILDING:
            // A building focus is only a place in the city view, so arrival counts as WORLD and
            // touch is unlocked again.
            m_camerastate = m_nextcamerastate = CameraState::WORLD;
            break;
        }
    }
    // Skipped on the first leg into an unchecked area, leaving angles and zoom at their starting
    // values.
    if (m_isgorotaionnow) {
        m_currentangles = lerp(m_startangles, m_targetangles, m_moveprogress);
        m_currentfieldofview = m_startfieldofview + (m_targetfieldofview - m_startfieldofview) * m_moveprogress;
    }
    m_currentPos = lerp(m_startPos, m_targetPos, m_moveprogress);
    apply(m_currentPos, m_currentangles, m_currentfieldofview);
    if (m_moveprogress >= 1.0f) {
        m_flying = false;
        EndCall call = std::move(m_moveendcall);
        m_moveendcall = nullptr;
        if (call) {
            call(true);
        }
        onCameraStateChange();
    }
}

// Brings touch input and map mode in line with the camera. A flight only stops dragging and locks
// input; the map mode changes on arrival, or on a direct placement.
void BuildingMapCameraControl::onCameraStateChange() {
    BuildingUITouch* t = touch();
    if (!t) {
        return;
    }
    if (m_flying) {
        t->stopMove();
        t->setTouchIsLocked(true);
    } else if (m_camerastate == CameraState::OUTPOST) {
        t->stopMove();
        t->setTouchIsLocked(true);
        m_host.ChangeMapShowModel(BuildingDefine::BuildingMapState::OUTPOST, m_areaId);
    } else {
        t->setTouchIsLocked(false);
        m_host.ChangeMapShowModel(BuildingDefine::BuildingMapState::WORLD, 0);
    }
}

// May run again from the destructor after an explicit call: the reference is emptied, so the tag
// is destroyed once.
void BuildingMapCameraControl::toDestory() {
    if (m_cameraTag) {
        engine::Object::Destroy(m_cameraTag.get());
    }
    m_cameraTag.reset();
}

} // namespace kt

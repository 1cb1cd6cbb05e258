#pragma once
// The city camera: the whole-city view (the origin), camera positions for a focus point on the
// ground, and one-second flights to an area's outpost view, to a building, or back to the whole
// city. Every step is applied through the city touch area, which is locked while flying and in
// the outpost view; after every placement and at the end of every flight the map is told which
// view the camera is in.
#include "defs/BuildingDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>

namespace kt::engine {
class Camera;
class GameObject;
class Transform;
} // namespace kt::engine

namespace kt {

class BuildingUITouch;

// What the camera asks of the map.
class ICityCameraHost {
public:
    virtual ~ICityCameraHost() = default;
    // The area's "AreaCameraPos_" anchor, or null.
    virtual engine::Transform* getOutpostCameraTranform(int32_t area) = 0;
    virtual engine::Vector3 getMapLocationPos(int32_t location) = 0;
    virtual void ChangeMapShowModel(BuildingDefine::BuildingMapState mapstate, int32_t areaId) = 0;
    virtual void onClickCanOpenCloud(int32_t areaId) = 0;
};

class BuildingMapCameraControl {
public:
    using CameraState = BuildingDefine::BuildingCameraState;
    using EndCall = std::function<void(bool reached)>;

    static constexpr float FIELD_OF_VIEW_RATE = 0.7f;

    explicit BuildingMapCameraControl(ICityCameraHost& host);
    ~BuildingMapCameraControl();
    BuildingMapCameraControl(const BuildingMapCameraControl&) = delete;
    BuildingMapCameraControl& operator=(const BuildingMapCameraControl&) = delete;

    void CameraInit(engine::Camera* camera);
    void setCameraPos(CameraState state, int32_t FocusId);
    void changeCameraState(CameraState state, int32_t FocusId, bool isrightnow, EndCall endcall);
    void updataCamera();
    engine::Vector3 getCameraPosByFocusPos(engine::Vector3 pos) const;
    void toDestory();

    CameraState cameraState() const { return m_camerastate; }
    CameraState nextCameraState() const { return m_nextcamerastate; }
    bool isFlying() const { return m_flying; }
    int32_t focusId() const { return m_areaId; }
    float originFieldOfView() const { return m_cameraorigionfieldOfView; }
    float returnFieldOfView() const { return m_cameracurrentfieldOfView; }
    engine::Vector3 originPos() const { return m_cameraorigiionpos; }
    engine::Vector3 originAngles() const { return m_cameraorigionangles; }
    engine::Vector3 lineOfSight() const { return m_cameraTagDir; }

private:
    BuildingUITouch* touch() const;
    void apply(engine::Vector3 pos, engine::Vector3 angles, float fieldOfView);
    // Where a ray along the line of sight from `from` meets the ground (`from` itself when the
    // line runs parallel to it).
    engine::Vector3 groundPoint(engine::Vector3 from) const;
    void onCameraStateChange();

    ICityCameraHost& m_host;
    engine::Ref<engine::Camera> m_camera;
    engine::Vector3 m_cameraorigiionpos;
    engine::Vector3 m_cameraorigionangles;
    float m_cameraorigionfieldOfView = 0.0f;
    float m_cameracurrentfieldOfView = 0.0f;
    float m_fieldOfViewRate = FIELD_OF_VIEW_RATE;
    float m_Time = 0.0f;
    float m_speed = 1.0f;
    float m_moveprogress = 0.0f;
    engine::Vector3 m_targetPos;
    engine::Vector3 m_targetangles;
    float m_targetfieldofview = 0.0f;
    engine::Vector3 m_startPos;
    engine::Vector3 m_startangles;
    float m_startfieldofview = 0.0f;
    engine::Vector3 m_currentPos;
    engine::Vector3 m_currentangles;
    float m_currentfieldofview = 0.0f;
    bool m_isgorotaionnow = true;
    // The ground plane: normal world up, through this point.
    engine::Vector3 m_planePoint;
    engine::Ref<engine::GameObject> m_cameraTag;
    engine::Vector3 m_cameraTagDir;
    CameraState m_camerastate{0};
    CameraState m_nextcamerastate{0};
    // A flight runs. Kept apart from the two states so that a flight that ends in the view it
    // started from (back to the whole city from a dragged camera) still runs and reports.
    bool m_flying = false;
    int32_t m_areaId = 0;
    EndCall m_moveendcall;
};

} // namespace kt

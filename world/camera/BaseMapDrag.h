#pragma once
// One-finger drags on a full-screen touch area moving the world camera over a map: the camera
// follows the finger's offset while it is down, glides on with the last smoothed speed for up to
// two seconds after it is lifted, and stays inside a rectangle of the ground plane. A touch on a
// scene object reaches the subclass as a tap or as a drag that ended on it. The camera can also
// be flown to a placement in one second while touches are ignored (a pull) and jumped back.
//
// The touch areas of the maps (main city, campaign field, camp map and the others) derive from
// it, set their rate and take the map's corners (`restrictToMapCorners`) in `initDrag`, and act
// on the collider hooks.
#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/touch/BaseTouchArea.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kt::engine::ui {
class UIWidget;
class BoxCollider;
} // namespace kt::engine::ui

namespace kt::Module {

class BaseMapDrag : public BaseTouchArea {
public:
    static constexpr float PULL_CAMERA_TIME = 1.0f;
    static constexpr int32_t COLLIDER_IGNOR_DEPTH = 100000;
    // A pinch narrows or widens the field of view by this much per unit, and never narrows it
    // below this share of the view the scene was set up with, nor widens it beyond that view.
    static constexpr float ZOOM_RATE = 0.05f;
    static constexpr float ZOOM_MIN_FACTOR = 0.7f;

    std::string_view typeName() const override { return "BaseMapDrag"; }

    void onInit() override;
    void onTouchBegin() override;
    void onTouchEnd() override;
    void onLastUpdate() override;

    virtual void initDrag();
    virtual void onClickCollider(engine::GameObject* /*go*/) {}
    virtual void onMoveUpCollider(engine::GameObject* /*go*/) {}
    virtual void onTouchCollider(engine::ui::BoxCollider* /*co*/) {}
    virtual void caclCameraDragPos(engine::Vector3& cameraPos, engine::Vector3& cameraAngle, bool isTouch);
    virtual void caclCameraDragPos(engine::Vector3& cameraPos, engine::Vector3& cameraAngle);
    virtual engine::Vector3 restrictCameraPos(engine::Vector3 cameraPos) const;
    virtual void onSceneClear();
    virtual void onCameraMove() {}
    virtual void onCameraStopMove() {}
    virtual void setCameraFromOut(engine::Vector3 pos, engine::Vector3 localengles);

    void setDragRate(float rate) { m_rate = rate; }
    void stopMove() { m_curDampenTime = -1.0f; }
    // The finger ended close enough to where it went down to count as a tap.
    bool isCanSendMessage() const;

    // Flies the camera to a placement in one second, touches ignored until `returnPull`; refused
    // while a pull runs or a finger is down.
    void setPull(engine::Vector3 pos, engine::Vector3 euler, std::function<void()> finCall);
    void returnPull();

    bool isPulling() const { return m_isPulling; }
    bool hasPull() const { return m_isHasPoll; }
    bool isMoving() const { return m_curDampenTime != -1.0f; }
    engine::Vector2 dragMove() const { return m_dragMove; }
    engine::Camera* worldCamera() const { return m_worldCamera.get(); }
    engine::Rect restrictRect() const { return m_restrictRect; }

    // The field of view after a pinch of `dis` from `current`, kept within the bounds of `original`.
    static float zoomedFov(float current, float dis, float original);

protected:
    // Places the camera; angles that are all zero leave its angles alone.
    void setCamera(engine::Vector3 pos, engine::Vector3 localEulerAngle, bool isUpdateUI);
    void updateCameraMove(bool isTouch);
    void updatePull();
    void pullFininsh();
    static bool inFieldOrCamp();
    // Bounds the camera's pan by the map's two corner markers (their ground-plane rectangle);
    // false, with the bounds untouched, when either is missing.
    bool restrictToCorners(engine::GameObject* leftBottom, engine::GameObject* rightUp);

    // How a map names its two corner markers: plainly "colliderLeftBottom" and "colliderRightUp",
    // or with the map's layout name in front (its map_proto `prefabName`, else the scene's name
    // followed by "Prefab").
    enum class CornerNames { Plain, AfterLayoutName };
    // The one corner look-up of the map touch areas: the markers are searched among the objects
    // of the loaded scenes at any depth (the active scene's first), or only below `within` when
    // given (a view's content root). Asked while a scene load runs, the look-up waits for the
    // load's end and then takes the new map's camera too. A map that lacks them once it is there
    // pans without bounds, which is logged with the touch area's name.
    void restrictToMapCorners(CornerNames names, engine::GameObject* within = nullptr);
    // Where no camera manager runs, a pinch either leaves the camera alone or takes the current
    // view for the set-up one.
    enum class UnmanagedZoom { Ignore, FromCurrentView };
    // Applies a pinch of `dis` to the world camera, bounded by the camera manager's set-up view;
    // false when the camera was left alone (no world camera, or no manager with `Ignore`).
    bool pinchZoom(float dis, UnmanagedZoom unmanaged = UnmanagedZoom::Ignore);

    float m_rate = 0.069f;
    float m_dragMax = 40.0f;
    engine::Vector2 m_dampenMove;
    engine::Vector2 m_lastCall;
    float DampenTime = 2.0f;
    float MaxDampenValue = 120.0f;
    float m_curDampenTime = -1.0f;
    engine::Vector2 m_dragMove;
    engine::Vector3 m_startCameraPos;
    engine::Ref<engine::Camera> m_worldCamera;
    // Horizontal range: world x; vertical range: world z.
    engine::Rect m_restrictRect;
    engine::Ref<engine::GameObject> m_clickGo;
    float m_cameraminmovedis = 0.1f;
    bool m_isPulling = false;
    bool m_isHasPoll = false;
    engine::Vector3 m_pullFromPos;
    engine::Vector3 m_pullFromEuler;
    engine::Vector3 m_pullToPos;
    engine::Vector3 m_pullToEuler;
    float m_pullTime = 0.0f;
    std::function<void()> m_pullCall;
    int32_t m_depthBack = 0;
    engine::Ref<engine::ui::UIWidget> m_widget;

private:
    void lookUpMapCorners();

    bool m_cornersPending = false;
    CornerNames m_cornerNames = CornerNames::Plain;
    bool m_cornersWithin = false;
    engine::Ref<engine::GameObject> m_cornerRoot;
};

} // namespace kt::Module

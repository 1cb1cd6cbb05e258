#pragma once
// The touch area of the main interface's city mode. The city's camera rides a rail of stations
// placed in the city scene: a horizontal drag moves it along the rail, its position and viewing
// angles blended between the two neighbouring stations; a tap on a building opens that building's
// feature (through the feature gate first).
//
// The drag base of map scenes is not in the world layer yet, so this area keeps the little of it
// that the rail needs: the camera's position when the finger went down, the drag since then, and
// a tap (a finger that moved less than the tap distance) on the scene object under it.
#include "core/Args.h"
#include "engine/Math.h"
#include "ui/touch/BaseTouchArea.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine {
class Camera;
}

class MainUITouch : public BaseTouchArea {
public:
    static constexpr float DRAG_FLY_RATE = 0.05f;
    // A finger that ended closer than this (in 640-high units) to where it went down taps.
    static constexpr float DRAG_MAX = 40.0f;
    static constexpr float DEFAULT_LOOK_AT_X = -524.0f;

    struct Pose {
        engine::Vector3 position;
        engine::Vector3 angles;
        friend bool operator==(const Pose&, const Pose&) = default;
    };

    // The rail x at which the camera shows a building.
    static float buildingToLookAtX(std::string_view name);
    // The pose at rail x over stations sorted by x, largest first; none without stations.
    static std::optional<Pose> caclTransFromByX(const std::vector<Pose>& stations, float x);

    void onInit() override { initDrag(); }
    void onTouchBegin() override;
    void onTouchEnd() override;
    void onLastUpdate() override;

    // Builds the rail from the city scene and puts the camera at its second station.
    void initDrag();
    // The rail from given stations (any order); the camera goes to the second.
    void initPoses(std::vector<Pose> stations);
    // The rail pose for the current drag.
    std::optional<Pose> caclCameraDragPos() const;
    void onClickCollider(engine::GameObject* go);
    void setMainWorldCameraByBuildingName(std::string_view name);
    void openWnd(const std::string& name, bool noTargetStep, const Args& args);

    const std::vector<Pose>& stations() const { return m_positions; }
    // The pose the camera was last put at by this area.
    const std::optional<Pose>& lastPose() const { return m_lastPose; }
    // The drag since the finger went down (tests set it to drive the rail).
    engine::Vector2 m_dragMove;
    engine::Vector3 m_startCameraPos;

private:
    engine::Camera* camera() const;
    void setCamera(const Pose& pose);
    void pullAndOpenWndInCity(const std::string& name, bool noTargetStep, const Args& args);
    void pullToWnd(const std::string& target, const Args& args);

    std::vector<Pose> m_positions;
    std::optional<Pose> m_lastPose;
    engine::Ref<engine::GameObject> m_clickGo;
};

} // namespace kt

#pragma once
// The touch area of the main interface's city mode. The city's camera rides a rail of stations
// placed in the city scene: a horizontal drag moves it along the rail, its position and viewing
// angles blended between the two neighbouring stations; a tap on a building opens that building's
// feature (through the feature gate first).
//
// The map drag base tracks the finger, the glide after release and the tap on a scene object; this
// area gives it the rail pose of the current drag and the building taps.
#include "core/Args.h"
#include "engine/Math.h"
#include "world/camera/BaseMapDrag.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class MainUITouch : public Module::BaseMapDrag {
public:
    static constexpr float DRAG_FLY_RATE = 0.05f;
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

    std::string_view typeName() const override { return "MainUITouch"; }

    // Takes the world camera, builds the rail from the city scene and puts the camera at its
    // second station.
    void initDrag() override;
    // The rail from given stations (any order); the camera goes to the second.
    void initPoses(std::vector<Pose> stations);
    // The rail pose for the current drag: x from the camera at touch begin and the horizontal drag.
    void caclCameraDragPos(engine::Vector3& cameraPos, engine::Vector3& cameraAngle) override;
    void onClickCollider(engine::GameObject* go) override;
    void setMainWorldCameraByBuildingName(std::string_view name);
    void openWnd(const std::string& name, bool noTargetStep, const Args& args);

    const std::vector<Pose>& stations() const { return m_positions; }
    // The pose the camera was last put at by this area.
    const std::optional<Pose>& lastPose() const { return m_lastPose; }

protected:
    void setPose(const Pose& pose);

private:
    void pullAndOpenWndInCity(const std::string& name, bool noTargetStep, const Args& args);
    void pullToWnd(const std::string& target, const Args& args);

    std::vector<Pose> m_positions;
    std::optional<Pose> m_lastPose;
};

} // namespace kt

#pragma once
// The camp map's touch area: the camera dragged within the map's corners, pinch zoom between 70 %
// of the recorded field of view and that view, a tap on a city asking for its details, and the
// map's refresh about once a minute while the map is shown.
#include "world/camera/BaseMapDrag.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kt {

class CampTouch : public Module::BaseMapDrag {
public:
    static constexpr std::string_view CITY_PREFIX = "LeagueWarCity_";

    std::string_view typeName() const override { return "CampTouch"; }
    void onInit() override;
    void onLastUpdate() override;
    void onMultiZoom(float dis) override;
    void initDrag() override;
    void onClickCollider(engine::GameObject* go) override;
    void onMoveUpCollider(engine::GameObject*) override {}
    void onTouchCollider(engine::ui::BoxCollider*) override {}
    void onCameraMove() override { BaseMapDrag::onCameraMove(); }
    void onCameraStopMove() override { BaseMapDrag::onCameraStopMove(); }

    void initCameraPosRestrictly(engine::Transform* cameraT, engine::Vector3 pos);
    // The city id after the marker in a tapped object's name; none without a whole number there.
    static std::optional<int32_t> cityIdOf(std::string_view name);

    int32_t m_refreshmapInterval = 60;
    int32_t m_refreshmaplasttime = 0;
};

} // namespace kt

#pragma once
// The main screen's touch area while the city shows: one finger pans the city camera inside the
// rectangle of the scene's two corner markers, two fingers change its field of view between the
// limits of the city settings, and a tap on a scene object goes to the city map. The city camera
// applies its flights through it and locks it while flying and in an outpost view.
#include "world/camera/BaseMapDrag.h"

namespace kt {

class BuildingUITouch : public Module::BaseMapDrag {
public:
    static constexpr float DRAG_FLY_RATE = 0.05f;

    std::string_view typeName() const override { return "BuildingUITouch"; }

    // The main screen's touch area of the city's building view: the one made last, while it lives.
    static BuildingUITouch* current();
    void _Awake() override;

    bool getIsLocked() override { return m_isLocked; }
    void onMultiZoom(float dis) override;
    void onTouchMove() override;
    void onTouchEnd() override;
    void initDrag() override;
    void onClickCollider(engine::GameObject* go) override;

    void setTouchIsLocked(bool locked) { m_isLocked = locked; }
    bool isTouchLocked() const { return m_isLocked; }
    void setCameraPosAndAngleAndFieldOfView(engine::Vector3 pos, engine::Vector3 angles, float fieldofview);

    float fieldOfViewMin() const { return m_fieldofviewMin; }
    float fieldOfViewMax() const { return m_fieldofviewMax; }
    float tapLimit() const { return m_dragMax; }

private:
    bool m_isLocked = false;
    float m_fieldofviewMin = 0.0f;
    float m_fieldofviewMax = 0.0f;
};

} // namespace kt

#pragma once
// The college: the city's college sub-building in 3D, the world camera gliding towards it, and
// the five school places; pressing a place lights its door until the press ends, a tap opens the
// school's skill window.
#include "features/lord/CollegeManager.h"
#include "ui/windows/BaseWnd.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
}

class CollegeWnd;

class CollegeCell : public KetravoBehaviour {
public:
    void _Awake() override;
    void setdata(const SchoolVoPtr& school);
    void initCell();
    int32_t schoolId() const { return m_schoolId; }
    const SchoolVoPtr& school() const { return m_school; }

    engine::Ref<CollegeWnd> m_parent;

private:
    SchoolVoPtr m_school;
    int32_t m_schoolId = 0;
    bool m_ready = false;
    engine::Ref<engine::ui::UILabel> m_titleLb;
};

class CollegeWnd : public BaseWnd {
public:
    static constexpr float MOVE_TIME = 0.6f;
    static constexpr float MOVE_DISZ = -3.0f;
    static constexpr float MOVE_ROTATIONX = -2.3f;
    static constexpr int32_t PLACES = 5;
    // The school whose place uses the second door effect.
    static constexpr int32_t HALL_SCHOOL = 5;
    static constexpr const char* DOOR_EFFECT_1 = "scenes/magicschool/mofamen_anxia_CJ";
    static constexpr const char* DOOR_EFFECT_2 = "scenes/magicschool/mofamendating_anxia_CJ";
    // The college building's anchor of a school's door: this, then the school id (1 to PLACES).
    static constexpr const char* DOOR_ANCHOR_PREFIX = "men_";

    void _Awake() override;
    void onLoadFin() override;
    void Update() override;
    void toDestory() override;

    void setData(const std::vector<SchoolVoPtr>& schools);
    void initCell(const std::vector<SchoolVoPtr>& schools);
    void onTouchCell(int32_t schoolId);
    void onTouchCellUp(int32_t schoolId);
    void setCloseBtnVisible(bool visible);
    void onAllCloseWnd(bool pressed);
    // Runs when the city shows the college sub-building.
    void onBuildingShown();

    std::vector<SchoolVoPtr> m_schools;
    std::vector<engine::Ref<CollegeCell>> m_cells;
    bool m_ready = false;
    bool m_moving = false;
    float m_moveTime = 0.0f;
    float m_startZ = 0.0f;
    float m_startRotX = 0.0f;
    engine::Ref<engine::GameObject> m_clickRoot;
    std::array<engine::Ref<engine::GameObject>, 2> m_doors;
    int32_t m_loadingCount = 0;
    bool m_showEnded = false;
    engine::Ref<engine::GameObject> m_closeBtn;

private:
    void onSceneShow();
    void onShowFinTrigger();
    void placeDoor(int32_t schoolId, bool on);

    std::array<engine::Ref<engine::GameObject>, 4> m_titles;
    std::array<engine::Vector3, 4> m_titlePos{};
    bool m_destroyed = false;
};

} // namespace kt

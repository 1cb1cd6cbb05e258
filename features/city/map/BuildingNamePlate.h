#pragma once
// A screen-space layer of building name plates: one plate per building location, showing the
// building's name on a background sized to it and its level, placed over the building when
// asked. The city map's building objects carry plates of their own; this layer is a separate
// overlay for scenes that bind it.
#include "core/KetravoBehaviour.h"
#include "core/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>

namespace kt {

class BaseBuildingObjectNameUI : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    void setData(int32_t locationId);
    int32_t getData() const { return m_locationId; }
    void updateUI();

    engine::Ref<engine::GameObject> m_undragshowform, m_levelform;
    engine::Ref<engine::ui::UILabel> m_levelLb;
    engine::Ref<engine::ui::UISprite> m_canlevelSp;
    engine::Ref<engine::GameObject> m_dragshowform, m_nameform;
    engine::Ref<engine::ui::UILabel> m_nameLb;
    engine::Ref<engine::ui::UISprite> m_namebgSp;
    int32_t m_locationId = 0;

private:
    void bind();
    void drawWhenReady() override { updateUI(); }
};

class BuildingNameUI : public KetravoBehaviour {
public:
    void init();
    BaseBuildingObjectNameUI* CreateBuildingName(int32_t locationId);
    void DeleteBuildingName(int32_t locationId);
    void updateUITags();
    void toDestory();

    engine::Ref<engine::GameObject> m_buildingGo;
    OrderedMap<int32_t, engine::Ref<BaseBuildingObjectNameUI>> m_buildingsUI;
    bool m_isInit = false;
};

} // namespace kt

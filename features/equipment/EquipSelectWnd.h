#pragma once
// "SelectEquipWnd": the frame in which the player picks an item for a slot of a line-up position
// from the hero window: a title, a close button and the change panel, which lists and wears.
#include "features/hero_window/RoleWindow.h"

#include "engine/Ref.h"

namespace kt {

namespace engine::ui {
class UILabel;
}
class EquipInfoChangePanel;

class EquipSelectWnd : public RoleWindow, public EquipSelectCalls {
public:
    using RoleEquipType = RoleDefine::RoleEquipType;

    std::string_view typeName() const override { return "EquipSelectWnd"; }

    // From the coordinator's open handler: the slot, with the panel and item-cell layouts.
    void setEquipSelectData(const EquipSelectOpenData& data) override;
    void setData(int32_t slot, int32_t fieldId, RoleEquipType euqiptype, engine::GameObject* panelgo,
                 engine::GameObject* itemcellgo);
    using RoleWindow::setData;
    engine::GameObject* getHeroWidgetByIndex(int32_t index) const;
    bool getIsReady() const { return readyToDraw(); }
    void initWnd() override;

    int32_t p_selectFieldId = 0;
    int32_t p_selectSlot = 0;
    RoleEquipType p_equiptype = RoleEquipType::EQUIP;
    engine::Ref<engine::GameObject> m_panelgo, m_itemcellgo;
    engine::Ref<EquipInfoChangePanel> m_panel;

private:
    void build();

    engine::Ref<engine::ui::UILabel> m_titleLb;
};

} // namespace kt

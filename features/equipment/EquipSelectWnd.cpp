/*
 * Keeps the chosen slot, line-up position, item kind and two layouts, then hands `build` to
 * takeData. `build` finds the title and hosts the change panel, and `initWnd` passes the stored
 * selection on to that panel. This window holds no item list of its own.
 */
#include "features/equipment/EquipSelectWnd.h"

#include "features/equipment/EquipInfoChangePanel.h"
#include "features/items/ItemPopupSupport.h"

#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "ui/windows/CloseButton.h"

namespace kt {

void EquipSelectWnd::setEquipSelectData(const EquipSelectOpenData& data) {
    setData(data.slot, data.fieldId, data.euqiptype, templateAt(0), templateAt(1));
}

void EquipSelectWnd::setData(int32_t slot, int32_t fieldId, RoleEquipType euqiptype, engine::GameObject* panelgo,
                             engine::GameObject* itemcellgo) {
    p_selectSlot = slot;
    p_selectFieldId = fieldId;
    p_equiptype = euqiptype;
    m_panelgo = panelgo;
    m_itemcellgo = itemcellgo;
    // Must come after the assignments: build takes no arguments and reads both layouts from the
    // members.
    takeData(&EquipSelectWnd::build);
}

void EquipSelectWnd::build() {
    engine::GameObject* root = gameObject();
    m_titleLb = widget::labelAt(root, "titleLb");
    m_panel = equip::hostPanel<EquipInfoChangePanel>(root, m_panelgo.get(), m_itemcellgo.get());
    closeOnRelease(root->findChild("btnClose"), WndNameDefine::SELECT_EQUIP_WND_NAME, CloseSound::Back);
}

void EquipSelectWnd::initWnd() {
    widget::setText(
        m_titleLb.get(),
        lan(p_equiptype == RoleEquipType::TREASURE ? "TREASURE_TITLE_STR" : "ITEM_LANGUAGE_ITEM_SELECT_TITLE_STR"));
    if (EquipInfoChangePanel* panel = m_panel.get()) {
        panel->setData(p_selectSlot, p_selectFieldId, p_equiptype);
    }
}

// Null while no panel is hosted; otherwise the index goes to the panel unchanged.
engine::GameObject* EquipSelectWnd::getHeroWidgetByIndex(int32_t index) const {
    return m_panel ? m_panel->getHeroWidgetByIndex(index) : nullptr;
}

} // namespace kt

#pragma once
// "EquipGemStoneSelectWnd": the gem stones the player holds that fit one hole of an equipment
// item, best first, each with an inlay button; when none fits, the two ways to get stones. A mall
// purchase refreshes the list.
#include "features/equipment/EquipCommon.h"
#include "features/items/ItemUtil.h"

#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>

namespace kt {

namespace engine::ui {
class UILabel;
}
class BaseItem;
class QVGridList;
class EquipGemStoneChangePanel;

class EquipGemStoneChangeCell : public EquipCandidateCell {
public:
    std::string_view typeName() const override { return "EquipGemStoneChangeCell"; }

    engine::Ref<EquipGemStoneChangePanel> p_parent;

protected:
    void bindButton() override;
    void updateUI() override;
};

class EquipGemStoneChangePanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "EquipGemStoneChangePanel"; }

    void initCellGo(engine::GameObject* itemcellgo);
    void setData(const ItemVoPtr& equipment, int32_t holeIndex);
    bool getIsReady() const { return readyToDraw(); }
    void onWearEquip(const ItemVoPtr& gem);

    // The stones held that fit the hole: level high to low, then kind, then item id.
    static ItemList candidates(const ItemVo& equipment, int32_t holeIndex);

    ItemVoPtr m_itemdata;
    int32_t m_hole_index = 0;
    engine::Ref<engine::GameObject> m_itemcellgo;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_emptyNode;

private:
    void init();
    void draw();
    void drawWhenReady() override { draw(); }

    engine::Connection m_slgbuysuccesshandler;
};

class EquipGemStoneChangeWnd : public NewBaseWnd {
public:
    std::string_view typeName() const override { return "EquipGemStoneChangeWnd"; }

    void setData(const ItemVoPtr& equipment, int32_t holeIndex, engine::GameObject* panelgo,
                 engine::GameObject* itemcellgo);
    using NewBaseWnd::setData;
    void initWnd() override;
    void _OnDestroy() override;

    ItemVoPtr m_itemdata;
    int32_t m_hole_index = 0;
    engine::Ref<engine::GameObject> m_panelgo, m_itemcellgo;
    engine::Ref<EquipGemStoneChangePanel> m_panel;

private:
    void build();

    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Connection m_slgbuyhandler;
};

} // namespace kt

#pragma once
// The enchant stone of one piece of equipment: the attached stone and its effect text, and one
// button that takes the stone off (after asking) or offers the fitting stones held to put one on.
#include "features/items/ItemVo.h"

#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>

namespace kt {

namespace engine::ui {
class UILabel;
}
class BaseItem;

class EnchantStonePanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "EnchantStonePanel"; }

    void setItemCellGo(engine::GameObject* itemcellgo);
    void setData(const ItemVoPtr& equipment);
    // A success relayed from the item services: isAdd for an attach, false for a detach.
    void onUpdateEnchantInfo(int32_t protoid, int32_t slot, bool isAdd);
    bool getIsReady() const { return readyToDraw(); }
    void enchantOrRemove();

    ItemVoPtr m_itemdata;
    int32_t m_enchantstoneid = 0;
    ItemVoPtr m_enchantStone;
    engine::Ref<engine::GameObject> m_itemCellGo;
    engine::Ref<BaseItem> m_itemcell;

private:
    void init();
    void draw();
    void drawWhenReady() override { draw(); }

    engine::Ref<engine::GameObject> m_itemposNode, m_emptyItemSp, m_removeBtn, m_attrInfoNode;
    engine::Ref<engine::ui::UILabel> m_titleLb, m_removeBtnLb, m_attrLb, m_emptyLb;
};

} // namespace kt

#pragma once
// "ChooseItemWnd": a list of items on the left, the picked one on the right with its name and
// effect, and a button that uses the picked item on a destination slot. Its one use is setting an
// enchant stone (kind 13) into an equipment.
#include "defs/ItemDefine.h"
#include "features/items/ItemWindow.h"

#include <cstdint>

namespace kt {

namespace engine::ui {
class UILabel;
}

class BaseItem;

class ChooseItemWnd : public ItemWindow {
public:
    static constexpr int32_t KIND_ENCHANT_STONE = static_cast<int32_t>(ItemDefine::ItemType::ENCHANT_STONE);

    std::string_view typeName() const override { return "ChooseItemWnd"; }

    void onOpened() override;
    // [0] the kind, [1] the items (ItemList), [2] the destination slot, [3] the item cell template.
    void setData(const Args& list) override;
    void init() override;
    void initGrid() override;
    void initWnd() override;
    void registEvent() override;
    void CloseWnd(const std::string& wndName) override;
    void onItemSelected(const ItemVoPtr& item);
    void onUseItem();

    int32_t m_itemType = 0;
    ItemList m_itemlist;
    int32_t m_desSlot = 0;
    engine::Ref<engine::GameObject> m_itemCellGo, m_attrTemplate, m_attrform, m_chooseBtn;
    int32_t m_useItemSlot = 0;
    ItemVoPtr m_selectedItemVo;
    engine::Ref<BaseItem> m_lastSelectedCell, m_selectedItemCell;
    engine::Ref<engine::ui::UILabel> m_titleLb, m_leftEmptyLb, m_rightEmptyLb, m_nameLb, m_attrTitleLb, m_chooseLb;
};

} // namespace kt

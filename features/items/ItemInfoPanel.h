#pragma once
// The basic information block of one item that tip and buy windows embed: icon, name, count,
// attack type and slot, stars, attributes or short description, suit, long description, and the
// suit and box-preview buttons. The host gives it the item-cell template once and then items.
#include "features/items/ItemPanelParts.h"
#include "features/items/ItemVo.h"

#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"

namespace kt {

class BaseItem;
class QVGridList;

class ItemBaseInfoPanel : public KetravoBehaviour, public ItemPanelWidgets {
public:
    std::string_view typeName() const override { return "ItemBaseInfoPanel"; }

    void setItemCellGo(engine::GameObject* itemcellgo);
    void setData(const ItemVoPtr& item);
    bool getIsReady() const { return is_cellready && is_havedata; }
    void initUI();
    void onClickSuit();
    void onClickPre();

    // The prototype whose attributes, slot and suit are shown: a fragment's compose target, a
    // treasure fragment's treasure, else the item itself.
    static int32_t targetOf(const ItemVo& item);

    engine::Ref<engine::GameObject> m_itemcellGo, m_itempos;
    engine::Ref<BaseItem> m_itemcell;
    engine::Ref<QVGridList> m_infogrid;
    bool is_init = false;
    bool is_havedata = false;
    bool is_cellready = false;
    ItemVoPtr m_itemdata;
    int32_t m_height = 0;

private:
    void init();
    void fillTop();
    void fillMiddle();
};

} // namespace kt

#pragma once
// The basic information block of one item that tip and buy windows embed: icon, name, count,
// attack type and slot, stars, attributes or short description, suit, long description, and the
// suit and box-preview buttons. The host gives it the item-cell template once and then items.
#include "features/items/ItemVo.h"

#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"

namespace kt {

class BaseItem;
class BaseStar;
class QVGridList;
namespace engine::ui {
class UILabel;
class UISprite;
} // namespace engine::ui

class ItemBaseInfoPanel : public KetravoBehaviour {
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

    engine::Ref<engine::GameObject> m_itemcellGo;
    engine::Ref<BaseItem> m_itemcell;
    engine::Ref<BaseStar> m_starShow;
    engine::Ref<QVGridList> m_infogrid;
    bool is_init = false;
    bool is_havedata = false;
    bool is_cellready = false;
    ItemVoPtr m_itemdata;
    int32_t m_height = 0;

    engine::Ref<engine::ui::UILabel> m_nameLb, m_countLb, m_attackLb, m_slotLb, m_simpleDesLb, m_desLb;
    engine::Ref<engine::ui::UISprite> m_attackSp;
    engine::Ref<engine::GameObject> m_attack, m_attrform, m_attrItem, m_suitform, m_suitlines, m_suitItem, m_desform,
        m_suitBtn, m_preBtn, m_itempos;

private:
    void init();
    void fillTop();
    void fillMiddle();
};

} // namespace kt

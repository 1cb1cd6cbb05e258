#pragma once
// "ItemSellWnd": sells a chosen number of pieces of one bag item for its sale price. The count
// moves between 1 and the pieces owned; the sell button sends at once and the window stays open
// until the item manager hears the sale succeeded.
#include "features/items/ItemWindow.h"

#include <cstdint>

namespace kt {

namespace engine::ui {
class UILabel;
}

class BaseItem;
class BaseResTips;

class ItemSellWnd : public ItemWindow {
public:
    std::string_view typeName() const override { return "ItemSellWnd"; }

    void onOpened() override;
    using ItemWindow::setData;
    void setData(engine::GameObject* itemcellgo, ItemVoPtr itemdata);
    int32_t getMaxBuyCount() const;

    void onReduceOne();
    void onAddOne();
    void onAddMax();
    void onSellItem();
    void onAllCloseWnd(bool pressed);

    ItemVoPtr m_data;
    int32_t m_buycount = 1;
    static constexpr int32_t m_defaultnum = 1;
    engine::Ref<engine::GameObject> m_itemcellgo, m_itempos, m_onepriceform, m_twopriceform;
    engine::Ref<BaseItem> m_itemcell;
    engine::Ref<BaseResTips> m_onepriceTip, m_twopriceTip;
    engine::Ref<engine::ui::UILabel> m_titleLb, m_itemnameLb, m_itemcountLb, m_countLb, m_sellstrLb, m_pricedesLb,
        m_onepriceLb, m_twopriceLb, m_addmaxBtnLb, m_sellBtnLb;
    bool is_init = false;
    bool is_havedata = false;

private:
    void _init();
    void initWnd() override;
    void updatePrice();
};

} // namespace kt

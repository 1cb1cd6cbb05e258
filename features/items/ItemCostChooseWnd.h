#pragma once
// "ItemCostChooseWnd": the player picks up to a given number of candidate items (souls to feed to
// another soul), each shown with the experience it gives; the caller hears the choice on
// confirmation. Choice membership is by identity: the chosen items are objects of the candidate
// list. An empty list offers the way to the dungeon instead.
#include "features/items/ItemWindow.h"

#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace kt {

namespace engine::ui {
class UILabel;
}

class BaseItem;
class ItemCostChooseWnd;

struct ItemCostChooseWndData {
    ItemList p_alldatas;       // sorted in place by the window
    ItemList p_hadchooseitems; // copied
    int32_t p_maxChooseNum = 0;
    std::function<void(const ItemList& chosen)> p_chooseCall;
};

class ItemCostChooseCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "ItemCostChooseCell"; }

    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_itemdata); }
    GridDataId GetDataId() override;
    void updateCheck();

    ItemVoPtr m_itemdata;
    engine::Ref<ItemCostChooseWnd> p_parent;
    engine::Ref<engine::GameObject> p_itemcellgo, m_checksp;
    engine::Ref<BaseItem> m_itemcell;
    engine::Ref<engine::ui::UILabel> m_captionLb, m_valueLb;
    bool is_init = false;

private:
    void init();
    void toggle();
};

class ItemCostChooseWnd : public ItemWindow {
public:
    std::string_view typeName() const override { return "ItemCostChooseWnd"; }

    void onOpened() override;
    void SetData(std::shared_ptr<ItemCostChooseWndData> data, engine::GameObject* itemcellgo);
    bool getIsSelectItem(const ItemVoPtr& item) const;
    void onClickItemCell(const ItemVoPtr& item);
    void onClickSure();
    void onCloseWnd();
    void onGoShop();

    // Experience souls first, then lower quality, lower table level, more experience given, lower
    // prototype (-1: a first).
    static int32_t compareOrder(const ItemVo& one, const ItemVo& two);

    std::shared_ptr<ItemCostChooseWndData> m_data;
    engine::Ref<engine::GameObject> p_itemcellgo, m_emptyform;
    ItemList m_chooseItems;
    engine::Ref<engine::ui::UILabel> m_titleLb, m_toptipLb, m_sureLb, m_emptyTipLb, m_goLb;

private:
    void drawWhenReady() override;
    void setUp();
};

} // namespace kt

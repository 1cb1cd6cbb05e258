#pragma once
// The bag window: six tabs on the left, the grid of the tab's items in the middle and, on the
// right, the detail panel of the selected item's kind. Only the visible panel is refreshed, and
// only while an item is selected.
#include "features/items/ItemBasePanel.h"
#include "features/items/ItemWindow.h"

#include "engine/Signal.h"

#include <array>
#include <memory>

namespace kt {

class ItemCell;
class QVGridList;
class QVIconTab;

class ItemWnd : public ItemWindow, public BagWindowCalls {
public:
    static constexpr int32_t TAB_BTN_NUM = 6;

    ItemWnd();
    ~ItemWnd() override;
    std::string_view typeName() const override { return "ItemWnd"; }

    // The opener's templates: the title node, the item cell and the gem-stone cell.
    void setData(engine::GameObject* wndtitlego, engine::GameObject* itemcellgo, engine::GameObject* gemcellgo);
    void onOpened() override;

    void onSelectTab(int32_t index);
    void onUpdateRightByIndex(int32_t index, bool needselect, bool isneedtostartpos);
    void onCellClick(ItemCell* cell);
    void onItemUpdate(int64_t itemid);
    void onCloseWnd();

    void onItemUseSuccess(int64_t itemid) override;
    void onItemAdd(const ItemVoPtr& item) override;
    void onItemDelete(const ItemVoPtr& item) override;
    void onItemsDelete(const ItemList& items) override;
    void onEquipSuccess(int32_t dessolt) override;
    void onEquipSellSuccess() override;
    void onBagEquipEnhanceSuccess() override;
    void onEquipcomposeSuccess() override;
    void updateTipVisible(int32_t type) override;

    ItemBasePanel* panel(int32_t index) const;
    ItemBasePanel* currentPanel() const { return panel(m_currentpanel); }

    std::array<engine::Ref<ItemBasePanel>, ItemPanelIndex::COUNT> m_panels;
    engine::Ref<QVGridList> m_grild, m_lefttaggrid;
    std::unique_ptr<QVIconTab> m_tabbar;
    int32_t m_currentTab = -1;
    int32_t m_currentpanel = -1;
    engine::Ref<ItemCell> p_selectCell;
    ItemVoPtr p_selectData;
    engine::Ref<engine::GameObject> m_wndtitleGo, m_baseitemcellgo, m_gemstonecellgo, m_itemcellGo;
    engine::Ref<engine::GameObject> m_right, m_tabTip;
    bool m_rightIsFirst = false;

private:
    void build();
    void showRight(const ItemVoPtr& item);
    void fadeOutRight();
    void checkSelectionGone();
    void refreshIf(std::initializer_list<int32_t> panels);

    engine::Connection m_itemupdatekey;
    engine::Connections m_subs;
};

} // namespace kt

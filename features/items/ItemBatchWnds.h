#pragma once
// "BatchuseWnd" and "ItemBatchBuyWnd": the player picks a quantity with -1, -10, +1 and +10 before
// using that many of a bag item, or buying that many drills, in one request. Both share one
// counter and one arrangement of buttons; what differs is the maximum, the reaction at the limit
// and the action.
#include "features/items/ItemWindow.h"

#include <cstdint>
#include <memory>

namespace kt {

namespace engine::ui {
class UILabel;
}

class BaseItem;

// The counter both windows share: starts at 1, never goes below 1; a step up that would pass the
// maximum runs the limit reaction instead.
struct ItemBatchCounter {
    int32_t n = 1;

    void reduceOne() { n = n > 1 ? n - 1 : n; }
    void reduceTen() { n = n - 10 > 1 ? n - 10 : 1; }
    // False (n unchanged) when the step would pass `max`.
    bool addOne(int32_t max);
    bool addTen(int32_t max);
};

// What the batch buy window buys.
struct ItemBatchBuyData {
    static constexpr int32_t TYPE_DRILL = 1; // gem-stone drills
    int32_t p_type = 0;
    int32_t p_buyprotoId = 0;
};

class ItemCounterWnd : public ItemWindow {
public:
    void onReduceOne();
    void onReduceTen();
    void onAddOne();
    void onAddTen();
    virtual void onAction() = 0;
    int32_t count() const { return m_counter.n; }

    // The window's maximum, computed anew at each press.
    virtual int32_t maxNum() const = 0;

    static constexpr int32_t m_defaultnum = 1;
    static constexpr int32_t m_maxNum = 20;

    engine::Ref<engine::ui::UILabel> m_titleLb, m_desLb, m_countLb, m_actionLb;
    bool is_init = false;
    bool is_havedata = false;

protected:
    virtual void onLimit() = 0;
    virtual void showCount();
    // Finds the shared parts and wires the buttons; the count starts at 1.
    void buildCounter(const char* wndName, const char* title, const char* action);

    ItemBatchCounter m_counter;
};

class ItemBatchuseWnd : public ItemCounterWnd {
public:
    std::string_view typeName() const override { return "ItemBatchuseWnd"; }

    void onOpened() override { setData(m_open.item); }
    using ItemWindow::setData;
    void setData(ItemVoPtr item);
    void refreshWnd() { showCount(); }
    void onAction() override;
    int32_t maxNum() const override;

    ItemVoPtr m_data;

protected:
    void onLimit() override;
};

class ItemBatchBuyWnd : public ItemCounterWnd {
public:
    std::string_view typeName() const override { return "ItemBatchBuyWnd"; }

    void onOpened() override;
    using ItemWindow::setData;
    void setData(std::shared_ptr<ItemBatchBuyData> data, engine::GameObject* itemcellgo);
    void onItemBuySuccess(int32_t count);
    void onAction() override;
    int32_t maxNum() const override;
    int64_t unitPrice() const;

    std::shared_ptr<ItemBatchBuyData> m_data;
    engine::Ref<BaseItem> m_itemcell;
    engine::Ref<engine::ui::UILabel> m_priceDesLb, m_priceLb;

protected:
    void onLimit() override;
    void showCount() override;

private:
    void fill();
};

} // namespace kt

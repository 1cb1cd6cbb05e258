#pragma once
// The login gift's window: one page per day of the gift table with the day's rewards and, by the
// day's state, its claim button, its condition or the received mark. The list opens on the first
// day not yet received.
#include "engine/Ref.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <vector>

namespace kt {

class BaseItem;
class QVGridList;

class NewGiftCell : public QVBaseCell, public DrawsWhenReady {
public:
    static constexpr int32_t SLOTS = 5;
    std::string_view typeName() const override { return "NewGiftCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(int64_t{m_day}); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_day}); }
    bool getIsReady() const { return is_init && readyToDraw(); }
    void setCellsObject(engine::GameObject* itemTemplate);
    void onStateUpdate() { updateRight(); }
    void onGetReward();

    int32_t day() const { return m_day; }
    const std::vector<engine::Ref<BaseItem>>& slots() const { return m_itemcells; }

private:
    void init();
    void drawWhenReady() override;
    void updateRight();

    std::vector<engine::Ref<BaseItem>> m_itemcells;
    int32_t m_day = 0;
    bool is_init = false;
};

class NewGiftWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    // The day list: a day's middle 282 in from the view's left edge and 39 below its top edge.
    static constexpr ListPlace DAY_LIST{.startX = 282, .startY = -39, .cellW = 560, .cellH = 156};

    std::string_view typeName() const override { return "NewGiftWnd"; }
    void setData(engine::GameObject* itemTemplate);
    void onDayChange();
    void onGetGiftSuccess(int32_t day);
    // The 1-based position of the first day not received, in table order; 0 when all are.
    int32_t getFirstcangetData() const;
    engine::GameObject* getGuideWidget(int32_t day) const;

    QVGridList* grid() const { return m_grid.get(); }
    NewGiftCell* cellOf(int32_t day) const;

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();

    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_itemgo;
};

} // namespace kt

#pragma once
// The accumulated gold spending: one cell per grade of gold spent, each taken once when reached,
// with the gold spent so far and the time left.
#include "defs/WndNameDefine.h"
#include "features/activity/ActivityCountdown.h"
#include "features/activity_gifts/GiftWidgets.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <array>
#include <string_view>

namespace kt {

class QVGridList;

class ActivityAccCostCell : public QVBaseCell, public DrawsWhenReady {
public:
    // A grade's rewards show in this many slots; a grade carries no more.
    static constexpr size_t REWARD_SLOTS = 4;
    std::string_view typeName() const override { return "ActivityAccCostCell"; }
    void setCellsObject(engine::GameObject* itemTemplate);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_grade); }
    GridDataId GetDataId() override { return int64_t{m_grade}; }
    void onStateUpdate();

private:
    void init();
    void drawWhenReady() override;

    std::array<engine::Ref<BaseItem>, REWARD_SLOTS> m_itemcells;
    engine::Ref<QVSpriteAnimation> m_glow;
    int32_t m_grade = 0;
    bool is_init = false;
};

class ActivityAccCostWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_ACC_COST_GOLD_NAME;
    std::string_view typeName() const override { return "ActivityAccCostWnd"; }

    void setData(engine::GameObject* itemTemplate);
    void OnAccCostActChange();
    void OnCostGoldChange();
    void OnAddNewRevevedGrade(int32_t grade);

    QVGridList* grid() const { return m_grid.get(); }
    int32_t startPos() const { return m_startPos; }
    bool counting() const { return m_time.counting(); }

    void Update() override;

private:
    void drawWhenReady() override { fill(); }
    void init();
    void fill();
    void updateTime();

    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_itemGo;
    ActivityCountdown m_time;
    int32_t m_startPos = 1;
};

void installAccCostWnd();
ActivityAccCostWnd* openAccCostWnd();

} // namespace kt

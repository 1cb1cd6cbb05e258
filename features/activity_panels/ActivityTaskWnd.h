/*
 * Declares a window whose parts nest by reference: the window holds a grid and the item template,
 * each level row holds a grid reference, the templates and a list of its reward cells, and each
 * reward cell holds one item. A level row's fold state and its number of reward cells decide the
 * height it reports to the grid. Both kinds of cell are known to the grid by a single number, the
 * reward id or the star level. The window and the level row have reply handlers of the same names,
 * one for a taken reward and one for a changed count.
 */
#pragma once
// The accumulated quests: one foldable row per star level with its progress and red dot, and
// under it the level's rewards, each taken once its count of finished quests is reached.
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "features/activity/ActivityCountdown.h"
#include "features/activity_panels/PanelSupport.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kt {

class BaseItem;
class QVGridList;

class ActivityTaskContentCell : public QVBaseCell {
public:
    static constexpr int32_t BASE_HEIGHT = 90;
    std::string_view typeName() const override { return "ActivityTaskContentCell"; }

    void SetItemCellGo(engine::GameObject* itemcellGo);
    void SetData(const GridData& data) override;
    // The reward id is all the data the cell gives back; GetDataId returns the same number,
    // widened to 64 bits, as its identity.
    GridData GetData() override { return GridData(m_rewardId); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_rewardId}); }
    void updateProgress();
    void updateGetState();

private:
    void init();
    void updateUI();

    engine::Ref<BaseItem> m_itemcell;
    int32_t m_rewardId = 0;
    bool is_init = false;
    bool is_havedata = false;
    bool is_cellready = false;
};

class ActivityTaskTitleCell : public QVBaseCell {
public:
    static constexpr int32_t BASE_HEIGHT = 60;
    std::string_view typeName() const override { return "ActivityTaskTitleCell"; }

    void SetContentGo(engine::GameObject* contentGo, engine::GameObject* itemcellGo, QVGridList* grid);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_starnum); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_starnum}); }
    // Folded, the row counts only its own 60; unfolded with three rewards it counts 60 + 90 * 3 =
    // 330. m_shownums has to match the rewards on show, or the grid is told a height that the row
    // does not fill.
    int GetContentHeight() override {
        return m_isshow ? BASE_HEIGHT + ActivityTaskContentCell::BASE_HEIGHT * m_shownums : BASE_HEIGHT;
    }

    void onAccTaskGetReward(int32_t rewardId);
    void onAccTaskUpdateCount();
    void updateTip();
    // Folds or unfolds the level's rewards (a tap on the row toggles).
    void _updateVisible(bool show);
    bool unfolded() const { return m_isshow; }
    // The list itself is handed out, not a copy, so the reference lasts no longer than the row.
    const std::vector<engine::Ref<ActivityTaskContentCell>>& rows() const { return m_taskcells; }

private:
    void init();
    void updateUI();
    void updateFinCount();
    void updateTaskContent();
    void _OnTweenEnd();

    engine::Ref<engine::GameObject> m_contentGo, m_itemcellGo;
    engine::Ref<QVGridList> m_grid;
    std::vector<engine::Ref<ActivityTaskContentCell>> m_taskcells;
    int32_t m_starnum = 0;
    int32_t m_shownums = 0;
    bool m_isshow = false;
    bool m_iscreate = false;
    bool is_init = false;
    bool is_havedata = false;
};

class ActivityTaskWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_TASK_WND_NAME;
    std::string_view typeName() const override { return "ActivityTaskWnd"; }

    void setData(engine::GameObject* itemcellGo);
    void onAccTaskGetReward(int32_t rewardId);
    void onAccTaskOpenCloseUpdate();
    void onAccTaskUpdateCount(int32_t star, int32_t count);

    ActivityTaskTitleCell* titleCell(int32_t star) const;
    bool counting() const { return m_count.counting(); }
    void Update() override;

private:
    // The cue to draw is passed straight on to initWnd, which is kept apart from init.
    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();
    void updateTime();
    void updateTip();

    engine::Ref<engine::GameObject> m_itemcellGo;
    engine::Ref<QVGridList> m_grid;
    ActivityCountdown m_count;
};

void installActivityTaskWnd();
// The hub's accumulated-quest replies reach the open window.
void installAccTaskCalls();
ActivityTaskWnd* openActivityTaskWnd();

} // namespace kt

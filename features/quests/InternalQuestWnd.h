#pragma once
// The quest window: the internal quests on the first tab (the running one on top), the city's
// achievement tasks on the second, the selected entry's rewards and the one action that fits it
// (start, collect or go). Its cells: the quest row, the achievement row, and the main screen's
// single achievement cell.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/quests/InternalQuestManager.h"
#include "tables/TableCells.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kt {

class QVGridList;
class ConstructQueueVo;
// How a quest row shows its star grade.
struct TaskStarLook {
    const char* sprite;
    engine::Color colour;
};
TaskStarLook taskStarLook(int32_t stars);

// How a quest row shows its time by status.
struct TaskTimeLook {
    bool bar = false;
    bool finishedOverlay = false;
    bool finishedText = false; // the finished text in place of the total time
    engine::Color colour;
};
TaskTimeLook taskTimeLook(int32_t status);

// The action button of a quest by status: its label key, and whether it glows; none hides it.
struct TaskActionLook {
    const char* labelKey;
    bool glow;
};
std::optional<TaskActionLook> taskActionLook(int32_t status);

// The rows of the quest list (the running quest or the empty row first) and the row opened
// selected: the running quest when there is one, else the first offered quest.
struct TaskRows {
    std::vector<CommonTaskVoPtr> rows;
    int32_t selectRow = 1; // 1-based
};
TaskRows taskRows(const CommonTaskData& data);

// The achievement row opened selected, and whether the list scrolls to it.
struct AchieveSelect {
    int32_t row = 1;
    bool scroll = true;
};
AchieveSelect achieveInitialSelect(const std::vector<AchievementVo>& list);

class CommonTaskCell : public NewQVBaseCell {
public:
    std::function<void(CommonTaskCell&)> p_onclickCell;

    void SetData(const GridData& data) override;
    void initCell() override;
    void setSelected(bool isSelected);
    void setStarText(int32_t count);
    void UpdateCDUI();
    void UpdateTaskConstructQueueVo();
    GridData GetData() override { return m_data; }
    GridDataId GetDataId() override;
    CommonTaskVoPtr vo() const { return m_vo; }

    void Update() override;
    void _OnDestroy() override;

private:
    void findParts();

    CommonTaskVoPtr m_vo;
    std::shared_ptr<ConstructQueueVo> m_queuevo;
    int32_t m_lastTime = 0;
    bool m_found = false;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_starLb, m_timeLb, m_emptyLb;
    engine::Ref<engine::ui::UISprite> m_starSp;
    engine::Ref<engine::ui::UIProgressBar> m_bar;
    engine::Ref<engine::GameObject> m_taskGo, m_emptyGo, m_finishGo, m_selectGo, m_speedBtn;
};

class AchieveTaskCell : public NewQVBaseCell {
public:
    std::function<void(AchieveTaskCell&)> p_onclickCell;

    void SetData(const GridData& data) override;
    void initCell() override { UpdateCell(); }
    void UpdateCell();
    void setSelected(bool isSelected);
    void onProgressChange(const AchievementVo& changed);
    GridData GetData() override { return m_data; }
    GridDataId GetDataId() override;
    int GetContentHeight() override;
    std::shared_ptr<AchievementVo> achievement() const { return m_vo; }

private:
    void findParts();

    std::shared_ptr<AchievementVo> m_vo;
    bool m_found = false;
    engine::Ref<engine::GameObject> m_normalGo, m_featureGo;
};

class MainUIAchieveTaskCell : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    void setData(const AchievementVo& data);
    const std::optional<AchievementVo>& data() const { return m_data; }

private:
    void bind();
    void drawWhenReady() override;

    std::optional<AchievementVo> m_data;
    engine::Ref<engine::ui::UILabel> m_desLb, m_btnLb;
    engine::Ref<engine::ui::UISprite> m_btnSp;
    engine::Ref<engine::GameObject> m_btn, m_glow;
};

class CommonTaskWnd : public NewBaseWnd {
public:
    CommonTaskData* m_data = nullptr;
    engine::Ref<engine::GameObject> m_itemCellGo, m_resCellGo;
    int32_t p_index = 0;
    CommonTaskVoPtr p_selectData;
    std::shared_ptr<AchievementVo> p_achieveTaskSelectData;
    int32_t m_lastTime = 0;

    void init() override;
    void setData(const Args& list) override;
    void initGrid() override;
    void initWnd() override;
    void registEvent() override;
    void CloseWnd(const std::string& wndName) override;

    void selectTab(int32_t i);
    void updateUI();
    void updateTaskCell(uint16_t index);
    void onProgressChange(const std::vector<qz_net::ac>& changed);
    void updateAchieveTaskUI();
    void onClickAccept();

    void Update() override;

    // What tests and the tutorial read.
    QVGridList* taskGrid() const { return m_taskGrid.get(); }
    QVGridList* achieveGrid() const { return m_achieveGrid.get(); }
    engine::GameObject* actionBtn() const { return m_acceptBtn.get(); }
    engine::ui::UILabel* actionLb() const { return m_acceptLb.get(); }
    QVGridList* itemGrid() const { return m_itemGrid.get(); }
    QVGridList* resGrid() const { return m_resGrid.get(); }
    engine::GameObject* noRewardTip() const { return m_noRewardGo.get(); }
    engine::GameObject* glow() const { return m_glowGo.get(); }
    engine::ui::UILabel* titleLb() const { return m_titleLb.get(); }
    BaseWndTitle* wndTitle() const { return m_wndTitle.get(); }

private:
    void findParts();
    void updateTabTips();
    void fillTaskList();
    void fillAchieveList();
    void onCellClick(CommonTaskCell& cell);
    void onAchieveTaskCellClick(AchieveTaskCell& cell);
    void updateSelectedTaskInfo();
    void updateSelectedAchieveInfo();
    void updateAchieveAction();
    void hideRightSide();
    void initTitle();
    void initRewardGrids();
    // Fills both reward grids; the item grid shows only when it has items. False when it has none.
    bool showRewards(const Proto::IntegerListList* items, bool exceptResItem, const Proto::IntegerListList* res,
                     int32_t resStar);

    bool m_found = false;
    engine::Ref<QVGridList> m_taskGrid, m_achieveGrid, m_itemGrid, m_resGrid;
    engine::Ref<engine::GameObject> m_acceptBtn, m_glowGo, m_noRewardGo, m_hintGo, m_countdownGo, m_tab0Dot, m_tab1Dot,
        m_tab0Btn, m_tab1Btn, m_taskView, m_achieveView;
    engine::Ref<engine::ui::UILabel> m_acceptLb, m_noRewardLb, m_countdownLb, m_countdownCaption, m_titleLb;
    engine::Ref<BaseWndTitle> m_wndTitle;
    engine::Ref<engine::ui::UISprite> m_tab0Sp, m_tab1Sp;
};

// Gives the quest window's name its open and close handlers.
void registerCommonTaskWnd();

} // namespace kt

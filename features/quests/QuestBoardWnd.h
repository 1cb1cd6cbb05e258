#pragma once
// "TaskWnd": the quest board window. Board mode lists the quests that can be accepted, the VIP
// quests and the player's own quests under three tabs; own-quests mode (opened from the main
// screen's quest tip) lists only the player's own quests, with a go-get button when there are
// none. The selected quest is shown in the info panel on the right.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/quests/QuestBoardData.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kt {

class QVGridList;
class QVIconTab;
class TaskInfoPanel;

// One quest of a list: name, VIP badge, stars, recommended level and its finish mark.
class TaskCell : public QVBaseCell {
public:
    static constexpr std::string_view SELECTPATH = "jiugongge_xuanfuxuanzhong";
    static constexpr std::string_view NORMALPATH = "jiugongge_xuanfudi";
    static constexpr std::string_view FINISHTAGPATH = "rwb_yiwancheng_biao";
    static constexpr std::string_view OUTDATAPATH = "rwb_yiguoqi_biao";

    std::string_view typeName() const override { return "TaskCell"; }
    void _Awake() override;
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_taskdata); }
    GridDataId GetDataId() override;
    void updateFinishState();
    void setSelected(bool isselect);

    const int32_t THREE_COUNT = 3;
    const int32_t FORE_COUNT = 4;
    const int32_t FIVE_COUNT = 5;
    std::function<void(TaskCell&)> onClickCell;
    std::function<bool(const TaskBaseVo&)> p_func;

    engine::Ref<engine::GameObject> m_cell;
    engine::Ref<engine::ui::UISprite> m_bgSp, m_finishtagSp, m_vipbgSp, m_starSp;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_vipLb, m_starLb, m_recommentLb;
    TaskBaseVoPtr m_taskdata;
    bool is_init = false;

private:
    void init();
    void updateUI();
};

class TaskWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "TaskWnd"; }

    void setData(engine::GameObject* itemcellgo, TaskData* data, bool ismytaskwnd);
    void onSelectTab(int32_t index, bool isfirst);
    void updateMyTaskWndOnAdd(int64_t questid);
    void updateMyTaskPanelOnDelete(int64_t questid);
    void updateMyTaskStatu(const TaskVoPtr& data);
    void updateTipVisible(TaskDefine::TaskTipUpdateType type);
    void RefreshWndAfterQuest(TaskData* data, int64_t questId);
    void RefreshWnd(TaskData* data);
    void onCellClick(TaskCell& cell);
    bool getIsSelect(const TaskBaseVo& record) const;
    void setDepth(int32_t depth) override;
    engine::GameObject* getWidgetByIndex(int32_t taskprotoId) const;
    engine::GameObject* getRewardWidgetByIndex() const;
    void toDestory() override;
    void Update() override;

    // The list a tab shows, sorted by the quest order.
    std::vector<TaskVoPtr> tabList(int32_t tab) const;

    std::unique_ptr<QVIconTab> m_tabbar;
    engine::Ref<TaskInfoPanel> m_infoPanel;
    engine::Ref<QVGridList> m_grild;
    TaskVoPtr p_selectData;
    int32_t p_lastType = -1;
    int32_t m_lefttime = 0;
    int32_t m_gotime = 0;
    TaskData* m_data = nullptr;
    engine::Ref<engine::GameObject> m_itemcellgo;
    bool istimeDown = false;
    float delteTime = 0;
    bool m_ismytaskwnd = false;

    engine::Ref<engine::GameObject> m_closeBtn, m_explainBtn, m_gogetBtn, m_timenode, m_leftNode, m_rightNode,
        m_taskpanel, m_tabBtn1, m_tabBtn3, m_redDot;
    engine::Ref<engine::ui::UISprite> m_listBgSp;
    engine::Ref<engine::ui::UILabel> m_lefttimestrLb, m_lefttimeLb, m_timetipLb, m_emptyTipsLb, m_tabLb3;

private:
    void init();
    void drawWhenReady() override;
    void onSelectPanel(int32_t type, const std::vector<TaskVoPtr>& list);
    void showEmpty(int32_t type);
    void putEmptyFormAway();
    int32_t startIndex(int32_t type, const std::vector<TaskVoPtr>& sorted) const;
    void showLeftTime();
    void selectIndex(int32_t index);
};

} // namespace kt

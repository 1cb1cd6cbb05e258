#pragma once
// The right-hand panel of the quest board window: the selected quest's name, issuer and field
// scene, its rewards, deposit and goals, and at the bottom the action that fits the tab: accepting
// a board quest, or delivering an own quest with a countdown of its time left, or removing it once
// it has expired. TaskGoalCell is one goal: the item's icon, the player's count against the
// required amount, a highlight while an own quest lacks the item, and a tap that shows where the
// item can be obtained.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/mainui/HudUtil.h"
#include "features/player/MainCharManager.h"
#include "features/quests/QuestBoardData.h"
#include "ui/grid/QVBaseCell.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kt {

class BaseItem;
class QVGridList;
class QVSpriteAnimation;
class TaskWnd;

class TaskGoalCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "TaskGoalCell"; }
    void setItemCellGo(engine::GameObject* tmpl);
    void setData(int32_t type, int32_t id, int32_t allnum, int32_t currentnum);
    bool getIsReady() const { return is_cellready && is_init && is_havedata; }
    void updateUI();
    void onClickItemCell();

    engine::Ref<engine::GameObject> m_itempos;
    engine::Ref<BaseItem> m_itemcell;
    engine::Ref<engine::ui::UILabel> m_countLb;
    engine::Ref<engine::GameObject> m_effectSp;
    engine::Ref<QVSpriteAnimation> m_effectAni;
    int32_t m_tasktype = 0;
    int32_t m_taskrewardId = 0;
    int32_t m_taskrewardallnum = 0;
    int32_t m_taskrewardcurrentnum = 0;
    bool is_init = false;
    bool is_havedata = false;
    bool is_cellready = false;

private:
    void _init();
    void setHighlight(bool on);
};

class TaskInfoPanel : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "TaskInfoPanel"; }
    void setItemCellGo(engine::GameObject* tmpl) { p_itemcellgo = tmpl; }
    void setData(const TaskVoPtr& data, TaskWnd* parent);
    engine::GameObject* getWidget() const;
    bool getIsReady() const { return is_init && is_havedata; }
    void updateRightPanel(const TaskVoPtr& quest);
    void onAcceptTask();
    void onCommitTask();
    void onCancelTask();
    void Update() override;

    engine::Ref<QVGridList> m_grid;
    std::vector<engine::Ref<TaskGoalCell>> m_goalCells;
    std::vector<engine::Ref<engine::GameObject>> m_rewardNodes;
    float m_height = 0;
    engine::Ref<TaskWnd> m_parent;
    TaskVoPtr m_selectData;
    bool is_havedata = false;
    bool is_init = false;
    bool isdestroy = false;
    bool istimeDown = false;
    float delteTime = 0;
    engine::Ref<engine::GameObject> p_itemcellgo;

    engine::Ref<engine::ui::UILabel> m_nameLb, m_rewardstrLb, m_guardstrLb, m_guardLb, m_roleLb, m_areaLb, m_areastrLb,
        m_rolestrLb, m_lefttimeLb, m_commitBtnLb;
    engine::Ref<engine::ui::UISprite> m_guardSp;
    engine::Ref<engine::GameObject> m_scroll, m_content, m_rewardGroup, m_guardNode, m_guardGroup, m_goalGroup,
        m_goalPos, m_fromNode, m_acceptNode, m_acceptBtn, m_unacceptNode, m_mytaskNode, m_commitNode, m_overtimeNode,
        m_commitBtn, m_commitTipLb, m_cancelBtn, m_goalCellTmpl;

protected:
    void _OnDestroy() override;

private:
    void init();
    void setBottom();
    void updateGuardColor();
    int32_t currentTab() const;
    TaskVoPtr selected() const;

    void onMoney(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    hud::AttrWatch<MainCharManager> m_moneyWatch;
};

} // namespace kt

#pragma once
// The guild quest windows. The quest window has four tabs (quests open to accept, dispatch
// entries, the player's accepted and dispatched quests), each a list of quest cells on the left,
// and on the right the selected record with the buttons that act on it. The dispatch window sets
// how many copies of a dispatch entry to publish. Both follow the manager's lists while open.
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/guild_quests/GuildTaskData.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kt {

class QVGridList;
class TaskCell;

// The selected record's information: name, description, goal, the blocks of its tab and the
// bottom row of that tab.
class GuildInfoPanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "GuildInfoPanel"; }
    void setData(const TaskBaseVoPtr& record, int32_t tabtype);
    // The goal text and the role line again, on the accepted and dispatched tabs.
    void updateFinishState();

    void onClickAccept();
    void onClickChange();
    void onClickDispatch();
    void onClickSubmit();
    void onClickQuit();
    void onClickGetRewards();
    void onClickRole();

    const TaskBaseVoPtr& shown() const { return m_selectData; }
    int32_t tab() const { return m_tabtype; }
    bool counting() const { return istimeDown; }

protected:
    void Update() override;

private:
    void init();
    void updateRightPanel();
    void drawWhenReady() override { updateRightPanel(); }
    void updateMyTaskState();
    void initBottom();
    void countDownTime();
    // The role the common block names on the panel's tab: the dispatcher on tabs 0 and 2, else
    // the member who took the quest.
    const qz_net::display_role* shownRole() const;
    engine::GameObject* node(std::string_view path) const;

    TaskBaseVoPtr m_selectData;
    int32_t m_tabtype = 0;
    bool istimeDown = false;
    float delteTime = 0;
    engine::Ref<QVGridList> m_grid;
};

class GuildTaskWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildTaskWnd"; }
    void setData(const GuildTaskData* data, engine::GameObject* cellTemplate, int32_t firstTab);
    void setDepth(int32_t depth) override;
    // A tab button pressed: tab 0 is always fetched afresh and shown on the answer.
    void onclickSelectTab(int32_t index);
    void onSelectTab(int32_t tab, bool forced);
    void onCellClick(const TaskBaseVoPtr& record);
    bool getIsSelect(const TaskBaseVo& record) const;

    void onDeleteCanAccept(int64_t questid);
    void onDeleteMyAcceptTask(int64_t questid);
    void onDeleteMyDisTask();
    void onUpdateTaskSate(int64_t questid);
    void updateTipVisible(int32_t type);

    // The index in `fresh` the selection moves to when the list's record of `questid` goes: its
    // own index there, else the first record after it, then before it, that `fresh` still holds.
    int32_t getNearIndex(const std::vector<TaskBaseVoPtr>& fresh, int64_t questid) const;

    int32_t selectTab() const { return m_selectTab; }
    const TaskBaseVoPtr& selected() const { return p_selectData; }
    QVGridList* grid() const { return m_grild.get(); }
    GuildInfoPanel* infoPanel() const { return m_infoPanel.get(); }

protected:
    void _OnDestroy() override;

private:
    void init();
    void initTab();
    void onLeftEmpty();
    std::vector<TaskBaseVoPtr> recordsOf(int32_t tab) const;
    // Selects the cell of the index when it is shown; true when it was.
    bool selectIndex(int32_t index);

    const GuildTaskData* m_data = nullptr;
    engine::Ref<engine::GameObject> m_taskCellGo;
    int32_t m_selectTab = -1;
    std::vector<int32_t> m_tanindex{0, 1, 2, 3};
    std::unique_ptr<QVIconTab> m_tabbar;
    engine::Ref<QVGridList> m_grild;
    TaskBaseVoPtr p_selectData;
    engine::Ref<GuildInfoPanel> m_infoPanel;
    bool m_isinit = false;
    engine::Connections m_subs;
    engine::Connections m_tabSubs;
};

// How many copies of a dispatch entry to publish, with what they cost and earn.
class GuildTaskDisWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "GuildTaskDisWnd"; }
    // None or anything but a dispatch entry is refused (logged).
    void setData(const GuildIssueVoPtr& entry);
    void onMinusOne();
    void onMinusTen();
    void onPlusOne();
    void onPlusTen();
    void onClickDispatch();
    // Copies still allowed: the entry's maximum less what was dispatched, never below 0.
    int32_t maxCount() const;
    int32_t count() const { return m_buycount; }

private:
    void init();
    void initWnd();
    void drawWhenReady() override { initWnd(); }
    void updatePrice();
    void tipMax();

    GuildIssueVoPtr m_data;
    int32_t m_defaultnum = 1;
    int32_t m_buycount = 1;
};

} // namespace kt

#pragma once
// The guild bounty window: four tabs (ongoing, publishable, pending, to collect), each a list of
// bounty cells on the left, and on the right the selected bounty's detail with the action that
// suits its kind (publish, pass or refuse, collect). The ongoing tab shows only after the server
// answered its query; the window follows the manager's list changes while it is open.
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/guild_bounty/GuildDissuasionData.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class QVGridList;
class BaseEvaluateTip;
class GuildDissuasionWnd;

namespace engine::ui {
class UILabel;
}

class GuildDissuasionCell : public QVBaseCell {
public:
    static constexpr const char* SELECTPATH = "jiugongge_xuanfuxuanzhong";
    static constexpr const char* NORMALPATH = "jiugongge_xuanfudi";
    static constexpr int32_t TWO_COUNT = 2;
    static constexpr int32_t THREE_COUNT = 3;
    static constexpr int32_t FORE_COUNT = 4;
    static constexpr int32_t FIVE_COUNT = 5;

    std::string_view typeName() const override { return "GuildDissuasionCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return m_data ? GridDataId(m_data->getTaskId()) : GridDataId{}; }
    void setSelected(bool on);
    // The star caption, its colour and its sprite by the count.
    void setStarText(int32_t count);

    std::function<void(const GuildBountyCellDataPtr&)> onClickCell;
    std::function<bool(const GuildBountyCellDataPtr&)> p_func;

private:
    void init();
    void updateUI();
    GuildBountyCellDataPtr m_data;
    bool is_init = false;
};

class GuildDissuasionBasePanel : public KetravoBehaviour {
public:
    // The first argument is the cell template; anything else counts as none.
    virtual void setData(const Args& list);
    // Re-reads the panel's list from the manager and selects its first record.
    virtual void initUI();
    void onCellClick(const GuildBountyCellDataPtr& record);
    bool getIsSelect(const GuildBountyCellDataPtr& record) const;
    bool isInit() const { return m_isinit; }
    QVGridList* grid() const { return m_grid.get(); }
    const GuildBountyCellDataPtr& selected() const { return p_selectData; }

    engine::Ref<GuildDissuasionWnd> p_parent;

protected:
    virtual GuildDissuasionTag tag() const = 0;
    virtual const char* emptyKey() const = 0;
    // The panel's own widgets and button events, on first use.
    virtual void initExtra() {}
    virtual bool addsTotal() const { return false; }
    void init();
    // Gives the grid the panel's current records; true when there are any.
    bool fillGrid();
    void showEmpty(bool empty);

    GuildBountyCellDataPtr p_selectData;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::ui::UILabel> m_emptyLb;
    engine::Ref<engine::GameObject> m_taskCellGo;
    bool m_isinit = false;
    engine::Connections m_subs;
};

class GuildDissuasionGoingPanel : public GuildDissuasionBasePanel {
public:
    std::string_view typeName() const override { return "GuildDissuasionGoingPanel"; }

protected:
    GuildDissuasionTag tag() const override { return GuildDissuasionTag::GOING; }
    const char* emptyKey() const override { return "GUILD_BOUNTY_GOING_EMPTY_STR"; }
};

class GuildDissuasionPublishPanel : public GuildDissuasionBasePanel {
public:
    std::string_view typeName() const override { return "GuildDissuasionPublishPanel"; }
    void initUI() override;
    void initCells();
    void onDeletePublishData(int32_t index);
    void onClickRefresh();
    // Some publishable bounty has five stars or more: a refresh asks first.
    bool getIshaveNeedTip() const;
    void updateleftTime();

protected:
    GuildDissuasionTag tag() const override { return GuildDissuasionTag::PUBLISH; }
    const char* emptyKey() const override { return "GUILD_BOUNTY_PULISH_EMPTY_STR"; }
    bool addsTotal() const override { return true; }
    void initExtra() override;
    void Update() override;

private:
    engine::Ref<engine::ui::UILabel> m_conditionLb;
    engine::Ref<engine::ui::UILabel> m_counttimeLb;
    engine::Ref<engine::ui::UILabel> m_costLb;
    int32_t m_lasttime = 0;
};

class GuildDissuasionPendingPanel : public GuildDissuasionBasePanel {
public:
    std::string_view typeName() const override { return "GuildDissuasionPendingPanel"; }
    void onAddPendingData(const GuildBountyCellDataPtr& record);
    void onDeletePendingData(int64_t id);

protected:
    GuildDissuasionTag tag() const override { return GuildDissuasionTag::PENDINT; }
    const char* emptyKey() const override { return "GUILD_BOUNTY_PENDING_EMPTY_STR"; }
};

class GuildDissuasionRewardPanel : public GuildDissuasionBasePanel {
public:
    std::string_view typeName() const override { return "GuildDissuasionRewardPanel"; }
    void initUI() override;
    void onAddRewardData(const GuildBountyCellDataPtr& record);
    void onDeleteRewardData(const std::vector<int64_t>& ids);

protected:
    GuildDissuasionTag tag() const override { return GuildDissuasionTag::CANREWARD; }
    const char* emptyKey() const override { return "GUILD_BOUNTY_REWARD_EMPTY_STR"; }
    void initExtra() override;
};

// The detail of the selected bounty: stacked blocks in a scroll view and the action row.
class GuildDissuasionInfoPanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "GuildDissuasionInfoPanel"; }
    // The like button beside the publisher, from the shared thumb layout.
    void initEvaluate(engine::GameObject* evaluateTemplate);
    void setData(const GuildBountyCellDataPtr& record, int32_t tabtype);
    // The height taken by a reward block of n rewards.
    static float rewardRows(size_t n);

    void onClickPublish();
    void onClickVerify(int32_t verifyType);
    void onClickReward();
    void onClickPublisher();

    float contentHeight() const { return m_height; }
    float viewHeight() const { return m_viewHeight; }
    const GuildBountyCellDataPtr& shown() const { return m_selectData; }
    BaseEvaluateTip* evaluateTip() const { return m_evaluteTip.get(); }
    // The grid that scrolls the detail's blocks.
    QVGridList* grid() const { return m_grid.get(); }

protected:
    void Update() override;

private:
    void init();
    void updateRightPanel();
    void drawWhenReady() override { updateRightPanel(); }
    void place(engine::GameObject* block);
    void initDisReward();
    void initRewardCells(engine::GameObject* block, const std::vector<std::vector<int32_t>>& rewards);
    void initBottom();
    void drawLeftTime();
    engine::GameObject* node(std::string_view path) const;

    GuildBountyCellDataPtr m_selectData;
    int32_t m_tabtype = 0;
    float m_height = 0;
    float m_viewHeight = 0;
    float m_goalY = 0;
    bool istimeDown = false;
    float delteTime = 0;
    engine::Ref<BaseEvaluateTip> m_evaluteTip;
    engine::Ref<QVGridList> m_grid;
};

class GuildDissuasionWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildDissuasionWnd"; }
    void setData(engine::GameObject* evaluateGo, int32_t firstIndex);
    void setDepth(int32_t depth) override;
    void updateTipVisible(int32_t type);
    void onCellClick(const GuildBountyCellDataPtr& record);
    void onclickSelectTab(int32_t index);
    void onSelectTab(int32_t index, bool forced);

    void onDeletePublishData(int32_t index);
    void onRefreshPublishData();
    void onAddRewardData(const GuildBountyCellDataPtr& record);
    void onDeleteRewardData(const std::vector<int64_t>& ids);
    void onReinitRewardData();
    void onAddPendingData(const GuildBountyCellDataPtr& record);
    void onDeletePendingData(int64_t id);
    void onReInitPendingData();

    int32_t selectTab() const { return m_selectTab; }
    GuildDissuasionBasePanel* panel(GuildDissuasionTag tag) const;
    GuildDissuasionInfoPanel* infoPanel() const { return m_infoPanel.get(); }
    engine::GameObject* cellTemplate() const { return m_taskCellGo.get(); }

protected:
    void _OnDestroy() override;

private:
    void init();
    void initScript();
    void initTab();
    // The panel of the tab when it exists and is shown; none otherwise.
    template <class P> P* shownPanel(GuildDissuasionTag tag) const;

    engine::Ref<engine::GameObject> m_evaluateGo;
    engine::Ref<engine::GameObject> m_taskCellGo;
    std::map<int32_t, engine::Ref<GuildDissuasionBasePanel>> m_panels;
    engine::Ref<GuildDissuasionInfoPanel> m_infoPanel;
    std::unique_ptr<QVIconTab> m_tabbar;
    int32_t m_selectTab = -1;
    bool m_isinit = false;
    engine::Connections m_subs;
};

} // namespace kt

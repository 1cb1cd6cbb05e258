#pragma once
// What the war's fights leave behind: a city's last battles grouped by time (the city window's
// report tab), the rounds of the player's league and of the player himself with their battles,
// the duels of one battle with their replays, and the notice that the season is over.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "features/league_war/LeagueWarCityPanel.h"
#include "features/league_war/LeagueWarData.h"
#include "features/war/FoldingReports.h"
#include "features/war/WarDuelRecord.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kt {

class LeagueFlagCell;
class QVGridList;

// One round at a city: the side, the result, the time, the unseen mark, and its battles.
struct LeagueWarSelfRecordVo : FoldingReportVo<LeagueWarReportVo> {
    void initData(const qz_net::l_war_self_report& r);

    int32_t p_cityid = 0;
};

// The league's rounds (tag 0) and the player's own.
struct LeagueWarSelfRecordData : FoldingReportTabsData<LeagueWarSelfRecordVo> {
    void initData(const qz_net::league_war_return_self_report_s2c& msg);
};

using LeagueWarDetailRecordVo = WarDuelRecordVo;

class LeagueWarDetailRecordData {
public:
    void initData(const qz_net::league_war_battle_details_s2c& msg);
    const std::vector<std::shared_ptr<LeagueWarDetailRecordVo>>& getOrderData();

    int32_t p_cityId = 0;
    int32_t p_timestamp = 0;
    int32_t p_index = 0;
    std::vector<std::shared_ptr<LeagueWarDetailRecordVo>> p_recorddatas;
};

// One battle of a city report: both leagues with their flags, the result, and the overview and
// detail requests.
class LeagueWarCityReportCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "LeagueWarCityReportCell"; }
    void setFlagCellGo(engine::GameObject* flaggo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    void onClickCheck();
    void onClickDetail();
    // Built, given its battle and its owner's flag layout: it draws only then.
    bool getIsReady() const { return m_isinit && m_data && m_iscellready; }

private:
    void init();
    void updateUI();
    bool m_isinit = false;
    bool m_iscellready = false;
    std::shared_ptr<LeagueWarReportVo> m_data;
    engine::Ref<LeagueFlagCell> m_attackflag, m_defenceflag;
};

// One time of a city report: the title folds and unfolds the battles of that time.
class LeagueWarCityReportTitleCell : public QVBaseCell, public DrawsWhenReady {
public:
    static constexpr int32_t BASE_HEIGHT = 60;
    static constexpr int32_t ROW_HEIGHT = 156;
    static constexpr float FOLD_TIME = 0.1f;

    std::string_view typeName() const override { return "LeagueWarCityReportTitleCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    int GetContentHeight() override;
    void SetDirectShow() { _updateVisible(true, true); }
    void onClickTitle();
    bool getIsReady() const { return readyToDraw(); }
    bool isShown() const { return m_isshow; }
    size_t rowCount() const { return m_reportcells.size(); }
    engine::GameObject* contentForm() const { return m_contentform.get(); }

    engine::Ref<QVGridList> m_gridlist;
    std::function<LeagueWarCityReportCell*(engine::GameObject* parent)> p_createMemberCellFunc;

private:
    void init();
    void initUI();
    void drawWhenReady() override { initUI(); }
    void updateReportContent();
    void _updateVisible(bool isshow, bool isdirection);
    void _OnTweenEnd();

    bool m_isshow = false;
    bool m_iscreate = false;
    int32_t m_shownums = 0;
    std::shared_ptr<LeagueWarReportGroupData> m_data;
    std::vector<engine::Ref<LeagueWarCityReportCell>> m_reportcells;
    engine::Ref<engine::GameObject> m_contentform, m_rowsp;
};

class LeagueWarCityReportPanel : public LeagueWarCityBasePanel, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarCityReportPanel"; }
    void initPanel(const Args& datas) override;
    void initUI();
    static int32_t CompareWithTime(const LeagueWarReportGroupData& one, const LeagueWarReportGroupData& two);
    // The battles grouped by time, newest first, each group in the message's order.
    static std::vector<std::shared_ptr<LeagueWarReportGroupData>> groups(const qz_net::league_war_report_s2c& msg);
    LeagueWarCityReportCell* onCreateMemberCell(engine::GameObject* parentform);
    bool getIsReady() const { return readyToDraw(); }
    QVGridList* grid() const { return m_grid.get(); }

private:
    void init();
    void drawWhenReady() override { initUI(); }
    std::shared_ptr<const qz_net::league_war_report_s2c> m_data;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_reportcellGo;
};

// One battle of a round in the report window.
class LeagueWarSelfReportCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "LeagueWarSelfReportCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }

private:
    bool m_isinit = false;
    std::shared_ptr<LeagueWarReportVo> m_data;
};

// One round in the report window: the side, the result, the city and the time; a tap unfolds its
// battles by index (built once per round, on the first unfolding).
class LeagueWarSelfReportTitleCell : public FoldingReportRow<LeagueWarSelfRecordVo, LeagueWarSelfReportCell> {
public:
    static constexpr int32_t ROW_HEIGHT = 140;
    LeagueWarSelfReportTitleCell();
    std::string_view typeName() const override { return "LeagueWarSelfReportTitleCell"; }
    GridDataId GetDataId() override;
    bool isShown() const { return expanded(); }
    const std::vector<engine::Ref<LeagueWarSelfReportCell>>& rows() const { return roundCells(); }

private:
    FoldingReportHeader header(const LeagueWarSelfRecordVo& report) const override;
};

class LeagueWarSelfReportWnd : public FoldingReportTabsWnd<LeagueWarSelfRecordData, LeagueWarSelfReportTitleCell> {
public:
    LeagueWarSelfReportWnd();
    std::string_view typeName() const override { return "LeagueWarSelfReportWnd"; }
};

// One duel: both players, who won, and the replay.
class LeagueWarDetailResultCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "LeagueWarDetailResultCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    void onClickWatch();
    std::function<void(const LeagueWarDetailRecordVo&)> p_watchCallFunc;

private:
    bool m_isinit = false;
    std::shared_ptr<LeagueWarDetailRecordVo> m_data;
};

class LeagueWarDetailResultWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarDetailResultWnd"; }
    void setData(std::shared_ptr<LeagueWarDetailRecordData> data, int32_t lastround);
    void onWatchCallFunc(const LeagueWarDetailRecordVo& duel);
    bool getIsReady() const { return readyToDraw(); }
    QVGridList* grid() const { return m_grid.get(); }
    // The list position the window last jumped to (from 1), 0 when it did not.
    int32_t jumpedTo() const { return m_jumped; }

private:
    void init();
    void initWnd();
    void drawWhenReady() override { initWnd(); }
    int32_t m_lastround = 0;
    int32_t m_jumped = 0;
    std::shared_ptr<LeagueWarDetailRecordData> m_data;
    engine::Ref<QVGridList> m_grid;
};

class LeagueWarSeasonEndWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "LeagueWarSeasonEndWnd"; }
    void _Awake() override;

private:
    bool m_isinit = false;
};

} // namespace kt

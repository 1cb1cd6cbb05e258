#pragma once
// The city window's report tab: the city's last battles grouped by time, newest first, each time a
// title that folds and unfolds its battles.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "features/league_war/LeagueWarCityPanel.h"
#include "features/league_war/LeagueWarData.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kt {

class LeagueFlagCell;
class QVGridList;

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

} // namespace kt

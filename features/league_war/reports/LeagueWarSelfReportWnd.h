#pragma once
// The report window of the war: the rounds of the player's league and of the player himself, each
// round unfolding its battles.
#include "features/league_war/LeagueWarData.h"
#include "features/war/FoldingReports.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <memory>

namespace kt {

// One round at a city: the side, the result, the time, the unseen mark, and its battles.
struct LeagueWarSelfRecordVo : FoldingReportVo<LeagueWarReportVo> {
    void initData(const qz_net::l_war_self_report& r);

    int32_t p_cityid = 0;
};

// The league's rounds (tag 0) and the player's own.
struct LeagueWarSelfRecordData : FoldingReportTabsData<LeagueWarSelfRecordVo> {
    void initData(const qz_net::league_war_return_self_report_s2c& msg);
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

} // namespace kt

/*
 * Turns the server's round reports into rows and describes the report window to the shared
 * folding-report classes. A message is read into two lists, each round keeping its city and its
 * battles; the title row supplies a header for the round, and the battle cells draw under it. The
 * folding and the tabs come from the base classes, which get this window's widget paths, text keys
 * and log messages through the constant tables below.
 */
#include "features/league_war/reports/LeagueWarSelfReportWnd.h"

#include "defs/WndNameDefine.h"
#include "features/league_war/reports/LeagueWarBattleRow.h"
#include "tables/league.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

namespace kt {

namespace {

// A city without a table row gives an empty name, so the round is still listed.
std::string cityName(int32_t city) {
    const auto* row = leaguewar::cityRow(city);
    return row ? UIUtils::lanStr(row->namekey.str()) : std::string();
}

} // namespace

// Data.

void LeagueWarSelfRecordVo::initData(const qz_net::l_war_self_report& r) {
    p_cityid = r.city;
    readMarks(r);
    for (const auto& report : r.reports) {
        // The city is a field of the round, so it is handed to each battle as it is built.
        p_recorddatas.emplace_back(report, r.city);
    }
}

void LeagueWarSelfRecordData::initData(const qz_net::league_war_return_self_report_s2c& msg) {
    // The order matters: the league's rounds go first and the player's own second, the same order
    // as the two tab captions in REPORTS_WND.
    readTabs(msg.self_league_reports, msg.self_reports);
}

// Report window rows.

void LeagueWarSelfReportCell::SetData(const GridData& data) {
    m_data = data.as<LeagueWarReportVo>();
    if (!m_data) {
        return;
    }
    // The button captions do not depend on the battle, so they are set on the first battle only.
    if (!m_isinit) {
        m_isinit = true;
        labelWarRoundButtons(gameObject());
    }
    leaguewar::drawBattle(gameObject(), *m_data);
    // The two handlers keep their own copy of the battle instead of reading m_data at the tap, so
    // they have to be set again on each SetData.
    const LeagueWarReportVo r = *m_data;
    widget::onRowClick(widget::childAt(gameObject(), "checkBtn"), this,
                       [r](LeagueWarSelfReportCell&) { leaguewar::sendOverview(r); });
    widget::onRowClick(widget::childAt(gameObject(), "detailBtn"), this,
                       [r](LeagueWarSelfReportCell&) { leaguewar::sendDetails(r); });
}

namespace {

constexpr FoldingReportPaths REPORT_ROW{.background = "bgsp",
                                        .side = "bgsp/sidesp",
                                        .defendLb = "bgsp/sidesp/defendLb",
                                        .attackLb = "bgsp/sidesp/attackLb",
                                        .defendKey = "GUILDBATTLE_APPLY_LANGUAGE_DEF_STR",
                                        .attackKey = "GUILDBATTLE_APPLY_LANGUAGE_ATTACK_STR",
                                        .newMark = "bgsp/newsp",
                                        .arrow = "bgsp/arrowsp",
                                        .result = "bgsp/resultLb",
                                        .name = "bgsp/citynameLb",
                                        .time = "bgsp/timeLb",
                                        .content = "contentnode",
                                        .form = "contentnode/form"};

constexpr FoldingReportMisses REPORT_MISSES{
    .notReport = "LeagueWarSelfReportTitleCell: a row that is no round is not shown",
    .noTemplate = "LeagueWarSelfReportTitleCell: no row template; the round's battles are not shown"};

} // namespace

LeagueWarSelfReportTitleCell::LeagueWarSelfReportTitleCell()
    : FoldingReportRow(REPORT_ROW, ROW_HEIGHT, REPORT_MISSES) {}

FoldingReportHeader LeagueWarSelfReportTitleCell::header(const LeagueWarSelfRecordVo& report) const {
    // A side other than DEFEND counts as attacking; there is no third state in the header.
    return {.defence = report.p_faction == static_cast<int32_t>(LeagueDefine::LeagueWarFactionState::DEFEND),
            .isNew = report.getIsNewReport(),
            .result = report.p_self_result,
            .name = cityName(report.p_cityid),
            .timestamp = report.p_timestamp};
}

GridDataId LeagueWarSelfReportTitleCell::GetDataId() {
    // The row is identified by its city, with 0 while it holds no round.
    return GridDataId(int64_t{report() ? report()->p_cityid : 0});
}

// Report window.

namespace {

// The entries of tabs, tabKeys and tips belong together by position: the first of each is the
// league's tab, the second the player's.
constexpr FoldingReportWndLayout REPORTS_WND{
    .wndName = WndNameDefine::LEAGUEWAR_SELFREPORT_WND,
    .title = "toppanel/titleLb",
    .titleKey = "GUILDBATTLE_LANGUAGE_DETAIL_TITLE_STR",
    .close = "toppanel/btnClose",
    .tabs = {"toppanel/lefttag/btn1", "toppanel/lefttag/btn2"},
    .tabKeys = {"LEAGUEWAR_RECORD_LEAGUE_BTN_STR", "GUILD_CAR_LANGUAGE_RECORD_MY_BTN_STR"},
    .tips = {"toppanel/lefttag/btn1/tipsp", "toppanel/lefttag/btn2/tipsp"},
    .emptyKey = "ROBMINE_LANGUAGE_RECORD_EMPTY_STR",
    .noTab = "LeagueWarSelfReportWnd: the layout lacks a tab",
    .noList = "LeagueWarSelfReportWnd: the layout has no list or no entry; no round is listed"};

} // namespace

LeagueWarSelfReportWnd::LeagueWarSelfReportWnd() : FoldingReportTabsWnd(REPORTS_WND) {}

} // namespace kt

/*
 * Draws the league war's battle reports and the notice that ends its season. A city's reply is
 * grouped by timestamp into folding title rows, which create their battle rows when opened; a
 * player's own reports fold through the shared FoldingReportRow and FoldingReportTabsWnd bases.
 * The buttons on a battle send its city, timestamp and index, and the details reply carrying those
 * keys becomes a list of duels with replays. City rows wait for both data and template before
 * drawing, and a title row that changes height must be followed by UpdateCellPos on the grid.
 */
#include "features/league_war/reports/LeagueWarReportWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/RoleUtil.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/league/LeagueChangeFlagWnd.h"
#include "features/league/LeagueUtil.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "tables/league.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/tween/FoldTween.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"

#include <algorithm>
#include <ctime>

namespace kt {

namespace {

using widget::keyText;

// A city without a table row gives an empty name, so the report is still drawn, just without its
// city.
std::string cityName(int32_t city) {
    const auto* row = leaguewar::cityRow(city);
    return row ? UIUtils::lanStr(row->namekey.str()) : std::string();
}

void setRotationZ(engine::GameObject* go, float z) {
    if (go) {
        go->transform()->setLocalEulerAngles({0.0f, 0.0f, z});
    }
}

// City, timestamp and index together name one battle. The details reply carries the same three
// back, which is how the duel window knows whose rounds it shows.
void sendOverview(const LeagueWarReportVo& r) {
    Global::use<LeagueWarManager>().send_league_war_battle_overview_c2s(r.p_city, r.p_timestamp, r.p_index);
}

void sendDetails(const LeagueWarReportVo& r) {
    Global::use<LeagueWarManager>().send_league_war_battle_details_c2s(r.p_city, r.p_timestamp, r.p_index);
}

// Paths are relative to the battle row. Both the city rows and the player's own report rows are
// drawn with them, so the two layouts must use the same child names.
constexpr WarRoundSides BATTLE_SIDES{.attackName = "attacknode/nameLb",
                                     .defenseName = "defencenode/nameLb",
                                     .attackMark = "attacknode/resultsp",
                                     .defenseMark = "defencenode/resultsp"};

// A battle's two leagues with the attacker's result.
void drawBattle(engine::GameObject* go, const LeagueWarReportVo& r) {
    showWarRound(go, BATTLE_SIDES, r.p_index, r.p_attack_leaguename, r.p_defense_leaguename, r.p_attack_result);
}

} // namespace

// Data.

void LeagueWarSelfRecordVo::initData(const qz_net::l_war_self_report& r) {
    p_cityid = r.city;
    readMarks(r);
    // The city is stated once per report, not per battle, so it is handed to each battle here; the
    // overview and details requests need it later. The loop only appends and so expects an empty
    // list.
    for (const auto& report : r.reports) {
        p_recorddatas.emplace_back(report, r.city);
    }
}

void LeagueWarSelfRecordData::initData(const qz_net::league_war_return_self_report_s2c& msg) {
    // League reports come first and the player's own second, the same order as the tabs in
    // REPORTS_WND.
    readTabs(msg.self_league_reports, msg.self_reports);
}

void LeagueWarDetailRecordData::initData(const qz_net::league_war_battle_details_s2c& msg) {
    p_cityId = msg.city;
    p_timestamp = msg.timestamp;
    p_index = msg.index;
    p_recorddatas.clear();
    for (const auto& d : msg.details) {
        // emplace_back returns the pointer just stored, so the duel is filled in place inside the
        // list.
        p_recorddatas.emplace_back(std::make_shared<LeagueWarDetailRecordVo>())->initData(d);
    }
}

const std::vector<std::shared_ptr<LeagueWarDetailRecordVo>>& LeagueWarDetailRecordData::getOrderData() {
    // The result refers to existing storage, so a caller looping over it must not refill this
    // object meanwhile.
    return sortByRound(p_recorddatas);
}

// City report battle row.

void LeagueWarCityReportCell::init() {
    // Reached from both setFlagCellGo and SetData, whichever comes first; the guard keeps the
    // click handlers from being registered twice.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    widget::onRowClick(widget::childAt(gameObject(), "checkBtn"), this,
                       [](LeagueWarCityReportCell& c) { c.onClickCheck(); });
    widget::onRowClick(widget::childAt(gameObject(), "detailBtn"), this,
                       [](LeagueWarCityReportCell& c) { c.onClickDetail(); });
    labelWarRoundButtons(gameObject());
}

void LeagueWarCityReportCell::setFlagCellGo(engine::GameObject* flaggo) {
    // Marks the template half of the row as arrived. The data half comes with SetData, and both
    // end in updateUI, so the order of the two calls does not matter.
    m_iscellready = true;
    init();
    // Both flags are copied from one template and made once; later calls reuse them and merely
    // redraw.
    if (!m_attackflag) {
        m_attackflag = makeLeagueFlagCell(flaggo, widget::childAt(gameObject(), "attacknode/flagnode"));
        m_defenceflag = makeLeagueFlagCell(flaggo, widget::childAt(gameObject(), "defencenode/flagnode"));
    }
    updateUI();
}

void LeagueWarCityReportCell::SetData(const GridData& data) {
    auto vo = data.as<LeagueWarReportVo>();
    // Tested before m_data is replaced, so a rejected row leaves the battle shown so far, and its
    // buttons, as they were.
    if (!vo) {
        LoggerHelper::Error("LeagueWarCityReportCell: a row that is no battle is not shown");
        return;
    }
    m_data = std::move(vo);
    init();
    updateUI();
}

GridDataId LeagueWarCityReportCell::GetDataId() {
    return GridDataId(int64_t{m_data ? m_data->p_index : 0});
}

void LeagueWarCityReportCell::updateUI() {
    // The lines below dereference m_data, so nothing may be drawn before this check. A freshly
    // created row stops here when its flags arrive, since its battle is set afterwards.
    if (!getIsReady()) {
        return;
    }
    drawBattle(gameObject(), *m_data);
    if (m_attackflag) {
        m_attackflag->setFlagData(LeagueFlagCellData(m_data->p_attack_league_flag, m_data->p_attack_force));
    }
    if (m_defenceflag) {
        m_defenceflag->setFlagData(LeagueFlagCellData(m_data->p_defense_league_flag, m_data->p_defense_force));
    }
}

void LeagueWarCityReportCell::onClickCheck() {
    // The buttons are wired as soon as the flags arrive, so a click can come before there is a
    // battle.
    if (m_data) {
        sendOverview(*m_data);
    }
}

void LeagueWarCityReportCell::onClickDetail() {
    if (m_data) {
        sendDetails(*m_data);
    }
}

// City report time group.

void LeagueWarCityReportTitleCell::init() {
    engine::GameObject* go = gameObject();
    m_contentform = widget::childAt(go, "contentnode");
    m_rowsp = widget::childAt(go, "bgsp/rowsp");
    if (engine::GameObject* bg = widget::childAt(go, "bgsp")) {
        widget::onRowClick(bg, this, [](LeagueWarCityReportTitleCell& c) { c.onClickTitle(); });
    }
    // A title row starts folded, with its battles hidden until the background is clicked or the
    // panel opens it.
    widget::show(m_contentform.get(), false);
}

void LeagueWarCityReportTitleCell::SetData(const GridData& data) {
    auto group = data.as<LeagueWarReportGroupData>();
    if (!group) {
        LoggerHelper::Error("LeagueWarCityReportTitleCell: a row that is no report group is not shown");
        return;
    }
    m_data = std::move(group);
    // The first data also triggers the setup. init has to find the content node and the arrow
    // before templateCame and dataCame let the row draw; later data skips straight to the redraw.
    if (!templateHasCome()) {
        init();
        templateCame();
    }
    dataCame();
}

GridDataId LeagueWarCityReportTitleCell::GetDataId() {
    // groups() makes one group per timestamp, so the timestamp tells the rows of a reply apart.
    // The panel looks up the newest row by this same id.
    return GridDataId(int64_t{m_data ? m_data->p_timestamp : 0});
}

int LeagueWarCityReportTitleCell::GetContentHeight() {
    // An open row with 3 battles is 3 * ROW_HEIGHT + BASE_HEIGHT high, a folded one BASE_HEIGHT.
    // m_shownums is set in updateReportContent, so that must run before the grid lays the rows out
    // again.
    return m_isshow ? m_shownums * ROW_HEIGHT + BASE_HEIGHT : BASE_HEIGHT;
}

void LeagueWarCityReportTitleCell::initUI() {
    widget::setText(widget::labelAt(gameObject(), "bgsp/timeLb"),
                    ServerDataTimeManager::getDateTimeStrWittData(m_data->p_timestamp));
    // Only an open row brings its battles up to date here; a folded one just changes its time
    // text.
    if (m_isshow) {
        updateReportContent();
    }
    widget::show(m_contentform.get(), m_isshow);
}

void LeagueWarCityReportTitleCell::updateReportContent() {
    if (!m_data) {
        return;
    }
    m_iscreate = true;
    m_shownums = static_cast<int32_t>(m_data->p_reportdatas.size());
    std::vector<engine::Ref<LeagueWarCityReportCell>> rows;
    for (size_t i = 0; i < m_data->p_reportdatas.size(); ++i) {
        // Existing cells are reused by position and new ones are requested from the panel only
        // when the old ones run out. Without a callback or a template there is no cell, and that
        // battle is passed over.
        LeagueWarCityReportCell* cell = i < m_reportcells.size() ? m_reportcells[i].get() : nullptr;
        if (!cell && p_createMemberCellFunc) {
            cell = p_createMemberCellFunc(m_contentform.get());
        }
        if (!cell) {
            continue;
        }
        // The group holds its battles by value while a row takes a shared pointer, so the cell
        // gets its own copy and does not point into the group's vector.
        cell->SetData(GridData(std::make_shared<LeagueWarReportVo>(m_data->p_reportdatas[i])));
        // Rows hang downwards from the content node: the first sits at 0, the third (i = 2) at -2
        // * ROW_HEIGHT.
        cell->gameObject()->transform()->setLocalPosition({0.0f, -static_cast<float>(ROW_HEIGHT) * i, 0.0f});
        rows.emplace_back(cell);
    }
    // Cells beyond the new count go away. With 5 old cells and 3 battles, cells 0 to 2 are reused
    // and 3 and 4 are destroyed, the whole object and not just the component.
    for (size_t i = rows.size(); i < m_reportcells.size(); ++i) {
        if (m_reportcells[i]) {
            engine::Object::Destroy(m_reportcells[i]->gameObject());
        }
    }
    m_reportcells = std::move(rows);
    // The row's height follows the number of battles, so the rows below it have to be moved.
    if (m_gridlist) {
        m_gridlist->UpdateCellPos();
    }
}

void LeagueWarCityReportTitleCell::onClickTitle() {
    _updateVisible(!m_isshow, false);
}

void LeagueWarCityReportTitleCell::_updateVisible(bool isshow, bool isdirection) {
    // Asking for the state already shown does nothing, which keeps a running fold from being
    // restarted.
    if (isshow == m_isshow) {
        return;
    }
    m_isshow = isshow;
    // With isdirection set, the row jumps to its final state: the arrow is turned at once, -90
    // degrees for open and 0 for folded. A missing content node takes this way too, as there is
    // nothing to animate.
    if (isdirection || !m_contentform) {
        setRotationZ(m_rowsp.get(), isshow ? -90.0f : 0.0f);
        _OnTweenEnd();
        return;
    }
    engine::ui::TweenScale* scale = playFold(m_contentform.get(), m_rowsp.get(), isshow, FOLD_TIME);
    // Opening finishes its bookkeeping at once, because the content must be visible and the rows
    // below moved while it unfolds. Folding waits for the tween, or the content would vanish
    // before it had shrunk.
    if (isshow) {
        _OnTweenEnd();
        return;
    }
    engine::Ref<LeagueWarCityReportTitleCell> self(this);
    scale->setOnFinished([self] {
        // The row may have been opened again while it was folding; m_isshow is then true and the
        // late callback must not hide the content.
        if (self && !self->m_isshow) {
            self->_OnTweenEnd();
        }
    });
}

void LeagueWarCityReportTitleCell::_OnTweenEnd() {
    // Brings visibility in line with m_isshow, then has the grid lay the rows out. When opening,
    // this runs at the start of the tween, not at its end.
    if (m_isshow) {
        widget::show(m_contentform.get(), true);
        // Battles are created on the first opening, so a group that stays folded costs no battle
        // rows.
        if (!m_iscreate) {
            updateReportContent();
        }
    } else {
        widget::show(m_contentform.get(), false);
    }
    if (m_gridlist) {
        m_gridlist->UpdateCellPos();
    }
}

// City report panel.

int32_t LeagueWarCityReportPanel::CompareWithTime(const LeagueWarReportGroupData& one,
                                                  const LeagueWarReportGroupData& two) {
    // Newest first: 200 against 100 gives -1, 100 against 200 gives 1, equal times give 0.
    // Comparing instead of subtracting cannot overflow.
    if (one.p_timestamp > two.p_timestamp) {
        return -1;
    }
    return one.p_timestamp < two.p_timestamp ? 1 : 0;
}

// Collects battles with the same timestamp into one group, keeping their order from the reply.
// Timestamps 100, 200, 100 give a group 100 with two battles and a group 200 with one, and the
// sort then puts 200 first.
std::vector<std::shared_ptr<LeagueWarReportGroupData>>
LeagueWarCityReportPanel::groups(const qz_net::league_war_report_s2c& msg) {
    std::vector<std::shared_ptr<LeagueWarReportGroupData>> out;
    for (const auto& r : msg.reports) {
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& g) { return g->p_timestamp == r.timestamp; });
        if (it == out.end()) {
            out.push_back(std::make_shared<LeagueWarReportGroupData>(r.timestamp));
            // push_back may move the vector's storage, so the iterator is taken again instead of
            // reusing the old one.
            it = out.end() - 1;
        }
        (*it)->p_reportdatas.emplace_back(r, msg.city);
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return CompareWithTime(*a, *b) < 0; });
    return out;
}

void LeagueWarCityReportPanel::init() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "emptytipLb"), "LEAGUEWAR_REPORT_EMPTY_TIP_STR");
    m_reportcellGo = widget::childAt(go, "ReportCell");
    // The battle template is part of the layout and is hidden so that it does not appear as a
    // report itself; onCreateMemberCell copies it.
    widget::show(m_reportcellGo.get(), false);
    engine::GameObject* titleTmpl = widget::childAt(go, "LeagueReporttitleCell");
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    if (!titleTmpl || !content) {
        LoggerHelper::Error("LeagueWarCityReportPanel: the layout has no list or no title row; no report is listed");
        return;
    }
    titleTmpl->SetActive(false);
    auto* grid = content->AddComponent<QVGridList>();
    // The height given is that of a folded row. irregularity is on because open rows are taller,
    // by as much as GetContentHeight says.
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 800,
                      .cellH = LeagueWarCityReportTitleCell::BASE_HEIGHT,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = 0,
                      .startY = -30,
                      .totaladd = true,
                      .irregularity = true,
                      .cellPrefabObj = titleTmpl});
    engine::Ref<LeagueWarCityReportPanel> self(this);
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        // A grid object that already carries the component was set up before and must not get a
        // second one.
        if (!cellGo || !self || cellGo->GetComponent<LeagueWarCityReportTitleCell>()) {
            return;
        }
        auto* cell = cellGo->AddComponent<LeagueWarCityReportTitleCell>();
        // Takes m_grid as it stands when the cell is made. It is assigned below, after
        // grid->init(), so cells have to be created later than that to be able to ask for a new
        // layout.
        cell->m_gridlist = self->m_grid;
        cell->p_createMemberCellFunc = [self](engine::GameObject* parent) -> LeagueWarCityReportCell* {
            return self ? self->onCreateMemberCell(parent) : nullptr;
        };
    });
    grid->init();
    m_grid = grid;
}

LeagueWarCityReportCell* LeagueWarCityReportPanel::onCreateMemberCell(engine::GameObject* parentform) {
    // The caller treats null as no cell and leaves that battle out.
    if (!m_reportcellGo || !parentform) {
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(m_reportcellGo.get(), parentform);
    auto* cell = go->AddComponent<LeagueWarCityReportCell>();
    // Flags are set while the copy is still without a battle; updateReportContent calls SetData
    // right after this returns. The copy is switched on because its template is hidden.
    cell->setFlagCellGo(p_flagcellGo.get());
    go->SetActive(true);
    return cell;
}

void LeagueWarCityReportPanel::initPanel(const Args& datas) {
    using Msg = std::shared_ptr<const qz_net::league_war_report_s2c>;
    // The type is checked before the cast, since any_cast throws on a mismatch. Without a fitting
    // argument an earlier reply is dropped as well.
    m_data = argIs<Msg>(datas, 0) ? std::any_cast<Msg>(datas[0]) : nullptr;
    if (!m_data) {
        return; // the tab waits for its reply
    }
    dataCame([this] { init(); });
}

void LeagueWarCityReportPanel::initUI() {
    const auto list = groups(*m_data);
    GridDataList rows;
    for (const auto& g : list) {
        rows.emplace_back(g);
    }
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
    widget::show(widget::childAt(gameObject(), "emptytipLb"), list.empty());
    // The list is sorted newest first, so front() is the latest group. Its cell can be looked up
    // only after SetData has given the grid its rows, and a row without a cell is skipped.
    if (!list.empty() && m_grid) {
        if (auto* first = dynamic_cast<LeagueWarCityReportTitleCell*>(
                m_grid->GetCellById(GridDataId(int64_t{list.front()->p_timestamp})))) {
            first->SetDirectShow();
        }
    }
}

// Report window rows.

void LeagueWarSelfReportCell::SetData(const GridData& data) {
    m_data = data.as<LeagueWarReportVo>();
    if (!m_data) {
        return;
    }
    // The button captions do not depend on the battle and are written once; the click handlers
    // below do and are set for each one.
    if (!m_isinit) {
        m_isinit = true;
        labelWarRoundButtons(gameObject());
    }
    drawBattle(gameObject(), *m_data);
    // The handlers capture this copy instead of reading m_data on a click, so they must be set
    // again whenever the row gets another battle.
    const LeagueWarReportVo r = *m_data;
    widget::onRowClick(widget::childAt(gameObject(), "checkBtn"), this,
                       [r](LeagueWarSelfReportCell&) { sendOverview(r); });
    widget::onRowClick(widget::childAt(gameObject(), "detailBtn"), this,
                       [r](LeagueWarSelfReportCell&) { sendDetails(r); });
}

namespace {

// Everything FoldingReportRow looks up in the row prefab is named here, relative to the row, so a
// node renamed in the layout has to be renamed here too.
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

// Folding and drawing lie with the base class; this class adds the paths, the height of a battle,
// the log texts and the header values.
LeagueWarSelfReportTitleCell::LeagueWarSelfReportTitleCell()
    : FoldingReportRow(REPORT_ROW, ROW_HEIGHT, REPORT_MISSES) {}

FoldingReportHeader LeagueWarSelfReportTitleCell::header(const LeagueWarSelfRecordVo& report) const {
    // Any faction other than DEFEND is shown as the attacking side.
    return {.defence = report.p_faction == static_cast<int32_t>(LeagueDefine::LeagueWarFactionState::DEFEND),
            .isNew = report.getIsNewReport(),
            .result = report.p_self_result,
            .name = cityName(report.p_cityid),
            .timestamp = report.p_timestamp};
}

GridDataId LeagueWarSelfReportTitleCell::GetDataId() {
    // Rows are told apart by city, so a tab is expected to hold one report per city.
    return GridDataId(int64_t{report() ? report()->p_cityid : 0});
}

// Report window.

namespace {

// tabs, tabKeys and tips are matched by position: entry 0 is the league's tab, entry 1 the
// player's own. Reorder all three together.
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

// Duels.

void LeagueWarDetailResultCell::SetData(const GridData& data) {
    m_data = data.as<LeagueWarDetailRecordVo>();
    // Returns before touching a widget, so a reused row keeps the previous duel's texts even
    // though it no longer holds that duel.
    if (!m_data) {
        LoggerHelper::Error("LeagueWarDetailResultCell: a row that is no duel is not shown");
        return;
    }
    engine::GameObject* go = gameObject();
    if (!m_isinit) {
        m_isinit = true;
        widget::onRowClick(widget::childAt(go, "watchBtn"), this,
                           [](LeagueWarDetailResultCell& c) { c.onClickWatch(); });
        keyText(widget::labelAt(go, "watchBtn/btnLb"), "GUILDBATTLE_RESULT_LANGUAGE_CHECK_BTN_STR");
    }
    widget::setText(widget::labelAt(go, "roundLb"),
                    UIUtils::lanStr("GUILDBATTLE_LANGUAGE_SCHEDULE_INDEX_STR", {std::to_string(m_data->p_round)}));
    // There is no draw: any result other than 1 counts for the defender. A 2 gives false == true
    // for the attacker, a loss, and false == false for the defender, a win.
    const bool won = m_data->p_attack_result == 1;
    for (const bool attack : {true, false}) {
        const qz_net::display_role& r = attack ? m_data->p_attack : m_data->p_defense;
        engine::GameObject* side = widget::childAt(go, attack ? "attacknode" : "defencenode");
        auto* name = widget::labelAt(side, "nameLb");
        widget::setPlayerText(name, r.rolename);
        // Only the attacker's name wears the colour of its title.
        if (attack && name) {
            // A reused row starts white: a title of 0 leaves the colour as it is.
            name->setColor(engine::Color::white());
            RoleUtil::setRoleNameByTitle(name, r.role_title);
        }
        widget::setText(widget::labelAt(side, "levelLb"),
                        UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(r.rolelevel)}));
        widget::setSprite(widget::spriteAt(side, "resultsp"), won == attack ? "win_biao" : "lost_biao");
    }
}

GridDataId LeagueWarDetailResultCell::GetDataId() {
    return GridDataId(int64_t{m_data ? m_data->p_round : 0});
}

void LeagueWarDetailResultCell::onClickWatch() {
    // The handler outlives the row's data, so a click on a cell whose last row was rejected ends
    // here.
    if (!m_data) {
        return;
    }
    if (p_watchCallFunc) {
        p_watchCallFunc(*m_data);
        return;
    }
    Global::use<LeagueWarManager>().send_league_war_hint_c2s(m_data->p_videoid, m_data->p_attack.rolename,
                                                             m_data->p_defense.rolename);
}

void LeagueWarDetailResultWnd::init() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "GUILDBATTLE_LANGUAGE_DETAIL_TITLE_STR");
    keyText(widget::labelAt(go, "emptyLb"), "LEAGUEWAR_CITY_DETAIL_EMPTY_STR");
    closeOnRelease(widget::childAt(go, "btnClose"), WndNameDefine::LEAGUEWAR_DETAILRESULT_WND);
    engine::GameObject* tmpl = widget::childAt(go, "DetailResultCell");
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    // The grid needs both the container and the template, so either one missing stops the build;
    // the empty text can still be shown by initWnd.
    if (!tmpl || !content) {
        LoggerHelper::Error("LeagueWarDetailResultWnd: the layout has no list or no duel; no duel is listed");
        return;
    }
    tmpl->SetActive(false);
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 494,
                      .cellH = 127,
                      .colNum = 2,
                      .rowNum = 1,
                      .startX = 358,
                      .startY = -31,
                      .riskDis = 16,
                      .changePageDis = 100,
                      .totaladd = false,
                      .cellPrefabObj = tmpl,
                      .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
    engine::Ref<LeagueWarDetailResultWnd> self(this);
    // Subscribed before grid->init(), so that a cell created from there on gets its callback. Both
    // lambdas test their Ref instead of relying on a bare this.
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        if (!cellGo || !self) {
            return;
        }
        auto* cell = cellGo->GetOrAddComponent<LeagueWarDetailResultCell>();
        cell->p_watchCallFunc = [self](const LeagueWarDetailRecordVo& duel) {
            if (self) {
                self->onWatchCallFunc(duel);
            }
        };
    });
    grid->init();
    m_grid = grid;
}

void LeagueWarDetailResultWnd::setData(std::shared_ptr<LeagueWarDetailRecordData> data, int32_t lastround) {
    // A missing battle is refused before anything is overwritten, so initWnd can rely on m_data
    // without testing it.
    if (!data) {
        LoggerHelper::Error("LeagueWarDetailResultWnd: opened without a battle; nothing is shown");
        return;
    }
    m_data = std::move(data);
    m_lastround = lastround;
    dataCame([this] { init(); });
}

void LeagueWarDetailResultWnd::initWnd() {
    const auto& duels = m_data->getOrderData();
    GridDataList rows;
    for (const auto& d : duels) {
        rows.emplace_back(d);
    }
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
    // duels is still valid although rows was moved away, because the rows held copies of the
    // shared pointers.
    widget::show(widget::childAt(gameObject(), "emptyLb"), duels.empty());
    // Reset on each draw, so jumpedTo() reports this draw and not an earlier one.
    m_jumped = 0;
    if (duels.empty()) {
        return;
    }
    if (m_lastround != 0) {
        for (size_t i = 0; i < duels.size(); ++i) {
            if (duels[i]->p_round == m_lastround) {
                // Counted from 1 so that 0 can mean no jump; the grid counts from 0, hence the
                // subtraction below.
                m_jumped = static_cast<int32_t>(i) + 1;
                if (m_grid) {
                    m_grid->DirectToIndex(m_jumped - 1);
                }
                break;
            }
        }
    }
    m_lastround = 0;
}

void LeagueWarDetailResultWnd::onWatchCallFunc(const LeagueWarDetailRecordVo& duel) {
    // The window adds the battle's keys to the round, which is why the cell passes the click up
    // instead of handling it alone.
    Global::use<LeagueWarManager>().recordWatchData(m_data->p_cityId, m_data->p_timestamp, m_data->p_index,
                                                    duel.p_round);
    Global::use<LeagueWarManager>().send_league_war_hint_c2s(duel.p_videoid, duel.p_attack.rolename,
                                                             duel.p_defense.rolename);
}

// Season end.

void LeagueWarSeasonEndWnd::_Awake() {
    BaseWnd::_Awake();
    // Keeps a repeated wake-up from registering the button handlers a second time.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    closeOnRelease(widget::childAt(go, "bode/closeBtn"), WndNameDefine::LEAGUEWAR_SEASONEND_WND);
    widget::onClick(widget::childAt(go, "bode/sureBtn"), this, [](auto&) {
        // The manager may be absent when the button is pressed; the click then does nothing. This
        // handler itself does not close the window.
        if (Global::get<LeagueWarManager>()) {
            Global::use<LeagueWarManager>().leaveCampScene(true);
        }
    });
    keyText(widget::labelAt(go, "bode/titlesp/titleLb"), "LEAGUEWAR_SEASON_END_TITLE_STR");
    keyText(widget::labelAt(go, "bode/sureBtn/btnLb"), "Common_notice_text_0001");
    keyText(widget::labelAt(go, "bode/tipLb"), "LEAGUEWAR_SEASON_END_TIP_STR");
}

} // namespace kt

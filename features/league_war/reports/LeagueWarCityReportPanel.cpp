/*
 * Lists a city's battles as time groups that fold and unfold. initPanel takes the report message,
 * groups() sorts it by time, and the grid makes one title cell for each group. A title cell gets
 * its battle rows when it is first unfolded, through a callback into the panel, which clones the
 * hidden row layout and gives the clone its flags. Unfolding changes a title's height, so the cell
 * then asks the grid to place its cells again.
 */
#include "features/league_war/reports/LeagueWarCityReportPanel.h"

#include "core/log/LoggerHelper.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "features/league/LeagueUtil.h"
#include "features/league_war/reports/LeagueWarBattleRow.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/war/FoldingReports.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/tween/FoldTween.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

#include <algorithm>

namespace kt {

namespace {

using widget::keyText;

void setRotationZ(engine::GameObject* go, float z) {
    if (go) {
        go->transform()->setLocalEulerAngles({0.0f, 0.0f, z});
    }
}

} // namespace

// City report battle row.

void LeagueWarCityReportCell::init() {
    // Reached from both setFlagCellGo and SetData, whichever comes first, so the guard keeps the
    // buttons from being bound twice.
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
    // Half of what getIsReady asks for; the other half is the battle. The panel calls this on a
    // new row before SetData, so the updateUI below returns early and the first drawing comes from
    // SetData.
    m_iscellready = true;
    init();
    // The two flags are made together, so testing one covers the pair, and a second call makes no
    // more of them.
    if (!m_attackflag) {
        m_attackflag = makeLeagueFlagCell(flaggo, widget::childAt(gameObject(), "attacknode/flagnode"));
        m_defenceflag = makeLeagueFlagCell(flaggo, widget::childAt(gameObject(), "defencenode/flagnode"));
    }
    updateUI();
}

void LeagueWarCityReportCell::SetData(const GridData& data) {
    // Held in a local first, so a row of the wrong type leaves the earlier battle in place.
    auto vo = data.as<LeagueWarReportVo>();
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
    if (!getIsReady()) {
        return;
    }
    leaguewar::drawBattle(gameObject(), *m_data);
    // A flag that could not be made is passed over; the names and the result are still drawn.
    if (m_attackflag) {
        m_attackflag->setFlagData(LeagueFlagCellData(m_data->p_attack_league_flag, m_data->p_attack_force));
    }
    if (m_defenceflag) {
        m_defenceflag->setFlagData(LeagueFlagCellData(m_data->p_defense_league_flag, m_data->p_defense_force));
    }
}

void LeagueWarCityReportCell::onClickCheck() {
    if (m_data) {
        leaguewar::sendOverview(*m_data);
    }
}

void LeagueWarCityReportCell::onClickDetail() {
    if (m_data) {
        leaguewar::sendDetails(*m_data);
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
    // Matches m_isshow, which starts false: every group begins folded.
    widget::show(m_contentform.get(), false);
}

void LeagueWarCityReportTitleCell::SetData(const GridData& data) {
    auto group = data.as<LeagueWarReportGroupData>();
    if (!group) {
        LoggerHelper::Error("LeagueWarCityReportTitleCell: a row that is no report group is not shown");
        return;
    }
    m_data = std::move(group);
    // The nodes are looked up and the title's click is bound only on the first SetData. dataCame
    // follows, so drawing finds both the nodes and m_data in place.
    if (!templateHasCome()) {
        init();
        templateCame();
    }
    dataCame();
}

GridDataId LeagueWarCityReportTitleCell::GetDataId() {
    // The time can serve as the id because groups() makes one group for each timestamp. The panel
    // finds the newest title by this same id.
    return GridDataId(int64_t{m_data ? m_data->p_timestamp : 0});
}

int LeagueWarCityReportTitleCell::GetContentHeight() {
    // An unfolded group of three battles is 3 * 156 + 60 = 528 high; a folded one is 60, whatever
    // it holds.
    return m_isshow ? m_shownums * ROW_HEIGHT + BASE_HEIGHT : BASE_HEIGHT;
}

void LeagueWarCityReportTitleCell::initUI() {
    widget::setText(widget::labelAt(gameObject(), "bgsp/timeLb"),
                    ServerDataTimeManager::getDateTimeStrWittData(m_data->p_timestamp));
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
        // Rows are reused by position: with two rows at hand and five battles, the first two are
        // filled again and three are created.
        LeagueWarCityReportCell* cell = i < m_reportcells.size() ? m_reportcells[i].get() : nullptr;
        if (!cell && p_createMemberCellFunc) {
            cell = p_createMemberCellFunc(m_contentform.get());
        }
        // No row comes back when the panel or its row layout is gone; that battle is left out and
        // the rest go on.
        if (!cell) {
            continue;
        }
        cell->SetData(GridData(std::make_shared<LeagueWarReportVo>(m_data->p_reportdatas[i])));
        // Rows hang downwards from the content node, so the third battle (i = 2) sits at y = -312.
        cell->gameObject()->transform()->setLocalPosition({0.0f, -static_cast<float>(ROW_HEIGHT) * i, 0.0f});
        rows.emplace_back(cell);
    }
    // Rows beyond those now in use are destroyed: going from five battles to two removes indexes 2
    // to 4.
    for (size_t i = rows.size(); i < m_reportcells.size(); ++i) {
        if (m_reportcells[i]) {
            engine::Object::Destroy(m_reportcells[i]->gameObject());
        }
    }
    m_reportcells = std::move(rows);
    // The number of rows feeds GetContentHeight, so the titles below have to be moved.
    if (m_gridlist) {
        m_gridlist->UpdateCellPos();
    }
}

void LeagueWarCityReportTitleCell::onClickTitle() {
    _updateVisible(!m_isshow, false);
}

void LeagueWarCityReportTitleCell::_updateVisible(bool isshow, bool isdirection) {
    // Nothing to do when the state is already the wanted one, so asking an open group to open
    // neither plays the tween nor moves the grid.
    if (isshow == m_isshow) {
        return;
    }
    // Changed before any tween starts, because _OnTweenEnd and GetContentHeight both read the new
    // state.
    m_isshow = isshow;
    // With isdirection set the group jumps to its end state without a tween: the arrow is turned
    // at once, to -90 degrees when open and 0 when folded.
    if (isdirection || !m_contentform) {
        setRotationZ(m_rowsp.get(), isshow ? -90.0f : 0.0f);
        _OnTweenEnd();
        return;
    }
    engine::ui::TweenScale* scale = playFold(m_contentform.get(), m_rowsp.get(), isshow, FOLD_TIME);
    // Unfolding makes the content visible and moves the grid at once, while the tween still runs.
    // Folding waits for the tween's end, or the rows would vanish before they shrink.
    if (isshow) {
        _OnTweenEnd();
        return;
    }
    // The cell may be destroyed while the tween runs, so the callback holds it by Ref and tests
    // it. A finish that arrives when the group is open again is ignored.
    engine::Ref<LeagueWarCityReportTitleCell> self(this);
    scale->setOnFinished([self] {
        if (self && !self->m_isshow) {
            self->_OnTweenEnd();
        }
    });
}

void LeagueWarCityReportTitleCell::_OnTweenEnd() {
    if (m_isshow) {
        widget::show(m_contentform.get(), true);
        if (!m_iscreate) {
            updateReportContent();
        }
    } else {
        widget::show(m_contentform.get(), false);
    }
    // Runs for both directions, after the content is shown or hidden, so the grid measures the new
    // height.
    if (m_gridlist) {
        m_gridlist->UpdateCellPos();
    }
}

// City report panel.

int32_t LeagueWarCityReportPanel::CompareWithTime(const LeagueWarReportGroupData& one,
                                                  const LeagueWarReportGroupData& two) {
    // Negative puts one first, so the later time leads: times 200 and 100 give -1.
    if (one.p_timestamp > two.p_timestamp) {
        return -1;
    }
    return one.p_timestamp < two.p_timestamp ? 1 : 0;
}

std::vector<std::shared_ptr<LeagueWarReportGroupData>>
LeagueWarCityReportPanel::groups(const qz_net::league_war_report_s2c& msg) {
    std::vector<std::shared_ptr<LeagueWarReportGroupData>> out;
    for (const auto& r : msg.reports) {
        // Battles of one time need not be adjacent in the message. Times 5, 9, 5 make a group for
        // 5 with two battles and one for 9, and the sort then puts 9 first.
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& g) { return g->p_timestamp == r.timestamp; });
        if (it == out.end()) {
            out.push_back(std::make_shared<LeagueWarReportGroupData>(r.timestamp));
            // push_back may move the vector's storage and invalidate it, so the iterator is taken
            // anew.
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
    // Kept as the template that onCreateMemberCell clones, and hidden so that it does not show as
    // a battle itself.
    m_reportcellGo = widget::childAt(go, "ReportCell");
    widget::show(m_reportcellGo.get(), false);
    engine::GameObject* titleTmpl = widget::childAt(go, "LeagueReporttitleCell");
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    // Returning here leaves m_grid null; initUI tests it and still sets the empty tip.
    if (!titleTmpl || !content) {
        LoggerHelper::Error("LeagueWarCityReportPanel: the layout has no list or no title row; no report is listed");
        return;
    }
    titleTmpl->SetActive(false);
    auto* grid = content->AddComponent<QVGridList>();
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
    // The grid and its cells keep the callbacks below, so these hold the panel by Ref and test it
    // before use.
    engine::Ref<LeagueWarCityReportPanel> self(this);
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        // An object that already has its title cell is left alone, so it never carries two.
        if (!cellGo || !self || cellGo->GetComponent<LeagueWarCityReportTitleCell>()) {
            return;
        }
        auto* cell = cellGo->AddComponent<LeagueWarCityReportTitleCell>();
        cell->m_gridlist = self->m_grid;
        // The cell asks for rows through this function and needs to know nothing of the panel or
        // its row layout.
        cell->p_createMemberCellFunc = [self](engine::GameObject* parent) -> LeagueWarCityReportCell* {
            return self ? self->onCreateMemberCell(parent) : nullptr;
        };
    });
    grid->init();
    m_grid = grid;
}

LeagueWarCityReportCell* LeagueWarCityReportPanel::onCreateMemberCell(engine::GameObject* parentform) {
    if (!m_reportcellGo || !parentform) {
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(m_reportcellGo.get(), parentform);
    auto* cell = go->AddComponent<LeagueWarCityReportCell>();
    cell->setFlagCellGo(p_flagcellGo.get());
    // Activated last, when the component and its flags are in place. The template is hidden, so
    // without this the clone would stay hidden too.
    go->SetActive(true);
    return cell;
}

void LeagueWarCityReportPanel::initPanel(const Args& datas) {
    using Msg = std::shared_ptr<const qz_net::league_war_report_s2c>;
    // any_cast throws on a wrong type, so argIs is asked first. A missing or unfit argument also
    // clears any report held before.
    m_data = argIs<Msg>(datas, 0) ? std::any_cast<Msg>(datas[0]) : nullptr;
    if (!m_data) {
        return; // the tab waits for its reply
    }
    dataCame([this] { init(); });
}

void LeagueWarCityReportPanel::initUI() {
    // Needs m_data, so it may run only after initPanel has accepted a report.
    const auto list = groups(*m_data);
    GridDataList rows;
    for (const auto& g : list) {
        rows.emplace_back(g);
    }
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
    widget::show(widget::childAt(gameObject(), "emptytipLb"), list.empty());
    // The newest group starts unfolded, without a tween. The lookup has to follow SetData, which
    // gives the grid its rows; if no cell is found, the groups are left as they are.
    if (!list.empty() && m_grid) {
        if (auto* first = dynamic_cast<LeagueWarCityReportTitleCell*>(
                m_grid->GetCellById(GridDataId(int64_t{list.front()->p_timestamp})))) {
            first->SetDirectShow();
        }
    }
}

} // namespace kt

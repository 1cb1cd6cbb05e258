/*
 * Fills three guild war windows: the reports with their folding rounds, the last war's rounds, and
 * the single fights of one round. Each opens with a server message as its argument; the
 * registration reads it into a data object, the window sorts or tabs the records, and the list's
 * cells draw them. Taps lead back to the manager: a round asks for its overview or its fights, and
 * a fight sends its video id. The answer with a round's fights is the message that the third
 * window opens on.
 */
#include "features/guild_war/GuildBattleReportWnds.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/RoleUtil.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/evaluate/EvaluateManager.h"
#include "features/guild_war/GuildBattleList.h"
#include "features/guild_war/GuildBattleManager.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

namespace {

using widget::keyText;

// A list window's rows: copies of its records, in their order.
template <class Vo> void showRecordRows(QVGridList* grid, const std::vector<Vo>& records) {
    // Each row owns its copy through a shared pointer, so a cell can go on showing a record after
    // the window's vector is cleared or replaced. In return, a change to the vector does not show
    // until the rows are set again.
    GridDataList rows;
    for (const auto& r : records) {
        rows.emplace_back(std::make_shared<Vo>(r));
    }
    // Without a list the rows are simply dropped. The windows run their setUp before coming here,
    // and that has already logged a list that could not be built.
    if (grid) {
        grid->SetData(std::move(rows));
    }
}

} // namespace

// --- Data ---

void GuildBattleLastRecordVo::initData(const qz_net::g_war_report& msg, int32_t protoid) {
    // The point id comes from the enclosing message and is passed in by the caller. Together with
    // the index it is what the round's buttons send back to name this round.
    p_protoId = protoid;
    p_index = msg.index;
    p_attack_guildname = msg.attack_guildname;
    p_defense_guildname = msg.defense_guildname;
    p_attack_result = msg.attack_result;
}

void GuildBattleCheckResultVo::initData(const qz_net::g_war_self_report& msg) {
    p_protoid = msg.protoid;
    readMarks(msg);
    // Rounds are appended and nothing is cleared first, so this expects a freshly made record.
    // Reading a second message into the same record would list the rounds of both.
    for (const auto& r : msg.reports) {
        p_recorddatas.emplace_back().initData(r, msg.protoid);
    }
}

// The order of the two lists matters: guild reports first, the player's own second, matching the
// tabs of the window. Swapping them would put each list under the other's title.
void GuildBattleCheckResultData::initData(const qz_net::guild_war_return_self_report_s2c& msg) {
    readTabs(msg.self_guild_reports, msg.self_reports);
}

void GuildBattleLastRecordData::initData(const qz_net::guild_war_query_last_report_s2c& msg) {
    // Clearing first lets one data object be read again without keeping the rounds of the earlier
    // message.
    p_recorddatas.clear();
    for (const auto& r : msg.reports) {
        p_recorddatas.emplace_back().initData(r, msg.protoid);
    }
}

// Returns a reference and not a copy, so the caller is looking at the sorted rounds themselves.
// The window copies each one when it makes its rows.
std::vector<GuildBattleLastRecordVo>& GuildBattleLastRecordData::getOrderData() {
    return sortByIndex(p_recorddatas);
}

void GuildBattleDetailRecordData::initData(const qz_net::guild_war_battle_details_s2c& msg) {
    p_recorddatas.clear();
    for (const auto& d : msg.details) {
        p_recorddatas.emplace_back().initData(d);
    }
}

// The fights follow their round number, the same number that is put in each cell's title, so the
// titles read in sequence whatever order the server sent.
std::vector<GuildBattleDetailRecordVo>& GuildBattleDetailRecordData::getOrderData() {
    return sortByRound(p_recorddatas);
}

// --- Round rows ---

namespace {

// The attacker is on the left and the defender on the right. The names are children of the row in
// the layout, so renaming one there needs the same change here.
constexpr WarRoundSides ROUND_SIDES{
    .attackName = "leftnameLb", .defenseName = "rightnameLb", .attackMark = "leftsp", .defenseMark = "rightsp"};

} // namespace

// Runs once per cell. SetData calls it for each record the cell is given, and without the guard a
// reused cell would connect its buttons again and send a request several times per tap.
void GuildBattleRoundCell::setUp() {
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    labelWarRoundButtons(go);
    // The handler reads the cell's data at the moment of the tap instead of capturing a record, so
    // a reused cell asks for the round it shows now. A tap before the cell has data, or with no
    // manager present, does nothing.
    widget::onRowClick(widget::childAt(go, "checkBtn"), this, [](GuildBattleRoundCell& c) {
        if (c.m_data && Global::get<GuildBattleManager>()) {
            Global::use<GuildBattleManager>().send_guild_war_battle_overview_c2s(c.m_data->p_protoId,
                                                                                 c.m_data->p_index);
        }
    });
    // Sends the same pair as the button above but asks for the round's single fights, whereas the
    // other asks for its overview.
    widget::onRowClick(widget::childAt(go, "detailBtn"), this, [](GuildBattleRoundCell& c) {
        if (c.m_data && Global::get<GuildBattleManager>()) {
            Global::use<GuildBattleManager>().send_guild_war_battle_details_c2s(c.m_data->p_protoId, c.m_data->p_index);
        }
    });
}

void GuildBattleRoundCell::SetData(const GridData& data) {
    auto d = data.as<GuildBattleLastRecordVo>();
    // A row of another type gives null here. Returning before m_data is touched leaves the cell
    // with its former round, so its buttons still match what it shows.
    if (!d) {
        LoggerHelper::ErrorF("{}: a row that is no round is not shown", typeName());
        return;
    }
    m_data = std::move(d);
    setUp();
    engine::GameObject* go = gameObject();
    showWarRound(go, ROUND_SIDES, m_data->p_index, m_data->p_attack_guildname, m_data->p_defense_guildname,
                 m_data->p_attack_result);
    // Comes after the shared drawing as the step in which a cell type adds its own outcome;
    // GuildBattleCheckResultCell fills two result labels here.
    showOutcome(go, *m_data);
}

void GuildBattleCheckResultCell::showOutcome(engine::GameObject* go, const GuildBattleLastRecordVo& round) {
    GuildBattleManager::initResultLb(widget::labelAt(go, "leftresultLb"), round.p_attack_result);
    // Flips the attacker's code into the defender's: 1 % 2 + 1 is 2, and 2 % 2 + 1 is 1. This
    // holds for the codes 1 and 2 only; a 0, for instance, would become 1.
    GuildBattleManager::initResultLb(widget::labelAt(go, "rightresultLb"), round.p_attack_result % 2 + 1);
}

// --- Report row ---

namespace {

// Paths are relative to the report row, so "tagsp/defLb" is a child of the side mark and
// "content/form" sits inside the folding part. Designated initialisers must keep the order in
// which the struct declares its fields.
constexpr FoldingReportPaths REPORT_ROW{.background = "bgsp",
                                        .side = "tagsp",
                                        .defendLb = "tagsp/defLb",
                                        .attackLb = "tagsp/attackLb",
                                        .defendKey = "GUILDBATTLE_APPLY_LANGUAGE_DEF_STR",
                                        .attackKey = "GUILDBATTLE_APPLY_LANGUAGE_ATTACK_STR",
                                        .newMark = "newsp",
                                        .arrow = "arrowsp",
                                        .result = "resultLb",
                                        .name = "nameLb",
                                        .time = "timeLb",
                                        .content = "content",
                                        .form = "content/form"};

constexpr FoldingReportMisses REPORT_MISSES{
    .notReport = "GuildBattleCheckResultBigCell: a row that is no report is not shown",
    .noTemplate = "GuildBattleCheckResultBigCell: no round row template; the rounds are not listed"};

} // namespace

// The height handed to the base is that of a round cell, not of the report row, because the rounds
// are what the row lists when unfolded.
GuildBattleCheckResultBigCell::GuildBattleCheckResultBigCell()
    : FoldingReportRow(REPORT_ROW, GuildBattleCheckResultCell::BASE_HEIGHT, REPORT_MISSES) {}

FoldingReportHeader GuildBattleCheckResultBigCell::header(const GuildBattleCheckResultVo& report) const {
    // The report holds only the point's id, so its name is looked up in the point table. A missing
    // table row leaves the name empty, and the rest of the header is still shown.
    const auto* point =
        Proto::findRow<Proto::guild_war_point_proto>(int64_t{report.p_protoid}, "the report names no point");
    // Faction 2 is the defending side; any other value is shown as an attack. A report with
    // p_faction 1 therefore gets the attack label.
    return {.defence = report.p_faction == 2,
            .isNew = report.getIsNewReport(),
            .result = report.p_self_result,
            .name = point ? point->name.str() : std::string(),
            .timestamp = report.p_timestamp};
}

// --- Reports window ---

namespace {

// The entries of tabs, tabKeys and tips belong together by position: the first of each is the
// guild's tab, the second the player's own. Each tip mark is a child of its tab button.
constexpr FoldingReportWndLayout REPORTS_WND{
    .wndName = WndNameDefine::GUILDBATTLE_CHECK_RESULT_NAME,
    .title = "titleLb",
    .titleKey = "GUILDBATTLE_LANGUAGE_DETAIL_TITLE_STR",
    .close = "closeBtn",
    .tabs = {"tabs/btn1", "tabs/btn2"},
    .tabKeys = {"GUILD_CAR_LANGUAGE_RECORD_GUILD_BTN_STR", "GUILD_CAR_LANGUAGE_RECORD_MY_BTN_STR"},
    .tips = {"tabs/btn1/tipsp", "tabs/btn2/tipsp"},
    .emptyKey = "ROBMINE_LANGUAGE_RECORD_EMPTY_STR",
    .noTab = "GuildBattleCheckResultWnd: the layout lacks a tab",
    .noList = "GuildBattleCheckResultWnd: the layout has no list or no report row; no report is listed"};

} // namespace

GuildBattleCheckResultWnd::GuildBattleCheckResultWnd() : FoldingReportTabsWnd(REPORTS_WND) {}

// --- Last war's rounds ---

void GuildBattleLastRecordWnd::setData(std::shared_ptr<GuildBattleLastRecordData> data) {
    if (!data) {
        LoggerHelper::Error("GuildBattleLastRecordWnd: opened without rounds; nothing is shown");
        return;
    }
    m_data = std::move(data);
    // The list is built once. A later setData on the open window skips this and only replaces the
    // rows.
    if (!m_isinit) {
        setUp();
    }
    showRecordRows(m_grid.get(), m_data->getOrderData());
}

void GuildBattleLastRecordWnd::setUp() {
    // Set before the list is built, so a layout that lacks its list or row is logged once and not
    // tried again with each new data.
    m_isinit = true;
    auto onCreate = [](engine::GameObject* cellGo) {
        // The component is added only where the cell has none. A second one on the same object
        // would bring its own data and its own click handlers.
        if (cellGo && !cellGo->GetComponent<GuildBattleLastRecordCell>()) {
            cellGo->AddComponent<GuildBattleLastRecordCell>();
        }
    };
    const GridSetup rows =
        guildBattleFixedRows({.cellW = 180, .cellH = 177, .startX = 437, .startY = -13, .riskDis = 0});
    if (!setUpGuildBattleListWnd(m_grid, gameObject(), "GUILDBATTLE_LANGUAGE_LAST_RESULT_TITLE_STR",
                                 WndNameDefine::GUILDBATTLE_LAST_RESULT_WND_NAME, "RoundResultCell", rows, onCreate)) {
        LoggerHelper::Error("GuildBattleLastRecordWnd: the layout has no list or no row; no round is listed");
    }
}

// --- A round's single fights ---

void GuildBattleDetailResultCell::setUp() {
    // Both setRoleCell and SetData call this, in whichever order they come, and only the first
    // call connects the button.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "checkBtn/btnLb"), "GUILDBATTLE_RESULT_LANGUAGE_CHECK_BTN_STR");
    widget::onRowClick(widget::childAt(go, "checkBtn"), this, [](GuildBattleDetailResultCell& c) { c.onClickCheck(); });
}

// The tip template and the fight reach a cell separately: this method ends in templateCame and
// SetData in dataCame. The drawing sits in drawWhenReady because it needs what both of them bring.
void GuildBattleDetailResultCell::setRoleCell(engine::GameObject* evaluateGo) {
    setUp();
    // Tips are made once, for the first template that comes. With no template none are made, but
    // templateCame below is still called, so the fight is drawn without tips instead of waiting
    // for them.
    if (!templateHasCome() && evaluateGo) {
        auto make = [evaluateGo](engine::GameObject* pos) -> BaseEvaluateTip* {
            // A side without its anchor gets a null tip, which drawWhenReady tests for, so the
            // other side still shows its own.
            if (!pos) {
                return nullptr;
            }
            engine::GameObject* go = engine::Instantiate(evaluateGo, pos);
            go->SetActive(true);
            auto* tip = go->AddComponent<BaseEvaluateTip>();
            tip->setIconSize(58, 72);
            // The like button takes its own tap; a drag that starts on it scrolls the fights.
            widget::dragsList(go->findChild("btn"));
            return tip;
        };
        m_leftevaluateTip = make(widget::childAt(gameObject(), "left/evaluatepos"));
        m_rightevaluateTip = make(widget::childAt(gameObject(), "right/evaluatepos"));
    }
    templateCame();
}

void GuildBattleDetailResultCell::SetData(const GridData& data) {
    auto d = data.as<GuildBattleDetailRecordVo>();
    if (!d) {
        LoggerHelper::Error("GuildBattleDetailResultCell: a row that is no fight is not shown");
        return;
    }
    m_data = std::move(d);
    setUp();
    // Must follow the assignment of m_data, since the drawing can start from this call and uses
    // m_data without testing it.
    dataCame();
}

void GuildBattleDetailResultCell::drawWhenReady() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "GUILDBATTLE_LANGUAGE_SCHEDULE_INDEX_STR",
            {std::to_string(m_data->p_round)});
    // Result 1 is a win for the attacker, and any other value counts as the defender's win. With a
    // result of 2 the left side gets "lost_biao" and the right side "win_biao".
    const bool won = m_data->p_attack_result == 1;
    widget::setSprite(widget::spriteAt(go, "left/resultsp"), won ? "win_biao" : "lost_biao");
    widget::setSprite(widget::spriteAt(go, "right/resultsp"), won ? "lost_biao" : "win_biao");
    keyText(widget::labelAt(go, "left/levelLb"), "Common_LevelSymbol_Str",
            {std::to_string(m_data->p_attack.rolelevel)});
    keyText(widget::labelAt(go, "right/levelLb"), "Common_LevelSymbol_Str",
            {std::to_string(m_data->p_defense.rolelevel)});
    auto* leftName = widget::labelAt(go, "left/nameLb");
    widget::setPlayerText(leftName, m_data->p_attack.rolename);
    RoleUtil::setRoleNameByTitle(leftName, m_data->p_attack.role_title);
    widget::setPlayerText(widget::labelAt(go, "right/nameLb"), m_data->p_defense.rolename);
    if (m_leftevaluateTip) {
        m_leftevaluateTip->setEvaluateData(m_data->p_attack.roleid, 1, 0, false);
    }
    if (m_rightevaluateTip) {
        m_rightevaluateTip->setEvaluateData(m_data->p_defense.roleid, 1, 0, false);
    }
}

// The names are passed along with the video id, attacker first, because the request sent to the
// server has room for the id only.
void GuildBattleDetailResultCell::onClickCheck() {
    if (m_data && Global::get<GuildBattleManager>()) {
        Global::use<GuildBattleManager>().send_guild_war_hint_c2s(m_data->p_videoid, m_data->p_attack.rolename,
                                                                  m_data->p_defense.rolename);
    }
}

void GuildBattleDetailResultWnd::setData(std::shared_ptr<GuildBattleDetailRecordData> data,
                                         engine::GameObject* evaluateGo) {
    if (!data) {
        LoggerHelper::Error("GuildBattleDetailResultWnd: opened without fights; nothing is shown");
        return;
    }
    m_data = std::move(data);
    // Has to be stored before setUp and before the rows are set: the list's create callback reads
    // m_evaluateGo whenever it makes a cell.
    m_evaluateGo = evaluateGo;
    if (!m_isinit) {
        setUp();
    }
    showRecordRows(m_grid.get(), m_data->getOrderData());
}

void GuildBattleDetailResultWnd::setUp() {
    m_isinit = true;
    // The list keeps the callback, so it holds a Ref to the window and not a bare this. If the
    // window is gone when a cell is made, the cell gets a null template and goes without tips.
    engine::Ref<GuildBattleDetailResultWnd> self(this);
    auto onCreate = [self](engine::GameObject* cellGo) {
        if (cellGo && !cellGo->GetComponent<GuildBattleDetailResultCell>()) {
            cellGo->AddComponent<GuildBattleDetailResultCell>()->setRoleCell(self ? self->m_evaluateGo.get() : nullptr);
        }
    };
    const GridSetup rows =
        guildBattleFixedRows({.cellW = 494, .cellH = 127, .colNum = 2, .startX = 358, .startY = -31, .riskDis = 16});
    if (!setUpGuildBattleListWnd(m_grid, gameObject(), "GUILDBATTLE_LANGUAGE_DETAIL_TITLE_STR",
                                 WndNameDefine::GUILDBATTLE_DETAIL_RESULT_WND_NAME, "DetailResultCell", rows,
                                 onCreate)) {
        LoggerHelper::Error("GuildBattleDetailResultWnd: the layout has no list or no row; no fight is listed");
    }
}

// --- Registration ---

namespace {

// The record windows all open on the server's answer, read into the window's data; `show` hands
// the data (and the layouts, for a window that makes more from them) to the window.
template <class Wnd, class Data, class Msg, class Show>
void registerRecordWnd(std::string_view name, WindowLayer layer, engine::Ref<Wnd> GuildBattleManager::*slot,
                       std::string_view missing, Show show) {
    LayoutWindowCalls<Wnd> calls;
    // The lambda copies the string views, not their text, so the name and the message must outlive
    // the registration. The callers pass string literals and named constants. The window's name is
    // set before the argument check, so it is known even when the window opens without data.
    calls.opened = [name, missing, show](Wnd& w, const std::vector<engine::GameObject*>& objs, const Args& args) {
        w.setMyWndname(std::string(name));
        // The any_cast below throws when the argument holds another type, so the check must come
        // first. The cast is to a const reference, which reads the message without copying it.
        if (!argIs<Msg>(args, 0)) {
            LoggerHelper::Error(missing);
            return;
        }
        auto data = std::make_shared<Data>();
        data->initData(std::any_cast<const Msg&>(args[0]));
        show(w, std::move(data), objs);
    };
    registerWindow<Wnd>(name, layer, slot, std::move(calls));
}

} // namespace

// Must run before any of the three windows is opened by name. In each call the window, data and
// message types have to fit together, and the slot must be the Ref of that same window class.
void registerGuildBattleRecordWnds() {
    registerRecordWnd<GuildBattleCheckResultWnd, GuildBattleCheckResultData, qz_net::guild_war_return_self_report_s2c>(
        WndNameDefine::GUILDBATTLE_CHECK_RESULT_NAME, WindowLayer::Wnd, &GuildBattleManager::m_reportswnd,
        "GuildBattleCheckResultWnd: opened without reports; nothing is shown",
        [](auto& w, auto data, const auto&) { w.setData(std::move(data)); });
    registerRecordWnd<GuildBattleLastRecordWnd, GuildBattleLastRecordData, qz_net::guild_war_query_last_report_s2c>(
        WndNameDefine::GUILDBATTLE_LAST_RESULT_WND_NAME, WindowLayer::PopWnd, &GuildBattleManager::m_lastrecordwnd,
        "GuildBattleLastRecordWnd: opened without rounds; nothing is shown",
        [](auto& w, auto data, const auto&) { w.setData(std::move(data)); });
    // The second layout object is the template for the tips. With two layouts objs[1] is passed
    // on; with one, size() > 1 is false and the window gets nullptr, so its fights are listed
    // without tips.
    registerRecordWnd<GuildBattleDetailResultWnd, GuildBattleDetailRecordData, qz_net::guild_war_battle_details_s2c>(
        WndNameDefine::GUILDBATTLE_DETAIL_RESULT_WND_NAME, WindowLayer::PopWnd, &GuildBattleManager::m_detailresultwnd,
        "GuildBattleDetailResultWnd: opened without fights; nothing is shown",
        [](auto& w, auto data, const auto& objs) { w.setData(std::move(data), objs.size() > 1 ? objs[1] : nullptr); });
}

} // namespace kt

/*
 * Lists the gatherings the player can see, split into attack and defence tabs, beside a message
 * board tab. The window keeps the latest gathering message and the flag template; fillPanel hands
 * the message to the panel, which turns it into row objects, filters them by faction, sorts them
 * and gives them to the grid. A row needs both its template and its data before it draws, and an
 * attack row then refreshes its countdown in Update. Clicks on a row only send queries through
 * LeagueWarManager. The board tab opens once its message has arrived, so choosing it earlier sends
 * a request and leaves the current tab in place.
 */
#include "features/league_war/map/LeagueWarGatherWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/league/LeagueUtil.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "tables/RowLookup.h"
#include "tables/camp.h"
#include "tables/league.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

#include <algorithm>

namespace kt {

namespace {

using D = LeagueDefine;

using widget::keyText;

// A camp shown in a gathering row: its flag and name from the camp table.
void showCamp(LeagueFlagCell* flag, engine::ui::UILabel* name, int32_t force) {
    // An unknown camp returns before either widget is touched, so the caller need not check the id
    // first.
    const auto* row = Proto::findRow<Proto::force_proto>(int64_t{force}, "the camp of a gathering row is not drawn");
    if (!row) {
        return;
    }
    if (flag) {
        flag->setFlagData(LeagueFlagCellData(row->flagId, force));
    }
    widget::setText(name, UIUtils::lanStr(row->name_key.str()));
}

} // namespace

// Gathering rows.

float LeagueWarGatherCell::timeFill(int32_t total, int32_t left) {
    // Covers a city type that was not found, where the total is 0: the bar shows full and the
    // division by zero is avoided.
    if (total <= 0) {
        return 1.0f;
    }
    // With a total of 600 and 150 left the bar stands at 0.75. A left time above the total clamps
    // to 0 and a negative one to 1.
    return std::clamp(static_cast<float>(total - left) / static_cast<float>(total), 0.0f, 1.0f);
}

void LeagueWarGatherCell::init(engine::GameObject* flaggo) {
    engine::GameObject* go = gameObject();
    // Both sides build their flag from the same template, each under its own node.
    m_attackflagcell = makeLeagueFlagCell(flaggo, widget::childAt(go, "attacknode/attcktflagnode"));
    m_defenceflagcell = makeLeagueFlagCell(flaggo, widget::childAt(go, "defencenode/defenceflagnode"));
    keyText(widget::labelAt(go, "middlenode/timenode/gatherstrLb"), "LEAGUEWAR_GATHER_TIME_STR");
    widget::onRowClick(widget::childAt(go, "attacknode/attackactionBtn"), this,
                       [](LeagueWarGatherCell& c) { c.onClickAttackBtn(); });
    widget::onRowClick(widget::childAt(go, "defencenode/defenceactionBtn"), this,
                       [](LeagueWarGatherCell& c) { c.onClickDefenceBtn(); });
}

void LeagueWarGatherCell::setFlagCellGo(engine::GameObject* flaggo) {
    if (templateHasCome()) {
        return; // a row takes its flag template once
    }
    // The flag cells must exist before templateCame reports the template, because drawing may
    // follow from that call and fills them.
    init(flaggo);
    templateCame();
}

void LeagueWarGatherCell::SetData(const GridData& data) {
    auto vo = data.as<LeagueWarGatherVo>();
    // The type is checked before m_data is replaced, so a wrong entry leaves the row with its
    // earlier gathering and its buttons still act on that one.
    if (!vo) {
        LoggerHelper::Error("LeagueWarGatherCell: a row that is not a gathering is not shown");
        return;
    }
    // Stored before dataCame, since the drawing that call can set off reads m_data.
    m_data = std::move(vo);
    dataCame();
}

GridDataId LeagueWarGatherCell::GetDataId() {
    // A row without data answers 0.
    return GridDataId(int64_t{m_data ? m_data->p_gatherid : 0});
}

void LeagueWarGatherCell::updateUI() {
    if (!m_data) {
        return;
    }
    engine::GameObject* go = gameObject();
    const auto* city = leaguewar::cityRow(m_data->p_cityid);
    const auto* type = leaguewar::cityTypeRow(m_data->p_cityid);
    // Kept in a member because updateTime needs it again on later frames; it must be set before
    // updateTime is called further down. A missing type gives 0, which timeFill turns into a full
    // bar.
    m_totalgathertime = type ? type->gathertime : 0;
    const int32_t max = type ? type->maxlimit : 0;
    widget::setText(widget::labelAt(go, "middlenode/citynameLb"), city ? UIUtils::lanStr(city->namekey.str()) : "");
    const bool attacks = m_data->p_self_faction == static_cast<int32_t>(D::LeagueWarFactionState::ATTACK);
    auto* attackNum = widget::labelAt(go, "attacknode/attacknumLb");
    widget::show(attackNum, attacks);
    widget::setText(attackNum, UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR",
                                               {std::to_string(m_data->p_attack_member_count), std::to_string(max)}));
    widget::setText(widget::labelAt(go, "defencenode/defencennumLb"),
                    UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR",
                                    {std::to_string(m_data->p_defense_member_count), std::to_string(max)}));
    auto* attackName = widget::labelAt(go, "attacknode/attacknameLb");
    auto* defenceName = widget::labelAt(go, "defencenode/defencenameLb");
    // A league gathering carries its flag and name in the message, while the other kind carries
    // only a camp number that showCamp looks up in the table.
    if (m_data->p_type == static_cast<int32_t>(D::LeagueGatherType::LEAGUE)) {
        if (m_defenceflagcell) {
            m_defenceflagcell->setFlagData(
                LeagueFlagCellData(m_data->p_defencebase.p_flag, m_data->p_defencebase.p_force));
        }
        widget::setPlayerText(defenceName, m_data->p_defencebase.p_name);
        if (attacks) {
            if (m_attackflagcell) {
                m_attackflagcell->setFlagData(
                    LeagueFlagCellData(m_data->p_attackbase.p_flag, m_data->p_attackbase.p_force));
            }
            widget::setPlayerText(attackName, m_data->p_attackbase.p_name);
        }
    } else {
        showCamp(m_defenceflagcell.get(), defenceName, m_data->p_defencebase.p_force);
        if (attacks) {
            showCamp(m_attackflagcell.get(), attackName, m_data->p_attackbase.p_force);
        }
    }
    engine::GameObject* timenode = widget::childAt(go, "middlenode/timenode");
    engine::GameObject* attackBtn = widget::childAt(go, "attacknode/attackactionBtn");
    engine::GameObject* defenceBtn = widget::childAt(go, "defencenode/defenceactionBtn");
    // A row can be given another gathering later, so the flag, the time node and the defence
    // button are set for both cases; leaving one out would let the previous gathering show
    // through.
    widget::show(m_attackflagcell.get(), attacks);
    if (attacks) {
        keyText(widget::labelAt(attackBtn, "btnLb"), "MUTIL_TEAM_JOIN_STR");
        widget::show(timenode, true);
        // Fills the countdown at once instead of leaving the old text until the next Update.
        updateTime();
        widget::show(defenceBtn, false);
    } else {
        widget::show(timenode, false);
        // On a defence row this button no longer joins: onClickAttackBtn then asks for the list of
        // attackers, and joining moves to the defence button.
        keyText(widget::labelAt(attackBtn, "btnLb"), "COMMON_DETAIL_STR");
        widget::show(defenceBtn, true);
        keyText(widget::labelAt(defenceBtn, "btnLb"), "MUTIL_TEAM_JOIN_STR");
        // The attacker's name is not written above for a defence row, so this text takes its
        // place.
        keyText(attackName, "COMMON_ENERGY_STR");
    }
    // Exactly one of the two backgrounds shows, depending on whether the gathering is the player's
    // own.
    const bool own = m_data->getIsSelfGather();
    widget::show(widget::childAt(go, "campbgSp2"), own);
    widget::show(widget::childAt(go, "leaguebgSp"), !own);
}

void LeagueWarGatherCell::updateTime() {
    // Update calls this for ready rows of both kinds, but only attack rows show the time node, so
    // the others stop here.
    if (!m_data || m_data->p_self_faction != static_cast<int32_t>(D::LeagueWarFactionState::ATTACK)) {
        return;
    }
    const int32_t left = m_data->getGatherLefttime();
    engine::GameObject* bar = widget::childAt(gameObject(), "middlenode/timenode/timeParBg");
    widget::setText(widget::labelAt(bar, "timeLb"), ServerDataTimeManager::getHaveDayInfoTime(left));
    if (auto* fore = widget::spriteAt(bar, "timeParFore")) {
        fore->setFillAmount(timeFill(m_totalgathertime, left));
    }
}

void LeagueWarGatherCell::Update() {
    if (getIsReady()) {
        updateTime();
    }
}

void LeagueWarGatherCell::onClickAttackBtn() {
    if (!m_data) {
        return;
    }
    // Must test the same faction as updateUI, which sets this button's caption; otherwise the
    // caption and the query sent would disagree.
    if (m_data->p_self_faction == static_cast<int32_t>(D::LeagueWarFactionState::ATTACK)) {
        Global::use<LeagueWarManager>().send_league_war_query_gather_c2s(m_data->p_gatherid, m_data->p_cityid);
    } else {
        Global::use<LeagueWarManager>().send_league_war_query_gather_attack_list_c2s(m_data->p_gatherid);
    }
}

void LeagueWarGatherCell::onClickDefenceBtn() {
    if (m_data) {
        Global::use<LeagueWarManager>().send_league_war_query_gather_c2s(m_data->p_gatherid, m_data->p_cityid);
    }
}

// Gathering panel.

int32_t LeagueWarGatherPanel::compareGather(const LeagueWarGatherVo& a, const LeagueWarGatherVo& b) {
    // Own gatherings come first, then the lower type, then the lower id: an own gathering with id
    // 9 stands before another's with id 2. Comparing directly instead of subtracting avoids
    // overflow.
    const bool sa = a.getIsSelfGather();
    const bool sb = b.getIsSelfGather();
    if (sa != sb) {
        return sa ? -1 : 1;
    }
    if (a.p_type != b.p_type) {
        return a.p_type < b.p_type ? -1 : 1;
    }
    if (a.p_gatherid != b.p_gatherid) {
        return a.p_gatherid < b.p_gatherid ? -1 : 1;
    }
    return 0;
}

void LeagueWarGatherPanel::init() {
    engine::GameObject* go = gameObject();
    engine::GameObject* attack = widget::childAt(go, "tag/attackBtn");
    engine::GameObject* defence = widget::childAt(go, "tag/defenceBtn");
    keyText(widget::labelAt(attack, "btnLb"), "COMMON_ATTACK_STR");
    keyText(widget::labelAt(defence, "btnLb"), "COMMON_DEFENCE_STR");
    m_attacktipSp = widget::childAt(attack, "tipSp");
    m_defencetipSp = widget::childAt(defence, "tipSp");
    m_emptyLb = widget::childAt(go, "emptytipLb");
    keyText(widget::labelAt(go, "emptytipLb"), "LEAGUEWAR_GATHER_EMPTY_STR");
    m_tabBar->isSetEnabled = false;
    // The order of adding gives the tabs their index, so attack must stay before defence to match
    // FIRST_ATTACK_TAG and SECOND_DEFENCE_TAG.
    for (engine::GameObject* b : {attack, defence}) {
        if (auto* btn = b ? b->GetComponent<engine::ui::UIButton>() : nullptr) {
            m_tabBar->addBtn(btn);
        } else {
            LoggerHelper::Error("LeagueWarGatherPanel: the layout lacks a side tab");
        }
    }
    // Connected before drawWhenReady selects the first tab, since that selection has to reach
    // onSelectTab for the list to be filled.
    m_subs += m_tabBar->OnTabChange.connect(*this, [this](int32_t i) { onSelectTab(i); });
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    engine::GameObject* cellTmpl = widget::childAt(go, "GatherCell");
    // Returning here leaves m_grid null, which updateShowPanel tests; the tabs and the empty
    // notice keep working.
    if (!content || !cellTmpl) {
        LoggerHelper::Error("LeagueWarGatherPanel: the layout has no list or no row; no gathering is listed");
        return;
    }
    cellTmpl->SetActive(false);
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 400,
                      .cellH = 138,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = 8,
                      .startY = -72,
                      .riskDis = -10,
                      .totaladd = false,
                      .cellPrefabObj = cellTmpl});
    engine::Ref<LeagueWarGatherPanel> self(this);
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        if (!cellGo) {
            return;
        }
        // A template that already carries the component is used as it is, so a row does not end up
        // with two.
        auto* cell = cellGo->GetComponent<LeagueWarGatherCell>();
        if (!cell) {
            cell = cellGo->AddComponent<LeagueWarGatherCell>();
        }
        cell->setFlagCellGo(self ? self->p_flagcellGo.get() : nullptr);
    });
    // The cell callback is added before this call, so cells created during init also get their
    // flag template.
    grid->init();
    m_grid = grid;
}

void LeagueWarGatherPanel::rebuild(const qz_net::league_war_self_gather_list_s2c& data) {
    // Each message gives new row objects. Rows still on screen hold their old ones through shared
    // pointers until the grid gets the next list.
    m_gatherdatas.clear();
    for (const auto& d : data.gather_data_list) {
        m_gatherdatas.push_back(std::make_shared<LeagueWarGatherVo>(d));
    }
}

void LeagueWarGatherPanel::setData(const std::shared_ptr<const qz_net::league_war_self_gather_list_s2c>& data) {
    if (data) {
        rebuild(*data);
    } else {
        // A null message counts as an empty list, and dataCame still runs, so the panel can open
        // and show its empty notice.
        m_gatherdatas.clear();
    }
    dataCame([this] { init(); });
}

void LeagueWarGatherPanel::drawWhenReady() {
    // No rows are drawn directly here: the selection comes back through OnTabChange to
    // onSelectTab, which fills the list.
    m_tabBar->SetCrtTabIndex(FIRST_ATTACK_TAG);
    updateTipVisible();
}

void LeagueWarGatherPanel::onUpdateGather(const std::shared_ptr<const qz_net::league_war_self_gather_list_s2c>& data) {
    // An update that comes too early is dropped by the panel only; the window has stored it and
    // passes it on in fillPanel.
    if (!getIsReady() || !data) {
        return;
    }
    rebuild(*data);
    // Redraws the tab the player is on, and false marks this as a refresh and not a newly chosen
    // tab.
    updateShowPanel(m_currentTab, false);
}

void LeagueWarGatherPanel::onSelectTab(int32_t index) {
    if (index == m_currentTab) {
        return;
    }
    m_currentTab = index;
    m_tabBar->OnSetSelected(index, "jiugongge_shangyeqian_dq", "jiugongge_shangyeqian_ct");
    updateShowPanel(index, true);
}

std::vector<std::shared_ptr<LeagueWarGatherVo>> LeagueWarGatherPanel::getGagherData(int32_t faction) const {
    std::vector<std::shared_ptr<LeagueWarGatherVo>> out;
    for (const auto& g : m_gatherdatas) {
        if (g->p_self_faction == faction) {
            out.push_back(g);
        }
    }
    // The stable sort keeps the message order for entries that compare as equal.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return compareGather(*a, *b) < 0; });
    return out;
}

void LeagueWarGatherPanel::updateShowPanel(int32_t index, bool init) {
    // Any index other than the defence tab, including an unset one, falls back to the attack list.
    const int32_t faction = index == SECOND_DEFENCE_TAG ? static_cast<int32_t>(D::LeagueWarFactionState::DEFEND)
                                                        : static_cast<int32_t>(D::LeagueWarFactionState::ATTACK);
    const auto rows = getGagherData(faction);
    GridDataList list;
    for (const auto& r : rows) {
        list.emplace_back(r);
    }
    if (m_grid) {
        if (init) {
            m_grid->SetData(std::move(list));
        } else {
            m_grid->SetData(std::move(list), 0, false, false);
        }
    }
    // Asks rows and not list, because list may have been moved into the grid by now.
    widget::show(m_emptyLb.get(), rows.empty());
}

bool LeagueWarGatherPanel::getIsInGather(int32_t faction) const {
    if (!dataHasCome()) {
        return false;
    }
    // Looks through both factions' gatherings whatever tab is showing, so each side tab can have
    // its own mark; an empty list gives false.
    return std::any_of(m_gatherdatas.begin(), m_gatherdatas.end(),
                       [&](const auto& g) { return g->p_self_faction == faction && g->getIsSelfGather(); });
}

void LeagueWarGatherPanel::updateTipVisible() {
    if (!getIsReady()) {
        return;
    }
    widget::show(m_attacktipSp.get(), getIsInGather(static_cast<int32_t>(D::LeagueWarFactionState::ATTACK)));
    widget::show(m_defencetipSp.get(), getIsInGather(static_cast<int32_t>(D::LeagueWarFactionState::DEFEND)));
}

void LeagueWarGatherPanel::resetDepth(int32_t depth) {
    widget::setPanelDepth(gameObject(), "contentview", depth);
}

// Window.

void LeagueWarGatherWnd::init() {
    initFrame("LEAGUEWAR_GATHER_WND_TITLE_STR", "LEAGUEWAR_CITY_TAG_INFO_STR");
    m_gathertip = widget::childAt(m_node.get(), "toppanel/lefttag/btn2/tipsp");
    // Without this node m_panels has no entry 1, gatherPanel() returns null, and its callers skip
    // the panel.
    if (engine::GameObject* panelGo = widget::childAt(m_node.get(), "LeagueGatherPanel")) {
        auto* panel = panelGo->AddComponent<LeagueWarGatherPanel>();
        // Must be set before the panel gets its data, because the grid's rows take their flag
        // template from it when they are created and accept one only once.
        panel->p_flagcellGo = m_flagGo;
        m_panels[1] = panel;
    }
}

void LeagueWarGatherWnd::setData(std::shared_ptr<const qz_net::league_war_self_gather_list_s2c> msgdata,
                                 engine::GameObject* flagcellgo) {
    // Message and template are stored before dataCame, since init passes m_flagGo on to the panel.
    m_data = std::move(msgdata);
    m_flagGo = flagcellgo;
    dataCame([this] { init(); });
}

void LeagueWarGatherWnd::initWnd(int32_t firsttag) {
    m_tabbar->SetCrtTabIndex(firsttag);
    updateTipVisible(static_cast<int32_t>(D::LeagueWarTipUpdateType::HadGather));
}

void LeagueWarGatherWnd::onSelectTab(int32_t index) {
    if (!isTab(index)) {
        return;
    }
    // The board's message is fetched on demand. m_currentTab stays unchanged here, so when the
    // reply arrives onRecvBoardMessage can call this again with 0 and get through.
    if (index == 0 && !m_boarddata) {
        Global::use<LeagueWarMsgManager>().send_force_letter_check_board_c2s();
        // Puts the highlight back on the tab still showing. When the window opens straight on the
        // board there is no earlier tab, so nothing is restored.
        if (m_currentTab >= 0) {
            m_tabbar->OnSetSelected(m_currentTab);
        }
        return;
    }
    if (index == m_currentTab) {
        return;
    }
    m_currentTab = index;
    m_tabbar->OnSetSelected(index);
    updateShowPanel();
}

void LeagueWarGatherWnd::onUpdateGather(const std::shared_ptr<const qz_net::league_war_self_gather_list_s2c>& data) {
    // Stored even before the window is ready, so a panel filled later starts from the newest
    // message.
    m_data = data;
    if (getIsReady()) {
        if (auto* p = gatherPanel()) {
            p->onUpdateGather(data);
        }
    }
}

void LeagueWarGatherWnd::onRecvBoardMessage(
    const std::shared_ptr<const qz_net::force_letter_board_message_s2c>& board) {
    // Must be set before onSelectTab(0), which would otherwise send the request again.
    m_boarddata = board;
    if (getIsReady()) {
        onSelectTab(0);
    }
}

void LeagueWarGatherWnd::updateTipVisible(int32_t type) {
    // Other kinds of tip update are ignored, as is a call before the window's nodes are ready.
    if (type != static_cast<int32_t>(D::LeagueWarTipUpdateType::HadGather) || !getIsReady()) {
        return;
    }
    if (auto* p = gatherPanel()) {
        p->updateTipVisible();
    }
    // A gathering id of 0 means the player is in none, so the mark on the window tab is hidden.
    widget::show(m_gathertip.get(), Global::use<LeagueWarManager>().data().p_gatherid != 0);
}

void LeagueWarGatherWnd::resetTabPanelDepth(int32_t depth) {
    if (auto* g = gatherPanel()) {
        g->resetDepth(depth);
    }
}

LeagueWarGatherPanel* LeagueWarGatherWnd::gatherPanel() const {
    // Uses find because square brackets on a map would insert an empty entry and cannot be called
    // from a const method.
    auto it = m_panels.find(1);
    return it == m_panels.end() ? nullptr : dynamic_cast<LeagueWarGatherPanel*>(it->second.get());
}

void LeagueWarGatherWnd::fillPanel(int32_t key) {
    if (key == 1) {
        if (auto* p = gatherPanel()) {
            // m_data may be null here; the panel then shows an empty list.
            p->setData(m_data);
        }
    } else if (auto* board = boardPanel(); board && m_boarddata) {
        board->setData(m_boarddata->boards);
    }
}

std::string_view LeagueWarGatherWnd::boardOwner() const {
    return WndNameDefine::LEAGUEWAR_GATHER_WND;
}

} // namespace kt

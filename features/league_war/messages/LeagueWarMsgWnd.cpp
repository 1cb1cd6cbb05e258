/*
 * Builds the letter box window from one message and draws its war event tab. The window keeps the
 * whole message, and fillPanel hands each tab its part: the events to the event panel, the boards
 * to the board panel. The event panel wraps each event in a shared row object and gives the rows
 * to a grid, whose cells draw themselves in SetData. Drawing is left to drawWhenReady in both the
 * window and the panel, so the data setters only store what came and start the set-up.
 */
#include "features/league_war/messages/LeagueWarMsgWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "tables/league.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

namespace kt {

namespace {

using Tip = LeagueDefine::LeagueWarLetterTipType;

using widget::keyText;

} // namespace

void LeagueWarEventMsgCell::SetData(const GridData& data) {
    // A row of another type leaves m_data null, after which GetDataId answers 0 and the go button
    // does nothing.
    m_data = data.as<LeagueWarMsgWarEventVo>();
    if (!m_data) {
        LoggerHelper::Error("LeagueWarEventMsgCell: a row that is no war event is not shown");
        return;
    }
    engine::GameObject* go = gameObject();
    // Caption and handler are set once, however often SetData runs. The handler reads m_data at
    // the click, so it leads to the city of the row shown at that moment.
    if (!m_isinit) {
        m_isinit = true;
        keyText(widget::labelAt(go, "goBtn/btnLb"), "RACING_LANGUAGE_GOCHANGLE_STR");
        if (engine::GameObject* btn = widget::childAt(go, "goBtn")) {
            widget::onRowClick(btn, this, [](LeagueWarEventMsgCell& s) { s.onClickGo(); });
        }
    }
    const auto* city = leaguewar::cityRow(m_data->p_city);
    const auto* type = leaguewar::cityTypeRow(m_data->p_city);
    // An unknown city is logged but the row is still drawn, with an empty name between the colour
    // marks.
    if (!city) {
        LoggerHelper::ErrorF("league_city_proto has no row {}; the war event names no city", m_data->p_city);
    }
    const std::string cityName = HtmlUtils::getWidgetColorText(
        city ? UIUtils::lanStr(city->namekey.str()) : std::string(), ColorDefine::NORMALNUMCOLOR_HTML);
    widget::setText(widget::labelAt(go, "citynameLb"), cityName);
    // The coloured name is put into the sentence whole, so an attack on Stonebridge reads "Your
    // league attacked [EEC47E]Stonebridge[-]."
    widget::setText(
        widget::labelAt(go, "sideLb"),
        UIUtils::lanStr(m_data->getIsAttack() ? "LEAGUE_MSG_ATTACK_TIP_STR" : "LEAGUE_MSG_DEFENT_TIP_STR", {cityName}));
    // The limit belongs to the city's type, not to the event: 4 members in a city for 10 give
    // (4/10), and a city without a type row gives a limit of 0.
    const std::string count =
        UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR",
                        {std::to_string(m_data->p_cur_member_count), std::to_string(type ? type->maxlimit : 0)});
    widget::setText(widget::labelAt(go, "numLb"),
                    UIUtils::lanStr("LEAGUE_MSG_SELF_NUM_TIP_STR",
                                    {HtmlUtils::getWidgetColorText(count, ColorDefine::NORMALNUMCOLOR_HTML)}));
    widget::setText(widget::labelAt(go, "timeLb"),
                    Global::get<ServerDataTimeManager>()
                        ? Global::get<ServerDataTimeManager>()->getofflineTimeByTimeStamp(m_data->p_timestamp)
                        : std::string());
}

GridDataId LeagueWarEventMsgCell::GetDataId() {
    return GridDataId(int64_t{m_data ? m_data->p_id : 0});
}

void LeagueWarEventMsgCell::onClickGo() {
    if (m_data && Global::get<LeagueWarManager>()) {
        Global::use<LeagueWarManager>().JoinCampScene(m_data->p_city, nullptr, true);
    }
}

void LeagueWarEventMsgPanel::init() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "contentnode/emptytipLb"), "LEAGUE_MSG_EVENT_EMPTY_STR");
    engine::GameObject* tmpl = widget::childAt(go, "contentnode/LeagueWarMsgCell");
    engine::GameObject* content = widget::childAt(go, "contentnode/contentview/content");
    if (!tmpl || !content) {
        LoggerHelper::Error("LeagueWarEventMsgPanel: the layout has no list or no row; no event is listed");
        return;
    }
    // The layout's own row serves as the template for the grid's cells, so it is hidden and never
    // drawn as an event.
    tmpl->SetActive(false);
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 840,
                      .cellH = 118,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = 0,
                      .startY = -58,
                      .riskDis = -10,
                      .changePageDis = 100,
                      .totaladd = false,
                      .cellPrefabObj = tmpl});
    // Added before grid->init(), so that cells made during it get their component too.
    // GetOrAddComponent keeps an object from carrying two.
    grid->OnCreateCell.add([](engine::GameObject* cellGo) {
        if (cellGo) {
            cellGo->GetOrAddComponent<LeagueWarEventMsgCell>();
        }
    });
    grid->init();
    // Stays null when the layout has no list or row, which is why drawWhenReady tests it.
    m_grid = grid;
}

void LeagueWarEventMsgPanel::setData(const std::vector<qz_net::l_war_event>& datas) {
    // The lambda holds datas by reference, so it may run only while this call lasts.
    firstDataCame([this, &datas] {
        for (const auto& e : datas) {
            m_datas.push_back(std::make_shared<LeagueWarMsgWarEventVo>(e));
        }
        init();
    });
}

void LeagueWarEventMsgPanel::drawWhenReady() {
    GridDataList rows;
    for (const auto& d : m_datas) {
        rows.emplace_back(d);
    }
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
    // The tip depends on the events alone and is set even when there is no grid.
    widget::show(widget::childAt(gameObject(), "contentnode/emptytipLb"), m_datas.empty());
}

void LeagueWarEventMsgPanel::resetDepth(int32_t depth) {
    widget::setPanelDepth(gameObject(), "contentnode/contentview", depth);
}

void LeagueWarMsgWnd::init() {
    initFrame("LEAGUE_MSG_TITLE_STR", "LEAGUE_MSG_TAG_STR");
    // Key 1 is the event tab. Its panel is part of the window's layout, so the component is added
    // here instead of being loaded on first use like the board.
    if (engine::GameObject* panelGo = widget::childAt(m_node.get(), "LeagueMsgPanel")) {
        m_panels[1] = panelGo->AddComponent<LeagueWarEventMsgPanel>();
    }
}

void LeagueWarMsgWnd::setData(std::shared_ptr<const qz_net::force_letter_content_s2c> msgdata) {
    if (!msgdata) {
        LoggerHelper::Error("LeagueWarMsgWnd: opened without the letter box; nothing is shown");
        return;
    }
    // Stored before dataCame, since fillPanel reads the events and boards out of it.
    m_data = std::move(msgdata);
    dataCame([this] { init(); });
}

void LeagueWarMsgWnd::initWnd(int32_t firsttag) {
    m_tabbar->SetCrtTabIndex(firsttag);
    updateTipVisible(Tip::NEWMESSAGE);
    updateTipVisible(Tip::NEWEVENT);
}

void LeagueWarMsgWnd::onSelectTab(int32_t index) {
    // Choosing the current tab again, or an index that is no tab, leaves the panels as they are.
    if (index == m_currentTab || !isTab(index)) {
        return;
    }
    m_currentTab = index;
    m_tabbar->OnSetSelected(index);
    updateShowPanel();
}

void LeagueWarMsgWnd::fillPanel(int32_t key) {
    // Every key other than 1 goes to the board panel.
    if (key == 1) {
        if (auto* p = eventPanel()) {
            p->setData(m_data->events);
        }
    } else if (auto* board = boardPanel()) {
        board->setData(m_data->boards);
    }
}

std::string_view LeagueWarMsgWnd::boardOwner() const {
    return LeagueWarMsgManager::MSG_WND;
}

void LeagueWarMsgWnd::updateTipVisible(Tip type) {
    // A flag that changes before the window is ready is not lost: initWnd calls this for both dots
    // once it draws, and the flags are read from the manager each time.
    if (!getIsReady()) {
        return;
    }
    engine::GameObject* tags = widget::childAt(m_node.get(), "toppanel/lefttag");
    if (type == Tip::NEWMESSAGE) {
        widget::show(widget::childAt(tags, "btn1/tipsp"), Global::use<LeagueWarMsgManager>().data().m_board_tag == 1);
    } else if (type == Tip::NEWEVENT) {
        widget::show(widget::childAt(tags, "btn2/tipsp"), Global::use<LeagueWarMsgManager>().data().m_event_tag == 1);
    }
}

void LeagueWarMsgWnd::resetTabPanelDepth(int32_t depth) {
    if (auto* e = eventPanel()) {
        e->resetDepth(depth);
    }
}

LeagueWarEventMsgPanel* LeagueWarMsgWnd::eventPanel() const {
    auto it = m_panels.find(1);
    // Null both before init has added the panel and when key 1 holds a panel of another type, so
    // callers test the result.
    return it == m_panels.end() ? nullptr : dynamic_cast<LeagueWarEventMsgPanel*>(it->second.get());
}

} // namespace kt

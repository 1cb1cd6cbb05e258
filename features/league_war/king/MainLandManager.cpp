/*
 * Keeps the player's mainland position and the god force up to date, and runs the appointment and
 * history windows. Server answers reach the manager through the packet's subscriptions; those
 * meant for a window open it by name with a shared copy of the message as argument. The window
 * stores that message, sets up its grid once the layout is there, and turns the entries into
 * sorted rows for its cells. A tapped position travels back from cell to window to manager as a
 * request, and the success answer closes the windows.
 */
#include "features/league_war/king/MainLandManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/MainLandDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "features/camp/AppointGrid.h"
#include "features/items/ItemTipWidgets.h"
#include "features/league/LeagueWndSupport.h"
#include "features/league_war/LeagueWarManager.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <climits>

namespace kt {

namespace {

// Kept as a plain int so it can be compared with p_position. mainlandAppointList adds this entry
// itself, and its cell shows no count of places left.
constexpr int32_t MEMBER = static_cast<int32_t>(MainLandDefine::Position::MEMBER);

// Proto::mayLack marks a missing row as acceptable, so callers must test the result for null.
const Proto::mainland_pos_protoItem* posRow(int32_t position) {
    return Proto::findRow<Proto::mainland_pos_proto>(position, Proto::mayLack);
}

// Positions without a row sort after every listed one.
int32_t posOrder(int32_t position) {
    const auto* row = posRow(position);
    return row ? row->order : INT32_MAX;
}

// A position without a row gives an empty name, so the button stays blank and the list is still
// drawn.
std::string posName(const Proto::RowKey& position) {
    const auto* row = Proto::findRow<Proto::mainland_pos_proto>(position, "the position has no name");
    if (!row) {
        return {};
    }
    return UIUtils::lanStr(row->namekey.str());
}

using widget::keyText;

using leaguewnd::hideWindow;

using leaguewnd::openWindow;

// GetOrAddComponent lets this run again on the same object without stacking a second tip on it.
void forceMedalTip(engine::GameObject* go) {
    if (go) {
        go->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::FORCEMEDAL, ITEM_TIP_OFFSET_Y, true);
    }
}

} // namespace

// A season without data has no date to show, so the text is empty and no zero timestamp is
// formatted.
std::string MainLandEpicVo::getShowTime() const {
    return p_ishavedata ? TimeUtils::formatTime("yy/MM/dd", p_unity_timestamp) : std::string();
}

// Positions are sorted by their table order, and the stable sort keeps the message's order among
// equals, including those with no row. Orders 3, 1 and none come out as 1, 3, none, then MEMBER.
std::vector<MainLandLeftPosLeftVo> mainlandAppointList(const std::vector<MainLandLeftPosLeftVo>& left) {
    std::vector<MainLandLeftPosLeftVo> out = left;
    std::stable_sort(out.begin(), out.end(), [](const MainLandLeftPosLeftVo& a, const MainLandLeftPosLeftVo& b) {
        return posOrder(a.p_position) < posOrder(b.p_position);
    });
    // Added after the sort so that it stays last whatever its own order says. An empty message
    // still yields this one row.
    out.emplace_back(MEMBER, 0);
    return out;
}

// Told seasons are sorted upwards and the running one is added after them: seasons 2, 1, 3 give 1,
// 2, 3, 4, and an empty list gives just season 1. The count is capped before 1 is added, so the
// number cannot overflow.
std::vector<MainLandEpicVo> mainlandHistoryList(const qz_net::mainland_epic_s2c& msg) {
    std::vector<MainLandEpicVo> out;
    out.reserve(msg.list.size() + 1);
    for (const auto& e : msg.list) {
        out.emplace_back(e);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const MainLandEpicVo& a, const MainLandEpicVo& b) { return a.p_season < b.p_season; });
    // The running season is numbered by the count of seasons told, as the server numbers it.
    out.emplace_back(static_cast<int32_t>(std::min<size_t>(msg.list.size(), INT32_MAX - 1) + 1));
    return out;
}

// Packet.

MainLandPacket::MainLandPacket(MainLandManager* mgr) : ManagerPacket(mgr) {
    // Each subscription is added to m_subs, which holds them together for as long as the packet
    // keeps it. A new message needs both a handler in the manager and a line here, or it never
    // arrives.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // The mainland's errors and its position list are answered by the camp manager, which shows
    // the error text and keeps the list for its position window.
    m_subs += d->on(m_mgr, &M::recv_mainland_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_mainland_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_mainland_position_left_s2c);
    m_subs += d->on(m_mgr, &M::recv_mainland_position_appoint_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_mainland_position_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_mainland_god_force_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_mainland_epic_s2c);
    m_subs += d->on(m_mgr, &M::recv_mainland_god_s2c);
}

// The reply, mainland_position_left_s2c, carries the role id back together with the free places
// and opens the appointment window.
void MainLandPacket::send_mainland_query_position_left_c2s(int64_t roleid) {
    sendRequest(qz_net::mainland_query_position_left_c2s(roleid), true);
}
void MainLandPacket::send_mainland_position_appoint_c2s(int64_t roleid, int32_t position) {
    sendRequest(qz_net::mainland_position_appoint_c2s(roleid, position), true);
}
void MainLandPacket::send_mainland_position_list_c2s() {
    sendRequest(qz_net::mainland_position_list_c2s{}, true);
}
void MainLandPacket::send_mainland_epic_c2s() {
    sendRequest(qz_net::mainland_epic_c2s{}, true);
}
// The reply does not open a window directly; recv_mainland_god_s2c uses it to enter the king
// scene.
void MainLandPacket::send_mainland_query_god_c2s() {
    sendRequest(qz_net::mainland_query_god_c2s{}, true);
}

// Manager.

MainLandManager::MainLandManager() : m_packet(this) {
    // Both callbacks expect a shared_ptr to the const message, exactly as the recv_ handlers build
    // it. Any other type fails argIs and reaches setData as null, which logs an error and shows
    // nothing.
    WindowCalls<MainLandAppointWnd> appoint;
    appoint.opened = [](MainLandAppointWnd& w, const Args& args) {
        using Msg = std::shared_ptr<const qz_net::mainland_position_left_s2c>;
        w.setMyWndname(std::string(WndNameDefine::MAINLAND_APPOINT_WND));
        w.setData(argIs<Msg>(args, 0) ? std::any_cast<Msg>(args[0]) : nullptr);
    };
    registerWindow<MainLandAppointWnd>(WndNameDefine::MAINLAND_APPOINT_WND, WindowLayer::Wnd,
                                       &MainLandManager::m_appointwnd, std::move(appoint));
    WindowCalls<MainLandHistoryWnd> history;
    history.opened = [](MainLandHistoryWnd& w, const Args& args) {
        using Msg = std::shared_ptr<const qz_net::mainland_epic_s2c>;
        w.setMyWndname(std::string(WndNameDefine::MAINLAND_HISTORY_WND));
        w.setData(argIs<Msg>(args, 0) ? std::any_cast<Msg>(args[0]) : nullptr);
    };
    registerWindow<MainLandHistoryWnd>(WndNameDefine::MAINLAND_HISTORY_WND, WindowLayer::Wnd,
                                       &MainLandManager::m_historywnd, std::move(history));
}

MainLandManager::~MainLandManager() = default;

// The title is looked up through the fixed king row, so it always matches the name that position
// has in the table.
std::string MainLandManager::getKingStr() {
    return posName(Proto::fixed_rows::MAINLAND_KING.key);
}

// Sets both fields at once, as the reinit message does; the two update messages below change one
// field each and leave the other as it was.
void MainLandManager::recv_mainland_init_s2c(const qz_net::mainland_init_s2c& msg) {
    m_data.p_position = msg.position;
    m_data.p_god_force = msg.god_force;
}

void MainLandManager::recv_mainland_reinit_s2c(const qz_net::mainland_reinit_s2c& msg) {
    m_data.p_position = msg.position;
    m_data.p_god_force = msg.god_force;
}

void MainLandManager::recv_mainland_position_left_s2c(const qz_net::mainland_position_left_s2c& msg) {
    // An open window keeps the member it was opened for.
    openWindow(WndNameDefine::MAINLAND_APPOINT_WND,
               Args{std::make_shared<const qz_net::mainland_position_left_s2c>(msg)});
}

// Nothing in the message is read: its arrival alone means success. The appointment window is
// closed along with the position and role windows, which would otherwise stay open with the state
// from before the appointment.
void MainLandManager::recv_mainland_position_appoint_success_s2c(const qz_net::mainland_position_appoint_success_s2c&) {
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("MAINLAND_APPOOINT_SUCCESS_TIP_STR");
    hideWindow(WndNameDefine::MAINLAND_APPOINT_WND);
    hideWindow(WndNameDefine::LEAGUE_POSITIONACTION_WND);
    hideWindow(WndNameDefine::CAMP_POSITION_LIST_WND);
    hideWindow(WndNameDefine::CHECK_ROLE_WND_NAME);
}

void MainLandManager::recv_mainland_position_update_s2c(const qz_net::mainland_position_update_s2c& msg) {
    m_data.p_position = msg.position;
}

void MainLandManager::recv_mainland_god_force_update_s2c(const qz_net::mainland_god_force_update_s2c& msg) {
    m_data.p_god_force = msg.god_force;
}

void MainLandManager::recv_mainland_epic_s2c(const qz_net::mainland_epic_s2c& msg) {
    // The message is copied because the window draws after this handler has returned.
    openWindow(WndNameDefine::MAINLAND_HISTORY_WND, Args{std::make_shared<const qz_net::mainland_epic_s2c>(msg)});
}

void MainLandManager::recv_mainland_god_s2c(const qz_net::mainland_god_s2c& msg) {
    // The whole message goes to the league war manager, as the king scene has to be entered before
    // its window can show the king.
    Global::use<LeagueWarManager>().JoinKingScene(msg, nullptr);
}

// Appointment window.

void MainLandAppointCell::init() {
    // SetData runs each time the grid gives the cell a row; without this flag every run would add
    // another click handler, and one tap would send several requests.
    if (is_init) {
        return;
    }
    is_init = true;
    if (engine::GameObject* btn = widget::childAt(gameObject(), "posBtn")) {
        widget::onRowClick(btn, this, [](MainLandAppointCell& c) { c.onClick(); });
    }
}

void MainLandAppointCell::SetData(const GridData& data) {
    auto vo = data.as<MainLandLeftPosLeftVo>();
    // Checked before m_data is replaced, so a wrong row leaves the cell with its former position
    // and text.
    if (!vo) {
        LoggerHelper::Error("MainLandAppointCell: a row that is no mainland position is not shown");
        return;
    }
    m_data = std::move(vo);
    init();
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "posBtn/btnLb"), posName(m_data->p_position));
    auto* left = widget::labelAt(go, "leftLb");
    // Visibility is set both ways each time since cells are reused: one that showed MEMBER must
    // bring the label back when it next shows a position with 2 places left.
    widget::show(left, m_data->p_position != MEMBER);
    if (m_data->p_position != MEMBER) {
        widget::setText(left,
                        UIUtils::lanStr("GUILD_LANGUAGE_APPOINT_LEFT_STR", {std::to_string(m_data->p_left_count)}));
    }
}

void MainLandAppointCell::onClick() {
    // The position is read at the moment of the tap, so a reused cell reports the row it shows
    // now.
    if (m_data && p_chooseFunc) {
        p_chooseFunc(m_data->p_position);
    }
}

void MainLandAppointWnd::init() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "MAINLAND_APPOOINT_TITLE_STR");
    closeOnRelease(widget::childAt(go, "closeBtn"), WndNameDefine::MAINLAND_APPOINT_WND, CloseSound::Back);
    QVGridList* grid = addAppointGrid(widget::childAt(go, "contentview/content"), widget::childAt(go, "PositionCell"));
    // m_grid stays empty on this path, and drawWhenReady then draws nothing.
    if (!grid) {
        LoggerHelper::Error("MainLandAppointWnd: the layout has no list or no row; nothing is listed");
        return;
    }
    // The grid and its cells hold callbacks into the window, so they capture a Ref that can be
    // tested, where a bare pointer could outlive its window.
    engine::Ref<MainLandAppointWnd> self(this);
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        // An object that already has the component is skipped, as a second one would answer the
        // same tap again.
        if (!cellGo || cellGo->GetComponent<MainLandAppointCell>()) {
            return;
        }
        auto* cell = cellGo->AddComponent<MainLandAppointCell>();
        cell->p_chooseFunc = [self](int32_t position) {
            if (self) {
                self->onChoosePosition(position);
            }
        };
    });
    // Called after the handler is attached, so that no cell can be created without its component.
    grid->init();
    m_grid = grid;
}

void MainLandAppointWnd::setData(std::shared_ptr<const qz_net::mainland_position_left_s2c> msg) {
    if (!msg) {
        LoggerHelper::Error("MainLandAppointWnd: opened without the free places; nothing is shown");
        return;
    }
    // Kept for the later request: the rows carry positions only, and onChoosePosition needs to
    // know who is being appointed.
    m_roleId = msg->roleid;
    // Cleared first so that new data replaces the old places and is not added to them.
    m_data.clear();
    for (const auto& l : msg->list) {
        m_data.emplace_back(l);
    }
    // Called last, since drawing reads the list filled above.
    dataCame([this] { init(); });
}

void MainLandAppointWnd::drawWhenReady() {
    if (m_grid) {
        std::vector<std::shared_ptr<MainLandLeftPosLeftVo>> rows;
        // Rows are built anew on each draw, so m_data keeps the message's own order and never
        // holds the added MEMBER entry.
        for (const auto& l : mainlandAppointList(m_data)) {
            rows.push_back(std::make_shared<MainLandLeftPosLeftVo>(l));
        }
        m_grid->SetData(toGridData(rows));
    }
}

// The window stays open after the request; the success answer is what closes it, so without one
// the manager can pick again.
void MainLandAppointWnd::onChoosePosition(int32_t position) {
    Global::use<MainLandManager>().send_mainland_position_appoint_c2s(m_roleId, position);
}

// History window.

void MainLandHistoryCell::init() {
    // The tip is attached once per cell, however often the grid gives the cell a new season.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    forceMedalTip(widget::childAt(gameObject(), "resultnode/medalsp"));
}

void MainLandHistoryCell::SetData(const GridData& data) {
    auto vo = data.as<MainLandEpicVo>();
    if (!vo) {
        LoggerHelper::Error("MainLandHistoryCell: a row that is no season is not shown");
        return;
    }
    m_data = std::move(vo);
    init();
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "seasonLb"), std::to_string(m_data->p_season));
    // Three cases follow: data with a king shows the result, data with role id 0 shows the season
    // as ended without one, and no data means the season is still being fought.
    const bool decided = m_data->p_ishavedata && m_data->p_god.roleid != 0;
    engine::GameObject* result = widget::childAt(go, "resultnode");
    engine::GameObject* pending = widget::childAt(go, "unresultnode");
    // Both nodes are set on each call, so a reused cell never shows the result and the pending
    // text together.
    widget::show(result, decided);
    widget::show(pending, !decided);
    if (decided) {
        widget::setPlayerText(widget::labelAt(result, "kingLb"), m_data->p_server_name + " " + m_data->p_god.rolename);
        widget::setText(widget::labelAt(result, "medalLb"), std::to_string(m_data->p_force_medal));
        widget::setText(widget::labelAt(result, "timeLb"), m_data->getShowTime());
    } else {
        keyText(widget::labelAt(pending, "tipLb"),
                m_data->p_ishavedata ? "MAINLAND_SEASON_UNRESULT_STR" : "MAIN_LAND_GOINGBATTLE_STR");
    }
}

void MainLandHistoryWnd::init() {
    engine::GameObject* go = gameObject();
    closeOnRelease(widget::childAt(go, "closeBtn"), WndNameDefine::MAINLAND_HISTORY_WND, CloseSound::Back);
    keyText(widget::labelAt(go, "titleLb"), "MAIN_LAND_HISTORY_STR");
    keyText(widget::labelAt(go, "captions/seasonLb"), "MAIN_LAND_SEASON_STR");
    // Takes the caption from the position table, so the column's heading and the king's title
    // elsewhere cannot differ.
    widget::setText(widget::labelAt(go, "captions/kingLb"), MainLandManager::getKingStr());
    keyText(widget::labelAt(go, "captions/medalLb"), "MAIN_LAND_RECORD_STR");
    forceMedalTip(widget::childAt(go, "captions/medalsp"));
    keyText(widget::labelAt(go, "captions/timeLb"), "MAIN_LAND_UNITETIME_STR");
    QVGridList* grid = addGrid(widget::childAt(go, "contentview/content"), widget::childAt(go, "HistoryCell"),
                               {.direction = QVGridList::ScrollDirection::VERTICAL,
                                .cellW = 400,
                                .cellH = 52,
                                .colNum = 1,
                                .startX = 334,
                                .startY = -28,
                                .riskDis = -10,
                                .totaladd = false});
    // As in the appointment window, a missing list or row leaves m_grid empty; the captions set
    // above still show.
    if (!grid) {
        LoggerHelper::Error("MainLandHistoryWnd: the layout has no list or no row; nothing is listed");
        return;
    }
    // These cells have no taps to report, so the callback needs no link to the window.
    grid->OnCreateCell.add([](engine::GameObject* cellGo) {
        if (cellGo && !cellGo->GetComponent<MainLandHistoryCell>()) {
            cellGo->AddComponent<MainLandHistoryCell>();
        }
    });
    grid->init();
    m_grid = grid;
}

void MainLandHistoryWnd::setData(std::shared_ptr<const qz_net::mainland_epic_s2c> msg) {
    if (!msg) {
        LoggerHelper::Error("MainLandHistoryWnd: opened without the seasons; nothing is shown");
        return;
    }
    // The shared message is kept whole and turned into rows at draw time. drawWhenReady
    // dereferences it without a test, which holds because a null message returns above.
    m_data = std::move(msg);
    dataCame([this] { init(); });
}

void MainLandHistoryWnd::drawWhenReady() {
    if (m_grid) {
        std::vector<std::shared_ptr<MainLandEpicVo>> rows;
        for (auto& e : mainlandHistoryList(*m_data)) {
            // The list is a temporary made for this draw, so its entries can be moved into the
            // rows without a copy.
            rows.push_back(std::make_shared<MainLandEpicVo>(std::move(e)));
        }
        m_grid->SetData(toGridData(rows));
    }
}

} // namespace kt

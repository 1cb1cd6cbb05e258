/*
 * Turns position replies into rows and draws them in a tabbed list window and an appointment
 * window. The camp and mainland lists share templates for sorting, filling up free seats and
 * drawing, while SeatKind supplies the table, texts and rights that differ. In the list window,
 * choosing a tab draws its stored list, or requests the list and leaves the tab unchanged if none
 * is stored yet. The appointment window keeps the role id that came with its free positions and
 * sends it back with the position chosen. Both windows store their data before they call dataCame
 * with their init.
 */
#include "features/camp/CampPositionWnds.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/CampDefine.h"
#include "defs/ColorDefine.h"
#include "defs/MainLandDefine.h"
#include "defs/RoleUtil.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "features/camp/AppointGrid.h"
#include "features/camp/CampManager.h"
#include "features/camp/CampServices.h"
#include "features/camp/CampTabs.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/camp.h"
#include "tables/field_outpost.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"

#include <algorithm>
#include <climits>
#include <string>

namespace kt {

namespace {

// Null when the table has no such position; a missing row is allowed here, so callers test the
// result.
const Proto::force_pos_protoItem* campPosRow(int32_t position) {
    return Proto::findRow<Proto::force_pos_proto>(position, Proto::mayLack);
}

// The largest int32 puts positions without a row last: orders 2, missing, 1 sort as 1, 2, missing.
int32_t campPosOrder(int32_t position) {
    const auto* row = campPosRow(position);
    return row ? row->order : INT32_MAX;
}

// Role id 0 means nobody sits there, so no request goes out. The manager is fetched with get and
// tested, so without it the click does nothing.
void inspect(int64_t roleId) {
    if (roleId != 0 && Global::get<CheckOtherManager>()) {
        Global::get<CheckOtherManager>()->send_inspect_role(roleId, 0);
    }
}

// Where a click on a free seat leads for a player who may fill it; the appointment itself is not
// sent from the seat list.
void queryLeagueRank() {
    CampHooks::call("the league ranking", &CampServices::queryLeagueRank);
}

} // namespace

std::vector<ForcePosLeftVo> campAppointList(const std::vector<ForcePosLeftVo>& left) {
    // Sorts a copy, so the caller's list keeps its order. The sort is stable: positions with equal
    // order, or without a row, stay in the sequence they came in.
    std::vector<ForcePosLeftVo> out = left;
    std::stable_sort(out.begin(), out.end(), [](const ForcePosLeftVo& a, const ForcePosLeftVo& b) {
        return campPosOrder(a.p_position) < campPosOrder(b.p_position);
    });
    return out;
}

namespace {

// The two position lists differ only in what is named here.
template <class Seat> struct SeatKind;

// The shared templates use these names directly, so a further seat type must supply the whole set,
// with empty functions where it has nothing to show.
template <> struct SeatKind<ForcePosVo> {
    static constexpr std::string_view CELL = "CampPositionListCell";
    static constexpr std::string_view PANEL = "CampPositionListPanel";
    using Table = Proto::force_pos_proto;
    // Serves the log messages; the table actually read is the one named by the Table alias and by
    // row().
    static constexpr const char* TABLE = "force_pos_proto";
    static constexpr const char* TITLE = "CAMP_TITLE_NAME_STR";
    static const Proto::force_pos_protoItem* row(int32_t position) { return campPosRow(position); }
    static int32_t seatCount(const Proto::force_pos_protoItem& row) { return row.max_num; }
    // The position whose table seat count positionSeats ignores.
    static constexpr int32_t UNCOUNTED = static_cast<int32_t>(CampDefine::Position::MEMBER);
    static std::string nameKey(const Proto::force_pos_protoItem& row) { return row.name_key.str(); }
    // Both conditions must hold: a seat not marked empty but with role id 0 is still drawn and
    // clicked as free.
    static bool held(const ForcePosVo& seat) { return !seat.p_isempty && seat.p_role.roleid != 0; }
    // Asked afresh at each draw and each click, so a change of rights takes effect without
    // rebuilding the cell.
    static bool mayFill() {
        return Global::use<CampManager>().getIshaveCompetence(CampDefine::CampOptType::APPOINTMENT);
    }
    static void titles(engine::GameObject* go) {
        widget::keyText(widget::labelAt(go, "TitleNode/buywintimesstrLb"), "CAMP_BUY_WIN_TIMES_LIMIT_STR");
        widget::keyText(widget::labelAt(go, "TitleNode/buymagictimesstrLb"), "CAMP_BUY_MAGIC_TIMES_LIMIT_STR");
    }
    // Both labels are written even without a row, showing 0, because a reused cell would otherwise
    // keep the numbers of its former seat.
    static void bonuses(engine::GameObject* go, const Proto::force_pos_protoItem* row) {
        widget::setText(widget::labelAt(go, "buywintimesLb"),
                        UIUtils::lanStr("COMMON_ADD_STR", {std::to_string(row ? row->buy_win_times : 0)}));
        widget::setText(widget::labelAt(go, "buymagictimesLb"),
                        UIUtils::lanStr("COMMON_ADD_STR", {std::to_string(row ? row->buy_magic_times : 0)}));
    }
};

// The mainland table spells its columns differently (maxnum and namekey against max_num and
// name_key), which is why the shared code goes through seatCount and nameKey.
template <> struct SeatKind<MainLandPosVo> {
    static constexpr std::string_view CELL = "MainLandPositionListCell";
    static constexpr std::string_view PANEL = "MainLandPositionListPanel";
    using Table = Proto::mainland_pos_proto;
    static constexpr const char* TABLE = "mainland_pos_proto";
    static constexpr const char* TITLE = "MAINLAND_NAME_STR";
    static const Proto::mainland_pos_protoItem* row(int32_t position) {
        return Proto::findRow<Proto::mainland_pos_proto>(position, Proto::mayLack);
    }
    static int32_t seatCount(const Proto::mainland_pos_protoItem& row) { return row.maxnum; }
    static constexpr int32_t UNCOUNTED = static_cast<int32_t>(MainLandDefine::Position::MEMBER);
    static std::string nameKey(const Proto::mainland_pos_protoItem& row) { return row.namekey.str(); }
    static bool held(const MainLandPosVo& seat) { return !seat.p_isempty && seat.p_role.roleid != 0; }
    // The king alone may fill mainland seats; the camp list asks for the appointment right
    // instead.
    static bool mayFill() { return Global::use<CampManager>().getIsMainlandKing(); }
    // Empty because the mainland rows show no purchase limits, while the shared panel and cell
    // call both functions without asking which list they draw.
    static void titles(engine::GameObject*) {}
    static void bonuses(engine::GameObject*, const Proto::mainland_pos_protoItem*) {}
};

// A position's order in its table; positions without a row sort after every listed one.
template <class Seat> int32_t orderOf(int32_t position) {
    const auto* row = SeatKind<Seat>::row(position);
    return row ? row->order : INT32_MAX;
}

// Every seat of every position of the table, by the positions' order (ties in the table's order):
// the position's holders (those with a role first, then by role id), then its free seats up to its
// seat count. A position with more holders than seats keeps them all; a holder of a position the
// table lacks is left out (logged). The plain member's seats are not counted (everyone may be one,
// and its table count stands for "any number"): it lists its holders and no free seat.
template <class Seat, class Msg> std::vector<Seat> positionSeats(const Msg& msg) {
    using K = SeatKind<Seat>;
    std::vector<Seat> holders;
    for (const auto& r : msg.list) {
        // Dropping unknown positions before the sort means that each holder left has a row, so
        // orderOf gives real orders in the comparison.
        if (!K::row(r.position)) {
            LoggerHelper::ErrorF("camp: {} has no row {}; its holder is not listed", K::TABLE, int32_t{r.position});
            continue;
        }
        holders.emplace_back(r);
    }
    // Compares order, then presence of a role, then role id. Within one position the ids 0, 9, 4
    // come out as 4, 9, 0.
    std::stable_sort(holders.begin(), holders.end(), [](const Seat& a, const Seat& b) {
        const int32_t oa = orderOf<Seat>(a.p_position);
        const int32_t ob = orderOf<Seat>(b.p_position);
        if (oa != ob) {
            return oa < ob;
        }
        // Tested before the ids are compared, since 0 is the smallest id and would otherwise put
        // an entry without a role first.
        const bool ra = a.p_role.roleid != 0;
        const bool rb = b.p_role.roleid != 0;
        if (ra != rb) {
            return ra;
        }
        return a.p_role.roleid < b.p_role.roleid;
    });
    // Pairs of order and position number.
    std::vector<std::pair<int32_t, int32_t>> positions;
    K::Table::Instance().ListItem([&](const typename K::Table::Item& row) {
        // A row whose id does not yield a decimal number adds no position and so no seats.
        if (const auto number = Proto::decimalRowId<typename K::Table>(row.id)) {
            positions.emplace_back(row.order, *number);
        }
    });
    // Compares the order alone; the default comparison of pairs would break ties by position
    // number instead of keeping the table's sequence.
    std::stable_sort(positions.begin(), positions.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Seat> seats;
    for (const auto& [order, position] : positions) {
        int32_t count = 0;
        // Looks through all holders by position number instead of taking a run of them, because
        // two positions may share an order and their holders are then mixed in the sorted list.
        for (const auto& h : holders) {
            if (h.p_position == position) {
                seats.push_back(h);
                ++count;
            }
        }
        const auto* row = K::row(position);
        // With 3 seats and 2 holders the loop adds one free seat; with 4 holders it adds none. An
        // entry without a role also raises count, so a seat the server sent as empty is not listed
        // twice.
        const int32_t shown = row && position != K::UNCOUNTED ? K::seatCount(*row) : 0;
        for (int32_t i = count; i < shown; ++i) {
            seats.emplace_back(position);
        }
    }
    return seats;
}

} // namespace

// Gives code outside this file the same seats the camp panel draws; the template itself is local
// to this file.
std::vector<ForcePosVo> campPositionSeats(const qz_net::force_position_list_s2c& msg) {
    return positionSeats<ForcePosVo>(msg);
}

std::vector<MainLandPosVo> mainlandPositionSeats(const qz_net::mainland_position_list_s2c& msg) {
    return positionSeats<MainLandPosVo>(msg);
}

// Seats.

template <class Seat> std::string_view PositionListCell<Seat>::typeName() const {
    return SeatKind<Seat>::CELL;
}

template <class Seat> void PositionListCell<Seat>::init() {
    // SetData calls init at every draw and cells are reused, so without this guard the click would
    // be registered again each time.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    widget::onRowClick(widget::childAt(gameObject(), "nameLb"), this, [](PositionListCell& c) { c.onClickName(); });
}

template <class Seat> void PositionListCell<Seat>::SetData(const GridData& data) {
    using K = SeatKind<Seat>;
    auto vo = data.as<Seat>();
    // Leaves before m_data changes: the cell keeps its former seat, both on screen and for clicks.
    if (!vo) {
        LoggerHelper::ErrorF("{}: a row that is not a seat is not shown", K::CELL);
        return;
    }
    m_data = std::move(vo);
    init();
    engine::GameObject* go = gameObject();
    const auto* row = K::row(m_data->p_position);
    if (!row) {
        LoggerHelper::ErrorF("camp: {} has no row {}; the seat shows no position", K::TABLE, m_data->p_position);
    }
    widget::setSprite(widget::spriteAt(go, "tagsp"), row ? row->tag_icon.str() : std::string());
    widget::setText(widget::labelAt(go, "posLb"), row ? UIUtils::lanStr(K::nameKey(*row)) : std::string());
    K::bonuses(go, row);
    auto* name = widget::labelAt(go, "nameLb");
    // Rows are reused for other seats: every draw sets the label's colour.
    if (K::held(*m_data)) {
        if (name) {
            name->setColor(engine::Color::white());
        }
        // The role name is player text placed inside markup, so it passes through
        // PlayerText::literal before the title and underline are added; a raw name could have its
        // characters read as tags.
        widget::setText(name, HtmlUtils::getWidgetUnderLineText(RoleUtil::getRoleNameByTitleWithHtml(
                                  PlayerText::literal(m_data->p_role.rolename), m_data->p_role.role_title)));
    } else {
        if (name) {
            name->setColor(ColorDefine::NUMBLUECOLOR);
        }
        const std::string empty = UIUtils::lanStr("CAMP_POSITION_EMPTY_STR");
        // The underline marks the text as clickable and follows the same mayFill test that
        // onClickName makes.
        widget::setText(name, K::mayFill() ? HtmlUtils::getWidgetUnderLineText(empty) : empty);
    }
}

template <class Seat> void PositionListCell<Seat>::onClickName() {
    // Nothing to act on until a first seat has been set.
    if (!m_data) {
        return;
    }
    // A held seat opens its holder's details for everyone. A free seat reacts only for a player
    // who may fill it, and the right is asked again here because it may have changed since the
    // draw.
    if (SeatKind<Seat>::held(*m_data)) {
        inspect(m_data->p_role.roleid);
    } else if (SeatKind<Seat>::mayFill()) {
        queryLeagueRank();
    }
}

// The member bodies are in this file, so these two instantiations give other files something to
// link to. They must stay below the definitions, since an explicit instantiation covers the
// members defined up to that point.
template class PositionListCell<ForcePosVo>;
template class PositionListCell<MainLandPosVo>;

// Panels.

template <class Seat, class Msg> std::string_view PositionListPanel<Seat, Msg>::typeName() const {
    return SeatKind<Seat>::PANEL;
}

template <class Seat, class Msg> void PositionListPanel<Seat, Msg>::init() {
    using K = SeatKind<Seat>;
    if (m_isinit) {
        return;
    }
    // Set before the children are looked up, so a panel without its list or template logs once,
    // keeps m_grid null and is not set up again.
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::keyText(widget::labelAt(go, "titleLb"), K::TITLE);
    widget::keyText(widget::labelAt(go, "TitleNode/posstrLb"), "CAMP_POSITION_STR");
    widget::keyText(widget::labelAt(go, "TitleNode/namestrLb"), "CMOMOM_PLAYER_NAME_STR");
    K::titles(go);
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    // The template child is found by the cell's type name, so the object in the window layout and
    // K::CELL must be renamed together.
    engine::GameObject* tmpl = widget::childAt(go, K::CELL);
    if (!content || !tmpl) {
        LoggerHelper::ErrorF("{}: no list or no row template; no seat is listed", K::PANEL);
        return;
    }
    auto* grid = addGrid(content, tmpl,
                         {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 800,
                          .cellH = 40,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 42,
                          .startY = -27,
                          .riskDis = -10,
                          .totaladd = false});
    // Attached before grid->init(), so that a cell created from then on gets its component. The
    // GetComponent test keeps an object that already has one from getting a second.
    grid->OnCreateCell.add([](engine::GameObject* cellGo) {
        if (cellGo && !cellGo->GetComponent<PositionListCell<Seat>>()) {
            cellGo->AddComponent<PositionListCell<Seat>>();
        }
    });
    grid->init();
    m_grid = grid;
}

template <class Seat, class Msg> void PositionListPanel<Seat, Msg>::setData(const Msg& msg) {
    // Sets the panel up on first use, so callers need no separate init call; later calls return at
    // once.
    init();
    if (m_grid) {
        std::vector<std::shared_ptr<Seat>> seats;
        // Each seat gets its own shared object, because a cell keeps the pointer in m_data for
        // later clicks, after this function has returned.
        for (auto& s : positionSeats<Seat>(msg)) {
            seats.push_back(std::make_shared<Seat>(std::move(s)));
        }
        m_grid->SetData(toGridData(seats));
    }
}

template class PositionListPanel<ForcePosVo, qz_net::force_position_list_s2c>;
template class PositionListPanel<MainLandPosVo, qz_net::mainland_position_list_s2c>;

// Position list window.

void CampPositionListWnd::init() {
    engine::GameObject* node = widget::childAt(gameObject(), "node");
    widget::keyText(widget::labelAt(node, "toppanel/titleLb"), "CAMP_TITLE_NAME_STR");
    closeOnRelease(widget::childAt(node, "toppanel/btnClose"), WndNameDefine::CAMP_POSITION_LIST_WND, CloseSound::Back);
    engine::GameObject* tags = widget::childAt(node, "toppanel/lefttag");
    // The captions stand in the order of the tabs, camp first and mainland second, and must agree
    // with the indices CAMPPOSITION and MAINLANDPOSITION.
    addCampTabs(*m_tabbar, tags, {"CAMP_POSITION_TAG_NAME_STR", "MAINLAND_POSITION_TAG_NAME_STR"},
                WndNameDefine::CAMP_POSITION_LIST_WND);
    // The link that brings tab changes to onSelectTab.
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t i) { onSelectTab(i); });
    // Without its node a panel pointer stays null, which updateShowPanel allows for.
    if (engine::GameObject* p = widget::childAt(node, "CampPositionPanel")) {
        m_camppositionpanel = p->AddComponent<CampPositionListPanel>();
    }
    if (engine::GameObject* p = widget::childAt(node, "MainlandPositionPanel")) {
        m_mainlandpositionpanel = p->AddComponent<MainLandPositionListPanel>();
    }
}

void CampPositionListWnd::setData(int32_t tab, const Args& data) {
    // The tab decides which type argument 0 is read as. A missing argument leaves a null list, and
    // selecting that tab then requests it.
    if (tab == MAINLANDPOSITION) {
        m_mainlanpositionlist = argAt<MainLandList>(data, 0, nullptr);
    } else {
        m_forcepositionlist = argAt<CampList>(data, 0, nullptr);
    }
    m_firstTab = tab;
    dataCame([this] { init(); });
}

void CampPositionListWnd::onReceCampPositionList(const CampList& list) {
    // A list that arrives while the window is not ready, or a null one, is dropped without
    // touching the stored list or the tab.
    if (!getIsReady() || !list) {
        return;
    }
    // Stored before the tab is set: onSelectTab must find the list, or it would send the request
    // again instead of drawing.
    m_forcepositionlist = list;
    m_tabbar->SetCrtTabIndex(CAMPPOSITION);
}

void CampPositionListWnd::onReceMainlandPositionList(const MainLandList& list) {
    if (!getIsReady() || !list) {
        return;
    }
    // As with the camp list, the store has to come before the tab change.
    m_mainlanpositionlist = list;
    m_tabbar->SetCrtTabIndex(MAINLANDPOSITION);
}

void CampPositionListWnd::onSelectTab(int32_t index) {
    // Without a list the function leaves before m_currentTab and the tab's selected mark change,
    // so the old panel stays up. When the reply comes, the onRece function stores the list and
    // sets the tab index, and the selection can go through.
    if (index == MAINLANDPOSITION && !m_mainlanpositionlist) {
        CampHooks::call("the mainland's position list", &CampServices::send_mainland_position_list_c2s);
        return;
    }
    if (index == CAMPPOSITION && !m_forcepositionlist) {
        Global::use<CampManager>().send_force_query_position_list_c2s();
        return;
    }
    // From here on the list of the chosen tab is present, which updateShowPanel relies on when it
    // dereferences the pointer.
    m_currentTab = index;
    m_tabbar->OnSetSelected(index);
    updateShowPanel(index);
}

void CampPositionListWnd::updateShowPanel(int32_t index) {
    // Precondition: the list for this index is not null. The other panel is hidden first, so the
    // two are not shown over each other; an index that is neither tab changes nothing.
    if (index == MAINLANDPOSITION) {
        widget::show(m_camppositionpanel ? m_camppositionpanel->gameObject() : nullptr, false);
        if (m_mainlandpositionpanel) {
            m_mainlandpositionpanel->gameObject()->SetActive(true);
            m_mainlandpositionpanel->setData(*m_mainlanpositionlist);
        }
    } else if (index == CAMPPOSITION) {
        widget::show(m_mainlandpositionpanel ? m_mainlandpositionpanel->gameObject() : nullptr, false);
        if (m_camppositionpanel) {
            m_camppositionpanel->gameObject()->SetActive(true);
            m_camppositionpanel->setData(*m_forcepositionlist);
        }
    }
}

// Appointment.

void CampAppointCell::init() {
    // Same guard as in the seat cells: SetData comes here for every row it draws.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    widget::onRowClick(widget::childAt(gameObject(), "btn"), this, [](CampAppointCell& c) { c.onClick(); });
}

void CampAppointCell::SetData(const GridData& data) {
    auto vo = data.as<ForcePosLeftVo>();
    if (!vo) {
        LoggerHelper::Error("CampAppointCell: a row that is not a free position is not shown");
        return;
    }
    m_data = std::move(vo);
    init();
    engine::GameObject* go = gameObject();
    const auto* row = campPosRow(m_data->p_position);
    if (!row) {
        LoggerHelper::ErrorF("camp: force_pos_proto has no row {}; the position shows no name", m_data->p_position);
    }
    widget::setText(widget::labelAt(go, "btn/btnLb"), row ? UIUtils::lanStr(row->name_key.str()) : std::string());
    // Everyone may be a plain member; its seats are not counted.
    const bool counted = m_data->p_position != static_cast<int32_t>(CampDefine::Position::MEMBER);
    auto* left = widget::labelAt(go, "leftLb");
    // Set in both directions, because a cell that hid the label for a plain member may later draw
    // a counted position.
    widget::show(left, counted);
    if (counted) {
        // The number left comes from the server's reply, not from the table's seat count.
        widget::setText(left,
                        UIUtils::lanStr("GUILD_LANGUAGE_APPOINT_LEFT_STR", {std::to_string(m_data->p_left_count)}));
    }
}

void CampAppointCell::onClick() {
    // The window sets p_chooseFunc after the component has been added, and m_data is empty before
    // the first row, so a click needs both.
    if (m_data && p_chooseFunc) {
        p_chooseFunc(m_data->p_position);
    }
}

void CampAppointWnd::init() {
    engine::GameObject* go = gameObject();
    widget::keyText(widget::labelAt(go, "bode/titlesp/titleLb"), "GUILD_LANGUAGE_ACTION_TITLE_STR");
    closeOnRelease(widget::childAt(go, "bode/closeBtn"), WndNameDefine::CAMP_APPOINT_WND, CloseSound::Back);
    engine::GameObject* content = widget::childAt(go, "bode/contentview/content");
    engine::GameObject* tmpl = widget::childAt(go, "bode/PositionCell");
    // Leaves m_grid null, and drawWhenReady then lists nothing; the title and close button set
    // above still work.
    if (!content || !tmpl) {
        LoggerHelper::Error("CampAppointWnd: no list or no row template; no position is listed");
        return;
    }
    auto* grid = addAppointGrid(content, tmpl);
    // The callbacks hold a Ref and test it at the click instead of keeping a bare pointer to the
    // window.
    engine::Ref<CampAppointWnd> self(this);
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        if (cellGo && !cellGo->GetComponent<CampAppointCell>()) {
            // Installed once, when the component is created. The position is passed in at the
            // click, so a reused cell reports the row it shows now.
            cellGo->AddComponent<CampAppointCell>()->p_chooseFunc = [self](int32_t position) {
                if (self) {
                    self->onChoosePosition(position);
                }
            };
        }
    });
    grid->init();
    m_grid = grid;
}

void CampAppointWnd::setData(const qz_net::force_position_left_s2c& msg) {
    // Kept because the cells know only positions; onChoosePosition joins the two again.
    m_roleId = msg.roleid;
    // Cleared so that a second reply replaces the rows instead of adding to them.
    m_data.clear();
    for (const auto& r : msg.list) {
        m_data.emplace_back(r);
    }
    dataCame([this] { init(); });
}

void CampAppointWnd::drawWhenReady() {
    if (m_grid) {
        std::vector<std::shared_ptr<ForcePosLeftVo>> rows;
        // Rows are copied into shared objects, so the cells do not depend on the life of the list
        // they came from.
        for (auto& r : getCanAppointData()) {
            rows.push_back(std::make_shared<ForcePosLeftVo>(r));
        }
        m_grid->SetData(toGridData(rows));
    }
}

void CampAppointWnd::onChoosePosition(int32_t position) {
    // Sends the request and changes nothing in the window. With a reply for role 77 and a click on
    // position 3, it asks for 77 to be given 3.
    Global::use<CampManager>().send_force_position_appoint_c2s(m_roleId, position);
}

} // namespace kt

/*
 * Fills three list windows and their rows, each window turning its message or shared data into
 * grid records. A window's setData stores what it was given and hands init to dataCame; init hides
 * the row template, builds the grid and subscribes to row creation. A row is fed from two sides,
 * the templates through OnCreateCell and the record through SetData, and updateUI relies on both.
 * The buttons do not edit the lists: they send requests through LeagueWarManager, and the two
 * invitation windows change when their onAddInviteLeague or onDeleteInviteLeague is called.
 */
#include "features/league_war/map/LeagueWarInviteWnd.h"

#include "core/log/LoggerHelper.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/league/LeagueChangeFlagWnd.h"
#include "features/league/LeagueUtil.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/league_war/map/LeagueWarGatherWnd.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "tables/league.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"

#include <algorithm>

namespace kt {

namespace {

using widget::keyText;

} // namespace

// Attacking gatherings.

void LeagueWarAttackGatherListCell::setFlagCellGo(engine::GameObject* go) {
    if (templateHasCome()) {
        return; // a row takes its flag template once
    }
    // A second pass would build another flag under flagnode and bind the check button again. The
    // two captions do not depend on the record, so they are set here once and not in updateUI.
    engine::GameObject* self = gameObject();
    m_flagcell = makeLeagueFlagCell(go, widget::childAt(self, "flagnode"));
    widget::onRowClick(widget::childAt(self, "checkBtn"), this,
                       [](LeagueWarAttackGatherListCell& c) { c.onClickCheck(); });
    keyText(widget::labelAt(self, "timenode/gatherstrLb"), "LEAGUEWAR_GATHER_TIME_STR");
    keyText(widget::labelAt(self, "checkBtn/btnLb"), "Common_Check_STR");
    templateCame();
}

// A record of another type is refused before anything changes: the row keeps the gathering it held
// and dataCame is not called, so m_data is never replaced by null here.
void LeagueWarAttackGatherListCell::SetData(const GridData& data) {
    auto vo = data.as<LeagueWarAttackGatherVo>();
    if (!vo) {
        LoggerHelper::Error("LeagueWarAttackGatherListCell: a row that is no gathering is not shown");
        return;
    }
    m_data = std::move(vo);
    dataCame();
}

GridDataId LeagueWarAttackGatherListCell::GetDataId() {
    return GridDataId(int64_t{m_data ? m_data->p_gatherid : 0});
}

// Reads m_data without a test, so it must not run before SetData has accepted a record.
void LeagueWarAttackGatherListCell::updateUI() {
    engine::GameObject* go = gameObject();
    if (m_flagcell) {
        m_flagcell->setFlagData(LeagueFlagCellData(m_data->p_attack.p_flag, m_data->p_attack.p_force));
    }
    widget::setPlayerText(widget::labelAt(go, "nameLb"), m_data->p_attack.p_name);
    // A city without a type row is drawn with a limit of 0, and its gathering time below becomes 0
    // as well.
    const auto* type = leaguewar::cityTypeRow(m_data->p_cityid);
    widget::setText(widget::labelAt(go, "numLb"),
                    UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR", {std::to_string(m_data->p_attack_member_count),
                                                                    std::to_string(type ? type->maxlimit : 0)}));
    // Must be stored before updateTime, which measures the bar against it; a row reused for
    // another city would otherwise draw its first bar with the previous city's total.
    m_totalgathertime = type ? type->gathertime : 0;
    updateTime();
}

void LeagueWarAttackGatherListCell::updateTime() {
    if (!m_data) {
        return;
    }
    // The time left is asked for on each call and not counted down here, so skipped frames add no
    // error. With a total of 300 and 75 left, three quarters of the time has run and the bar is
    // filled to 0.75.
    const int32_t left = m_data->getGatherLefttime();
    engine::GameObject* bar = widget::childAt(gameObject(), "timenode/timeParBg");
    widget::setText(widget::labelAt(bar, "timeLb"), ServerDataTimeManager::getHaveDayInfoTime(left));
    if (auto* fore = widget::spriteAt(bar, "timeParFore")) {
        // A city type without a gathering time shows the bar full rather than a fraction of nothing.
        fore->setFillAmount(LeagueWarGatherCell::timeFill(m_totalgathertime, left));
    }
}

void LeagueWarAttackGatherListCell::Update() {
    // Before the first updateUI the total is still 0, which would draw a full bar.
    if (getIsReady()) {
        updateTime();
    }
}

void LeagueWarAttackGatherListCell::onClickCheck() {
    if (m_data) {
        Global::use<LeagueWarManager>().send_league_war_query_gather_c2s(m_data->p_gatherid, m_data->p_cityid);
    }
}

void LeagueWarAttackGatherListWnd::init() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "LEAGUEWAR_ATTACKGATHER_TITLE_STR");
    closeOnRelease(widget::childAt(go, "btnClose"), WndNameDefine::LEAGUEWAR_ATTACKGATHERLIST_WND, CloseSound::Back);
    engine::GameObject* tmpl = widget::childAt(go, "AttackGatherCell");
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    // The close button is bound before this test, so a window with an incomplete layout can still
    // be closed. m_grid then stays empty, which initWnd checks.
    if (!tmpl || !content) {
        LoggerHelper::Error("LeagueWarAttackGatherListWnd: the layout has no list or no row; nothing is listed");
        return;
    }
    // The template is a child of the window itself and would otherwise stand there as a row
    // without data.
    tmpl->SetActive(false);
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 856,
                      .cellH = 114,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = 14,
                      .startY = -63,
                      .riskDis = -10,
                      .totaladd = false,
                      .cellPrefabObj = tmpl});
    engine::Ref<LeagueWarAttackGatherListWnd> self(this);
    // Subscribed before init and before the first SetData, so no row can be created without
    // receiving its flag template. The handler holds a Ref and tests it, because the grid is an
    // object of its own and might call after the window is gone.
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        if (!cellGo || !self) {
            return;
        }
        cellGo->GetOrAddComponent<LeagueWarAttackGatherListCell>()->setFlagCellGo(self->m_flagcellGo.get());
    });
    grid->init();
    m_grid = grid;
}

void LeagueWarAttackGatherListWnd::setData(std::shared_ptr<const qz_net::league_war_gather_attack_list_s2c> data,
                                           engine::GameObject* flagcellgo) {
    if (!data) {
        LoggerHelper::Error("LeagueWarAttackGatherListWnd: opened without a list; nothing is shown");
        return;
    }
    // Both members are stored before dataCame, since init and the drawing that follows read them.
    m_data = std::move(data);
    m_flagcellGo = flagcellgo;
    dataCame([this] { init(); });
}

void LeagueWarAttackGatherListWnd::initWnd() {
    GridDataList rows;
    for (const auto& g : m_data->list) {
        rows.emplace_back(std::make_shared<LeagueWarAttackGatherVo>(g));
    }
    // Taken before the rows are moved into the grid, as a moved-from list says nothing reliable
    // about its former size.
    const bool empty = rows.empty();
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
    auto* lb = widget::labelAt(gameObject(), "emptyLb");
    widget::show(lb, empty);
    if (empty) {
        keyText(lb, "LEAGUEWAR_NO_ATTACK_GATHER_STR");
    }
}

// Invitations.

void LeagueWarInviteCell::setFlagCellGo(engine::GameObject* go) {
    // The guard keeps the flag and the tap handler from being made twice; the arrival of the
    // template is reported either way.
    if (!templateHasCome()) {
        m_flagcell = makeLeagueFlagCell(go, widget::childAt(gameObject(), "flagnode"));
        widget::onRowClick(widget::childAt(gameObject(), "actionBtn"), this,
                           [](LeagueWarInviteCell& c) { c.onClickactionBtn(); });
    }
    templateCame();
}

void LeagueWarInviteCell::SetData(const GridData& data) {
    // A record of another type leaves null here and is still reported as data, which is why
    // drawWhenReady tests m_data before it calls updateUI.
    m_data = data.as<LeagueWarLeagueBaseVo>();
    dataCame();
}

GridDataId LeagueWarInviteCell::GetDataId() {
    return GridDataId(int64_t{m_data ? m_data->p_leagueid : 0});
}

void LeagueWarInviteCell::updateUI() {
    engine::GameObject* go = gameObject();
    // A free place normally comes as a record with p_ishavedata false, not as a missing record.
    // The flag is hidden explicitly because a reused row may still show the one of a league it
    // held before.
    const bool invited = m_data->p_ishavedata;
    widget::show(m_flagcell.get(), invited);
    if (invited && m_flagcell) {
        m_flagcell->setFlagData(LeagueFlagCellData(m_data->p_flag, m_data->p_force));
    }
    widget::setText(widget::labelAt(go, "nameLb"),
                    invited ? PlayerText::literal(m_data->p_name) : UIUtils::lanStr("COMMON_EMPTY_STR"));
    keyText(widget::labelAt(go, "actionBtn/btnLb"),
            invited ? "FRIEND_LANGUAGE_REMOVE_BLACK_BTN_STR" : "GROUP_INV_BTN_STR");
}

// One button with two meanings: on a free place it asks for the leagues that can be invited, on a
// taken one it withdraws the invitation after a confirmation.
void LeagueWarInviteCell::onClickactionBtn() {
    if (!m_data) {
        return;
    }
    if (!m_data->p_ishavedata) {
        Global::use<LeagueWarManager>().send_league_war_query_can_invite_leagues_c2s();
        return;
    }
    DialogArgs args;
    args.info = UIUtils::lanStr("LEAGUEWAR_DELETE_INVITE_TIP_STR");
    // The id is copied for the callback. The answer may come much later, when this row shows
    // another league or no longer exists, so neither the row nor m_data is captured.
    const int32_t league = m_data->p_leagueid;
    args.btnLeftFunc = [league](MessageResult) {
        // The dialog can be answered after the manager has gone, so its presence is tested at that
        // moment.
        if (Global::get<LeagueWarManager>()) {
            Global::use<LeagueWarManager>().send_league_war_delete_invited_league_c2s(league);
        }
    };
    Global::use<DialogManager>().ShowCommonDialog(args);
}

void LeagueWarInviteWnd::init() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "LEAGUEWAR_INVITE_TITLE_STR");
    closeOnRelease(widget::childAt(go, "closebtn"), WndNameDefine::LEAGUEWAR_INVITE_WND, CloseSound::Back);
    engine::GameObject* tmpl = widget::childAt(go, "InviteCell");
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    if (!tmpl || !content) {
        LoggerHelper::Error("LeagueWarInviteWnd: the layout has no list or no row; nothing is listed");
        return;
    }
    tmpl->SetActive(false);
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 760,
                      .cellH = 118,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = 73,
                      .startY = -68,
                      .changePageDis = 50,
                      .totaladd = true,
                      // The slots run to the invitation limit of the war's settings, more than the
                      // view holds: the list drags, so that every invited league can be withdrawn.
                      .cellPrefabObj = tmpl});
    engine::Ref<LeagueWarInviteWnd> self(this);
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        if (!cellGo || !self) {
            return;
        }
        cellGo->GetOrAddComponent<LeagueWarInviteCell>()->setFlagCellGo(self->m_flagcellGo.get());
    });
    grid->init();
    m_grid = grid;
}

void LeagueWarInviteWnd::setData(std::shared_ptr<LeagueWarInvitedData> data, engine::GameObject* flagcellgo) {
    if (!data) {
        LoggerHelper::Error("LeagueWarInviteWnd: opened without invitations; nothing is shown");
        return;
    }
    // The data object is shared with the caller, not copied: later additions and withdrawals made
    // through this window are visible to whoever else holds it.
    m_data = std::move(data);
    m_flagcellGo = flagcellgo;
    dataCame([this] { init(); });
}

// Rebuilds the complete list from the shared data, so a changed invitation needs no search for its
// row.
void LeagueWarInviteWnd::fill() {
    GridDataList rows;
    for (const auto& l : m_data->getInviteData()) {
        rows.emplace_back(l);
    }
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
}

// Ignored until the window is ready, because m_data is null before setData and would be
// dereferenced here.
void LeagueWarInviteWnd::onAddInviteLeague(const qz_net::league_base_data& league) {
    if (getIsReady()) {
        m_data->onAddInviteLeague(league);
        fill();
    }
}

void LeagueWarInviteWnd::onDeleteInviteLeague(int32_t leagueid) {
    if (getIsReady()) {
        m_data->onDeleteInviteLeague(leagueid);
        fill();
    }
}

void LeagueWarInviteListCell::setCellGo(engine::GameObject* cellgo, engine::GameObject* flagcellgo) {
    if (!templateHasCome()) {
        if (cellgo) {
            engine::GameObject* go = engine::Instantiate(cellgo, widget::childAt(gameObject(), "cellposNode"));
            // The copy is switched on explicitly, since a copy of an inactive template is inactive
            // too.
            go->SetActive(true);
            auto* cell = go->AddComponent<LeagueCell>();
            cell->setCellGo(flagcellgo);
            m_leaguecell = cell;
        }
        // Bound even when there was no league template, so such a row still has a working button.
        widget::onRowClick(widget::childAt(gameObject(), "actionBtn"), this,
                           [](LeagueWarInviteListCell& c) { c.onClickactionBtn(); });
    }
    templateCame();
}

void LeagueWarInviteListCell::SetData(const GridData& data) {
    m_data = data.as<LeaguebinfoVo>();
    dataCame();
}

GridDataId LeagueWarInviteListCell::GetDataId() {
    return GridDataId(int64_t{m_data ? m_data->p_leagueid : 0});
}

void LeagueWarInviteListCell::updateUI() {
    if (m_leaguecell) {
        m_leaguecell->SetData(GridData(m_data));
    }
    updateInviteState();
}

// Changes the caption alone and leaves the nested league cell as it is. Without a query function
// or a record the league counts as not invited.
void LeagueWarInviteListCell::updateInviteState() {
    const bool invited = p_getIsInvitedFunc && m_data && p_getIsInvitedFunc(m_data->p_leagueid);
    keyText(widget::labelAt(gameObject(), "actionBtn/btnLb"),
            invited ? "FRIEND_LANGUAGE_REMOVE_BLACK_BTN_STR" : "GROUP_INV_BTN_STR");
}

void LeagueWarInviteListCell::onUpdateInviteState() {
    if (getIsReady()) {
        updateInviteState();
    }
}

void LeagueWarInviteListCell::onClickactionBtn() {
    if (!m_data) {
        return;
    }
    // The state is asked for at the moment of the tap, not read from the caption. The caption does
    // not change here; it follows when the window hears of the addition or withdrawal.
    if (p_getIsInvitedFunc && p_getIsInvitedFunc(m_data->p_leagueid)) {
        Global::use<LeagueWarManager>().send_league_war_delete_invited_league_c2s(m_data->p_leagueid);
    } else {
        Global::use<LeagueWarManager>().send_league_war_invite_league_to_help_c2s(m_data->p_leagueid);
    }
}

void LeagueWarInviteListWnd::init() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titlesp/titleLb"), "LEAGUEWAR_INVITELIST_TITLE_STR");
    closeOnRelease(widget::childAt(go, "btnClose"), WndNameDefine::LEAGUEWAR_INVITELIST_WND, CloseSound::Back);
    engine::GameObject* tmpl = widget::childAt(go, "LeagueWarInviteListCell");
    engine::GameObject* content = widget::childAt(go, "contentnode/contentview/content");
    if (!tmpl || !content) {
        LoggerHelper::Error("LeagueWarInviteListWnd: the layout has no list or no row; nothing is listed");
        return;
    }
    tmpl->SetActive(false);
    auto* grid = addLeagueRowGrid(content, tmpl);
    engine::Ref<LeagueWarInviteListWnd> self(this);
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        if (!cellGo || !self) {
            return;
        }
        auto* cell = cellGo->GetOrAddComponent<LeagueWarInviteListCell>();
        // Set before setCellGo, which may complete the row and start its drawing; the caption
        // drawn then already needs this function.
        cell->p_getIsInvitedFunc = [self](int32_t id) { return self && self->getIsInvited(id); };
        cell->setCellGo(self->m_leaguecellGo.get(), self->m_flagcellGo.get());
    });
    grid->init();
    m_grid = grid;
}

void LeagueWarInviteListWnd::setData(const qz_net::league_war_can_invite_leagues_s2c& data,
                                     engine::GameObject* leaguecellgo, engine::GameObject* flagcellgo) {
    m_leaguecellGo = leaguecellgo;
    m_flagcellGo = flagcellgo;
    const int32_t own = leaguewar::selfLeagueId();
    // Emptied first, so that a second message replaces the candidates instead of adding to them.
    m_data.clear();
    for (size_t j = 0; j < data.leagues.size(); ++j) {
        if (data.leagues[j].leagueid == own) {
            continue;
        }
        // The number comes from the place in the message, not in m_data, so skipping the player's
        // own league leaves a gap: with that league second of three, the other two get 1 and 3.
        m_data.push_back(std::make_shared<LeaguebinfoVo>(data.leagues[j], static_cast<int32_t>(j) + 1));
    }
    m_invitedlist = data.invited_leagueids;
    dataCame([this] { init(); });
}

void LeagueWarInviteListWnd::initWnd() {
    GridDataList rows;
    for (const auto& l : m_data) {
        rows.emplace_back(l);
    }
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
}

bool LeagueWarInviteListWnd::getIsInvited(int32_t leagueid) const {
    return getIsReady() && std::find(m_invitedlist.begin(), m_invitedlist.end(), leagueid) != m_invitedlist.end();
}

void LeagueWarInviteListWnd::refreshRow(int32_t leagueid) {
    if (!m_grid) {
        return;
    }
    // The id is widened to int64_t just as GetDataId does it, so that the two compare equal. A
    // league without a row gives null and is skipped; its row reads the current state when it is
    // drawn.
    if (auto* cell = dynamic_cast<LeagueWarInviteListCell*>(m_grid->GetCellById(GridDataId(int64_t{leagueid})))) {
        cell->onUpdateInviteState();
    }
}

void LeagueWarInviteListWnd::onAddInviteLeague(const qz_net::league_base_data& league) {
    if (!getIsReady()) {
        return;
    }
    // The list changes before the row is refreshed, because the row asks getIsInvited for its
    // caption and would otherwise repeat the old one.
    m_invitedlist.push_back(league.id);
    refreshRow(league.id);
}

void LeagueWarInviteListWnd::onDeleteInviteLeague(int32_t leagueid) {
    if (!getIsReady()) {
        return;
    }
    // An id that is not in the list is no error: nothing is erased, and the row is still
    // refreshed.
    auto it = std::find(m_invitedlist.begin(), m_invitedlist.end(), leagueid);
    if (it != m_invitedlist.end()) {
        m_invitedlist.erase(it);
    }
    refreshRow(leagueid);
}

} // namespace kt

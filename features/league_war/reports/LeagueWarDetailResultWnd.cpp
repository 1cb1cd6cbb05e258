/*
 * Turns a battle-details reply into a list of duels and draws it as a grid with a watch button on
 * each duel. The window stores its data in setData and builds the grid in init; initWnd then hands
 * the duels over as rows and may scroll to one round. A click goes from the cell through
 * p_watchCallFunc back to the window, which records the watched round and then requests the
 * replay. Window data, grid rows and cells share the duels through shared pointers.
 */
#include "features/league_war/reports/LeagueWarDetailResultWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "features/league_war/LeagueWarManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"

namespace kt {

namespace {

using widget::keyText;

} // namespace

// Data.

void LeagueWarDetailRecordData::initData(const qz_net::league_war_battle_details_s2c& msg) {
    p_cityId = msg.city;
    p_timestamp = msg.timestamp;
    p_index = msg.index;
    // Emptied first, so that filling the same object from a second reply leaves none of the
    // earlier duels behind.
    p_recorddatas.clear();
    for (const auto& d : msg.details) {
        p_recorddatas.emplace_back(std::make_shared<LeagueWarDetailRecordVo>())->initData(d);
    }
}

// Hands back a reference, not a copy; fetch it again after initData, which clears and refills the
// list.
const std::vector<std::shared_ptr<LeagueWarDetailRecordVo>>& LeagueWarDetailRecordData::getOrderData() {
    return sortByRound(p_recorddatas);
}

// Duels.

void LeagueWarDetailResultCell::SetData(const GridData& data) {
    m_data = data.as<LeagueWarDetailRecordVo>();
    // A null here leaves the cell without a duel: GetDataId then answers 0 and a click on the
    // watch button does nothing.
    if (!m_data) {
        LoggerHelper::Error("LeagueWarDetailResultCell: a row that is no duel is not shown");
        return;
    }
    engine::GameObject* go = gameObject();
    // Cells are reused for other duels, so the handler and the caption are set up once. The
    // handler reads m_data when clicked and therefore needs no renewal per row.
    if (!m_isinit) {
        m_isinit = true;
        widget::onRowClick(widget::childAt(go, "watchBtn"), this,
                           [](LeagueWarDetailResultCell& c) { c.onClickWatch(); });
        keyText(widget::labelAt(go, "watchBtn/btnLb"), "GUILDBATTLE_RESULT_LANGUAGE_CHECK_BTN_STR");
    }
    widget::setText(widget::labelAt(go, "roundLb"),
                    UIUtils::lanStr("GUILDBATTLE_LANGUAGE_SCHEDULE_INDEX_STR", {std::to_string(m_data->p_round)}));
    // Both sides take their mark from this one flag. With a result of 1 the attacker compares true
    // == true and gets win_biao, the defender true == false and gets lost_biao; with 0 the two
    // swap.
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
    if (!m_data) {
        return;
    }
    // The window's callback goes first because it also records the round; a cell used without one
    // sends the same request but records nothing.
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
    closeOnRelease(widget::childAt(go, "btnClose"), WndNameDefine::LEAGUEWAR_DETAILRESULT_WND, CloseSound::Back);
    engine::GameObject* tmpl = widget::childAt(go, "DetailResultCell");
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    // Checked after the title and close button are set up, so a window lacking its list can still
    // be closed. m_grid then stays null, which initWnd allows for.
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
    if (!data) {
        LoggerHelper::Error("LeagueWarDetailResultWnd: opened without a battle; nothing is shown");
        return;
    }
    // Both members are stored before dataCame, because the draw it can lead to reads them.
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
    widget::show(widget::childAt(gameObject(), "emptyLb"), duels.empty());
    m_jumped = 0;
    if (duels.empty()) {
        return;
    }
    // The search is by round but the jump is by position. For rounds 2, 4, 5 and a last round of
    // 4, i is 1, so m_jumped becomes 2 and the grid goes to index 1. Without a match the list is
    // not moved.
    if (m_lastround != 0) {
        for (size_t i = 0; i < duels.size(); ++i) {
            if (duels[i]->p_round == m_lastround) {
                m_jumped = static_cast<int32_t>(i) + 1;
                if (m_grid) {
                    m_grid->DirectToIndex(m_jumped - 1);
                }
                break;
            }
        }
    }
    // The request to jump is used up, so a later redraw does not scroll the list again.
    m_lastround = 0;
}

void LeagueWarDetailResultWnd::onWatchCallFunc(const LeagueWarDetailRecordVo& duel) {
    // A duel knows its round but not its battle, so city, timestamp and index come from the
    // window's data.
    Global::use<LeagueWarManager>().recordWatchData(m_data->p_cityId, m_data->p_timestamp, m_data->p_index,
                                                    duel.p_round);
    Global::use<LeagueWarManager>().send_league_war_hint_c2s(duel.p_videoid, duel.p_attack.rolename,
                                                             duel.p_defense.rolename);
}

} // namespace kt

/*
 * Fills two windows that list recorded arena fights and builds the text line for a fight at the
 * top of the ladder. In each window setData stores the data and hands build to takeData; build
 * sets up the titles, close button and grid, and initWnd turns the stored records into shared rows
 * for that grid. A click on a top fight's watch button goes back through ArenaManager, which asks
 * for the recording by its video id.
 */
#include "features/arena/ArenaRecordWnds.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/RoleUtil.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "features/arena/ArenaCells.h"
#include "features/arena/ArenaManager.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/RecordGrid.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowSlide.h"

namespace kt {

namespace {

using engine::GameObject;
using engine::Vector3;
using widget::setText;

// A player's name (with the rank before the fight) as a link that asks for the player's profile.
std::string roleLink(const qz_net::display_role& role, int32_t rankBefore) {
    // The whole "name and rank" text becomes the link, coloured by the player's title, while the
    // link's data carries the id and the plain name.
    const std::string shown = UIUtils::lanStr("AREAN_TOP_RECORD_ROLE_STR", {role.rolename, std::to_string(rankBefore)});
    return PlayerText::link(PlayerText::roleData(role.roleid, role.rolename), shown,
                            RoleUtil::getRoleNameColorByTitle(role.role_title));
}

} // namespace

std::string arenaTopRecordText(const ArenaTopRecordVo& r) {
    const std::string attack = roleLink(r.p_attack, r.p_attack_before_rank);
    const std::string defense = roleLink(r.p_defense, r.p_defense_before_rank);
    // A result of 1 is a win for the attacker; other values take the failure text, which has no
    // new rank. If rank 12 beats rank 5 and moves to 5, the links show 12 and 5, and the third
    // argument is 5.
    if (r.p_attack_result == 1) {
        return UIUtils::lanStr("AREAN_TOP_RECORD_CHALLENGE_SUCCESS_STR",
                               {attack, defense, std::to_string(r.p_attack_after_rank)});
    }
    return UIUtils::lanStr("AREAN_TOP_RECORD_CHALLENGE_FAIL_STR", {attack, defense});
}

// The top-record row.

void ArenaTopRecordCell::onClickWatch() {
    // A row that holds no record ignores the click.
    if (m_data) {
        Global::use<ArenaManager>().send_arena_record_c2s(m_data->p_videoid);
    }
}

// The player's own records.

void ArenaRecordWnd::setData(GameObject* rolecellGo, std::vector<ArenaRecordVo> records) {
    // Both fields are set before takeData, because initWnd reads the records and the row callback
    // made in build reads the role cell object.
    m_rolecellgo = rolecellGo;
    m_data = std::move(records);
    takeData(&ArenaRecordWnd::build);
}

void ArenaRecordWnd::build() {
    GameObject* root = gameObject();
    setText(widget::labelAt(root, "emptyLb"), UIUtils::lanStr("ARENA_LANGUAGE_NO_RECORD_STR"));
    setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("ARENA_LANGUAGE_RECORD_STR"));
    // The grid keeps the callback and may make rows later, so it captures a reference that can be
    // tested instead of a bare this.
    engine::Ref<ArenaRecordWnd> self(this);
    m_grid = addRecordGrid(root, {.cellW = 700, .cellH = 108, .startX = 443, .startY = -54, .riskDis = 2}, m_subs,
                           *this, [self](GameObject* go) {
                               // The component test keeps a row object that comes round again from
                               // getting a second cell. The role cell object is handed over once,
                               // when the cell is added.
                               if (self && go && !go->GetComponent<ArenaRecordCell>()) {
                                   go->AddComponent<ArenaRecordCell>()->setRoleCellGo(self->m_rolecellgo.get());
                               }
                           });
    closeOnRelease(widget::childAt(root, "closeBtn"), NAME, CloseSound::None);
}

void ArenaRecordWnd::initWnd() {
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "emptyLb"), m_data.empty());
    // An empty list leaves the grid untouched and shows the label set up in build. Otherwise the
    // rows are copies, so the grid does not point into m_data.
    if (!m_data.empty() && m_grid) {
        std::vector<std::shared_ptr<ArenaRecordVo>> rows;
        rows.reserve(m_data.size());
        for (const auto& r : m_data) {
            rows.push_back(std::make_shared<ArenaRecordVo>(r));
        }
        m_grid->SetData(toGridData(rows), 0, true, true);
    }
}

// The fights at the top of the ladder.

void ArenaTopRecordWnd::setData(const qz_net::arena_return_top_records_s2c& msg) {
    m_data = msg;
    takeData(&ArenaTopRecordWnd::build);
    GameObject* go = gameObject();
    // The slide starts after the data has been taken. It uses an offset of 1020 and lasts 0.2
    // seconds, and onClickClose uses the same two constants, so change them together.
    slideWindowIn(go, SLIDE_SECONDS, Vector3(SLIDE_X, 0, 0));
}

void ArenaTopRecordWnd::build() {
    GameObject* root = gameObject();
    setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("AREAN_TOP_RECORD_TITLE_STR"));
    m_grid = addRecordGrid(root, FIGHT_RECORD_ROWS, m_subs, *this, &addCellOnce<ArenaTopRecordCell>);
    widget::onRelease(widget::childAt(root, "closeBtn"), this, [](ArenaTopRecordWnd& s) { s.onClickClose(); });
}

void ArenaTopRecordWnd::initWnd() {
    std::vector<std::shared_ptr<ArenaTopRecordVo>> rows;
    rows.reserve(m_data.records.size());
    for (const auto& r : m_data.records) {
        rows.push_back(std::make_shared<ArenaTopRecordVo>(r));
    }
    GameObject* root = gameObject();
    // Here the grid is given its rows even when there are none, so an empty answer also replaces
    // rows shown before.
    if (m_grid) {
        m_grid->SetData(toGridData(rows), 0, true, true);
    }
    GameObject* empty = widget::childAt(root, "emptyLb");
    widget::show(empty, rows.empty());
    if (rows.empty()) {
        setText(widget::labelAt(root, "emptyLb"), UIUtils::lanStr("ROBMINE_LANGUAGE_RECORD_EMPTY_STR"));
    }
}

// The window is closed by name as part of the slide out, so the close button needs no separate
// hide call.
void ArenaTopRecordWnd::onClickClose() {
    slideWindowOutAndClose(gameObject(), NAME, SLIDE_SECONDS, Vector3(SLIDE_X, 0, 0));
}

} // namespace kt

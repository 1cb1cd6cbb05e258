/*
 * Lists the war applications of the player's guild as rows, each with a nested grid of team
 * members. Opening the window turns the server's message into GuildBattleSelfApplyData; setData
 * then builds the layout once, fills the counts per size and hands the sorted applications to the
 * grid. Rows and window share each GuildBattleSelfApplyVo through a shared_ptr, so a member update
 * made through a row also changes the window's data. Later messages touch single rows: a team
 * update finds its row by team id, a cancellation by point id. A row draws only when it has both
 * its data and its member grid.
 */
#include "features/guild_war/GuildBattleSelfApplyWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/GuildBattleDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "features/guild/GuildManager.h"
#include "features/guild_war/GuildBattleList.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/GuildCheckTeamWnd.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "tables/guild_core.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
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
constexpr std::string_view DEFPATH = "fangshou";
constexpr std::string_view ATKPATH = "jingong";
const engine::Color BELOW_CAP{251 / 255.0f, 54 / 255.0f, 54 / 255.0f, 1.0f};
const engine::Color AT_CAP{71 / 255.0f, 229 / 255.0f, 9 / 255.0f, 1.0f};
// A team's members run across its row.
constexpr auto MEMBERS_ACROSS = QVGridList::ScrollDirection::HORIZONTAL;

using widget::keyText;

// Gives 0 for a point without a row. That value matches no case in onCancelApply, and in
// getOrderData it sorts behind types 1 to 3 when the times are equal.
int32_t pointType(int32_t protoid) {
    const auto* row = Proto::findRow<Proto::guild_war_point_proto>(protoid, Proto::mayLack);
    return row ? row->type : 0;
}

// Goes from the point to its type row, which holds the member limit. If either row is missing the
// result is 0, and updateUI then adds no free places.
int32_t pointMaxLimit(int32_t protoid) {
    const auto* row = Proto::findRow<Proto::guild_war_point_proto>(protoid, Proto::mayLack);
    const auto* type = row ? Proto::findRow<Proto::guild_war_point_type_proto>(row->type, Proto::mayLack) : nullptr;
    return type ? type->max_limit : 0;
}

} // namespace

// --- Data ---

void GuildBattleSelfApplyVo::initData(const qz_net::g_war_applied& msg) {
    p_protoid = msg.protoid;
    p_teamid = msg.teamid;
    p_atk_def_type = msg.atk_def_type;
    // The seconds left mean something only together with the moment they arrived, so both are
    // stored and getLeftTime works from the pair.
    m_war_left_sec = msg.war_left_sec;
    m_currenttime = TimeUtils::GetTime();
    initMembers(msg.members);
}

void GuildBattleSelfApplyVo::initMembers(const std::vector<qz_net::g_war_t_member>& members) {
    // updateMembers calls this again on a filled application, so the old members must go first or
    // they would stay listed beside the new ones.
    p_roledatas.clear();
    for (const auto& m : members) {
        p_roledatas.emplace_back().updateData(m);
    }
}

int32_t GuildBattleSelfApplyVo::getLeftTime() const {
    return TimeUtils::getLeftTime(m_currenttime, m_war_left_sec);
}

// Sorts the stored members in place and returns the same vector, whose elements last only until
// initMembers refills it. A negative ComppareRole puts a before b; members that compare equal keep
// their order.
std::vector<GuildBattleTeamRoleVo>& GuildBattleSelfApplyVo::getOrderRoleDatas() {
    std::stable_sort(p_roledatas.begin(), p_roledatas.end(),
                     [](const auto& a, const auto& b) { return ComppareRole(a, b) < 0; });
    return p_roledatas;
}

void GuildBattleSelfApplyData::initData(const qz_net::guild_war_guild_applied_list_s2c& msg) {
    p_small_count = msg.small_count;
    p_middle_count = msg.middle_count;
    p_big_count = msg.big_count;
    p_applydatas.clear();
    for (const auto& a : msg.list) {
        p_applydatas.push_back(std::make_shared<GuildBattleSelfApplyVo>());
        p_applydatas.back()->initData(a);
    }
}

std::vector<std::shared_ptr<GuildBattleSelfApplyVo>>& GuildBattleSelfApplyData::getOrderData() {
    // With 300 and 500 seconds left, the 300 comes first. At 300 each, a type 3 point precedes a
    // type 1 point, and of two type 3 points number 12 precedes number 15.
    std::stable_sort(p_applydatas.begin(), p_applydatas.end(), [](const auto& a, const auto& b) {
        const int32_t la = a->getLeftTime();
        const int32_t lb = b->getLeftTime();
        if (la != lb) {
            return la < lb;
        }
        const int32_t ta = pointType(a->p_protoid);
        const int32_t tb = pointType(b->p_protoid);
        if (ta != tb) {
            return ta > tb;
        }
        return a->p_protoid < b->p_protoid;
    });
    return p_applydatas;
}

// Returns the removed application, or null when none matches, because onCancelApply still needs
// the object to take its row out of the grid.
std::shared_ptr<GuildBattleSelfApplyVo> GuildBattleSelfApplyData::removeDataByProtoId(int32_t protoid) {
    auto it = std::find_if(p_applydatas.begin(), p_applydatas.end(),
                           [protoid](const auto& a) { return a->p_protoid == protoid; });
    if (it == p_applydatas.end()) {
        return nullptr;
    }
    auto out = *it;
    p_applydatas.erase(it);
    return out;
}

// --- Row ---

void GuildBattleSelfApplyCell::setUp() {
    // Both SetRoleCellGo and SetData come through here; the guard keeps the tap handlers from
    // being added twice.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "joinBtn/btnLb"), "GUILDBATTLE_LANGUAGE_SELF_TEAM_JOINTEANBTN_STR");
    keyText(widget::labelAt(go, "goBtn/btnLb"), "GUILDBATTLE_APPLY_LANGUAGE_GO_BTN_STR");
    // The handler reads m_data at the moment of the tap, so a row that is given another
    // application acts on the new one without being wired again.
    widget::onRowClick(widget::childAt(go, "joinBtn"), this, [](GuildBattleSelfApplyCell& c) {
        if (c.m_data && Global::get<GuildBattleManager>()) {
            Global::use<GuildBattleManager>().send_guild_war_self_team_c2s(c.m_data->p_protoid);
        }
    });
    widget::onRowClick(widget::childAt(go, "goBtn"), this, [](GuildBattleSelfApplyCell& c) {
        if (c.m_data && Global::get<GuildBattleManager>()) {
            Global::use<GuildBattleManager>().setFocusToPointId(c.m_data->p_protoid, true);
            if (Global::get<PopWindowManager>()) {
                Global::use<PopWindowManager>().hide(WndNameDefine::GUILDBATTLE_SELF_APPLY_LIST_WND_NAME, {});
            }
        }
    });
}

// Creates the member grid on the first call and then draws. SetData may come before or after:
// updateUI returns early until data and grid are both there, so the later of the two calls does
// the first drawing.
void GuildBattleSelfApplyCell::SetRoleCellGo(engine::GameObject* rolecellGo, QVGridList* othergrid) {
    setUp();
    m_rolecellgo = rolecellGo;
    m_othergrid = othergrid;
    if (!m_grid) {
        engine::Ref<GuildBattleSelfApplyCell> self(this);
        auto onCreate = [self](engine::GameObject* cellGo) {
            if (cellGo && self && !cellGo->GetComponent<GuildCheckTeamRoleCell>()) {
                cellGo->AddComponent<GuildCheckTeamRoleCell>()->SetRoleCellGo(self->m_rolecellgo.get(),
                                                                              self->m_othergrid.get());
            }
        };
        const GridSetup rows = guildBattleFixedRows(
            {.direction = MEMBERS_ACROSS, .cellW = 134, .cellH = 120, .startX = 87, .startY = -116, .riskDis = 16});
        addGuildBattleList(m_grid, gameObject(), "RoleCell", "roleview/content", rows, onCreate, othergrid);
    }
    updateUI();
}

void GuildBattleSelfApplyCell::updateDepth(int32_t depth) {
    // The member panel sits one above the row's depth: with a window depth of 10 the rows get 13
    // and this panel 14.
    widget::setPanelDepth(gameObject(), "roleview", depth + 1);
}

void GuildBattleSelfApplyCell::SetData(const GridData& data) {
    auto d = data.as<GuildBattleSelfApplyVo>();
    if (!d) {
        LoggerHelper::Error("GuildBattleSelfApplyCell: a row that is no application is not shown");
        return;
    }
    m_data = std::move(d);
    setUp();
    updateUI();
}

void GuildBattleSelfApplyCell::updateMembers(const std::vector<qz_net::g_war_t_member>& members) {
    if (!m_data) {
        return;
    }
    m_data->initMembers(members);
    updateUI();
}

void GuildBattleSelfApplyCell::updateUI() {
    if (!m_data || !is_init || !m_grid) {
        return;
    }
    engine::GameObject* go = gameObject();
    const bool def = m_data->p_atk_def_type == static_cast<int32_t>(GuildBattleDefine::GUILD_AKT_DEF_TYPE::DEF);
    widget::setSprite(widget::spriteAt(go, "tagsp"), std::string(def ? DEFPATH : ATKPATH));
    keyText(widget::labelAt(go, "tagsp/tagLb"),
            def ? "GUILDBATTLE_APPLY_LANGUAGE_DEF_STR" : "GUILDBATTLE_APPLY_LANGUAGE_ATTACK_STR");
    widget::show(widget::childAt(go, "ownsp"),
                 Global::get<GuildBattleManager>() &&
                     Global::use<GuildBattleManager>().getSelfTeamId() == m_data->p_teamid);
    const auto* point =
        Proto::findRow<Proto::guild_war_point_proto>(int64_t{m_data->p_protoid}, "the application names no point");
    widget::setText(widget::labelAt(go, "nameLb"), point ? point->name.str() : std::string());
    const int32_t max = pointMaxLimit(m_data->p_protoid);
    const auto& members = m_data->getOrderRoleDatas();
    widget::setText(widget::labelAt(go, "numLb"),
                    "(" + std::to_string(members.size()) + "/" + std::to_string(max) + ")");
    GridDataList rows;
    for (const auto& m : members) {
        // Each grid row gets its own copy, because initMembers clears the vector and a pointer
        // into it would dangle.
        rows.emplace_back(std::make_shared<GuildBattleTeamRoleVo>(m));
    }
    // Fills the team up to the limit with empty entries, numbered from 1. With 3 members and a
    // limit of 5, i runs over 3 and 4 and adds the free places 4 and 5; with the limit reached, or
    // at 0, nothing is added.
    for (auto i = static_cast<int32_t>(members.size()); i < max; ++i) {
        auto free = std::make_shared<GuildBattleTeamRoleVo>();
        free->p_team_index = i + 1;
        rows.emplace_back(std::move(free));
    }
    m_grid->SetData(std::move(rows));
    widget::setText(widget::labelAt(go, "timeLb"), ServerDataTimeManager::getHaveDayInfoTime(m_data->getLeftTime()));
}

void GuildBattleSelfApplyCell::Update() {
    if (!is_init || !m_data) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // Rewrites the label only when the clock value has grown, not on each call. m_lastTime starts
    // at 0, so the first call with data draws it.
    if (now - m_lastTime > 0) {
        m_lastTime = now;
        widget::setText(widget::labelAt(gameObject(), "timeLb"),
                        ServerDataTimeManager::getHaveDayInfoTime(m_data->getLeftTime()));
    }
}

// --- Window ---

void GuildBattleSelfApplyWnd::setData(std::shared_ptr<GuildBattleSelfApplyData> data, engine::GameObject* rolecellGo) {
    if (!data) {
        LoggerHelper::Error("GuildBattleSelfApplyWnd: opened without applications; nothing is shown");
        return;
    }
    m_data = std::move(data);
    // Stored before setUp and the filling of the list, since the grid's creation callback reads it
    // for each new row.
    m_rolecellgo = rolecellGo;
    if (!m_isinit) {
        setUp();
    }
    initTop();
    initTeamList();
}

void GuildBattleSelfApplyWnd::setUp() {
    m_isinit = true;
    engine::GameObject* root = gameObject();
    keyText(widget::labelAt(root, "titleLb"), "GUILDBATTLE_APPLY_LANGUAGE_APPLY_TITLE_STR");
    keyText(widget::labelAt(root, "top/captionLb"), "GUILDBATTLE_APPLY_LANGUAGE_HAD_APPLY_STR");
    keyText(widget::labelAt(root, "explainBtn/btnLb"), "GUILDBATTLE_APPLY_LANGUAGE_DETAIL_BTN_STR");
    if (auto* panel = root->GetComponent<engine::ui::UIPanel>()) {
        // Rows sit three above the window's own panel; if the root has no panel, m_rowDepth stays
        // as it was. setDepth applies the same distance later.
        m_rowDepth = panel->depth() + 3;
    }
    engine::Ref<GuildBattleSelfApplyWnd> self(this);
    auto onCreate = [self](engine::GameObject* cellGo) {
        if (cellGo && self && !cellGo->GetComponent<GuildBattleSelfApplyCell>()) {
            auto* cell = cellGo->AddComponent<GuildBattleSelfApplyCell>();
            cell->SetRoleCellGo(self->m_rolecellgo.get(), self->m_grid.get());
            cell->updateDepth(self->m_rowDepth);
        }
    };
    const GridSetup rows =
        guildBattleFixedRows({.cellW = 180, .cellH = 148, .startX = 476, .startY = -86, .riskDis = -16});
    if (!addGuildBattleList(m_grid, root, "SignUpCell", "contentview/content", rows, onCreate)) {
        LoggerHelper::Error("GuildBattleSelfApplyWnd: the layout has no list or no row; no application is listed");
    }
    closeOnRelease(widget::childAt(root, "closeBtn"), WndNameDefine::GUILDBATTLE_SELF_APPLY_LIST_WND_NAME,
                   CloseSound::Back);
    widget::onClick(widget::childAt(root, "explainBtn"), this, [](GuildBattleSelfApplyWnd&) {
        if (Global::get<PopWindowManager>()) {
            Global::use<PopWindowManager>().open(WndNameDefine::GUILDBATTLE_APPLY_EXPLAIN_NAME, {});
        }
    });
}

void GuildBattleSelfApplyWnd::setDepth(int32_t depth) {
    BaseWnd::setDepth(depth);
    // Remembered for rows created later, while the loop below moves those already there.
    m_rowDepth = depth + 3;
    if (m_isinit && m_grid) {
        for (QVBaseCell* c : m_grid->GetAllCells()) {
            if (auto* row = dynamic_cast<GuildBattleSelfApplyCell*>(c)) {
                row->updateDepth(m_rowDepth);
            }
        }
    }
}

// Needs m_data, which setData and onCancelApply both make sure of. The counts, the caps,
// GUILD_WAR_POINT_TYPES and the numbered labels must share one order, small, middle, big: index 0
// writes to nameLb1 and countLb1.
void GuildBattleSelfApplyWnd::initTop() {
    engine::GameObject* root = gameObject();
    const auto* level =
        Global::get<GuildManager>()
            ? Proto::findRow<Proto::guild_level_proto>(Global::use<GuildManager>().GetMyGuildLevel(), "the caps show 0")
            : nullptr;
    const int32_t counts[] = {m_data->p_small_count, m_data->p_middle_count, m_data->p_big_count};
    const int32_t caps[] = {level ? level->little_max : 0, level ? level->middle_max : 0, level ? level->big_max : 0};
    for (int32_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        auto* name = widget::labelAt(root, "top/nameLb" + n);
        auto* count = widget::labelAt(root, "top/countLb" + n);
        const auto* type = GUILD_WAR_POINT_TYPES[static_cast<size_t>(i)]->find("the size is shown without a name");
        widget::setText(name, type ? type->des.str() : std::string());
        widget::setText(count, std::to_string(counts[i]) + "/" + std::to_string(caps[i]));
        if (count) {
            // The colour changes once the cap is reached: 4/5 is drawn in BELOW_CAP, 5/5 and
            // anything beyond in AT_CAP.
            count->setColor(counts[i] < caps[i] ? BELOW_CAP : AT_CAP);
        }
        UIUtils::placeAfter(name, count, i < 2 ? 2.0f : 0.0f);
    }
}

void GuildBattleSelfApplyWnd::initTeamList() {
    GridDataList rows;
    for (const auto& a : m_data->getOrderData()) {
        rows.emplace_back(a);
    }
    // Read before rows is moved into the grid, after which its content can no longer be relied on.
    const bool empty = rows.empty();
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
    auto* emptyLb = widget::labelAt(gameObject(), "emptyLb");
    keyText(emptyLb, "GUILDBATTLE_LANGUAGE_SELF_EMPTY_STR");
    widget::show(emptyLb, empty);
}

void GuildBattleSelfApplyWnd::onSelfTeamUpdate(const qz_net::guild_war_self_team_update_s2c& msg) {
    if (!m_grid) {
        return;
    }
    // The lookup works because a row's GetDataId is its team id; a team that has no row here is
    // ignored.
    if (auto* row = dynamic_cast<GuildBattleSelfApplyCell*>(m_grid->GetCellById(GridDataId(int64_t{msg.teamid})))) {
        row->updateMembers(msg.members);
    }
}

// Removes the application from the data first and stops if the point is not listed, so a repeated
// message lowers no count twice. Cancelling a type 2 point turns counts of 1, 3, 0 into 1, 2, 0; a
// point without a known type lowers none, but its row still goes.
void GuildBattleSelfApplyWnd::onCancelApply(int32_t protoid) {
    if (!m_isinit || !m_data) {
        return;
    }
    auto removed = m_data->removeDataByProtoId(protoid);
    if (!removed) {
        return;
    }
    switch (pointType(protoid)) {
    case 3:
        --m_data->p_big_count;
        break;
    case 2:
        --m_data->p_middle_count;
        break;
    case 1:
        --m_data->p_small_count;
        break;
    default:
        break;
    }
    initTop();
    if (m_grid) {
        m_grid->RemoveCellByData(GridData(removed));
    }
}

// --- Registration ---

void registerGuildBattleSelfApplyWnd() {
    LayoutWindowCalls<GuildBattleSelfApplyWnd> calls;
    calls.opened = [](GuildBattleSelfApplyWnd& w, const std::vector<engine::GameObject*>& objs, const Args& args) {
        w.setMyWndname(std::string(WndNameDefine::GUILDBATTLE_SELF_APPLY_LIST_WND_NAME));
        if (!argIs<qz_net::guild_war_guild_applied_list_s2c>(args, 0)) {
            LoggerHelper::Error("GuildBattleSelfApplyWnd: opened without applications; nothing is shown");
            return;
        }
        auto data = std::make_shared<GuildBattleSelfApplyData>();
        data->initData(std::any_cast<const qz_net::guild_war_guild_applied_list_s2c&>(args[0]));
        // The second object is the member cell, handed through the window to each row's own grid;
        // if it was not loaded, null is passed on.
        w.setData(std::move(data), objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<GuildBattleSelfApplyWnd>(WndNameDefine::GUILDBATTLE_SELF_APPLY_LIST_WND_NAME, WindowLayer::Wnd,
                                            &GuildBattleManager::m_selfapplywnd, std::move(calls));
}

} // namespace kt

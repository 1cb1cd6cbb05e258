/*
 * Runs the window that shows both sides of a war before and during a fight: guild heads, member
 * lists, a countdown and flying win-streak labels. Opening stores the data and sets up the
 * widgets, and initWnd draws once both the layout and the data have come; refreshWnd later swaps
 * the data and draws again. While no fight is on, Update drives the countdown, whose end asks the
 * server about the ongoing battle; once one is on, the middle panel is hidden and the data goes to
 * GuildBattleManager. Left is the attacker and right the defender throughout. The war's type
 * decides between guild badge and league flag.
 */
#include "features/guild_war/GuildBattleBeginWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/GroupBattleDefine.h"
#include "defs/RoleUtil.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "features/guild/GuildFalgCell.h"
#include "features/guild_war/GuildBattleList.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/GuildBattleShowHandle.h"
#include "features/league/LeagueUtil.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

namespace {
// Compared with p_type: a war of another type shows league flags and sends none of this window's
// guild war requests.
constexpr int32_t GUILD_WAR = static_cast<int32_t>(GroupBattleDefine::GroupBattleType::GuildBattle);
// How far a side list slides along x when folded, to the left for the left list and to the right
// for the right one.
constexpr float FOLD_X = 252.0f;
constexpr float FOLD_TIME = 0.2f;

using widget::keyText;

const char* sideRoot(bool left) {
    return left ? "lefttop" : "righttop";
}

const char* sideList(bool left) {
    return left ? "leftlist" : "rightlist";
}

} // namespace

void GuildBattleBeginCell::SetData(const GridData& data) {
    auto d = data.as<GuildBattleTeamRoleVo>();
    if (!d) {
        LoggerHelper::Error("GuildBattleBeginCell: a row that is no member is not shown");
        return;
    }
    m_data = std::move(d);
    auto* name = widget::labelAt(gameObject(), "nameLb");
    widget::setPlayerText(name, m_data->p_role.rolename);
    RoleUtil::setRoleNameByTitle(name, m_data->p_role.role_title);
    widget::setText(widget::labelAt(gameObject(), "levelLb"), "lv." + std::to_string(m_data->p_role.rolelevel));
}

// Every member is copied into an object of its own. The grid's rows therefore stay valid when
// members are later erased from the vectors in m_data.
GridDataList GuildBattleBeginWnd::rowsOf(const std::vector<GuildBattleTeamRoleVo>& roles) {
    GridDataList rows;
    for (const auto& r : roles) {
        rows.emplace_back(std::make_shared<GuildBattleTeamRoleVo>(r));
    }
    return rows;
}

void GuildBattleBeginWnd::setData(std::shared_ptr<GuildBattleToBeginData> data, engine::GameObject* flyGo,
                                  engine::GameObject* leaguecellgo) {
    if (!data) {
        LoggerHelper::Error("GuildBattleBeginWnd: opened without the war's data; nothing is shown");
        return;
    }
    m_Flygo = flyGo;
    m_data = std::move(data);
    // Labels of an earlier opening are destroyed and the vector emptied, because initWnd makes new
    // ones from the current template only when it finds none. An entry may already be gone, hence
    // the test.
    for (auto& f : m_flyWinGos) {
        if (f) {
            engine::Object::Destroy(f->gameObject());
        }
    }
    m_flyWinGos.clear();
    dataCame([&] { setUp(leaguecellgo); });
}

void GuildBattleBeginWnd::setUp(engine::GameObject* leaguecellgo) {
    engine::GameObject* root = gameObject();
    for (bool left : {true, false}) {
        engine::GameObject* top = widget::childAt(root, sideRoot(left));
        // The badge component is added here because drawSide only looks it up and skips the badge
        // if it is missing.
        if (engine::GameObject* badge = widget::childAt(top, "badgesp")) {
            badge->GetOrAddComponent<GuildFalgCell>();
        }
        engine::GameObject* flag = widget::childAt(top, "flagnode");
        // Without the league cell template no flag is made, and drawSide then finds no
        // LeagueFlagCell to fill.
        if (flag && leaguecellgo) {
            engine::GameObject* cell = engine::Instantiate(leaguecellgo, flag);
            cell->SetActive(true);
            cell->GetOrAddComponent<LeagueFlagCell>();
        }
        auto onCreate = [](engine::GameObject* go) {
            if (go && !go->GetComponent<GuildBattleBeginCell>()) {
                go->AddComponent<GuildBattleBeginCell>();
            }
        };
        // Both lists use the same numbers, since each is placed inside the content node of its own
        // side.
        const GridSetup rows =
            guildBattleFixedRows({.cellW = 126, .cellH = 48, .startX = 148, .startY = -34, .riskDis = -10});
        if (!addGuildBattleList(left ? m_leftgrid : m_rightgrid, root, "BeginCell",
                                std::string(sideList(left)) + "/contentview/content", rows, onCreate)) {
            LoggerHelper::Error("GuildBattleBeginWnd: the layout has no member list or no row; no member is listed");
        }
    }
    // Quitting hides this window first and then has the manager leave the battle scene.
    widget::onClick(widget::childAt(root, "quitBtn"), this, [](GuildBattleBeginWnd&) {
        if (Global::get<PopWindowManager>()) {
            Global::use<PopWindowManager>().hide(WndNameDefine::GUILDBATTLE_BEGIN_WND_NAME, {});
        }
        if (Global::get<GuildBattleManager>()) {
            Global::use<GuildBattleManager>().leaveGuildBattleInBattleScene(true);
        }
    });
    widget::onClick(widget::childAt(root, "mid/lastBtn"), this, [](GuildBattleBeginWnd& w) {
        if (w.m_data && w.m_data->p_type == GUILD_WAR && Global::get<GuildBattleManager>()) {
            Global::use<GuildBattleManager>().send_guild_war_query_last_report_c2s(w.m_data->p_protoid);
        }
    });
    for (bool left : {true, false}) {
        // Sides are passed on as 1 for left and 2 for right. The handlers capture the number by
        // value because they outlive the loop.
        const int32_t side = left ? 1 : 2;
        const std::string list = sideList(left);
        widget::onClick(widget::childAt(root, list + "/putawayBtn"), this,
                        [side](GuildBattleBeginWnd& w) { w.onSidePutAway(side); });
        widget::onClick(widget::childAt(root, std::string(left ? "leftshowBtn" : "rightshowBtn")), this,
                        [side](GuildBattleBeginWnd& w) { w.onSideShow(side); });
    }
    keyText(widget::labelAt(root, "mid/lastBtn/btnLb"), "GUILDBATTLE_LANGUAGE_LAST_RESULT_TITLE_STR");
    keyText(widget::labelAt(root, "quitBtn/btnLb"), "GUILDBATTLE_LANGUAGE_QUIT_BEGIN_BTN_STR");
    auto* caption = widget::labelAt(root, "lefttop/sideLb");
    keyText(caption, "GUILDBATTLE_LANGUAGE_BATTLE_ATTACK_STR");
    keyText(widget::labelAt(root, "righttop/sideLb"), "GUILDBATTLE_LANGUAGE_BATTLE_DEF_STR");
    // Places the attacker's count right behind its caption, whose width depends on the language,
    // so the caption's text must be set before this. A caption at x -100 with a printed width of
    // 60 puts the count at -100 + 60 + 2 = -38. Both labels sit under the same parent, which makes
    // their local positions comparable.
    if (auto* count = widget::labelAt(root, "lefttop/numLb"); count && caption) {
        engine::Vector3 at = count->transform()->localPosition();
        at.x = caption->transform()->localPosition().x + static_cast<float>(caption->printedWidth()) + 2.0f;
        count->transform()->setLocalPosition(at);
    }
}

// Reads m_data without a test, so callers must have made sure that the data has come.
void GuildBattleBeginWnd::drawSide(bool left) {
    engine::GameObject* top = widget::childAt(gameObject(), sideRoot(left));
    const GuildBattleApplyVo& g = left ? m_data->p_attack_guild : m_data->p_defense_guild;
    widget::setPlayerText(widget::labelAt(top, "nameLb"), g.p_guildname);
    widget::setText(widget::labelAt(top, "levelLb"), "lv." + std::to_string(g.p_level));
    const bool guild = m_data->p_type == GUILD_WAR;
    engine::GameObject* badge = widget::childAt(top, "badgesp");
    widget::show(badge, guild);
    widget::show(widget::childAt(top, "flagnode"), !guild);
    if (guild) {
        if (auto* cell = badge ? badge->GetComponent<GuildFalgCell>() : nullptr) {
            cell->setBadgeId(g.p_badge, false);
        }
    } else if (engine::GameObject* flag = widget::childAt(top, "flagnode")) {
        // The flag cell sits on a clone below flagnode, not on flagnode itself, so the search goes
        // through the children, inactive ones included.
        if (auto* cell = flag->GetComponentInChildren<LeagueFlagCell>(true)) {
            cell->SetData(GridData(std::make_shared<LeagueFlagCellData>(g.p_badge, g.p_ext_data)));
        }
    }
    // The count comes from m_attacknum or m_defnum and not from the list's size, because
    // deleteDeadRole lowers these numbers on their own. Seven members with a maximum of ten read
    // "(7/10)".
    widget::setText(widget::labelAt(top, "numLb"), "(" + std::to_string(left ? m_attacknum : m_defnum) + "/" +
                                                       std::to_string(m_data->getMaxMemberNum()) + ")");
}

// Safe to call early: it does nothing until layout and data are both there.
void GuildBattleBeginWnd::initWnd() {
    if (!templateHasCome() || !dataHasCome()) {
        return;
    }
    // Both counts start again from the list sizes, and this has to happen before drawSide prints
    // them.
    m_attacknum = static_cast<int32_t>(m_data->p_attackroledatas.size());
    m_defnum = static_cast<int32_t>(m_data->p_defensekroledatas.size());
    drawSide(true);
    drawSide(false);
    if (m_leftgrid) {
        m_leftgrid->SetData(rowsOf(m_data->p_attackroledatas));
    }
    if (m_rightgrid) {
        m_rightgrid->SetData(rowsOf(m_data->p_defensekroledatas));
    }
    engine::GameObject* root = gameObject();
    engine::GameObject* mid = widget::childAt(root, "mid");
    if (m_data->p_isBattleing) {
        widget::show(mid, false);
        // Stops the countdown without going through onCountDownEnd, so no check is sent for a
        // fight already known to be on.
        m_iscounttime = false;
        if (Global::get<GuildBattleManager>()) {
            Global::use<GuildBattleManager>().onBeginWndData(*m_data);
        }
    } else {
        widget::show(mid, true);
        widget::setPlayerText(widget::labelAt(mid, "leftnameLb"), m_data->p_attack_guild.p_guildname);
        widget::setPlayerText(widget::labelAt(mid, "rightnameLb"), m_data->p_defense_guild.p_guildname);
        // The first round has no earlier result to look up, so the button is hidden when the next
        // index is 1.
        widget::show(widget::childAt(mid, "lastBtn"), m_data->p_next_index != 1);
        // With no time left, the check is sent only if a countdown was already running in this
        // window; opening it late sends nothing.
        if (m_data->getLeftTime() < 1) {
            onCountDownEnd();
        } else {
            keyText(widget::labelAt(mid, "indexLb"), "GUILDBATTLE_BEGIN_LANGUAGE_INDEX_STR",
                    {std::to_string(m_data->p_next_index)});
            updatetime();
        }
    }
    // A refill keeps the labels it has: six serve every room of both sides.
    if (m_Flygo && m_flyWinGos.empty()) {
        // Made once both layout and data have come, three per side. Without a template the vector
        // stays empty and playWinFly logs instead of flying a label.
        for (int i = 0; i < 6; ++i) {
            engine::GameObject* go = engine::Instantiate(m_Flygo.get(), root);
            m_flyWinGos.emplace_back(go->GetOrAddComponent<GuildBattleShowFly>());
        }
    }
}

// Swaps the data without running setUp again, so grids, click handlers and labels are kept. Null
// data, or a refresh that comes before the window is ready, is ignored.
void GuildBattleBeginWnd::refreshWnd(std::shared_ptr<GuildBattleToBeginData> data) {
    if (!data || !templateHasCome() || !dataHasCome()) {
        return;
    }
    m_data = std::move(data);
    initWnd();
}

// The one place that starts the countdown. While at least 1 is left, the flag is held and the
// label redrawn; at 0 onCountDownEnd takes over and clears the flag, after which Update no longer
// calls this.
void GuildBattleBeginWnd::updatetime() {
    const int32_t left = m_data->getLeftTime();
    if (left < 1) {
        onCountDownEnd();
        return;
    }
    m_iscounttime = true;
    widget::setText(widget::labelAt(gameObject(), "mid/timeLb"), TimeUtils::formatTime(left));
}

void GuildBattleBeginWnd::onCountDownEnd() {
    // m_iscounttime is read before it is cleared below. This makes the request go out once per
    // countdown, however often the end is reported.
    if (m_iscounttime && m_data->p_type == GUILD_WAR && Global::get<GuildBattleManager>()) {
        Global::use<GuildBattleManager>().send_guild_war_check_ongoing_battle_c2s(m_data->p_protoid);
    }
    m_iscounttime = false;
}

void GuildBattleBeginWnd::Update() {
    if (templateHasCome() && m_iscounttime) {
        updatetime();
    }
}

// Lowers the shown counts and leaves the member lists to removeAttackRole and removeDefenceRole.
// The result stops at 0: 3 members less 5 gives 0. The next initWnd takes the counts from the
// lists again.
void GuildBattleBeginWnd::deleteDeadRole(int32_t attacknum, int32_t defnum) {
    if (!templateHasCome() || !dataHasCome()) {
        return;
    }
    m_attacknum = std::max(0, m_attacknum - attacknum);
    m_defnum = std::max(0, m_defnum - defnum);
    drawSide(true);
    drawSide(false);
}

// Removes the members from the shared data, so whoever else holds that object sees the shorter
// list too. The count in the heading does not change here; deleteDeadRole does that.
void GuildBattleBeginWnd::removeAttackRole(const std::vector<int64_t>& roleIds) {
    if (!templateHasCome() || !dataHasCome()) {
        return;
    }
    m_data->removeAttackRole(roleIds);
    if (m_leftgrid) {
        m_leftgrid->SetData(rowsOf(m_data->p_attackroledatas), 0, false, false);
    }
}

void GuildBattleBeginWnd::removeDefenceRole(const std::vector<int64_t>& roleIds) {
    if (!templateHasCome() || !dataHasCome()) {
        return;
    }
    m_data->removeDefRole(roleIds);
    if (m_rightgrid) {
        m_rightgrid->SetData(rowsOf(m_data->p_defensekroledatas), 0, false, false);
    }
}

void GuildBattleBeginWnd::playWinFly(int32_t room, int32_t serise, engine::Vector3 worldPos, bool isAttack,
                                     int32_t max_serise) {
    if (!templateHasCome() || !dataHasCome()) {
        return;
    }
    // Rooms count from 1 to 3 on each side. Attackers use labels 0 to 2 and defenders 3 to 5: room
    // 2 gives index 1 for the attacker and (2 + 3) - 1 = 4 for the defender.
    const int32_t index = (isAttack ? room : room + 3) - 1;
    if (index < 0 || index >= static_cast<int32_t>(m_flyWinGos.size()) || !m_flyWinGos[index]) {
        LoggerHelper::ErrorF("GuildBattleBeginWnd: no win-streak label for room {}; none is flown", room);
        return;
    }
    m_flyWinGos[index]->playAction(serise, worldPos, isAttack, max_serise);
}

void GuildBattleBeginWnd::onSidePutAway(int32_t side) {
    const bool left = side == 1;
    // A tap during a running slide of the same side is ignored; m_playing holds the left side at 0
    // and the right at 1.
    if (m_playing[left ? 0 : 1]) {
        return;
    }
    engine::GameObject* list = widget::childAt(gameObject(), sideList(left));
    // Tested before m_playing is set, since without a list no tween would ever clear the flag.
    if (!list) {
        return;
    }
    m_playing[left ? 0 : 1] = true;
    auto* tween = list->GetOrAddComponent<engine::ui::TweenPosition>();
    // Folding and unfolding share one tween component. Callbacks of the previous run are dropped
    // so that they cannot fire at the end of this one.
    tween->onFinished.clear();
    tween->from = {0, 0, 0};
    tween->to = {left ? -FOLD_X : FOLD_X, 0, 0};
    tween->duration = FOLD_TIME;
    tween->delay = 0.0f;
    tween->resetToBeginning();
    tween->playForward();
    // The window or the list may be destroyed before the slide ends, so the callback holds
    // references and tests the window instead of using a raw this.
    engine::Ref<GuildBattleBeginWnd> self(this);
    engine::Ref<engine::GameObject> group(list);
    tween->setOnFinished([self, group, left] {
        if (self) {
            // Hidden only when the slide is over; hiding it at the start would make the list
            // vanish without moving.
            widget::show(group.get(), false);
            self->m_playing[left ? 0 : 1] = false;
        }
    });
}

void GuildBattleBeginWnd::onSideShow(int32_t side) {
    const bool left = side == 1;
    engine::GameObject* list = widget::childAt(gameObject(), sideList(left));
    if (!list) {
        return;
    }
    // Folding left the list hidden, so it is shown before the slide back begins.
    widget::show(list, true);
    m_playing[left ? 0 : 1] = true;
    auto* tween = list->GetOrAddComponent<engine::ui::TweenPosition>();
    // Drops the hiding callback of a fold, which would otherwise make the list disappear once it
    // is back in place.
    tween->onFinished.clear();
    tween->from = {left ? -FOLD_X : FOLD_X, 0, 0};
    tween->to = {0, 0, 0};
    tween->duration = FOLD_TIME;
    tween->delay = 0.0f;
    tween->resetToBeginning();
    tween->playForward();
    engine::Ref<GuildBattleBeginWnd> self(this);
    tween->setOnFinished([self, left] {
        if (self) {
            self->m_playing[left ? 0 : 1] = false;
        }
    });
}

// --- Registration ---

void registerGuildBattleBeginWnd() {
    using Data = std::shared_ptr<GuildBattleToBeginData>;
    LayoutWindowCalls<GuildBattleBeginWnd> calls;
    calls.opened = [](GuildBattleBeginWnd& w, const std::vector<engine::GameObject*>& objs, const Args& args) {
        w.setMyWndname(std::string(WndNameDefine::GUILDBATTLE_BEGIN_WND_NAME));
        // The second loaded object is the win-streak label and the third the league flag cell; one
        // that was not loaded is passed as null. The data must have been stored as exactly this
        // shared_ptr type, otherwise setData gets null, logs it and shows nothing.
        w.setData(argIs<Data>(args, 0) ? std::any_cast<Data>(args[0]) : nullptr, objs.size() > 1 ? objs[1] : nullptr,
                  objs.size() > 2 ? objs[2] : nullptr);
    };
    registerWindow<GuildBattleBeginWnd>(WndNameDefine::GUILDBATTLE_BEGIN_WND_NAME, WindowLayer::WndBg,
                                        &GuildBattleManager::m_beginwnd, std::move(calls));
}

} // namespace kt

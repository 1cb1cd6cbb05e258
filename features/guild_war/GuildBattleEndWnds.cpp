/*
 * Runs the two windows that close a war: one shows a round's winner and offers its details and
 * replay, the other shows the final winner and counts down to the next applications. Opening
 * either passes one message or data object to setData, which keeps a copy, wires the labels and
 * buttons the first time and then fills in the values. Requests go to the league war hooks or to
 * GuildBattleManager, depending on the round's type. Update keeps the end window's countdown
 * running.
 */
#include "features/guild_war/GuildBattleEndWnds.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/GroupBattleDefine.h"
#include "engine/ui/UILabel.h"
#include "features/guild/GuildFalgCell.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/war/LeagueWarRounds.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <climits>

namespace kt {

namespace {
constexpr int32_t LEAGUE_WAR = static_cast<int32_t>(GroupBattleDefine::GroupBattleType::LeagueWar);

using widget::keyText;

// Shared by the end window's close button and by the dialog at the end of the countdown. It does
// nothing if the manager does not exist.
void leaveShow() {
    if (Global::get<GuildBattleManager>()) {
        Global::use<GuildBattleManager>().leaveGuildBattleInBattleScene(true);
    }
}

} // namespace

// --- Result ---

void GuildBattleResultWnd::setData(const GuildBattleOverviewData& data) {
    // A copy, so the buttons keep asking about this round even if the caller's data moves on to
    // another one.
    m_data = data;
    // Labels and handlers are wired once per window, while initWnd runs for each new round.
    if (!m_isinit) {
        setUp();
    }
    initWnd();
}

void GuildBattleResultWnd::setUp() {
    m_isinit = true;
    engine::GameObject* root = gameObject();
    keyText(widget::labelAt(root, "titleLb"), "GUILDBATTLE_RESULT_TITLE_STR");
    keyText(widget::labelAt(root, "detailBtn/btnLb"), "GUILDBATTLE_LANGUAGE_RESULT_DETAIL_BTN_STR");
    keyText(widget::labelAt(root, "replayBtn/btnLb"), "GUILDBATTLE_LANGUAGE_RESULT_CHECK_BTN_STR");
    widget::onClick(widget::childAt(root, "detailBtn"), this, [](GuildBattleResultWnd& w) { w.onClickDetail(); });
    widget::onClick(widget::childAt(root, "replayBtn"), this, [](GuildBattleResultWnd& w) { w.onClickReplay(); });
    widget::onRelease(widget::childAt(root, "closeBtn"), this, [](GuildBattleResultWnd& w) { w.onClose(); });
}

void GuildBattleResultWnd::initWnd() {
    engine::GameObject* root = gameObject();
    widget::setPlayerText(widget::labelAt(root, "leftnameLb"), m_data.p_attackguild.p_guildname);
    widget::setPlayerText(widget::labelAt(root, "rightnameLb"), m_data.p_defguild.p_guildname);
    // Only the attacker's id is compared, so any other winner id shows the defending guild as the
    // winner.
    const bool attackWon = m_data.p_winguildId == m_data.p_attackguild.p_guildId;
    widget::setSprite(widget::spriteAt(root, "leftsp"), attackWon ? "win_biao" : "lost_biao");
    widget::setSprite(widget::spriteAt(root, "rightsp"), attackWon ? "lost_biao" : "win_biao");
}

// A league war fight is identified by place, timestamp and index, a guild war fight by place and
// index alone. Sending a league war round down the second path would lose the timestamp.
void GuildBattleResultWnd::onClickDetail() {
    if (m_data.p_type == LEAGUE_WAR) {
        LeagueWarRoundHooks::call("a league war fight's duels",
                                  &LeagueWarRoundServices::send_league_war_battle_details_c2s, m_data.p_protoId,
                                  m_data.p_timestamp, m_data.p_index);
    } else if (Global::get<GuildBattleManager>()) {
        Global::use<GuildBattleManager>().send_guild_war_battle_details_c2s(m_data.p_protoId, m_data.p_index);
    }
}

// Same choice of path as onClickDetail, but it requests the overview, from which the fights are
// replayed.
void GuildBattleResultWnd::onClickReplay() {
    if (m_data.p_type == LEAGUE_WAR) {
        LeagueWarRoundHooks::call("a league war fight's replay",
                                  &LeagueWarRoundServices::send_league_war_battle_overview_c2s, m_data.p_protoId,
                                  m_data.p_timestamp, m_data.p_index);
    } else if (Global::get<GuildBattleManager>()) {
        Global::use<GuildBattleManager>().send_guild_war_battle_overview_c2s(m_data.p_protoId, m_data.p_index);
    }
}

void GuildBattleResultWnd::onClose() {
    // A following war of the point is shown next.
    if (m_data.p_type != LEAGUE_WAR && Global::get<GuildBattleManager>()) {
        Global::use<GuildBattleManager>().send_guild_war_check_ongoing_battle_c2s(m_data.p_protoId);
    }
    closeWindow(WndNameDefine::GUILDBATTLE_RESULT_NAME);
}

// --- End ---

void GuildBattleEndWnd::setData(const qz_net::guild_war_battle_end_s2c& msg) {
    m_data = msg;
    // apply_begin_sec is a number of seconds counted from the message, so the stamp has to be
    // taken with it; leftTime works from the pair.
    m_currenttime = TimeUtils::GetTime();
    if (!m_isinit) {
        setUp();
    }
    initWnd();
}

void GuildBattleEndWnd::setUp() {
    m_isinit = true;
    engine::GameObject* root = gameObject();
    keyText(widget::labelAt(root, "mid/winstrLb"), "GUILDBATTLE_LANGUAGE_END_WINSTR_STR");
    keyText(widget::labelAt(root, "mid/finLb"), "GUILDBATTLE_LANGUAGE_END_FIN_STR");
    keyText(widget::labelAt(root, "mid/timestrLb"), "GUILDBATTLE_LANGUAGE_NEXT_APPLY_TIME_STR");
    keyText(widget::labelAt(root, "mid/lastBtn/btnLb"), "GUILDBATTLE_LANGUAGE_LAST_RESULT_TITLE_STR");
    widget::onClick(widget::childAt(root, "mid/lastBtn"), this, [](GuildBattleEndWnd& w) {
        if (Global::get<GuildBattleManager>()) {
            Global::use<GuildBattleManager>().send_guild_war_query_last_report_c2s(w.m_data.protoid);
        }
    });
    // Closing this window also leaves the battle scene, unlike closing the result window.
    closeOnRelease(widget::childAt(root, "closeBtn"), WndNameDefine::GUILDBATTLE_END_WND_NAME, CloseSound::Back,
                   [] { leaveShow(); });
}

void GuildBattleEndWnd::initWnd() {
    engine::GameObject* root = gameObject();
    widget::setPlayerText(widget::labelAt(root, "mid/nameLb"), m_data.final_win_guild.guildname);
    if (engine::GameObject* flag = widget::childAt(root, "mid/flag")) {
        // setData may run again on the same window, so an existing flag cell is reused instead of
        // adding a second one.
        flag->GetOrAddComponent<GuildFalgCell>()->setBadgeId(m_data.final_win_guild.badge, false);
    }
    updateCountDown();
}

int32_t GuildBattleEndWnd::leftTime() const {
    return TimeUtils::getLeftTime(m_currenttime, m_data.apply_begin_sec);
}

// Called once by initWnd and then from Update while the count runs. With 5 seconds left it sets
// m_iscounttime and writes the label; below 1 it hands over to onCountDownEnd, which stops the
// calls from Update.
void GuildBattleEndWnd::updateCountDown() {
    const int32_t left = leftTime();
    if (left < 1) {
        onCountDownEnd();
        return;
    }
    m_iscounttime = true;
    widget::setText(widget::labelAt(gameObject(), "mid/timeLb"), TimeUtils::formatTime(left));
}

void GuildBattleEndWnd::onCountDownEnd() {
    // The flag is still set only if the count was seen running, so a window opened after the time
    // has passed shows no dialog.
    if (m_iscounttime && Global::get<DialogManager>()) {
        DialogArgs args;
        args.info = UIUtils::lanStr("GUILDBATTLE_LANGUAGE_LEAVE_GUILDBATTLE_TIP_STR");
        args.showBtnType = DialogShowBtnType::ONE;
        args.btnMidFunc = [](MessageResult) { leaveShow(); };
        // The left button's callback gets the same action, so either one leaves the scene.
        args.btnLeftFunc = args.btnMidFunc;
        Global::use<DialogManager>().ShowTopDialog(args);
    }
    // Must come after the test above and on every path: it makes the dialog appear once and stops
    // Update from coming back here.
    m_iscounttime = false;
    widget::setText(widget::labelAt(gameObject(), "mid/timeLb"), TimeUtils::formatTime(leftTime()));
}

void GuildBattleEndWnd::Update() {
    // Without setData there is no message to count from, and without a running count there is
    // nothing to redraw.
    if (m_isinit && m_iscounttime) {
        updateCountDown();
    }
}

// --- Registration ---

void registerGuildBattleEndWnds() {
    WindowCalls<GuildBattleResultWnd> result;
    result.opened = [](GuildBattleResultWnd& w, const Args& args) {
        w.setMyWndname(std::string(WndNameDefine::GUILDBATTLE_RESULT_NAME));
        // Checked first because any_cast to a reference throws on a wrong type. On failure setData
        // is not run, so the window stays without texts and its buttons have no handlers.
        if (!argIs<GuildBattleOverviewData>(args, 0)) {
            LoggerHelper::Error("GuildBattleResultWnd: opened without the war's round; nothing is shown");
            return;
        }
        w.setData(std::any_cast<const GuildBattleOverviewData&>(args[0]));
    };
    registerWindow<GuildBattleResultWnd>(WndNameDefine::GUILDBATTLE_RESULT_NAME, WindowLayer::PopWnd,
                                         &GuildBattleManager::m_resultwnd, std::move(result));
    WindowCalls<GuildBattleEndWnd> end;
    end.opened = [](GuildBattleEndWnd& w, const Args& args) {
        w.setMyWndname(std::string(WndNameDefine::GUILDBATTLE_END_WND_NAME));
        // Same guard as for the result window; here m_isinit also stays false, so Update does
        // nothing.
        if (!argIs<qz_net::guild_war_battle_end_s2c>(args, 0)) {
            LoggerHelper::Error("GuildBattleEndWnd: opened without the war's end; nothing is shown");
            return;
        }
        w.setData(std::any_cast<const qz_net::guild_war_battle_end_s2c&>(args[0]));
    };
    registerWindow<GuildBattleEndWnd>(WndNameDefine::GUILDBATTLE_END_WND_NAME, WindowLayer::PopWnd,
                                      &GuildBattleManager::m_endwnd, std::move(end));
}

} // namespace kt

// The round's result and the war's end on their shipped layouts: the winner's side, what the
// buttons ask for, and the leave notice only when the countdown ran out while open. (A league-war
// city's round, whose requests are the league war's, is shown end to end.)
#include "defs/GroupBattleDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_war/GuildBattleEndWnds.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/GuildBattleWindows.h"
#include "features/guild_war/tests/GuildWarTestSupport.h"
#include "ui/windows/DialogManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_battle_end_wnds_test {
// A fixed starting second for the virtual clock. The tests depend on distances from it and not on
// the date itself, such as the jump to T0 + 4 that outlasts a three-second countdown.
constexpr int64_t T0 = 1800000000;

class GuildBattleEndWndsTest : public testing::GuildWarWndTest {
protected:
    // The clock is set before the war starts, so a time read while starting it is already T0 and
    // later offsets can be worked out by hand.
    void SetUp() override {
        GuildWarWndTest::SetUp();
        setNow(T0);
        startWar();
    }
    // The attacking guild is 10 and the defending guild 20, so winner 10 means the attack held, 20
    // the defence, and 0 matches neither. The round travels as the window's one argument, and the
    // result is whatever waitFor finds in the manager's handle, so callers assert it before use.
    GuildBattleResultWnd* openResult(int32_t type, int64_t winner) {
        GuildBattleOverviewData d;
        d.p_type = type;
        d.p_protoId = 101;
        d.p_index = 2;
        d.p_attackguild.p_guildId = 10;
        d.p_defguild.p_guildId = 20;
        d.p_winguildId = winner;
        pw->open(WndNameDefine::GUILDBATTLE_RESULT_NAME, Args{d});
        return waitFor(Global::use<GuildBattleManager>().m_resultwnd);
    }
};

TEST_F(GuildBattleEndWndsTest, TheWinnersSideAndWhatTheButtonsAskFor) {
    const int32_t leagueWar = static_cast<int32_t>(GroupBattleDefine::GroupBattleType::LeagueWar);
    struct Case {
        int32_t type;
        int64_t winner;
        const char* left;
        const char* details; // none: a league war's fight, whose requests are the league war's
        const char* replay;
        // How many follow-up requests the close button must add. As 0 or 1 it goes straight into
        // the sum checked below, so both kinds of war share one check.
        int ongoing;
    } cases[] = {
        {1, 10, "win_biao", "guild_war_battle_details_c2s", "guild_war_battle_overview_c2s", 1},
        {1, 20, "lost_biao", "guild_war_battle_details_c2s", "guild_war_battle_overview_c2s", 1},
        {1, 0, "lost_biao", "guild_war_battle_details_c2s", "guild_war_battle_overview_c2s", 1}, // no winner known
        {leagueWar, 10, "win_biao", nullptr, nullptr, 0}, // a league war has no following guild war
    };
    for (const Case& c : cases) {
        GuildBattleResultWnd* w = openResult(c.type, c.winner);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(sprite(w->gameObject(), "leftsp"), c.left) << c.type << " " << c.winner;
        // The right side is compared by difference alone: whichever emblem the left has, the right
        // must have another one, also when neither guild is the winner.
        EXPECT_NE(sprite(w->gameObject(), "rightsp"), c.left);
        if (c.details) {
            // The requests are counted before the taps because earlier cases in this loop have
            // already sent the same ones. What counts is the rise by one for each button.
            const int d = sends(c.details), r = sends(c.replay);
            EXPECT_TRUE(tap(w->gameObject()->findChild("detailBtn")));
            EXPECT_TRUE(tap(w->gameObject()->findChild("replayBtn")));
            EXPECT_EQ(sends(c.details), d + 1);
            EXPECT_EQ(sends(c.replay), r + 1);
        }
        const int o = sends("guild_war_check_ongoing_battle_c2s");
        EXPECT_TRUE(tap(w->gameObject()->findChild("closeBtn")));
        EXPECT_EQ(sends("guild_war_check_ongoing_battle_c2s"), o + c.ongoing)
            << c.type << ": whether the close asks for a following war";
        // The next case waits on this same handle, so the closed window must have left it first.
        // Otherwise that case could pick up the old window and check the previous round's emblems.
        for (int i = 0; i < 5 && Global::use<GuildBattleManager>().m_resultwnd; ++i) {
            frame();
        }
        EXPECT_FALSE(Global::use<GuildBattleManager>().m_resultwnd);
    }
}

TEST_F(GuildBattleEndWndsTest, TheLeaveNoticeComesOnlyWhenTheCountdownRunsOutWhileOpen) {
    qz_net::guild_war_battle_end_s2c msg;
    msg.protoid = 101;
    msg.final_win_guild.guildname = "Wolves";
    // With zero seconds the window opens with its countdown already over. This is the case that
    // must be told apart from one that runs out while the window is showing.
    msg.apply_begin_sec = 0;
    pw->open(WndNameDefine::GUILDBATTLE_END_WND_NAME, Args{msg});
    GuildBattleEndWnd* w = waitFor(Global::use<GuildBattleManager>().m_endwnd);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->counting());
    // A few frames pass before looking for a dialog, so an unwanted notice that comes a little
    // late would still be caught.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_EQ(Global::use<DialogManager>().topDialog(), nullptr) << "filled with no time left: no notice";
    pw->hide(WndNameDefine::GUILDBATTLE_END_WND_NAME, {});
    // The handle has to be empty before the second opening, or waitFor could return the window
    // that was just hidden.
    for (int i = 0; i < 5 && Global::use<GuildBattleManager>().m_endwnd; ++i) {
        frame();
    }

    // The same message is sent again with time left. Three seconds at T0 must read 00:00:03 before
    // the clock moves.
    msg.apply_begin_sec = 3;
    pw->open(WndNameDefine::GUILDBATTLE_END_WND_NAME, Args{msg});
    w = waitFor(Global::use<GuildBattleManager>().m_endwnd);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->counting());
    EXPECT_EQ(w->gameObject()->findChild("mid/timeLb")->GetComponent<engine::ui::UILabel>()->text(), "00:00:03");
    // One second past the end: 3 - 4 is negative, yet the label must stop at 00:00:00. The frames
    // after it let the window see the new time, end its count and raise the notice.
    setNow(T0 + 4);
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_FALSE(w->counting());
    EXPECT_EQ(w->gameObject()->findChild("mid/timeLb")->GetComponent<engine::ui::UILabel>()->text(), "00:00:00");
    EXPECT_NE(Global::use<DialogManager>().topDialog(), nullptr) << "the notice to leave";
}

} // namespace guild_battle_end_wnds_test
} // namespace kt

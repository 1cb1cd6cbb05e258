// The battle show as the war manager feeds it: the three-room state machine's steps on the virtual
// clock, section after section, the rooms a section leaves empty, and the round's end with the
// result window (also at once, for a round without fights).
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_war/GuildBattleManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_battle_show_test {

using S = GuildBattleShowHandle;

// Both sides enter with 800 of 1000. The winner, marked by result 1, leaves with 600 and a streak
// of 1; the loser leaves with 0 and no streak.
qz_net::g_war_battle_m side(int64_t role, uint8_t result) {
    qz_net::g_war_battle_m m;
    m.roleid = role;
    m.hpmax_before = 800;
    m.hpmax_full_before = 1000;
    m.hpmax_after = result == 1 ? 600 : 0;
    m.hpmax_full_after = 1000;
    m.result = result;
    m.straight = result == 1 ? 1 : 0;
    m.straight_max = 3;
    return m;
}

// The attacker wins each fight built here. Room and section both count from 1, so room 1 is found
// at index 0 of the show's list.
qz_net::g_war_b_overview fight(int32_t room, int32_t section, int64_t attacker, int64_t defender) {
    qz_net::g_war_b_overview f;
    f.room = room;
    f.section = section;
    f.attack = side(attacker, 1);
    f.defense = side(defender, 2);
    f.battle_time = 9;
    return f;
}

class GuildBattleShowTest : public testing::GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        Global::install<GuildBattleManager>();
        // The result window is replaced by a recorder, so the end of a round can be checked by the
        // arguments handed over, without the window's layout.
        pw->registFunc(
            WndNameDefine::GUILDBATTLE_RESULT_NAME,
            [this](const std::vector<engine::GameObject*>&, const Args& args) -> BaseWnd* {
                resultOpens.push_back(args);
                return nullptr;
            },
            [](const Args&) {});
    }
    GuildBattleManager& war() { return *Global::get<GuildBattleManager>(); }
    // The round's fights reach the store and the show starts, as the about-to-begin window starts
    // it for a round under way.
    void play(std::vector<qz_net::g_war_b_overview> fights) {
        qz_net::guild_war_battle_overview_s2c msg;
        msg.protoid = 7;
        msg.list = std::move(fights);
        msg.type = 1;
        war().data().initBattleData(msg);
        GuildBattleToBeginData data;
        data.initBattleData(msg);
        war().onBeginWndData(data);
    }
    // Returns at once if the window has already been asked for, and otherwise allows five frames.
    // Those frames also move the clock, so it is called after the timing checks.
    bool resultShown() {
        for (int i = 0; i < 5 && resultOpens.empty(); ++i) {
            frame(16.0);
        }
        return !resultOpens.empty();
    }
    std::vector<Args> resultOpens;
};

TEST_F(GuildBattleShowTest, EachStateLastsItsTimeAndTheNextSectionFollows) {
    // Section 1 uses rooms 1 and 3 and section 2 uses room 2, so each section leaves another set
    // of rooms empty.
    play({fight(1, 1, 11, 21), fight(3, 1, 13, 23), fight(2, 2, 11, 22)});
    S& show = war().showHandle();
    ASSERT_NE(war().schedulerHandle(), 0);
    ASSERT_EQ(show.m_curshowBattle.size(), 3u);
    EXPECT_FALSE(show.m_curshowBattle[0]->IsEmpty);
    EXPECT_TRUE(show.m_curshowBattle[1]->IsEmpty) << "a room without a fight in the section";
    // If an empty room did not count as ready, LOADING would wait for it without end, because it
    // has no models that could arrive.
    EXPECT_TRUE(show.m_curshowBattle[1]->IsReady()) << "an empty room counts as ready";
    EXPECT_EQ(show.p_showStatu, S::CLEAR);

    // 30 ms frames: a state ends in the first frame in which its time exceeds its duration, and
    // LOADING (no models to wait for here) ends in the frame after.
    struct Step {
        int32_t state;
        int frames;
    };
    // A state needs the first whole number of 30 ms frames beyond its duration. Three frames give
    // 0.09, which is not above 0.1, so CLEAR takes four; 33 give 0.99, so the one-second states
    // take 34.
    const Step steps[] = {
        {S::CLEAR, 4},    // 0.12 > 0.1
        {S::LOADING, 1},  // every room ready
        {S::FORWARD, 17}, // 0.51 > 0.5
        {S::ATTACK1, 34}, // 1.02 > 1.0
        {S::CACL1, 34},   {S::ATTACK2, 34}, {S::CACL2, 34},
    };
    for (int section = 1; section <= 2; ++section) {
        for (const Step& s : steps) {
            ASSERT_EQ(show.p_showStatu, s.state) << "section " << section;
            // The state must hold for all frames but the last, and the frame after this loop must
            // end it. For LOADING, with its single frame, the loop does nothing.
            for (int i = 1; i < s.frames; ++i) {
                frame(30.0);
                ASSERT_EQ(show.p_showStatu, s.state) << "section " << section << " state " << s.state << " frame " << i;
            }
            frame(30.0);
        }
        if (section == 1) {
            // The frame that ends the last state also sets up the next section, so no idle frame
            // lies between them and the same step table fits again from its start.
            EXPECT_EQ(show.p_showStatu, S::CLEAR) << "the next section is handed over at once";
            EXPECT_EQ(war().data().p_battleoverviewData.getCurrentSection(), 2);
            // Room 1 had a fight in section 1 and must be emptied, while room 2 is now filled. A
            // fight left from the section before would be shown twice.
            EXPECT_TRUE(show.m_curshowBattle[0]->IsEmpty);
            EXPECT_FALSE(show.m_curshowBattle[1]->IsEmpty);
            EXPECT_TRUE(resultOpens.empty());
        }
    }
    // No third section: the show stops and the result window gets the round.
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(war().schedulerHandle(), 0);
    EXPECT_TRUE(show.m_curshowBattle.empty());
    ASSERT_FALSE(resultOpens[0].empty());
    // Given a pointer, any_cast returns null on a wrong type and does not throw, so a mismatch is
    // reported by the assertion below.
    const auto* round = std::any_cast<GuildBattleOverviewData>(&resultOpens[0][0]);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->p_protoId, 7);
    // The result gets the fights of the whole round, two from section 1 and one from section 2,
    // and not just those of the last section.
    EXPECT_EQ(round->p_overview.size(), 3u);
}

TEST_F(GuildBattleShowTest, ARoundWithoutFightsEndsAtOnceWithTheResultWindow) {
    play({});
    EXPECT_EQ(war().schedulerHandle(), 0) << "the show job stops at once";
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(resultOpens.size(), 1u);
    // With nothing to show, the section stays at 1, and the result window is asked for once.
    EXPECT_EQ(war().data().p_battleoverviewData.getCurrentSection(), 1);
}

TEST_F(GuildBattleShowTest, AFightInARoomTheShowDoesNotHaveIsDropped) {
    // Rooms 1 to 3 exist. Room 4 lies beyond the list, and room 0 would become index -1, so both
    // must be dropped before indexing while the fight in room 2 still lands at index 1.
    play({fight(4, 1, 11, 21), fight(0, 1, 12, 22), fight(2, 1, 13, 23)});
    S& show = war().showHandle();
    ASSERT_EQ(show.m_curshowBattle.size(), 3u);
    EXPECT_TRUE(show.m_curshowBattle[0]->IsEmpty);
    EXPECT_FALSE(show.m_curshowBattle[1]->IsEmpty);
    EXPECT_TRUE(show.m_curshowBattle[2]->IsEmpty);
    EXPECT_NE(logText().find("names room 4"), std::string::npos);
}

TEST_F(GuildBattleShowTest, AStoppedClockHoldsTheShowAndASecondStartKeepsOneJob) {
    play({fight(1, 1, 11, 21)});
    const int32_t job = war().schedulerHandle();
    // A second start must keep the running job and its id. Two jobs would step the show twice in
    // each frame and halve its timing.
    war().startShowTimer();
    EXPECT_EQ(war().schedulerHandle(), job);
    // The twenty frames add up to 0.6 seconds, well past the 0.1 of CLEAR, so the show can stay
    // there only if it follows scaled time.
    engine::Time::setTimeScale(0.0f);
    for (int i = 0; i < 20; ++i) {
        frame(30.0);
    }
    EXPECT_EQ(war().showHandle().p_showStatu, S::CLEAR);
    // The time scale is shared by the whole program, so it must be put back for the tests that
    // follow. The check above is an EXPECT, which lets this line run even when it fails.
    engine::Time::setTimeScale(1.0f);
    for (int i = 0; i < 5; ++i) {
        frame(30.0);
    }
    // Five frames make 0.15 seconds, enough to leave CLEAR. The comparison relies on the states
    // being numbered in the order in which they run.
    EXPECT_GE(war().showHandle().p_showStatu, S::LOADING);
    // Leaving in the middle of the show must both stop the job and empty the rooms, as the end of
    // a round does.
    war().leaveGuildBattleInBattleScene(false);
    EXPECT_EQ(war().schedulerHandle(), 0);
    EXPECT_TRUE(war().showHandle().m_curshowBattle.empty());
}

TEST_F(GuildBattleShowTest, TheWinStreakLabelReadsTheStreakAndMarksTheCap) {
    // The parts are created before the component is added, because it already acts at that moment:
    // its root is hidden right afterwards. They are in place for it by then.
    auto* root = engine::GameObject::Create("WinFlyTips");
    auto* sprite = engine::GameObject::Create("SeriseSp", root);
    sprite->AddComponent<engine::ui::UISprite>();
    engine::GameObject::Create("SeriseLb", sprite)->AddComponent<engine::ui::UILabel>();
    engine::GameObject::Create("MaxSeriseTagSp", root)->AddComponent<engine::ui::UISprite>();
    auto* fly = root->AddComponent<GuildBattleShowFly>();
    EXPECT_FALSE(root->activeSelf()) << "hidden until a streak shows";
    struct Case {
        int32_t serise, max;
        const char* text;
        bool maxShown;
    };
    // A streak of 1 shows just the exclamation mark, and the number appears from 2 on. The extra
    // mark comes when the streak reaches the maximum, here 3 of 3.
    const Case cases[] = {{1, 3, "!", false}, {2, 3, "X2!", false}, {3, 3, "X3!", true}};
    for (const Case& c : cases) {
        // The next streak starts while the last one is still flying. Each call must therefore show
        // the root again and replace both the text and the mark.
        fly->playAction(c.serise, {}, true, c.max);
        EXPECT_TRUE(root->activeSelf());
        EXPECT_EQ(fly->m_seriseLb->text(), c.text);
        EXPECT_EQ(fly->MaxSeriseTagSp->gameObject()->activeSelf(), c.maxShown) << c.serise;
    }
    // It flies for half a second, fades over the next half and hides.
    for (int i = 0; i < 40; ++i) {
        frame(30.0);
    }
    EXPECT_FALSE(root->activeSelf());
}

} // namespace guild_battle_show_test
} // namespace kt

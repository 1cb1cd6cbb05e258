// The war manager's handling of the family's messages and its queries: which messages refresh the
// guild's war dots, the messages for windows that are not open, the straight purchases and their
// tip, the guild's three war dots by guild, function and caps, the purchase sent for the last
// chosen point, a focus on a point the map does not have, and the result label's style.
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_war/GuildBattleManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_battle_manager_test {

class GuildBattleManagerTest : public testing::GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        // Guild level 3 allows one small point and no middle or big one, and both points are of
        // type 1. A single application for 101 therefore already uses up the guild's allowance.
        tables.feed(R"({
          "guild_level_proto": {"3": {"maxnum": 30, "little_max": 1, "middle_max": 0, "big_max": 0}},
          "guild_war_point_proto": {"101": {"type": 1, "name": "North"}, "102": {"type": 1}}
        })");
        Global::install<GuildBattleManager>();
        // The hook that would refresh a dot writes its number into the record instead, so a test
        // can compare which dots were refreshed and in what order.
        GuildHooks::get().warUpdateTipVisible = [this](int32_t t) { record("war " + std::to_string(t)); };
        // The opener keeps the arguments and returns no window. The purchase can then be checked
        // by what the manager hands over, including the callback, without a buy window's layout.
        pw->registFunc(
            WndNameDefine::FIELD_BUY_LEFT_COUNT_WND,
            [this](const std::vector<engine::GameObject*>&, const Args& args) -> BaseWnd* {
                buyOpens.push_back(args);
                return nullptr;
            },
            [](const Args&) {});
    }
    GuildBattleManager& war() { return *Global::get<GuildBattleManager>(); }
    // Counts the queued tips whose text matches exactly. The count is a running total over the
    // test, so a second purchase is expected to give 2, and a message without a tip leaves the
    // number unchanged.
    static size_t tipsOf(const std::string& text) {
        const auto& queued = Global::use<FlyWordManager>().m_tipsList;
        return static_cast<size_t>(std::count(queued.begin(), queued.end(), text));
    }
    std::vector<Args> buyOpens;
};

TEST_F(GuildBattleManagerTest, WhichMessagesRefreshTheGuildsWarDots) {
    struct Case {
        const char* what;
        std::function<void()> send;
        // The exact refreshes expected, in order. An empty list means that the message must
        // refresh no dot.
        std::vector<std::string> tips;
    };
    // The cases share one manager and build on each other: the applied points go from {4} to {4}
    // again, then to {4, 5} and back to {4}. Changing the order or a value also changes the final
    // checks below the loop.
    const Case cases[] = {
        {"init", [this] { receive(qz_net::guild_war_init_s2c({4}, 0, 0)); }, {}},
        {"update", [this] { receive(qz_net::guild_war_update_s2c({4}, 0, 0)); }, {"war 10", "war 9"}},
        {"added point", [this] { receive(qz_net::guild_war_add_applied_point_s2c(5)); }, {"war 10", "war 9"}},
        {"deleted point", [this] { receive(qz_net::guild_war_delete_applied_point_s2c(5)); }, {"war 10", "war 9"}},
        {"team id", [this] { receive(qz_net::guild_war_update_teamid_s2c(3)); }, {"war 9"}},
        {"report tag", [this] { receive(qz_net::guild_war_self_report_new_tag_update_s2c(1)); }, {}},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the comparison sees just the calls made by this message.
        seen.clear();
        c.send();
        EXPECT_EQ(seen, c.tips) << c.what;
    }
    // The stored data is checked as well, because a message that refreshes no dot must still be
    // kept. The report tag is such a case: no hook call, but the new report flag is set.
    EXPECT_EQ(war().data().p_applied_points, std::vector<int32_t>{4});
    EXPECT_EQ(war().getSelfTeamId(), 3);
    EXPECT_TRUE(war().data().getIsHaveNewReport());
}

TEST_F(GuildBattleManagerTest, MessagesForWindowsThatAreNotOpenChangeNothing) {
    // These three messages arrive while no war window exists. Each must be taken without creating
    // one, since an update is no reason to put a window on the player's screen.
    receive(qz_net::guild_war_state_update_s2c(3));
    receive(qz_net::guild_war_team_member_update_s2c());
    receive(qz_net::guild_war_be_kick_from_team_s2c(101));
    EXPECT_FALSE(war().m_pointinfownd) << "no point window is made for its update";
    EXPECT_FALSE(war().m_checkteamwnd) << "no team window is made for its update";
    // Both places are checked, so a notice is neither waiting its turn nor already on display.
    EXPECT_EQ(Global::use<DialogManager>().waitingCount(), 0u) << "no removal notice without a team window";
    EXPECT_EQ(Global::use<DialogManager>().commonDialog(), nullptr);
}

TEST_F(GuildBattleManagerTest, StraightPurchasesAlwaysCloseTheBuyWindowWithTheirTip) {
    const std::string tip = "Win streaks bought.";
    // The first list is loaded without a tip; if it showed one, the count after the following
    // addition would be 2 and not 1.
    receive(qz_net::guild_war_straight_init_s2c({{101, 1}, {102, 2}}));
    // This adds a second entry for point 101 and does not merge with the first. The point now
    // holds the entries 1 and 4, which the next steps rely on.
    receive(qz_net::guild_war_straight_add_s2c({101, 4}));
    EXPECT_EQ(tipsOf(tip), 1u) << "also when the buy window was not open";
    // The update changes the first entry found for the point, turning 1 and 4 into 6 and 4. The
    // getter also reads the first entry, hence 6.
    receive(qz_net::guild_war_straight_update_one_data_s2c({101, 6}));
    EXPECT_EQ(tipsOf(tip), 2u);
    EXPECT_EQ(war().getStraingtBoughtTimes(101), 6) << "the first entry of the point";
    // Deletion takes away the first matching entry as well. The 6 goes and the 4 that was added
    // later becomes the one that is read.
    receive(qz_net::guild_war_straight_delete_one_data_s2c(101));
    EXPECT_EQ(war().getStraingtBoughtTimes(101), 4);
    // An empty list clears everything. Point 102 had 2 before, and a point without an entry reads
    // as 0.
    receive(qz_net::guild_war_straight_reinit_s2c(std::vector<qz_net::g_war_point_straight>{}));
    EXPECT_EQ(war().getStraingtBoughtTimes(102), 0) << "a whole list replaces the entries";
    EXPECT_EQ(tipsOf(tip), 2u) << "whole lists show no tip";
}

TEST_F(GuildBattleManagerTest, TheWarDotsByGuildFunctionRightAndCaps) {
    EXPECT_FALSE(war().getIsHavaCanJoinTeam()) << "no guild";
    EXPECT_FALSE(war().getIsHavaCanApplyPoint());
    // The last value marks a new report. It is stored here while there is no guild, so the false
    // that follows comes from the guild condition and not from missing data.
    receive(qz_net::guild_war_init_s2c({101}, 0, 1));
    EXPECT_FALSE(war().getIsHavaNewReport()) << "no guild";
    // The second number is the player's position and the third the guild's level. Level 2 is one
    // short of what the war needs, and the next call raises just the level.
    joinGuild(8001, 1, 2);
    EXPECT_FALSE(war().getIsHavaCanJoinTeam()) << "the war opens at guild level 3";
    joinGuild(8001, 1, 3);
    // Joining a team needs an applied point and no team yet; applying needs the right position and
    // room under the cap. With {101} applied and team 0, one small point of one is used, so join
    // is true and apply false.
    struct Case {
        const char* what;
        int32_t position;
        std::vector<int32_t> applied;
        int32_t team;
        bool join, apply;
    };
    const Case cases[] = {
        {"applied, in no team, little cap reached", 1, {101}, 0, true, false},
        {"in a team", 1, {101}, 7, false, false},
        {"nothing applied", 1, {}, 0, false, true},
        {"a point without a row does not count", 1, {999}, 0, true, true},
        {"no right to apply", 6, {}, 0, false, false},
    };
    for (const Case& c : cases) {
        joinGuild(8001, c.position, 3);
        // The whole state is sent anew for each case, so nothing carries over from the one before.
        // The report flag stays 1 throughout, which shows that its dot depends on neither position
        // nor team.
        receive(qz_net::guild_war_init_s2c(c.applied, c.team, 1));
        EXPECT_EQ(war().getIsHavaCanJoinTeam(), c.join) << c.what;
        EXPECT_EQ(war().getIsHavaCanApplyPoint(), c.apply) << c.what;
        EXPECT_TRUE(war().getIsHavaNewReport()) << c.what;
    }
}

TEST_F(GuildBattleManagerTest, ThePurchaseOpensTheBuyWindowAndALaterChoiceBuysForTheLastPoint) {
    receive(qz_net::guild_war_straight_init_s2c({{101, 2}}));
    // Point 101 already has 2 purchases, and that number must come back as the window's first
    // argument.
    war().buyMaxWinTimes(101);
    // The opening is not expected within the call itself. A few frames are allowed, and the loop
    // stops as soon as the arguments arrive.
    for (int i = 0; i < 3 && buyOpens.empty(); ++i) {
        frame(16.0);
    }
    ASSERT_EQ(buyOpens.size(), 1u);
    const Args& a = buyOpens[0];
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(std::any_cast<int32_t>(a[0]), 2);
    EXPECT_EQ(std::any_cast<int32_t>(a[1]), 1);
    EXPECT_EQ(std::any_cast<int32_t>(a[2]), 12);
    // any_cast matches the exact stored type, so the manager has to pass a std::function with this
    // signature. A bare lambda put into the arguments would make this line throw.
    auto buy = std::any_cast<std::function<void(int32_t)>>(a[3]);
    // The callback runs twice on purpose. The chosen point must survive the first purchase, or the
    // second would have no point to buy for.
    buy(3);
    buy(1);
    EXPECT_EQ(war().chooseBuyProtoId(), 101) << "kept for a later choice";
    const std::string log = logText();
    size_t sends = 0;
    // Each search starts one character after the last hit, so every occurrence is counted once.
    // Two purchases must leave two requests in the log.
    for (size_t at = log.find("guild_war_straight_buy_c2s"); at != std::string::npos;
         at = log.find("guild_war_straight_buy_c2s", at + 1)) {
        ++sends;
    }
    EXPECT_EQ(sends, 2u);
}

TEST_F(GuildBattleManagerTest, FocusingAPointTheMapDoesNotHaveLogsAndKeepsTheNewFocus) {
    // Point 9 is in no table here. The focus is set although the lookup fails, and the failure
    // shows up in the log instead of stopping the call.
    war().setFocusToPointId(9, true);
    EXPECT_EQ(war().focusId(), 9);
    EXPECT_NE(logText().find(" NOT FOUND pointId 9"), std::string::npos);
    // Leaving the scene resets the focus to -1, the value for no point, so a later visit does not
    // begin with a stale one.
    war().leaveGuildBattleScene(false);
    EXPECT_EQ(war().focusId(), -1);
}

TEST_F(GuildBattleManagerTest, TheResultLabelReadsAWinOrALoss) {
    auto* label = engine::GameObject::Create("Result")->AddComponent<engine::ui::UILabel>();
    struct Case {
        int32_t result;
        const char* text;
        engine::Color top, bottom;
    };
    // Of the results tried, 1 reads as a win while 2 and 0 both read as a loss, so an unset result
    // is shown as a defeat.
    const Case cases[] = {
        {1, "Victory", {1.0f, 216 / 255.0f, 216 / 255.0f, 1}, {200 / 255.0f, 19 / 255.0f, 19 / 255.0f, 1}},
        {2, "Defeat", {199 / 255.0f, 227 / 255.0f, 1.0f, 1}, {122 / 255.0f, 122 / 255.0f, 122 / 255.0f, 1}},
        {0, "Defeat", {199 / 255.0f, 227 / 255.0f, 1.0f, 1}, {122 / 255.0f, 122 / 255.0f, 122 / 255.0f, 1}},
    };
    for (const Case& c : cases) {
        // The same label is styled again for each case, so a call must overwrite both the text and
        // the colours that the previous one left.
        GuildBattleManager::initResultLb(label, c.result);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_TRUE(label->applyGradient());
        // One channel per end is enough to tell the two styles apart: the top green is 216 against
        // 227, the bottom red 200 against 122.
        EXPECT_FLOAT_EQ(label->gradientTop().g, c.top.g) << c.result;
        EXPECT_FLOAT_EQ(label->gradientBottom().r, c.bottom.r) << c.result;
        EXPECT_EQ(label->effectStyle(), engine::ui::UILabel::Effect::Outline8);
        EXPECT_FLOAT_EQ(label->effectColor().r, 55 / 255.0f);
        EXPECT_FLOAT_EQ(label->effectDistance().x, 2.0f);
    }
    // A missing label must be accepted. There is nothing to compare afterwards; the test passes if
    // the call returns.
    GuildBattleManager::initResultLb(nullptr, 1);
}

} // namespace guild_battle_manager_test
} // namespace kt

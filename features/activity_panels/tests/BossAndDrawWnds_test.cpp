// The beat-the-boss and ten-hero draw panels on their shipped layouts: the boxes by win count and
// claims, their taps, the event texts, the hub's replies and the count-downs, and where their
// buttons lead.
#include "features/activity_panels/BossAndDrawWnds.h"
#include "features/activity_panels/tests/PanelTestSupport.h"

#include "defs/ColorDefine.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "protocol/boss_win_count.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/UIServices.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Drives both panels as the hub would: a test feeds table rows, hands a server message to receive,
// opens the panel and reads its widgets back by child name. The boss and draws helpers send the
// init messages, and each test calls one of them before opening its panel, so the first drawing
// already has data. Later messages go to the open panel, which must redraw without being reopened.
// The tables are shared by both panels, and a test may feed a different row before opening.
class BossAndDrawWndsTest : public testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The three names in the last list are windows opened from elsewhere in the panels. A test
        // doesn't look at their contents, only at the arguments kept for them in openArgs.
        setUpPanels(
            {{ActivityBeatBossWnd::NAME, &installBeatBossWnd}, {ActivityDrawTenHeroWnd::NAME, &installDrawTenHeroWnd}},
            &installBossAndDrawCalls, {"BoxSuccessWnd", "BarRecuitWnd", "RideInfoWnd"});
        // The reward rows stand as 10, 3, 25 on purpose: neither the order of the rows nor a sort
        // of their keys as text gives 3, 10, 25, so only a numeric sort passes. The rows also form
        // chains that the texts follow, such as outpost 7001 to scene 301 and its name.
        tables.feed(R"({"activity_proto": {"26": {"name": "Boss", "icon": "i26", "show_type": 1, "order": 2},
                                           "27": {"name": "TenDraw", "icon": "i27", "show_type": 1, "order": 2}},
                        "k_g_boss_act_rewards_proto": {
                          "10": {"unopenpath": "box10a", "openpath": "box10b", "hadgetpath": "box10c"},
                          "3": {"unopenpath": "box3a", "openpath": "box3b", "hadgetpath": "box3c"},
                          "25": {"unopenpath": "box25a", "openpath": "box25b", "hadgetpath": "box25c"}},
                        "k_g_boss_act_common_proto": {"1": {"boss_levelids": [7001], "bigsceneId": 300}},
                        "out_scene_proto": {"300": {"name": "Plains", "minlevel": 20, "maxlevel": 30},
                                            "301": {"name": "Lair"}},
                        "wild_outpost_proto": {"7001": {"sceneId": 301}},
                        "luxury_ten_hero_free_proto": {"1": {"heroprotoid": 4101}},
                        "servant_hero_proto": {"4101": {"name": "HeroA", "herotype": 2, "star": 4},
                                               "5101": {"name": "MountA", "herotype": 3, "star": 3}}})");
    }
    // The defaults describe a running event with an hour left. A test names the seconds only where
    // the count-down matters.
    void boss(int32_t wins, std::vector<int32_t> taken, int32_t leftSec = 3600, uint8_t tag = 1) {
        qz_net::k_g_boss_act_init_s2c m;
        m.win_times = wins;
        m.recved_times = std::move(taken);
        m.act_tag = tag;
        m.left_sec = leftSec;
        receive(m);
    }
    // Same defaults as boss, with the number of draws in place of wins and claims.
    void draws(int32_t times, int32_t leftSec = 3600, uint8_t tag = 1) {
        qz_net::luxury_ten_hero_free_act_init_s2c m;
        m.act_tag = tag;
        m.left_sec = leftSec;
        m.luxury_times = times;
        receive(m);
    }
    static float barOf(ActivityBeatBossProgressCell& c) {
        return c.gameObject()->findChild("bar")->GetComponent<engine::ui::UIProgressBar>()->value();
    }
    static std::string boxOf(ActivityBeatBossProgressCell& c) {
        return c.gameObject()->findChild("boxSp")->GetComponent<engine::ui::UISprite>()->spriteName();
    }
};

TEST_F(BossAndDrawWndsTest, BoxesFollowTheCountsInNumberOrderTheWinsAndTheClaims) {
    struct Box {
        int32_t count;
        float bar;
        bool finished;
        std::string sprite;
    };
    struct Case {
        int32_t wins;
        std::vector<int32_t> taken;
        std::vector<Box> boxes;
    };
    // A bar fills over the span from the box before it. With 12 wins, box 25 has (12 - 10) / (25 -
    // 10) = 2/15, while 3 and 10 are full; 3 is claimed and shows its third picture, 10 is open
    // and shows its second. With 2 wins, box 3 has 2/3 and the later ones are empty.
    const Case cases[] = {
        {12, {3}, {{3, 1.f, true, "box3c"}, {10, 1.f, true, "box10b"}, {25, 2.f / 15.f, false, "box25a"}}},
        {2, {}, {{3, 2.f / 3.f, false, "box3a"}, {10, 0.f, false, "box10a"}, {25, 0.f, false, "box25a"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wins);
        boss(c.wins, c.taken);
        auto* wnd = openPanel<ActivityBeatBossWnd>(ActivityBeatBossWnd::NAME);
        ASSERT_TRUE(wnd);
        EXPECT_EQ(text(wnd->gameObject(), "titleLb"), "Boss");
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            SCOPED_TRACE(i);
            ActivityBeatBossProgressCell* cell = wnd->cells()[i].get();
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->count(), c.boxes[i].count);
            EXPECT_EQ(text(cell->gameObject(), "numLb"), std::to_string(c.boxes[i].count));
            EXPECT_NEAR(barOf(*cell), c.boxes[i].bar, 1e-4);
            EXPECT_EQ(shown(cell->gameObject(), "finishSp"), c.boxes[i].finished);
            EXPECT_EQ(boxOf(*cell), c.boxes[i].sprite);
        }
        // The layout has more cells than the table has rows, so the spare ones must be switched
        // off and not left with their layout look.
        EXPECT_FALSE(wnd->cells()[3]->gameObject()->activeSelf()) << "no table row, no box";
        EXPECT_FALSE(wnd->cells()[4]->gameObject()->activeSelf());
        // The expected text is built with the same helpers as the panel's, one colour on the
        // number and another around the whole sentence, so the check doesn't depend on the
        // wording.
        EXPECT_EQ(text(wnd->gameObject(), "winLb"),
                  HtmlUtils::getWidgetColorText(
                      UIUtils::lanStr(
                          "ACTIVITY_BEATBOSS_FINISH_TIMES_STR",
                          {HtmlUtils::getWidgetColorText(std::to_string(c.wins), ColorDefine::RESOURCEVALUECOLOR)}),
                      ColorDefine::NORMALDESCOLOR));
        // The panel is closed between cases so that the next one draws from its own init message.
        pw->hide(ActivityBeatBossWnd::NAME, {});
        runFrames();
    }
}

TEST_F(BossAndDrawWndsTest, ABoxOpensItsRewardsAndTheRepliesRedrawTheBoxes) {
    // Four wins pass box 3 but not box 10, which leaves one box to claim and one to finish later.
    // 90000 seconds is 25 hours, so the time text has a day to show.
    boss(4, {}, 90000);
    auto* wnd = openPanel<ActivityBeatBossWnd>(ActivityBeatBossWnd::NAME);
    ASSERT_TRUE(wnd);
    const auto v = [](const std::string& s) {
        return HtmlUtils::getWidgetColorText(s, ColorDefine::RESOURCEVALUECOLOR);
    };
    // Plains and the levels 20-30 come from scene 300, the event's big scene. Lair is found the
    // longer way, from level 7001 through its outpost row to scene 301.
    EXPECT_EQ(text(wnd->gameObject(), "contentLb"),
              HtmlUtils::getWidgetColorText(
                  UIUtils::lanStr("ACTIVITY_BEATBOSS_CONTENT_STR", {v("Plains"), v("Lair"), v("20-30")}),
                  ColorDefine::NORMALDESCOLOR));
    EXPECT_EQ(text(wnd->gameObject(), "timeLb"), ServerDataTimeManager::getHaveDayInfoTime(90000));
    EXPECT_TRUE(wnd->counting());

    // The shared reward box is the dialog manager's: its factory tells what it was asked for.
    std::vector<std::pair<int32_t, Args>> asked;
    Services<UIFactories>::get().boxRewardWnd = [&asked](engine::GameObject&, engine::GameObject*, int32_t type,
                                                         const Args& params) -> BaseWnd* {
        asked.emplace_back(type, params);
        return nullptr;
    };
    click(wnd->cells()[0]->gameObject()->findChild("boxSp"));
    runFrames();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, 1);
    // The first argument is the box's win count, 3, and not its index, 0.
    EXPECT_EQ(argAt<int32_t>(asked[0].second, 0), 3);

    // The reply names only the newly claimed box. The open panel must add it to the claims it
    // knows and change that box's picture from open to claimed.
    qz_net::k_g_boss_act_recv_reward_success_s2c taken;
    taken.add_recved_times = 3;
    receive(taken);
    EXPECT_EQ(boxOf(*wnd->cells()[0]), "box3c");
    // Going from 4 wins to 10 reaches box 10 exactly, so this also pins that a count equal to the
    // box's number finishes it.
    qz_net::k_g_boss_act_win_times_update_s2c wins;
    wins.win_times = 10;
    receive(wins);
    EXPECT_EQ(boxOf(*wnd->cells()[1]), "box10b");
    EXPECT_TRUE(shown(wnd->cells()[1]->gameObject(), "finishSp"));

    // Wins and claims are repeated unchanged, so the tag of 0 is what ends the event. The time
    // must drop to zero and the counting stop.
    qz_net::k_g_boss_act_update_s2c over;
    over.act_tag = 0;
    over.win_times = 10;
    over.recved_times = {3};
    receive(over);
    EXPECT_EQ(text(wnd->gameObject(), "timeLb"), ServerDataTimeManager::getHaveDayInfoTime(0));
    EXPECT_FALSE(wnd->counting());
}

TEST_F(BossAndDrawWndsTest, TheBossButtonOnALockedLevelOnlyTips) {
    boss(0, {});
    auto* wnd = openPanel<ActivityBeatBossWnd>(ActivityBeatBossWnd::NAME);
    ASSERT_TRUE(wnd);
    click(wnd->gameObject()->findChild("goBtn"));
    EXPECT_TRUE(tipQueued(UIUtils::lanStr("FIELD_MAP_IS_NOT_OPEN")));
    // The tip must be the only effect: the panel stays open behind it.
    EXPECT_TRUE(pw->isOpen(ActivityBeatBossWnd::NAME));
}

TEST_F(BossAndDrawWndsTest, TheDrawPanelNamesTheHeroCountsTheDrawsAndOpensTheHero) {
    draws(3, 90000);
    auto* wnd = openPanel<ActivityDrawTenHeroWnd>(ActivityDrawTenHeroWnd::NAME);
    ASSERT_TRUE(wnd);
    EXPECT_EQ(text(wnd->gameObject(), "titleLb"), "TenDraw");
    // The hero's name is looked up through the featured id, 4101, in the hero table. Searching for
    // the name alone keeps the check free of the sentence around it.
    EXPECT_NE(text(wnd->gameObject(), "contentLb").find("HeroA"), std::string::npos);
    const auto progress = [](int32_t n) {
        return HtmlUtils::getWidgetColorText(
            UIUtils::lanStr("ACTIVITY_DRAW_TEM_PROGRESS_STR",
                            {HtmlUtils::getWidgetColorText(std::to_string(n), ColorDefine::RESOURCEVALUECOLOR)}),
            ColorDefine::NORMALDESCOLOR);
    };
    EXPECT_EQ(text(wnd->gameObject(), "progressLb"), progress(3));
    EXPECT_TRUE(wnd->counting());
    // Kept before the update so that the time text can be compared with itself afterwards.
    const std::string time = text(wnd->gameObject(), "timeLb");

    qz_net::luxury_ten_hero_free_act_update_times_s2c more;
    more.luxury_times = 5;
    receive(more);
    EXPECT_EQ(text(wnd->gameObject(), "progressLb"), progress(5));
    EXPECT_EQ(text(wnd->gameObject(), "timeLb"), time) << "a count update changes only the count";

    // The draw count stays at 5 here, so only the end of the event is new.
    qz_net::luxury_ten_hero_free_act_update_s2c over;
    over.act_tag = 0;
    over.luxury_times = 5;
    receive(over);
    EXPECT_EQ(text(wnd->gameObject(), "timeLb"), ServerDataTimeManager::getHaveDayInfoTime(0));
    EXPECT_FALSE(wnd->counting());

    // The picture is tapped after the event has ended and must still lead to the hero, with the id
    // first and a true flag second.
    click(wnd->gameObject()->findChild("roleTexture"));
    runFrames();
    ASSERT_EQ(openArgs["BarRecuitWnd"].size(), 1u);
    EXPECT_EQ(argAt<int32_t>(openArgs["BarRecuitWnd"][0], 0), 4101);
    EXPECT_TRUE(argAt<bool>(openArgs["BarRecuitWnd"][0], 1));
}

TEST_F(BossAndDrawWndsTest, AFeaturedMountOpensTheMountWindow) {
    // Replaces the featured hero before the panel opens. Id 5101 has herotype 3 where 4101 has 2,
    // and this type decides which window the picture opens.
    tables.feed(R"({"luxury_ten_hero_free_proto": {"1": {"heroprotoid": 5101}}})");
    draws(0);
    auto* wnd = openPanel<ActivityDrawTenHeroWnd>(ActivityDrawTenHeroWnd::NAME);
    ASSERT_TRUE(wnd);
    click(wnd->gameObject()->findChild("roleTexture"));
    runFrames();
    EXPECT_EQ(openArgs["RideInfoWnd"].size(), 1u);
    // Checked as well, so that opening both windows doesn't pass.
    EXPECT_TRUE(openArgs["BarRecuitWnd"].empty());
}

} // namespace
} // namespace kt

// The arena's rules and best-rank windows on the layouts the arena ships: the rules show the rank
// or the off-ladder text with the rank's reward or the no-reward text, one row per reward band
// and a page tall enough for them; the best-rank notice shows the previous best or the off-ladder
// text, the gain in its brackets and at most two rewards.
#include "core/assets/PathManager.h"
#include "core/testing/CoreFixture.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "features/arena/ArenaCells.h"
#include "features/arena/ArenaData.h"
#include "features/arena/ArenaInfoWnds.h"
#include "features/arena/ArenaManager.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace {

// Runs the arena's own windows on the player fixture: the manager and its windows are registered
// first, then the parsed layouts become the asset templates, so that opening a window by name
// builds it from the shipped layout.
class ArenaInfoWndsTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Global::install<ArenaManager>();
        registerArenaWindows();
        // Each parsed layout is stored under the window's first prefab path, so an empty path list
        // has to stop the set-up before paths[0] is read. A fatal failure here also keeps the test
        // body from running.
        for (const char* name : {"ArenaExplainWnd", "ArenaBreakWnd"}) {
            const std::vector<std::string> paths = Global::use<PathManager>().getWndPrefabPath(name);
            ASSERT_FALSE(paths.empty());
            auto parsed = testing::uiLayout("Arena", name);
            ASSERT_TRUE(parsed) << parsed.error().message;
            assets->templates[paths[0]] = *parsed;
        }
    }
    // Counts a node under a hidden parent as hidden. A missing node or a null root reads as hidden
    // too, so an expected false proves nothing about the path itself; the layout test below checks
    // that the nodes exist.
    static bool shown(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChildExact(path) : nullptr;
        return go && go->activeInHierarchy();
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* lb = UIUtils::componentAt<engine::ui::UILabel>(root, path);
        return lb ? lb->text() : std::string("<none>");
    }
    ArenaManager& arena() { return Global::use<ArenaManager>(); }
};

// Needs no fixture, since it only parses the layouts and opens no window. A renamed node fails
// here with its path, rather than as an empty or hidden field in the window tests.
TEST(ArenaInfoLayoutTest, TheLayoutsHoldWhatTheWindowsFind) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> wanted{
        {"ArenaExplainWnd",
         {"titleLb",
          "closeBtn",
          "page/content/rankCaptionLb",
          "page/content/rankLb",
          "page/content/rewardCaptionLb",
          "page/content/noRewardLb",
          "page/content/reward/stoneIcon",
          "page/content/reward/stoneLb",
          "page/content/reward/honourIcon",
          "page/content/reward/honourLb",
          "page/content/reward/moneyIcon",
          "page/content/reward/moneyLb",
          "page/content/explainLb",
          "page/content/bands/captionLb",
          "page/content/bands/rows",
          "rewardCellTmpl/rankLb",
          "rewardCellTmpl/goldIcon",
          "rewardCellTmpl/goldLb",
          "rewardCellTmpl/honourIcon",
          "rewardCellTmpl/honourLb",
          "rewardCellTmpl/moneyIcon",
          "rewardCellTmpl/moneyLb"}},
        {"ArenaBreakWnd",
         {"historyCaptionLb", "historyLb", "offLb", "curCaptionLb", "curLb", "changeLb", "arrowSp", "rewardCaptionLb",
          "reward1Icon", "reward1Lb", "reward2Icon", "reward2Lb", "mailLb", "sureBtn/btnLb"}},
    };
    // A layout that does not parse ends the test because it is dereferenced next, while a lacking
    // path only records a failure, so one run lists all of them.
    for (const auto& [name, paths] : wanted) {
        auto parsed = testing::uiLayout("Arena", name);
        ASSERT_TRUE(parsed) << parsed.error().message;
        for (const char* p : paths) {
            EXPECT_TRUE((*parsed)->findChildExact(p)) << name << " lacks " << p;
        }
    }
}

// The test sets no rank, and the bands start at 10, so no band can supply a reward.
TEST_F(ArenaInfoWndsTest, OffTheLadderTheRulesShowNoRewardAndEveryBandGetsARow) {
    std::string bands;
    // Builds bands of ten ranks: 1 covers 10 to 19 with 1 gold, 12 covers 120 to 129 with 12. The
    // comma goes before each entry but the first to keep the JSON valid.
    for (int i = 1; i <= 12; ++i) {
        bands += (i > 1 ? "," : "") + std::string("\"") + std::to_string(i) + "\": {\"rankarea\": [" +
                 std::to_string(i * 10) + ", " + std::to_string(i * 10 + 9) + "], \"goldnum\": " + std::to_string(i) +
                 "}";
    }
    tables.feed(R"({"explain_proto": {"2": {"des": "Rules"}}, "arena_day_reward_proto": {)" + bands + "}}");
    ArenaExplainWnd* w = dynamic_cast<ArenaExplainWnd*>(openWnd("ArenaExplainWnd"));
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(text(root, "page/content/rankLb"), "Unranked");
    EXPECT_TRUE(shown(root, "page/content/noRewardLb"));
    EXPECT_FALSE(shown(root, "page/content/reward"));
    EXPECT_EQ(text(root, "page/content/explainLb"), "Rules");
    ASSERT_EQ(w->m_rows.size(), 12u);
    // Rows hang downwards 52 units apart, from 0 for the first to -572 for the twelfth. Twelve
    // bands also pin the order to the numeric id: sorted as text, "10" would come before "2".
    for (size_t i = 0; i < w->m_rows.size(); ++i) {
        EXPECT_FLOAT_EQ(w->m_rows[i]->gameObject()->transform()->localPosition().y, -52.0f * static_cast<float>(i));
        EXPECT_EQ(w->m_rows[i]->m_rewardId, static_cast<int32_t>(i + 1));
    }
    // The height of the rules text depends on its label, so it is read back rather than fixed. The
    // rows add 52 * 12 = 624 and the rest of the page 180, which makes 804 on top of the text.
    const int explainH = UIUtils::componentAt<engine::ui::UILabel>(root, "page/content/explainLb")->height();
    EXPECT_EQ(w->m_pageHeight, explainH + 52 * 12 + 180);
}

// Only the money grows with the lord's level: 100 * 35 = 3500, while the 50 and the 20 are shown
// as the table has them. Rank and level are set before the window opens, so its first fill already
// has them.
TEST_F(ArenaInfoWndsTest, OnTheLadderTheRulesShowTheBandsRewardWithMoneyByLordLevel) {
    tables.feed(R"({"arena_day_reward_proto": {"1": {"rankarea": [1, 10], "goldnum": 50, "honornum": 20,
                                                     "moneynum": 100}}})");
    arena().data().updateCurRank(7);
    setLordLevel(35);
    ArenaExplainWnd* w = dynamic_cast<ArenaExplainWnd*>(openWnd("ArenaExplainWnd"));
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(text(root, "page/content/rankLb"), "7");
    EXPECT_FALSE(shown(root, "page/content/noRewardLb"));
    EXPECT_EQ(text(root, "page/content/reward/stoneLb"), "50");
    EXPECT_EQ(text(root, "page/content/reward/honourLb"), "20");
    EXPECT_EQ(text(root, "page/content/reward/moneyLb"), "3500");
}

TEST_F(ArenaInfoWndsTest, TheBestRankNoticeShowsThePreviousBestTheGainAndAtMostTwoRewards) {
    struct Case {
        int32_t oriBest;
        std::vector<qz_net::rw> rewards;
        bool first;
        bool second;
    };
    // Covers a player with no earlier best rank and no rewards, one reward, and three rewards, of
    // which the third must stay hidden.
    const std::vector<Case> cases{
        {0, {}, false, false},
        {40, {qz_net::rw(3, 10)}, true, false},
        {40, {qz_net::rw(3, 10), qz_net::rw(8, 20), qz_net::rw(7, 30)}, true, true},
    };
    for (const Case& c : cases) {
        qz_net::arena_break_best_rank_s2c msg;
        msg.ori_best_rank = c.oriBest;
        msg.best_rank = 30;
        // With an earlier best of 40 and a new one of 30 the gain is 10. Without an earlier best
        // there is nothing to subtract from, so the message carries 0 and the label is still
        // expected to show it.
        msg.rank_changed = c.oriBest == 0 ? 0 : c.oriBest - 30;
        msg.rewards = c.rewards;
        ArenaBreakWnd* w = dynamic_cast<ArenaBreakWnd*>(openWnd("ArenaBreakWnd", Args{msg}));
        ASSERT_TRUE(w);
        engine::GameObject* root = w->gameObject();
        // The number and the off-ladder text exclude each other, so both are checked in every
        // case; one left visible from the layout would fail.
        EXPECT_EQ(shown(root, "historyLb"), c.oriBest != 0) << c.oriBest;
        EXPECT_EQ(shown(root, "offLb"), c.oriBest == 0) << c.oriBest;
        if (c.oriBest == 0) {
            EXPECT_EQ(text(root, "offLb"), "Unranked");
        } else {
            EXPECT_EQ(text(root, "historyLb"), std::to_string(c.oriBest));
        }
        EXPECT_EQ(text(root, "curLb"), "30");
        // The comparison is exact, including the full-width brackets and the four spaces before
        // the number.
        EXPECT_EQ(text(root, "changeLb"), "（    " + std::to_string(msg.rank_changed) + "）");
        EXPECT_EQ(shown(root, "reward1Icon"), c.first) << c.rewards.size();
        EXPECT_EQ(shown(root, "reward1Lb"), c.first) << c.rewards.size();
        EXPECT_EQ(shown(root, "reward2Icon"), c.second) << c.rewards.size();
        EXPECT_EQ(shown(root, "reward2Lb"), c.second) << c.rewards.size();
        // Amounts follow the order of the message: 10 and 20 are its first two rewards, and the 30
        // appears nowhere.
        if (c.second) {
            EXPECT_EQ(text(root, "reward1Lb"), "10");
            EXPECT_EQ(text(root, "reward2Lb"), "20");
        }
        // The next case opens the same window by name, so this one has to be gone first. Closing
        // may take some frames; after ten the loop gives up and the assertion below ends the test.
        pw->hide("ArenaBreakWnd", {});
        for (int i = 0; i < 10 && arena().m_breakWnd; ++i) {
            frame();
        }
        ASSERT_FALSE(arena().m_breakWnd);
    }
}

} // namespace
} // namespace kt

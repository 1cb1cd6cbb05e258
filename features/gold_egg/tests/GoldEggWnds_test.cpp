// The gold egg's windows on their shipped layouts, set up by the feature's own entry: the main
// window's target bar (largest target first, filled towards its own stretch), its egg side and
// free countdown, the hammer's sequence; the ranking's medals and escaped names; the rules' bands
// and own reward; the preview's tabs; the milestone reward windows' cell rows and bottom line; and
// the server gift's pop-up and reward window.
#include "features/gold_egg/Feature.h"
#include "features/gold_egg/GoldEggManager.h"
#include "features/gold_egg/GoldEggWnds.h"
#include "features/gold_egg/RewardWithGiftWnds.h"
#include "features/gold_egg/ServerGiftManager.h"
#include "features/gold_egg/ServerGiftWnds.h"
#include "features/items/BaseItem.h"

#include "core/lang/GameLanguageManager.h"
#include "defs/WndNameDefine.h"
#include "engine/Time.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/RewardWndSources.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/testing/AtOnceSetup.h"
#include "features/player/testing/WindowParts.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/WorldMapServices.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using W = WndNameDefine;

// The rows are chosen for their differences. The targets 10, 30 and 60 give 1, 2 and 4 own
// rewards, and only the second has an empty other_rewards list. The rank bands 1-1 and 4-10 leave
// places 2 and 3 without a band. The type 1 preview rows 1, 2 and 4 carry orders 3, 1 and 2, so a
// list sorted by order reads 2, 4, 1 and can't be mistaken for one sorted by id.
constexpr const char* GOLD_EGG_WNDS_TABLES = R"({
  "goldegg_common_proto": {"1": {"action_1": [1, 10], "action_2": [10, 90], "action_3": [50, 400]}},
  "goldegg_target_reward_proto": {
    "1": {"target": 10, "self_rewards": [[5001, 1]], "other_rewards": [[5002, 1], [5002, 2]], "otherreward_num": 3,
          "unopenpath": "box_c", "openpath": "box_o", "hadgetpath": "box_h"},
    "2": {"target": 30, "self_rewards": [[5001, 1], [5002, 1]], "other_rewards": [], "otherreward_num": 0,
          "unopenpath": "box_c", "openpath": "box_o", "hadgetpath": "box_h"},
    "3": {"target": 60, "self_rewards": [[5001, 1], [5001, 2], [5001, 3], [5002, 4]],
          "other_rewards": [[5002, 5]], "otherreward_num": 0,
          "unopenpath": "box_c", "openpath": "box_o", "hadgetpath": "box_h"}},
  "goldegg_rank_reward_proto": {"1": {"rankarea": [1, 1], "rewards": [[3, 100]]},
                                "2": {"rankarea": [4, 10], "rewards": [[3, 10], [4, 20], [5, 30], [6, 40]]}},
  "goldegg_reward_proto": {"1": {"reward": 5001, "count": 1, "type": 1, "order": 3},
                           "2": {"reward": 5002, "count": 2, "type": 1, "order": 1},
                           "3": {"reward": 5001, "count": 9, "type": 2, "order": 1},
                           "4": {"reward": 5002, "count": 3, "type": 1, "order": 2}},
  "explain_proto": {"13": {"des": "Smash eggs."}},
  "item_proto": {"5001": {"name": "Ruby", "type": 4}, "5002": {"name": "Opal", "type": 4}}
})";

// Tests drive the feature from outside: server messages go in through receive, the windows are
// reached through the pointers their managers hold, and the results are read from the game objects
// by path. An opening takes some frames, so tests step frames until the manager's pointer is set.
class GoldEggWndTest : public testing::PlayerTest, protected testing::VisibleParts {
protected:
    // The reward sources as the program's wiring left them, put back after the feature's own entry.
    std::function<void()> putBackRewardSources = saveRewardWndSources();
    // The member initialiser above has already run by now, so the reward sources are saved before
    // registerFeature can change them. The tables and the clock are set before the feature is
    // registered too.
    void SetUp() override {
        PlayerTest::SetUp();
        useShippedLayouts();
        tables.feed(GOLD_EGG_WNDS_TABLES);
        // This is the zero point of the countdown checks: later times such as 2'000'006 are read
        // against it.
        setNow(2'000'000);
        testing::registerAtOnce(features::gold_egg::registerFeature);
        // The reward windows are checked through openArgs, which keeps the arguments of each
        // opening under the window's name. That is how tests count openings and look at the reward
        // groups.
        registerWnd(std::string(W::BOX_REWARD_SUCCESS_WITH_TITLE_WND));
        registerWnd(std::string(W::BOX_REWARD_SUCCESS_WND));
    }
    // The reward sources and both sets of hooks are put back before the base class tears down, so
    // that nothing this feature registered is left for the next test.
    void TearDown() override {
        putBackRewardSources();
        MainUIHooks::reset();
        WorldMapHooks::reset();
        PlayerTest::TearDown();
    }
    // The wall clock takes milliseconds: 2'000'000 seconds go in as 2'000'000'000.
    static void setNow(int64_t seconds) { engine::Time::setWallClock(seconds * 1000, 0); }
    GoldEggManager& egg() { return *Global::get<GoldEggManager>(); }
    // Sends the event's whole state as the server's first message does. The time left is 500
    // seconds in every call, whatever the tag, and recved lists the ids of the targets already
    // claimed.
    void state(uint8_t tag, int32_t freeMore, int32_t freeAfter, int32_t acc, std::vector<int32_t> recved = {}) {
        qz_net::egg_init_s2c m;
        m.act_tag = tag;
        m.left_sec = 500;
        m.free_more = freeMore;
        m.free_after_sec = freeAfter;
        m.acc_count = acc;
        m.recved_list = std::move(recved);
        receive(m);
    }
    // The main window opens on the answer that carries the player's own rank, not on a direct
    // call. It gets at most 10 frames to appear; after that the result is null, so callers assert
    // on it before use.
    GoldEggWnd* openMain(int32_t rank = 5) {
        receive(qz_net::egg_self_rank_index_s2c(rank));
        for (int i = 0; i < 10 && !egg().m_wnd; ++i) {
            frame();
        }
        return egg().m_wnd.get();
    }
    // The value -1 lies outside the 0 to 1 that the tests expect of a bar, so a cell without a
    // progress node fails the comparison and isn't taken for an empty bar.
    static float barValue(GoldEggProgressCell* cell) {
        auto* go = cell->gameObject()->findChild("progress");
        return go ? go->GetComponent<engine::ui::UIProgressBar>()->value() : -1.0f;
    }
    // As with the bar, a missing box gives a name that matches no expected sprite.
    static std::string boxSprite(GoldEggProgressCell* cell) {
        auto* go = cell->gameObject()->findChild("boxSp");
        return go ? go->GetComponent<engine::ui::UISprite>()->spriteName() : "<none>";
    }
    // Expected texts are looked up by key, so the checks hold in whichever language is set.
    static std::string lan(const std::string& key, const std::vector<std::string>& params = {}) {
        return UIUtils::lanStr(key, params);
    }
};

TEST_F(GoldEggWndTest, TheBarShowsTheLargestTargetFirstEachFilledOverItsOwnStretch) {
    // A count of 20 lies between the targets 10 and 30, so one bar is full, one partly filled and
    // one empty at the same time.
    state(1, 3, 0, 20);
    GoldEggWnd* w = openMain();
    ASSERT_TRUE(w);
    // The ids run from the largest target to the smallest, and the cells follow the same order:
    // cell 0 belongs to id 3 with target 60, cell 2 to id 1 with target 10.
    EXPECT_EQ(GoldEggWnd::barOrder(), (std::vector<int32_t>{3, 2, 1}));
    const auto& cells = w->cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(w->cellHeight(), 95);
    struct Case {
        size_t box;
        int32_t id;
        float value;
        bool finished;
        std::string sprite;
        bool glow;
    };
    // A bar covers the stretch from the target before it to its own. For id 2 that is (20 - 10) /
    // (30 - 10) = 0.5; for id 3 the count is still short of 30, where its stretch begins, so the
    // bar stays at 0.
    const Case cases[] = {
        {0, 3, 0.0f, false, "box_c", false}, // 60: 20 is below the 30 before it
        {1, 2, 0.5f, false, "box_c", false}, // 30: 20 is half way from 10
        {2, 1, 1.0f, true, "box_o", true},   // 10: reached and not yet claimed
    };
    for (const Case& c : cases) {
        GoldEggProgressCell* cell = cells[c.box].get();
        EXPECT_EQ(cell->m_rewardId, c.id) << c.box;
        EXPECT_FLOAT_EQ(barValue(cell), c.value) << c.box;
        EXPECT_EQ(shown(cell->gameObject(), "finishSp"), c.finished) << c.box;
        EXPECT_EQ(boxSprite(cell), c.sprite) << c.box;
        // A key other than 0 means that a glow is attached to the cell.
        EXPECT_EQ(cell->m_glow.key() != 0, c.glow) << c.box;
    }
    // The position is an index into the bar's order, not a reward id: id 1 is the one claimable
    // target and stands at index 2 of {3, 2, 1}.
    EXPECT_EQ(GoldEggWnd::scrollPosition(GoldEggWnd::barOrder()), 2) << "the last claimable position";
    EXPECT_EQ(w->selfIndex(), 5);
    EXPECT_NE(text(w->gameObject(), "righttop/rankLb").find('5'), std::string::npos);

    // The claim changes the sprite and the glow of the open window at once, before a frame has
    // run. The position then stays at 2 for another reason, since id 1 is now the claimed box and
    // 20 reaches no further target.
    qz_net::egg_recv_acc_rewards_success_s2c claimed;
    claimed.id = 1;
    receive(claimed);
    EXPECT_EQ(boxSprite(cells[2].get()), "box_h");
    EXPECT_EQ(cells[2]->m_glow.key(), 0) << "a claimed box glows no more";
    // The same message also opens the reward window; the opening is looked for after a few frames
    // and must have happened exactly once.
    frames(3);
    EXPECT_EQ(openArgs[std::string(W::BOX_REWARD_SUCCESS_WND)].size(), 1u);
    EXPECT_EQ(GoldEggWnd::scrollPosition(GoldEggWnd::barOrder()), 2) << "no claimable box: the first claimed";

    // At 65 the count is past the largest target. The stretch from 30 to 60 would come to 35 / 30,
    // so the bar must stop at 1, and the box opens because id 3 is reached but not claimed.
    receive(qz_net::egg_acc_count_update_s2c(65));
    EXPECT_FLOAT_EQ(barValue(cells[0].get()), 1.0f);
    EXPECT_EQ(boxSprite(cells[0].get()), "box_o");

    // Each box stands a step from the next, the last one too, and takes its own tap: it opens its
    // target's rewards.
    for (size_t box = 0; box < cells.size(); ++box) {
        SCOPED_TRACE(box);
        ASSERT_TRUE(tap(cells[box]->gameObject()->findChild("boxSp")));
        // The reward window takes some frames to appear, and the limit of 10 makes a tap that
        // opens nothing fail at the assertion below and not hang.
        for (int i = 0; i < 10 && !egg().m_targetrewardwnd; ++i) {
            frame();
        }
        ASSERT_TRUE(egg().m_targetrewardwnd && egg().m_targetrewardwnd->data());
        EXPECT_EQ(egg().m_targetrewardwnd->data()->p_rewardId, cases[box].id);
        // The window must be gone before the next box is tapped. If it were still there, the wait
        // above would end at once and the check would read the previous box's reward id.
        pw->hide(W::COMMON_REWARD_WITH_GIFT_WND_NAME, {});
        frames(3);
    }
}

TEST_F(GoldEggWndTest, WithOneTargetOnlyTheFirstBoxIsDrawn) {
    // The new table takes the place of the fixture's three targets, which leaves id 1 alone with
    // the target 10.
    tables.feed(R"({"goldegg_target_reward_proto": {"1": {"target": 10, "unopenpath": "box_c", "openpath": "box_o",
                                                          "hadgetpath": "box_h"}}})");
    state(1, 3, 0, 0);
    GoldEggWnd* w = openMain();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->cells().size(), 2u) << "the end box and the start box of the layout";
    EXPECT_TRUE(w->cells()[0]->is_havedata);
    EXPECT_FALSE(w->cells()[1]->is_havedata);
    EXPECT_FALSE(w->cells()[1]->gameObject()->activeSelf()) << "no empty box where the first one stands";
    // The tap shows that the remaining box still takes input next to the switched-off one.
    EXPECT_TRUE(tap(w->cells()[0]->gameObject()->findChild("boxSp")));
}

TEST_F(GoldEggWndTest, TheFreeSmashAndTheSuperEggFollowTheState) {
    // Free smashes remain and there are 0 seconds to wait, so the single smash is free now: its
    // free label replaces the cost and the waiting time is hidden.
    state(1, 3, 0, 0);
    GoldEggWnd* w = openMain();
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_TRUE(w->countdownOn());
    EXPECT_TRUE(shown(root, "left/normal/action_1/freeLb"));
    EXPECT_FALSE(shown(root, "left/normal/action_1/costLb"));
    // Only the single smash can be free. The nodes are named by the number of smashes, not by the
    // table's keys: action_10 shows the 90 of action_2, and action_50 takes its 50 from action_3.
    EXPECT_FALSE(shown(root, "left/normal/action_10/freeLb"));
    EXPECT_EQ(text(root, "left/normal/action_10/costLb"), "90");
    EXPECT_EQ(text(root, "left/normal/action_50/actionBtn/countLb"), lan("COMMON_WITH_COUNT_STR", {"50"}));
    EXPECT_FALSE(shown(root, "left/normal/freetimeLb"));

    // The next free smash comes 5 seconds after 2'000'000. At 2'000'001 there are 4 seconds to go
    // and the countdown shows; at 2'000'006 the time is past and the free label returns, with no
    // further message from the server.
    qz_net::egg_update_s2c used;
    used.act_tag = 1;
    used.left_sec = 400;
    used.free_more = 2;
    used.free_after_sec = 5;
    receive(used);
    setNow(2'000'001);
    frame();
    EXPECT_TRUE(shown(root, "left/normal/freetimeLb")) << "the free smash is used: its countdown shows";
    EXPECT_FALSE(shown(root, "left/normal/action_1/freeLb"));
    // The frame after each change of the clock matters, as the countdown is drawn while frames
    // run.
    setNow(2'000'006);
    frame();
    EXPECT_FALSE(shown(root, "left/normal/freetimeLb")) << "the countdown ran out";
    EXPECT_TRUE(shown(root, "left/normal/action_1/freeLb"));

    // With no free smashes remaining, the left side changes from the normal egg to the super one:
    // the two panels swap and the egg gets another sprite.
    qz_net::egg_update_s2c super;
    super.act_tag = 1;
    super.left_sec = 400;
    super.free_more = 0;
    receive(super);
    EXPECT_FALSE(shown(root, "left/normal"));
    EXPECT_TRUE(shown(root, "left/super"));
    EXPECT_EQ(root->findChild("left/eggSp")->GetComponent<engine::ui::UISprite>()->spriteName(), "chaoji_jindan");
}

TEST_F(GoldEggWndTest, AnOpenMainWindowRedrawsFromTheManagerThatHoldsTheStateNow) {
    state(1, 3, 0, 0);
    GoldEggWnd* w = openMain();
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_TRUE(shown(root, "left/normal"));

    // A new manager (a new game start) replaces the one whose state the window showed.
    auto fresh = Global::install(std::make_shared<GoldEggManager>());
    // The message is given straight to the new manager, and its values differ from the old state:
    // no free smashes against 3, and a count of 7 against 0. A window that still read the old
    // manager would fail both the panel checks and the count.
    qz_net::egg_init_s2c m;
    m.act_tag = 1;
    m.left_sec = 500;
    m.free_more = 0;
    m.acc_count = 7;
    fresh->recv_egg_init_s2c(m);
    w->RefreshWnd();
    frame();
    EXPECT_FALSE(shown(root, "left/normal"));
    EXPECT_TRUE(shown(root, "left/super"));
    EXPECT_NE(text(root, "righttop/countLb").find("7"), std::string::npos);
}

TEST_F(GoldEggWndTest, AWindowOpenedAfterTheEventShowsNoTimeAndDoesNotCount) {
    // Tag 0 stands for an event that is over. The message still carries 500 seconds left and a
    // free smash in 100 seconds, so the zero time and the stopped countdown must come from the tag
    // and not from those numbers.
    state(0, 3, 100, 0);
    // Rank 0 means that the player has no place, and the label then shows a text in place of a
    // number.
    GoldEggWnd* w = openMain(0);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->countdownOn());
    EXPECT_NE(text(w->gameObject(), "top/timeLb").find(ServerDataTimeManager::getHaveDayInfoTime(0)),
              std::string::npos);
    EXPECT_NE(text(w->gameObject(), "righttop/rankLb").find(lan("ARENA_LANGUAGE_CHALLENGE_WEISHANGBANG_STR")),
              std::string::npos)
        << "not ranked";
}

TEST_F(GoldEggWndTest, TheHammerFallsThenTheRewardsShowAndTheEggIsWholeAgainWhenTheyClose) {
    state(1, 3, 0, 0);
    GoldEggWnd* w = openMain();
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    qz_net::egg_smash_rewards_s2c smash;
    smash.grade = 2;
    // One normal and one super reward make two titled groups in the reward window, titles 1 and 2
    // in that order. The group checks below depend on neither list being empty.
    smash.normal_rewards = {qz_net::rw(5001, 1)};
    smash.super_rewards = {qz_net::rw(5002, 1)};
    receive(smash);
    const std::string titled(W::BOX_REWARD_SUCCESS_WITH_TITLE_WND);
    // The steps are 10 ms frames. After 10 frames, 100 ms have passed and the egg is whole; after
    // 15 more, 250 ms, past the fall at 200 ms; after 60 more, 850 ms, past the rewards at 700 ms.
    // The checks keep clear of the exact moments, so rounding can't turn them.
    frames(10, 10.0);
    EXPECT_TRUE(shown(root, "left/eggSp")) << "the egg stands for 0.2 s";
    frames(15, 10.0);
    EXPECT_TRUE(shown(root, "left/brokenSp"));
    EXPECT_FALSE(shown(root, "left/eggSp"));
    EXPECT_TRUE(openArgs[titled].empty()) << "the rewards wait a further 0.5 s";
    frames(60, 10.0);
    ASSERT_EQ(openArgs[titled].size(), 1u);
    const Args& a = openArgs[titled].front();
    // The same 102 is used below to report the closing, so the two numbers must stay equal for the
    // egg to be restored.
    EXPECT_EQ(std::any_cast<int32_t>(a[0]), 102);
    const auto& groups = std::any_cast<const std::vector<BoxSuccessTitleData>&>(a[1]);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].p_title, 1);
    EXPECT_EQ(groups[1].p_title, 2);
    EXPECT_TRUE(shown(root, "left/brokenSp")) << "the smashed egg stays while the rewards show";

    // The closing is reported directly to the reward sources, and the egg is whole again in the
    // same call, without a frame in between.
    RewardWndSources::closed(102);
    EXPECT_FALSE(shown(root, "left/brokenSp"));
    EXPECT_TRUE(shown(root, "left/eggSp"));
}

TEST_F(GoldEggWndTest, RankingRowsShowMedalsForTheTopThreeAndEscapedNames) {
    state(1, 3, 0, 12);
    auto rank = std::make_shared<qz_net::egg_return_rank_s2c>();
    rank->self_index = 0;
    // The places are out of order on purpose: the row with place 0 comes last. Zero is below 3, so
    // a medal check with only an upper limit would take it for one of the top three.
    for (int32_t i : {1, 2, 3, 4, 0}) {
        qz_net::msg_rank_info r;
        r.index = i;
        r.rank_id = 100 + i;
        // Each name carries a markup tag, which must not reach the label in its raw form.
        r.role.rolename = "[b]P" + std::to_string(i);
        r.servername = "S1";
        r.rank_value = 50 - i;
        rank->rank.push_back(r);
    }
    ASSERT_TRUE(openWnd(W::GOLDEGG_RANK_WND_NAME, Args{GoldEggRankPtr(rank)}));
    GoldEggRankWnd* w = egg().m_rankwnd.get();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->rows().size(), 5u);
    EXPECT_FALSE(shown(w->gameObject(), "emptyLb"));
    engine::GameObject* tmpl = w->gameObject()->findChild("Rankcell");
    ASSERT_TRUE(tmpl);
    struct Case {
        size_t row;
        bool medal;
        std::string number;
    };
    // The rows checked are the edges: places 1 and 3 with a medal, place 4 as the first without,
    // and place 0. The number is compared only where there is no medal.
    for (const Case& c : {Case{0, true, ""}, Case{2, true, ""}, Case{3, false, "4"}, Case{4, false, "0"}}) {
        // Each row is drawn into a copy of the window's own cell template, so it can be checked
        // whether or not the list has scrolled it into view.
        engine::GameObject* go = engine::Instantiate(tmpl, w->gameObject());
        go->SetActive(true);
        auto* cell = go->AddComponent<GoldEggRankCell>();
        cell->setRoleCellGo(w->roleCellGo());
        cell->SetData(GridData(w->rows()[c.row]));
        EXPECT_EQ(shown(go, "topSp"), c.medal) << c.row;
        EXPECT_EQ(cell->effectShown(), c.medal) << c.row;
        if (!c.medal) {
            EXPECT_EQ(text(go, "rankLb"), c.number) << c.row;
        }
        EXPECT_EQ(text(go, "nameLb").find("[b]"), std::string::npos) << "the name is escaped before markup";
    }
    // Place 0 is drawn as a plain number, but it also leaves a line in the log.
    EXPECT_NE(logText().find("place 0; no medal"), std::string::npos);

    // The window is closed and a frame run before it opens again, so the second opening starts
    // from the empty answer and shows the label for an empty ranking.
    pw->hide(W::GOLDEGG_RANK_WND_NAME, {});
    frame();
    ASSERT_TRUE(
        openWnd(W::GOLDEGG_RANK_WND_NAME, Args{GoldEggRankPtr(std::make_shared<qz_net::egg_return_rank_s2c>())}));
    ASSERT_TRUE(egg().m_rankwnd);
    EXPECT_TRUE(shown(egg().m_rankwnd->gameObject(), "emptyLb"));
}

TEST_F(GoldEggWndTest, RulesShowTheOwnBandsRewardAndEveryBand) {
    // With the last argument true the label is turned round for right-to-left text: the colon
    // comes first and the larger place before the smaller. A band of a single place has no range
    // and takes the ordinary text for one rank.
    EXPECT_EQ(goldEggBandLabel(4, 10, false), "4-10\xEF\xBC\x9A");
    EXPECT_EQ(goldEggBandLabel(4, 10, true), ": 10-4");
    EXPECT_EQ(goldEggBandLabel(1, 1, false), lan("ARENA_LANGUAGE_EXPLAINT_RANK_STR", {"1"}));

    state(1, 3, 0, 12);
    struct Case {
        int32_t rank;
        bool none;
        size_t slots;
    };
    // The four ranks cover the ways to find a band: 0 is not ranked, 2 falls in the gap between
    // 1-1 and 4-10, 1 is a band of one place with one reward, and 7 lies inside the band with four
    // rewards.
    for (const Case& c : {Case{0, true, 0}, Case{2, true, 0}, Case{1, false, 1}, Case{7, false, 4}}) {
        pw->hide(W::GOLDEGG_EXPLAIN_WND_NAME, {});
        frame();
        ASSERT_TRUE(openWnd(W::GOLDEGG_EXPLAIN_WND_NAME, Args{int32_t{c.rank}})) << c.rank;
        GoldEggExplainWnd* w = egg().m_explainwnd.get();
        ASSERT_TRUE(w);
        engine::GameObject* content = w->gameObject()->findChild("contentview/content");
        EXPECT_EQ(shown(content, "norewardLb"), c.none) << c.rank;
        size_t slots = 0;
        // The slots are numbered from 1 without gaps, and the count runs until a number has no
        // node. Slots that exist but are hidden are passed over without being counted.
        for (int i = 1; content->findChildExact("selfreward/reward" + std::to_string(i)); ++i) {
            slots += shown(content, "selfreward/reward" + std::to_string(i)) ? 1 : 0;
        }
        EXPECT_EQ(slots, c.slots) << c.rank << ": every reward of the band shows";
        ASSERT_EQ(w->bands().size(), 2u);
        EXPECT_EQ(text(w->bands()[1]->gameObject(), "rankLb"), "4-10\xEF\xBC\x9A");
        // The first band has one reward, so its second slot must not show.
        EXPECT_FALSE(shown(w->bands()[0]->gameObject(), "rewardnode/reward2"));
    }
}

// A band of more rewards than a line holds shows every one, the fourth on a line under the first:
// the band after it and the rules' text under the own reward move down by that line.
TEST_F(GoldEggWndTest, RewardsPastALineTakeTheNextAndWhatFollowsMovesDown) {
    // The middle band now has five rewards, which at three to a line take two lines. The third
    // band is there to show that what follows is pushed down. The amounts are 10 to 50, so slot i
    // must read 10 * i.
    tables.feed(R"({"goldegg_rank_reward_proto": {
        "1": {"rankarea": [1, 1], "rewards": [[3, 100]]},
        "2": {"rankarea": [4, 10], "rewards": [[3, 10], [4, 20], [5, 30], [6, 40], [3, 50]]},
        "3": {"rankarea": [11, 20], "rewards": [[3, 5]]}}})");
    state(1, 3, 0, 12);
    struct Case {
        int32_t rank;
        int ownLines;
    };
    // Rank 1 has one own reward and so one line; rank 7 lies in the five-reward band and needs
    // two.
    for (const Case& c : {Case{1, 1}, Case{7, 2}}) {
        SCOPED_TRACE("rank " + std::to_string(c.rank));
        pw->hide(W::GOLDEGG_EXPLAIN_WND_NAME, {});
        frame();
        ASSERT_TRUE(openWnd(W::GOLDEGG_EXPLAIN_WND_NAME, Args{int32_t{c.rank}}));
        GoldEggExplainWnd* w = egg().m_explainwnd.get();
        ASSERT_TRUE(w);
        frames(2);
        engine::GameObject* content = w->gameObject()->findChild("contentview/content");
        // Where a part lies in the rules' content, scrolled into the view or not.
        auto box = [&](engine::GameObject* root, const std::string& path) {
            // A missing part is recorded as a failure with its path, and the empty box lets the
            // remaining checks of the turn run without a null pointer.
            engine::GameObject* go = root->findChildExact(path);
            EXPECT_TRUE(go) << path;
            return go ? testing::boxOf(go->findComponent<engine::ui::UIWidget>()->worldCorners(), *content)
                      : testing::Box{};
        };
        ASSERT_EQ(w->bands().size(), 3u);
        engine::GameObject* wide = w->bands()[1]->gameObject();
        for (int i = 1; i <= 5; ++i) {
            const std::string slot = "rewardnode/reward" + std::to_string(i);
            EXPECT_TRUE(shown(wide, slot)) << slot;
            EXPECT_EQ(text(wide, slot + "/resLb"), std::to_string(10 * i)) << slot;
        }
        // Heights grow upwards: y0 is a box's lower edge and y1 its upper one. One part lies under
        // another when its y1 is less than the other's y0, which is the form of all the checks
        // below.
        const testing::Box first = box(wide, "rewardnode/reward1/ressp");
        const testing::Box fourth = box(wide, "rewardnode/reward4/ressp");
        EXPECT_NEAR(fourth.x0, first.x0, 0.5f) << "the fourth starts the next line";
        EXPECT_LT(fourth.y1, first.y0) << "the next line lies under the first";
        EXPECT_LT(box(w->bands()[2]->gameObject(), "rewardnode/reward1/ressp").y1, fourth.y0)
            << "the next band follows the band's last line";
        // One slot from the last line is enough to find its lower edge: the fourth when there are
        // two lines, the first when there is one.
        const testing::Box ownLast = box(content, c.ownLines == 2 ? "selfreward/reward4/ressp" : "selfreward/reward1/ressp");
        EXPECT_LT(box(content, "explainLb").y1, ownLast.y0) << "the rules' text follows the own reward";
        // For rank 1 the fifth slot may not exist at all or may exist hidden; both count as not
        // shown.
        engine::GameObject* fifth = content->findChildExact("selfreward/reward5");
        EXPECT_EQ(fifth && fifth->activeInHierarchy(), c.ownLines == 2);
        for (const std::string& fault : testing::partsPastTheViewsSides(content)) {
            ADD_FAILURE() << fault;
        }
    }
}

// Each tab lists its pool in order, from the top of the view: the first row's cells lie whole in it.
TEST_F(GoldEggWndTest, ThePreviewListsEachPoolInItsOrderAndMovesTheListForTheSuperTip) {
    ASSERT_TRUE(openWnd(W::GOLDEGG_REWARD_PRE_WND_NAME));
    GoldEggRewardPreWnd* w = egg().m_rewardprewnd.get();
    ASSERT_TRUE(w && w->grid());
    engine::GameObject* root = w->gameObject();
    // Collects the parts of the visible cells that stick out of the list's view, so a failure
    // names them. Cells that are switched off are skipped, as they hold no current row.
    const auto cellsPastView = [&] {
        std::vector<std::string> past;
        for (QVBaseCell* c : w->grid()->GetAllCells()) {
            if (c->gameObject()->activeSelf()) {
                for (std::string& p : testing::partsOutsideView(c->gameObject(), *root->findChild("gridarea"))) {
                    past.push_back(std::move(p));
                }
            }
        }
        return past;
    };
    // The ids are in the order given by their rows: 2 has order 1, 4 has order 2 and 1 has order
    // 3. Id 3 is of type 2 and belongs to the other tab.
    EXPECT_EQ(w->shown(), (std::vector<int32_t>{2, 4, 1}));
    EXPECT_FALSE(shown(root, "tipLb"));
    EXPECT_FLOAT_EQ(root->findChild("gridarea")->transform()->localPosition().y, 135.0f);
    EXPECT_EQ(cellsPastView(), std::vector<std::string>{});
    w->onSelectTab(GoldEggRewardPreWnd::SUPERINDEX);
    EXPECT_EQ(w->shown(), (std::vector<int32_t>{3}));
    EXPECT_TRUE(shown(root, "tipLb"));
    // The list moves from 135 down to 95, 40 units, while the tip is shown. The cells are checked
    // again there, since the first row must also fit the moved view.
    EXPECT_FLOAT_EQ(root->findChild("gridarea")->transform()->localPosition().y, 95.0f);
    EXPECT_EQ(cellsPastView(), std::vector<std::string>{});
    // Going back must undo both the move and the tip, so the shift can't add up when the tabs are
    // changed repeatedly.
    w->onSelectTab(GoldEggRewardPreWnd::NORMALINDEX);
    EXPECT_FLOAT_EQ(root->findChild("gridarea")->transform()->localPosition().y, 135.0f);
    EXPECT_FALSE(shown(root, "tipLb"));
}

TEST_F(GoldEggWndTest, TargetRewardCellsFollowTheirRowAndTheBottomLineItsState) {
    struct Pos {
        int32_t n;
        bool gifts;
        std::vector<int32_t> xs;
    };
    // A line ends before the gift block, or at the window's edge without it; the rewards past it
    // start the next line.
    for (const Pos& p : {Pos{1, false, {250}}, Pos{2, false, {150, 360}}, Pos{3, false, {100, 256, 412}},
                         Pos{4, false, {40, 180, 320, 460}}, Pos{4, true, {0, 118, 236, 354}},
                         Pos{5, true, {0, 118, 236, 354, 0}}, Pos{6, false, {0, 140, 280, 420, 560, 0}}}) {
        // A cell's place is the start plus its index within the line times the width. Five rewards
        // with gifts have four to a line at a width of 118, so the fifth has index 4 % 4 = 0 and
        // returns to x = 0.
        const int32_t perLine = CommonRewardWithGIftWnd::getItemCellsPerLine(p.n, p.gifts);
        for (int32_t i = 0; i < p.n; ++i) {
            EXPECT_EQ(CommonRewardWithGIftWnd::getItemCellStartX(p.n, p.gifts) +
                          (i % perLine) * CommonRewardWithGIftWnd::getItemCellWidth(p.n, p.gifts),
                      p.xs[static_cast<size_t>(i)])
                << p.n << " rewards, gifts " << p.gifts;
        }
    }
    EXPECT_EQ(CommonGiftRewardWnd::getItemCellsPerLine(5), 5);
    EXPECT_EQ(CommonGiftRewardWnd::getItemCellsPerLine(6), 5);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(CommonGiftRewardWnd::getItemCellStartX(5) + i * CommonGiftRewardWnd::getItemCellWidth(5),
                  -220 + 146 * i);
    }
    // A single cell stands at 0. The gift window opened at the end of this test has one cell and
    // is checked against the same position.
    EXPECT_EQ(CommonGiftRewardWnd::getItemCellStartX(1), 0);

    // With a count of 35 and id 2 claimed, each target is in a different state: id 1 (10) can be
    // claimed, id 2 (30) has been, and id 3 (60) isn't reached.
    state(1, 3, 0, 35, {2});
    // Each call hides the window left by the call before and runs a frame, so the returned window
    // was built for this id and kind. The result is null if nothing opened, and the callers assert
    // on it.
    auto open = [&](int32_t id, int32_t kind) -> CommonRewardWithGIftWnd* {
        pw->hide(W::COMMON_REWARD_WITH_GIFT_WND_NAME, {});
        frame();
        auto data = std::make_shared<CommonRewardWithGIftWndData>();
        data->p_rewardId = id;
        data->p_fromtype = kind;
        openWnd(W::COMMON_REWARD_WITH_GIFT_WND_NAME, Args{CommonRewardWithGIftWndDataPtr(data)});
        return egg().m_targetrewardwnd.get();
    };
    struct Case {
        int32_t id, kind;
        size_t cells;
        bool gifts, claim;
        std::string state;
    };
    // The gift block follows the other_rewards list and not the pack count: id 3 has a count of 0
    // but lists a gift, so the block shows, while the list of id 2 is empty and the block is
    // hidden. The last two cases find no row and must still open, with no cells, no button and an
    // empty state line.
    const Case cases[] = {
        {1, 1, 1, true, true, ""},
        {2, 1, 2, false, false, lan("FRIEND_LANGUAGE_REWARD_HAD_GET_STR")},
        {3, 1, 4, true, false, lan("GOLD_EGG_TARGET_REWARD_CONDITION_STR", {"60"})},
        {9, 2, 0, false, false, ""}, // a score-table box nobody answers for
        {1, 7, 0, false, false, ""}, // no such kind
    };
    for (const Case& c : cases) {
        CommonRewardWithGIftWnd* w = open(c.id, c.kind);
        ASSERT_TRUE(w) << c.id;
        engine::GameObject* root = w->gameObject();
        EXPECT_EQ(w->cells().size(), c.cells) << c.id;
        EXPECT_EQ(shown(root, "content/otherreward"), c.gifts) << c.id;
        EXPECT_EQ(shown(root, "content/getBtn"), c.claim) << c.id;
        // The claim button and the state line stand for each other, so the text is compared only
        // where there is no button.
        if (!c.claim) {
            EXPECT_EQ(text(root, "content/stateLb"), c.state) << c.id;
        }
    }
    CommonRewardWithGIftWnd* w = open(3, 1);
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w->gameObject(), "content/otherreward/countLb"), "0") << "the pack count as the row has it";
    click(w->gameObject()->findChild("content/otherreward/otherBtn"));
    for (int i = 0; i < 10 && !egg().m_targetotherrewardwnd; ++i) {
        frame();
    }
    ASSERT_TRUE(egg().m_targetotherrewardwnd);
    // The gift window lists what the goal puts out for other players, and its tip says so.
    EXPECT_EQ(text(egg().m_targetotherrewardwnd->gameObject(), "content/tipsLb"),
              "Gifts this goal sends to other players");
    EXPECT_EQ(egg().m_targetotherrewardwnd->cells().size(), 1u);
    EXPECT_EQ(egg().m_targetotherrewardwnd->cells()[0]->gameObject()->transform()->localPosition().x, 0.0f);
}

TEST_F(GoldEggWndTest, TheGiftPopUpOffersTheOldestGiftAndMovesOnWhenOneLeaves) {
    ServerGiftManager& gifts = *Global::get<ServerGiftManager>();
    qz_net::server_gift a;
    a.gift_id = 7;
    a.gift_type = 1;
    qz_net::server_gift b;
    b.gift_id = 8;
    b.gift_type = 2;
    // The gifts are handed over in order of age, 7 before 8, and the pop-up takes the first. Their
    // types differ, so the button's text is checked for both.
    gifts.initData({a, b});
    gifts.TrueShowNewGiftTip();
    for (int i = 0; i < 10 && !gifts.m_rewardtipwnd; ++i) {
        frame();
    }
    ServerGiftRobWnd* w = gifts.m_rewardtipwnd.get();
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(w->gift().p_gift_id, 7);
    // A tap takes the gift, and the button says so, whichever event it came from.
    EXPECT_EQ(text(root, "content/rewardBtn/btnLb"), "Take Gift");

    gifts.TrueShowNewGiftTip();
    EXPECT_EQ(w->gift().p_gift_id, 7) << "an open pop-up stays on its gift";
    // The server's removal of the gift on show moves the open pop-up to the next one; the window
    // pointer from before stays in use.
    receive(qz_net::egg_delete_gift_s2c(7));
    EXPECT_EQ(w->gift().p_gift_id, 8);
    EXPECT_EQ(text(root, "content/rewardBtn/btnLb"), "Take Gift");
    // The click only asks the server for the gift, and the test recognises that request by its
    // line in the log. The gift stays listed until the server's delete message arrives, which is
    // what closes the pop-up when no other gift is left.
    click(root->findChild("content/rewardBtn"));
    EXPECT_NE(logText().find("egg_recv_gift_c2s is not sent"), std::string::npos);
    EXPECT_TRUE(gifts.m_rewardtipwnd) << "the pop-up waits for the server's answer";
    receive(qz_net::egg_delete_gift_s2c(8));
    frame();
    EXPECT_FALSE(gifts.m_rewardtipwnd) << "no gift left: the pop-up closes";
}

TEST_F(GoldEggWndTest, ATakenGiftsRewardsRevealOneByOneAndItsClosingAnnouncesTheNext) {
    Global::install<WorldManager>();
    ServerGiftManager& gifts = *Global::get<ServerGiftManager>();
    qz_net::egg_recv_gift_success_s2c ok;
    ok.rewards = {qz_net::rw(5001, 1), qz_net::rw(5002, 2), qz_net::rw(5001, 3)};
    ok.role.roleid = 9001;
    ok.role.rolename = "[b]Giver";
    ok.gift_type = 1;
    receive(ok);
    for (int i = 0; i < 10 && !gifts.m_rewardsuccesswnd; ++i) {
        frame();
    }
    ServerGiftRobSuccessWnd* w = gifts.m_rewardsuccesswnd.get();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_type, 11);
    ASSERT_EQ(w->m_rewards.size(), 3u);
    EXPECT_EQ(text(w->gameObject(), "node/toppanel/tipLb").find("[b]"), std::string::npos)
        << "the giver's name is escaped before markup";
    engine::GameObject* sure = w->gameObject()->findChild("node/surebtn");
    ASSERT_TRUE(sure);
    // With frames of 60 ms: the first reward comes on the frame after the first 0.1 s, the others
    // two frames apart (each after more than 0.1 s), and the reveal ends one stretch after the last.
    std::vector<size_t> cellsAt;
    // The frames end at 60, 120, 180 ms and so on. The first 0.1 s is passed at 120 ms, so the
    // first reward appears on the third frame; each further one needs two more frames, which gives
    // the fifth and the seventh. The button must stay hidden through all nine.
    for (int i = 0; i < 9; ++i) {
        frame(60.0);
        cellsAt.push_back(w->m_rewardsList.size());
        EXPECT_FALSE(sure->activeSelf()) << "frame " << i;
    }
    EXPECT_EQ(cellsAt, (std::vector<size_t>{0, 0, 1, 1, 2, 2, 3, 3, 3}));
    EXPECT_EQ(w->m_step, 2);
    // Step 2 is the reveal and step 3 its end, when the button appears and closing is allowed. The
    // limit of 20 frames makes a reveal that never ends fail at the check and not loop for ever.
    for (int i = 0; i < 20 && w->m_step != 3; ++i) {
        frame(60.0);
    }
    EXPECT_EQ(w->m_step, 3);
    EXPECT_TRUE(sure->activeSelf());
    EXPECT_TRUE(w->canClose);

    // The gift arrives while the reward window is still open. The click then closes that window,
    // and by the time the pop-up for gift 12 has appeared the reward window must be gone.
    gifts.addNewGiftId(12, 2);
    click(sure);
    for (int i = 0; i < 10 && !gifts.m_rewardtipwnd; ++i) {
        frame();
    }
    EXPECT_FALSE(gifts.m_rewardsuccesswnd);
    ASSERT_TRUE(gifts.m_rewardtipwnd) << "closing the reward window announces the waiting gift";
    EXPECT_EQ(gifts.m_rewardtipwnd->gift().p_gift_id, 12);
}

// The rules in either direction, with the package's texts: every line, slot and band lies inside
// the view; under Arabic the captions end as far in from the view's right edge as they start from
// its left one in the other languages, and the slots stand left of their captions and ranks.
TEST_F(GoldEggWndTest, TheRulesLieInsideTheirViewAndAreMirroredUnderArabic) {
    const ELanguage before = GameLanguageManager::Instance().Lan();
    // The language goes back whatever the checks find.
    struct LanguageBack {
        ELanguage lan;
        // A failed ASSERT returns from the test at that point, so the language is restored by a
        // destructor, which runs on that path too.
        ~LanguageBack() { GameLanguageManager::Instance().setLan(lan); }
    } back{before};
    for (const bool arabic : {false, true}) {
        SCOPED_TRACE(arabic ? "Arabic" : "left to right");
        // The language is set before the window opens, and each turn closes its window at the end,
        // so the second turn builds the rules anew under Arabic.
        GameLanguageManager::Instance().setLan(arabic ? ELanguage::AR : before);
        state(1, 3, 0, 12);
        // Rank 7 has four own rewards, so the own reward takes two lines and its whole block is
        // measured.
        const bool opened = openWnd(W::GOLDEGG_EXPLAIN_WND_NAME, Args{int32_t{7}}) != nullptr;
        GoldEggExplainWnd* w = egg().m_explainwnd.get();
        ASSERT_TRUE(opened && w) << "the rules did not open";
        frames(2);
        engine::GameObject* content = w->gameObject()->findChild("contentview/content");
        engine::GameObject* view = w->gameObject()->findChild("contentview");
        ASSERT_TRUE(content && view);
        for (const std::string& fault : testing::partsPastTheViewsSides(content)) {
            ADD_FAILURE() << fault;
        }
        // The box is measured in the view's own coordinates, where the left edge is 0, so x1 is
        // both the right edge and the width. A margin of 10 on the left is mirrored as viewW - 10
        // on the right.
        const float viewW = testing::boxOf(view->findComponent<engine::ui::UIPanel>()->worldCorners(), *view).x1;
        auto box = [&](engine::GameObject* go) { return testing::drawnBox(go, *view).value_or(testing::Box{}); };
        const testing::Box caption = box(content->findChild("rankcaptionLb"));
        const testing::Box reward = box(content->findChild("rewardcaptionLb"));
        const testing::Box own = box(content->findChild("selfreward"));
        ASSERT_EQ(w->bands().size(), 2u);
        const testing::Box rank = box(w->bands()[1]->gameObject()->findChild("rankLb"));
        const testing::Box slots = box(w->bands()[1]->gameObject()->findChild("rewardnode"));
        // Both branches need this: the left-to-right turn leaves the loop body early through
        // continue and would otherwise keep its window open for the Arabic turn.
        const auto close = [&] {
            Global::use<PopWindowManager>().hide(W::GOLDEGG_EXPLAIN_WND_NAME, {});
            frames(2);
        };
        if (!arabic) {
            EXPECT_NEAR(caption.x0, 10.0f, 0.5f);
            EXPECT_GT(own.x0, reward.x1) << "the own reward follows its caption";
            EXPECT_GT(slots.x0, rank.x1) << "a band's slots follow its rank";
            close();
            continue;
        }
        for (const char* path : {"rankcaptionLb", "rewardcaptionLb", "rankreward/captionLb", "countLb"}) {
            EXPECT_NEAR(box(content->findChild(path)).x1, viewW - 10.0f, 0.5f) << path;
        }
        // The sides change places: the slots now begin at the margin of 10 that the captions have
        // in the other languages, and end before the caption begins.
        EXPECT_NEAR(own.x0, 10.0f, 0.5f) << "the own reward's slots start where the lines do";
        EXPECT_LT(own.x1, reward.x0);
        EXPECT_EQ(text(w->bands()[1]->gameObject(), "rankLb"), ": 10-4");
        EXPECT_NEAR(rank.x1, viewW - 10.0f, 0.5f);
        EXPECT_LT(slots.x1, rank.x0) << "a band's slots stand left of its rank";
        close();
    }
}

TEST_F(GoldEggWndTest, TheRewardWindowsCloseOnlyWhenTheirButtonIsReleased) {
    state(1, 3, 0, 0);
    auto data = std::make_shared<CommonRewardWithGIftWndData>();
    data->p_rewardId = 1;
    data->p_fromtype = 1;
    ASSERT_TRUE(openWnd(W::COMMON_REWARD_WITH_GIFT_WND_NAME, Args{CommonRewardWithGIftWndDataPtr(data)}));
    engine::GameObject* close = egg().m_targetrewardwnd->gameObject()->findChild("content/btnClose");
    ASSERT_TRUE(close);
    // The press and the release are sent apart, with the same three frames after each, so the
    // closing can only be due to the release.
    ASSERT_TRUE(fingerDown(close));
    frames(3);
    EXPECT_TRUE(egg().m_targetrewardwnd) << "held down: still open";
    fingerUp();
    frames(3);
    EXPECT_FALSE(egg().m_targetrewardwnd);
}

} // namespace
} // namespace kt

// The social-network rewards: the invite dialog's ids split, the red dot against the largest tier
// count, a like state that only refreshes on a change, invitation results that tip only when the
// list grows, the tiers reached in the window with their cells, and the logo let go with the
// window.
#include "engine/ui/UILabel.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/social_rewards/FacebookManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"
#include "ui/utils/UIUtils.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace facebook_rewards_test {

TEST(FacebookInvite, TheDialogsIdsAreTrimmedOfCommasAndSplit) {
    struct Case {
        std::string text;
        std::vector<std::string> ids;
    };
    const std::vector<Case> cases{
        {"", {}},
        {",,,", {}},
        {"11111111,", {"11111111"}},
        {"11111111,22222222,33333333,", {"11111111", "22222222", "33333333"}},
        {",1,,2,", {"1", "2"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitInviteIds(c.text), c.ids) << c.text;
    }
}

class FacebookRewardsTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        tables.feed(R"({"facebook_invite_proto": {"1": {"count": 1}, "2": {"count": 5}, "3": {"count": 10}}})");
        Global::install<FacebookManager>();
        registerFacebookWindows();
    }
    FacebookManager& fb() { return Global::use<FacebookManager>(); }
    void invited(size_t n) {
        qz_net::facebook_invite_init_s2c m;
        m.invite_list.assign(n, "id");
        receive(m);
    }
    static bool tipShown(const std::string& text) {
        const auto& queued = Global::use<FlyWordManager>().m_tipsList;
        return std::find(queued.begin(), queued.end(), text) != queued.end();
    }
};

TEST_F(FacebookRewardsTest, TheDotStaysLitUntilTheLargestTierCountIsReached) {
    EXPECT_TRUE(fb().checkTips());
    qz_net::facebook_like_init_s2c like;
    like.liked = 1;
    receive(like);
    receive(qz_net::facebook_share_init_s2c(1));
    struct Case {
        size_t invited;
        bool lit;
    };
    for (const Case& c : std::vector<Case>{{0, true}, {5, true}, {9, true}, {10, false}, {12, false}}) {
        invited(c.invited);
        EXPECT_EQ(fb().checkTips(), c.lit) << c.invited;
    }
    tables.feed(R"({"facebook_invite_proto": {}})");
    invited(0);
    EXPECT_FALSE(fb().checkTips());
}

TEST_F(FacebookRewardsTest, InvitationResultsTipOnlyWhenTheListGrows) {
    invited(2);
    qz_net::facebook_invite_result_s2c res;
    res.invite_list = {"a"};
    receive(res);
    EXPECT_FALSE(tipShown("Invitation sent"));
    EXPECT_EQ(fb().data().m_inviteList.size(), 1u);
    res.invite_list = {"a", "b"};
    receive(res);
    EXPECT_TRUE(tipShown("Invitation sent"));
}

TEST_F(FacebookRewardsTest, TheWindowReachesTheTiersTheInvitedCountAllows) {
    useShippedLayouts();
    invited(5);
    auto* w = dynamic_cast<FacebookWnd*>(openWnd(FacebookManager::WND));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->inviteTiers(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(w->curLevel(), 2);
    EXPECT_EQ(w->gameObject()->findChild("invite/countLb")->GetComponent<engine::ui::UILabel>()->text(), "5/10");
    // The like state with a new fan count refreshes the open window; the same state changes nothing.
    qz_net::facebook_like_init_s2c like;
    like.fans_count = 300;
    receive(like);
    EXPECT_EQ(w->gameObject()->findChild("like/fansLb")->GetComponent<engine::ui::UILabel>()->text(), "Fans: 300");
    // The tier reached never goes down while the window lives.
    invited(0);
    EXPECT_EQ(w->curLevel(), 2);
}

TEST_F(FacebookRewardsTest, TierCellsShowTheirCountAndRewardsAndWhetherTheTierWasReached) {
    tables.feed(R"({"facebook_invite_proto": {"1": {"count": 1, "rewardsId": [30001], "rewardsCount": [2]},
                                              "2": {"count": 5, "rewardsId": [30001, 30002], "rewardsCount": [1, 3]},
                                              "3": {"count": 10}}})");
    useShippedLayouts();
    struct Tier {
        int32_t id;
        const char* title;
        size_t rewards;
    };
    const Tier tiers[] = {{1, "Invite friends: 1", 1}, {2, "Invite friends: 5", 2}, {3, "Invite friends: 10", 0}};
    struct Case {
        size_t invited;
        int32_t reached; // the grid is laid out from it
    };
    for (const Case& c : {Case{0, 0}, Case{5, 2}}) {
        invited(c.invited);
        auto* w = dynamic_cast<FacebookWnd*>(openWnd(FacebookManager::WND));
        ASSERT_TRUE(w) << c.invited;
        QVGridList* grid = w->inviteGrid();
        ASSERT_TRUE(grid) << c.invited;
        EXPECT_EQ(grid->m_firstSelectIndex, c.reached) << c.invited;
        for (const Tier& t : tiers) {
            auto* cell = dynamic_cast<FBInviteCell*>(grid->GetCellById(GridDataId(int64_t{t.id})));
            ASSERT_TRUE(cell) << c.invited << " tier " << t.id;
            engine::GameObject* go = cell->gameObject();
            const bool complete = t.id <= c.reached;
            auto* state = go->findChild("state/stateLb")->GetComponent<engine::ui::UILabel>();
            EXPECT_EQ(go->findChild("titleLb")->GetComponent<engine::ui::UILabel>()->text(), t.title);
            EXPECT_EQ(state->text(), complete ? "Completed" : "Incomplete") << c.invited << " tier " << t.id;
            EXPECT_EQ(state->color() == engine::Color(0.5f, 0.5f, 0.5f, 1.0f), !complete)
                << c.invited << " tier " << t.id;
            EXPECT_EQ(go->findChild("state/bgSp")->activeSelf(), complete) << c.invited << " tier " << t.id;
            EXPECT_EQ(go->findChild("rewards")->childCount(), t.rewards) << c.invited << " tier " << t.id;
        }
        // The share panel goes with the window and lets go of the logo it shows.
        assets->releasedNames.clear();
        pw->hide(FacebookManager::WND, {});
        frames(5);
        ASSERT_FALSE(fb().m_wnd);
        EXPECT_NE(std::find(assets->releasedNames.begin(), assets->releasedNames.end(), UIUtils::getLogoTexturePath()),
                  assets->releasedNames.end());
    }
}

TEST_F(FacebookRewardsTest, TheLikePanelListsTheRewardedVideosWithTheirPlayCounts) {
    tables.feed(R"({"AdInfo": {"4": {"AdId": 40, "MaxTimes": 3, "Desc": "AD_REWARD_TITLE_1", "RewardId": [30001, 30002],
                                     "RewardCount": [1]},
                              "2": {"AdId": 20, "MaxTimes": 5, "Desc": "AD_REWARD_TITLE_1"}}})");
    useShippedLayouts();
    auto* w = dynamic_cast<FacebookWnd*>(openWnd(FacebookManager::WND));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->adRows(), (std::vector<int32_t>{4, 2}));
    QVGridList* grid = w->likeGrid();
    ASSERT_TRUE(grid);
    // The videos are the list's rows in table order, the first row 36 below the view's top.
    auto* first = dynamic_cast<FBLikeCell*>(grid->GetCellByIndex(0));
    auto* second = dynamic_cast<FBLikeCell*>(grid->GetCellByIndex(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->adRow(), 4);
    EXPECT_EQ(second->adRow(), 2);
    EXPECT_EQ(first->gameObject()->transform()->localPosition(), engine::Vector3(276, -36, 0));
    EXPECT_EQ(second->gameObject()->transform()->localPosition(), engine::Vector3(276, -188, 0));
    engine::GameObject* go = first->gameObject();
    EXPECT_EQ(go->findChild("titleLb")->GetComponent<engine::ui::UILabel>()->text(), "Watch a video for gold");
    EXPECT_EQ(go->findChild("countLb")->GetComponent<engine::ui::UILabel>()->text(), "(0/3)");
    EXPECT_EQ(go->findChild("watchBtn/btnLb")->GetComponent<engine::ui::UILabel>()->text(), "Watch");
    // Reward ids without a count are not shown.
    EXPECT_EQ(go->findChild("rewards")->childCount(), 1u);
    // Each row's parts lie in the row's own band of the view.
    EXPECT_EQ(testing::rowsPastTheirPlaces(*grid), std::vector<std::string>{});
    EXPECT_EQ(testing::rowsPastView(grid), std::vector<std::string>{});
    // Without an ad service the watch button fails at once.
    ASSERT_TRUE(tap(go->findChild("watchBtn")));
    EXPECT_TRUE(tipShown("Play Failed"));

    // A refresh of the like state makes the rows anew, from the first video.
    qz_net::facebook_like_init_s2c like;
    like.fans_count = 300;
    receive(like);
    frame();
    EXPECT_EQ(grid->getCellsNum(), 2);
    auto* again = dynamic_cast<FBLikeCell*>(grid->GetCellByIndex(0));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->adRow(), 4);
    EXPECT_EQ(grid->m_firstSelectIndex, 0);
}

TEST_F(FacebookRewardsTest, ShareRewardsOpenTheRewardWindowWithTheWindowClosed) {
    registerWnd("BoxSuccessWnd");
    qz_net::facebook_share_rewards_s2c m;
    m.rewards = {qz_net::rw(3, 100)};
    receive(m);
    for (int i = 0; i < 5 && openArgs["BoxSuccessWnd"].empty(); ++i) {
        frame();
    }
    ASSERT_EQ(openArgs["BoxSuccessWnd"].size(), 1u);
    EXPECT_EQ(argAt<int32_t>(openArgs["BoxSuccessWnd"][0], 0, 0), 8);
}

} // namespace facebook_rewards_test
} // namespace kt

// The shared reward window: where its grid starts, rewards revealed one after another, and the
// window closable only once every reveal has ended.
#include "features/campaign/tests/CampaignTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class BoxSuccessWndTest : public testing::CampaignTest {};

TEST_F(BoxSuccessWndTest, TheGridStartsByTheNumberOfRewards) {
    struct Case {
        int32_t rewards, cellW, colNum, startX, startY;
    };
    for (const auto& c : std::vector<Case>{{0, 140, 0, 0, 0},
                                           {1, 180, 1, 500, -120},
                                           {3, 180, 3, 320, -120},
                                           {4, 140, 4, 290, -120},
                                           {5, 140, 5, 220, -120},
                                           {7, 140, 5, 220, -60}}) {
        const auto l = BoxRewardGridLayout::of(c.rewards);
        EXPECT_EQ(std::tie(l.cellW, l.colNum, l.startX, l.startY), std::tie(c.cellW, c.colNum, c.startX, c.startY))
            << c.rewards << " rewards";
    }
}

TEST_F(BoxSuccessWndTest, RewardsAreRevealedInTurnAndTheWindowClosesOnlyAfterTheLast) {
    std::vector<int32_t> closed;
    CampaignHooks::get().onRewardWndClosed = [&](int32_t type) { closed.push_back(type); };
    const std::vector<qz_net::rw> rewards{qz_net::rw(5, 2), qz_net::rw(6, 1), qz_net::rw(7, 3)};
    ASSERT_TRUE(openWnd(CampaignWndNames::BOX_SUCCESS, Args{int32_t{10}, rewards, Args{}}));
    BoxSuccessWnd* wnd = outposts().m_boxsuccessWnd.get();
    ASSERT_TRUE(wnd);
    ASSERT_EQ(wnd->m_rewards.size(), 3u);
    EXPECT_EQ(wnd->m_rewards[1].p_rw->protoid, 6);
    engine::GameObject* sure = wnd->gameObject()->transform()->Find("node/surebtn")->gameObject();
    size_t seenCells = 0;
    for (int i = 0; i < 400 && wnd->m_step != 3; ++i) {
        EXPECT_FALSE(sure->activeSelf());
        EXPECT_FALSE(wnd->canClose);
        EXPECT_GE(wnd->m_rewardsList.size(), seenCells); // cells only ever come
        seenCells = wnd->m_rewardsList.size();
        frame();
    }
    ASSERT_EQ(wnd->m_step, 3);
    EXPECT_EQ(wnd->m_rewardsList.size(), 3u);
    EXPECT_TRUE(sure->activeSelf());
    EXPECT_TRUE(wnd->canClose);
    EXPECT_EQ(wnd->m_rewardsList[2]->gameObject()->transform()->localPosition().x, 320 + 2 * 180);

    pw->hide(CampaignWndNames::BOX_SUCCESS, {});
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_EQ(closed, std::vector<int32_t>{10});
}

} // namespace
} // namespace kt

namespace kt {
namespace {

class BoxRewardWndTest : public testing::CampaignTest {};

TEST_F(BoxRewardWndTest, ABoxShowsItsRewardsAndWhetherItIsClaimedClaimableOrLocked) {
    tables.feed(R"({"wild_box_rewards_proto": {
        "1": {"boxId": 31, "rewardtype": 1, "rewardId": 5, "rewardcount": 2},
        "2": {"boxId": 31, "rewardtype": 0, "rewardId": 6, "rewardcount": 1},
        "3": {"boxId": 31, "rewardtype": 1, "rewardId": 7, "rewardcount": 3},
        "4": {"boxId": 32, "rewardtype": 1, "rewardId": 8, "rewardcount": 1}}})");
    struct Case {
        std::vector<int32_t> claimed;
        int32_t progress;
        bool open, got, locked;
    };
    for (const auto& c :
         std::vector<Case>{{{31}, 6, false, true, false}, {{}, 6, true, false, false}, {{}, 5, false, false, true}}) {
        qz_net::outpost_init_s2c m;
        m.received_boxids = c.claimed;
        m.process = {qz_net::scene_process(1, c.progress)};
        receive(m);
        ASSERT_TRUE(openWnd(CampaignWndNames::BOX, Args{int32_t{31}}));
        BoxRewardWnd* wnd = outposts().m_boxrewardWnd.get();
        ASSERT_TRUE(wnd);
        EXPECT_EQ(wnd->p_rewards, (std::vector<std::pair<int32_t, int32_t>>{{5, 2}, {7, 3}}));
        auto* t = wnd->gameObject()->transform();
        EXPECT_EQ(t->Find("bode/rewardGrid")->localPosition().x, BoxRewardWnd::TWOPOSITION);
        EXPECT_EQ(t->Find("bode/openBtn")->gameObject()->activeSelf(), c.open) << c.progress;
        EXPECT_EQ(t->Find("bode/hadgetLb")->gameObject()->activeSelf(), c.got) << c.progress;
        EXPECT_EQ(t->Find("bode/unopenLb")->gameObject()->activeSelf(), c.locked) << c.progress;
        pw->hide(CampaignWndNames::BOX, {});
        for (int i = 0; i < 5 && outposts().m_boxrewardWnd; ++i) {
            frame();
        }
    }
}

} // namespace
} // namespace kt

// The rewarded videos of the client as the launcher composes it: the ad service stands before the
// role joins, loads today's plays from the peer's advert-info service at the join, and the social
// window's ad cells show those plays; a watched video's reward brings the new count.
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/social_rewards/FacebookManager.h"
#include "platform/ADManager.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

class RewardedVideoEndToEndTest : public testing::ClientHarness {
protected:
    static engine::GameObject* firstVideo() {
        auto* wnd = Global::use<FacebookManager>().m_wnd.get();
        QVGridList* list = wnd ? wnd->likeGrid() : nullptr;
        QVBaseCell* cell = list ? list->GetCellByIndex(0) : nullptr;
        return cell ? cell->gameObject() : nullptr;
    }
    std::string playsShown() {
        engine::GameObject* cell = firstVideo();
        engine::GameObject* count = cell ? cell->findChild("countLb") : nullptr;
        auto* label = count ? count->GetComponent<engine::ui::UILabel>() : nullptr;
        return label ? label->text() : std::string();
    }
};

TEST_F(RewardedVideoEndToEndTest, TheAdCellsOfTheSocialWindowShowThePlaysOfTheClientsAdService) {
    useShippedContent();
    // A placement of the test channel, the one the harness's client runs on.
    tables.feed(R"({"AdInfo": {"7": {"AdId": 40, "PlatformId": 6, "ChannelId": 1, "PlacementId": "unit-7",
                                     "MaxTimes": 5, "CD": 60, "Available": 1, "Desc": "AD_SEVEN"}}})");
    channels->setAdvertInfo("{7:2,1:0,2:0,3:0,4:0}");
    ASSERT_TRUE(bootToWorld()) << trace();
    ADManager* ads = ADManager::instance();
    ASSERT_TRUE(ads) << "the client made no ad service";
    ASSERT_TRUE(runUntil([&] {
        IAdplacement* p = ads->GetAdplacementById(40);
        return p && p->Inited();
    })) << trace();
    EXPECT_EQ(ads->GetAdplacementById(40)->PlayedTimes(), 2);

    Global::use<PopWindowManager>().open(FacebookManager::WND, {});
    ASSERT_TRUE(runUntil([&] { return !playsShown().empty(); })) << trace();
    EXPECT_EQ(playsShown(), "(2/5)");

    // The video's row listens to its placement's time updates once, also once the row was given
    // its video again or the rows were made anew, and no more once the window is gone.
    IAdplacement* placement = ads->GetAdplacementById(40);
    EXPECT_EQ(placement->OnTimeUpdate.size(), 1u);
    auto* cell = firstVideo() ? firstVideo()->GetComponent<FBLikeCell>() : nullptr;
    ASSERT_TRUE(cell);
    cell->SetData(GridData(int64_t{7}));
    EXPECT_EQ(placement->OnTimeUpdate.size(), 1u) << "given its video twice";
    Global::use<FacebookManager>().m_wnd->updateUI(FacebookWnd::LIKE_TAB_INDEX);
    runUntil([] { return false; }, 100);
    EXPECT_EQ(placement->OnTimeUpdate.size(), 1u) << "the rows made anew";
    EXPECT_FALSE(firstVideo()->GetComponent<FBLikeCell>() == cell);
    EXPECT_EQ(testing::clippedParts(firstVideo()), std::vector<std::string>{});

    // The server counts the watched video; the client reads the count again after the reward.
    channels->setAdvertInfo("{7:3,1:0,2:0,3:0,4:0}");
    engine::GameObject* watch = firstVideo() ? firstVideo()->findChild("watchBtn") : nullptr;
    ASSERT_TRUE(watch);
    ASSERT_TRUE(tap(watch));
    ASSERT_TRUE(runUntil([&] { return playsShown() == "(3/5)"; }, 5000)) << playsShown();
    const auto& tips = tipsShown();
    EXPECT_EQ(std::count(tips.begin(), tips.end(), "Play Failed"), 0);
    EXPECT_EQ(std::count(tips.begin(), tips.end(), "Thanks for watching! Your reward is on its way."), 1);
    Global::use<PopWindowManager>().hide(FacebookManager::WND, {});
    ASSERT_TRUE(runUntil([] { return !Global::use<FacebookManager>().m_wnd; })) << trace();
    runUntil([] { return false; }, 100);
    EXPECT_EQ(placement->OnTimeUpdate.size(), 0u) << "the window is gone";
    const std::string log = logText();
    const size_t error = log.find("[ERROR]");
    EXPECT_EQ(error, std::string::npos) << log.substr(error == std::string::npos ? 0 : error, 600);
}

} // namespace
} // namespace kt

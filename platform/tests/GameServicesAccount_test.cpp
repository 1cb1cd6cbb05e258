// The store's game-services account as the channel layer knows it: only the Google Play edition
// offers it, the native side answers whether the player is signed in, and the pages sign in first.
#include "platform/GameServicesAccount.h"
#include "platform/PlatformAdapters.h"
#include "platform/tests/ChannelTestSupport.h"

namespace kt {
namespace {

class GameServicesAccountTest : public testing::ChannelFixture {
protected:
    GameServicesAccount& account() { return GameServicesAccount::Instance(); }
};

TEST_F(GameServicesAccountTest, AChannelWithoutTheServiceDoesNothing) {
    PlatformManager::Instance().install(std::make_shared<kt::PlatformTest>());
    activity().respond("isLogin", NativeValue(int32_t{1}));
    bool done = false;
    EXPECT_FALSE(account().supported());
    EXPECT_FALSE(account().isSignedIn());
    account().signIn(true, [&] { done = true; });
    account().showAchievements();
    EXPECT_FALSE(done);
    EXPECT_EQ(activity().count("login"), 0u);
    EXPECT_EQ(activity().count("achievementsShow"), 0u);
}

TEST_F(GameServicesAccountTest, ThePagesSignInFirstAndRunOnceTheSignInReports) {
    PlatformManager::Instance().install(std::make_shared<PlatformAndroidGooglePlay>());
    activity().respond("isLogin", NativeValue(int32_t{0}));
    EXPECT_FALSE(account().isSignedIn());
    account().showLeaderboards();
    EXPECT_EQ(activity().count("login"), 1u);
    EXPECT_EQ(activity().count("leaderboardsShow"), 0u);
    activity().respond("isLogin", NativeValue(int32_t{1}));
    native("login_callback", "m@x.com#g1");
    EXPECT_EQ(activity().count("leaderboardsShow"), 1u);
    EXPECT_TRUE(account().isSignedIn());
    // Signed in: straight to the page.
    account().showAchievements();
    EXPECT_EQ(activity().count("achievementsShow"), 1u);
    EXPECT_EQ(activity().count("login"), 1u);
    account().signOut();
    EXPECT_EQ(activity().count("logout"), 1u);
}

} // namespace
} // namespace kt

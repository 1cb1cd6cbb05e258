// The game-services pop-up: its sign-in label follows the account, signing out closes it, a
// sign-in that completes while it is open relabels it, and it opens beside the tapped button.
#include "features/settings/tests/SettingTestSupport.h"

#include "defs/WndNameDefine.h"
#include "features/settings/GameServicesWnd.h"
#include "platform/AndroidBridge.h"
#include "platform/PlatformAdapters.h"
#include "platform/PlatformManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Opens the real pop-up while the account and the Google services behind it are faked. Tests set
// signedIn to choose the account state, read the hook calls from seen, and finish a sign-in by
// hand through pendingSignIn.
class GameServicesWndTest : public testing::SettingTest {
protected:
    void SetUp() override {
        SettingTest::SetUp();
        AndroidBridge::resetForTests();
        PlatformManager::Instance().resetForTests();
        // The reset comes first, so that the Google Play adapter is installed into a platform
        // manager holding nothing from an earlier test.
        PlatformManager::Instance().install(std::make_shared<PlatformAndroidGooglePlay>());
        auto& h = SettingHooks::get();
        h.isGoogleLogin = [this] { return signedIn; };
        // The completion is kept instead of run, which leaves the sign-in hanging until the test
        // calls it. The hook does not touch signedIn either; the test changes that itself.
        h.autoLoginGoogle = [this](bool loading, std::function<void()> done) {
            record(loading ? "sign in with overlay" : "sign in");
            pendingSignIn = std::move(done);
        };
        h.achievementShow = [this] { record("achievements"); };
        h.leaderboardsShow = [this] { record("leaderboards"); };
        // The tooltip service registers the pop-up on the tips layer and places it.
        registerWindow<GoogleTip, BaseWnd>(
            *pw, WndNameDefine::GOOGLE_TIP_WND, WindowLayer::Tips, [this] { return &slot; },
            WindowCalls<GoogleTip>{[](GoogleTip& w, const Args& list) {
                                       // The window gets its name before InitWnd runs. InitWnd
                                       // takes the first argument as the position, with a default
                                       // vector as the fallback.
                                       w.setMyWndname(std::string(WndNameDefine::GOOGLE_TIP_WND));
                                       w.InitWnd(argAt<engine::Vector3>(list, 0, {}));
                                   },
                                   nullptr});
    }
    // The platform state goes first and the base last; the base also drops the settings hooks,
    // whose lambdas hold a pointer to this fixture.
    void TearDown() override {
        PlatformManager::Instance().resetForTests();
        AndroidBridge::resetForTests();
        SettingTest::TearDown();
    }
    // Null when no window was created or the slot holds another type, hence the ASSERT_TRUE after
    // each call.
    GoogleTip* open(engine::Vector3 at = {}) {
        openWnd(WndNameDefine::GOOGLE_TIP_WND, {at});
        return dynamic_cast<GoogleTip*>(slot.get());
    }
    std::string loginLabel(GoogleTip* w) { return textAt(w->gameObject(), "posform/loginBtn/btnLb"); }

    engine::Ref<BaseWnd> slot;
    bool signedIn = false;
    std::function<void()> pendingSignIn;
};

TEST_F(GameServicesWndTest, SigningOutUsesTheChannelAndClosesThePopUp) {
    signedIn = true;
    GoogleTip* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(loginLabel(w), "Sign Out");
    EXPECT_EQ(textAt(w->gameObject(), "posform/rankBtn/btnLb"), "Leaderboards");
    // Forgets the calls made while opening, so the count of one below belongs to the tap alone.
    AndroidBridge::fakeActivity()->clearCalls();
    click(w->gameObject()->findChild("posform/loginBtn"));
    EXPECT_EQ(AndroidBridge::fakeActivity()->count("logout"), 1u);
    EXPECT_TRUE(closes(WndNameDefine::GOOGLE_TIP_WND));
}

TEST_F(GameServicesWndTest, ASignInThatCompletesWhileOpenRelabelsWithoutClosing) {
    GoogleTip* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(loginLabel(w), "Sign In");
    click(w->gameObject()->findChild("posform/loginBtn"));
    ASSERT_TRUE(pendingSignIn);
    // The account must change before the completion runs, because the label is worked out from
    // isGoogleLogin at that moment.
    signedIn = true;
    pendingSignIn();
    EXPECT_EQ(loginLabel(w), "Sign Out");
    click(w->gameObject()->findChild("posform/achieveBtn"));
    click(w->gameObject()->findChild("posform/rankBtn"));
    // Closing takes some frames, so a wrongly started close gets time to show before the window is
    // checked.
    frames(5);
    EXPECT_TRUE(pw->isOpen(WndNameDefine::GOOGLE_TIP_WND));
    // The exact list also proves that the sign-in asked for the loading overlay and that each tap
    // reached its hook once.
    EXPECT_EQ(seen, (std::vector<std::string>{"sign in with overlay", "achievements", "leaderboards"}));
}

TEST_F(GameServicesWndTest, ThePanelOpensBesideTheTappedButton) {
    GoogleTip* w = open({40.0f, -60.0f, 0.0f});
    ASSERT_TRUE(w && w->m_posform);
    engine::Transform* panel = w->m_posform->transform();
    const engine::Vector3 local = panel->localPosition();
    const engine::Vector3 button = panel->parent()->InverseTransformPoint({40.0f, -60.0f, 0.0f});
    // The tapped point is converted to the panel's parent space first, then shifted by (130, 20).
    // If that parent sits unscaled at the origin, the button at (40, -60) puts the panel at (170,
    // -40).
    EXPECT_FLOAT_EQ(local.x, button.x + 130.0f);
    EXPECT_FLOAT_EQ(local.y, button.y + 20.0f);
}

} // namespace
} // namespace kt

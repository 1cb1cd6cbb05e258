// The login screens keep their designed size on a screen narrower than the design's 1.775:1, where
// the interface is drawn smaller by the screen's change scale: the login, account, registration
// gift and announcement windows scale their roots by its inverse as they are made (the
// announcements' opening effect ends at that scale too), and at 1.775:1 nothing changes.
#include "features/login/testing/ClientHarness.h"
#include "features/login/testing/RememberedAccount.h"

#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "features/login/login/LoginRegistGiftManager.h"
#include "features/login/login/LoginRegistWnd.h"
#include "features/login/login/LoginWnd.h"
#include "features/login/notices/NoticeWnd.h"
#include "ui/root/UIManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::ClientHarness;

struct ScreenCase {
    const char* name;
    int width, height;
    float changeScale; // the interface's, as the screen's ratio gives it
};

class LoginWindowsScaleTest : public ClientHarness, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useChannel(std::make_shared<PlatformBase>()); // the account centre's channel
        useShippedContent();
        engine::ui::Screen::setSize(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        engine::ui::Screen::setSize(1136, 640);
        if (engine::ui::UIRoot* root = engine::ui::UIRoot::first()) {
            UIScreen::Instance().adjustUIScale(root);
        }
        ClientHarness::TearDown();
    }
    static ::testing::AssertionResult keepsDesignedSize(const char* what, engine::GameObject* root) {
        if (!root) {
            return ::testing::AssertionFailure() << what << ": no window";
        }
        const float want = 1.0f / GetParam().changeScale;
        const engine::Vector3 s = root->transform()->localScale();
        if (std::abs(s.x - want) > 1e-4f || std::abs(s.y - want) > 1e-4f || std::abs(s.z - want) > 1e-4f) {
            return ::testing::AssertionFailure()
                   << what << " stands at (" << s.x << ", " << s.y << ", " << s.z << "), not " << want;
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_P(LoginWindowsScaleTest, EachLoginWindowUndoesTheChangeScale) {
    rememberCurrentAccount();
    boot();
    LoginManager& login = Global::use<LoginManager>();
    ASSERT_TRUE(runUntil([&] { return login.m_loginWnd.get() != nullptr; })) << trace();
    EXPECT_NEAR(UIScreen::Instance().GetChangeScale(), GetParam().changeScale, 1e-4f);
    LoginWnd* w = login.m_loginWnd.get();
    EXPECT_TRUE(keepsDesignedSize("the login window", w->gameObject()));

    // The announcements, past their opening effect.
    tap(w->btnNotice.get());
    NoticeManager& notices = Global::use<NoticeManager>();
    ASSERT_TRUE(runUntil([&] { return notices.m_wnd.get() != nullptr; })) << trace();
    frames(6, 50.0);
    EXPECT_TRUE(keepsDesignedSize("the announcements", notices.m_wnd->gameObject()));
    tap(notices.m_wnd->m_btnOk.get());
    ASSERT_TRUE(runUntil([&] { return !notices.m_wnd; })) << trace();

    tap(w->accountBtn.get());
    ASSERT_TRUE(runUntil([&] { return login.m_loginRegistWnd.get() != nullptr; })) << trace();
    LoginRegistWnd* account = login.m_loginRegistWnd.get();
    EXPECT_TRUE(keepsDesignedSize("the account window", account->gameObject()));

    // A visitor's registration gift.
    account->visitJoinGame();
    ASSERT_TRUE(runUntil([this] { return loggedIn(); })) << trace();
    LoginRegistGiftManager& gift = Global::use<LoginRegistGiftManager>();
    gift.openGiftWnd();
    ASSERT_TRUE(runUntil([&] { return gift.m_wnd.get() != nullptr; })) << trace();
    EXPECT_TRUE(keepsDesignedSize("the registration gift", gift.m_wnd->gameObject()));
}

// The account window's backdrop takes a tap anywhere beside its panels, out to the screen's very
// corners on a screen of any shape (the strips a wide screen adds beside the design's width
// included), and leaves for the login window.
TEST_P(LoginWindowsScaleTest, TheAccountWindowsBackdropTakesATapInTheScreensCorners) {
    const engine::Vector2 corners[] = {
        {3.0f, 3.0f},
        {static_cast<float>(GetParam().width) - 3.0f, static_cast<float>(GetParam().height) - 3.0f}};
    rememberCurrentAccount();
    boot();
    LoginManager& login = Global::use<LoginManager>();
    for (const engine::Vector2 corner : corners) {
        SCOPED_TRACE(::testing::Message() << "a tap at (" << corner.x << ", " << corner.y << ")");
        ASSERT_TRUE(runUntil([&] { return login.m_loginWnd.get() != nullptr && settled(); })) << trace();
        ASSERT_TRUE(tap(login.m_loginWnd->accountBtn.get()));
        ASSERT_TRUE(runUntil([&] { return login.m_loginRegistWnd.get() != nullptr && settled(); })) << trace();
        ASSERT_TRUE(tapThrough(login.m_loginRegistWnd->bg.get(), corner));
        EXPECT_TRUE(runUntil([&] { return !login.m_loginRegistWnd; })) << "the account window stayed open";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LoginWindowsScaleTest,
                         ::testing::Values(ScreenCase{"FourByThree", 1024, 768, (1024.0f / 1.775f) / 768.0f},
                                           ScreenCase{"TheDesignRatio", 1136, 640, 1.0f},
                                           ScreenCase{"TwentyOneByNine", 2560, 1080, 1.0f}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kt

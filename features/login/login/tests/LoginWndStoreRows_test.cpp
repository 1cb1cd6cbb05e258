// The login window of the store edition (YYB) on its shipped layout: without a store user only
// the QQ and WeChat logins show and lead to the store's login behind the connecting overlay; with
// one the nickname row and its logout show, and the logout asks first.
#include "features/login/testing/RememberedAccount.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/ShownDialog.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/login/login/LoginRegistWnd.h"
#include "features/login/login/LoginWnd.h"
#include "platform/AndroidBridge.h"
#include "platform/FakeActivity.h"
#include "platform/StoreChannelManagers.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::ClientHarness;

// The store channel and its bridge object are in place before any boot, and booting is left to
// loginWindow(), so a test can script the device's answers in between. With no script for
// getLoginInfo the login window comes up without a store user.
class LoginWndStoreRowsTest : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        auto adapter = std::make_shared<PlatformBase>();
        adapter->channelType = PlatformChannelType::Android_Dastor_YYB;
        useChannel(adapter);
        yyb = PlatformYYBMgr::addToScene(engine::GameObject::Create("StoreBridge"));
        rememberCurrentAccount();
    }
    void TearDown() override {
        // The device's answers outlive the test: the next one starts without a store user.
        AndroidBridge::fakeActivity()->clearScript("getLoginInfo");
        ClientHarness::TearDown();
    }
    // Boots, then takes whichever window comes first: the login window itself, or the account
    // window, which is closed to get there. The waits' results are not checked here; a login
    // window that never came shows as the null returned, which the tests assert on.
    LoginWnd* loginWindow() {
        boot();
        runUntil([] { return Global::use<LoginManager>().m_loginWnd || Global::use<LoginManager>().m_loginRegistWnd; });
        if (!Global::use<LoginManager>().m_loginWnd && Global::use<LoginManager>().m_loginRegistWnd) {
            // The account window's close leads to the login window.
            runUntil([this] { return settled(); });
            EXPECT_TRUE(ClientHarness::tap(Global::use<LoginManager>().m_loginRegistWnd->mLoginCloseBtn.get()));
        }
        runUntil([this] { return Global::use<LoginManager>().m_loginWnd.get() != nullptr && settled(); });
        return Global::use<LoginManager>().m_loginWnd.get();
    }
    // Reads the object's own flag, not its parents', and takes a missing object as hidden. The
    // first test therefore asserts its references beforehand: an EXPECT_FALSE on a null one would
    // pass without proving anything.
    static bool shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // The overlay is read from the loading manager's job list; jobs of other types do not count as
    // connecting.
    bool connecting() {
        for (const auto& j : Global::use<LoadingManager>().getLoading()) {
            if (j.p_type == LoadingType::CONNECT_SERVER) {
                return true;
            }
        }
        return false;
    }

    PlatformYYBMgr* yyb = nullptr;
};

TEST_F(LoginWndStoreRowsTest, WithoutAStoreUserOnlyTheQQAndWeChatLoginsLeadOn) {
    LoginWnd* w = loginWindow();
    ASSERT_TRUE(w) << trace();
    ASSERT_TRUE(w->m_yybLoginNode && w->m_yybLogoutNode && w->m_yybQQbtn && w->m_yybWXbtn && w->btnServer &&
                w->btnLogin && w->m_accountBtn);
    EXPECT_TRUE(shown(w->m_yybLoginNode));
    EXPECT_FALSE(shown(w->m_yybLogoutNode));
    EXPECT_FALSE(shown(w->btnServer));
    EXPECT_FALSE(shown(w->btnLogin));
    EXPECT_FALSE(shown(w->m_accountBtn));

    // Calls recorded while booting are dropped, so the login found below can only come from this
    // tap.
    AndroidBridge::fakeActivity()->clearCalls();
    ASSERT_TRUE(tap(w->m_yybWXbtn.get()));
    EXPECT_TRUE(connecting());
    const auto* call = AndroidBridge::fakeActivity()->last("login");
    ASSERT_TRUE(call);
    // The count guards the index below; std::get then throws if the argument is not an int32_t.
    ASSERT_EQ(call->args.size(), 1u);
    EXPECT_EQ(std::get<int32_t>(call->args[0]), PlatformYYBMgr::PLATFORM_WX);
}

TEST_F(LoginWndStoreRowsTest, AStoreUserSeesTheNicknameRowAndTheLogoutAsksFirst) {
    // The answer has to be scripted before loginWindow() boots, since the window it returns is
    // expected to show the nickname already.
    AndroidBridge::fakeActivity()->respond(
        "getLoginInfo", NativeValue(std::string(R"({"openid":"o1","openkey":"k1","paytoken":"p1","nickname":"Nick",)"
                                                R"("platform":"qq","pf":"pf1","pfkey":"pk1"})")));
    LoginWnd* w = loginWindow();
    ASSERT_TRUE(w) << trace();
    ASSERT_TRUE(w->m_yybNameLb && w->m_yybNameSp && w->m_yybLogoutBtn);
    EXPECT_FALSE(shown(w->m_yybLoginNode));
    EXPECT_TRUE(shown(w->m_yybLogoutNode));
    EXPECT_TRUE(shown(w->btnServer));
    EXPECT_EQ(w->m_yybNameLb->text(), "Nick");
    // The sprite's width follows the label's, so it fits any nickname: a label 60 wide needs a
    // sprite of 205.
    EXPECT_EQ(w->m_yybNameSp->width(), w->m_yybNameLb->width() + 145);

    ASSERT_TRUE(tap(w->m_yybLogoutBtn.get()));
    ASSERT_TRUE(runUntil([] { return testing::shownDialog() != nullptr; }));
    const DialogVo& asked = *testing::shownDialog()->data();
    EXPECT_EQ(asked.info, "Switch anyway?");
    EXPECT_EQ(asked.btnLeftstr, "OK");
    EXPECT_EQ(asked.btnRightstr, "Cancel");
    EXPECT_FALSE(AndroidBridge::fakeActivity()->last("logout")); // nothing before the answer
}

} // namespace
} // namespace kt

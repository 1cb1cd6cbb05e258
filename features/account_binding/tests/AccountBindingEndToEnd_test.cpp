// Account binding end to end on the Google Play edition against the peer's account server and the
// Facebook sign-in of the channel: a bind recorded on both sides, then a switch to the game
// account another device bound to a second identity, up to the restart it asks of the game.
#include "engine/ui/UIEventListener.h"
#include "features/account_binding/AccountBindManager.h"
#include "features/account_binding/AccountWindows.h"
#include "platform/BindAccountInfo.h"
#include "platform/PlatformAdapters.h"
#include "platform/PlatformServices.h"
#include "tools/peer/testing/ClientHarness.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class AccountBindingEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        store = std::make_shared<PlatformAndroidGooglePlay>();
        useChannel(store);
        // Another device's game account, bound to the second identity.
        channels->accountAnswer("/account/fbbind", {{"deviceid", "other-device"}, {"fbid", "f2"}, {"fbname", "Bob"}},
                                true);
    }
    BindAccountInfo& rec() { return *PlatformManager::Instance().curPlatform().bindAccountInfo; }
    std::shared_ptr<PlatformAndroidGooglePlay> store;
};

TEST_F(AccountBindingEndToEndTest, BindThenSwitchToTheAccountOfAnotherIdentity) {
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(Global::get<AccountBindManager>() && Global::use<AccountBindManager>().active());

    // Bind: the sign-in answers, the account server records it, the device's record follows.
    Global::use<PopWindowManager>().open(WndNameDefine::ACCOUNT_BIND_WND, {false});
    ASSERT_TRUE(runUntil([] { return bool(Global::use<AccountBindManager>().m_BindWnd); })) << trace();
    ASSERT_TRUE(tap(Global::use<AccountBindManager>().m_BindWnd->gameObject()->findChild("fbBtn")));
    store->fb_login_cb("f1#Ann");
    ASSERT_TRUE(runUntil([&] { return rec().isBindFacebook; })) << trace();
    EXPECT_EQ(rec().fbId, "f1");
    EXPECT_EQ(channels->count("/account/fbbind"), 1);
    Global::use<PopWindowManager>().hide(WndNameDefine::ACCOUNT_BIND_WND, {});
    ASSERT_TRUE(runUntil([] { return !Global::use<AccountBindManager>().m_BindWnd; }));

    // Switch to the account the second identity is bound to, up to the restart it asks for.
    recordRestarts();
    Global::use<PopWindowManager>().open(WndNameDefine::ACCOUNT_BIND_WND, {true});
    ASSERT_TRUE(runUntil([] { return bool(Global::use<AccountBindManager>().m_BindWnd); })) << trace();
    ASSERT_TRUE(tap(Global::use<AccountBindManager>().m_BindWnd->gameObject()->findChild("fbBtn")));
    store->fb_login_cb("f2#Bob");
    ASSERT_TRUE(runUntil([] { return bool(Global::use<AccountBindManager>().m_TipsWnd); })) << trace();
    ASSERT_TRUE(tap(Global::use<AccountBindManager>().m_TipsWnd->gameObject()->findChild("okBtn")));
    ASSERT_TRUE(runUntil([&] { return !restarts().empty(); })) << trace();
    EXPECT_EQ(restarts(), std::vector<bool>{false}); // not kicked out
    const auto logins = channels->requestsTo("/account/fblogin");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].params.at("fbid"), "f2");
    EXPECT_EQ(channels->count("/account/checkfbbind"), 1);
    // What the restarted login starts from: no binding recorded and no channel account.
    EXPECT_FALSE(rec().isBindFacebook);
    EXPECT_TRUE(rec().fbId.empty());
    EXPECT_FALSE(store->Account.has_value());
}

} // namespace
} // namespace kt

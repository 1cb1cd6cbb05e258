// The channel logins of the login road against the loopback peer, through the client harness: a
// publisher edition's SDK login (a failure tried again a second later) taken over as the channel
// account and entered with the publisher's time and sign; the store edition entered with its SDK
// user's time and sign, or its relogin dialog while the SDK holds no user; the exit-or-retry
// dialog of a channel login that failed on the login screen; and the login background closed
// before its picture came, which opens nothing and lets the late picture go.
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/ShownDialog.h"

#include "defs/LoginDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "features/login/login/LoginBgAnimationWnd.h"
#include "features/login/login/LoginRegistWnd.h"
#include "features/login/login/LoginWnd.h"
#include "platform/AndroidBridge.h"
#include "platform/ChannelSetup.h"
#include "platform/NativeMessages.h"
#include "platform/PublisherManagers.h"
#include "platform/StoreChannelManagers.h"
#include "protocol/login_request_info.h"
#include "tools/peer/PeerDecode.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace channel_logins_test {

using testing::ClientHarness;

// What the peer's edition login checks grant (tools/peer/ChannelServices.cpp).
constexpr const char* CHECKED_SIGN = "peer-login-sign";
constexpr const char* CHECKED_TIME = "1706691907";
constexpr const char* STORE_USER = R"({"openid":"o-77","openkey":"k1","paytoken":"p1","nickname":"Nick",)"
                                   R"("platform":"qq","pf":"pf1","pfkey":"pk1"})";

struct SentAuth {
    std::string uid, serverId, time, sign;
};

class ChannelLoginsTest : public ClientHarness {
protected:
    void TearDown() override {
        ClientHarness::TearDown();
        // The fake activity's scripts and the social slots outlive the test otherwise.
        AndroidBridge::resetForTests();
    }
    // The edition's adapter, and the bridge object the launcher makes at its start with the
    // channel's manager attached, as the launcher's boot attaches it, to hear its SDK.
    void useEdition(const char* channel) {
        useChannel(PlatformManager::makeAdapter(channel));
        engine::GameObject* bridge = engine::GameObject::Create("AndroidBridge");
        engine::Object::DontDestroyOnLoad(bridge);
        bridge->AddComponent<AndroidBridge>();
        attachChannelManagers(bridge);
    }
    static void sdkSays(const std::string& method, const std::string& payload = {}) {
        NativeMessages::deliver(AndroidBridge::str_ObjName, method, payload);
    }
    static FakeActivity& activity() { return *AndroidBridge::fakeActivity(); }
    // The authentications the client sent, read from the packets the peer received.
    std::vector<SentAuth> sentAuths() {
        std::vector<SentAuth> out;
        for (const auto& rq : peer->requests()) {
            for (size_t i = 0; i < rq.ids.size() && i < rq.packets.size(); ++i) {
                if (rq.ids[i] != qz_net::user_auth_c2s::MSG_ID) {
                    continue;
                }
                qz_net::user_auth_c2s m;
                EXPECT_TRUE(peer::decodeInto(m, rq.packets[i]));
                SentAuth a;
                for (const auto& kv : m.elems) {
                    const auto* s = kv.value.get_if<std::string>();
                    std::string* into = kv.key == LoginDefine::OPENID      ? &a.uid
                                        : kv.key == LoginDefine::SERVERID  ? &a.serverId
                                        : kv.key == LoginDefine::LOGINTIME ? &a.time
                                        : kv.key == LoginDefine::SIGNATURE ? &a.sign
                                                                           : nullptr;
                    if (s && into) {
                        *into = *s;
                    }
                }
                out.push_back(a);
            }
        }
        return out;
    }
    bool showing(LoadingType type) {
        const auto& jobs = Global::use<LoadingManager>().getLoading();
        return std::any_of(jobs.begin(), jobs.end(), [type](const auto& j) { return j.p_type == type; });
    }
    LoginWnd* loginWindow() {
        runUntil([] { return Global::use<LoginManager>().m_loginWnd.get() != nullptr; });
        return Global::use<LoginManager>().m_loginWnd.get();
    }
};

TEST_F(ChannelLoginsTest, APublisherLoginIsTriedAgainTakenOverAndEnteredWithThePublishersSign) {
    useEdition(PlatformAndroidZenra::name);
    boot();
    ASSERT_TRUE(runUntil([] { return activity().count("zenra_login") == 1; })) << trace();
    ASSERT_TRUE(PlatformBaseManager::Instance().PF());
    EXPECT_TRUE(showing(LoadingType::CONNECT_SERVER));

    // The SDK's failure: the login starts again a second later, behind the overlay again.
    sdkSays("zenra_login_faild");
    const double failedAt = engine::Time::time();
    ASSERT_TRUE(runUntil([] { return activity().count("zenra_login") == 2; })) << trace();
    // A second later, to within the rounding of the frames' sum (twenty 50 ms steps can add up to
    // a hair under one second).
    EXPECT_GE(engine::Time::time() - failedAt, 1.0 - 1e-9);
    EXPECT_TRUE(showing(LoadingType::CONNECT_SERVER));
    EXPECT_FALSE(wndOpen(WndNameDefine::LOGINBG));

    // The SDK's success is checked by the edition's service, whose account becomes the channel's.
    sdkSays("zenra_login_success", R"({"uid":"u1","token":"t1","time":"9","sessid":"s1"})");
    LoginWnd* w = loginWindow();
    ASSERT_TRUE(w) << trace();
    EXPECT_TRUE(wndOpen(WndNameDefine::LOGINBG));
    EXPECT_FALSE(showing(LoadingType::CONNECT_SERVER));
    EXPECT_EQ(PlatformManager::Instance().curPlatform().Account, std::optional<std::string>("ch-zenra"));
    ASSERT_EQ(channels->count("/api/zenra/login/check"), 1);
    EXPECT_EQ(channels->requestsTo("/api/zenra/login/check")[0].params.at("sessid"), "s1");
    const AccountData* rec = LoginData::Instance().findHistoryData("ch-zenra");
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->last_serverid, "1");
    EXPECT_TRUE(sentAuths().empty());

    // Entering authenticates the channel account with the publisher's time and sign (the
    // package's debug build names server "0"). The peer's game side checks only the signs it
    // issues itself and refuses it: what counts here is what the client presents.
    w->onEnterGame();
    ASSERT_TRUE(runUntil([this] { return !sentAuths().empty(); })) << trace();
    const auto auths = sentAuths();
    ASSERT_EQ(auths.size(), 1u);
    EXPECT_EQ(auths[0].uid, "ch-zenra");
    EXPECT_EQ(auths[0].time, CHECKED_TIME);
    EXPECT_EQ(auths[0].sign, CHECKED_SIGN);
    EXPECT_EQ(auths[0].serverId, "0");
    EXPECT_EQ(LoginData::Instance().uid, "ch-zenra");
    EXPECT_TRUE(runUntil([this] { return requestsTo("/serverlist/select") == 1; })) << "the server entered is reported";
}

TEST_F(ChannelLoginsTest, TheStoreEditionEntersWithItsSdkUsersSignAndAsksForALoginWithoutOne) {
    useEdition(PlatformAndroidYYB::name);
    boot();
    // No store user yet: the login window offers the store's own logins.
    LoginWnd* w = loginWindow();
    ASSERT_TRUE(w) << trace();
    ASSERT_TRUE(PlatformYYBMgr::Instance());
    EXPECT_FALSE(PlatformBaseManager::Instance().PF());
    w->onEnterGame();
    ASSERT_TRUE(runUntil([] { return testing::shownDialog() != nullptr; })) << trace();
    EXPECT_EQ(testing::shownDialog()->data()->info, "Your login has expired. Please log in again.");
    frames(10, 50.0);
    EXPECT_TRUE(sentAuths().empty());
    Global::use<PopWindowManager>().hide(WndNameDefine::TOP_DIALOG, {});

    // The SDK holds a user and restores its login, whose check keeps the sign with nobody waiting.
    activity().respond("getLoginInfo", NativeValue(std::string(STORE_USER)));
    sdkSays("yyb_login_success");
    ASSERT_TRUE(runUntil([] { return PlatformYYBMgr::Instance()->LoginSign() == CHECKED_SIGN; })) << trace();
    w->onEnterGame();
    ASSERT_TRUE(runUntil([this] { return !sentAuths().empty(); })) << trace();
    const auto auths = sentAuths();
    ASSERT_EQ(auths.size(), 1u);
    EXPECT_EQ(auths[0].uid, "o-77");
    EXPECT_EQ(auths[0].time, CHECKED_TIME);
    EXPECT_EQ(auths[0].sign, CHECKED_SIGN);
    EXPECT_EQ(auths[0].serverId, "0");
    // The store user is the remembered account, with the server it entered.
    const AccountData* rec = LoginData::Instance().findHistoryData("o-77");
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->last_serverid, "1");
    EXPECT_EQ(LoginData::Instance().getCurAccount(), std::optional<std::string>("o-77"));
}

// A device that entered before sees the login screen, whose channel login fails at the account
// server: the exit-or-retry dialog.
class FailedChannelLoginTest : public ChannelLoginsTest {
protected:
    void SetUp() override {
        ChannelLoginsTest::SetUp();
        engine::PlayerPrefs::SetInt("old_device_flag_key", 1);
        useChannel(std::make_shared<PlatformTest>());
        channels->setAnswer("/account/devicelogin", "", 500);
    }
    MessageBox* dialog() {
        runUntil([] { return testing::shownDialog() != nullptr; });
        return testing::shownDialog();
    }
};

TEST_F(FailedChannelLoginTest, TheDialogOffersExitOrARetryThreeSecondsLater) {
    boot();
    MessageBox* box = dialog();
    ASSERT_TRUE(box) << trace();
    EXPECT_EQ(box->data()->info, "Could not log in to your account. Try again?");
    EXPECT_EQ(box->data()->btnLeftstr, "Quit");
    EXPECT_EQ(box->data()->btnRightstr, "Retry");
    EXPECT_FALSE(showing(LoadingType::CONNECT_SERVER));
    EXPECT_EQ(channels->count("/account/devicelogin"), 1);

    // Retry: the overlay at once, the login again three seconds on, and this time it succeeds.
    channels->clearAnswer("/account/devicelogin");
    ASSERT_TRUE(testing::pressDialogButton(box->m_rightBtn.get()));
    const double pressedAt = engine::Time::time();
    frames(1);
    EXPECT_TRUE(showing(LoadingType::CONNECT_SERVER));
    ASSERT_TRUE(runUntil([this] { return channels->count("/account/devicelogin") == 2; })) << trace();
    EXPECT_GE(engine::Time::time() - pressedAt, 3.0 - 1e-9); // the same rounding as above
    ASSERT_TRUE(loginWindow()) << trace();
    EXPECT_FALSE(showing(LoadingType::CONNECT_SERVER));
    EXPECT_FALSE(engine::Application::quitRequested());
    ASSERT_TRUE(PlatformManager::Instance().curPlatform().Account);
    EXPECT_TRUE(LoginData::Instance().findHistoryData(*PlatformManager::Instance().curPlatform().Account));
}

TEST_F(FailedChannelLoginTest, ExitQuitsAndTriesNoMore) {
    boot();
    MessageBox* box = dialog();
    ASSERT_TRUE(box) << trace();
    const int quits = engine::Application::quitCount();
    ASSERT_TRUE(testing::pressDialogButton(box->m_leftBtn.get()));
    EXPECT_EQ(engine::Application::quitCount(), quits + 1);
    frames(100, 50.0);
    EXPECT_EQ(channels->count("/account/devicelogin"), 1);
    EXPECT_FALSE(wndOpen(WndNameDefine::LOGIN));
}

TEST_F(ChannelLoginsTest, ABackgroundClosedBeforeItsPictureCameOpensNothingAndLetsThePictureGo) {
    useChannel(std::make_shared<PlatformBase>()); // the account window would follow the picture
    const std::string picture = "ArtResource/UI/texture/spring_bg.png";
    addSetUp([] {
        ConfigFileParser::Instance().addValue("SETTING", "CONFIG_OF_LOGIN_BG_NAME", "spring_bg");
        ASSERT_TRUE(ResourceManager::Instance()->initMetaOfResource(
            "<root><resource><r p='artresource/ui/texture/spring_bg.png' b='login'/></resource>"
            "<bundle><b f='login'/></bundle></root>"));
    });
    boot();
    auto asked = [&] {
        return std::any_of(assets->requests.begin(), assets->requests.end(),
                           [&](const auto& r) { return std::find(r.begin(), r.end(), picture) != r.end(); });
    };
    ASSERT_TRUE(runUntil(asked)) << trace();
    // The picture is on its way: the window goes before it comes.
    assets->hold = true;
    ASSERT_TRUE(Global::use<LoginManager>().m_loginbgWnd);
    EXPECT_TRUE(showing(LoadingType::WIAIACTION));
    Global::use<PopWindowManager>().hide(WndNameDefine::LOGINBG, {});
    ASSERT_TRUE(runUntil([] { return Global::use<LoginManager>().m_loginbgWnd.get() == nullptr; })) << trace();
    frames(3);
    const auto released = [&] {
        return std::count(assets->releasedNames.begin(), assets->releasedNames.end(), picture);
    };
    const auto releasedWithTheWindow = released();

    assets->hold = false;
    frames(5);
    EXPECT_EQ(released(), releasedWithTheWindow + 1) << "the late picture is let go";
    EXPECT_FALSE(Global::use<LoginManager>().m_loginRegistWnd);
    EXPECT_FALSE(Global::use<LoginManager>().m_loginWnd);
    EXPECT_FALSE(wndOpen(WndNameDefine::LOGINRegist));
    EXPECT_FALSE(wndOpen(WndNameDefine::LOGIN));
    EXPECT_FALSE(showing(LoadingType::WIAIACTION)) << "the touch catcher went with the window";
}

} // namespace channel_logins_test
} // namespace kt
